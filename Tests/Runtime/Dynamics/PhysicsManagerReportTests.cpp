/*
 * Drops or launches small bodies at a floor or a trigger slab and checks which collision and
 * trigger messages the game objects receive, how often and in which order. The tests build a scene
 * with FreshBodyScene and the Add helpers, advance it with StepPhysics or OnZeroTimeStep, and then
 * read the shared ProbeEvents list directly or through Count. That list keeps growing until it is
 * cleared, so a count taken after a second batch of steps includes the first. Contacts found in a
 * zero step wait in the manager's collision records until a real step delivers them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Dynamics/BoxCollider.h"
#include "Runtime/Dynamics/CollisionRecords.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Dynamics/Rigidbody.h"
#include "Runtime/Dynamics/SphereCollider.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Tests/Runtime/Dynamics/BodyTestSupport.h"

namespace
{
class PhysicsReportTest : public ::testing::Test
{
protected:
    // GoogleTest runs this even when an ASSERT ends a test early, so the made objects are also
    // destroyed after a failed case.
    void TearDown() override { DestroyMadeObjects(); }
};

int Count(const std::string& receiver, const std::string& message)
{
    int count = 0;
    // A match adds true, which converts to 1, and anything else adds 0.
    for (const ProbeEvent& event : ProbeEvents())
        count += event.receiver == receiver && event.message == message;
    return count;
}

TEST_F(PhysicsReportTest, ABodyFallingThroughATriggerSlabEntersStaysAndLeavesOnce)
{
    PhysicsManager& manager = FreshBodyScene();
    Vorna::GameObject& slab = MakeObject("Slab", Vector3f(0, 0, 0));
    AddBox(slab, Vector3f(10, 1, 10)).SetIsTrigger(true);
    Vorna::GameObject& ball = MakeObject("Ball", Vector3f(0, 2, 0));
    AddRigidbody(ball);
    Vorna::GameObject& part = MakeObject("Part", Vector3f(0, 2, 0));
    TransformOf(part).SetParent(&TransformOf(ball));
    AddSphere(part, 0.25f);

    // Whatever Slab does not receive lands in ballSide, whichever object got it.
    std::vector<std::string> slabSide, ballSide;
    for (int i = 0; i < 80; ++i)
    {
        // Clearing before the step leaves just this step's events in the list, so the order check
        // below sees which side was told first.
        ProbeEvents().clear();
        StepPhysics(manager, 1);
        for (const ProbeEvent& event : ProbeEvents())
        {
            EXPECT_TRUE(event.insidePhysics);
            (event.receiver == "Slab" ? slabSide : ballSide).push_back(event.message + "(" + event.argument + ")");
        }
        ASSERT_TRUE(ProbeEvents().empty() || ProbeEvents()[0].receiver == "Slab");
    }
    // Enter, at least one Stay and Exit make three. Stopping on fewer also keeps front() and
    // back() off an empty vector.
    ASSERT_GE(slabSide.size(), 3u);
    EXPECT_EQ(slabSide.front(), "OnTriggerEnter(Part)");
    EXPECT_EQ(slabSide.back(), "OnTriggerExit(Part)");
    // Covers what lies between the first and last entries: with five messages it checks indexes 1
    // to 3.
    for (size_t i = 1; i + 1 < slabSide.size(); ++i)
        EXPECT_EQ(slabSide[i], "OnTriggerStay(Part)");
    // The child collider's second message goes to the body's game object, never to the child.
    ASSERT_EQ(ballSide.size(), slabSide.size());
    EXPECT_EQ(ballSide.front(), "OnTriggerEnter(Slab)");
    EXPECT_EQ(ballSide.back(), "OnTriggerExit(Slab)");
    EXPECT_EQ(Count("Part", "OnTriggerEnter"), 0);
}

TEST_F(PhysicsReportTest, OneListeningSideMakesBothSidesHearEnterStayAndExit)
{
    PhysicsManager& manager = FreshBodyScene();
    Vorna::GameObject& floor = MakeObject("Floor", Vector3f(0, -0.5f, 0));
    AddBox(floor, Vector3f(10, 1, 10));
    Vorna::GameObject& ball = MakeObject("Ball", Vector3f(0, 1, 0));
    Rigidbody& body = AddRigidbody(ball);
    AddSphere(ball);
    // With 1 the body asks for Stay as well as Enter and Exit. The floor asks for nothing itself.
    body.SupportedMessagesChanged(1);
    StepPhysics(manager, 40);
    EXPECT_EQ(Count("Ball", "OnCollisionEnter"), 1);
    EXPECT_EQ(Count("Floor", "OnCollisionEnter"), 1);
    EXPECT_GT(Count("Ball", "OnCollisionStay"), 3);
    EXPECT_EQ(Count("Ball", "OnCollisionStay"), Count("Floor", "OnCollisionStay"));
    body.SetVelocity(Vector3f(0, 20, 0));
    StepPhysics(manager, 10);
    EXPECT_EQ(Count("Ball", "OnCollisionExit"), 1);
    EXPECT_EQ(Count("Floor", "OnCollisionExit"), 1);
}

TEST_F(PhysicsReportTest, EnterAndExitListenersGetNoStay)
{
    PhysicsManager& manager = FreshBodyScene();
    Vorna::GameObject& wall = MakeObject("Wall", Vector3f(0, -0.5f, 0));
    AddBox(wall, Vector3f(10, 1, 10));
    Vorna::GameObject& ball = MakeObject("Ball", Vector3f(0, 1, 0));
    Rigidbody& body = AddRigidbody(ball);
    AddSphere(ball);
    // Unlike the 1 used above, 2 leaves Stay out, even while the contact lasts for several steps.
    body.SupportedMessagesChanged(2);
    StepPhysics(manager, 40);
    body.SetVelocity(Vector3f(0, 20, 0));
    StepPhysics(manager, 10);
    // The list still holds the first 40 steps, so these totals cover both landing and launch.
    for (const char* side : { "Ball", "Wall" })
    {
        EXPECT_EQ(Count(side, "OnCollisionEnter"), 1) << side;
        EXPECT_EQ(Count(side, "OnCollisionExit"), 1) << side;
        EXPECT_EQ(Count(side, "OnCollisionStay"), 0) << side;
    }
}

TEST_F(PhysicsReportTest, ZeroTimeStepCollisionsArriveOnceAtTheFirstRealStep)
{
    PhysicsManager& manager = FreshBodyScene();
    Vorna::GameObject& floor = MakeObject("Floor", Vector3f(0, -0.5f, 0));
    AddBox(floor, Vector3f(10, 1, 10));
    // At this height the ball touches the floor from the start, so a contact exists without any
    // movement.
    Vorna::GameObject& ball = MakeObject("Ball", Vector3f(0, 0.499f, 0));
    Rigidbody& body = AddRigidbody(ball);
    AddSphere(ball);
    body.SupportedMessagesChanged(2);
    // Repeated zero steps find the same contact but keep a single record for the pair and send
    // nothing yet.
    for (int frame = 0; frame < 10; ++frame)
        manager.OnZeroTimeStep();
    EXPECT_TRUE(ProbeEvents().empty());
    ASSERT_EQ(manager.GetCollisionRecords().size(), 1u);
    // This refers into the manager's own list, which a real step empties, so it must not be used
    // after StepPhysics.
    const CollisionRecord& record = manager.GetCollisionRecords()[0];
    EXPECT_EQ(record.events, 2u);
    EXPECT_EQ(record.collider0, floor.QueryComponent<BoxCollider>()->GetInstanceID());
    // The floor has a collider but no Rigidbody, which the record shows as 0.
    EXPECT_EQ(record.rigidbody0, 0);
    EXPECT_EQ(record.rigidbody1, body.GetInstanceID());
    ASSERT_FALSE(record.contacts.empty());
    // Side 0 is the floor and side 1 the ball, so a downward normal points from side 1 to side 0.
    EXPECT_NEAR(record.contacts[0].normal.y, -1.0f, 1e-3f);
    StepPhysics(manager, 1);
    EXPECT_EQ(Count("Ball", "OnCollisionEnter"), 1);
    EXPECT_EQ(Count("Floor", "OnCollisionEnter"), 1);
    StepPhysics(manager, 5);
    EXPECT_EQ(Count("Ball", "OnCollisionEnter"), 1);
}

TEST_F(PhysicsReportTest, RecordsOfDestroyedObjectsAreSkippedAtDelivery)
{
    PhysicsManager& manager = FreshBodyScene();
    Vorna::GameObject& floor = MakeObject("Floor", Vector3f(0, -0.5f, 0));
    AddBox(floor, Vector3f(10, 1, 10));
    Vorna::GameObject& ball = MakeObject("Ball", Vector3f(0, 0.499f, 0));
    Rigidbody& body = AddRigidbody(ball);
    AddSphere(ball);
    body.SupportedMessagesChanged(2);
    manager.OnZeroTimeStep();
    ASSERT_EQ(manager.GetCollisionRecords().size(), 1u);
    // The record stays queued with the ID of a ball that is gone. No new contact with it can
    // arise, so the Enter the floor gets below has to come from that record.
    DestroyObjectImmediate(&ball);
    StepPhysics(manager, 1);
    EXPECT_EQ(Count("Floor", "OnCollisionEnter"), 1);
    EXPECT_TRUE(manager.GetCollisionRecords().empty());
}
} // namespace
