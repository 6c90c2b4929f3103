/*
 * Checks how a mesh's vertices and triangles become physics collision data: equal positions are
 * welded, triangles are cooked into a stream, and kit meshes are built from it and cached on the
 * mesh. Cooking is judged from outside, by reading words of the stream or by casting a ray at a
 * kit mesh made from it. The caching tests follow the count of live kit meshes and the dirty flag
 * through edits, clearing, destruction and threaded loading.
 */
#include <gtest/gtest.h>

#include <string.h>
#include <thread>

#include "Platform/PhysicsKit/PhysicsKitMesh.h"
#include "Platform/PhysicsKit/PhysicsKitStream.h"
#include "Runtime/Filters/Mesh/CollisionMeshData.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Tests/Runtime/Filters/Mesh/MeshTestSupport.h"

namespace
{
class CollisionMeshDataTest : public ::testing::Test
{
protected:
    void SetUp() override { InitializeMeshTestEngine(); }
};

// Words 2 and 4 of a cooked stream: its description flags and its triangle count.
uint32_t CookedWord(const PhysicsKitStream& stream, int word)
{
    // Copying the bytes avoids an unaligned read. Words count from zero, so word 4 is bytes 16 to
    // 19.
    uint32_t value = 0;
    memcpy(&value, stream.GetBytes().data() + word * 4, sizeof(value));
    return value;
}

void FillCube(Mesh& mesh)
{
    std::vector<Vector3f> corners;
    // The three low bits of i choose the signs of x, y and z: corner 5 is binary 101, so it lies
    // at (0.5, -0.5, 0.5).
    for (int i = 0; i < 8; ++i)
        corners.push_back(Vector3f((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f));
    mesh.SetVertices(corners.data(), 8);
    const SInt32 triangles[36] = { 0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4, 2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5 };
    ASSERT_TRUE(mesh.SetSubMeshTriangles(triangles, 36, 0, false));
}
} // namespace

TEST_F(CollisionMeshDataTest, AQuadWithTwoRepeatedCornersWeldsToFour)
{
    std::vector<Vector3f> positions = { Vector3f(0, 0, 0), Vector3f(0, 1, 0), Vector3f(1, 1, 0),
                                        Vector3f(0, 0, 0), Vector3f(1, 1, 0), Vector3f(1, 0, 0) };
    std::vector<UInt16> indices = { 0, 1, 2, 3, 4, 5 };
    std::vector<UInt16> remap;
    // Corners 3 and 4 repeat 0 and 2, so old vertex 5 moves down to slot 3. The indices started as
    // 0 to 5 in order, which is why the rewritten indices and the remap table come out equal.
    EXPECT_TRUE(WeldVertices(positions, indices, remap));
    ASSERT_EQ(4u, positions.size());
    EXPECT_EQ(Vector3f(1, 0, 0), positions[3]);
    EXPECT_EQ((std::vector<UInt16>{ 0, 1, 2, 0, 2, 3 }), indices);
    EXPECT_EQ((std::vector<UInt16>{ 0, 1, 2, 0, 2, 3 }), remap);
}

TEST_F(CollisionMeshDataTest, DistinctPositionsKeepTheArraysAsCopied)
{
    ScopedObject<Mesh> mesh;
    std::vector<Vector3f> grid = GridPositions(2, 1);
    mesh->SetVertices(grid.data(), uint32_t(grid.size()));
    std::vector<SInt32> triangles = GridTriangles(2, 1);
    ASSERT_TRUE(mesh->SetSubMeshTriangles(triangles.data(), uint32_t(triangles.size()), 0, false));
    std::vector<Vector3f> positions;
    std::vector<UInt16> indices, remap;
    ASSERT_TRUE(ExtractCollisionData(*mesh, positions, indices, remap));
    EXPECT_EQ(grid, positions);
    EXPECT_EQ(std::vector<UInt16>(triangles.begin(), triangles.end()), indices);
    EXPECT_FALSE(WeldVertices(positions, indices, remap));

    ScopedObject<Mesh> empty;
    EXPECT_FALSE(ExtractCollisionData(*empty, positions, indices, remap));
    EXPECT_EQ(nullptr, CreateCollisionMesh(*empty, false, Matrix4x4f::identity, 1));
}

TEST_F(CollisionMeshDataTest, SignedZerosHashAlikeAndWeld)
{
    // The two zeros compare equal but differ in their sign bit, so a hash over the raw bits could
    // put these points in different buckets and miss the weld.
    std::vector<Vector3f> positions = { Vector3f(0.0f, 1, 0.0f), Vector3f(-0.0f, 1, -0.0f) };
    std::vector<UInt16> indices = { 0, 1 };
    std::vector<UInt16> remap;
    EXPECT_TRUE(WeldVertices(positions, indices, remap));
    EXPECT_EQ(1u, positions.size());
}

TEST_F(CollisionMeshDataTest, StripsAreCookedAsTriangleListsAndOneTriangleTwice)
{
    ScopedObject<Mesh> strip;
    std::vector<Vector3f> grid = GridPositions(1, 1);
    strip->SetVertices(grid.data(), 4);
    const SInt32 indices[4] = { 0, 1, 2, 3 };
    ASSERT_TRUE(strip->SetSubMeshTriangles(indices, 4, 0, true));
    PhysicsKitStream stream;
    ASSERT_TRUE(CookCollisionMesh(*strip, false, Matrix4x4f::identity, 1, stream));
    EXPECT_EQ(2u, CookedWord(stream, 4));

    // A lone triangle also reports two, because it is cooked twice; the count in the stream is
    // therefore not a plain count of source triangles.
    ScopedObject<Mesh> single;
    single->SetVertices(grid.data(), 3);
    ASSERT_TRUE(single->SetSubMeshTriangles(indices, 3, 0, false));
    PhysicsKitStream once;
    ASSERT_TRUE(CookCollisionMesh(*single, false, Matrix4x4f::identity, 1, once));
    EXPECT_EQ(2u, CookedWord(once, 4));
}

TEST_F(CollisionMeshDataTest, AMirroredTransformFlipsTheFacingAndAScaledOneScales)
{
    ScopedObject<Mesh> cube;
    FillCube(*cube);
    // The value 4 in the transform type applies the scale and the value 8 sets the lowest flag
    // bit. The rows cover neither, both and each alone, so the two effects are seen to be
    // independent.
    struct Case
    {
        int transformType;
        uint32_t flags;
        float hitFraction;
    };
    // Scale 4 on x: the ray along x meets the face at x = -2 instead of -0.5.
    const Case cases[] = { { 1, 2, 0.45f }, { 8 | 4, 3, 0.3f }, { 4, 2, 0.3f }, { 8, 3, 0.45f } };
    Matrix4x4f scale;
    scale.SetScale(Vector3f(4, 1, 1));
    for (const Case& c : cases)
    {
        PhysicsKitStream stream;
        ASSERT_TRUE(CookCollisionMesh(*cube, false, scale, c.transformType, stream));
        EXPECT_EQ(c.flags, CookedWord(stream, 2)) << c.transformType;
        PhysicsKitMesh* kit = PhysicsKitCreateTriangleMesh(stream);
        ASSERT_NE(nullptr, kit);
        // The ray is 10 long and starts at x = -5, so the unscaled face gives 4.5 / 10 = 0.45 and
        // the scaled one 3 / 10 = 0.3. The offsets of 0.1 keep it off the diagonal where the
        // face's two triangles meet.
        const float from[3] = { -5, 0.1f, 0.1f }, to[3] = { 5, 0.1f, 0.1f };
        float fraction = 0, normal[3] = {};
        EXPECT_TRUE(PhysicsKitRaycastMesh(kit, from, to, fraction, normal));
        EXPECT_NEAR(c.hitFraction, fraction, 1e-4f) << c.transformType;
        // A kit mesh made straight from a stream has to be released by the test, unlike those
        // cached in CollisionMeshData.
        PhysicsKitReleaseMesh(kit);
    }
}

TEST_F(CollisionMeshDataTest, TheSharedKitMeshesBlockRaysAndAreReleasedWithTheMesh)
{
    // Other kit meshes may be alive already, so the counts are compared with this starting value
    // and not with zero.
    const int before = PhysicsKitLiveMeshCount();
    {
        ScopedObject<Mesh> cube;
        FillCube(*cube);
        CollisionMeshData& data = cube->GetCollisionData();
        PhysicsKitMesh* triangles = data.GetTriangleMesh(*cube);
        PhysicsKitMesh* hull = data.GetConvexMesh(*cube);
        ASSERT_NE(nullptr, triangles);
        ASSERT_NE(nullptr, hull);
        EXPECT_EQ(triangles, data.GetTriangleMesh(*cube));
        EXPECT_TRUE(PhysicsKitIsConvexMesh(hull));
        const float from[3] = { 0.1f, 5, 0.1f }, to[3] = { 0.1f, -5, 0.1f };
        float fraction = 0, normal[3] = {};
        EXPECT_TRUE(PhysicsKitRaycastMesh(triangles, from, to, fraction, normal));
        EXPECT_NEAR(0.45f, fraction, 1e-4f);
        EXPECT_EQ(before + 2, PhysicsKitLiveMeshCount());
        cube->Clear(false);
        EXPECT_EQ(before, PhysicsKitLiveMeshCount());
        // The mesh is filled and cooked once more so that something is cached when the scope ends;
        // the last count then tests destruction and not Clear.
        FillCube(*cube);
        data.GetTriangleMesh(*cube);
    }
    EXPECT_EQ(before, PhysicsKitLiveMeshCount());
}

TEST_F(CollisionMeshDataTest, ChangesMarkOnlyCachedDataDirty)
{
    ScopedObject<Mesh> cube;
    FillCube(*cube);
    std::vector<Vector3f> positions;
    cube->GetVertices(positions);
    // No kit mesh is cached yet, so nothing can go stale and the flag stays clear. The same call
    // after GetTriangleMesh sets it.
    cube->SetVertices(positions.data(), 8);
    EXPECT_FALSE(cube->IsCollisionDataDirty());
    cube->GetCollisionData().GetTriangleMesh(*cube);
    EXPECT_FALSE(cube->IsCollisionDataDirty());
    positions[0].x = -1;
    cube->SetVertices(positions.data(), 8);
    EXPECT_TRUE(cube->IsCollisionDataDirty());
}

TEST_F(CollisionMeshDataTest, UsageFlagFourPrecooksOnTheLoadingThreadAndTheAwakeMakesTheKitMesh)
{
    ScopedObject<Mesh> cube;
    FillCube(*cube);
    cube->SetMeshUsageFlags(kMeshUsagePrecookTriangles);
    const int before = PhysicsKitLiveMeshCount();
    std::thread loading([&cube]() { cube->ThreadAwake(); });
    loading.join();
    CollisionMeshData& data = cube->GetCollisionData();
    EXPECT_TRUE(data.HasCookedStreams());
    // The loading thread leaves cooked bytes behind and no kit mesh; AwakeAfterLoad makes the kit
    // mesh from them and uses up the streams.
    EXPECT_EQ(nullptr, data.GetCachedTriangleMesh());
    EXPECT_EQ(before, PhysicsKitLiveMeshCount());
    cube->AwakeAfterLoad(kDidLoadFromDisk | kDidLoadThreaded);
    EXPECT_FALSE(data.HasCookedStreams());
    ASSERT_NE(nullptr, data.GetCachedTriangleMesh());
    EXPECT_EQ(nullptr, data.GetCachedConvexMesh());
    EXPECT_FALSE(data.IsDirty());
    EXPECT_EQ(before + 1, PhysicsKitLiveMeshCount());
    // An awake that does not follow a read from a file finds the cached mesh stale.
    cube->AwakeAfterLoad(kDefaultAwakeFromLoad);
    EXPECT_TRUE(data.IsDirty());

    // The convex usage flag fills the convex slot and leaves the triangle slot empty.
    ScopedObject<Mesh> convex;
    FillCube(*convex);
    convex->SetMeshUsageFlags(kMeshUsagePrecookConvex);
    convex->ThreadAwake();
    convex->AwakeAfterLoad(kDidLoadFromDisk | kDidLoadThreaded);
    EXPECT_NE(nullptr, convex->GetCollisionData().GetCachedConvexMesh());
    EXPECT_EQ(nullptr, convex->GetCollisionData().GetCachedTriangleMesh());
}
