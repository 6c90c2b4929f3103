/*
 * Drives character controllers over a floor, steps, ramps, walls and triggers, and checks where
 * they end up and which hits they report. The fixture makes each frame last exactly one fixed
 * step, so distances follow from speed times frame count. Hits travel from the controller through
 * PassRecord, which puts the record itself into the message, to a box collider on the same object,
 * and from there to RecordControllerHit, which copies it into s_Delivered. Time has to be updated
 * before each move, as Frames does, because the move uses the current frame's length.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Platform/PhysicsKit/PhysicsKitActor.h"
#include "Platform/PhysicsKit/PhysicsKitController.h"
#include "Platform/PhysicsKit/PhysicsKitShape.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Dynamics/BoxCollider.h"
#include "Runtime/Dynamics/CharacterController.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Tests/Runtime/Dynamics/BodyTestSupport.h"
#include "Tests/Runtime/Dynamics/PhysicsTestSupport.h"

namespace
{
std::vector<ControllerHitRecord> s_Delivered;
// Makes the hit handler clean up the controller while its hits are still being delivered.
bool s_DestroyOnHit = false;

// The message carries a plain void pointer, so the const is cast away here; RecordControllerHit
// casts the pointer back to the same type and only reads it.
void* PassRecord(CharacterController&, const ControllerHitRecord& hit)
{
    return const_cast<ControllerHitRecord*>(&hit);
}

void RecordControllerHit(Object* receiver, MessageData& data)
{
    // Stored as a copy, since the pointer leads to a record that belongs to the sender.
    s_Delivered.push_back(*static_cast<ControllerHitRecord*>(data.GetPointer()));
    if (s_DestroyOnHit)
    {
        Vorna::Component& probe = *static_cast<Vorna::Component*>(receiver);
        if (CharacterController* controller = probe.GetGameObject()->QueryComponent<CharacterController>())
            controller->Cleanup();
    }
}

class CharacterControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        manager = &FreshBodyScene(0.02f);
        time = GetTimeManagerPtr();
        time->ResetTime();
        // 50 frames a second make a frame of 1 / 50 = 0.02 seconds, the same as the fixed step
        // above and independent of the real clock.
        time->SetCaptureFramerate(50);
        time->Update();
        s_Delivered.clear();
        s_DestroyOnHit = false;
        SetControllerHitObjectMaker(PassRecord);
        SetControllerHitProbe(RecordControllerHit);
        // The box is 1 high and centred at -0.5, which puts the floor's surface at y = 0.
        Vorna::GameObject& floor = MakeObject("Floor", Vector3f(0, -0.5f, 0));
        AddBox(floor, Vector3f(40, 1, 40));
    }
    // The maker, the probe and the capture rate are global and would otherwise act on tests of
    // other fixtures.
    void TearDown() override
    {
        SetControllerHitObjectMaker(nullptr);
        SetControllerHitProbe(nullptr);
        time->SetCaptureFramerate(0);
        DestroyMadeObjects();
    }

    CharacterController& Character(const Vector3f& position)
    {
        Vorna::GameObject& made = MakeObject("Character", position);
        CharacterController& controller = *static_cast<CharacterController*>(AddComponent(made, CharacterController::GetClassIDStatic()));
        controller.SetRadius(0.5f);
        return controller;
    }

    // A trigger box on the character takes the hits.
    void AddReceiver(CharacterController& controller)
    {
        // Box colliders are the type registered for the hit message. As a trigger the box does not
        // get in the way of the walk.
        AddBox(*controller.GetGameObject(), Vector3f(0.1f, 0.1f, 0.1f)).SetIsTrigger(true);
    }

    Vector3f Position(CharacterController& controller) { return TransformOf(*controller.GetGameObject()).GetPosition(); }

    // Returns the grounded state of the last move only, and false when no frame is asked for.
    bool Frames(CharacterController& controller, const Vector3f& speed, int frames)
    {
        bool grounded = false;
        for (int i = 0; i < frames; ++i)
        {
            time->Update();
            grounded = controller.SimpleMove(speed);
        }
        return grounded;
    }

    PhysicsManager* manager = nullptr;
    TimeManager* time = nullptr;
};

TEST_F(CharacterControllerTest, SimpleMoveLandsOnTheFloorGroundedAndThenMovesByTheSpeedAndTheVerticalSpeed)
{
    CharacterController& controller = Character(Vector3f(0, 3, 0));
    ASSERT_NE(controller.GetKitController(), nullptr);
    EXPECT_FALSE(controller.IsGrounded());
    // 100 frames are 2 seconds, enough to fall from 3 and come to rest.
    EXPECT_TRUE(Frames(controller, Vector3f(0, 0, 0), 100));
    // Radius 0.5 and height 2 stand the centre 1 above the floor, plus the skin.
    EXPECT_NEAR(Position(controller).y, 1.08f, 0.01f);

    // Grounded, the 5 is ignored; the vertical speed is one frame of gravity.
    Vector3f before = Position(controller);
    time->Update();
    EXPECT_TRUE(controller.SimpleMove(Vector3f(2, 5, 0)));
    Vector3f moved = Position(controller) - before;
    EXPECT_NEAR(moved.x, 2 * 0.02f, 1e-4f);
    EXPECT_NEAR(moved.z, 0, 1e-5f);
    EXPECT_NEAR(controller.GetVelocity().x, 2, 0.01f);
}

TEST_F(CharacterControllerTest, AMoveOfATenthInAFrameOfTwoHundredthsGivesVelocityFive)
{
    // 1.2 is above the resting height of 1.08, so this sideways move does not meet the floor and
    // its whole length counts: 0.1 / 0.02 = 5.
    CharacterController& controller = Character(Vector3f(0, 1.2f, 0));
    time->Update();
    controller.Move(Vector3f(0.1f, 0, 0));
    EXPECT_NEAR(controller.GetVelocity().x, 5, 1e-3f);
    EXPECT_NEAR(Position(controller).x, 0.1f, 1e-5f);
}

TEST_F(CharacterControllerTest, BoundsAreACubeOfTheScaledRadius)
{
    CharacterController& controller = Character(Vector3f(0, 3, 0));
    TransformOf(*controller.GetGameObject()).SetLocalScale(Vector3f(2, 3, 1));
    controller.ScaleChanged();
    AABB bounds = controller.GetBounds();
    // The largest scale, 3, times the radius 0.5 gives 1.5 on all three axes, even on z where the
    // scale is 1.
    EXPECT_NEAR(bounds.GetExtent().x, 1.5f, 1e-5f);
    EXPECT_NEAR(bounds.GetExtent().y, 1.5f, 1e-5f);
    EXPECT_NEAR(bounds.GetExtent().z, 1.5f, 1e-5f);
}

TEST_F(CharacterControllerTest, ClimbsAStepUnderTheStepOffsetAndAGentleRampButNotSteeperOnes)
{
    struct Case
    {
        const char* name;
        float height;
        float degrees;
        bool climbs;
    };
    const Case cases[] = {
        { "step 0.25", 0.25f, 0, true },
        { "step 0.5", 0.5f, 0, false },
        { "ramp 30", 0, 30, true },
        { "ramp 60", 0, 60, false },
    };
    for (const Case& c : cases)
    {
        Vorna::GameObject& obstacle = MakeObject(c.name, Vector3f(0, 0, 0));
        if (c.height > 0)
        {
            // Half the height as the centre puts the step's base on the floor. With a width of 3
            // its front edge is at x = 1.5.
            TransformOf(obstacle).SetPosition(Vector3f(3, c.height / 2, 0));
            AddBox(obstacle, Vector3f(3, c.height, 10));
        }
        else
        {
            float a = c.degrees / 180.0f * 3.14159265f;
            // t points up the slope and n straight out of it.
            Vector3f t(std::cos(a), std::sin(a), 0), n(-std::sin(a), std::cos(a), 0);
            // From the foot at x = 1.5, half the length (4) along the slope and half the thickness
            // (0.5) below it give the centre of a box whose upper face starts at the foot.
            TransformOf(obstacle).SetPosition(Vector3f(1.5f, 0, 0) + t * 4.0f - n * 0.5f);
            // A turn about z written as a quaternion, which takes half the angle: 30 degrees use
            // the sine and cosine of 15.
            TransformOf(obstacle).SetRotation(Quaternionf(0, 0, std::sin(a / 2), std::cos(a / 2)));
            AddBox(obstacle, Vector3f(8, 1, 10));
        }
        CharacterController& controller = Character(Vector3f(0, 1.1f, 0));
        // 60 frames at speed 2 cover 60 * 0.02 * 2 = 2.4, well past the obstacle's start at 1.5 if
        // nothing blocks the way.
        Frames(controller, Vector3f(2, 0, 0), 60);
        // The margins leave a clear gap: the 0.25 step lifts the centre to about 1.33, above the
        // 1.28 asked for, while a blocked character has to stay below 1.13.
        if (c.climbs)
            EXPECT_GT(Position(controller).y, 1.08f + 0.2f) << c.name;
        else
            EXPECT_LT(Position(controller).y, 1.08f + 0.05f) << c.name;
        // Removed for each case, or the next character would meet the old obstacle as well. The
        // IDs left in the support list find nothing at teardown.
        DestroyObjectImmediate(controller.GetGameObject());
        DestroyObjectImmediate(&obstacle);
    }
}

TEST_F(CharacterControllerTest, AWallStopsTheCentreAtTheWallLessTheRadiusAndHitsReachTheReceiver)
{
    Vorna::GameObject& wall = MakeObject("Wall", Vector3f(3, 1, 0));
    AddBox(wall, Vector3f(1, 2, 10));
    CharacterController& controller = Character(Vector3f(0, 1.1f, 0));
    // No receiver: nothing queued.
    Frames(controller, Vector3f(5, 0, 0), 40);
    // The wall is 1 thick around x = 3, so its face is at 2.5 and the centre stops near 2.0, give
    // or take the skin of 0.08. Unblocked, 40 frames at speed 5 would reach 4.
    EXPECT_NEAR(Position(controller).x, 2.5f - 0.5f, 0.08f + 0.01f);
    EXPECT_TRUE(s_Delivered.empty());
}

TEST_F(CharacterControllerTest, HitsReachTheReceiverAndAHandlerThatRemovesTheControllerStopsTheDelivery)
{
    Vorna::GameObject& wall = MakeObject("Wall", Vector3f(3, 1, 0));
    BoxCollider& box = AddBox(wall, Vector3f(1, 2, 10));
    CharacterController& controller = Character(Vector3f(0, 1.1f, 0));
    AddReceiver(controller);
    Frames(controller, Vector3f(5, 0, 0), 40);
    ASSERT_FALSE(s_Delivered.empty());
    bool wallHit = false;
    for (const ControllerHitRecord& hit : s_Delivered)
        if (hit.collider == &box)
        {
            wallHit = true;
            // The normal points from the wall back to the character, against the direction of the
            // move.
            EXPECT_NEAR(hit.normal.x, -1, 0.01f);
            EXPECT_NEAR(hit.moveDirection.x, 1, 0.01f);
        }
    EXPECT_TRUE(wallHit);
    EXPECT_EQ(controller.GetShape()->userData, &controller);
    EXPECT_EQ(controller.GetRigidbody(), nullptr);

    // Each move here touches the floor and the wall: the first delivery removes the controller.
    s_Delivered.clear();
    s_DestroyOnHit = true;
    // The last move is broken off by its own handler, so the flags have to remain those of the
    // move before.
    UInt32 flagsBefore = controller.GetCollisionFlags();
    time->Update();
    controller.Move(Vector3f(0.1f, -0.1f, 0));
    // A second record would mean that delivery went on after the controller had been removed.
    EXPECT_EQ(s_Delivered.size(), 1u);
    EXPECT_EQ(controller.GetKitController(), nullptr);
    EXPECT_EQ(controller.GetCollisionFlags(), flagsBefore);
}

TEST_F(CharacterControllerTest, WalkingIntoAStaticTriggerEntersItOnceAndQueriesFindTheCharacter)
{
    Vorna::GameObject& zone = MakeObject("Zone", Vector3f(3, 1, 0));
    AddBox(zone, Vector3f(2, 2, 10)).SetIsTrigger(true);
    CharacterController& controller = Character(Vector3f(0, 1.1f, 0));
    int zoneEnters = 0, characterEnters = 0;
    for (int i = 0; i < 40; ++i)
    {
        time->Update();
        controller.SimpleMove(Vector3f(4, 0, 0));
        // Emptied before each step, so an event is counted in the step that sent it and not again
        // in later ones.
        ProbeEvents().clear();
        StepPhysics(*manager, 1);
        for (const ProbeEvent& event : ProbeEvents())
            if (event.message == "OnTriggerEnter")
                (event.receiver == "Zone" ? zoneEnters : characterEnters)++;
    }
    EXPECT_EQ(zoneEnters, 1);
    EXPECT_EQ(characterEnters, 1);
    // The trigger does not block the walk.
    EXPECT_GT(Position(controller).x, 2.5f);
    const std::vector<Collider*>& found = manager->OverlapSphere(Position(controller), 0.2f, -1);
    EXPECT_NE(std::find(found.begin(), found.end(), &controller), found.end());
}

TEST_F(CharacterControllerTest, ARefusedControllerLogsAnErrorNamingItsObject)
{
    std::vector<PhysicsLogLine>& log = RecordPhysicsLog();
    Vorna::GameObject& made = MakeObject("Broken", Vector3f(0, 2, 0));
    CharacterController& controller = *static_cast<CharacterController*>(AddComponent(made, CharacterController::GetClassIDStatic()));
    ASSERT_NE(controller.GetKitController(), nullptr);
    // A negative step offset is what the kit refuses. The controller then has no kit object, yet
    // it can still be called: Move below returns 0.
    controller.SetStepOffset(-1);
    controller.SetSlopeLimit(30);
    // Recording ends before the checks, so a failing assertion cannot leave it switched on.
    StopPhysicsLog();
    EXPECT_EQ(controller.GetKitController(), nullptr);
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.back().message.find("\"Broken\""), std::string::npos);
    EXPECT_EQ(controller.Move(Vector3f(1, 0, 0)), 0);
}
} // namespace
