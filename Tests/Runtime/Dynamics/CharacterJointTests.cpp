/*
 * Checks a character joint from two sides: the component's own getters, and the descriptor that
 * its PhysicsKit joint saves back. Each test opens a fresh scene, hangs one limb on a joint
 * through the fixture, changes or steps it, and compares the results. The component speaks in
 * degrees and the kit in radians, so kit limits are compared after conversion. The objects made
 * are destroyed in TearDown, whatever the outcome of the test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Platform/PhysicsKit/PhysicsKitJoint.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Dynamics/CharacterJoint.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Dynamics/Rigidbody.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Tests/Runtime/Dynamics/BodyTestSupport.h"

namespace
{
const float kCharacterJointTestPi = 3.14159265f;

float CharacterJointRadians(float degrees)
{
    return degrees / 180.0f * kCharacterJointTestPi;
}

class CharacterJointTest : public ::testing::Test
{
protected:
    void TearDown() override { DestroyMadeObjects(); }

    // The rigidbody is added before the joint, and no connected body is set. The limb starts at
    // height 2 with no rotation set, and the later pose checks measure from there. The game object
    // comes back through made, because tests also need to turn it, deactivate it or read its body.
    CharacterJoint& Socket(Vorna::GameObject*& made, bool gravity = true)
    {
        made = &MakeObject("Limb", Vector3f(0, 2, 0));
        AddRigidbody(*made).SetUseGravity(gravity);
        AddSphere(*made, 0.25f);
        return *static_cast<CharacterJoint*>(AddComponent(*made, CharacterJoint::GetClassIDStatic()));
    }

    PhysicsKitJointDesc KitDesc(CharacterJoint& joint)
    {
        PhysicsKitJointDesc desc;
        // A missing kit joint fails the test here but does not stop it: the caller then gets a
        // default descriptor instead of a null dereference.
        EXPECT_NE(joint.GetKitJoint(), nullptr);
        if (joint.GetKitJoint() != nullptr)
            joint.GetKitJoint()->SaveToDesc(desc);
        return desc;
    }
};

TEST_F(CharacterJointTest, ResetGivesTheDefaultLimitsAndDriveAndTheKitLocksTheLinearMotions)
{
    FreshBodyScene();
    Vorna::GameObject* made;
    CharacterJoint& joint = Socket(made);
    EXPECT_EQ(joint.GetLowTwistLimit().limit, -20);
    EXPECT_EQ(joint.GetHighTwistLimit().limit, 70);
    EXPECT_EQ(joint.GetSwing1Limit().limit, 40);
    EXPECT_EQ(joint.GetSwing2Limit().limit, 0);
    EXPECT_EQ(joint.GetRotationDrive().positionSpring, 50);
    EXPECT_EQ(joint.GetRotationDrive().positionDamper, 5);
    EXPECT_EQ(joint.GetRotationDrive().maximumForce, 20);
    EXPECT_EQ(joint.GetSwingAxis(), Vector3f(0, 1, 0));
    PhysicsKitJointDesc desc = KitDesc(joint);
    EXPECT_EQ(desc.type, kPhysicsKitJointD6);
    // Motions 0 to 2 are the linear ones and 3 to 5 the angular ones. The second swing is Limited
    // as well, even though its limit is 0.
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(desc.motions[i], kPhysicsKitMotionLocked);
        EXPECT_EQ(desc.motions[3 + i], kPhysicsKitMotionLimited);
    }
    EXPECT_NEAR(desc.twistLimit.low.value, CharacterJointRadians(-20), 1e-5f);
    EXPECT_NEAR(desc.twistLimit.high.value, CharacterJointRadians(70), 1e-5f);
    EXPECT_NEAR(desc.swing1Limit.value, CharacterJointRadians(40), 1e-5f);
    EXPECT_EQ(desc.d6Flags, (uint32_t)kPhysicsKitD6SlerpDrive);
    EXPECT_EQ(desc.slerpDrive.spring, 50);
    EXPECT_EQ(desc.slerpDrive.forceLimit, 20);
}

TEST_F(CharacterJointTest, TheConsistencyCheckClampsTwistAndSwingLimits)
{
    FreshBodyScene();
    Vorna::GameObject* made;
    CharacterJoint& joint = Socket(made);
    joint.SetLowTwistLimit(SoftJointLimit{ -200, 0, 0, 0 });
    joint.SetSwing1Limit(SoftJointLimit{ -5, 0, 0, 0 });
    joint.SetSwing2Limit(SoftJointLimit{ 500, 0, 0, 0 });
    joint.CheckConsistency();
    // Twist stops at -180 and swing stays within 0 to 180, so -200 becomes -180, -5 becomes 0 and
    // 500 becomes 180.
    EXPECT_EQ(joint.GetLowTwistLimit().limit, -180);
    EXPECT_EQ(joint.GetSwing1Limit().limit, 0);
    EXPECT_EQ(joint.GetSwing2Limit().limit, 180);
}

TEST_F(CharacterJointTest, TwistLimitsTheWrongWayRoundReachTheKitOrderedWithTheirSettings)
{
    FreshBodyScene();
    Vorna::GameObject* made;
    CharacterJoint& joint = Socket(made);
    joint.SetLowTwistLimit(SoftJointLimit{ 30, 0.25f, 0, 0 });
    joint.SetHighTwistLimit(SoftJointLimit{ -30, 0.75f, 0, 0 });
    PhysicsKitJointDesc desc = KitDesc(joint);
    EXPECT_NEAR(desc.twistLimit.low.value, CharacterJointRadians(-30), 1e-5f);
    EXPECT_NEAR(desc.twistLimit.high.value, CharacterJointRadians(30), 1e-5f);
    // Restitution travels with its angle: the 0.25 set together with 30 degrees ends up on the
    // high side.
    EXPECT_FLOAT_EQ(desc.twistLimit.low.restitution, 0.75f);
    EXPECT_FLOAT_EQ(desc.twistLimit.high.restitution, 0.25f);
    // Only the kit's copy is put in order. The component still returns the 30 it was given as its
    // low limit.
    EXPECT_EQ(joint.GetLowTwistLimit().limit, 30);
}

TEST_F(CharacterJointTest, TheTargetRotationIsThePoseAtCreationAndNeedsAKitJoint)
{
    FreshBodyScene();
    Vorna::GameObject* made;
    CharacterJoint& joint = Socket(made);
    // A quaternion holds the half angle, so this is a turn of 0.5 radians about y.
    Quaternionf turned(0, std::sin(0.25f), 0, std::cos(0.25f));
    made->Deactivate();
    joint.SetTargetRotation(Quaternionf(1, 0, 0, 0));
    // The rotation just passed has w = 0. Reading 1 shows that it was not kept while the object is
    // inactive, and that the getter answers with the identity.
    EXPECT_EQ(joint.GetTargetRotation().w, 1);
    // The turn has to happen before Activate, since the target is taken from the pose at the
    // moment the kit joint is created.
    TransformOf(*made).SetRotation(turned);
    made->Activate();
    EXPECT_NEAR(joint.GetTargetRotation().y, turned.y, 1e-5f);
    EXPECT_NEAR(joint.GetTargetRotation().w, turned.w, 1e-5f);
    // Unnormalised rotations reach the kit as unit ones, a zero one as the identity.
    joint.SetTargetRotation(Quaternionf(0, 0, 0, 4));
    EXPECT_FLOAT_EQ(joint.GetTargetRotation().w, 1);
    // This call goes straight to the kit joint, so it is the kit's own handling of a zero
    // quaternion that is checked.
    joint.GetKitJoint()->SetDriveOrientation(Quaternionf(0, 0, 0, 0).GetPtr());
    EXPECT_FLOAT_EQ(KitDesc(joint).driveOrientation[3], 1);
}

TEST_F(CharacterJointTest, ASpinAboutTheSwingAxisStopsAtTheSwingLimitAndTheSecondSwingStaysLocked)
{
    PhysicsManager& manager = FreshBodyScene();
    Vorna::GameObject* made;
    CharacterJoint& joint = Socket(made, false);
    ASSERT_NE(joint.GetKitJoint(), nullptr);
    Rigidbody& body = *made->QueryComponent<Rigidbody>();
    // The same speed is given about y, the swing axis, and about z, so the two swings can be told
    // apart by how far each one gets.
    body.SetAngularVelocity(Vector3f(0, 3, 3));
    StepPhysics(manager, 100);
    Quaternionf q = TransformOf(*made).GetRotation();
    // Twice the half angle gives the full turn, and fabs makes the result the same for either
    // direction.
    float turnedAboutY = 2 * std::atan2(std::fabs(q.y), q.w);
    // The solver may overshoot the 40 degrees by 0.05 radians, just under 3 degrees. The lower
    // bound of 20 degrees proves that the limb really swung.
    EXPECT_LT(turnedAboutY, CharacterJointRadians(40) + 0.05f);
    EXPECT_GT(turnedAboutY, CharacterJointRadians(20));
    EXPECT_LT(std::fabs(q.z), 0.02f);
    // Gravity is off for this limb, so a change in height could only come from the joint failing
    // to hold its anchor.
    EXPECT_NEAR(TransformOf(*made).GetPosition().y, 2.0f, 0.01f);
}
} // namespace
