/*
 * Exercises the mesh's editing calls and reads the outcome back through its getters, with a log
 * recorder counting the message each refusal should produce. Vertices are set first in these tests
 * because triangles, per-vertex channels and bone weights are checked against the vertex count. A
 * refused call is expected to leave the mesh as it was, so several tests check the old state right
 * after the message. The later tests cover operations on the whole mesh: recalculating normals,
 * optimizing, clearing and making an instance for an owner.
 */
#include <gtest/gtest.h>

#include <random>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Math/Color.h"
#include "Tests/Runtime/Filters/Mesh/MeshTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

namespace
{
class MeshEditingTest : public ::testing::Test
{
protected:
    void SetUp() override { InitializeMeshTestEngine(); }
};

// These texts are looked up in the recorded log, so rewording a message in the mesh code makes the
// matching count drop to 0.
const char* const kTooLarge = "Mesh.vertices is too large. A mesh may not have more than 65000 vertices.";
const char* const kTooSmall =
    "Mesh.vertices is too small. The supplied vertex array has less vertices than are referenced by the triangles array.";
const char* const kNotMultipleOf3 = "Failed setting triangles. The number of supplied triangle indices must be a multiple of 3.";
const char* const kOutOfBoundsVertices = "Failed setting triangles. Some indices are referencing out of bounds vertices.";
} // namespace

TEST_F(MeshEditingTest, VertexCountLimitIs65535)
{
    // A default-constructed ScopedObject creates its own mesh, which is why it can be used at once
    // without a factory call.
    ScopedObject<Mesh> mesh;
    std::vector<Vector3f> many(65536, Vector3f(1, 2, 3));
    LogRecorder log;
    mesh->SetVertices(many.data(), 65535);
    EXPECT_EQ(65535u, mesh->GetVertexCount());
    EXPECT_EQ(0u, log.Size());
    // One vertex more than the limit is refused as a whole: the mesh keeps its 65535 vertices
    // instead of taking a cut-off part of the array.
    mesh->SetVertices(many.data(), 65536);
    EXPECT_EQ(1u, log.Count(kTooLarge));
    EXPECT_EQ(65535u, mesh->GetVertexCount());
}

TEST_F(MeshEditingTest, ShrinkingBelowAUsedIndexIsRefusedUntilTheTrianglesGo)
{
    ScopedObject<Mesh> mesh;
    std::vector<Vector3f> quad = GridPositions(1, 1);
    mesh->SetVertices(quad.data(), 4);
    const SInt32 triangles[3] = { 0, 1, 3 };
    ASSERT_TRUE(mesh->SetSubMeshTriangles(triangles, 3, 0, false));
    LogRecorder log;
    // Index 3 is in use, so at least four vertices are needed and an array of three is turned
    // down.
    mesh->SetVertices(quad.data(), 3);
    EXPECT_EQ(1u, log.Count(kTooSmall));
    EXPECT_EQ(4u, mesh->GetVertexCount());
    // Emptying the submesh removes the last reference to vertex 3, after which the same
    // three-vertex call succeeds.
    mesh->SetSubMeshTriangles(nullptr, 0, 0, false);
    mesh->SetVertices(quad.data(), 3);
    EXPECT_EQ(3u, mesh->GetVertexCount());
}

TEST_F(MeshEditingTest, GrowingGivesTheNewVerticesDefaults)
{
    ScopedObject<Mesh> mesh;
    std::vector<Vector3f> five = GridPositions(4, 0);
    mesh->SetVertices(five.data(), 3);
    const Vector3f normals[3] = { Vector3f(0, 1, 0), Vector3f(0, 1, 0), Vector3f(0, 1, 0) };
    const ColorRGBA32 colors[3] = { ColorRGBA32(1, 2, 3, 4), ColorRGBA32(1, 2, 3, 4), ColorRGBA32(1, 2, 3, 4) };
    const Vector2f uv[3] = { Vector2f(1, 1), Vector2f(1, 1), Vector2f(1, 1) };
    mesh->SetNormals(normals, 3);
    mesh->SetColors32(colors, 3);
    mesh->SetUVs(0, uv, 3);
    // Growing from 3 to 5 keeps the data of vertices 0 to 2. Vertices 3 and 4 get a zero normal,
    // opaque white and a zero uv.
    mesh->SetVertices(five.data(), 5);
    std::vector<Vector3f> n;
    std::vector<ColorRGBA32> c;
    std::vector<Vector2f> u;
    mesh->GetNormals(n);
    mesh->GetColors32(c);
    mesh->GetUVs(0, u);
    ASSERT_EQ(5u, n.size());
    EXPECT_EQ(Vector3f(0, 1, 0), n[2]);
    EXPECT_EQ(Vector3f(0, 0, 0), n[4]);
    EXPECT_EQ(255, c[3].r);
    EXPECT_EQ(255, c[4].a);
    EXPECT_EQ(1, c[2].r);
    EXPECT_EQ(Vector2f(0, 0), u[3]);
    // The five points run from x = 0 to x = 4, so the box has centre 2 and half-size 2. The setter
    // has to refresh the bounds for this to hold.
    EXPECT_EQ(AABB(Vector3f(2, 0, 0), Vector3f(2, 0, 0)), mesh->GetBounds());
}

TEST_F(MeshEditingTest, ChannelSettersCheckTheLengthAndDropOnEmpty)
{
    ScopedObject<Mesh> mesh;
    std::vector<Vector3f> quad = GridPositions(1, 1);
    mesh->SetVertices(quad.data(), 4);
    LogRecorder log;
    mesh->SetNormals(quad.data(), 3);
    EXPECT_EQ(1u, log.Count("Mesh.normals is out of bounds. The supplied array needs to be the same size as the Mesh.vertices array."));
    // The rejected array must not leave an empty normal channel behind: the mask is still position
    // alone.
    EXPECT_EQ(0x01u, mesh->GetAvailableChannels());
    mesh->SetNormals(quad.data(), 4);
    EXPECT_EQ(0x03u, mesh->GetAvailableChannels());
    // Length 0 is not a length error but the way to remove a channel, taking the mask from 0x03
    // back to 0x01.
    mesh->SetNormals(nullptr, 0);
    EXPECT_EQ(0x01u, mesh->GetAvailableChannels());

    // Float colours are clamped and rounded to bytes: 0.5 * 255 = 127.5 becomes 128, and an alpha
    // of 2 is held at 255.
    const ColorRGBAf floats[4] = { ColorRGBAf(1, 0.5f, 0, 2), ColorRGBAf(0, 0, 0, 0), ColorRGBAf(0, 0, 0, 0), ColorRGBAf(0, 0, 0, 0) };
    mesh->SetColors(floats, 4);
    std::vector<ColorRGBA32> c;
    mesh->GetColors32(c);
    EXPECT_EQ(255, c[0].r);
    EXPECT_EQ(128, c[0].g);
    EXPECT_EQ(255, c[0].a);
    mesh->SetUVs(1, nullptr, 2);
    mesh->SetTangents(nullptr, 0);
    Vector2f uv[2];
    mesh->SetUVs(1, uv, 2);
    // The count covers both uv calls above: the null array logs no length error despite its length
    // of 2, while two real uvs for four vertices do.
    EXPECT_EQ(1u, log.Count("Mesh.uv2 is out of bounds."));
}

TEST_F(MeshEditingTest, IndexChecks)
{
    ScopedObject<Mesh> mesh;
    std::vector<Vector3f> hundred = GridPositions(99, 0);
    mesh->SetVertices(hundred.data(), 100);
    LogRecorder log;
    const SInt32 four[4] = { 0, 1, 2, 3 };
    EXPECT_FALSE(mesh->SetSubMeshTriangles(four, 4, 0, false));
    EXPECT_EQ(1u, log.Count(kNotMultipleOf3));
    // 70000 lies beyond the 100 vertices and doesn't fit a 16-bit index either, so the check has
    // to look at the full 32-bit value.
    const SInt32 far[3] = { 0, 1, 70000 };
    EXPECT_FALSE(mesh->SetSubMeshTriangles(far, 3, 0, false));
    EXPECT_EQ(1u, log.Count(kOutOfBoundsVertices));
    const SInt32 negative[3] = { 0, 1, -1 };
    EXPECT_FALSE(mesh->SetSubMeshTriangles(negative, 3, 0, false));
    // The three indices are valid here, which leaves the submesh number as the one reason to
    // refuse: a new mesh has just submesh 0.
    EXPECT_FALSE(mesh->SetSubMeshTriangles(four, 3, 1, false));
    EXPECT_EQ(1u, log.Count("Failed setting triangles. Submesh index is out of bounds."));
    EXPECT_FALSE(mesh->SetSubMeshIndices(nullptr, 3, 0, 0));
    EXPECT_EQ(1u, log.Count("failed setting triangles. triangles is NULL"));
    // After all these refusals the index buffer is still empty, so no failed call stored part of
    // its input.
    EXPECT_TRUE(mesh->GetIndexBuffer().empty());

    // A strip of four different indices holds two triangles.
    EXPECT_TRUE(mesh->SetSubMeshTriangles(four, 4, 0, true));
    EXPECT_EQ(2u, mesh->GetSubMesh(0).triangleCount);
    EXPECT_EQ(1u, mesh->GetSubMesh(0).isTriStrip);
}

TEST_F(MeshEditingTest, ResizingASubMeshMovesTheLaterOnes)
{
    ScopedObject<Mesh> mesh;
    std::vector<Vector3f> grid = GridPositions(2, 2);
    mesh->SetVertices(grid.data(), uint32_t(grid.size()));
    mesh->SetSubMeshCount(2);
    const SInt32 first[3] = { 0, 1, 4 };
    const SInt32 second[6] = { 4, 5, 8, 4, 8, 7 };
    mesh->SetSubMeshTriangles(first, 3, 0, false);
    mesh->SetSubMeshTriangles(second, 6, 1, false);
    // Submeshes share one index buffer. The first holds three 2-byte indices, so the second starts
    // at byte 6.
    EXPECT_EQ(6u, mesh->GetSubMesh(1).firstByte);
    const SInt32 six[6] = { 0, 1, 4, 0, 4, 3 };
    // Doubling the first submesh pushes the second to byte 12. Its indices must move along with
    // the offset, which the read-back below confirms.
    mesh->SetSubMeshTriangles(six, 6, 0, false);
    EXPECT_EQ(12u, mesh->GetSubMesh(1).firstByte);
    std::vector<UInt32> triangles;
    mesh->GetSubMeshTriangles(1, triangles);
    EXPECT_EQ((std::vector<UInt32>(second, second + 6)), triangles);
    mesh->GetTriangles(triangles);
    EXPECT_EQ(12u, triangles.size());
    UInt32 t[3];
    // Triangles are numbered across submeshes: 0 and 1 belong to the first, 2 and 3 to the second.
    // Triangle 3 is 4, 8, 7, and 4 is one past the end.
    EXPECT_TRUE(mesh->GetTriangle(3, t));
    EXPECT_EQ(7u, t[2]);
    EXPECT_FALSE(mesh->GetTriangle(4, t));
}

TEST_F(MeshEditingTest, SubMeshCount)
{
    ScopedObject<Mesh> mesh;
    std::vector<Vector3f> grid = GridPositions(2, 2);
    mesh->SetVertices(grid.data(), uint32_t(grid.size()));
    mesh->SetSubMeshCount(3);
    ASSERT_EQ(3, mesh->GetSubMeshCount());
    const SInt32 triangles[3] = { 0, 1, 4 };
    mesh->SetSubMeshTriangles(triangles, 3, 1, false);
    // The dropped third submesh was empty, so the 6 bytes of the second remain. Dropping the
    // second then takes its indices out of the buffer too.
    mesh->SetSubMeshCount(2);
    EXPECT_EQ(6u, mesh->GetIndexBuffer().size());
    mesh->SetSubMeshCount(1);
    EXPECT_TRUE(mesh->GetIndexBuffer().empty());
    // Zero submeshes is a valid state: reading all triangles gives an empty list, while asking for
    // submesh 0 by number fails with a message.
    mesh->SetSubMeshCount(0);
    EXPECT_EQ(0, mesh->GetSubMeshCount());
    std::vector<UInt32> all;
    mesh->GetTriangles(all);
    EXPECT_TRUE(all.empty());
    LogRecorder log;
    EXPECT_FALSE(mesh->GetSubMeshTriangles(0, all));
    EXPECT_EQ(1u, log.Count("Failed getting triangles. Submesh index is out of bounds."));
}

TEST_F(MeshEditingTest, StripSubMeshesReadBackAsListsWithoutDegenerates)
{
    ScopedObject<Mesh> mesh;
    std::vector<Vector3f> grid = GridPositions(3, 0);
    mesh->SetVertices(grid.data(), 4);
    // Five strip indices form three windows: 0 1 1 and 1 1 2 repeat an index and are skipped,
    // leaving 1 2 3. Reading the strip itself keeps the repeats.
    const SInt32 strip[5] = { 0, 1, 1, 2, 3 };
    mesh->SetSubMeshTriangles(strip, 5, 0, true);
    EXPECT_EQ(1u, mesh->GetSubMesh(0).triangleCount);
    std::vector<UInt32> triangles, raw;
    mesh->GetSubMeshTriangles(0, triangles);
    EXPECT_EQ((std::vector<UInt32>{ 1, 2, 3 }), triangles);
    mesh->GetTriangleStrip(0, raw);
    EXPECT_EQ((std::vector<UInt32>{ 0, 1, 1, 2, 3 }), raw);
}

TEST_F(MeshEditingTest, RecalculateNormalsOfOneTriangle)
{
    ScopedObject<Mesh> mesh;
    const Vector3f triangle[3] = { Vector3f(0, 0, 0), Vector3f(1, 0, 0), Vector3f(0, 1, 0) };
    mesh->SetVertices(triangle, 3);
    const SInt32 indices[3] = { 0, 1, 2 };
    mesh->SetSubMeshTriangles(indices, 3, 0, false);
    // No normals were set before, so this call has to create the channel as well as fill it.
    mesh->RecalculateNormals();
    std::vector<Vector3f> normals;
    mesh->GetNormals(normals);
    EXPECT_EQ(std::vector<Vector3f>(3, Vector3f(0, 0, 1)), normals);
    EXPECT_EQ(Vector3f(0, 0, 1), TriangleNormal(triangle[0], triangle[1], triangle[2]));
    // TriangleNormal doesn't normalize: edges (2, 0, 0) and (0, 2, 0) give a cross product of
    // length 4, twice the triangle's area. A caller needing a unit vector must scale it.
    EXPECT_EQ(Vector3f(0, 0, 4), TriangleNormal(Vector3f(0, 0, 0), Vector3f(2, 0, 0), Vector3f(0, 2, 0)));
}

TEST_F(MeshEditingTest, BoneWeightsMustMatchTheVertices)
{
    ScopedObject<Mesh> mesh;
    std::vector<Vector3f> quad = GridPositions(1, 1);
    mesh->SetVertices(quad.data(), 4);
    BoneInfluence skin[4] = {};
    LogRecorder log;
    EXPECT_FALSE(mesh->SetBoneWeights(skin, 3));
    EXPECT_EQ(1u, log.Count("Mesh.boneWeights is out of bounds. The supplied array needs to be the same size as the Mesh.vertices array."));
    EXPECT_TRUE(mesh->SetBoneWeights(skin, 4));
    EXPECT_EQ(4u, mesh->GetSkin().size());
    // The skin follows the vertex count with zero records.
    std::vector<Vector3f> six = GridPositions(5, 0);
    // The weight marks the last old record, so growing to six vertices can be seen to keep record
    // 3 and zero record 5.
    skin[3].weight[0] = 1.0f;
    mesh->SetBoneWeights(skin, 4);
    mesh->SetVertices(six.data(), 6);
    ASSERT_EQ(6u, mesh->GetSkin().size());
    EXPECT_EQ(1.0f, mesh->GetSkin()[3].weight[0]);
    EXPECT_EQ(0.0f, mesh->GetSkin()[5].weight[0]);
    // As with the vertex channels, an empty array removes the skin and counts as success although
    // the mesh has vertices.
    EXPECT_TRUE(mesh->SetBoneWeights(nullptr, 0));
    EXPECT_TRUE(mesh->GetSkin().empty());
}

TEST_F(MeshEditingTest, OptimizeTurnsAConnectedListIntoOneStripWithTheSameTriangles)
{
    ScopedObject<Mesh> mesh;
    std::vector<Vector3f> grid = GridPositions(4, 3);
    // A grid of 4 by 3 cells has 12 cells and therefore 24 triangles, or 72 indices.
    std::vector<SInt32> triangles = GridTriangles(4, 3);
    mesh->SetVertices(grid.data(), uint32_t(grid.size()));
    mesh->SetSubMeshTriangles(triangles.data(), uint32_t(triangles.size()), 0, false);
    std::vector<UInt32> before;
    mesh->GetTriangles(before);
    mesh->Optimize();
    EXPECT_EQ(1u, mesh->GetSubMesh(0).isTriStrip);
    EXPECT_EQ(24u, mesh->GetSubMesh(0).triangleCount);
    std::vector<UInt32> after;
    // The strip is read back as a list without its degenerate triangles, so any repeated indices
    // joining its parts don't add to the size.
    mesh->GetTriangles(after);
    EXPECT_EQ(before.size(), after.size());
}

TEST_F(MeshEditingTest, ClearKeepingTheLayout)
{
    ScopedObject<Mesh> mesh;
    std::vector<Vector3f> quad = GridPositions(1, 1);
    mesh->SetVertices(quad.data(), 4);
    mesh->SetNormals(quad.data(), 4);
    const SInt32 triangles[3] = { 0, 1, 3 };
    mesh->SetSubMeshCount(2);
    mesh->SetSubMeshTriangles(triangles, 3, 1, false);
    Matrix4x4f pose;
    pose.SetIdentity();
    mesh->SetBindposes(&pose, 1);
    BoneInfluence skin[4] = {};
    mesh->SetBoneWeights(skin, 4);
    // Clearing with true empties the vertices, indices and skin but keeps the channel mask and the
    // bind poses. The two submeshes shrink to a single empty one.
    mesh->Clear(true);
    EXPECT_EQ(0x03u, mesh->GetAvailableChannels());
    EXPECT_EQ(0u, mesh->GetVertexCount());
    EXPECT_EQ(1u, mesh->GetBindposes().size());
    EXPECT_EQ(1, mesh->GetSubMeshCount());
    EXPECT_EQ(0u, mesh->GetSubMesh(0).indexCount);
    EXPECT_TRUE(mesh->GetSkin().empty());
    EXPECT_TRUE(mesh->GetIndexBuffer().empty());

    mesh->SetVertices(quad.data(), 4);
    // With false the channel layout goes as well, so the mask falls to 0.
    mesh->Clear(false);
    EXPECT_EQ(0u, mesh->GetAvailableChannels());
}

TEST_F(MeshEditingTest, MeshInstanceIsMadeOncePerOwner)
{
    ScopedObject<Mesh> shared;
    shared->SetName("Rock");
    std::vector<Vector3f> quad = GridPositions(1, 1);
    shared->SetVertices(quad.data(), 4);
    ScopedObject<MeshUserProbe> owner;
    LogRecorder log;
    ScopedObject<Mesh> instance(CreateMeshInstance(shared.get(), owner.get()));
    ASSERT_NE(nullptr, instance.get());
    EXPECT_NE(shared.get(), instance.get());
    EXPECT_EQ(std::string("Rock Instance"), instance->GetName());
    // The instance records its owner's ID as its source, which is how a later call can tell that
    // it already belongs to that owner.
    EXPECT_EQ(owner->GetInstanceID(), instance->GetSourceInstanceID());
    EXPECT_EQ(4u, instance->GetVertexCount());
    // Passing the instance back with the same owner returns the same pointer, so repeated calls
    // don't pile up copies.
    EXPECT_EQ(instance.get(), CreateMeshInstance(instance.get(), owner.get()));
    // Two calls have been made by now but one copy, so edit mode logs the message once; while
    // playing it isn't logged.
    EXPECT_EQ(IsGamePlaying() ? 0u : 1u, log.Count("Instantiating mesh due to calling MeshFilter.mesh during edit mode."));

    // Without a source mesh the owner still gets a new, empty mesh marked with its ID.
    ScopedObject<Mesh> fresh(CreateMeshInstance(nullptr, owner.get()));
    EXPECT_EQ(owner->GetInstanceID(), fresh->GetSourceInstanceID());
    EXPECT_EQ(0u, fresh->GetVertexCount());
}
