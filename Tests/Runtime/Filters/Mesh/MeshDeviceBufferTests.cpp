/*
 * Builds a small mesh, lets it upload to a recording device, and checks the counters, bytes and
 * draw records that the recording buffer collected. Most tests start from MakeQuad, fetch the
 * mesh's buffer with RecordingBufferOf, change something, then call GetUpdatedVBO or a draw
 * function and compare. The upload made on loading has already been counted, so later expectations
 * start from one vertex and one index update. A count that stays put shows that no data was sent
 * again.
 */
#include <gtest/gtest.h>

#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/GfxDevice/BatchRendering.h"
#include "Runtime/Graphics/DrawUtil/DrawUtil.h"
#include "Runtime/Math/Color.h"
#include "Runtime/GfxDevice/Types/ChannelAssigns.h"
#include "Tests/Runtime/Filters/Mesh/MeshTestSupport.h"

namespace
{
class MeshDeviceBufferTest : public ::testing::Test
{
protected:
    void SetUp() override { InitializeMeshTestEngine(); }

    // A quad with positions and uv, loaded (woken) with the recording device.
    Mesh* MakeQuad()
    {
        Mesh* mesh = static_cast<Mesh*>(Object::CreateObjectByClassID(Mesh::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
        std::vector<Vector3f> quad = GridPositions(1, 1);
        mesh->SetVertices(quad.data(), 4);
        const Vector2f uv[4] = { Vector2f(0, 0), Vector2f(1, 0), Vector2f(0, 1), Vector2f(1, 1) };
        mesh->SetUVs(0, uv, 4);
        const SInt32 triangles[6] = { 0, 1, 3, 0, 3, 2 };
        mesh->SetSubMeshTriangles(triangles, 6, 0, false);
        // Waking comes after the vertices, uvs and triangles are set, so the first upload carries
        // the complete quad: four vertices and six indices.
        mesh->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
        return mesh;
    }

    // As a fixture member, the device exists before SetUp runs and outlives the meshes held by a
    // test body, so their buffers are deleted while it is still there.
    ScopedRecordingGfxDevice m_Device;
};

// Builds the shader-side bindings a draw needs, one Bind call for each pair of shader channel and
// vertex component.
ChannelAssigns ChannelsFor(std::initializer_list<std::pair<ShaderChannel, VertexComponent> > bindings)
{
    ChannelAssigns channels;
    for (const auto& binding : bindings)
        channels.Bind(binding.first, binding.second);
    return channels;
}
} // namespace

TEST_F(MeshDeviceBufferTest, LoadingUploadsOnceAndNothingChangedTakesTheFastPath)
{
    ScopedObject<Mesh> mesh(MakeQuad());
    RecordingVBO* vbo = RecordingBufferOf(*mesh);
    ASSERT_NE(nullptr, vbo);
    EXPECT_EQ(1, vbo->vertexUpdates);
    EXPECT_EQ(1, vbo->indexUpdates);
    // 0x09 is position (0x01) plus the first uv set (0x08), the two channels MakeQuad fills.
    EXPECT_EQ(0x09u, vbo->lastVertexChannels);
    EXPECT_EQ(6u, vbo->lastIndexCount);
    // The odd starting value proves that GetUpdatedVBO writes the result itself: 0 can't be left
    // over from the caller.
    uint32_t missing = 1234;
    EXPECT_EQ(vbo, mesh->GetUpdatedVBO(0, missing));
    EXPECT_EQ(0u, missing);
    EXPECT_EQ(1, vbo->vertexUpdates);
    EXPECT_EQ(1, vbo->indexUpdates);
}

TEST_F(MeshDeviceBufferTest, VertexChangesSendVerticesAndIndexChangesIndices)
{
    ScopedObject<Mesh> mesh(MakeQuad());
    RecordingVBO* vbo = RecordingBufferOf(*mesh);
    uint32_t missing;
    // Marking positions dirty raises the vertex count to 2 and must leave the index count at 1.
    mesh->SetChannelsDirty(kVertexChannelMaskPosition, false);
    mesh->GetUpdatedVBO(0x01, missing);
    EXPECT_EQ(2, vbo->vertexUpdates);
    EXPECT_EQ(1, vbo->indexUpdates);
    const SInt32 triangles[3] = { 0, 1, 2 };
    mesh->SetSubMeshTriangles(triangles, 3, 0, false);
    mesh->GetUpdatedVBO(0x01, missing);
    EXPECT_EQ(2, vbo->vertexUpdates);
    EXPECT_EQ(2, vbo->indexUpdates);
    EXPECT_EQ(3u, vbo->lastIndexCount);
}

TEST_F(MeshDeviceBufferTest, ColorIsAddedAsWhiteAndMissingNormalsAreReported)
{
    ScopedObject<Mesh> mesh(MakeQuad());
    RecordingVBO* vbo = RecordingBufferOf(*mesh);
    uint32_t missing = 0;
    // The quad has no colours. Asking for them makes the mesh add the channel itself, so nothing
    // is reported missing and the mask grows from 0x09 to 0x0D.
    mesh->GetUpdatedVBO(kVertexChannelMaskPosition | kVertexChannelMaskColor, missing);
    EXPECT_EQ(0u, missing);
    EXPECT_EQ(0x0Du, mesh->GetAvailableChannels());
    std::vector<ColorRGBA32> colors;
    mesh->GetColors32(colors);
    ASSERT_EQ(4u, colors.size());
    // The AND of the four bytes is 255 only if every one of them is 255, so one comparison covers
    // opaque white.
    EXPECT_EQ(255, colors[2].r & colors[2].g & colors[2].b & colors[2].a);
    EXPECT_EQ(2, vbo->vertexUpdates);
    EXPECT_EQ(0x0Du, vbo->lastVertexChannels);
    // The interleaved upload: position, colour, uv.
    ASSERT_EQ(4u * 24, vbo->lastVertices.size());
    // A vertex takes 12 bytes of position, 4 of colour and 8 of uv, 24 in all. Byte 24 + 12 is
    // therefore the first colour byte of the second vertex.
    EXPECT_EQ(0xFF, vbo->lastVertices[24 + 12]);

    // Unlike colours, normals get no default: the request is answered through the missing mask and
    // the mesh's channels stay at 0x0D.
    mesh->GetUpdatedVBO(kVertexChannelMaskNormal, missing);
    EXPECT_EQ(uint32_t(kVertexChannelMaskNormal), missing);
    EXPECT_EQ(0x0Du, mesh->GetAvailableChannels());
    // Uploaded channels stay: a smaller request with nothing dirty changes nothing.
    const int updates = vbo->vertexUpdates;
    mesh->GetUpdatedVBO(kVertexChannelMaskPosition | kVertexChannelMaskNormal, missing);
    EXPECT_EQ(uint32_t(kVertexChannelMaskNormal), missing);
    mesh->GetUpdatedVBO(kVertexChannelMaskPosition, missing);
    EXPECT_EQ(0u, missing);
    EXPECT_EQ(updates, vbo->vertexUpdates);

    // A missing second uv set is filled from the first, so both read back equal.
    mesh->GetUpdatedVBO(kVertexChannelMaskTexCoord1, missing);
    std::vector<Vector2f> uv, uv2;
    mesh->GetUVs(0, uv);
    mesh->GetUVs(1, uv2);
    EXPECT_EQ(uv, uv2);
}

TEST_F(MeshDeviceBufferTest, AMeshWithoutIndicesHasNoBufferAndDrawsNothing)
{
    ScopedObject<Mesh> mesh(MakeQuad());
    RecordingVBO* vbo = RecordingBufferOf(*mesh);
    // A null array with count 0 empties the submesh. The buffer was fetched beforehand because
    // GetUpdatedVBO returns null from here on.
    mesh->SetSubMeshTriangles(nullptr, 0, 0, false);
    uint32_t missing;
    EXPECT_EQ(nullptr, mesh->GetUpdatedVBO(0x01, missing));
    ChannelAssigns channels = ChannelsFor({ { kShaderChannelVertex, kVertexCompVertex } });
    DrawMeshSubset(channels, *mesh, 0);
    EXPECT_TRUE(vbo->draws.empty());
    RecordingVBO other;
    // The copy fails before touching its target, which is why the other buffer's update count is
    // still 0.
    EXPECT_FALSE(mesh->CopyToVBO(0x01, missing, other));
    EXPECT_EQ(0, other.vertexUpdates);
}

TEST_F(MeshDeviceBufferTest, DrawClampsToTheLastSubMeshAndNoSubMeshesDrawNothing)
{
    ScopedObject<Mesh> mesh(MakeQuad());
    RecordingVBO* vbo = RecordingBufferOf(*mesh);
    mesh->SetSubMeshCount(2);
    const SInt32 strip[4] = { 0, 1, 2, 3 };
    mesh->SetSubMeshTriangles(strip, 4, 1, true);
    ChannelAssigns channels = ChannelsFor({ { kShaderChannelVertex, kVertexCompVertex }, { kShaderChannelNormal, kVertexCompNormal } });
    // Submesh 5 doesn't exist, so the draw falls back to submesh 1. Its indices follow the quad's
    // six 16-bit ones, hence byte 6 * 2 = 12, and a strip of 4 indices gives 4 - 2 = 2 triangles.
    DrawMeshSubset(channels, *mesh, 5);
    ASSERT_EQ(1u, vbo->draws.size());
    const RecordingVBO::Draw& draw = vbo->draws[0];
    EXPECT_EQ(12u, draw.firstIndexByte);
    EXPECT_EQ(4u, draw.indexCount);
    EXPECT_EQ(int(kPrimitiveTopologyTriangleStrip), draw.topology);
    EXPECT_EQ(2u, draw.triangleCount);
    EXPECT_EQ(0u, draw.firstVertex);
    EXPECT_EQ(4u, draw.vertexCount);
    // The bindings ask for normals the quad lacks; the draw still happens and passes that mask
    // along.
    EXPECT_EQ(uint32_t(kVertexChannelMaskNormal), draw.missingChannels);

    mesh->SetSubMeshCount(0);
    DrawMeshSubset(channels, *mesh, 0);
    EXPECT_EQ(1u, vbo->draws.size());
    uint32_t missing;
    // Handing the buffer over directly tests the empty submesh list without relying on
    // GetUpdatedVBO returning null.
    DrawMeshSubsetVBO(channels, *mesh, *vbo, 0, 0);
    EXPECT_EQ(nullptr, mesh->GetUpdatedVBO(0x01, missing));
    EXPECT_EQ(1u, vbo->draws.size());
}

TEST_F(MeshDeviceBufferTest, CopyToVBOSendsEverythingAndKeepsTheDirtyState)
{
    ScopedObject<Mesh> mesh(MakeQuad());
    RecordingVBO* own = RecordingBufferOf(*mesh);
    RecordingVBO other;
    uint32_t missing;
    EXPECT_TRUE(mesh->CopyToVBO(0x01 | kVertexChannelMaskTangent, missing, other));
    EXPECT_EQ(uint32_t(kVertexChannelMaskTangent), missing);
    EXPECT_EQ(1, other.vertexUpdates);
    EXPECT_EQ(1, other.indexUpdates);
    // The copy goes to the other buffer while positions are dirty. If it cleared that state, the
    // mesh's own buffer would miss the change and its count would stay at 1.
    mesh->SetChannelsDirty(0x01, false);
    mesh->CopyToVBO(0x01, missing, other);
    mesh->GetUpdatedVBO(0x01, missing);
    EXPECT_EQ(2, own->vertexUpdates);
}

TEST_F(MeshDeviceBufferTest, ALostBufferIsDescribedAgainWithoutResending)
{
    ScopedObject<Mesh> mesh(MakeQuad());
    RecordingVBO* vbo = RecordingBufferOf(*mesh);
    // No channel is dirty, so the lost flag alone must give back the same buffer with both counts
    // unchanged.
    vbo->lost = true;
    uint32_t missing;
    EXPECT_EQ(vbo, mesh->GetUpdatedVBO(0x01, missing));
    EXPECT_EQ(1, vbo->vertexUpdates);
    EXPECT_EQ(1, vbo->indexUpdates);
}

TEST_F(MeshDeviceBufferTest, DestroyingTheMeshDeletesItsBuffer)
{
    // Counting relative to this value keeps the test independent of buffers that already exist.
    const int before = m_Device.liveBuffers;
    {
        ScopedObject<Mesh> mesh(MakeQuad());
        EXPECT_EQ(before + 1, m_Device.liveBuffers);
    }
    EXPECT_EQ(before, m_Device.liveBuffers);
}

// Vertices in two streams (positions, then uv after all positions) upload and batch with each
// channel stepped by its own stream's stride.
TEST_F(MeshDeviceBufferTest, MultiStreamVerticesUploadAndTransformByTheirChannelStrides)
{
    ScopedObject<Mesh> mesh(MakeQuad());
    VertexStreamLayout layout = kDefaultVertexStreamLayout;
    layout.streams[0].channelMask = kVertexChannelMaskPosition;
    layout.streams[1].channelMask = kVertexChannelMaskTexCoord0;
    ScopedObject<Mesh> split;
    split->CopyTransformedFrom(*mesh, Matrix4x4f().SetIdentity());
    ASSERT_EQ(1, split->GetVertexData().GetActiveStreamCount());
    ScopedObject<Mesh> twoStreams;
    // The two-stream layout is set up before the copy, which fills the existing streams rather
    // than replacing them. Stream 1 starts after four 12-byte positions, at byte 48.
    twoStreams->ResizeVertices(4, 0x09, layout.streams);
    twoStreams->CopyTransformedFrom(*split, Matrix4x4f().SetIdentity());
    ASSERT_EQ(2, twoStreams->GetVertexData().GetActiveStreamCount());
    EXPECT_EQ(20u, twoStreams->GetVertexData().GetVertexSize());
    EXPECT_EQ(48u, twoStreams->GetVertexData().GetStream(1).offset);

    VertexUploadData data;
    uint32_t missing;
    twoStreams->FillVertexUploadData(data, 0x09, missing);
    RecordingVBO vbo;
    vbo.UpdateVertexData(data);
    ASSERT_EQ(4u * 20, vbo.lastVertices.size());
    // The upload weaves both streams together into five floats per vertex: x, y, z, u, v.
    const float* interleaved = reinterpret_cast<const float*>(vbo.lastVertices.data());
    std::vector<Vector3f> positions;
    std::vector<Vector2f> uv;
    mesh->GetVertices(positions);
    mesh->GetUVs(0, uv);
    for (int v = 0; v < 4; ++v)
    {
        EXPECT_EQ(positions[v], Vector3f(interleaved[v * 5], interleaved[v * 5 + 1], interleaved[v * 5 + 2])) << v;
        EXPECT_EQ(uv[v], Vector2f(interleaved[v * 5 + 3], interleaved[v * 5 + 4])) << v;
    }

    Matrix4x4f moved;
    moved.SetIdentity();
    moved.Get(0, 3) = 10.0f;
    std::vector<float> batched(4 * 5);
    // Batches three vertices starting at vertex 1, so output 0 is source vertex 1 and output 2 is
    // source vertex 3. The matrix adds 10 to x; y and uv come through unchanged.
    TransformBatchVertices(batched.data(), moved, data, 1, 3);
    EXPECT_EQ(positions[1].x + 10.0f, batched[0]);
    EXPECT_EQ(positions[3].y, batched[2 * 5 + 1]);
    EXPECT_EQ(uv[3].x, batched[2 * 5 + 3]);
}
