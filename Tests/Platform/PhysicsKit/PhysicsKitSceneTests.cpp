/*
 * Builds small worlds of boxes, spheres and ramps, steps them, and compares positions, speeds and
 * contact counts with values worked out beforehand. The fixture supplies an SDK, a scene and
 * helpers for actors and materials; the free functions build a world of their own for tests
 * outside the fixture, since only one SDK can live at a time. Shapes name materials by index, so a
 * material is made before the shapes that use it. Further tests cover parameters, refusals,
 * collision filters, the allocator, and equal results from equal scenes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

#include "Platform/PhysicsKit/PhysicsKitActor.h"
#include "Platform/PhysicsKit/PhysicsKitAllocator.h"
#include "Platform/PhysicsKit/PhysicsKitMaterial.h"
#include "Platform/PhysicsKit/PhysicsKitSDK.h"
#include "Platform/PhysicsKit/PhysicsKitScene.h"

namespace
{
class RecordedKitOutput : public PhysicsKitOutput
{
public:
    // Kept as the code, a space and the message. The tests count the entries to see that a refusal
    // was reported.
    void ReportError(int code, const char* message, const char*, int) override { errors.push_back(std::to_string(code) + " " + message); }
    void Print(const char* message) override { prints.push_back(message); }
    std::vector<std::string> errors;
    std::vector<std::string> prints;
};

class PhysicsKitSceneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sdk.reset(PhysicsKitSDK::Create(&output));
        ASSERT_NE(sdk, nullptr);
        scene = sdk->CreateScene();
    }

    // position is the centre and halfExtents are half sizes. Gives back null if the scene refuses
    // the description, and leaves the default orientation when rotation is null.
    PhysicsKitActor* AddBox(const float position[3], const float halfExtents[3], bool dynamic, int material = 0, const float* rotation = nullptr)
    {
        PhysicsKitShapeDesc shape;
        shape.type = kPhysicsKitShapeBox;
        // The size comes from the destination array, because halfExtents is a pointer here and its
        // own sizeof would be that of a pointer.
        memcpy(shape.dimensions, halfExtents, sizeof(shape.dimensions));
        shape.materialIndex = material;
        PhysicsKitActorDesc desc;
        memcpy(desc.position, position, sizeof(desc.position));
        if (rotation != nullptr)
            memcpy(desc.rotation, rotation, sizeof(desc.rotation));
        desc.dynamic = dynamic;
        desc.shapes = &shape;
        desc.shapeCount = 1;
        return scene->CreateActor(desc);
    }

    PhysicsKitActor* AddSphere(const float position[3], float radius, int material)
    {
        PhysicsKitShapeDesc shape;
        shape.type = kPhysicsKitShapeSphere;
        // A sphere uses the first dimension alone, as its radius.
        shape.dimensions[0] = radius;
        shape.materialIndex = material;
        PhysicsKitActorDesc desc;
        memcpy(desc.position, position, sizeof(desc.position));
        desc.dynamic = true;
        desc.shapes = &shape;
        desc.shapeCount = 1;
        return scene->CreateActor(desc);
    }

    // One combine mode serves both friction and restitution. The index is returned, not the
    // material, since that is what a shape description takes.
    int Material(float dynamicFriction, float staticFriction, float restitution, int combine = kPhysicsKitCombineAverage)
    {
        PhysicsKitMaterialDesc desc;
        desc.dynamicFriction = dynamicFriction;
        desc.staticFriction = staticFriction;
        desc.restitution = restitution;
        desc.frictionCombineMode = combine;
        desc.restitutionCombineMode = combine;
        return scene->CreateMaterial(desc)->GetMaterialIndex();
    }

    // Declared before the SDK and so destroyed after it, which keeps the output alive for whatever
    // the SDK reports while it goes.
    RecordedKitOutput output;
    std::unique_ptr<PhysicsKitSDK> sdk;
    PhysicsKitScene* scene = nullptr;
};

const float kFloorHalf[3] = { 20.0f, 0.5f, 20.0f };
// Half a height below zero, which puts the floor's top at y = 0.
const float kFloorAt[3] = { 0.0f, -0.5f, 0.0f };

// Poses of a pile of boxes after a number of steps, as raw floats.
std::vector<float> PilePoses(int boxes, int steps)
{
    // The SDK is local and is destroyed on return, so the next call can create its own.
    RecordedKitOutput output;
    std::unique_ptr<PhysicsKitSDK> sdk(PhysicsKitSDK::Create(&output));
    PhysicsKitScene* scene = sdk->CreateScene();
    PhysicsKitShapeDesc floorShape;
    floorShape.dimensions[0] = 50.0f;
    floorShape.dimensions[2] = 50.0f;
    PhysicsKitActorDesc floorDesc;
    floorDesc.position[1] = -0.5f;
    floorDesc.shapes = &floorShape;
    floorDesc.shapeCount = 1;
    scene->CreateActor(floorDesc);
    PhysicsKitShapeDesc box;
    box.dimensions[0] = box.dimensions[1] = box.dimensions[2] = 0.25f;
    for (int i = 0; i < boxes; ++i)
    {
        // Boxes fill layers of 10 by 10. Box 137 starts at x = 7 * 0.45 = 3.15, y = 0.5 + 0.6 =
        // 1.1 and z = 3 * 0.45 = 1.35. They are 0.5 wide but 0.45 apart, so neighbours start out
        // overlapping and push each other away.
        PhysicsKitActorDesc desc;
        desc.position[0] = (float)(i % 10) * 0.45f;
        desc.position[1] = 0.5f + (float)(i / 100) * 0.6f;
        desc.position[2] = (float)(i / 10 % 10) * 0.45f;
        // Sine and cosine of the half angle: box i is turned by 0.1 * i radians about y.
        desc.rotation[1] = std::sin(0.05f * (float)i);
        desc.rotation[3] = std::cos(0.05f * (float)i);
        desc.dynamic = true;
        desc.shapes = &box;
        desc.shapeCount = 1;
        scene->CreateActor(desc);
    }
    for (int s = 0; s < steps; ++s)
        scene->Simulate(0.02f);
    std::vector<float> poses;
    // Seven floats for each actor in index order, the floor included, so 200 boxes give 201 * 7 =
    // 1407 floats. A change in the order of the actors would show as well.
    for (int a = 0; a < scene->GetActorCount(); ++a)
    {
        float p[3], q[4];
        scene->GetActor(a)->GetGlobalPosition(p);
        scene->GetActor(a)->GetGlobalOrientation(q);
        poses.insert(poses.end(), p, p + 3);
        poses.insert(poses.end(), q, q + 4);
    }
    return poses;
}

struct ReboundCase
{
    float floorBounce;
    int combine;
    float expected; // rebound height as a part of the drop
};

// Distance a box slides in 4 s on a 25 degree ramp, both materials of one friction.
float RampSlide(float friction)
{
    RecordedKitOutput output;
    std::unique_ptr<PhysicsKitSDK> sdk(PhysicsKitSDK::Create(&output));
    PhysicsKitScene* scene = sdk->CreateScene();
    PhysicsKitMaterialDesc material;
    material.dynamicFriction = material.staticFriction = friction;
    // Ramp and box share this index, so the combined friction is the average of two equal values,
    // the one given.
    int index = scene->CreateMaterial(material)->GetMaterialIndex();
    const float angle = 25.0f * 3.14159265f / 180.0f;
    // A turn about z as a quaternion, which takes half the angle. The ramp rises towards +x, so
    // the box slides towards -x.
    const float tilt[4] = { 0.0f, 0.0f, std::sin(angle / 2), std::cos(angle / 2) };
    PhysicsKitShapeDesc shape;
    shape.materialIndex = index;
    shape.dimensions[0] = 10.0f;
    shape.dimensions[1] = 0.5f;
    shape.dimensions[2] = 10.0f;
    PhysicsKitActorDesc ramp;
    memcpy(ramp.rotation, tilt, sizeof(tilt));
    ramp.shapes = &shape;
    ramp.shapeCount = 1;
    scene->CreateActor(ramp);
    // The box sits on the ramp's surface, turned like the ramp.
    shape.dimensions[0] = shape.dimensions[1] = shape.dimensions[2] = 0.5f;
    PhysicsKitActorDesc box;
    // The ramp is centred on the origin. Its half thickness and the box's half size add up to 1.0
    // along the ramp's normal (-sin, cos), so the box starts at about (-0.42, 0.91), just
    // touching.
    box.position[0] = -std::sin(angle) * 1.0f;
    box.position[1] = std::cos(angle) * 1.0f;
    memcpy(box.rotation, tilt, sizeof(tilt));
    box.dynamic = true;
    box.shapes = &shape;
    box.shapeCount = 1;
    PhysicsKitActor* actor = scene->CreateActor(box);
    float start[3], end[3];
    actor->GetGlobalPosition(start);
    for (int i = 0; i < 200; ++i)
        scene->Simulate(0.02f);
    actor->GetGlobalPosition(end);
    // The straight distance between start and end, so it comes out positive whichever way the box
    // went.
    return std::sqrt((end[0] - start[0]) * (end[0] - start[0]) + (end[1] - start[1]) * (end[1] - start[1]) + (end[2] - start[2]) * (end[2] - start[2]));
}
// Distance a box pushed at 4 m/s along direction slides over a floor whose second friction (1)
// runs along x and whose first friction is 0.
float AnisotropicSlide(float directionX, float directionZ)
{
    RecordedKitOutput output;
    std::unique_ptr<PhysicsKitSDK> sdk(PhysicsKitSDK::Create(&output));
    PhysicsKitScene* scene = sdk->CreateScene();
    PhysicsKitMaterialDesc grain;
    // Only the second pair of frictions is set; the first keeps its default. The flag makes the
    // two directions count separately.
    grain.dynamicFrictionV = grain.staticFrictionV = 1.0f;
    grain.flags = kPhysicsKitMaterialAnisotropic;
    PhysicsKitShapeDesc floorShape;
    memcpy(floorShape.dimensions, kFloorHalf, sizeof(kFloorHalf));
    floorShape.materialIndex = scene->CreateMaterial(grain)->GetMaterialIndex();
    PhysicsKitActorDesc floor;
    memcpy(floor.position, kFloorAt, sizeof(kFloorAt));
    floor.shapes = &floorShape;
    floor.shapeCount = 1;
    scene->CreateActor(floor);
    PhysicsKitShapeDesc boxShape;
    PhysicsKitActorDesc box;
    // The box keeps its default size and starts resting on the floor, so the push is spent on
    // sliding and not on a fall.
    box.position[1] = 0.5f;
    box.dynamic = true;
    box.shapes = &boxShape;
    box.shapeCount = 1;
    PhysicsKitActor* actor = scene->CreateActor(box);
    const float push[3] = { 4.0f * directionX, 0.0f, 4.0f * directionZ };
    actor->SetLinearVelocity(push);
    // Fifty steps of 0.02 make one second.
    for (int i = 0; i < 50; ++i)
        scene->Simulate(0.02f);
    float p[3];
    actor->GetGlobalPosition(p);
    // The box starts above the origin, so its horizontal position is the distance. Height is left
    // out.
    return std::sqrt(p[0] * p[0] + p[2] * p[2]);
}
} // namespace

TEST(PhysicsKitFrictionTest, AnisotropicFrictionActsAlongItsDirection)
{
    // At 0.5 * 9.81 the box loses its 4 m/s in about 0.82 s, within the second that is run, so
    // this is its full stopping distance: 16 / 9.81 = 1.63.
    float along = AnisotropicSlide(1.0f, 0.0f);
    float across = AnisotropicSlide(0.0f, 1.0f);
    // Along x the combined friction is 0.5 (stops after 1.6 m); across, none (4 m in 1 s).
    EXPECT_LT(along, 2.0f);
    EXPECT_GT(across, 3.9f);
}

// Takes the fixture's scene and a pair of rebound case and step length, so a case can be run at
// several steps.
class PhysicsKitReboundTest : public PhysicsKitSceneTest, public ::testing::WithParamInterface<std::tuple<ReboundCase, float>>
{
};

TEST_P(PhysicsKitReboundTest, BouncinessCombinesAndDoesNotFollowTheStep)
{
    const ReboundCase& c = std::get<0>(GetParam());
    float step = std::get<1>(GetParam());
    int floorMaterial = Material(0.5f, 0.5f, c.floorBounce, c.combine);
    // The ball's restitution stays at 0.8; the cases vary the floor's value and the way the two
    // are combined.
    int ballMaterial = Material(0.5f, 0.5f, 0.8f, c.combine);
    PhysicsKitShapeDesc floorShape;
    memcpy(floorShape.dimensions, kFloorHalf, sizeof(kFloorHalf));
    floorShape.materialIndex = floorMaterial;
    PhysicsKitActorDesc floor;
    memcpy(floor.position, kFloorAt, sizeof(kFloorAt));
    floor.shapes = &floorShape;
    floor.shapeCount = 1;
    scene->CreateActor(floor);
    const float drop = 5.0f;
    // The centre starts one radius higher, so the ball's underside falls exactly the drop.
    const float at[3] = { 0.0f, drop + 0.5f, 0.0f };
    PhysicsKitActor* ball = AddSphere(at, 0.5f, ballMaterial);
    bool touched = false;
    float highest = 0.0f;
    // Four seconds are enough: the fall takes about 1.0 s, and at 0.8 the ball rises for about 0.8
    // s more.
    for (int i = 0; i < (int)(4.0f / step); ++i)
    {
        scene->Simulate(step);
        float p[3], v[3];
        ball->GetGlobalPosition(p);
        ball->GetLinearVelocity(v);
        // Gravity only pulls down, so the first upward speed means that the floor has thrown the
        // ball back.
        if (!touched && v[1] > 0.0f)
            touched = true;
        // The first step at which the ball no longer rises is the top of its bounce. If it never
        // rises, highest stays 0, which is what the cases without a bounce expect.
        if (touched && v[1] <= 0.0f)
        {
            highest = p[1] - 0.5f;
            break;
        }
    }
    // A tolerance relative to the expected value would be zero here, so this case has a fixed
    // limit of 1 percent of the drop.
    if (c.expected == 0.0f)
        EXPECT_LT(highest / drop, 0.01f);
    else
        EXPECT_NEAR(highest / drop, c.expected, 0.05f * c.expected);
}

// The rebound height is the square of the combined restitution: an average of 0 and 0.8 is 0.4,
// giving 0.16, and 0.8 gives 0.64. Minimum and product with 0 are 0. Five cases at five steps make
// 25 tests, and the expected height is the same for each step.
INSTANTIATE_TEST_SUITE_P(CombineModesAndSteps, PhysicsKitReboundTest,
                         ::testing::Combine(::testing::Values(ReboundCase{ 0.0f, kPhysicsKitCombineAverage, 0.16f },
                                                              ReboundCase{ 0.8f, kPhysicsKitCombineAverage, 0.64f },
                                                              ReboundCase{ 0.0f, kPhysicsKitCombineMinimum, 0.0f },
                                                              ReboundCase{ 0.0f, kPhysicsKitCombineMultiply, 0.0f },
                                                              ReboundCase{ 0.0f, kPhysicsKitCombineMaximum, 0.64f }),
                                            ::testing::Values(0.02f, 0.005f, 1.0f / 60.0f, 0.03f, 0.0025f)));

// A touch slower than the bounce threshold (parameter 4, negated) does not bounce.
TEST_F(PhysicsKitSceneTest, TouchesBelowTheBounceThresholdDoNotBounce)
{
    // Restitution 1 would return the ball to nearly its full height, so a missing bounce can only
    // come from the threshold.
    int bouncy = Material(0.5f, 0.5f, 1.0f, kPhysicsKitCombineMaximum);
    PhysicsKitShapeDesc floorShape;
    memcpy(floorShape.dimensions, kFloorHalf, sizeof(kFloorHalf));
    floorShape.materialIndex = bouncy;
    PhysicsKitActorDesc floor;
    memcpy(floor.position, kFloorAt, sizeof(kFloorAt));
    floor.shapes = &floorShape;
    floor.shapeCount = 1;
    scene->CreateActor(floor);
    // Dropped 0.1 m, the ball meets the floor at 1.4 m/s.
    struct
    {
        float threshold;
        bool bounces;
    } cases[] = { { -2.0f, false }, { -1.0f, true } };
    for (auto c : cases)
    {
        // At -2 the touch of 1.4 m/s is too slow to bounce; at -1 it is fast enough.
        sdk->SetParameter(kPhysicsKitParamBounceThreshold, c.threshold);
        // The centre at 0.6 leaves 0.1 below the ball. The threshold also sets the place, x = -6
        // and then -3.
        const float at[3] = { 3.0f * c.threshold, 0.6f, 0.0f };
        PhysicsKitActor* ball = AddSphere(at, 0.5f, bouncy);
        float highestAfter = 0.0f;
        bool touched = false;
        for (int i = 0; i < 100; ++i)
        {
            scene->Simulate(0.01f);
            float p[3], v[3];
            ball->GetGlobalPosition(p);
            ball->GetLinearVelocity(v);
            // Heights count only once the ball has come within 0.01 of the floor; otherwise the
            // start at 0.1 would pass for a bounce above 0.05.
            touched |= p[1] < 0.51f;
            if (touched)
                highestAfter = std::max(highestAfter, p[1] - 0.5f);
        }
        EXPECT_EQ(highestAfter > 0.05f, c.bounces) << c.threshold << " " << highestAfter;
        scene->ReleaseActor(ball);
    }
}

// A material changed while its contacts are kept acts on them at the next step.
TEST_F(PhysicsKitSceneTest, AMaterialChangedUnderASlidingBoxActsAtOnce)
{
    int ice = Material(0.0f, 0.0f, 0.0f);
    AddBox(kFloorAt, kFloorHalf, false, ice);
    const float at[3] = { 0, 0.5f, 0 };
    const float half[3] = { 0.5f, 0.5f, 0.5f };
    PhysicsKitActor* box = AddBox(at, half, true, ice);
    const float push[3] = { 3, 0, 0 };
    // Lets contacts form and settle before the push, because the test is about contacts that
    // already exist when the material changes.
    for (int i = 0; i < 10; ++i)
        scene->Simulate(0.02f);
    box->SetLinearVelocity(push);
    for (int i = 0; i < 10; ++i)
        scene->Simulate(0.02f);
    float v[3];
    box->GetLinearVelocity(v);
    // After 0.2 s without friction the box must still have nearly its whole speed, which shows
    // that a later loss comes from the change.
    EXPECT_GT(v[0], 2.9f);
    // Floor and box use the same material, so changing this one alters both sides of the contact.
    PhysicsKitMaterial* material = scene->GetMaterialFromIndex(ice);
    material->SetDynamicFriction(1.0f);
    material->SetStaticFriction(1.0f);
    // Friction 1 can take 9.81 * 0.5 = 4.9 m/s away in this half second, more than the 3 m/s the
    // box has.
    for (int i = 0; i < 25; ++i)
        scene->Simulate(0.02f);
    // Without the change it would still slide at 3 m/s.
    box->GetLinearVelocity(v);
    EXPECT_LT(v[0], 1.5f);
}

TEST(PhysicsKitFrictionTest, StaticFrictionHoldsABoxOnARampThatALowerFrictionLetsSlide)
{
    // A box holds while its friction is above the tangent of the slope, and tan 25 is about 0.47.
    // At 0.6 it stays; at 0.4 it gains about 0.59 m/s each second, some 4.7 m in the four seconds.
    EXPECT_LT(RampSlide(0.6f), 0.005f);
    EXPECT_GT(RampSlide(0.4f), 1.0f);
}

TEST_F(PhysicsKitSceneTest, ParametersHaveTheKitDefaultsAndRefuseUnknownNumbers)
{
    EXPECT_FLOAT_EQ(sdk->GetParameter(kPhysicsKitParamBounceThreshold), -2.0f);
    EXPECT_FLOAT_EQ(sdk->GetParameter(kPhysicsKitParamSleepLinearVelocitySquared), 0.0225f);
    EXPECT_FLOAT_EQ(sdk->GetParameter(kPhysicsKitParamSleepAngularVelocitySquared), 0.14f * 0.14f);
    EXPECT_FLOAT_EQ(sdk->GetParameter(kPhysicsKitParamMaxAngularVelocity), 7.0f);
    // Parameters 98 and 73 are accepted without an error. 128 and -1 are out of range, and setting
    // them reports one error each, hence the two expected below.
    sdk->SetParameter(98, 0.0f);
    sdk->SetParameter(73, 0.01f);
    EXPECT_FLOAT_EQ(sdk->GetParameter(73), 0.01f);
    sdk->SetParameter(128, 1.0f);
    sdk->SetParameter(-1, 1.0f);
    EXPECT_EQ(output.errors.size(), 2u);
    // Reading an unknown number gives 0 and not the 1 that was offered for it.
    EXPECT_EQ(sdk->GetParameter(128), 0.0f);
}

TEST_F(PhysicsKitSceneTest, OnlyOneSDKLivesAtATime)
{
    RecordedKitOutput other;
    // The fixture's SDK is alive, so a second one is refused with null. Code that needs a new SDK
    // must first destroy the old one.
    EXPECT_EQ(PhysicsKitSDK::Create(&other), nullptr);
}

TEST_F(PhysicsKitSceneTest, GroupCollisionFlagsAreSymmetricAndStopContacts)
{
    // Written as (3, 5) and read as (5, 3): a pair has one switch whichever group is named first.
    scene->SetGroupCollisionFlag(3, 5, false);
    EXPECT_FALSE(scene->GetGroupCollisionFlag(5, 3));
    EXPECT_TRUE(scene->GetGroupCollisionFlag(3, 4));
    // Group 40 has no switch, so setting it has no effect and it still reads as colliding.
    scene->SetGroupCollisionFlag(40, 3, false);
    EXPECT_TRUE(scene->GetGroupCollisionFlag(40, 3));

    // The bits of 6 are already part of 14, so the sum of both is 14. It is read back with the
    // groups swapped.
    scene->SetActorGroupPairFlags(1, 2, 6 | 14);
    EXPECT_EQ(scene->GetActorGroupPairFlags(2, 1), 14u);

    // Two overlapping boxes of groups 0 and 1 touch until the pair is switched off.
    const float half[3] = { 0.5f, 0.5f, 0.5f };
    const float a[3] = { 0, 0, 0 };
    // Centres 0.8 apart with half sizes of 0.5 leave the boxes overlapping by 0.2.
    const float b[3] = { 0.8f, 0, 0 };
    PhysicsKitActor* first = AddBox(a, half, true);
    PhysicsKitActor* second = AddBox(b, half, true);
    // A step of zero finds contacts without moving anything, so the boxes still overlap at the
    // second check, and the count there can fall to 0 only through the flag.
    scene->Simulate(0.0f);
    EXPECT_GT(scene->GetManifoldCount(), 0);
    scene->SetShapePairFlags(first, 0, second, 0, kPhysicsKitIgnorePair);
    // Read with the two shapes swapped, since the flag belongs to the pair and not to an order.
    EXPECT_EQ(scene->GetShapePairFlags(second, 0, first, 0), (uint32_t)kPhysicsKitIgnorePair);
    scene->Simulate(0.0f);
    EXPECT_EQ(scene->GetManifoldCount(), 0);
}

// The scene keeps whether any switch is set; each change of a switch acts at the next step.
TEST_F(PhysicsKitSceneTest, AGroupSwitchedOffAndOnAgainActsAtTheNextStep)
{
    const float half[3] = { 0.5f, 0.5f, 0.5f };
    const float a[3] = { 0, 0, 0 };
    const float b[3] = { 0.8f, 0, 0 };
    AddBox(a, half, true);
    AddBox(b, half, true);
    // Starts with the switch on and then changes it at each entry, so both directions are covered,
    // including off for a second time.
    const struct
    {
        bool on;
        bool touching;
    } steps[] = { { true, true }, { false, false }, { true, true }, { false, false } };
    for (const auto& step : steps)
    {
        // Both boxes are in group 0, so the switch that matters is the group with itself.
        scene->SetGroupCollisionFlag(0, 0, step.on);
        scene->Simulate(0.0f);
        EXPECT_EQ(scene->GetManifoldCount() > 0, step.touching) << "group 0 with itself " << (step.on ? "on" : "off");
    }
}

TEST_F(PhysicsKitSceneTest, GroupFlagOffLetsABoxFallThroughTheFloor)
{
    scene->SetGroupCollisionFlag(0, 0, false);
    AddBox(kFloorAt, kFloorHalf, false);
    const float at[3] = { 0, 1, 0 };
    const float half[3] = { 0.5f, 0.5f, 0.5f };
    PhysicsKitActor* box = AddBox(at, half, true);
    // Two seconds of free fall cover about 19 m, so a box that met no floor ends far below the
    // limit of -5.
    for (int i = 0; i < 100; ++i)
        scene->Simulate(0.02f);
    float p[3];
    box->GetGlobalPosition(p);
    EXPECT_LT(p[1], -5.0f);
}

TEST_F(PhysicsKitSceneTest, ABoxFallingOnTheFloorComesToRest)
{
    AddBox(kFloorAt, kFloorHalf, false);
    const float at[3] = { 0, 3, 0 };
    const float half[3] = { 0.5f, 0.5f, 0.5f };
    PhysicsKitActor* box = AddBox(at, half, true);
    EXPECT_FALSE(box->IsSleeping());
    // The fall from 3 to 0.5 takes about 0.7 s; the rest of the five seconds is for the box to
    // settle and fall asleep.
    for (int i = 0; i < 250; ++i)
        scene->Simulate(0.02f);
    EXPECT_TRUE(scene->FetchResults(1, true));
    float p[3], v[3];
    box->GetGlobalPosition(p);
    box->GetLinearVelocity(v);
    // Half the box's height above the floor's top at 0.
    EXPECT_NEAR(p[1], 0.5f, 0.02f);
    EXPECT_NEAR(p[0], 0.0f, 1e-3f);
    EXPECT_LT(std::fabs(v[1]), 0.01f);
    EXPECT_TRUE(box->IsSleeping());
    EXPECT_EQ(scene->GetActorCount(), 2);
}

TEST_F(PhysicsKitSceneTest, ZeroStepDetectsContactsWithoutMoving)
{
    const float half[3] = { 0.5f, 0.5f, 0.5f };
    const float a[3] = { 0, 0, 0 };
    const float b[3] = { 0.8f, 0, 0 };
    PhysicsKitActor* box = AddBox(a, half, true);
    AddBox(b, half, true);
    scene->Simulate(0.0f);
    EXPECT_GT(scene->GetManifoldCount(), 0);
    float p[3];
    box->GetGlobalPosition(p);
    // Compared exactly, because a zero step must not move the box at all, neither by gravity nor
    // by pushing the overlapping boxes apart.
    EXPECT_EQ(p[0], 0.0f);
    EXPECT_EQ(p[1], 0.0f);
}

TEST_F(PhysicsKitSceneTest, MaterialsHaveIndicesAndDescriptions)
{
    // A new scene already holds one material, the default at index 0, so created ones count from
    // 1.
    EXPECT_EQ(scene->GetMaterialCount(), 1);
    ASSERT_NE(scene->GetMaterialFromIndex(0), nullptr);
    PhysicsKitMaterialDesc desc;
    desc.dynamicFriction = 0.3f;
    desc.restitution = 0.5f;
    PhysicsKitMaterial* first = scene->CreateMaterial(desc);
    PhysicsKitMaterial* second = scene->CreateMaterial(desc);
    EXPECT_EQ(first->GetMaterialIndex(), 1);
    EXPECT_EQ(second->GetMaterialIndex(), 2);
    // The default material can be given new values in place, and the contact check at the end
    // relies on this 0.3.
    scene->GetMaterialFromIndex(0)->LoadFromDesc(desc);
    PhysicsKitMaterialDesc saved;
    scene->GetMaterialFromIndex(0)->SaveToDesc(saved);
    EXPECT_EQ(saved.dynamicFriction, 0.3f);
    scene->ReleaseMaterial(first);
    EXPECT_EQ(scene->GetMaterialFromIndex(1), nullptr);
    // The freed index is given out again, so a shape that still names index 1 would now get this
    // material.
    EXPECT_EQ(scene->CreateMaterial(desc)->GetMaterialIndex(), 1);
    // Releasing the default material has no effect; index 0 must stay filled for shapes that name
    // no other.
    scene->ReleaseMaterial(scene->GetMaterialFromIndex(0));
    EXPECT_NE(scene->GetMaterialFromIndex(0), nullptr);
    // A shape naming a released material touches with the default one.
    EXPECT_EQ(scene->GetMaterialDescForContact(40).dynamicFriction, 0.3f);
}

TEST_F(PhysicsKitSceneTest, BadDescriptionsAreRefusedWithAnError)
{
    // No shapes at all, which is refused: an actor needs at least one.
    PhysicsKitActorDesc none;
    EXPECT_EQ(scene->CreateActor(none), nullptr);
    const float at[3] = { 0, 0, 0 };
    // A single negative half extent is enough for a refusal.
    const float inverted[3] = { 0.5f, -0.1f, 0.5f };
    EXPECT_EQ(AddBox(at, inverted, true), nullptr);
    const float nan[3] = { NAN, 0, 0 };
    const float half[3] = { 0.5f, 0.5f, 0.5f };
    EXPECT_EQ(AddBox(nan, half, true), nullptr);
    PhysicsKitShapeDesc shape;
    PhysicsKitActorDesc weightless;
    weightless.dynamic = true;
    // A dynamic actor may not have a mass of zero.
    weightless.mass = 0.0f;
    weightless.shapes = &shape;
    weightless.shapeCount = 1;
    EXPECT_EQ(scene->CreateActor(weightless), nullptr);
    // One error for each of the four refusals above, and none of them left an actor in the scene.
    EXPECT_EQ(output.errors.size(), 4u);
    EXPECT_EQ(scene->GetActorCount(), 0);
    // A negative step is refused too and adds the fifth error.
    scene->Simulate(-1.0f);
    EXPECT_EQ(output.errors.size(), 5u);
}

TEST_F(PhysicsKitSceneTest, CompoundActorsAndCapsulesRest)
{
    AddBox(kFloorAt, kFloorHalf, false);
    // One body made of two shapes: a capsule at its origin and a sphere 1 to the side and 0.45
    // lower, so the actor is lopsided and will tip as it lands.
    PhysicsKitShapeDesc shapes[2];
    shapes[0].type = kPhysicsKitShapeCapsule;
    shapes[0].dimensions[0] = 0.25f;
    shapes[0].dimensions[1] = 1.0f;
    shapes[1].type = kPhysicsKitShapeSphere;
    shapes[1].dimensions[0] = 0.3f;
    shapes[1].localPosition[0] = 1.0f;
    shapes[1].localPosition[1] = -0.45f;
    PhysicsKitActorDesc desc;
    desc.position[1] = 2.0f;
    desc.dynamic = true;
    desc.shapes = shapes;
    desc.shapeCount = 2;
    PhysicsKitActor* actor = scene->CreateActor(desc);
    ASSERT_NE(actor, nullptr);
    EXPECT_EQ(actor->GetShapeCount(), 2);
    for (int i = 0; i < 300; ++i)
        scene->Simulate(0.02f);
    float p[3];
    actor->GetGlobalPosition(p);
    // The bounds are wide because the body may come to rest on different sides. They show that it
    // has come down and has not sunk into the floor.
    EXPECT_GT(p[1], 0.1f);
    EXPECT_LT(p[1], 1.5f);
}

// Counts the blocks the kit holds from it.
class CountingKitAllocator : public PhysicsKitAllocator
{
public:
    void* malloc(size_t size) override { return Take(size); }
    void* malloc(size_t size, int) override { return Take(size); }
    void* mallocDEBUG(size_t size, const char*, int) override { return Take(size); }
    void* mallocDEBUG(size_t size, const char*, int, const char*, int) override { return Take(size); }
    // Resizing a block that is held leaves the count alone, since one block takes the place of
    // another.
    void* realloc(void* memory, size_t size) override { return ::realloc(memory, size); }
    void free(void* memory) override
    {
        --live;
        ::free(memory);
    }
    // The four malloc forms come through here, so blocks are counted in one place. The leading ::
    // is needed because the class's own malloc would hide the C function.
    void* Take(size_t size)
    {
        ++live;
        ++total;
        return ::malloc(size);
    }
    int live = 0;
    int total = 0;
};

TEST(PhysicsKitAllocatorTest, TheKitsMemoryComesFromTheAllocatorGivenToTheSDK)
{
    // A scene made on the C heap before the switch is freed correctly after it.
    RecordedKitOutput firstOutput;
    // Made before any allocator is set, so the memory of this SDK comes from the C heap.
    std::unique_ptr<PhysicsKitSDK> heapSDK(PhysicsKitSDK::Create(&firstOutput));
    PhysicsKitScene* heapScene = heapSDK->CreateScene();
    PhysicsKitShapeDesc box;
    PhysicsKitActorDesc desc;
    desc.dynamic = true;
    desc.shapes = &box;
    desc.shapeCount = 1;
    heapScene->CreateActor(desc);

    CountingKitAllocator counting;
    PhysicsKitSetAllocator(&counting);
    heapSDK.reset();
    // Blocks from the C heap must go back there. Had they gone to the new allocator, its free
    // would have taken the count below zero.
    EXPECT_EQ(counting.live, 0);

    RecordedKitOutput output;
    std::unique_ptr<PhysicsKitSDK> sdk(PhysicsKitSDK::Create(&output, &counting));
    EXPECT_EQ(PhysicsKitGetAllocator(), &counting);
    PhysicsKitScene* scene = sdk->CreateScene();
    // Taken after the scene is made, so the check further down shows that the actor and the steps
    // take more memory from the same allocator.
    int afterScene = counting.live;
    EXPECT_GT(afterScene, 0);
    scene->CreateActor(desc);
    for (int i = 0; i < 10; ++i)
        scene->Simulate(0.02f);
    EXPECT_GT(counting.live, afterScene);
    sdk.reset();
    // Destroying the SDK also frees the scene and the actor, which were not released by hand.
    EXPECT_EQ(counting.live, 0);
    EXPECT_GT(counting.total, afterScene);
    // The allocator is a local of this test, so the kit must let go of it before it leaves scope.
    PhysicsKitSetAllocator(nullptr);
}

TEST(PhysicsKitDeterminismTest, ScenesBuiltAlikeStepAlike)
{
    // Two runs in one process, each with its own SDK, of 200 boxes over ten seconds.
    std::vector<float> first = PilePoses(200, 500);
    std::vector<float> second = PilePoses(200, 500);
    ASSERT_EQ(first.size(), second.size());
    // Compares the raw bytes, without a tolerance: a difference in the last bit of one float fails
    // the test.
    EXPECT_EQ(memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);

    // Another process gives the same bytes.
    const char* out = getenv("VORNA_KIT_POSES_OUT");
    // Set only for the child process started below. The child writes its poses and returns here;
    // without the return it would start a child of its own, and so on without end.
    if (out != nullptr)
    {
        FILE* file = fopen(out, "wb");
        ASSERT_NE(file, nullptr);
        fwrite(first.data(), sizeof(float), first.size(), file);
        fclose(file);
        return;
    }
    // The process id in the name keeps test runs at the same time from writing to one file.
    std::string path = ::testing::TempDir() + "kit_poses_" + std::to_string(getpid());
    // The link under /proc leads to this test program. It uses the id of this process because the
    // command runs in a shell, where self would mean another program. The filter limits the child
    // to this one test.
    std::string command = "VORNA_KIT_POSES_OUT='" + path + "' /proc/" + std::to_string(getpid()) +
                          "/exe --gtest_filter=PhysicsKitDeterminismTest.ScenesBuiltAlikeStepAlike > /dev/null";
    // Zero means that the child ran and its own checks passed, so its file is there to read.
    ASSERT_EQ(system(command.c_str()), 0);
    FILE* file = fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    // One float more than expected, so that a file that is too long gives a larger read count and
    // fails the size check.
    std::vector<float> other(first.size() + 1);
    size_t read = fread(other.data(), sizeof(float), other.size(), file);
    fclose(file);
    // Removed before the last checks, so a mismatch does not leave the file behind.
    remove(path.c_str());
    ASSERT_EQ(read, first.size());
    EXPECT_EQ(memcmp(first.data(), other.data(), first.size() * sizeof(float)), 0);
}
