/*
 * Runs the physics manager's overlap, ray and sweep queries on small scenes whose answers can be
 * worked out by hand, plus one large random scene checked against distances computed without the
 * physics engine. It also covers the layer and collider pair switches. Most scenes are never
 * stepped, so objects stay exactly where they were made; only the last test lets a body fall.
 * Expected distances come from surface positions, less the radius of a swept capsule.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <set>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Dynamics/BoxCollider.h"
#include "Runtime/Dynamics/CapsuleCollider.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Dynamics/RaycastHit.h"
#include "Runtime/Dynamics/Rigidbody.h"
#include "Runtime/Dynamics/SphereCollider.h"
#include "Runtime/Geometry/Ray.h"
#include "Runtime/Transform/Transform.h"
#include "Tests/Runtime/Dynamics/BodyTestSupport.h"
#include "Tests/Runtime/Dynamics/PhysicsTestSupport.h"
#include "Tests/Runtime/Serialize/SerializeTestSupport.h"

namespace
{
// An endless length is accepted for rays and sweeps, but an infinite overlap radius finds nothing.
const float kInfinity = std::numeric_limits<float>::infinity();
// Stands for invalid input: a query given this as its radius or distance must report no hit.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

class PhysicsQueryTest : public ::testing::Test
{
protected:
    void TearDown() override { DestroyMadeObjects(); }
};

// Distance from a point to a collider, from its component settings and transform alone.
double OracleDistance(Collider& collider, const Vector3f& point)
{
    // The last branch takes the collider for a capsule without a check, so only boxes, spheres and
    // capsules may be passed in.
    Transform& transform = TransformOf(*collider.GetGameObject());
    Vector3f scale = transform.GetWorldScaleLossy();
    if (BoxCollider* box = dynamic_cast<BoxCollider*>(&collider))
    {
        Vector3f center = transform.TransformPoint(box->GetCenter());
        // Only the rotation is undone, not the scale, so lengths stay in world units. The scale
        // goes into the half sizes instead, where fabs handles mirrored axes: size 1 at scale -3
        // gives 1.5. A point inside the box has distance 0.
        Vector3f local = Inverse(transform.GetRotation()) * (point - center);
        double d2 = 0;
        for (int i = 0; i < 3; ++i)
        {
            double half = std::fabs(scale[i] * box->GetSize()[i] * 0.5);
            double outside = std::max(0.0, std::fabs((double)local[i]) - half);
            d2 += outside * outside;
        }
        return std::sqrt(d2);
    }
    if (SphereCollider* sphere = dynamic_cast<SphereCollider*>(&collider))
    {
        // A sphere stays round and grows by its largest absolute scale: radius 0.5 at scale (1, 3,
        // 2) becomes 1.5.
        double radius = sphere->GetRadius() * std::max(std::fabs(scale.x), std::max(std::fabs(scale.y), std::fabs(scale.z)));
        return std::max(0.0, (double)Magnitude(point - transform.TransformPoint(sphere->GetCenter())) - radius);
    }
    CapsuleCollider& capsule = *dynamic_cast<CapsuleCollider*>(&collider);
    // The radius follows x and z and the height follows y, whatever axis the capsule lies along.
    // The direction setting only turns the axis.
    double radius = capsule.GetRadius() * std::max(std::fabs(scale.x), std::fabs(scale.z));
    // Half the length of the inner segment: height 3 and radius 0.5 give 1. A capsule shorter than
    // its own diameter ends at 0 and acts as a sphere.
    double half = std::max(0.0, std::fabs(capsule.GetHeight() * scale.y) - 2 * radius) * 0.5;
    Vector3f axes[3] = { Vector3f(1, 0, 0), Vector3f(0, 1, 0), Vector3f(0, 0, 1) };
    Vector3f axis = transform.GetRotation() * axes[capsule.GetDirection()];
    Vector3f center = transform.TransformPoint(capsule.GetCenter());
    // Projects the point on the axis and clamps it to the segment, which gives the nearest point
    // of the segment.
    double along = std::min(half, std::max(-half, (double)Dot(point - center, axis)));
    Vector3f closest = center + axis * (float)along;
    return std::max(0.0, (double)Magnitude(point - closest) - radius);
}

TEST_F(PhysicsQueryTest, OverlapSphereMatchesABruteForceOracle)
{
    FreshBodyScene();
    // The fixed seed repeats the same scene and queries on each run of a build, so a failing query
    // number can be found again.
    std::mt19937 random(67);
    std::uniform_real_distribution<float> place(-20, 20), unit(0, 1), angle(-3.1f, 3.1f);
    std::vector<Collider*> colliders;
    for (int i = 0; i < 500; ++i)
    {
        // Heights are squeezed to -5 to 5 so that the colliders lie closer together and more
        // queries find something.
        Vorna::GameObject& object = MakeObject("C", Vector3f(place(random), place(random) * 0.25f, place(random)),
                                               Vector3f(0.5f + unit(random), 0.5f + unit(random), 0.5f + unit(random)));
        TransformOf(object).SetRotation(NormalizeSafe(Quaternionf(angle(random), angle(random), angle(random), 1)));
        object.SetLayer(i % 4);
        if (i % 7 == 0)
            AddRigidbody(object).SetIsKinematic(true);
        Collider* collider;
        switch (i % 3)
        {
            case 0: collider = &AddBox(object, Vector3f(0.5f + 2 * unit(random), 0.5f + 2 * unit(random), 0.5f + 2 * unit(random))); break;
            case 1: collider = &AddSphere(object, 0.2f + unit(random)); break;
            // The capsule direction cycles through all three axes: i = 2 gives 0, i = 5 gives 1, i
            // = 8 gives 2.
            default: collider = &AddCapsule(object, 0.2f + 0.5f * unit(random), 1 + 3 * unit(random), i % 3 == 2 ? (i / 3) % 3 : 1); break;
        }
        // Triggers are mixed in because overlaps must report them; the expected set makes no
        // difference between them and other colliders.
        if (i % 11 == 0)
            collider->SetIsTrigger(true);
        colliders.push_back(collider);
    }
    PhysicsManager& manager = *GetPhysicsManagerPtr();
    int nonEmpty = 0;
    for (int q = 0; q < 10000; ++q)
    {
        Vector3f center(place(random), place(random) * 0.25f, place(random));
        float radius = 0.1f + 3 * unit(random);
        // Every fifth query sees all layers. The others take a random choice of the four layers in
        // use, which can also be none.
        int mask = (q % 5 == 0) ? -1 : (int)(random() & 15u);
        const std::vector<Collider*>& found = manager.OverlapSphere(center, radius, mask);
        std::set<Collider*> got(found.begin(), found.end());
        // The set drops repeats, so a smaller size means that a collider was reported twice.
        ASSERT_EQ(got.size(), found.size()) << "duplicates";
        std::set<Collider*> expected;
        std::set<Collider*> borderline;
        for (Collider* collider : colliders)
        {
            if (((mask >> collider->GetGameObject()->GetLayer()) & 1) == 0)
                continue;
            double distance = OracleDistance(*collider, center);
            // So close to the surface, rounding can decide either way. Such colliders are taken
            // out of the result and never expected.
            if (std::fabs(distance - radius) < 1e-4)
                borderline.insert(collider);
            else if (distance < radius)
                expected.insert(collider);
        }
        for (Collider* collider : borderline)
            got.erase(collider);
        ASSERT_EQ(got, expected) << "query " << q;
        nonEmpty += expected.empty() ? 0 : 1;
    }
    // Keeps the test from passing on empty answers alone.
    EXPECT_GT(nonEmpty, 1000);
}

TEST_F(PhysicsQueryTest, OverlapSphereTestsShapesExactlyAndFiltersByLayer)
{
    PhysicsManager& manager = FreshBodyScene();
    BoxCollider& box = AddBox(MakeObject("Box", Vector3f(0, 0, 0)));
    // The cube's nearest corner is (0.5, 0.5, 0.5), about 0.52 away. Radius 0.45 must miss
    // although the sphere's bounding box reaches into the cube, and 0.55 must hit.
    EXPECT_TRUE(manager.OverlapSphere(Vector3f(0.8f, 0.8f, 0.8f), 0.45f, -1).empty());
    ASSERT_EQ(manager.OverlapSphere(Vector3f(0.8f, 0.8f, 0.8f), 0.55f, -1).size(), 1u);
    EXPECT_TRUE(manager.OverlapSphere(Vector3f(0, 0, 0), 1, 0).empty());
    Vorna::GameObject& layered = MakeObject("Layered", Vector3f(0.5f, 0, 0));
    layered.SetLayer(2);
    SphereCollider& sphere = AddSphere(layered);
    sphere.SetIsTrigger(true);
    const std::vector<Collider*>& onlyTwo = manager.OverlapSphere(Vector3f(0, 0, 0), 1, 1 << 2);
    ASSERT_EQ(onlyTwo.size(), 1u);
    EXPECT_EQ(onlyTwo[0], &sphere);
    EXPECT_EQ(manager.OverlapSphere(Vector3f(0, 0, 0), 1, -1).size(), 2u);
    // The box was made first and comes first in the result.
    EXPECT_EQ(manager.OverlapSphere(Vector3f(0, 0, 0), 1, -1)[0], &box);
    for (float radius : { -1.0f, kNaN, kInfinity })
        EXPECT_TRUE(manager.OverlapSphere(Vector3f(0, 0, 0), radius, -1).empty()) << radius;
    EXPECT_TRUE(manager.CheckSphere(Vector3f(0.8f, 0.8f, 0.8f), 0.55f, -1));
    EXPECT_FALSE(manager.CheckSphere(Vector3f(0.8f, 0.8f, 0.8f), 0.45f, 1));
    // The capsule runs above the cube, whose top is at 0.5. At height 0.9 the gap of 0.4 is less
    // than the radius 0.45; at 1.2 the gap is 0.7.
    EXPECT_TRUE(manager.CheckCapsule(Vector3f(-3, 0.9f, 0), Vector3f(3, 0.9f, 0), 0.45f, 1));
    EXPECT_FALSE(manager.CheckCapsule(Vector3f(-3, 1.2f, 0), Vector3f(3, 1.2f, 0), 0.45f, 1));
}

TEST_F(PhysicsQueryTest, RaysSkipTriggersWhenTheSettingSaysSoAndOverlapsNever)
{
    PhysicsManager& manager = FreshBodyScene();
    // "m_RaycastsHitTriggers" follows the solver iteration count in the manager's stream.
    const size_t raycastsHitTriggersAt = 44;
    dynamic_array<UInt8> bytes = WriteField(manager);
    // Guards the offset: if the stream's layout changes, the test stops here instead of
    // overwriting some other field.
    ASSERT_EQ(bytes[raycastsHitTriggersAt], 1);
    bytes[raycastsHitTriggersAt] = 0;
    ReadField(manager, bytes);
    ASSERT_FALSE(manager.GetRaycastsHitTriggers());
    SphereCollider& sensor = AddSphere(MakeObject("Sensor", Vector3f(0, 0, 0)), 1.0f);
    sensor.SetIsTrigger(true);
    RaycastHit hit;
    EXPECT_FALSE(manager.Raycast(Ray(Vector3f(0, 0, -5), Vector3f(0, 0, 1)), 10, hit, -1));
    // The setting is for rays only, so the overlap still finds the trigger.
    EXPECT_EQ(manager.OverlapSphere(Vector3f(0, 0, 0), 0.5f, -1).size(), 1u);
    sensor.SetIsTrigger(false);
    EXPECT_TRUE(manager.Raycast(Ray(Vector3f(0, 0, -5), Vector3f(0, 0, 1)), 10, hit, -1));
    bytes[raycastsHitTriggersAt] = 1;
    ReadField(manager, bytes);
    sensor.SetIsTrigger(true);
    EXPECT_TRUE(manager.Raycast(Ray(Vector3f(0, 0, -5), Vector3f(0, 0, 1)), 10, hit, -1));
}

TEST_F(PhysicsQueryTest, RaysHitScaledAndRotatedShapesAtTheirSurfaces)
{
    PhysicsManager& manager = FreshBodyScene();
    Vorna::GameObject& boxObject = MakeObject("Box", Vector3f(0, 0.5f, 0), Vector3f(2, 1, -3));
    BoxCollider& box = AddBox(boxObject);
    RaycastHit hit;
    ASSERT_TRUE(manager.Raycast(Ray(Vector3f(5, 0.5f, 0), Vector3f(-1, 0, 0)), kInfinity, hit, -1));
    // The half width is 0.5 times the x scale of 2, so the ray from 5 meets the surface at 1. The
    // negative z scale must not upset the shape.
    EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, 1.0f, 1e-5f);
    EXPECT_NEAR(hit.point.x, 1.0f, 1e-4f);
    EXPECT_EQ(hit.collider, &box);
    // Disabled so that it does not block the rays meant for the next shapes.
    box.SetEnabled(false);

    SphereCollider& sphere = AddSphere(MakeObject("Sphere", Vector3f(0, 0, 0), Vector3f(1, 3, 2)), 0.5f);
    ASSERT_TRUE(manager.Raycast(Ray(Vector3f(0, 0, -10), Vector3f(0, 0, 1)), 100, hit, -1));
    // The ray runs along z, where the scale is 2, but the radius follows the largest scale, 3: 10
    // - 1.5 = 8.5. Using the z scale would give 9.
    EXPECT_NEAR(hit.distance, 8.5f, 1e-4f);
    EXPECT_EQ(hit.collider, &sphere);
    sphere.SetEnabled(false);

    CapsuleCollider& capsule = AddCapsule(MakeObject("Capsule", Vector3f(0, 0, 0)), 0.5f, 3.0f);
    ASSERT_TRUE(manager.Raycast(Ray(Vector3f(0, 10, 0), Vector3f(0, -1, 0)), kInfinity, hit, -1));
    EXPECT_NEAR(hit.distance, 8.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-5f);
    EXPECT_EQ(hit.collider, &capsule);
    // The surface is 8.5 away, so a limit of 9 reaches it and 8 does not. Mask 2 leaves out the
    // capsule's layer.
    EXPECT_TRUE(manager.RaycastTest(Ray(Vector3f(0, 10, 0), Vector3f(0, -1, 0)), 9, -1));
    EXPECT_TRUE(manager.RaycastAny(Ray(Vector3f(0, 10, 0), Vector3f(0, -1, 0)), 9, -1));
    EXPECT_FALSE(manager.RaycastTest(Ray(Vector3f(0, 10, 0), Vector3f(0, -1, 0)), 8, -1));
    EXPECT_FALSE(manager.RaycastTest(Ray(Vector3f(0, 10, 0), Vector3f(0, -1, 0)), 9, 2));
    for (float distance : { -1.0f, kNaN })
        EXPECT_FALSE(manager.Raycast(Ray(Vector3f(0, 10, 0), Vector3f(0, -1, 0)), distance, hit, -1)) << distance;
}

TEST_F(PhysicsQueryTest, RaycastAllReportsEveryColliderAlongTheRayOnceInCreationOrder)
{
    PhysicsManager& manager = FreshBodyScene();
    // The farther box is made first on purpose. The full list follows the order of creation, 14.5
    // before 7.5, while the single Raycast below must still pick the nearest.
    BoxCollider& far = AddBox(MakeObject("Far", Vector3f(0, 0, 10)));
    Vorna::GameObject& near = MakeObject("Near", Vector3f(0, 0, 3));
    AddRigidbody(near).SetIsKinematic(true);
    SphereCollider& sphere = AddSphere(near);
    const std::vector<RaycastHit>& hits = manager.RaycastAll(Ray(Vector3f(0, 0, -5), Vector3f(0, 0, 1)), kInfinity, -1);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, &far);
    EXPECT_NEAR(hits[0].distance, 14.5f, 1e-4f);
    EXPECT_EQ(hits[1].collider, &sphere);
    EXPECT_NEAR(hits[1].distance, 7.5f, 1e-4f);
    RaycastHit hit;
    ASSERT_TRUE(manager.Raycast(Ray(Vector3f(0, 0, -5), Vector3f(0, 0, 1)), kInfinity, hit, -1));
    EXPECT_EQ(hit.collider, &sphere);
}

TEST_F(PhysicsQueryTest, CapsuleCastsReportTheSweptDistance)
{
    PhysicsManager& manager = FreshBodyScene();
    BoxCollider& wall = AddBox(MakeObject("Wall", Vector3f(0, 0, 10)), Vector3f(10, 10, 1));
    AddSphere(MakeObject("Ball", Vector3f(0, 0, 20)), 1.0f);
    RaycastHit hit;
    ASSERT_TRUE(manager.CapsuleCast(Vector3f(0, -1, 0), Vector3f(0, 1, 0), 0.5f, Vector3f(0, 0, 1), hit, kInfinity, -1));
    EXPECT_EQ(hit.collider, &wall);
    // The wall's front is at 9.5 and the capsule's radius is 0.5, so it travels 9 before touching.
    EXPECT_NEAR(hit.distance, 9.0f, 0.02f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 0.01f);
    EXPECT_FALSE(manager.CapsuleCast(Vector3f(0, -1, 0), Vector3f(0, 1, 0), 0.5f, Vector3f(0, 0, 1), hit, 5, -1));
    EXPECT_FALSE(manager.CapsuleCast(Vector3f(0, -1, 0), Vector3f(0, 1, 0), kNaN, Vector3f(0, 0, 1), hit, 50, -1));
    wall.GetGameObject()->SetLayer(3);
    const std::vector<RaycastHit>& all = manager.CapsuleCastAll(Vector3f(0, -1, 0), Vector3f(0, 1, 0), 0.5f, Vector3f(0, 0, 1), 50, -1);
    ASSERT_EQ(all.size(), 2u);
    // The ball's front is at 19, less the radius of 0.5. The sweep passes through the wall and
    // still reports what lies behind it.
    EXPECT_NEAR(all[1].distance, 18.5f, 0.02f);
    EXPECT_EQ(manager.CapsuleCastAll(Vector3f(0, -1, 0), Vector3f(0, 1, 0), 0.5f, Vector3f(0, 0, 1), 50, ~(1 << 3)).size(), 1u);
}

TEST_F(PhysicsQueryTest, SweepsNameTheChildColliderOfACompoundBodyTheyHit)
{
    PhysicsManager& manager = FreshBodyScene();
    Vorna::GameObject& body = MakeObject("Body", Vector3f(0, 0, 10));
    AddRigidbody(body).SetIsKinematic(true);
    BoxCollider* parts[2];
    for (int i = 0; i < 2; ++i)
    {
        Vorna::GameObject& part = MakeObject("Part", Vector3f(i == 0 ? -2.0f : 2.0f, 0, 10));
        // The parts are made at their world positions before they are attached, and stay there.
        // The casts below at x = -2 and 2 depend on that.
        TransformOf(part).SetParent(&TransformOf(body));
        parts[i] = &AddBox(part);
    }
    for (int i = 0; i < 2; ++i)
    {
        float x = i == 0 ? -2.0f : 2.0f;
        RaycastHit hit;
        ASSERT_TRUE(manager.CapsuleCast(Vector3f(x, -0.5f, 0), Vector3f(x, 0.5f, 0), 0.25f, Vector3f(0, 0, 1), hit, 20, -1)) << i;
        EXPECT_EQ(hit.collider, parts[i]) << i;
        // The front faces are at 9.5, less the radius of 0.25.
        EXPECT_NEAR(hit.distance, 9.25f, 0.02f) << i;
    }
    // This capsule lies across both parts, and they count as two hits although they share one
    // body.
    EXPECT_EQ(manager.CapsuleCastAll(Vector3f(-2, 0, 0), Vector3f(2, 0, 0), 0.25f, Vector3f(0, 0, 1), 20, -1).size(), 2u);
}

TEST_F(PhysicsQueryTest, ABodySweepsItsOwnShapesAgainstTheOthers)
{
    FreshBodyScene();
    AddBox(MakeObject("Floor", Vector3f(0, -0.5f, 0)), Vector3f(10, 1, 10));
    Vorna::GameObject& crate = MakeObject("Crate", Vector3f(0, 5, 0));
    Rigidbody& body = AddRigidbody(crate);
    AddBox(crate);
    RaycastHit hit;
    ASSERT_TRUE(body.SweepTest(Vector3f(0, -1, 0), kInfinity, hit));
    // The crate's bottom is at 4.5 and the floor's top at 0. A limit of 4 falls short, and the
    // crate's own box is not among the results.
    EXPECT_NEAR(hit.distance, 4.5f, 0.02f);
    EXPECT_FALSE(body.SweepTest(Vector3f(0, -1, 0), 4, hit));
    EXPECT_EQ(body.SweepTestAll(Vector3f(0, -1, 0), 10).size(), 1u);
}

TEST_F(PhysicsQueryTest, LayerCollisionSwitchesAreSymmetricAndCheckTheirRange)
{
    PhysicsManager& manager = FreshBodyScene();
    manager.IgnoreLayerCollision(3, 5, true);
    EXPECT_TRUE(manager.GetIgnoreLayerCollision(5, 3));
    // The switch was set as (3, 5), but row 5 of the matrix has bit 3 cleared as well.
    EXPECT_EQ(manager.GetLayerCollisionMatrix()[5] >> 3 & 1u, 0u);
    manager.IgnoreLayerCollision(5, 3, false);
    EXPECT_FALSE(manager.GetIgnoreLayerCollision(3, 5));
    std::vector<PhysicsLogLine>& log = RecordPhysicsLog();
    // Valid layers run from 0 to 31. This call and the query with -1 log one message each, and the
    // query answers false.
    manager.IgnoreLayerCollision(32, 1, true);
    EXPECT_FALSE(manager.GetIgnoreLayerCollision(1, -1));
    StopPhysicsLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].message, "layer numbers must be between 0 and 32");
    EXPECT_EQ(log[1].message, "layer numbers must be between 0 and 32");
}

TEST_F(PhysicsQueryTest, IgnoredColliderPairsPassThroughEachOther)
{
    PhysicsManager& manager = FreshBodyScene();
    BoxCollider& floor = AddBox(MakeObject("Floor", Vector3f(0, -0.5f, 0)), Vector3f(10, 1, 10));
    Vorna::GameObject& crate = MakeObject("Crate", Vector3f(0, 1, 0));
    AddRigidbody(crate);
    BoxCollider& box = AddBox(crate);
    // Both colliders are enabled at this point, which the call requires. The end of the test
    // disables one and expects the message instead.
    manager.IgnoreCollision(floor, box, true);
    StepPhysics(manager, 50);
    // The floor spans -1 to 0, so a centre below -1 shows that the crate went through; otherwise
    // it would rest at 0.5.
    EXPECT_LT(TransformOf(crate).GetPosition().y, -1.0f);
    box.SetEnabled(false);
    std::vector<PhysicsLogLine>& log = RecordPhysicsLog();
    manager.IgnoreCollision(floor, box, false);
    StopPhysicsLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].message, "Ignore collision failed. Both colliders need to be activated when calling this IgnoreCollision");
}
} // namespace
