/*
 * Google Test cases that put mesh colliders on small generated meshes and check which cooked kit
 * mesh each shape uses, when a mesh is cooked or released, and what rays and falling bodies meet.
 * Sharing is judged by comparing kit mesh pointers and by differences in PhysicsKitLiveMeshCount,
 * so a test takes its baseline at a chosen moment and not at zero. The fixture owns the meshes,
 * and each test starts with FreshBodyScene before it makes objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Platform/PhysicsKit/PhysicsKitActor.h"
#include "Platform/PhysicsKit/PhysicsKitMesh.h"
#include "Platform/PhysicsKit/PhysicsKitShape.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Dynamics/MeshCollider.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Dynamics/RaycastHit.h"
#include "Runtime/Dynamics/Rigidbody.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Camera/Renderers/MeshFilter.h"
#include "Runtime/Geometry/Ray.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Tests/Runtime/Dynamics/BodyTestSupport.h"

namespace
{
class MeshColliderTest : public ::testing::Test
{
protected:
    // Game objects go first, so the colliders are gone before the meshes they point at. A test
    // that destroys a mesh itself has to take it out of the list beforehand, or it would be
    // destroyed twice.
    void TearDown() override
    {
        DestroyMadeObjects();
        for (Mesh* mesh : meshes)
            DestroySingleObject(mesh);
    }

    // The new mesh has no vertices or triangles, so it also serves as the empty mesh in the setter
    // test. The fixture keeps ownership; callers must not delete it.
    Mesh& NewMesh()
    {
        Mesh* mesh = static_cast<Mesh*>(Object::CreateObjectByClassID(Mesh::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
        meshes.push_back(mesh);
        return *mesh;
    }

    // An n x n grid of cells one unit wide in the xz plane around the origin, each vertex once.
    Mesh& Floor(int n)
    {
        Mesh& mesh = NewMesh();
        std::vector<Vector3f> points;
        // There are (n + 1) squared vertices, stored row by row along z. With n = 2 the
        // coordinates are -1, 0 and 1, giving 9 points.
        for (int r = 0; r <= n; ++r)
            for (int c = 0; c <= n; ++c)
                points.push_back(Vector3f(c - 0.5f * n, 0, r - 0.5f * n));
        std::vector<SInt32> triangles;
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c)
            {
                // The row stride is n + 1. For n = 2, r = 1, c = 0 this gives a = 3, b = 4, d = 6,
                // e = 7, so the triangles are (3, 6, 4) and (4, 6, 7). In this order the
                // right-hand rule gives both a normal along +y.
                SInt32 a = r * (n + 1) + c, b = a + 1, d = a + n + 1, e = d + 1;
                triangles.insert(triangles.end(), { a, d, b, b, d, e });
            }
        mesh.SetVertices(points.data(), UInt32(points.size()));
        EXPECT_TRUE(mesh.SetSubMeshTriangles(triangles.data(), UInt32(triangles.size()), 0, false));
        // Holds the vertices of the latest floor only; a second call replaces them.
        floorPoints = points;
        return mesh;
    }

    // The bits of the index choose the corner: bit 0 is x, bit 1 is y, bit 2 is z. Corner 5 is
    // therefore (0.5, -0.5, 0.5). The 12 triangles, two for each face, are all wound so that the
    // right-hand rule points outwards.
    Mesh& Cube()
    {
        Mesh& mesh = NewMesh();
        std::vector<Vector3f> corners;
        for (int i = 0; i < 8; ++i)
            corners.push_back(Vector3f((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f));
        mesh.SetVertices(corners.data(), 8);
        const SInt32 triangles[36] = { 0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4, 2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5 };
        EXPECT_TRUE(mesh.SetSubMeshTriangles(triangles, 36, 0, false));
        return mesh;
    }

    MeshCollider& AddMeshCollider(Vorna::GameObject& gameObject, Mesh& mesh, bool convex = false)
    {
        MeshCollider& collider = *static_cast<MeshCollider*>(AddComponent(gameObject, MeshCollider::GetClassIDStatic()));
        // The convex flag is set while the collider has no mesh yet, so the shape is built once,
        // in its final kind. The other order could cook triangle data first and disturb the live
        // counts that tests compare.
        collider.SetConvex(convex);
        collider.SetSharedMesh(&mesh);
        return collider;
    }

    std::vector<Mesh*> meshes;
    std::vector<Vector3f> floorPoints;
};

TEST_F(MeshColliderTest, UnscaledCollidersShareOneCookedMeshAndAnyOtherScaleCooksItsOwn)
{
    FreshBodyScene();
    Mesh& mesh = Floor(2);
    MeshCollider& first = AddMeshCollider(MakeObject("First", Vector3f(0, 0, 0)), mesh);
    // Taken after the first collider has made the mesh's shared data, so an equal count later
    // proves that the second collider cooked nothing.
    const int live = PhysicsKitLiveMeshCount();
    MeshCollider& second = AddMeshCollider(MakeObject("Second", Vector3f(5, 0, 0)), mesh);
    ASSERT_NE(first.GetShape(), nullptr);
    ASSERT_NE(second.GetShape(), nullptr);
    EXPECT_TRUE(first.UsesSharedData());
    EXPECT_TRUE(second.UsesSharedData());
    EXPECT_EQ(first.GetShape()->GetMesh(), second.GetShape()->GetMesh());
    EXPECT_EQ(live, PhysicsKitLiveMeshCount());

    // A parent's scale counts too.
    Vorna::GameObject& parent = MakeObject("Parent", Vector3f(0, 0, 10), Vector3f(2, 2, 2));
    Vorna::GameObject& child = MakeObject("Child", Vector3f(0, 0, 10));
    TransformOf(child).SetParent(&TransformOf(parent));
    // The child's own scale is set after the reparenting, so its world scale is exactly the
    // parent's 2, whatever SetParent did to the local scale.
    TransformOf(child).SetLocalScale(Vector3f(1, 1, 1));
    MeshCollider& scaled = AddMeshCollider(child, mesh);
    ASSERT_NE(scaled.GetShape(), nullptr);
    EXPECT_FALSE(scaled.UsesSharedData());
    EXPECT_NE(scaled.GetShape()->GetMesh(), first.GetShape()->GetMesh());
    EXPECT_EQ(live + 1, PhysicsKitLiveMeshCount());
    float lo[3], hi[3];
    scaled.GetShape()->GetWorldBounds(lo, hi);
    // The floor is 2 units wide and the parent doubles it, hence 4.
    EXPECT_NEAR(hi[0] - lo[0], 4.0f, 1e-3f);

    // The private mesh goes with its shape; back to no scale the shared one is used again.
    TransformOf(parent).SetLocalScale(Vector3f(1, 1, 1));
    ASSERT_NE(scaled.GetShape(), nullptr);
    EXPECT_TRUE(scaled.UsesSharedData());
    EXPECT_EQ(live, PhysicsKitLiveMeshCount());
    // The mesh's shared convex mesh is cooked on its first request.
    scaled.SetConvex(true);
    const int withConvex = PhysicsKitLiveMeshCount();
    EXPECT_EQ(live + 1, withConvex);
    // A scale on a convex collider adds a private convex mesh on top of the shared triangle and
    // convex ones.
    TransformOf(child).SetLocalScale(Vector3f(1, 3, 1));
    EXPECT_FALSE(scaled.UsesSharedData());
    EXPECT_EQ(withConvex + 1, PhysicsKitLiveMeshCount());
    DestroyObjectImmediate(&child);
    // Only the private copy leaves with the child. The shared convex mesh stays with the Mesh, so
    // the count returns to withConvex and not to live.
    EXPECT_EQ(withConvex, PhysicsKitLiveMeshCount());
}

TEST_F(MeshColliderTest, DestroyingTheMeshRemovesEveryShapeMadeFromIt)
{
    FreshBodyScene();
    Mesh& mesh = Floor(1);
    MeshCollider& shared = AddMeshCollider(MakeObject("Shared", Vector3f(0, 0, 0)), mesh);
    // Convex and scaled, so this collider can use neither the shared triangle mesh nor a shared
    // convex one.
    MeshCollider& scaled = AddMeshCollider(MakeObject("Scaled", Vector3f(3, 0, 0), Vector3f(2, 1, 1)), mesh, true);
    ASSERT_NE(shared.GetShape(), nullptr);
    ASSERT_NE(scaled.GetShape(), nullptr);
    const int live = PhysicsKitLiveMeshCount();
    // The mesh is destroyed by hand on the next line, so TearDown must no longer find it in the
    // list.
    meshes.clear();
    DestroySingleObject(&mesh);
    EXPECT_EQ(shared.GetShape(), nullptr);
    EXPECT_EQ(scaled.GetShape(), nullptr);
    // The private convex copy and the mesh's shared triangle mesh are both gone.
    EXPECT_EQ(live - 2, PhysicsKitLiveMeshCount());
    EXPECT_EQ(shared.GetSharedMesh(), nullptr);
}

TEST_F(MeshColliderTest, ARayAtATrianglesCentroidHitsThatTriangleAtAThirdAThird)
{
    PhysicsManager& manager = FreshBodyScene();
    Mesh& mesh = Floor(3);
    Vorna::GameObject& floor = MakeObject("Floor", Vector3f(1, 2, -1));
    // The offset and the tilt make local and world space differ, so a hit computed in the wrong
    // space would fail the checks below.
    TransformOf(floor).SetRotation(AxisAngleToQuaternion(Vector3f(0, 0, 1), 0.3f));
    MeshCollider& collider = AddMeshCollider(floor, mesh);
    ASSERT_NE(collider.GetShape(), nullptr);
    const std::vector<Vector3f> v = floorPoints;
    std::vector<UInt32> indices;
    mesh.GetTriangles(indices);
    // 3 x 3 cells with 2 triangles of 3 indices each make 54.
    ASSERT_EQ(54u, indices.size());
    Transform& transform = TransformOf(floor);
    const Vector3f up = transform.TransformDirection(Vector3f(0, 1, 0));
    for (UInt32 t = 0; t < 18; ++t)
    {
        SCOPED_TRACE(t);
        // At the centroid all three barycentric weights are one third. Triangle 0 has the corners
        // (-1.5, 0, -1.5), (-1.5, 0, -0.5) and (-0.5, 0, -1.5), so its centroid is about (-1.167,
        // 0, -1.167).
        Vector3f centroid = (v[indices[3 * t]] + v[indices[3 * t + 1]] + v[indices[3 * t + 2]]) / 3.0f;
        Vector3f target = transform.TransformPoint(centroid);
        RaycastHit hit;
        ASSERT_TRUE(manager.Raycast(Ray(target + up * 5.0f, -up), 10, hit, -1));
        // The face number is the triangle's place in the index list, so cooking must not let a
        // reordering of triangles show.
        EXPECT_EQ(t, hit.faceID);
        EXPECT_NEAR(hit.u, 1.0f / 3.0f, 1e-4f);
        EXPECT_NEAR(hit.v, 1.0f / 3.0f, 1e-4f);
        EXPECT_NEAR(hit.distance, 5.0f, 1e-4f);
        EXPECT_NEAR(Dot(hit.normal, up), 1.0f, 1e-4f);
        EXPECT_EQ(&collider, hit.collider);
    }
    // From below the normal turns towards the ray; past the edge nothing is hit.
    RaycastHit below;
    ASSERT_TRUE(manager.Raycast(Ray(transform.TransformPoint(Vector3f(0.2f, -1, 0.1f)), up), 10, below, -1));
    EXPECT_NEAR(Dot(below.normal, up), -1.0f, 1e-4f);
    RaycastHit none;
    // The floor ends at 1.5 in local x, so a ray at 1.6 just misses it.
    EXPECT_FALSE(manager.Raycast(Ray(transform.TransformPoint(Vector3f(1.6f, 1, 0)), -up), 10, none, -1));
}

TEST_F(MeshColliderTest, AConvexCubeFallsOntoATriangleFloorAndRestsOnIt)
{
    PhysicsManager& manager = FreshBodyScene();
    AddMeshCollider(MakeObject("Floor", Vector3f(0, 0, 0)), Floor(4));
    Vorna::GameObject& box = MakeObject("Box", Vector3f(0.3f, 2, 0.2f));
    // The body is there before the collider, and the new shape has to end up on that body's actor,
    // which is checked below.
    Rigidbody& body = AddRigidbody(box);
    MeshCollider& hull = AddMeshCollider(box, Cube(), true);
    ASSERT_NE(hull.GetShape(), nullptr);
    EXPECT_EQ(kPhysicsKitShapeConvexMesh, hull.GetShape()->GetType());
    EXPECT_EQ(&hull.GetShape()->GetActor(), body.GetActor());
    StepPhysics(manager, 150);
    // The cube's half edge is 0.5, so its centre rests at that height above the floor at 0.
    EXPECT_NEAR(TransformOf(box).GetPosition().y, 0.5f, 0.03f);
    EXPECT_NEAR(Magnitude(body.GetVelocity()), 0, 0.05f);
    // Overlaps and rays see the hull exactly.
    std::vector<Collider*> found = manager.OverlapSphere(Vector3f(0.3f, 1.2f, 0.2f), 0.25f, -1);
    EXPECT_NE(std::find(found.begin(), found.end(), &hull), found.end());
}

TEST_F(MeshColliderTest, AMeshChangedAfterCookingLeavesShapesAsTheyWereAndLaterCollidersCookTheirOwn)
{
    PhysicsManager& manager = FreshBodyScene();
    Mesh& mesh = Floor(1);
    MeshCollider& before = AddMeshCollider(MakeObject("Before", Vector3f(0, 0, 0)), mesh);
    ASSERT_TRUE(before.UsesSharedData());
    std::vector<Vector3f> raised = floorPoints;
    for (Vector3f& p : raised)
        p.y = 1;
    mesh.SetVertices(raised.data(), UInt32(raised.size()));
    RaycastHit hit;
    // The ray is moved off the centre by 0.1 in x and z, away from the diagonal edge the two
    // triangles share. The old shape still answers at height 0 although the vertices are now at 1.
    ASSERT_TRUE(manager.Raycast(Ray(Vector3f(0.1f, 5, 0.1f), Vector3f(0, -1, 0)), 10, hit, -1));
    EXPECT_NEAR(hit.point.y, 0, 1e-4f);
    MeshCollider& after = AddMeshCollider(MakeObject("After", Vector3f(5, 0, 0)), mesh);
    ASSERT_NE(after.GetShape(), nullptr);
    // The shared data was cooked from the old vertices and no longer fits, so this collider cooks
    // the raised ones and is hit at height 1.
    EXPECT_FALSE(after.UsesSharedData());
    ASSERT_TRUE(manager.Raycast(Ray(Vector3f(5.1f, 5, 0.1f), Vector3f(0, -1, 0)), 10, hit, -1));
    EXPECT_NEAR(hit.point.y, 1, 1e-4f);
}

TEST_F(MeshColliderTest, SettersRebuildOnlyWhenTheyShould)
{
    FreshBodyScene();
    Mesh& mesh = Floor(1);
    Vorna::GameObject& go = MakeObject("Floor", Vector3f(0, 0, 0));
    MeshCollider& collider = AddMeshCollider(go, mesh);
    PhysicsKitShape* shape = collider.GetShape();
    ASSERT_NE(shape, nullptr);
    collider.SetSharedMesh(&mesh);
    // Setting the same mesh again must keep the very same shape object, not an equal new one.
    EXPECT_EQ(shape, collider.GetShape());
    collider.SetSmoothSphereCollisions(true);
    ASSERT_NE(collider.GetShape(), nullptr);
    EXPECT_EQ(1u, collider.GetShape()->GetMeshFlags());
    // The collider is not convex already, so this call must leave a triangle mesh shape in place.
    collider.SetConvex(false);
    EXPECT_EQ(kPhysicsKitShapeTriangleMesh, collider.GetShape()->GetType());
    collider.SetSharedMesh(nullptr);
    EXPECT_EQ(collider.GetShape(), nullptr);
    // An empty mesh makes no shape.
    collider.SetSharedMesh(&NewMesh());
    EXPECT_EQ(collider.GetShape(), nullptr);
    // A disabled collider on an active object still builds.
    collider.SetEnabled(false);
    collider.SetSharedMesh(&mesh);
    EXPECT_NE(collider.GetShape(), nullptr);
}

TEST_F(MeshColliderTest, ReparentingUnderAnotherBodyMovesTheShapeWithoutCooking)
{
    FreshBodyScene();
    Mesh& mesh = Cube();
    Vorna::GameObject& first = MakeObject("First", Vector3f(0, 5, 0));
    AddRigidbody(first);
    Vorna::GameObject& second = MakeObject("Second", Vector3f(4, 5, 0));
    Rigidbody& secondBody = AddRigidbody(second);
    // The uneven scale gives the part a private cooked mesh, the kind that a needless rebuild
    // would cook again.
    Vorna::GameObject& part = MakeObject("Part", Vector3f(0, 5, 0), Vector3f(1, 2, 1));
    TransformOf(part).SetParent(&TransformOf(first));
    MeshCollider& collider = AddMeshCollider(part, mesh, true);
    ASSERT_NE(collider.GetShape(), nullptr);
    PhysicsKitMesh* cooked = collider.GetShape()->GetMesh();
    const int live = PhysicsKitLiveMeshCount();
    TransformOf(part).SetParent(&TransformOf(second));
    ASSERT_NE(collider.GetShape(), nullptr);
    EXPECT_EQ(&collider.GetShape()->GetActor(), secondBody.GetActor());
    // Neither parent is given a scale, so the part's world scale stays (1, 2, 1) and the cooked
    // mesh still fits. Only the actor that carries the shape changes.
    EXPECT_EQ(cooked, collider.GetShape()->GetMesh());
    EXPECT_EQ(live, PhysicsKitLiveMeshCount());
}
} // namespace

TEST_F(MeshColliderTest, ANewColliderTakesTheMeshFiltersMesh)
{
    FreshBodyScene();
    Mesh& mesh = Floor(1);
    Vorna::GameObject& go = MakeObject("Filtered", Vector3f(0, 0, 0));
    MeshFilter& filter = *static_cast<MeshFilter*>(AddComponent(go, MeshFilter::GetClassIDStatic()));
    // The filter needs its mesh before the collider is added, because the collider takes it over
    // at that moment. AddMeshCollider is avoided here since it would set the mesh itself.
    filter.SetSharedMesh(&mesh);
    MeshCollider& collider = *static_cast<MeshCollider*>(AddComponent(go, MeshCollider::GetClassIDStatic()));
    EXPECT_EQ(&mesh, collider.GetSharedMesh());
    EXPECT_NE(collider.GetShape(), nullptr);
}

TEST_F(MeshColliderTest, ClearingTheMeshLeavesLiveShapesOnTheirCookedDataUntilTheyGo)
{
    PhysicsManager& manager = FreshBodyScene();
    Mesh& mesh = Floor(2);
    MeshCollider& collider = AddMeshCollider(MakeObject("Floor", Vector3f(0, 0, 0)), mesh);
    ASSERT_TRUE(collider.UsesSharedData());
    const int live = PhysicsKitLiveMeshCount();
    // Clearing makes the Mesh give up its cooked data, but the shape goes on using it: the ray
    // still hits and the count is unchanged.
    mesh.Clear(false);
    StepPhysics(manager, 2);
    RaycastHit hit;
    EXPECT_TRUE(manager.Raycast(Ray(Vector3f(0.1f, 5, 0.1f), Vector3f(0, -1, 0)), 10, hit, -1));
    EXPECT_EQ(live, PhysicsKitLiveMeshCount());
    collider.SetSharedMesh(nullptr);
    // The shape was the last user, so removing it releases the cooked mesh. Had the Mesh kept its
    // hold, the count would not drop.
    EXPECT_EQ(live - 1, PhysicsKitLiveMeshCount());
}
