/*
 * Checks where a moving body's transform is shown between fixed steps, against the position the
 * body itself reports. Each frame advances the clock, runs the fixed steps that are due and then
 * lets the physics manager place the transforms. Since a step lasts two frames, some frames run no
 * step, and those show the difference between the modes.
 */
#include <gtest/gtest.h>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Dynamics/Rigidbody.h"
#include "Runtime/Dynamics/SphereCollider.h"
#include "Runtime/GameCode/BehaviourManager.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Input/TimeManager.h"
#include "Tests/Runtime/Dynamics/BodyTestSupport.h"

namespace
{
// Frames of 0.05 s against fixed steps of 0.1 s, in the player loop's order.
class RigidbodyInterpolationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        manager = &FreshBodyScene(0.1f);
        time = GetTimeManagerPtr();
        time->ResetTime();
        // 20 frames a second makes each frame 0.05 s. TearDown sets the rate back to 0, since the
        // time manager outlives the test.
        time->SetCaptureFramerate(20);
    }
    void TearDown() override
    {
        time->SetCaptureFramerate(0);
        DestroyMadeObjects();
    }

    // Returns the number of fixed steps the frame ran.
    int Frame()
    {
        time->Update();
        int steps = 0;
        while (time->StepFixed())
        {
            // Called once, ahead of the frame's first step, and skipped in a frame without steps.
            if (steps++ == 0)
                manager->OnBeforeFixedSteps();
            GetFixedBehaviourManager().Update();
            manager->FixedUpdate();
        }
        manager->OnAfterFixedSteps();
        return steps;
    }

    Rigidbody& Gliding(int mode)
    {
        Vorna::GameObject& ball = MakeObject("Ball", Vector3f(0, 5, 0));
        Rigidbody& body = AddRigidbody(ball);
        AddSphere(ball);
        body.SetUseGravity(false);
        body.SetDrag(0);
        body.SetInterpolation(mode);
        body.SetVelocity(Vector3f(0, 0, 2));
        return body;
    }

    float ShownZ(Rigidbody& body) { return TransformOf(*body.GetGameObject()).GetPosition().z; }

    PhysicsManager* manager;
    TimeManager* time;
};

TEST_F(RigidbodyInterpolationTest, ExtrapolationMovesAlongTheVelocityByTheTimeSinceTheStep)
{
    Rigidbody& body = Gliding(2);
    ASSERT_EQ(Frame(), 1);
    EXPECT_NEAR(body.GetPosition().z, 0.2f, 1e-5f);
    // The step ends at 2 * 0.1 = 0.2 and the frame lies 0.05 s past it, which adds 2 * 0.05 = 0.1.
    // The second frame falls on a step, so nothing is added.
    EXPECT_NEAR(ShownZ(body), 0.3f, 1e-5f);
    ASSERT_EQ(Frame(), 1);
    EXPECT_NEAR(ShownZ(body), body.GetPosition().z, 1e-5f);
}

TEST_F(RigidbodyInterpolationTest, InterpolationBlendsTheLastTwoStepsWithinZeroAndOne)
{
    Rigidbody& body = Gliding(1);
    for (int frame = 0; frame < 5; ++frame)
    {
        Frame();
        float shown = ShownZ(body);
        float current = body.GetPosition().z;
        EXPECT_LE(shown, current + 1e-5f) << frame;
        // One step covers 2 * 0.1 = 0.2, so this bound is the pose before the current one.
        EXPECT_GE(shown, current - 0.2f - 1e-5f) << frame;
    }
    // Half a step after the last one: halfway between its two poses.
    EXPECT_NEAR(ShownZ(body), body.GetPosition().z - 0.1f, 1e-4f);
}

TEST_F(RigidbodyInterpolationTest, ATeleportedBodyIsNotInterpolatedThatFrame)
{
    Rigidbody& body = Gliding(2);
    Frame();
    body.SetPosition(Vector3f(0, 5, 10));
    Frame();
    EXPECT_NEAR(ShownZ(body), 10.2f, 1e-4f);
    body.SetPosition(Vector3f(0, 5, 20));
    ASSERT_EQ(Frame(), 0);
    // Extrapolation would have shown 10.2 + 0.1 = 10.3. The teleport suppresses that, and with no
    // step run the new position is not shown yet either.
    EXPECT_NEAR(ShownZ(body), 10.2f, 1e-4f);
}
} // namespace
