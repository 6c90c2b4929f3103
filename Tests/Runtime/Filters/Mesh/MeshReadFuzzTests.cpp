/*
 * Feeds damaged copies of a serialized mesh back through the reader and checks that the mesh left
 * behind is consistent. One source mesh per compression setting is serialized; each round damages
 * those bytes, reads them into a new mesh and compares its counts and offsets with its buffer
 * sizes. The accessors called last have no expectation of their own: they are there to touch the
 * data just checked.
 */
#include <gtest/gtest.h>

#include <random>

#include "Runtime/Filters/Mesh/Mesh.h"
#include "Tests/Runtime/BaseClasses/GameObjectTestSupport.h"
#include "Tests/Runtime/Filters/Mesh/MeshTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

namespace
{
// A skinned two-sub-mesh mesh with every channel, at the compression level.
void MakeFuzzSource(Mesh& mesh, int compression)
{
    // GridPositions(3, 2) gives 4 * 3 = 12 vertices and the 3 * 2 cells give 36 indices, so each
    // sub-mesh below takes one row of 18.
    std::vector<Vector3f> positions = GridPositions(3, 2);
    const uint32_t count = uint32_t(positions.size());
    mesh.SetVertices(positions.data(), count);
    mesh.SetNormals(std::vector<Vector3f>(count, Vector3f(0, 0.6f, 0.8f)).data(), count);
    mesh.SetTangents(std::vector<Vector4f>(count, Vector4f(1, 0, 0, -1)).data(), count);
    mesh.SetUVs(0, std::vector<Vector2f>(count, Vector2f(0.5f, 2)).data(), count);
    mesh.SetUVs(1, std::vector<Vector2f>(count, Vector2f(-1, 3)).data(), count);
    mesh.SetColors32(std::vector<ColorRGBA32>(count, ColorRGBA32(1, 2, 3, 4)).data(), count);
    std::vector<BoneInfluence> skin(count, BoneInfluence{ { 0.4f, 0.3f, 0.2f, 0.1f }, { 0, 1, 2, 3 } });
    mesh.SetBoneWeights(skin.data(), count);
    Matrix4x4f pose;
    pose.SetIdentity();
    // With one bind pose, the skin's bone indices 1 to 3 lie outside the poses, so GetBoneBounds
    // meets bones it has to skip.
    mesh.SetBindposes(&pose, 1);
    std::vector<SInt32> triangles = GridTriangles(3, 2);
    mesh.SetSubMeshCount(2);
    mesh.SetSubMeshTriangles(triangles.data(), 18, 0, false);
    mesh.SetSubMeshTriangles(triangles.data() + 18, uint32_t(triangles.size()) - 18, 1, false);
    mesh.SetMeshCompression(compression);
}
} // namespace

// Damaged and random mesh streams are read without reading past them, and what is kept holds
// together: every index below the vertex count, sub-meshes inside the index buffer.
TEST(MeshReadFuzz, DamagedStreamsNeverBreakTheMesh)
{
    InitializeMeshTestEngine();
    std::mt19937 random(2026);
    for (int compression = 0; compression <= 1; ++compression)
    {
        ScopedObject<Mesh> source;
        MakeFuzzSource(*source, compression);
        dynamic_array<UInt8> good = MeshBytes(*source);
        for (int round = 0; round < 1500; ++round)
        {
            dynamic_array<UInt8> bytes = DamagedBytes(random, good, round, 600);
            LogRecorder log;
            ScopedObject<Mesh> read;
            ReadMeshBytes(*read, bytes);
            const uint32_t vertices = read->GetVertexCount();
            EXPECT_TRUE(read->CheckIndices()) << round;
            // Counted in bytes, two per index: the undamaged mesh gives 2 * (18 + 18) = 72. The
            // 64-bit sum keeps a damaged count from wrapping into a match.
            uint64_t end = 0;
            for (int s = 0; s < read->GetSubMeshCount(); ++s)
                end += 2 * uint64_t(read->GetSubMesh(s).indexCount);
            EXPECT_EQ(end, read->GetIndexBuffer().size()) << round;
            EXPECT_TRUE(read->GetSkin().empty() || read->GetSkin().size() == vertices) << round;
            const VertexData& vd = read->GetVertexData();
            for (int c = 0; c < kShaderChannelCount; ++c)
            {
                // With no vertices, vertices - 1 below would wrap to 4294967295.
                if (!vd.HasChannel(c) || vertices == 0)
                    continue;
                // End of the channel's value in the last vertex: offset 12, stride 24 and 12 bytes
                // over 12 vertices give 12 + 24 * 11 + 12 = 288.
                const uint64_t last = uint64_t(vd.GetChannel(c).offset) + uint64_t(vd.GetChannel(c).stride) * (vertices - 1) +
                                      GetVertexChannelByteSize(c);
                EXPECT_LE(last, vd.GetDataSize()) << round;
            }
            // Everything a reader of the mesh does must stay inside its data.
            std::vector<UInt32> triangles;
            read->GetTriangles(triangles);
            read->RecalculateBounds();
            read->GetBoneBounds();
            read->GetSkinInfluences(2);
            MeshBytes(*read);
        }
    }
}
