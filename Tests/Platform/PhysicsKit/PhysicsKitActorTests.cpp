/*
 * Steps small scenes without gravity and checks how actors take on mass, forces, spin, sleep and
 * kinematic moves, and how shape release and queries behave. The fixture makes the SDK and then a
 * scene; Body adds a dynamic actor without shapes and Box hangs a cube on it. Tests that depend on
 * the mass then call UpdateMassFromShapes, apply a push or a speed, step the scene and read the
 * result back. The scene is released before the SDK that made it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Platform/PhysicsKit/PhysicsKitActor.h"
#include "Platform/PhysicsKit/PhysicsKitQueries.h"
#include "Platform/PhysicsKit/PhysicsKitReports.h"
#include "Platform/PhysicsKit/PhysicsKitSDK.h"
#include "Platform/PhysicsKit/PhysicsKitScene.h"
#include "Platform/PhysicsKit/PhysicsKitShape.h"
#include "Tests/Platform/PhysicsKit/KitTestOutput.h"

namespace
{
// Keeps the statuses in the order they are reported, so a test can compare the whole sequence.
class TriggerLog : public PhysicsKitTriggerReport
{
public:
    void OnTrigger(PhysicsKitShape&, PhysicsKitShape&, int status) override { statuses.push_back(status); }
    std::vector<int> statuses;
};

class PhysicsKitActorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sdk.reset(PhysicsKitSDK::Create(&output));
        ASSERT_NE(sdk, nullptr);
        scene = sdk->CreateScene();
        // Without gravity the bodies move only by what a test applies, which keeps the expected
        // numbers exact.
        const float none[3] = { 0, 0, 0 };
        scene->SetGravity(none);
    }
    void TearDown() override { sdk->ReleaseScene(scene); }

    PhysicsKitActor* Body(float x, float y, float z)
    {
        PhysicsKitActorDesc desc;
        desc.dynamic = true;
        desc.position[0] = x, desc.position[1] = y, desc.position[2] = z;
        // Any damping would slow the spin test, which counts on turning exactly 1 radian.
        desc.angularDamping = 0;
        return scene->CreateActor(desc);
    }

    // The size given is half the edge: with 0.5 the cube reaches from -0.5 to 0.5 around x in the
    // actor's frame.
    PhysicsKitShape* Box(PhysicsKitActor& actor, float x, float half, uint32_t flags = 0)
    {
        PhysicsKitShapeDesc desc;
        desc.dimensions[0] = desc.dimensions[1] = desc.dimensions[2] = half;
        desc.localPosition[0] = x;
        desc.flags = flags;
        return actor.CreateShape(desc);
    }

    // Declared before sdk, so it is destroyed after the SDK that reports to it.
    KitTestOutput output;
    std::unique_ptr<PhysicsKitSDK> sdk;
    PhysicsKitScene* scene = nullptr;
};

TEST_F(PhysicsKitActorTest, AnOffCentreShapeMovesTheMassFrameButNotTheActorPose)
{
    PhysicsKitActor* actor = Body(0, 5, 0);
    Box(*actor, 2, 0.5f);
    actor->UpdateMassFromShapes(0, 3);
    float centre[3], position[3];
    actor->GetCMassLocalPosition(centre);
    actor->GetGlobalPosition(position);
    EXPECT_NEAR(centre[0], 2, 1e-5f);
    EXPECT_NEAR(position[0], 0, 1e-5f);
    EXPECT_NEAR(position[1], 5, 1e-5f);
    EXPECT_FLOAT_EQ(actor->GetMass(), 3);
    // Spinning about the centre of mass swings the actor's origin around it.
    const float spin[3] = { 0, 1, 0 };
    // 50 steps of 0.02 s at 1 rad/s turn the body by 1 radian. The origin starts 2 to the left of
    // the mass centre at x = 2, so it ends at x = 2 - 2 cos 1, about 0.919, and z = 2 sin 1, about
    // 1.683.
    actor->SetAngularVelocity(spin);
    for (int i = 0; i < 50; ++i)
        scene->Simulate(0.02f);
    float q[4];
    actor->GetGlobalPosition(position);
    actor->GetGlobalOrientation(q);
    // For a turn about y the quaternion holds sin(angle/2) in q[1] and cos(angle/2) in q[3], the
    // scalar being last.
    float angle = 2 * std::atan2(q[1], q[3]);
    EXPECT_NEAR(angle, 1.0f, 1e-3f);
    EXPECT_NEAR(position[0], 2 - 2 * std::cos(1.0f), 1e-3f);
    EXPECT_NEAR(position[2], 2 * std::sin(1.0f), 1e-3f);
}

TEST_F(PhysicsKitActorTest, ForceModesScaleByMassAndStepAsTheirKindSays)
{
    // A force gives 1 * 0.1 / 2 = 0.05 and an acceleration 1 * 0.1 = 0.1, as both act over the
    // step. An impulse gives 1 / 2 = 0.5 and a velocity change 1, whatever the step length. The
    // smooth kinds must arrive at the same speed by the end of the step.
    struct
    {
        int mode;
        float expected; // velocity after one step of 0.1 s, mass 2, push 1
    } cases[] = { { kPhysicsKitForce, 0.05f }, { kPhysicsKitImpulse, 0.5f }, { kPhysicsKitVelocityChange, 1.0f },
                  { kPhysicsKitSmoothImpulse, 0.5f }, { kPhysicsKitSmoothVelocityChange, 1.0f }, { kPhysicsKitAcceleration, 0.1f } };
    for (auto c : cases)
    {
        PhysicsKitActor* actor = Body(0, 0, 0);
        Box(*actor, 0, 0.5f);
        actor->UpdateMassFromShapes(0, 2);
        const float push[3] = { 1, 0, 0 };
        actor->AddForce(push, c.mode);
        scene->Simulate(0.1f);
        float v[3];
        actor->GetLinearVelocity(v);
        EXPECT_NEAR(v[0], c.expected, 1e-4f) << c.mode;
        // The next case puts its body at the same spot, so this one has to go first or the two
        // would collide.
        scene->ReleaseActor(actor);
    }
}

TEST_F(PhysicsKitActorTest, AngularVelocityIsClampedPerActor)
{
    PhysicsKitActor* actor = Body(0, 0, 0);
    Box(*actor, 0, 0.5f);
    EXPECT_FLOAT_EQ(actor->GetMaxAngularVelocity(), 7.0f);
    actor->SetMaxAngularVelocity(2.0f);
    const float spin[3] = { 0, 50, 0 };
    actor->SetAngularVelocity(spin);
    // The limit is checked after a step, when the requested 50 must have come down to 2.
    scene->Simulate(0.02f);
    float w[3];
    actor->GetAngularVelocity(w);
    EXPECT_NEAR(w[1], 2.0f, 1e-4f);
}

TEST_F(PhysicsKitActorTest, AStillBodySleepsWhenItsWakeCounterRunsOut)
{
    PhysicsKitActor* actor = Body(0, 0, 0);
    Box(*actor, 0, 0.5f);
    int steps = 0;
    // The cap of 200 steps ends the loop if the body never sleeps. 20 to 25 steps of 0.02 s put
    // the starting wake counter at about 0.4 s, with some slack for rounding.
    while (!actor->IsSleeping() && steps < 200)
        scene->Simulate(0.02f), ++steps;
    EXPECT_GE(steps, 20);
    EXPECT_LE(steps, 25);
    // 2 s at 0.02 s a step are 100 steps, so the given time must replace the shorter starting one.
    actor->WakeUp(2.0f);
    EXPECT_FALSE(actor->IsSleeping());
    for (steps = 0; !actor->IsSleeping() && steps < 200; ++steps)
        scene->Simulate(0.02f);
    EXPECT_GE(steps, 100);
    EXPECT_LE(steps, 105);
}

TEST_F(PhysicsKitActorTest, KinematicMovesReachTheirTargetAndPushWhatIsInTheWay)
{
    PhysicsKitActor* pusher = Body(0, 0, 0);
    Box(*pusher, 0, 0.5f);
    pusher->RaiseBodyFlag(kPhysicsKitBodyKinematic);
    // The cubes touch when their centres are 1 apart, so this leaves a gap of 0.05. The pusher
    // ends at x = 1, which forces the crate to about x = 2.
    PhysicsKitActor* crate = Body(1.05f, 0, 0);
    Box(*crate, 0, 0.5f);
    for (int i = 1; i <= 20; ++i)
    {
        const float target[3] = { 0.05f * i, 0, 0 };
        pusher->MoveGlobalPosition(target);
        scene->Simulate(0.02f);
    }
    float p[3], v[3];
    pusher->GetGlobalPosition(p);
    pusher->GetLinearVelocity(v);
    EXPECT_NEAR(p[0], 1.0f, 1e-5f);
    // Each move covers 0.05 in 0.02 s, so the kinematic body must report a speed of 2.5.
    EXPECT_NEAR(v[0], 2.5f, 1e-3f);
    crate->GetGlobalPosition(p);
    EXPECT_GT(p[0], 1.9f);
}

TEST_F(PhysicsKitActorTest, ReleasingAShapeDropsItsPairsAndRenumbersTheOthers)
{
    PhysicsKitActor* a = Body(0, 0, 0);
    PhysicsKitShape* first = Box(*a, -3, 0.5f);
    PhysicsKitShape* second = Box(*a, 3, 0.5f);
    PhysicsKitActor* b = Body(0, 0, 0);
    Box(*b, 3, 0.5f);
    scene->SetShapePairFlags(a, 0, b, 0, kPhysicsKitIgnorePair);
    scene->SetShapePairFlags(a, 1, b, 0, kPhysicsKitIgnorePair);
    // Pair flags are addressed by shape index. Once the first shape is gone the second moves from
    // index 1 to 0, and its flags must be found under the new index with nothing left under the
    // old one.
    a->ReleaseShape(first);
    EXPECT_EQ(a->GetShapeCount(), 1);
    EXPECT_EQ(a->GetShape(0), second);
    EXPECT_EQ(scene->GetShapePairFlags(a, 0, b, 0), (uint32_t)kPhysicsKitIgnorePair);
    EXPECT_EQ(scene->GetShapePairFlags(a, 1, b, 0), 0u);
    a->ReleaseShape(second);
    EXPECT_EQ(scene->GetShapePairFlags(a, 0, b, 0), 0u);

    TriggerLog log;
    scene->SetUserTriggerReport(&log);
    // Placed at x = 10 to stay clear of the bodies above.
    PhysicsKitActor* holder = Body(10, 0, 0);
    PhysicsKitShape* volume = Box(*holder, 0, 1.0f, kPhysicsKitTriggerEnable);
    PhysicsKitActor* visitor = Body(10, 0, 0);
    Box(*visitor, 0, 0.25f);
    scene->Simulate(0.02f);
    ASSERT_EQ(log.statuses, std::vector<int>{ kPhysicsKitTriggerStatusEnter });
    // The visitor is still inside, yet removing the volume must add no further status, neither a
    // leave nor a second enter.
    holder->ReleaseShape(volume);
    scene->Simulate(0.02f);
    EXPECT_EQ(log.statuses.size(), 1u);
    // The log is a local that dies before TearDown releases the scene, so the scene must let go of
    // it here.
    scene->SetUserTriggerReport(nullptr);
}

TEST_F(PhysicsKitActorTest, QueriesRefuseBadRadiiAndDistancesWithoutAnAnswer)
{
    PhysicsKitActor* actor = Body(0, 0, 0);
    Box(*actor, 0, 0.5f);
    const float origin[3] = { 0, 0, -5 }, forward[3] = { 0, 0, 1 }, zero[3] = { 0, 0, 0 };
    PhysicsKitRaycastHit hit;
    EXPECT_TRUE(PhysicsKitRaycastClosest(*scene, origin, forward, 10, ~0u, hit));
    // From z = -5 the ray meets the near face at z = -0.5, a distance of 4.5.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-5f);
    // NAN is tried beside -1 because every ordering comparison with it is false, so a plain test
    // for less than zero would let it through.
    for (float bad : { -1.0f, NAN })
    {
        EXPECT_FALSE(PhysicsKitRaycastClosest(*scene, origin, forward, bad, ~0u, hit));
        EXPECT_FALSE(PhysicsKitCheckSphere(*scene, zero, bad, ~0u));
        EXPECT_FALSE(PhysicsKitCheckCapsule(*scene, origin, zero, bad, ~0u));
        EXPECT_EQ(PhysicsKitCapsuleSweep(*scene, origin, origin, bad, forward, ~0u, &hit, 1), 0);
    }
    const float nowhere[3] = { NAN, 0, 0 };
    EXPECT_FALSE(PhysicsKitRaycastAny(*scene, nowhere, forward, 10, ~0u));
    EXPECT_FALSE(PhysicsKitRaycastAny(*scene, origin, zero, 10, ~0u));
}
} // namespace
