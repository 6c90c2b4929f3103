/*
 * Checks wheel colliders against the kit wheels behind them. Inputs go in through the collider's
 * setters and are compared both with its getters and with the kit's descriptor, which uses other
 * units. A wheel needs a rigidbody, here on the parent object, before it gets a shape; a wheel
 * without one is tested separately. One test lets a car settle on four wheels and compares the
 * result with statics, and the last calls the kit's tire and descriptor functions directly.
 */
#include <gtest/gtest.h>

#include "Platform/PhysicsKit/PhysicsKitActor.h"
#include "Platform/PhysicsKit/PhysicsKitShape.h"
#include "Platform/PhysicsKit/PhysicsKitWheel.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Dynamics/BoxCollider.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Dynamics/Rigidbody.h"
#include "Runtime/Dynamics/WheelCollider.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Tests/Runtime/Dynamics/BodyTestSupport.h"
#include "Tests/Runtime/Dynamics/PhysicsTestSupport.h"

namespace
{
class WheelColliderTest : public ::testing::Test
{
protected:
    void TearDown() override { DestroyMadeObjects(); }

    WheelCollider& AddWheel(Vorna::GameObject& gameObject)
    {
        return *static_cast<WheelCollider*>(AddComponent(gameObject, WheelCollider::GetClassIDStatic()));
    }

    // A wheel on a child of a 1 kg body.
    WheelCollider& WheelOnBody()
    {
        Vorna::GameObject& car = MakeObject("Car", Vector3f(0, 5, 0));
        AddRigidbody(car);
        Vorna::GameObject& hub = MakeObject("Hub", Vector3f(1, 4.5f, 0));
        // Parent first, then add the wheel: a wheel that finds no body when it is added logs an
        // error and gets no shape.
        TransformOf(hub).SetParent(&TransformOf(car));
        return AddWheel(hub);
    }
};

TEST_F(WheelColliderTest, InputsAndMassConvertThroughTheKit)
{
    FreshBodyScene();
    WheelCollider& wheel = WheelOnBody();
    ASSERT_NE(wheel.GetKitWheel(), nullptr);
    // The collider speaks degrees and the kit radians: 30 * pi / 180 = pi / 6, about 0.5236.
    wheel.SetSteerAngle(30);
    EXPECT_NEAR(wheel.GetSteerAngle(), 30.0f, 1e-4f);
    EXPECT_NEAR(wheel.GetKitWheel()->desc.steerAngle, 3.14159265f / 6, 1e-6f);
    // Zero mass is raised to 0.00001, which keeps the inverse finite: 1 / 0.00001 = 100000.
    wheel.SetMass(0);
    EXPECT_FLOAT_EQ(wheel.GetMass(), 0.00001f);
    EXPECT_NEAR(wheel.GetKitWheel()->desc.inverseWheelMass, 100000.0f, 0.01f);
    wheel.SetMotorTorque(50);
    wheel.SetBrakeTorque(10);
    EXPECT_FLOAT_EQ(wheel.GetMotorTorque(), 50);
    EXPECT_FLOAT_EQ(wheel.GetBrakeTorque(), 10);
    // One turn a second is 60 rpm.
    wheel.GetKitWheel()->axleSpeed = 6.2831854820251465f;
    // The axle speed is in radians per second. The value written straight into the kit wheel is 2
    // pi, one turn, so this reading checks the conversion back.
    EXPECT_NEAR(wheel.GetRpm(), 60.0f, 1e-4f);
    // Every change wakes the body with the wheel's counter.
    wheel.GetShape()->GetActor().PutToSleep();
    // The actor was put to sleep just before, so finding it awake afterwards can be put down to
    // the radius change.
    wheel.SetRadius(0.4f);
    EXPECT_FALSE(wheel.GetShape()->GetActor().IsSleeping());
    // Re-enabling makes a new shape with the kit's inputs.
    wheel.SetEnabled(false);
    wheel.SetEnabled(true);
    ASSERT_NE(wheel.GetKitWheel(), nullptr);
    // Torques and steering live in the kit wheel, not in the collider. The 50, 10 and 30 set above
    // are gone, and a caller that toggles the collider has to set them again.
    EXPECT_EQ(wheel.GetMotorTorque(), 0);
    EXPECT_EQ(wheel.GetBrakeTorque(), 0);
    EXPECT_EQ(wheel.GetSteerAngle(), 0);
}

TEST_F(WheelColliderTest, WithoutABodyItLogsAndAnswersZero)
{
    FreshBodyScene();
    std::vector<PhysicsLogLine>& log = RecordPhysicsLog();
    // Recording has to be running before the wheel is added, because the message is logged during
    // creation. The log is still read after recording stops.
    WheelCollider& wheel = AddWheel(MakeObject("Loose", Vector3f(0, 1, 0)));
    StopPhysicsLog();
    EXPECT_EQ(wheel.GetShape(), nullptr);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ("WheelCollider requires an attached Rigidbody to function.", log.back().message);
    // With no kit wheel to hold them the inputs are dropped, so the getters answer 0 rather than
    // the 100 and 30 given.
    wheel.SetMotorTorque(100);
    wheel.SetSteerAngle(30);
    EXPECT_EQ(wheel.GetMotorTorque(), 0);
    EXPECT_EQ(wheel.GetSteerAngle(), 0);
    EXPECT_FALSE(wheel.IsGrounded());
    EXPECT_EQ(wheel.GetRpm(), 0);
    WheelGroundHit hit;
    EXPECT_FALSE(wheel.GetGroundHit(hit));
}

TEST_F(WheelColliderTest, OnlyTheYScaleScalesRadiusAndTravelAndATriggerDoesNotLast)
{
    FreshBodyScene();
    WheelCollider& wheel = WheelOnBody();
    wheel.SetRadius(0.5f);
    wheel.SetSuspensionDistance(0.2f);
    Transform& hub = *wheel.GetGameObject()->QueryComponent<Transform>();
    // The three scales differ so that the result shows which axis counts. With y = 2 the radius is
    // 0.5 * 2 = 1 and the travel 0.2 * 2 = 0.4; x would give a radius of 1.5 and z 2.5.
    hub.SetLocalScale(Vector3f(3, 2, 5));
    ASSERT_NE(wheel.GetKitWheel(), nullptr);
    EXPECT_FLOAT_EQ(wheel.GetKitWheel()->desc.radius, 1.0f);
    EXPECT_FLOAT_EQ(wheel.GetKitWheel()->desc.suspensionTravel, 0.4f);
    wheel.SetIsTrigger(true);
    // Creating the shape again is the step after which neither the collider nor its shape may be a
    // trigger.
    wheel.Create(nullptr);
    EXPECT_FALSE(wheel.GetIsTrigger());
    EXPECT_FALSE(wheel.GetShape()->IsTrigger());
}

TEST_F(WheelColliderTest, AThousandKilogramsOnFourSpringsSettleAtWeightOverFourSprings)
{
    PhysicsManager& manager = FreshBodyScene();
    // The box is 1 high and centred at -0.5, so the ground surface lies at y = 0. The hubs start
    // at 0.7, and radius plus travel is 0.5, which leaves the car 0.2 to fall before the tires
    // touch.
    AddBox(MakeObject("Ground", Vector3f(0, -0.5f, 0)), Vector3f(40, 1, 40));
    Vorna::GameObject& car = MakeObject("Car", Vector3f(0, 1, 0));
    Rigidbody& body = AddRigidbody(car);
    AddBox(car, Vector3f(2, 0.4f, 4));
    body.SetMass(1000);
    std::vector<WheelCollider*> wheels;
    for (int i = 0; i < 4; ++i)
    {
        // Bit 0 of i picks the side and bit 1 the end of the car: i = 2 gives x = -0.8 and z =
        // 1.5.
        Vorna::GameObject& hub = MakeObject("Hub", Vector3f((i & 1) ? 0.8f : -0.8f, 0.7f, (i & 2) ? 1.5f : -1.5f));
        TransformOf(hub).SetParent(&TransformOf(car));
        WheelCollider& wheel = AddWheel(hub);
        wheel.SetRadius(0.3f);
        wheel.SetSuspensionDistance(0.2f);
        JointSpring spring = { 35000, 4500, 0 };
        wheel.SetSuspensionSpring(spring);
        wheels.push_back(&wheel);
    }
    // The statics below divide the weight of 1000 kg, so adding the wheels must not have changed
    // the body's mass.
    EXPECT_FLOAT_EQ(body.GetMass(), 1000);
    StepPhysics(manager, 300);
    // Weight over the four springs in parallel: 9810 / 140000, about 0.07.
    const float expected = 1000 * 9.81f / (4 * 35000);
    for (WheelCollider* wheel : wheels)
    {
        WheelGroundHit hit;
        ASSERT_TRUE(wheel->IsGrounded());
        ASSERT_TRUE(wheel->GetGroundHit(hit));
        const float centre = wheel->GetGameObject()->QueryComponent<Transform>()->GetPosition().y;
        // A fully extended wheel reaches radius 0.3 plus travel 0.2, or 0.5, below the hub.
        // Whatever is missing from that in the distance to the contact point is compression, so at
        // rest the distance is about 0.43.
        const float compression = 0.5f - (centre - hit.point.y);
        EXPECT_NEAR(compression, expected, 0.05f * expected);
        // Each wheel carries a quarter of the weight, 2452.5 N, with 5 percent allowed either way.
        EXPECT_NEAR(hit.force, 1000 * 9.81f / 4, 0.05f * 1000 * 9.81f / 4);
        EXPECT_NEAR(hit.normal.y, 1, 1e-4f);
        EXPECT_NE(hit.collider, nullptr);
    }
    EXPECT_NEAR(Magnitude(body.GetVelocity()), 0, 0.01f);
}

TEST_F(WheelColliderTest, TireCurvesRiseToTheExtremumAndSettleAtTheAsymptote)
{
    PhysicsKitTireFunctionDesc tire;
    tire.extremumSlip = 1, tire.extremumValue = 20000, tire.asymptoteSlip = 2, tire.asymptoteValue = 10000, tire.stiffnessFactor = 1;
    // Half the extremum slip gives half its force, and a negative slip mirrors the sign. Slip 1.5
    // lies midway between the two given points and yields their mean, 15000; beyond slip 2 the
    // force stays at 10000.
    EXPECT_FLOAT_EQ(PhysicsKitTireForce(tire, 0.5f), 10000);
    EXPECT_FLOAT_EQ(PhysicsKitTireForce(tire, -1.0f), -20000);
    EXPECT_FLOAT_EQ(PhysicsKitTireForce(tire, 1.5f), 15000);
    EXPECT_FLOAT_EQ(PhysicsKitTireForce(tire, 5.0f), 10000);
    PhysicsKitWheelDesc desc;
    EXPECT_TRUE(PhysicsKitIsValidWheelDesc(desc));
    // The default descriptor was just accepted, so this one changed value is what makes it
    // invalid.
    desc.lateralTireForceFunction.asymptoteSlip = 0.5f;
    EXPECT_FALSE(PhysicsKitIsValidWheelDesc(desc));
}
} // namespace
