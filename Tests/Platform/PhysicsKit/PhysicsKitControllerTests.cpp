/*
 * Moves a capsule character through small worlds of boxes and checks where it ends up and which
 * collision flags it reports. The fixture builds an SDK, a scene and a floor; Box adds obstacles,
 * and Character places the one controller, whose shape hits go to a shared log. Walk and the
 * tests' own loops then push it in small moves that have a downward part, and Coordinate reads
 * where it got to. A test that needs several characters in turn releases one before it makes the
 * next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "Platform/PhysicsKit/PhysicsKitActor.h"
#include "Platform/PhysicsKit/PhysicsKitController.h"
#include "Platform/PhysicsKit/PhysicsKitQueries.h"
#include "Platform/PhysicsKit/PhysicsKitSDK.h"
#include "Platform/PhysicsKit/PhysicsKitScene.h"
#include "Platform/PhysicsKit/PhysicsKitShape.h"
#include "Tests/Platform/PhysicsKit/KitTestOutput.h"

namespace
{
const float kControllerTestPi = 3.14159265f;

class HitLog : public PhysicsKitControllerHitReport
{
public:
    int OnShapeHit(const PhysicsKitControllerShapeHit& hit) override
    {
        shapes.push_back(hit.shape);
        lengths.push_back(hit.length);
        return 0;
    }
    int OnControllerHit(PhysicsKitController&, PhysicsKitController&) override { return 0; }
    std::vector<PhysicsKitShape*> shapes;
    std::vector<float> lengths;
};

class PhysicsKitControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sdk.reset(PhysicsKitSDK::Create(&output));
        ASSERT_NE(sdk, nullptr);
        scene = sdk->CreateScene();
        // The floor's top at y = 0.
        Box(0, -0.5f, 0, 20, 0.5f, 20);
    }
    void TearDown() override
    {
        // The controller goes while the scene it was made in still exists. A test that made no
        // character passes null here.
        PhysicsKitController::Release(controller);
        sdk->ReleaseScene(scene);
    }

    // The sizes are half extents, so Box(3, 1, 0, 0.5f, 1, 5) spans x 2.5 to 3.5 and y 0 to 2. The
    // angle turns the box about z, through the quaternion (0, 0, sin(a/2), cos(a/2)).
    PhysicsKitShape* Box(float x, float y, float z, float hx, float hy, float hz, float angle = 0)
    {
        PhysicsKitShapeDesc shape;
        shape.dimensions[0] = hx, shape.dimensions[1] = hy, shape.dimensions[2] = hz;
        PhysicsKitActorDesc desc;
        desc.position[0] = x, desc.position[1] = y, desc.position[2] = z;
        desc.rotation[2] = std::sin(angle / 2), desc.rotation[3] = std::cos(angle / 2);
        desc.shapes = &shape;
        desc.shapeCount = 1;
        return scene->CreateActor(desc)->GetShape(0);
    }

    // Radius 0.5, 2 tall, skin 0.08, step 0.3, slopes up to 45 degrees.
    PhysicsKitController* Character(float x, float y)
    {
        PhysicsKitCapsuleControllerDesc desc;
        desc.position[0] = x, desc.position[1] = y;
        desc.radius = 0.5f;
        // Height leaves out the two caps: 1.0 + 2 * 0.5 is the full 2. The centre therefore rests
        // at 1.0 plus the skin, y = 1.08, which the tests compare with.
        desc.height = 1.0f;
        desc.skinWidth = 0.08f;
        desc.stepOffset = 0.3f;
        // The limit is given as the cosine of the steepest angle, about 0.707, so a steeper slope
        // has a smaller value.
        desc.slopeLimit = std::cos(45.0f / 180.0f * kControllerTestPi);
        desc.callback = &hits;
        // The fixture holds one controller at a time; release the old one before calling this
        // again, or its pointer is lost.
        controller = PhysicsKitController::Create(*scene, desc);
        return controller;
    }

    double Coordinate(int axis)
    {
        double p[3];
        controller->GetPosition(p);
        return p[axis];
    }

    // Returns the flags of the last move alone. The small downward part keeps pressing the
    // character on the floor, so the down flag shows while it walks.
    uint32_t Walk(float dx, int moves)
    {
        uint32_t flags = 0;
        for (int i = 0; i < moves; ++i)
        {
            float motion[3] = { dx, -0.05f, 0 };
            flags = controller->Move(motion, 0xFFFFFFFFu, 0, 1);
        }
        return flags;
    }

    KitTestOutput output;
    std::unique_ptr<PhysicsKitSDK> sdk;
    PhysicsKitScene* scene = nullptr;
    PhysicsKitController* controller = nullptr;
    HitLog hits;
};

TEST_F(PhysicsKitControllerTest, RefusesNegativeSizes)
{
    PhysicsKitCapsuleControllerDesc desc;
    desc.skinWidth = -0.1f;
    EXPECT_EQ(PhysicsKitController::Create(*scene, desc), nullptr);
    // Put back to a good value first, so that the next refusal can come from the step offset
    // alone.
    desc.skinWidth = 0.1f;
    desc.stepOffset = -1;
    EXPECT_EQ(PhysicsKitController::Create(*scene, desc), nullptr);
    desc.stepOffset = 0.3f;
    // NAN compares false with every number, so a plain check for less than zero would let it pass.
    desc.radius = NAN;
    EXPECT_EQ(PhysicsKitController::Create(*scene, desc), nullptr);
}

TEST_F(PhysicsKitControllerTest, FallsOntoTheFloorAndRestsOnItsSkin)
{
    ASSERT_NE(Character(0, 3), nullptr);
    uint32_t flags = 0;
    // The 40 moves ask for 4 down while the fall from 3 to 1.08 needs 1.92, so about half of them
    // press on the floor.
    for (int i = 0; i < 40; ++i)
    {
        float motion[3] = { 0, -0.1f, 0 };
        flags = controller->Move(motion, 0xFFFFFFFFu, 0, 1);
    }
    EXPECT_EQ(flags, (uint32_t)kPhysicsKitControllerCollisionDown);
    EXPECT_NEAR(Coordinate(1), 1.08, 0.005);
    ASSERT_FALSE(hits.shapes.empty());
    // The length reported is that of the motion asked for, 0.1, although the resting character
    // hardly moves.
    EXPECT_FLOAT_EQ(hits.lengths.back(), 0.1f);
    // Its kinematic actor follows after the step, where queries find it.
    scene->Simulate(0.02f);
    float p[3];
    controller->GetActor()->GetGlobalPosition(p);
    EXPECT_NEAR(p[1], 1.08f, 0.005f);
    EXPECT_EQ(controller->GetActor()->GetUserData(), nullptr);
    std::vector<PhysicsKitShape*> found;
    const float centre[3] = { 0, 1, 0 };
    PhysicsKitOverlapSphereBounds(*scene, centre, 0.2f, 0xFFFFFFFFu, found);
    EXPECT_NE(std::find(found.begin(), found.end(), controller->GetActor()->GetShape(0)), found.end());
}

TEST_F(PhysicsKitControllerTest, MovesShorterThanTheMinimumDistanceDoNothing)
{
    // Starts 0.02 above its resting height, so nothing touches it yet.
    Character(0, 1.1f);
    float motion[3] = { 0.01f, 0, 0 };
    EXPECT_EQ(controller->Move(motion, 0xFFFFFFFFu, 0.05f, 1), 0u);
    EXPECT_EQ(Coordinate(0), 0.0);
}

TEST_F(PhysicsKitControllerTest, AWallStopsTheCentreItsRadiusAndSkinAway)
{
    Box(3, 1, 0, 0.5f, 1, 5); // face at x = 2.5
    Character(0, 1.1f);
    // 40 moves of 0.1 would reach x = 4 on a free floor, well past the wall.
    uint32_t flags = Walk(0.1f, 40);
    EXPECT_TRUE(flags & kPhysicsKitControllerCollisionSides);
    EXPECT_TRUE(flags & kPhysicsKitControllerCollisionDown);
    EXPECT_NEAR(Coordinate(0), 2.5 - 0.5 - 0.08, 0.01);
    EXPECT_NEAR(Coordinate(1), 1.08, 0.01);
}

TEST_F(PhysicsKitControllerTest, ClimbsAStepLowerThanTheStepOffsetOnly)
{
    struct Case
    {
        float height;
        bool climbs;
    };
    for (Case c : { Case{ 0.25f, true }, Case{ 0.5f, false } })
    {
        PhysicsKitShape* step = Box(3, c.height / 2, 0, 1.5f, c.height / 2, 5); // front face at x = 1.5
        Character(0, 1.1f);
        // 80 moves of 0.05 ask for 4, which ends on the step's top (x 1.5 to 4.5) if it is
        // climbed. The 0.25 step is under the 0.3 offset and the 0.5 step is over it.
        Walk(0.05f, 80);
        if (c.climbs)
        {
            EXPECT_GT(Coordinate(0), 3.0) << c.height;
            EXPECT_NEAR(Coordinate(1), 1.08 + c.height, 0.01) << c.height;
        }
        else
        {
            EXPECT_LT(Coordinate(0), 1.5) << c.height;
            EXPECT_NEAR(Coordinate(1), 1.08, 0.01) << c.height;
        }
        PhysicsKitController::Release(controller);
        // Cleared so that TearDown does not release the same controller again.
        controller = nullptr;
        scene->ReleaseActor(&step->GetActor());
    }
}

TEST_F(PhysicsKitControllerTest, WalksUpARampWithinTheSlopeLimitOnly)
{
    for (float degrees : { 30.0f, 60.0f })
    {
        float angle = degrees / 180.0f * kControllerTestPi;
        // Top face rising from (1.5, 0) along +x.
        float t[2] = { std::cos(angle), std::sin(angle) }, n[2] = { -std::sin(angle), std::cos(angle) };
        // From the foot of the slope the centre lies half a length (4) along t and half a
        // thickness (0.5) against the normal n. At 30 degrees that is about (5.21, 1.57).
        PhysicsKitShape* ramp = Box(1.5f + 4.0f * t[0] - 0.5f * n[0], 4.0f * t[1] - 0.5f * n[1], 0, 4.0f, 0.5f, 5, angle);
        Character(0, 1.1f);
        Walk(0.05f, 80);
        if (degrees < 45)
            EXPECT_GT(Coordinate(1), 1.08 + 1.0) << degrees;
        else
            EXPECT_LT(Coordinate(1), 1.08 + 0.35) << degrees;
        PhysicsKitController::Release(controller);
        controller = nullptr;
        scene->ReleaseActor(&ramp->GetActor());
    }
}

TEST_F(PhysicsKitControllerTest, TriggersAndOtherGroupsDoNotBlock)
{
    PhysicsKitShape* wall = Box(3, 1, 0, 0.5f, 1, 5);
    wall->SetGroup(5);
    Character(0, 1.1f);
    for (int i = 0; i < 40; ++i)
    {
        float motion[3] = { 0.1f, -0.05f, 0 };
        // The mask has a bit for each group; with bit 5 cleared the wall is passed through, and 4
        // of travel carries the centre beyond its back face at 3.5.
        controller->Move(motion, ~(1u << 5), 0, 1);
    }
    EXPECT_GT(Coordinate(0), 3.5);
}
} // namespace
