/*
 * Checks that a configurable joint's settings reach its kit joint and act on the simulated body.
 * Joint6 builds a body with the joint on it, a test changes settings through the component, and
 * KitDesc reads back what the kit holds. Tests of motion also step the scene and compare
 * positions. No connected body is set except in the swap test, so elsewhere the joint ties its
 * body to the world.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Platform/PhysicsKit/PhysicsKitJoint.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Dynamics/ConfigurableJoint.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Dynamics/Rigidbody.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Tests/Runtime/Dynamics/BodyTestSupport.h"

namespace
{
const float kConfigurableTestPi = 3.14159265f;

class ConfigurableJointTest : public ::testing::Test
{
protected:
    void TearDown() override { DestroyMadeObjects(); }

    // Builds a piece with a body, a small sphere and the joint, and hands the object back through
    // made. The body is added before the joint, so the joint finds an actor to attach to when it
    // is created.
    ConfigurableJoint& Joint6(Vorna::GameObject*& made, const Vector3f& position = Vector3f(0, 5, 0))
    {
        made = &MakeObject("Piece", position);
        AddRigidbody(*made);
        AddSphere(*made, 0.25f);
        return *static_cast<ConfigurableJoint*>(AddComponent(*made, ConfigurableJoint::GetClassIDStatic()));
    }

    // Copies the kit joint's current state. The copy does not follow later changes, so a test
    // calls this again after each setter it wants to observe. A missing kit joint is reported as a
    // failure and yields a default description.
    PhysicsKitJointDesc KitDesc(ConfigurableJoint& joint)
    {
        PhysicsKitJointDesc desc;
        EXPECT_NE(joint.GetKitJoint(), nullptr);
        if (joint.GetKitJoint() != nullptr)
            joint.GetKitJoint()->SaveToDesc(desc);
        return desc;
    }
};

TEST_F(ConfigurableJointTest, ANewJointLeavesEveryMotionFreeAndConstrainsNothing)
{
    PhysicsManager& manager = FreshBodyScene();
    Vorna::GameObject* made;
    ConfigurableJoint& joint = Joint6(made);
    PhysicsKitJointDesc desc = KitDesc(joint);
    for (int i = 0; i < 6; ++i)
    {
        // Motion values are 0 for locked, 1 for limited and 2 for free, as the tests here use
        // them.
        EXPECT_EQ(joint.GetMotion(i), 2);
        EXPECT_EQ(desc.motions[i], kPhysicsKitMotionFree);
    }
    EXPECT_FLOAT_EQ(desc.xDrive.forceLimit, 3.402823e+38f);
    EXPECT_NEAR(desc.projectionAngle, 5.0f / 180.0f * kConfigurableTestPi, 1e-5f);
    made->QueryComponent<Rigidbody>()->SetAngularVelocity(Vector3f(1, 2, 3));
    // Fifty steps make one second, so free fall covers 0.5 * 9.81 = 4.905. The spin set above must
    // not disturb the fall.
    StepPhysics(manager, 50);
    // As in free fall.
    EXPECT_NEAR(TransformOf(*made).GetPosition().y, 5.0f - 0.5f * 9.81f, 0.1f);
}

TEST_F(ConfigurableJointTest, ALockedMotionHoldsItsAxisWhileTheOthersMove)
{
    PhysicsManager& manager = FreshBodyScene();
    Vorna::GameObject* made;
    ConfigurableJoint& joint = Joint6(made);
    // Locks y against gravity. The x motion stays free, so one second at speed 1 carries the piece
    // to x = 1.
    joint.SetMotion(1, 0);
    made->QueryComponent<Rigidbody>()->SetVelocity(Vector3f(1, 0, 0));
    StepPhysics(manager, 50);
    EXPECT_NEAR(TransformOf(*made).GetPosition().y, 5.0f, 0.01f);
    EXPECT_NEAR(TransformOf(*made).GetPosition().x, 1.0f, 0.05f);
    // A limited motion keeps within the linear limit.
    joint.SetLinearLimit(SoftJointLimit{ 0.5f, 0, 0, 0 });
    joint.SetMotion(1, 1);
    StepPhysics(manager, 50);
    EXPECT_NEAR(TransformOf(*made).GetPosition().y, 4.5f, 0.05f);
}

TEST_F(ConfigurableJointTest, TwistLimitsTheWrongWayRoundAreOrderedAndTheRotationDriveModePicksTheSlerpDrive)
{
    FreshBodyScene();
    Vorna::GameObject* made;
    ConfigurableJoint& joint = Joint6(made);
    // The low limit is given above the high one. The kit must receive them sorted, with each
    // restitution staying with its angle: -40 becomes the low end and brings 0.75 along.
    joint.SetLowAngularXLimit(SoftJointLimit{ 40, 0.25f, 0, 0 });
    joint.SetHighAngularXLimit(SoftJointLimit{ -40, 0.75f, 0, 0 });
    PhysicsKitJointDesc desc = KitDesc(joint);
    EXPECT_NEAR(desc.twistLimit.low.value, -40.0f / 180.0f * kConfigurableTestPi, 1e-5f);
    EXPECT_NEAR(desc.twistLimit.high.value, 40.0f / 180.0f * kConfigurableTestPi, 1e-5f);
    EXPECT_FLOAT_EQ(desc.twistLimit.low.restitution, 0.75f);
    EXPECT_EQ(desc.d6Flags, 0u);
    joint.SetRotationDriveMode(1);
    EXPECT_EQ(KitDesc(joint).d6Flags, (uint32_t)kPhysicsKitD6SlerpDrive);
}

TEST_F(ConfigurableJointTest, TheTargetRotationIsStoredAsGivenAndTheKitNormalisesIt)
{
    FreshBodyScene();
    Vorna::GameObject* made;
    ConfigurableJoint& joint = Joint6(made);
    joint.SetTargetRotation(Quaternionf(0, 0, 0, 4));
    // The getter returns the raw value, with w still 4, while the kit receives unit length.
    EXPECT_EQ(joint.GetTargetRotation().w, 4);
    EXPECT_FLOAT_EQ(KitDesc(joint).driveOrientation[3], 1);
    // A quaternion of zero length cannot be normalised; the kit then holds w = 1, the identity.
    joint.SetTargetRotation(Quaternionf(0, 0, 0, 0));
    EXPECT_FLOAT_EQ(KitDesc(joint).driveOrientation[3], 1);
}

TEST_F(ConfigurableJointTest, SwappingBodiesRecreatesTheJointWithActorsAndFramesExchanged)
{
    FreshBodyScene();
    Vorna::GameObject* made;
    ConfigurableJoint& joint = Joint6(made);
    Vorna::GameObject& other = MakeObject("Other", Vector3f(2, 5, 0));
    Rigidbody& otherBody = AddRigidbody(other);
    joint.SetAnchor(Vector3f(1, 0, 0));
    joint.SetConnectedBody(&otherBody);
    // Must be read before the swap, since it is the reference for the exchanged pairs below.
    PhysicsKitJointDesc before = KitDesc(joint);
    joint.SetSwapBodies(true);
    PhysicsKitJointDesc after = KitDesc(joint);
    EXPECT_NE(joint.GetKitJoint(), nullptr);
    EXPECT_EQ(after.actor[0], before.actor[1]);
    EXPECT_EQ(after.actor[1], before.actor[0]);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_NEAR(after.localAnchor[0][i], before.localAnchor[1][i], 1e-5f);
        EXPECT_NEAR(after.localAnchor[1][i], before.localAnchor[0][i], 1e-5f);
        EXPECT_NEAR(after.localAxis[0][i], before.localAxis[1][i], 1e-5f);
    }
    // The anchor (1, 0, 0) on the piece at (0, 5, 0) is the world point (1, 5, 0). Seen from the
    // other body at (2, 5, 0) that is (-1, 0, 0). After the swap the piece is in slot 1 and the
    // other body in slot 0.
    EXPECT_NEAR(after.localAnchor[1][0], 1.0f, 1e-5f);
    EXPECT_NEAR(after.localAnchor[0][0], -1.0f, 1e-5f);
}

TEST_F(ConfigurableJointTest, WorldSpaceAxesIgnoreTheTransformsRotation)
{
    FreshBodyScene();
    Vorna::GameObject* made;
    ConfigurableJoint& joint = Joint6(made);
    // A quarter turn about z, as a quaternion holds the half angle: sin and cos of 45 degrees.
    TransformOf(*made).SetRotation(Quaternionf(0, 0, std::sin(kConfigurableTestPi / 4), std::cos(kConfigurableTestPi / 4)));
    joint.SetConfiguredInWorldSpace(true);
    PhysicsKitJointDesc desc = KitDesc(joint);
    // World axis (1, 0, 0) stays so on the world side.
    EXPECT_NEAR(desc.localAxis[1][0], 1.0f, 1e-5f);
    joint.SetConfiguredInWorldSpace(false);
    desc = KitDesc(joint);
    // In local space the axis turns with the object, so x points along world y after the quarter
    // turn.
    EXPECT_NEAR(desc.localAxis[1][1], 1.0f, 1e-4f);
}
} // namespace
