/*
 * Checks the hinge joint's limits, motor, spring, switches and serialized form, and compares a
 * swinging pendulum with theory. The component works in degrees and stores what it is given, while
 * the kit works in radians with ordered limits, so many tests compare the two sides through
 * KitDesc. Spinner supplies a gravity-free body turning about y, which makes the angle depend on
 * the hinge settings alone. Limits, motor and switches are stored on the component and so outlast
 * the kit joint.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "Platform/PhysicsKit/PhysicsKitJoint.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Dynamics/HingeJoint.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Dynamics/Rigidbody.h"
#include "Runtime/Dynamics/SphereCollider.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Tests/Runtime/Dynamics/BodyTestSupport.h"
#include "Runtime/Persistence/TransferUtility.h"
#include "Tests/Runtime/Serialize/SerializeTestSupport.h"

namespace
{
const float kHingeTestPi = 3.14159265f;

class HingeJointTest : public ::testing::Test
{
protected:
    void TearDown() override { DestroyMadeObjects(); }

    HingeJoint& AddHinge(Vorna::GameObject& gameObject)
    {
        return *static_cast<HingeJoint*>(AddComponent(gameObject, HingeJoint::GetClassIDStatic()));
    }

    // Copies the kit joint's state at the time of the call, so it has to be called again after a
    // setter. A missing kit joint is reported as a failure without being dereferenced.
    PhysicsKitJointDesc KitDesc(HingeJoint& hinge)
    {
        PhysicsKitJointDesc desc;
        EXPECT_NE(hinge.GetKitJoint(), nullptr);
        if (hinge.GetKitJoint() != nullptr)
            hinge.GetKitJoint()->SaveToDesc(desc);
        return desc;
    }

    // A sphere hinged at its own centre about y, free of gravity's pull on the angle.
    HingeJoint& Spinner(Vorna::GameObject*& made)
    {
        made = &MakeObject("Spinner", Vector3f(0, 3, 0));
        AddRigidbody(*made).SetUseGravity(false);
        AddSphere(*made, 0.5f);
        HingeJoint& hinge = AddHinge(*made);
        hinge.SetAxis(Vector3f(0, 1, 0));
        return hinge;
    }
};

TEST_F(HingeJointTest, APendulumOfOneMetreSwingsWithThePeriodOfItsInertia)
{
    PhysicsManager& manager = FreshBodyScene(0.02f);
    const float start = 10.0f / 180.0f * kHingeTestPi;
    // Puts the bob one unit from the pivot (0, 1, 0), turned 10 degrees from straight down: sin
    // and 1 - cos give an offset whose length is 1. The small angle keeps the period near the
    // formula below.
    Vorna::GameObject& ball = MakeObject("Bob", Vector3f(std::sin(start), 1.0f - std::cos(start), 0));
    AddRigidbody(ball);
    AddSphere(ball, 0.1f);
    HingeJoint& hinge = AddHinge(ball);
    hinge.SetAxis(Vector3f(0, 0, 1));
    // The anchor is in the bob's own frame. The bob is not rotated or scaled, so the plain
    // difference from its position gives the pivot.
    hinge.SetAnchor(Vector3f(0, 1, 0) - TransformOf(ball).GetPosition());
    ASSERT_NE(hinge.GetKitJoint(), nullptr);

    // Times at which the bob passes the lowest point going towards -x.
    std::vector<float> crossings;
    // Must be updated at the end of each pass, as a crossing is a change of sign between two
    // neighbouring steps.
    float previous = TransformOf(ball).GetPosition().x;
    for (int step = 1; step <= 400; ++step)
    {
        StepPhysics(manager, 1);
        float x = TransformOf(ball).GetPosition().x;
        // Counts one direction only, so neighbouring crossings are a full period apart. The time
        // within the step is interpolated: going from 0.03 to -0.01 at step 10 gives 0.02 * (9 +
        // 0.75) = 0.195.
        if (previous > 0 && x <= 0)
            crossings.push_back(0.02f * (step - 1 + previous / (previous - x)));
        previous = x;
    }
    // The average below divides by the number of gaps, so fewer than two crossings could not be
    // used. The 8 simulated seconds hold about four.
    ASSERT_GE(crossings.size(), 3u);
    float period = (crossings.back() - crossings.front()) / (crossings.size() - 1);
    // 2 pi sqrt((1 + 0.4 * 0.01) / 9.81)
    EXPECT_NEAR(period, 2.010f, 2.010f * 0.05f);
    // The bob stays on its circle about the pivot.
    Vector3f offset = TransformOf(ball).GetPosition() - Vector3f(0, 1, 0);
    EXPECT_NEAR(Magnitude(offset), 1.0f, 0.01f);
}

TEST_F(HingeJointTest, LimitsReachTheKitInRadiansOrderedAndReadBackAsStored)
{
    FreshBodyScene();
    Vorna::GameObject* made;
    HingeJoint& hinge = Spinner(made);
    // The initializer order is min, its bounce, an unused-here value, then the same three for max.
    // The minimum is given above the maximum so that the kit side has to exchange them.
    JointLimits limits = { 30, 0.1f, 0, -30, 0.7f, 0 };
    hinge.SetLimits(limits);
    hinge.SetUseLimits(true);
    PhysicsKitJointDesc desc = KitDesc(hinge);
    EXPECT_NEAR(desc.limit.low.value, -kHingeTestPi / 6, 1e-5f);
    EXPECT_NEAR(desc.limit.high.value, kHingeTestPi / 6, 1e-5f);
    // The bounces travel with their ends.
    EXPECT_FLOAT_EQ(desc.limit.low.restitution, 0.7f);
    EXPECT_FLOAT_EQ(desc.limit.high.restitution, 0.1f);
    EXPECT_EQ(desc.flags & kPhysicsKitRevoluteLimitEnabled, (uint32_t)kPhysicsKitRevoluteLimitEnabled);
    // Ordering happens on the way to the kit; the component still returns the ends as they were
    // set.
    EXPECT_FLOAT_EQ(hinge.GetLimits().min, 30);
    EXPECT_FLOAT_EQ(hinge.GetLimits().max, -30);
}

TEST_F(HingeJointTest, AMotorTurnsDegreesIntoRadiansAndDrivesTheBodyUpToTheLimit)
{
    PhysicsManager& manager = FreshBodyScene();
    Vorna::GameObject* made;
    HingeJoint& hinge = Spinner(made);
    JointMotor motor = { 180, 1000, 0 };
    hinge.SetMotor(motor);
    hinge.SetUseMotor(true);
    EXPECT_NEAR(KitDesc(hinge).motor.velTarget, kHingeTestPi, 1e-5f);
    EXPECT_EQ(KitDesc(hinge).flags, (uint32_t)kPhysicsKitRevoluteMotorEnabled);
    // Ten steps are 0.2 seconds, in which 180 degrees a second covers at most about 36, well past
    // the 10 asked for.
    StepPhysics(manager, 10);
    EXPECT_NEAR(hinge.GetVelocity(), 180, 5);
    EXPECT_GT(hinge.GetAngle(), 10);

    // Driven into a limit set beforehand, it stops there.
    JointLimits limits = { 60, 0, 0, -20, 0, 0 };
    hinge.SetLimits(limits);
    hinge.SetUseLimits(true);
    hinge.SetMotor(JointMotor{ -180, 1000, 0 });
    StepPhysics(manager, 50);
    EXPECT_NEAR(hinge.GetAngle(), -20, 2);
    EXPECT_NEAR(hinge.GetVelocity(), 0, 5);
}

TEST_F(HingeJointTest, SettingLimitsResendsTheStoredMotor)
{
    FreshBodyScene();
    Vorna::GameObject* made;
    HingeJoint& hinge = Spinner(made);
    JointMotor motor = { 90, 5, 1 };
    hinge.SetMotor(motor);
    // Writes a different motor straight into the kit joint, behind the component's back. SetLimits
    // must put the stored one back: 90 degrees a second, which is pi / 2, with force 5 and free
    // spin.
    PhysicsKitMotor other;
    other.velTarget = 7;
    hinge.GetKitJoint()->SetMotor(other);
    JointLimits limits = { -10, 0, 0, 10, 0, 0 };
    hinge.SetLimits(limits);
    PhysicsKitJointDesc desc = KitDesc(hinge);
    EXPECT_NEAR(desc.motor.velTarget, kHingeTestPi / 2, 1e-5f);
    EXPECT_FLOAT_EQ(desc.motor.maxForce, 5);
    EXPECT_EQ(desc.motor.freeSpin, 1);
}

TEST_F(HingeJointTest, SwitchesOnlyStoreWithoutAKitJointAndTheNextCreateSetsTheFlags)
{
    FreshBodyScene();
    Vorna::GameObject* made;
    HingeJoint& hinge = Spinner(made);
    // Deactivating drops the kit joint, so angle and velocity read as 0 and the switches can
    // change stored values only. Activate builds a new kit joint, which must start with both
    // flags.
    made->Deactivate();
    EXPECT_EQ(hinge.GetKitJoint(), nullptr);
    EXPECT_EQ(hinge.GetAngle(), 0);
    EXPECT_EQ(hinge.GetVelocity(), 0);
    hinge.SetUseMotor(true);
    hinge.SetUseSpring(true);
    EXPECT_TRUE(hinge.GetUseMotor());
    made->Activate();
    EXPECT_EQ(KitDesc(hinge).flags, (uint32_t)(kPhysicsKitRevoluteMotorEnabled | kPhysicsKitRevoluteSpringEnabled));
    // Clearing one switch on a live joint must leave the other flag set.
    hinge.SetUseMotor(false);
    EXPECT_EQ(KitDesc(hinge).flags, (uint32_t)kPhysicsKitRevoluteSpringEnabled);
}

TEST_F(HingeJointTest, ASpringPullsTheHingeToItsTargetAngle)
{
    PhysicsManager& manager = FreshBodyScene();
    Vorna::GameObject* made;
    HingeJoint& hinge = Spinner(made);
    JointSpring spring = { 20, 2, 45 };
    hinge.SetSpring(spring);
    hinge.SetUseSpring(true);
    EXPECT_NEAR(KitDesc(hinge).spring.targetValue, kHingeTestPi / 4, 1e-5f);
    // Six seconds let the damped swing settle within 3 degrees of the target.
    StepPhysics(manager, 300);
    EXPECT_NEAR(hinge.GetAngle(), 45, 3);
}
} // namespace

namespace
{
// Joins the names of the direct children, each followed by a space, which is why the expected
// strings end in one. Nested fields are not visited.
std::string HingeFieldNames(const TypeTree& node)
{
    std::string names;
    for (const TypeTree& child : node)
        names += child.m_Name + " ";
    return names;
}

TEST_F(HingeJointTest, StreamsItsRecordsInTheirOwnOrderAndReadsThemBack)
{
    FreshBodyScene();
    // The values 99 and 98 mark the two members that are not streamed: four floats make 16 bytes.
    // The stream groups both ends before both bounces, so memory order 1, 2, 3, 4 is written as 1,
    // 3, 2, 4.
    JointLimits limits = { 1, 2, 99, 3, 4, 98 };
    dynamic_array<UInt8> bytes = WriteField(limits);
    ASSERT_EQ(bytes.size(), 16u);
    float stored[4];
    memcpy(stored, bytes.data(), 16);
    EXPECT_EQ(stored[0], 1);
    EXPECT_EQ(stored[1], 3);
    EXPECT_EQ(stored[2], 2);
    EXPECT_EQ(stored[3], 4);
    EXPECT_EQ(HingeFieldNames(FieldTree(limits)), "min max minBounce maxBounce ");

    Vorna::GameObject* made;
    HingeJoint& hinge = Spinner(made);
    TypeTree tree;
    BuildTypeTree(hinge, tree);
    // The names and their order are part of the serialized layout, so adding, renaming or moving a
    // field changes this string.
    EXPECT_EQ(HingeFieldNames(tree), "m_GameObject m_ConnectedBody m_Anchor m_Axis m_UseSpring m_Spring m_UseMotor m_Motor m_UseLimits "
                                            "m_Limits m_BreakForce m_BreakTorque ");
    hinge.SetLimits(limits);
    hinge.SetBreakForce(12);
    hinge.SetMotor(JointMotor{ 45, 3, 1 });
    dynamic_array<UInt8> joint(kMemSerialization);
    SerializeObjectToBytes(hinge, joint);
    Vorna::GameObject* other;
    HingeJoint& copy = Spinner(other);
    DeserializeObjectFromBytes(copy, joint);
    // The record names the first hinge's game object: the copy goes back on its own, which lists it.
    EXPECT_EQ(copy.GetGameObjectInstanceID(), made->GetInstanceID());
    copy.SetGameObjectInternal(other);
    EXPECT_EQ(copy.GetLimits().max, 3);
    EXPECT_EQ(copy.GetLimits().maxBounce, 4);
    EXPECT_EQ(copy.GetBreakForce(), 12);
    EXPECT_EQ(copy.GetMotor().freeSpin, 1);
    EXPECT_EQ(copy.GetAxis(), Vector3f(0, 1, 0));
}
} // namespace
