/*
 * Checks how box, sphere and capsule colliders turn their size, transform scale, layer and parent
 * body into the shape held by the physics kit. Each test starts with FreshBodyScene, builds its
 * objects through the support helpers, and then reads the kit shape or its actor rather than
 * trusting the component's own fields. KitDimensions is the shared way to read sizes, and TearDown
 * destroys the made objects so that they do not reach the next test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Platform/PhysicsKit/PhysicsKitActor.h"
#include "Platform/PhysicsKit/PhysicsKitShape.h"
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

namespace
{
class ColliderTest : public ::testing::Test
{
protected:
    void TearDown() override { DestroyMadeObjects(); }
};

// Reads the sizes held by the kit shape, not those stored on the component. No test expects -1, so
// a collider without a shape fails its comparison instead of dereferencing null.
Vector3f KitDimensions(Collider& collider)
{
    Vector3f d(-1, -1, -1);
    if (collider.GetShape() != nullptr)
        collider.GetShape()->GetDimensions(d.GetPtr());
    return d;
}

TEST_F(ColliderTest, ScaleIsFoldedIntoTheKitDimensions)
{
    FreshBodyScene();
    // Half extents are half the size times the absolute scale: a unit box scaled by (2, 1, -3)
    // gives 1, 0.5 and 1.5, so a mirrored axis still has a positive extent.
    BoxCollider& box = AddBox(MakeObject("Box", Vector3f(0, 0, 0), Vector3f(2, 1, -3)));
    EXPECT_FLOAT_EQ(KitDimensions(box).x, 1.0f);
    EXPECT_FLOAT_EQ(KitDimensions(box).y, 0.5f);
    EXPECT_FLOAT_EQ(KitDimensions(box).z, 1.5f);

    // A sphere has one radius, so the largest scale component decides it: 0.5 * 3 = 1.5. A zero
    // scale ends at a floor of 0.00001 rather than at zero.
    SphereCollider& stretched = AddSphere(MakeObject("Sphere", Vector3f(5, 0, 0), Vector3f(1, 3, 2)), 0.5f);
    EXPECT_FLOAT_EQ(KitDimensions(stretched).x, 1.5f);
    SphereCollider& flat = AddSphere(MakeObject("Flat", Vector3f(10, 0, 0), Vector3f(0, 0, 0)), 0.5f);
    EXPECT_FLOAT_EQ(KitDimensions(flat).x, 0.00001f);

    // The kit height is that of the cylinder between the caps: the scaled height less twice the
    // scaled radius. Height 3 with radius 0.5 gives 2; height 1 gives 0, which is raised to
    // 0.00001. In the last row the height takes the y scale although the direction is 0: 3 * 2 - 1
    // = 5.
    struct
    {
        float radius, height;
        Vector3f scale;
        int direction;
        float kitRadius, kitHeight;
    } capsules[] = {
        { 0.5f, 1.0f, Vector3f(1, 1, 1), 1, 0.5f, 0.00001f },
        { 0.5f, 3.0f, Vector3f(1, 1, 1), 1, 0.5f, 2.0f },
        { 0.5f, 3.0f, Vector3f(1, 2, 1), 0, 0.5f, 5.0f },
    };
    for (auto& c : capsules)
    {
        CapsuleCollider& capsule = AddCapsule(MakeObject("Capsule", Vector3f(20, 0, 0), c.scale), c.radius, c.height, c.direction);
        EXPECT_FLOAT_EQ(KitDimensions(capsule).x, c.kitRadius);
        EXPECT_FLOAT_EQ(KitDimensions(capsule).y, c.kitHeight);
    }
}

TEST_F(ColliderTest, ChangingACapsuleRadiusUpdatesItsCylinderInPlace)
{
    FreshBodyScene();
    CapsuleCollider& capsule = AddCapsule(MakeObject("Capsule", Vector3f(0, 0, 0)), 0.5f, 3.0f);
    // Kept to tell an update in place from a rebuild. With height 3, a radius of 1 leaves 3 - 2 =
    // 1 of cylinder, and the later y scale of 2 makes it 6 - 2 = 4.
    PhysicsKitShape* shape = capsule.GetShape();
    capsule.SetRadius(1.0f);
    EXPECT_EQ(capsule.GetShape(), shape);
    EXPECT_FLOAT_EQ(KitDimensions(capsule).x, 1.0f);
    EXPECT_FLOAT_EQ(KitDimensions(capsule).y, 1.0f);
    TransformOf(*capsule.GetGameObject()).SetLocalScale(Vector3f(1, 2, 1));
    EXPECT_EQ(capsule.GetShape(), shape);
    EXPECT_FLOAT_EQ(KitDimensions(capsule).y, 4.0f);
}

TEST_F(ColliderTest, ATriggerNeverChangesTheBodysMass)
{
    FreshBodyScene();
    Vorna::GameObject& crate = MakeObject("Crate", Vector3f(0, 0, 0));
    Rigidbody& body = AddRigidbody(crate);
    AddBox(crate);
    // The baseline has to be taken before the sensor exists. A solid sphere of radius 2 at x = 3
    // would pull the centre of mass away from 0 and raise the inertia.
    Vector3f inertia = body.GetInertiaTensor();
    Vorna::GameObject& sensor = MakeObject("Sensor", Vector3f(3, 0, 0));
    TransformOf(sensor).SetParent(&TransformOf(crate));
    AddSphere(sensor, 2.0f).SetIsTrigger(true);
    EXPECT_FLOAT_EQ(body.GetCenterOfMass().x, 0.0f);
    EXPECT_FLOAT_EQ(body.GetInertiaTensor().x, inertia.x);
}

TEST_F(ColliderTest, DisablingReleasesTheShapeAndBoundsFallBackToThePosition)
{
    FreshBodyScene();
    Vorna::GameObject& wall = MakeObject("Wall", Vector3f(1, 2, 3));
    BoxCollider& box = AddBox(wall, Vector3f(2, 2, 2));
    EXPECT_FLOAT_EQ(box.GetBounds().GetExtent().x, 1.0f);
    // Without a shape the bounds shrink to zero extent at the transform's position, here (1, 2,
    // 3).
    box.SetEnabled(false);
    EXPECT_EQ(box.GetShape(), nullptr);
    AABB bounds = box.GetBounds();
    EXPECT_FLOAT_EQ(bounds.GetCenter().y, 2.0f);
    EXPECT_FLOAT_EQ(bounds.GetExtent().x, 0.0f);
    box.SetEnabled(true);
    ASSERT_NE(box.GetShape(), nullptr);
    // The box spans 0 to 2 in x, so 1.5 is inside and comes back unchanged, while 10 is clamped to
    // 2.
    EXPECT_EQ(box.ClosestPointOnBounds(Vector3f(1.5f, 2, 3)).x, 1.5f);
    EXPECT_FLOAT_EQ(box.ClosestPointOnBounds(Vector3f(10, 2, 3)).x, 2.0f);
}

TEST_F(ColliderTest, ALayerChangeRegroupsTheShapeWithoutRebuildingIt)
{
    FreshBodyScene();
    Vorna::GameObject& wall = MakeObject("Wall", Vector3f(0, 0, 0));
    BoxCollider& box = AddBox(wall);
    PhysicsKitShape* shape = box.GetShape();
    wall.SetLayer(9);
    // The group equals the layer number, and the unchanged pointer shows that it was written to
    // the existing shape.
    EXPECT_EQ(box.GetShape(), shape);
    EXPECT_EQ(shape->GetGroup(), 9);
}

TEST_F(ColliderTest, ReparentingMovesTheShapeToTheNewBody)
{
    FreshBodyScene();
    Vorna::GameObject& first = MakeObject("First", Vector3f(0, 0, 0));
    Rigidbody& firstBody = AddRigidbody(first);
    Vorna::GameObject& second = MakeObject("Second", Vector3f(5, 0, 0));
    Rigidbody& secondBody = AddRigidbody(second);
    Vorna::GameObject& part = MakeObject("Part", Vector3f(0, 1, 0));
    TransformOf(part).SetParent(&TransformOf(first));
    SphereCollider& sphere = AddSphere(part);
    EXPECT_EQ(sphere.GetRigidbody(), &firstBody);
    TransformOf(part).SetParent(&TransformOf(second));
    EXPECT_EQ(sphere.GetRigidbody(), &secondBody);
    // The shape has to leave the old actor as well as join the new one, or the first body would go
    // on colliding with a part it no longer owns.
    EXPECT_EQ(firstBody.GetActor()->GetShapeCount(), 0);
    TransformOf(part).SetParent(nullptr);
    EXPECT_EQ(sphere.GetRigidbody(), nullptr);
    // With no body above it the collider keeps a shape, now on an actor that is not dynamic.
    ASSERT_NE(sphere.GetShape(), nullptr);
    EXPECT_FALSE(sphere.GetShape()->GetActor().IsDynamic());
}

TEST_F(ColliderTest, ABodyOnAnInactiveParentLeavesTheColliderStatic)
{
    FreshBodyScene();
    Vorna::GameObject& parent = MakeObject("Parent", Vector3f(0, 0, 0));
    AddRigidbody(parent);
    Vorna::GameObject& part = MakeObject("Part", Vector3f(0, 1, 0));
    TransformOf(part).SetParent(&TransformOf(parent));
    // The flag is cleared before the sphere is added, so the search for a body meets an inactive
    // parent. Setting it again afterwards does not attach the collider: the result found at
    // creation stands.
    parent.SetActiveFlagInternal(false);
    SphereCollider& sphere = AddSphere(part);
    parent.SetActiveFlagInternal(true);
    ASSERT_NE(sphere.GetShape(), nullptr);
    EXPECT_EQ(sphere.GetRigidbody(), nullptr);
}

TEST_F(ColliderTest, IllegalSizesAreRefusedWithTheirMessage)
{
    FreshBodyScene();
    Vorna::GameObject& wall = MakeObject("Wall", Vector3f(0, 0, 0));
    BoxCollider& box = AddBox(wall);
    // Recording spans both calls below, so a count of one means that together they log a single
    // message.
    std::vector<PhysicsLogLine>& log = RecordPhysicsLog();
    box.SetSize(Vector3f(std::numeric_limits<float>::quiet_NaN(), 1, 1));
    box.ReCreate();
    StopPhysicsLog();
    EXPECT_EQ(box.GetShape(), nullptr);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].message, "This collider has some illegal parameters. Choose 'Reset' in the component popup menu to fix it.");
}

TEST_F(ColliderTest, ARayAgainstOneColliderHitsItsSurfaceAndAnInfiniteRayActsAsTheLargest)
{
    FreshBodyScene();
    SphereCollider& sphere = AddSphere(MakeObject("Ball", Vector3f(0, 0, 0)), 1.0f);
    RaycastHit hit;
    // The ray starts at z = -5 and meets the unit sphere at z = -1, so the distance is 4 and the
    // normal points back along -z. A maximum of 3 falls short of that surface, and a negative
    // maximum hits nothing.
    ASSERT_TRUE(sphere.Raycast(Ray(Vector3f(0, 0, -5), Vector3f(0, 0, 1)), std::numeric_limits<float>::infinity(), hit));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-5f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-5f);
    EXPECT_EQ(hit.collider, &sphere);
    EXPECT_FALSE(sphere.Raycast(Ray(Vector3f(0, 0, -5), Vector3f(0, 0, 1)), 3.0f, hit));
    EXPECT_FALSE(sphere.Raycast(Ray(Vector3f(0, 0, -5), Vector3f(0, 0, 1)), -1.0f, hit));
}
} // namespace
