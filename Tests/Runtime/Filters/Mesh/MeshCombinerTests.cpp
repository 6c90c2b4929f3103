/*
 * Tests joining several meshes into one, through CombineMeshes and through the separate vertex and
 * index passes for static batching. Small meshes with known index patterns go in, and the joined
 * indices, sub-mesh records, channels, skin and bind poses are read back. Indices of later inputs
 * have to move up by the vertices before them, strips need joining indices, and missing tangents
 * get defaults that differ between the two routes. Refused CombineMeshes input must leave the
 * output mesh untouched.
 */
#include <gtest/gtest.h>

#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Filters/Mesh/MeshCombiner.h"
#include "Runtime/Filters/Mesh/TriangleStripifier.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Quaternion.h"
#include "Tests/Runtime/Filters/Mesh/MeshTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

namespace
{
class MeshCombinerTest : public ::testing::Test
{
protected:
    void SetUp() override { InitializeMeshTestEngine(); }
};

// Copies one sub-mesh's indices into a vector so that a test can compare them as a whole. A null
// pointer gives an empty vector, because a range can't be built from null and a count.
std::vector<UInt16> IndicesOf(const Mesh& mesh, int subMesh)
{
    const UInt16* data = mesh.GetSubMeshIndices(subMesh);
    const UInt32 count = mesh.GetSubMesh(subMesh).indexCount;
    return data != nullptr ? std::vector<UInt16>(data, data + count) : std::vector<UInt16>();
}

// A mesh of count positions along x with one sub-mesh of the given indices.
void FillMesh(Mesh& mesh, int count, const std::vector<SInt32>& indices, bool strip)
{
    // x counts up while y alternates between 0 and 1, so the first vertices are (0, 0, 0), (1, 1,
    // 0) and (2, 0, 0). The position and bounds checks in later tests depend on this pattern.
    std::vector<Vector3f> positions;
    for (int i = 0; i < count; ++i)
        positions.push_back(Vector3f(float(i), float(i % 2), 0.0f));
    mesh.SetVertices(positions.data(), uint32_t(count));
    // A failed assertion returns from this helper but does not stop the test that called it.
    ASSERT_TRUE(mesh.SetSubMeshTriangles(indices.data(), uint32_t(indices.size()), 0, strip));
}

CombineInstance Instance(Mesh* mesh, int subMesh = 0, const Matrix4x4f& transform = Matrix4x4f::identity)
{
    CombineInstance instance;
    instance.mesh = mesh;
    instance.subMeshIndex = subMesh;
    instance.transform = transform;
    return instance;
}

const char* const kSameOutput = "Output mesh can't be the same as one of the input meshes!";
} // namespace

TEST_F(MeshCombinerTest, StripsJoinWithTwoOrThreeIndicesByTheCountBefore)
{
    // Repeating the first strip's last index and the second's first index puts triangles without
    // area between them. Facing alternates along a strip, so the second strip has to begin at an
    // even position. After 4 indices, 3 and 4 are added and it begins at 6. After 5, position 7
    // would be odd, so 2, 4, 4 are added and it begins at 8.
    struct Case
    {
        std::vector<SInt32> first;
        std::vector<UInt16> expected;
    };
    const Case cases[] = {
        { { 0, 1, 2, 3 }, { 0, 1, 2, 3, 3, 4, 4, 5, 6, 7 } },
        { { 0, 1, 2, 3, 2 }, { 0, 1, 2, 3, 2, 2, 4, 4, 4, 5, 6, 7 } },
    };
    for (const Case& c : cases)
    {
        ScopedObject<Mesh> a, b, out;
        FillMesh(*a, 4, c.first, true);
        FillMesh(*b, 4, { 0, 1, 2, 3 }, true);
        // The last two arguments merge the instances into one sub-mesh and apply their transforms.
        CombineMeshes({ Instance(a.get()), Instance(b.get()) }, *out, true, true);
        ASSERT_EQ(1, out->GetSubMeshCount());
        EXPECT_EQ(1u, out->GetSubMesh(0).isTriStrip);
        EXPECT_EQ(c.expected, IndicesOf(*out, 0));
        EXPECT_EQ(8u, out->GetSubMesh(0).vertexCount);
        // The expected count is taken from the joined strip, so the triangles of the join are
        // treated just as CountStripTriangles treats them.
        EXPECT_EQ(CountStripTriangles(c.expected.data(), uint32_t(c.expected.size())), out->GetSubMesh(0).triangleCount);
    }
}

TEST_F(MeshCombinerTest, OneListAmongStripsMakesEveryInstanceAList)
{
    ScopedObject<Mesh> strip, list, out;
    FillMesh(*strip, 4, { 0, 1, 2, 3 }, true);
    FillMesh(*list, 3, { 0, 2, 1 }, false);
    CombineMeshes({ Instance(strip.get()), Instance(list.get()) }, *out, true, true);
    EXPECT_EQ(0u, out->GetSubMesh(0).isTriStrip);
    // The strip 0, 1, 2, 3 unrolls to 0, 1, 2 and 2, 1, 3, the second triangle being reordered to
    // keep its facing. The list's 0, 2, 1 moves up by the strip's 4 vertices to 4, 6, 5.
    const std::vector<UInt16> expected = { 0, 1, 2, 2, 1, 3, 4, 6, 5 };
    EXPECT_EQ(expected, IndicesOf(*out, 0));
    EXPECT_EQ(3u, out->GetSubMesh(0).triangleCount);
}

TEST_F(MeshCombinerTest, UnmergedInstancesKeepOneRecordEachAndSkipMissingMeshes)
{
    ScopedObject<Mesh> a, b, out;
    FillMesh(*a, 3, { 0, 1, 2 }, false);
    FillMesh(*b, 4, { 0, 1, 2, 2, 1, 3 }, false);
    CombineMeshes({ Instance(a.get()), Instance(nullptr), Instance(b.get()) }, *out, false, false);
    // The null instance gets no record, so sub-mesh numbers can differ from instance numbers: the
    // third instance becomes sub-mesh 1.
    ASSERT_EQ(2, out->GetSubMeshCount());
    const SubMesh& second = out->GetSubMesh(1);
    // firstByte counts bytes, and the three 16-bit indices of the first sub-mesh take 6. The
    // stored indices already include the offset of 3 that firstVertex reports.
    EXPECT_EQ(6u, second.firstByte);
    EXPECT_EQ(6u, second.indexCount);
    EXPECT_EQ(2u, second.triangleCount);
    EXPECT_EQ(3u, second.firstVertex);
    EXPECT_EQ(4u, second.vertexCount);
    EXPECT_EQ((std::vector<UInt16>{ 3, 4, 5, 5, 4, 6 }), IndicesOf(*out, 1));
    EXPECT_EQ(7u, out->GetVertexCount());
}

TEST_F(MeshCombinerTest, RefusalsLeaveTheOutputAsItWas)
{
    ScopedObject<Mesh> a, b, out;
    FillMesh(*a, 4, { 0, 1, 2, 3 }, true);
    FillMesh(*b, 3, { 0, 1, 2 }, false);
    // The order 0, 2, 1 occurs in neither input, so a partial write to the output would show.
    FillMesh(*out, 3, { 0, 2, 1 }, false);
    struct Case
    {
        CombineInstances instances;
        const char* message;
    };
    // The first instance in each row is valid, so all instances must be checked before the output
    // is changed. Mesh a has one sub-mesh, which puts 2 out of range; a negative index has its own
    // message, without the number.
    const Case cases[] = {
        { { Instance(a.get()), Instance(out.get()) }, kSameOutput },
        { { Instance(a.get()), Instance(a.get(), 2) }, "Submesh index out of range: 2!" },
        { { Instance(b.get()), Instance(a.get(), -1) }, "Submesh index out of range!" },
    };
    for (const Case& c : cases)
    {
        // A new recorder for each row keeps its message count apart from the others.
        LogRecorder log;
        CombineMeshes(c.instances, *out, true, true);
        EXPECT_EQ(1u, log.Count(c.message)) << c.message;
        EXPECT_EQ(3u, out->GetVertexCount());
        EXPECT_EQ((std::vector<UInt16>{ 0, 2, 1 }), IndicesOf(*out, 0));
    }
}

TEST_F(MeshCombinerTest, MoreThan65535CombinedVerticesAreRefused)
{
    ScopedObject<Mesh> a, b, out;
    // Each input fits 16-bit indices by itself; the limit applies to the sum, 40000 + 30000.
    FillMesh(*a, 40000, { 0, 1, 2 }, false);
    FillMesh(*b, 30000, { 0, 1, 2 }, false);
    FillMesh(*out, 3, { 0, 2, 1 }, false);
    LogRecorder log;
    CombineMeshes({ Instance(a.get()), Instance(b.get()) }, *out, true, true);
    EXPECT_EQ(1u, log.Count("Cannot combine meshes into 70000 vertices: 16-bit indices reach at most 65535"));
    EXPECT_EQ(3u, out->GetVertexCount());
    EXPECT_EQ((std::vector<UInt16>{ 0, 2, 1 }), IndicesOf(*out, 0));
}

TEST_F(MeshCombinerTest, ChannelsTakeTheInstanceTransformOrTheirDefaults)
{
    ScopedObject<Mesh> plain, full, out;
    FillMesh(*plain, 3, { 0, 1, 2 }, false);
    FillMesh(*full, 3, { 0, 1, 2 }, false);
    const Vector3f normals[3] = { Vector3f(1, 0, 0), Vector3f(1, 0, 0), Vector3f(1, 0, 0) };
    const Vector4f tangents[3] = { Vector4f(0, 1, 0, -1), Vector4f(0, 1, 0, -1), Vector4f(0, 1, 0, -1) };
    const ColorRGBA32 colors[3] = { ColorRGBA32(1, 2, 3, 4), ColorRGBA32(1, 2, 3, 4), ColorRGBA32(1, 2, 3, 4) };
    full->SetNormals(normals, 3);
    full->SetTangents(tangents, 3);
    full->SetColors32(colors, 3);
    Matrix4x4f transform;
    // Rotation of 90 degrees about z, scale 2 on x, moved by (10, 0, 0).
    transform.SetTRS(Vector3f(10, 0, 0), AxisAngleToQuaternion(Vector3f(0, 0, 1), kPI / 2), Vector3f(2, 1, 1));

    CombineMeshes({ Instance(plain.get()), Instance(full.get(), 0, transform) }, *out, true, true);
    std::vector<Vector3f> p, n;
    std::vector<Vector4f> t;
    std::vector<ColorRGBA32> c;
    out->GetVertices(p);
    out->GetNormals(n);
    out->GetTangents(t);
    out->GetColors32(c);
    ASSERT_EQ(6u, n.size());
    // Vertices 0 to 2 come from plain, which has positions alone, so index 0 shows the default
    // normal, tangent and colour. Vertices 3 to 5 come from full and show its own values.
    EXPECT_EQ(Vector3f(0, 1, 0), n[0]);
    EXPECT_EQ(Vector4f(1, 0, 0, 1), t[0]);
    EXPECT_EQ(255, c[0].r);
    EXPECT_EQ(4, c[3].a);
    // The point (1, 1, 0) is scaled to (2, 1, 0), turned to (-1, 2, 0) and moved.
    EXPECT_NEAR(9.0f, p[4].x, 1e-5f);
    EXPECT_NEAR(2.0f, p[4].y, 1e-5f);
    // Normals and tangents are turned without the scale.
    EXPECT_NEAR(0.0f, n[3].x, 1e-5f);
    EXPECT_NEAR(1.0f, n[3].y, 1e-5f);
    EXPECT_NEAR(-1.0f, t[3].x, 1e-5f);
    // The tangent's w is a sign and not part of the direction, so it passes through the rotation
    // unchanged.
    EXPECT_EQ(-1.0f, t[3].w);

    // With the last argument false the instance's transform is ignored, and the output shrinks
    // from 6 vertices to 3. x runs from 0 to 2 and y from 0 to 1, so the centre and the extents of
    // the bounds are both (1, 0.5, 0).
    CombineMeshes({ Instance(full.get(), 0, transform) }, *out, true, false);
    out->GetVertices(p);
    out->GetNormals(n);
    EXPECT_EQ(Vector3f(1, 1, 0), p[1]);
    EXPECT_EQ(Vector3f(1, 0, 0), n[1]);
    EXPECT_EQ(AABB(Vector3f(1, 0.5f, 0), Vector3f(1, 0.5f, 0)), out->GetBounds());
}

TEST_F(MeshCombinerTest, SkinAfterAnUnskinnedMeshIsOffsetByTheEarlierBindPoses)
{
    ScopedObject<Mesh> first, plain, last, out;
    FillMesh(*first, 3, { 0, 1, 2 }, false);
    FillMesh(*plain, 3, { 0, 1, 2 }, false);
    FillMesh(*last, 3, { 0, 1, 2 }, false);
    BoneInfluence one = {};
    one.weight[0] = 1.0f;
    one.boneIndex[0] = 1;
    const BoneInfluence firstSkin[3] = { one, one, one };
    BoneInfluence half = {};
    half.weight[0] = 0.5f;
    half.weight[1] = 0.5f;
    half.boneIndex[0] = 0;
    half.boneIndex[1] = 0;
    const BoneInfluence lastSkin[3] = { half, half, half };
    first->SetBoneWeights(firstSkin, 3);
    last->SetBoneWeights(lastSkin, 3);
    const Matrix4x4f poses[2] = { Matrix4x4f::identity, Matrix4x4f::identity };
    // Bind poses are appended in instance order: two from first, none from plain, one from last.
    // Both bone indices used by last start at 0 and must therefore become 2, where its pose now
    // sits.
    first->SetBindposes(poses, 2);
    Matrix4x4f moved = Matrix4x4f::identity;
    moved.SetTranslate(Vector3f(0, 5, 0));
    last->SetBindposes(&moved, 1);

    CombineMeshes({ Instance(first.get()), Instance(plain.get()), Instance(last.get()) }, *out, true, true);
    const Mesh::BoneInfluenceContainer& skin = out->GetSkin();
    ASSERT_EQ(9u, skin.size());
    ASSERT_EQ(3u, out->GetBindposes().size());
    EXPECT_EQ(moved.GetPosition(), out->GetBindposes()[2].GetPosition());
    EXPECT_EQ(1, skin[0].boneIndex[0]);
    // Vertex 4 belongs to plain. It gets zero weights and indices, which keeps the skin at one
    // entry for each of the 9 vertices.
    EXPECT_EQ(0.0f, skin[4].weight[0]);
    EXPECT_EQ(0, skin[4].boneIndex[0]);
    for (int v = 6; v < 9; ++v)
    {
        EXPECT_EQ(0.5f, skin[v].weight[1]);
        EXPECT_EQ(2, skin[v].boneIndex[0]);
        EXPECT_EQ(2, skin[v].boneIndex[1]);
    }
}

TEST_F(MeshCombinerTest, StaticBatchVerticesAreWorldSpaceWithLightmapUV2AndDefaults)
{
    ScopedObject<Mesh> lit, bare;
    FillMesh(*lit, 3, { 0, 1, 2 }, false);
    FillMesh(*bare, 3, { 0, 1, 2 }, false);
    const Vector2f uv[3] = { Vector2f(0, 0), Vector2f(1, 0), Vector2f(0.5f, 1) };
    const Vector3f normals[3] = { Vector3f(0, 0, 1), Vector3f(0, 0, 1), Vector3f(0, 0, 1) };
    lit->SetUVs(0, uv, 3);
    lit->SetNormals(normals, 3);

    std::vector<StaticBatchVertexSource> sources(2);
    sources[0].mesh = lit.get();
    sources[0].transform.SetScale(Vector3f(1, 1, 4));
    // x and y hold the scale, z and w the offset. lit has no second uv set, so its first one is
    // mapped: (1, 0) becomes (0.5 + 0.25, 0 + 0.25) = (0.75, 0.25). bare has no uv at all and ends
    // up with (0, 0).
    sources[0].lightmapScaleOffset = Vector4f(0.5f, 0.5f, 0.25f, 0.25f);
    sources[1].mesh = bare.get();
    sources[1].transform.SetTranslate(Vector3f(0, 0, 3));
    ScopedObject<Mesh> combined(CombineVerticesForStaticBatching(sources, "Combined Mesh (root: scene)"));
    ASSERT_NE(nullptr, combined.get());
    EXPECT_STREQ("Combined Mesh (root: scene)", combined->GetName());
    std::vector<Vector3f> p, n;
    std::vector<Vector2f> uv2;
    combined->GetVertices(p);
    combined->GetNormals(n);
    combined->GetUVs(1, uv2);
    ASSERT_EQ(6u, uv2.size());
    EXPECT_EQ(Vector2f(0.25f, 0.25f), uv2[0]);
    EXPECT_EQ(Vector2f(0.75f, 0.25f), uv2[1]);
    EXPECT_EQ(Vector2f(0.5f, 0.75f), uv2[2]);
    EXPECT_EQ(Vector2f(0, 0), uv2[3]);
    // The inverse transpose keeps the normal at right angles to the stretched surface.
    EXPECT_NEAR(1.0f, n[0].z, 1e-6f);
    // bare has no normals, so vertex 3 gets the default. Vertex 4 is its local point (1, 1, 0)
    // moved by 3 along z.
    EXPECT_EQ(Vector3f(0, 1, 0), n[3]);
    EXPECT_EQ(Vector3f(1, 1, 3), p[4]);

    sources[1].mesh = lit.get();
    // A scale of 1 without an offset leaves uv values as they are, and lit has no second set of
    // its own, so the combined mesh gets no such channel.
    sources[1].lightmapScaleOffset = Vector4f(1, 1, 0, 0);
    std::vector<StaticBatchVertexSource> unlit(1, sources[1]);
    ScopedObject<Mesh> plain(CombineVerticesForStaticBatching(unlit, "plain"));
    EXPECT_EQ(0u, plain->GetAvailableChannels() & kVertexChannelMaskTexCoord1);
}

TEST_F(MeshCombinerTest, StaticBatchTangentsDefaultDiffersFromCombineMeshes)
{
    ScopedObject<Mesh> bare, tangent;
    FillMesh(*bare, 3, { 0, 1, 2 }, false);
    FillMesh(*tangent, 3, { 0, 1, 2 }, false);
    const Vector4f t[3] = { Vector4f(1, 0, 0, 1), Vector4f(1, 0, 0, 1), Vector4f(1, 0, 0, 1) };
    tangent->SetTangents(t, 3);
    std::vector<StaticBatchVertexSource> sources(2);
    sources[0].mesh = bare.get();
    sources[1].mesh = tangent.get();
    ScopedObject<Mesh> combined(CombineVerticesForStaticBatching(sources, "t"));
    std::vector<Vector4f> out;
    combined->GetTangents(out);
    ASSERT_EQ(6u, out.size());
    // Missing tangents become (0, 0, 1, 0) here, while CombineMeshes fills in (1, 0, 0, 1), so one
    // default can't serve both routes.
    EXPECT_EQ(Vector4f(0, 0, 1, 0), out[0]);
    EXPECT_EQ(Vector4f(1, 0, 0, 1), out[3]);
}

TEST_F(MeshCombinerTest, StaticBatchIndicesAreRebasedAndFlippedByKind)
{
    ScopedObject<Mesh> strip, list, combined;
    FillMesh(*strip, 4, { 0, 1, 2, 3 }, true);
    FillMesh(*list, 3, { 0, 1, 2 }, false);
    std::vector<Vector3f> seven = GridPositions(6, 0);
    // The index pass checks against these vertices, so they are set first. Seven are just enough:
    // the strip moved by 3 reaches index 6.
    combined->SetVertices(seven.data(), 7);

    std::vector<StaticBatchIndexSource> sources(2);
    sources[0].mesh = strip.get();
    // A strip is flipped by repeating its first index: in 0, 0, 1, 2, 3 the triangles sit one
    // position later, which swaps their facing.
    sources[0].flip = true;
    sources[1].mesh = strip.get();
    sources[1].vertexOffset = 3;
    CombineIndicesForStaticBatching(sources, true, *combined);
    ASSERT_EQ(2, combined->GetSubMeshCount());
    EXPECT_EQ(1u, combined->GetSubMesh(0).isTriStrip);
    EXPECT_EQ((std::vector<UInt16>{ 0, 0, 1, 2, 3 }), IndicesOf(*combined, 0));
    EXPECT_EQ((std::vector<UInt16>{ 3, 4, 5, 6 }), IndicesOf(*combined, 1));

    // One list source turns the whole result into lists, although the argument still asks for
    // strips. The strip unrolls to 0, 1, 2, 2, 1, 3, and flipping reads it backwards as 3, 1, 2,
    // 2, 1, 0. The offset of 3 is still set, so the list's 0, 1, 2 becomes 5, 4, 3.
    sources[1].mesh = list.get();
    sources[1].flip = true;
    CombineIndicesForStaticBatching(sources, true, *combined);
    EXPECT_EQ(0u, combined->GetSubMesh(0).isTriStrip);
    std::vector<UInt32> triangles;
    strip->GetSubMeshTriangles(0, triangles);
    const std::vector<UInt16> reversed(triangles.rbegin(), triangles.rend());
    ASSERT_EQ(6u, reversed.size());
    EXPECT_EQ(reversed, IndicesOf(*combined, 0));
    EXPECT_EQ((std::vector<UInt16>{ 5, 4, 3 }), IndicesOf(*combined, 1));
}

TEST_F(MeshCombinerTest, StaticBatchIndexSourcesFromScriptsAreChecked)
{
    ScopedObject<Mesh> list, combined;
    FillMesh(*list, 3, { 0, 1, 2 }, false);
    std::vector<Vector3f> four = GridPositions(3, 0);
    combined->SetVertices(four.data(), 4);
    std::vector<StaticBatchIndexSource> sources(4);
    sources[0].mesh = nullptr;
    sources[1].mesh = list.get();
    sources[1].subMeshIndex = 3;
    sources[2].mesh = list.get();
    // The highest index becomes 2 + 2 = 4, one past the last of the 4 vertices. Source 3, with
    // offset 1, reaches 3 and is accepted.
    sources[2].vertexOffset = 2;
    sources[3].mesh = list.get();
    sources[3].vertexOffset = 1;
    LogRecorder log;
    CombineIndicesForStaticBatching(sources, false, *combined);
    EXPECT_EQ(1u, log.Count("Static batch source 0 has no mesh"));
    EXPECT_EQ(1u, log.Count("Static batch source 1 names submesh 3 of a mesh with 1 submeshes"));
    EXPECT_EQ(1u, log.Count("Static batch source 2 has indices past the combined mesh's 4 vertices"));
    // Refused sources still take an empty sub-mesh, so sub-mesh numbers keep matching source
    // numbers, unlike in CombineMeshes. A bad source does not stop the good one after it.
    ASSERT_EQ(4, combined->GetSubMeshCount());
    for (int s = 0; s < 3; ++s)
        EXPECT_EQ(0u, combined->GetSubMesh(s).indexCount);
    EXPECT_EQ((std::vector<UInt16>{ 1, 2, 3 }), IndicesOf(*combined, 3));
}
