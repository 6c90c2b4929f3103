/*
 * Tests a mesh through its public calls: channels, bounds, skin forms, serialization, transformed
 * copies and the messages sent to its users. Most tests build a small quad whose expected values
 * can be worked out by hand. The serialization tests write a mesh to bytes and read them into a
 * second one, either untouched or with one field damaged at a known offset. The message tests
 * attach a probe to the mesh and count what arrives.
 */
#include <gtest/gtest.h>

#include <string.h>

#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Math/Color.h"
#include "Tests/Runtime/Filters/Mesh/MeshTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

namespace
{
// The classes and message tables must exist before a test creates its first mesh or probe.
class MeshTest : public ::testing::Test
{
protected:
    void SetUp() override { InitializeMeshTestEngine(); }
};

const Vector3f kQuad[4] = { Vector3f(0, 0, 0), Vector3f(1, 0, 0), Vector3f(1, 1, 0), Vector3f(0, 1, 0) };
const SInt32 kQuadTriangles[6] = { 0, 1, 2, 0, 2, 3 };

// Builds 4 vertices, a 6-index list and a 4-index strip, so the index buffer holds 10 indices or
// 20 bytes. The damage offsets of a later test depend on these sizes.
void MakeSkinnedQuad(Mesh& mesh)
{
    mesh.SetVertices(kQuad, 4);
    const Vector3f normals[4] = { Vector3f(0, 0, 1), Vector3f(0, 0, 1), Vector3f(0, 0, 1), Vector3f(0, 0, 1) };
    mesh.SetNormals(normals, 4);
    const Vector2f uv[4] = { Vector2f(0, 0), Vector2f(1, 0), Vector2f(1, 1), Vector2f(0, 1) };
    mesh.SetUVs(0, uv, 4);
    mesh.SetSubMeshCount(2);
    mesh.SetSubMeshTriangles(kQuadTriangles, 6, 0, false);
    const SInt32 strip[4] = { 0, 1, 3, 2 };
    mesh.SetSubMeshTriangles(strip, 4, 1, true);
    // Zero-filled, so the third and fourth influence of each vertex carry no weight.
    BoneInfluence skin[4] = {};
    for (int v = 0; v < 4; ++v)
    {
        skin[v].weight[0] = 0.75f;
        skin[v].weight[1] = 0.25f;
        // The heavier bone alternates: even vertices put 0.75 on bone 0, odd ones on bone 1.
        skin[v].boneIndex[0] = v % 2;
        skin[v].boneIndex[1] = 1 - v % 2;
    }
    mesh.SetBoneWeights(skin, 4);
    Matrix4x4f poses[2];
    poses[0].SetIdentity();
    poses[1].SetIdentity();
    // Makes the second pose differ from the first, so a round trip that mixed them up would show.
    poses[1].Get(0, 3) = 5.0f;
    mesh.SetBindposes(poses, 2);
    mesh.SetMeshUsageFlags(6);
}
} // namespace

TEST_F(MeshTest, NewMeshHasOneEmptySubMeshAndNoChannels)
{
    ScopedObject<Mesh> mesh;
    EXPECT_EQ(43, mesh->GetClassID());
    EXPECT_TRUE(mesh->IsGarbageCollectionLeaf());
    ASSERT_EQ(1, mesh->GetSubMeshCount());
    const SubMesh& sub = mesh->GetSubMesh(0);
    // Adding the fields lets one check for zero cover all six.
    EXPECT_EQ(0u, sub.firstByte + sub.indexCount + sub.isTriStrip + sub.triangleCount + sub.firstVertex + sub.vertexCount);
    EXPECT_EQ(AABB::zero, sub.localAABB);
    EXPECT_EQ(0u, mesh->GetAvailableChannels());
    EXPECT_TRUE(mesh->GetSkin().empty());
    EXPECT_EQ(AABB::zero, mesh->GetBounds());
}

TEST_F(MeshTest, ChangeChannelsKeepsSharedDataAndTellsUsersOnlyOnChange)
{
    ScopedObject<Mesh> mesh;
    ScopedObject<MeshUserProbe> user;
    mesh->AddObjectUser(user->node);
    mesh->SetVertices(kQuad, 4);
    const Vector3f normals[4] = { Vector3f(0, 0, 1), Vector3f(0, 0, 1), Vector3f(0, 0, 1), Vector3f(0, 0, 1) };
    mesh->SetNormals(normals, 4);
    // The setters above have already sent messages; clearing leaves only those of ChangeChannels.
    user->received.clear();
    // 0x03 is the position and normal set the mesh already has, so nothing changes and no message
    // goes out. 0x01 below drops the normals and sends one.
    EXPECT_EQ(0u, mesh->ChangeChannels(0x03));
    EXPECT_TRUE(user->received.empty());
    EXPECT_EQ(0u, mesh->ChangeChannels(0x01));
    EXPECT_EQ(1, user->Count("OnDidModifyMesh"));
    std::vector<Vector3f> positions;
    mesh->GetVertices(positions);
    EXPECT_EQ(std::vector<Vector3f>(kQuad, kQuad + 4), positions);
    std::vector<Vector3f> none;
    mesh->GetNormals(none);
    EXPECT_TRUE(none.empty());
}

TEST_F(MeshTest, FillDefaultChannelsCopiesUVIntoUV2)
{
    ScopedObject<Mesh> mesh;
    mesh->SetVertices(kQuad, 4);
    const Vector2f uv[4] = { Vector2f(0.1f, 0.2f), Vector2f(1, 0), Vector2f(1, 1), Vector2f(0, 1) };
    mesh->SetUVs(0, uv, 4);
    // The channels have to exist before FillDefaultChannels can write to them, so the mask is
    // widened first.
    mesh->ChangeChannels(mesh->GetAvailableChannels() | kVertexChannelMaskTexCoord1 | kVertexChannelMaskColor);
    mesh->FillDefaultChannels(0, 4, kVertexChannelMaskTexCoord1 | kVertexChannelMaskColor);
    std::vector<Vector2f> uv2;
    mesh->GetUVs(1, uv2);
    EXPECT_EQ(std::vector<Vector2f>(uv, uv + 4), uv2);
    std::vector<ColorRGBA32> colors;
    mesh->GetColors32(colors);
    ASSERT_EQ(4u, colors.size());
    // Equal only if r + a is 510, which two bytes reach only when both are 255.
    EXPECT_EQ(255, colors[3].r + colors[3].a - 255);

    // Without a first uv set there is nothing to copy, and the second set is filled with zeros.
    ScopedObject<Mesh> plain;
    plain->SetVertices(kQuad, 4);
    plain->ChangeChannels(0x01 | kVertexChannelMaskTexCoord1);
    plain->FillDefaultChannels(0, 4, kVertexChannelMaskTexCoord1);
    plain->GetUVs(1, uv2);
    EXPECT_EQ(std::vector<Vector2f>(4, Vector2f(0, 0)), uv2);
}

TEST_F(MeshTest, BoundsOfVerticesAndSubMeshes)
{
    ScopedObject<Mesh> mesh;
    const Vector3f two[2] = { Vector3f(0, 0, 0), Vector3f(2, 4, 6) };
    mesh->SetVertices(two, 2);
    // AABB takes centre and extent: the corners (0, 0, 0) and (2, 4, 6) have centre (1, 2, 3) and
    // half size (1, 2, 3).
    EXPECT_EQ(AABB(Vector3f(1, 2, 3), Vector3f(1, 2, 3)), mesh->GetBounds());

    std::vector<Vector3f> ten = GridPositions(9, 0);
    mesh->SetVertices(ten.data(), 10);
    // The vertex range runs from the lowest to the highest index, so 5, 9, 7 give first vertex 5
    // and a count of 9 - 5 + 1 = 5, although only three vertices are used. In x the box spans 5 to
    // 9: centre 7, extent 2.
    const SInt32 indices[3] = { 5, 9, 7 };
    ASSERT_TRUE(mesh->SetSubMeshTriangles(indices, 3, 0, false));
    EXPECT_EQ(5u, mesh->GetSubMesh(0).firstVertex);
    EXPECT_EQ(5u, mesh->GetSubMesh(0).vertexCount);
    EXPECT_EQ(AABB(Vector3f(7, 0, 0), Vector3f(2, 0, 0)), mesh->GetSubMesh(0).localAABB);

    // With no vertices there is no minimum or maximum to take, so the bounds have to come out as
    // zero.
    ScopedObject<Mesh> empty;
    empty->CalculateBounds();
    EXPECT_EQ(AABB::zero, empty->GetBounds());
}

TEST_F(MeshTest, SkinFormsAndTheirCaches)
{
    ScopedObject<Mesh> mesh;
    mesh->SetVertices(kQuad, 2);
    BoneInfluence skin[2] = { { { 0.6f, 0.2f, 0.2f, 0.0f }, { 3, 1, 2, 0 } }, { { 0.0f, 0.0f, 1.0f, 0.0f }, { 4, 5, 9, 0 } } };
    ASSERT_TRUE(mesh->SetBoneWeights(skin, 2));
    // The two-bone form keeps the first two influences and rescales them to a sum of 1: 0.6 / (0.6
    // + 0.2) = 0.75 and 0.2 / 0.8 = 0.25.
    const BoneInfluence2* two = static_cast<const BoneInfluence2*>(mesh->GetSkinInfluences(2));
    ASSERT_NE(nullptr, two);
    EXPECT_FLOAT_EQ(0.75f, two[0].weight[0]);
    EXPECT_FLOAT_EQ(0.25f, two[0].weight[1]);
    EXPECT_EQ(3, two[0].boneIndex[0]);
    // No weight on the first two bones: all of it on the first.
    EXPECT_EQ(1.0f, two[1].weight[0]);
    EXPECT_EQ(0.0f, two[1].weight[1]);
    // The one-bone form takes the index in the first slot whatever its weight: vertex 1 yields
    // bone 4, although all its weight is on bone 9.
    const SInt32* one = static_cast<const SInt32*>(mesh->GetSkinInfluences(1));
    EXPECT_EQ(4, one[1]);
    // Four influences are the stored form, so the skin's own array is returned without conversion.
    // There is no three-bone form, and asking for it gives null.
    EXPECT_EQ(mesh->GetSkin().data(), mesh->GetSkinInfluences(4));
    EXPECT_EQ(nullptr, mesh->GetSkinInfluences(3));
    EXPECT_EQ(9, mesh->GetMaxBoneIndex());
}

// Each bone's box covers the vertices it has weight on, moved by that bone's bind pose. Bone 0
// gets vertices 0 and 1. Bone 1 gets vertices 1 and 3 raised by 10, which gives y from 10 to 11.
// Vertex 2 names bone 0 with zero weight only, so its y of 1 must not appear in bone 0's box.
TEST_F(MeshTest, BoneBoundsSkipBonesOutsideTheBindPoses)
{
    ScopedObject<Mesh> mesh;
    mesh->SetVertices(kQuad, 4);
    BoneInfluence skin[4] = {
        { { 1, 0, 0, 0 }, { 0, 0, 0, 0 } },
        { { 0.5f, 0.5f, 0, 0 }, { 0, 1, 0, 0 } },
        { { 1, 0, 0, 0 }, { 7, 0, 0, 0 } },
        { { 0.5f, 0.5f, 0, 0 }, { -3, 1, 0, 0 } },
    };
    mesh->SetBoneWeights(skin, 4);
    Matrix4x4f poses[2];
    poses[0].SetIdentity();
    poses[1].SetIdentity();
    poses[1].Get(1, 3) = 10.0f;
    mesh->SetBindposes(poses, 2);
    const Mesh::BoneBoundsContainer& bounds = mesh->GetBoneBounds();
    ASSERT_EQ(2u, bounds.size());
    EXPECT_EQ(Vector3f(0, 0, 0), bounds[0].GetMin());
    EXPECT_EQ(Vector3f(1, 0, 0), bounds[0].GetMax());
    EXPECT_EQ(Vector3f(0, 10, 0), bounds[1].GetMin());
    EXPECT_EQ(Vector3f(1, 11, 0), bounds[1].GetMax());
}

TEST_F(MeshTest, UncompressedWriteAndReadReproduceEveryField)
{
    ScopedObject<Mesh> mesh;
    MakeSkinnedQuad(*mesh);
    mesh->SetName("quad");
    dynamic_array<UInt8> bytes = MeshBytes(*mesh);
    ScopedObject<Mesh> read;
    ReadMeshBytes(*read, bytes);
    EXPECT_EQ(std::string("quad"), read->GetName());
    EXPECT_EQ(AsVector(mesh->GetIndexBuffer()), AsVector(read->GetIndexBuffer()));
    // Must stop the test on failure, because sub-mesh 1 is accessed next.
    ASSERT_EQ(2, read->GetSubMeshCount());
    EXPECT_EQ(0, memcmp(&mesh->GetSubMesh(1), &read->GetSubMesh(1), sizeof(SubMesh)));
    EXPECT_EQ(0, memcmp(mesh->GetSkin().data(), read->GetSkin().data(), 4 * sizeof(BoneInfluence)));
    EXPECT_EQ(0, memcmp(mesh->GetBindposes().data(), read->GetBindposes().data(), 2 * sizeof(Matrix4x4f)));
    EXPECT_EQ(mesh->GetVertexData().GetDataSize(), read->GetVertexData().GetDataSize());
    EXPECT_EQ(0, memcmp(mesh->GetVertexData().GetDataPtr(), read->GetVertexData().GetDataPtr(), mesh->GetVertexData().GetDataSize()));
    EXPECT_EQ(mesh->GetBounds(), read->GetBounds());
    EXPECT_EQ(6, read->GetMeshUsageFlags());
    // Writing the read mesh again also covers serialized fields that have no comparison of their
    // own above.
    EXPECT_EQ(AsVector(bytes), AsVector(MeshBytes(*read)));
}

TEST_F(MeshTest, LoadedDataThatBreaksTheInvariantsIsRefused)
{
    // Each case damages one field of a valid stream and names the refusal it must cause. The first
    // turns the second index from 1 into 4 where 0 to 3 are valid. The second, at byte 64, raises
    // the strip's index count from 4 to 100. The third, at byte 32, sets the first sub-mesh's
    // vertex count to 40.
    struct Case
    {
        const char* name;
        void (*damage)(Mesh& mesh, dynamic_array<UInt8>& bytes);
        const char* message;
    };
    // Offsets into the stream of MakeSkinnedQuad's mesh named "q": m_Name 8 bytes, m_SubMeshes 4 + 2 * 48,
    // m_MeshCompression 4 with its padding, m_IndexBuffer 4 + 20, then m_Skin.
    const Case cases[] = {
        { "index past the vertices",
          [](Mesh&, dynamic_array<UInt8>& b) { const UInt16 bad = 4; memcpy(b.data() + 8 + 4 + 96 + 4 + 4 + 2, &bad, 2); },
          "an index refers past the vertices" },
        { "sub-mesh past the index buffer",
          [](Mesh&, dynamic_array<UInt8>& b) { const UInt32 count = 100; memcpy(b.data() + 8 + 4 + 48 + 4, &count, 4); },
          "a sub-mesh lies outside the index buffer" },
        { "sub-mesh vertex range past the vertices",
          [](Mesh&, dynamic_array<UInt8>& b) { const UInt32 count = 40; memcpy(b.data() + 8 + 4 + 20, &count, 4); },
          "a sub-mesh's vertex range exceeds the vertices" },
        { "skin of the wrong length",
          [](Mesh&, dynamic_array<UInt8>& b) {
              // Three records and four vertices: drop the last skin record from the stream.
              const size_t skin = 8 + 4 + 96 + 4 + 24;
              const SInt32 three = 3;
              memcpy(b.data() + skin, &three, 4);
              // The record's 32 bytes have to go along with the lowered count, or the reader would
              // take them for the fields that follow the skin.
              b.erase(b.begin() + skin + 4 + 3 * 32, b.begin() + skin + 4 + 4 * 32);
          },
          "the skin does not have one record per vertex" },
    };
    for (const Case& c : cases)
    {
        ScopedObject<Mesh> mesh;
        MakeSkinnedQuad(*mesh);
        mesh->SetName("q");
        dynamic_array<UInt8> bytes = MeshBytes(*mesh);
        c.damage(*mesh, bytes);
        LogRecorder log;
        ScopedObject<Mesh> read;
        ReadMeshBytes(*read, bytes);
        // The refusal is logged exactly once, and the mesh ends up like a new one: no vertices,
        // indices or skin, but still one sub-mesh.
        EXPECT_EQ(1u, log.Count(std::string("Mesh data is refused: ") + c.message)) << c.name;
        EXPECT_EQ(0u, read->GetVertexCount()) << c.name;
        EXPECT_TRUE(read->GetIndexBuffer().empty()) << c.name;
        EXPECT_TRUE(read->GetSkin().empty()) << c.name;
        EXPECT_EQ(1, read->GetSubMeshCount()) << c.name;
    }
}

TEST_F(MeshTest, CopyTransformedFromMovesPositionsAndTurnsNormals)
{
    ScopedObject<Mesh> source;
    MakeSkinnedQuad(*source);
    Matrix4x4f matrix;
    matrix.SetIdentity();
    matrix.Get(0, 0) = 2.0f;
    matrix.Get(2, 3) = 3.0f;
    ScopedObject<Mesh> copy;
    copy->CopyTransformedFrom(*source, matrix);
    std::vector<Vector3f> positions, normals;
    copy->GetVertices(positions);
    copy->GetNormals(normals);
    // Vertex 2 is (1, 1, 0): x doubles to 2 and z moves to 3. The normal along z is touched by
    // neither the x scale nor the translation.
    EXPECT_EQ(Vector3f(2, 1, 3), positions[2]);
    EXPECT_EQ(Vector3f(0, 0, 1), normals[0]);
    EXPECT_EQ(AsVector(source->GetIndexBuffer()), AsVector(copy->GetIndexBuffer()));
    EXPECT_EQ(2, copy->GetSubMeshCount());
    EXPECT_EQ(4u, copy->GetSkin().size());
    // The skin is copied but the bind poses are not.
    EXPECT_TRUE(copy->GetBindposes().empty());
    // The bounds are taken over from the source: they still end at x = 1 while the moved vertices
    // reach x = 2.
    EXPECT_EQ(source->GetBounds(), copy->GetBounds());
}

TEST_F(MeshTest, UsersHearOfChangesBoundsAndTheMeshsEnd)
{
    // Declared outside the inner scope so that the probe outlives the mesh and can record its
    // deletion.
    ScopedObject<MeshUserProbe> user;
    {
        ScopedObject<Mesh> mesh;
        mesh->AddObjectUser(user->node);
        mesh->SetVertices(kQuad, 4);
        EXPECT_EQ(1, user->Count("OnDidModifyMesh"));
        EXPECT_EQ(1, user->Count("OnDidModifyMeshBounds"));
        mesh->SetBounds(AABB(Vector3f(1, 1, 1), Vector3f(2, 2, 2)));
        EXPECT_EQ(2, user->Count("OnDidModifyMeshBounds"));
    }
    EXPECT_EQ(1, user->Count("OnDidModifyMeshDelete"));
    // The mesh's end also unlinks the node, so the probe is left with no link to a dead mesh.
    EXPECT_FALSE(user->node.is_attached());
}
