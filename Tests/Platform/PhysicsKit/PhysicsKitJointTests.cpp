/*
 * Tests joints between two bodies, or between a body and the world, by stepping a scene and
 * reading positions, spin and break reports. The fixture sets a log as the scene's notify object;
 * it records break forces, and its answer decides whether a broken joint is released by the scene.
 * Body makes a dynamic sphere and Weld a description that pins it where it is, which a test alters
 * before CreateJoint. Joints that the scene does not release itself are handed back with
 * ReleaseJoint.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Platform/PhysicsKit/PhysicsKitActor.h"
#include "Platform/PhysicsKit/PhysicsKitJoint.h"
#include "Platform/PhysicsKit/PhysicsKitSDK.h"
#include "Platform/PhysicsKit/PhysicsKitScene.h"
#include "Tests/Platform/PhysicsKit/KitTestOutput.h"

namespace
{
class BreakLog : public PhysicsKitUserNotify
{
public:
    // Returning true lets the scene release the joint, after which the caller's pointer must not
    // be used. With false the joint stays, marked broken, and the caller has to release it.
    bool OnJointBreak(float force, PhysicsKitJoint& joint) override
    {
        forces.push_back(force);
        return release;
    }
    std::vector<float> forces;
    bool release = true;
};

class PhysicsKitJointTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sdk.reset(PhysicsKitSDK::Create(&output));
        ASSERT_NE(sdk, nullptr);
        scene = sdk->CreateScene();
        scene->SetUserNotify(&log);
    }
    // The scene goes first, while the log it reports to still exists as a member.
    void TearDown() override { sdk->ReleaseScene(scene); }

    PhysicsKitActor* Body(float y, float mass = 1)
    {
        PhysicsKitShapeDesc shape;
        shape.type = kPhysicsKitShapeSphere;
        shape.dimensions[0] = 0.25f;
        PhysicsKitActorDesc desc;
        desc.dynamic = true;
        desc.position[1] = y;
        desc.shapes = &shape;
        desc.shapeCount = 1;
        PhysicsKitActor* actor = scene->CreateActor(desc);
        // The second argument is the mass of the whole body: a body made with 10 weighs 98.1 N.
        actor->UpdateMassFromShapes(0, mass);
        return actor;
    }

    // Locks actor 0 to the world where it is.
    PhysicsKitJointDesc Weld(PhysicsKitActor* actor)
    {
        PhysicsKitJointDesc desc;
        // The motions stay at their defaults, which lock the body. With actor[1] left null,
        // localAnchor[1] is a world position.
        desc.type = kPhysicsKitJointD6;
        desc.actor[0] = actor;
        float p[3];
        actor->GetGlobalPosition(p);
        for (int i = 0; i < 3; ++i)
            desc.localAnchor[1][i] = p[i];
        return desc;
    }

    float Height(PhysicsKitActor* actor)
    {
        float p[3];
        actor->GetGlobalPosition(p);
        return p[1];
    }

    KitTestOutput output;
    std::unique_ptr<PhysicsKitSDK> sdk;
    PhysicsKitScene* scene = nullptr;
    BreakLog log;
};

TEST_F(PhysicsKitJointTest, RefusesDescriptionsItCannotSimulate)
{
    PhysicsKitActor* body = Body(2);
    struct Case
    {
        const char* name;
        // Lambdas without captures convert to plain function pointers, which lets the table hold
        // them directly.
        void (*spoil)(PhysicsKitJointDesc&);
    };
    // An entry spoils one thing in a good weld. The first leaves both actors null, since Weld does
    // not set the second.
    const Case cases[] = {
        { "no dynamic actor", [](PhysicsKitJointDesc& d) { d.actor[0] = nullptr; } },
        { "the same actor twice", [](PhysicsKitJointDesc& d) { d.actor[1] = d.actor[0]; } },
        { "a non-finite anchor", [](PhysicsKitJointDesc& d) { d.localAnchor[0][1] = NAN; } },
        { "a zero break force", [](PhysicsKitJointDesc& d) { d.maxForce = 0; } },
        { "a negative linear limit",
          [](PhysicsKitJointDesc& d) {
              d.motions[0] = kPhysicsKitMotionLimited;
              d.linearLimit.value = -1;
          } },
        { "a reversed twist limit",
          [](PhysicsKitJointDesc& d) {
              d.motions[3] = kPhysicsKitMotionLimited;
              d.twistLimit.low.value = 1;
              d.twistLimit.high.value = -1;
          } },
        { "a non-finite drive orientation", [](PhysicsKitJointDesc& d) { d.driveOrientation[0] = NAN; } },
        { "a reversed revolute limit",
          [](PhysicsKitJointDesc& d) {
              d.type = kPhysicsKitJointRevolute;
              d.flags = kPhysicsKitRevoluteLimitEnabled;
              d.limit.low.value = 1;
              d.limit.high.value = -1;
          } },
        { "a reversed distance band",
          [](PhysicsKitJointDesc& d) {
              d.type = kPhysicsKitJointDistance;
              d.distanceFlags = kPhysicsKitDistanceMinEnabled | kPhysicsKitDistanceMaxEnabled;
              d.minDistance = 2;
              d.maxDistance = 1;
          } },
        { "a negative spring",
          [](PhysicsKitJointDesc& d) {
              d.type = kPhysicsKitJointDistance;
              d.distanceSpring.spring = -1;
          } },
    };
    for (const Case& c : cases)
    {
        // A fresh weld for each case keeps one case's damage out of the next.
        PhysicsKitJointDesc desc = Weld(body);
        c.spoil(desc);
        EXPECT_EQ(scene->CreateJoint(desc), nullptr) << c.name;
    }
    EXPECT_TRUE(scene->GetJoints().empty());
    PhysicsKitJoint* joint = scene->CreateJoint(Weld(body));
    ASSERT_NE(joint, nullptr);
    // A joint keeps the type it was created with: a description of another type is refused and the
    // joint stays as it was.
    PhysicsKitJointDesc wrong = Weld(body);
    wrong.type = kPhysicsKitJointRevolute;
    EXPECT_FALSE(joint->LoadFromDesc(wrong));
    EXPECT_EQ(joint->GetType(), kPhysicsKitJointD6);
    scene->ReleaseJoint(joint);
}

TEST_F(PhysicsKitJointTest, BreaksOnForceOrTorqueFromTheStepsFeedbackAndReleasesWhenAllowed)
{
    PhysicsKitActor* heavy = Body(2, 10);
    PhysicsKitJointDesc desc = Weld(heavy);
    // The weight of 10 * 9.81 is nearly twice this limit, so the joint breaks in the first step.
    desc.maxForce = 50;
    PhysicsKitJoint* joint = scene->CreateJoint(desc);
    ASSERT_NE(joint, nullptr);
    scene->Simulate(0.02f);
    // 98.1 N holds it up.
    ASSERT_EQ(log.forces.size(), 1u);
    EXPECT_NEAR(log.forces[0], 98.1f, 5.0f);
    // The log answered true, so the joint is already released and the pointer is stale.
    EXPECT_TRUE(scene->GetJoints().empty());

    // A weight hung off-centre loads the weld with a torque of m g d while the force is small.
    log.forces.clear();
    log.release = false;
    PhysicsKitActor* side = Body(5, 1);
    PhysicsKitJointDesc offset = Weld(side);
    // Both anchors move 1 to the left, so they still meet and the body starts in place, but its
    // weight now acts 1 to the side: a torque of 9.81 against the limit of 5.
    offset.localAnchor[0][0] = -1;
    offset.localAnchor[1][0] -= 1;
    offset.maxTorque = 5;
    joint = scene->CreateJoint(offset);
    ASSERT_NE(joint, nullptr);
    // Stops at the first break, or after one second if none comes.
    for (int i = 0; i < 50 && log.forces.empty(); ++i)
        scene->Simulate(0.02f);
    ASSERT_EQ(log.forces.size(), 1u);
    EXPECT_LT(log.forces[0], 50.0f);
    EXPECT_EQ(joint->GetState(), kPhysicsKitJointBroken);
    EXPECT_FALSE(joint->LoadFromDesc(offset));
    scene->ReleaseJoint(joint);
}

TEST_F(PhysicsKitJointTest, ReleasingAnActorTakesItsJointsOutButLeavesThemToTheirOwner)
{
    PhysicsKitActor* a = Body(2);
    PhysicsKitActor* b = Body(3);
    PhysicsKitJointDesc desc = Weld(a);
    desc.actor[1] = b;
    // With a second actor this anchor is read in b's frame and no longer in the world. a sits at 2
    // and b at 3, so a's place is (0, -1, 0) seen from b.
    desc.localAnchor[1][0] = desc.localAnchor[1][2] = 0;
    desc.localAnchor[1][1] = -1;
    PhysicsKitJoint* joint = scene->CreateJoint(desc);
    ASSERT_NE(joint, nullptr);
    scene->ReleaseActor(b);
    // Stepping with the joint's Bullet body gone must not touch it.
    for (int i = 0; i < 5; ++i)
        scene->Simulate(0.02f);
    PhysicsKitJointDesc back;
    joint->SaveToDesc(back);
    EXPECT_EQ(back.actor[0], a);
    EXPECT_EQ(back.actor[1], nullptr);
    // With b gone the joint no longer holds a, which has begun to fall.
    EXPECT_LT(Height(a), 2.0f);
    // Loaded again it holds a to the world.
    back.localAnchor[1][1] = Height(a);
    EXPECT_TRUE(joint->LoadFromDesc(back));
    // Taken after the load, so the check measures only how far a sinks under the new joint.
    float before = Height(a);
    for (int i = 0; i < 5; ++i)
        scene->Simulate(0.02f);
    EXPECT_NEAR(Height(a), before, 0.01f);
    scene->ReleaseJoint(joint);
}

TEST_F(PhysicsKitJointTest, AJointOutlivingItsSceneIsStillReleasedSafely)
{
    PhysicsKitScene* other = sdk->CreateScene();
    PhysicsKitShapeDesc shape;
    PhysicsKitActorDesc actorDesc;
    actorDesc.dynamic = true;
    actorDesc.shapes = &shape;
    actorDesc.shapeCount = 1;
    PhysicsKitActor* actor = other->CreateActor(actorDesc);
    PhysicsKitJointDesc desc;
    desc.type = kPhysicsKitJointD6;
    desc.actor[0] = actor;
    PhysicsKitJoint* joint = other->CreateJoint(desc);
    ASSERT_NE(joint, nullptr);
    // The actor belongs to the other scene, so this scene refuses to join it.
    EXPECT_EQ(scene->CreateJoint(desc), nullptr);
    sdk->ReleaseScene(other);
    // Its own scene is gone by now, so the release goes through another one.
    scene->ReleaseJoint(joint);
}

TEST_F(PhysicsKitJointTest, AFreeSpinningMotorDrivesButNeverBrakes)
{
    const float none[3] = { 0, 0, 0 };
    scene->SetGravity(none);
    PhysicsKitActor* wheel = Body(0);
    // Damping would slow the spin as well, and the test could not tell that from the motor
    // braking.
    wheel->SetAngularDamping(0);
    wheel->SetMaxAngularVelocity(100);
    PhysicsKitJointDesc desc;
    desc.type = kPhysicsKitJointRevolute;
    desc.actor[0] = wheel;
    desc.flags = kPhysicsKitRevoluteMotorEnabled;
    desc.motor.velTarget = 2;
    desc.motor.maxForce = 100;
    // A free-spinning motor speeds the wheel up to its target of 2 but leaves a faster wheel
    // alone, so a spin of 6 stays at 6.
    desc.motor.freeSpin = 1;
    PhysicsKitJoint* joint = scene->CreateJoint(desc);
    ASSERT_NE(joint, nullptr);
    for (int i = 0; i < 10; ++i)
        scene->Simulate(0.02f);
    EXPECT_NEAR(joint->GetVelocity(), 2, 0.05f);
    const float fast[3] = { 0, 0, 6 };
    wheel->SetAngularVelocity(fast);
    for (int i = 0; i < 10; ++i)
        scene->Simulate(0.02f);
    EXPECT_NEAR(joint->GetVelocity(), 6, 0.05f);
    PhysicsKitMotor braking = desc.motor;
    // Without free spin the same motor also slows the wheel, from 6 back to 2 within the ten
    // steps.
    braking.freeSpin = 0;
    joint->SetMotor(braking);
    for (int i = 0; i < 10; ++i)
        scene->Simulate(0.02f);
    EXPECT_NEAR(joint->GetVelocity(), 2, 0.05f);
    scene->ReleaseJoint(joint);
}
} // namespace
