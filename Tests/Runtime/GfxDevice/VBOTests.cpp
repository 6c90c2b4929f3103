#include "Runtime/GfxDevice/VBO.h"

#include <string.h>

#include <vector>

#include <gtest/gtest.h>

#include "Runtime/GfxDevice/NullGfxDevice.h"

TEST(VBO, ChannelSizesAndStrides)
{
    const int sizes[] = {12, 12, 4, 8, 8, 16};
    for (int c = 0; c < kShaderChannelCount; ++c)
        EXPECT_EQ(sizes[c], GetVertexChannelByteSize(c));
    EXPECT_EQ(0, GetVertexChannelByteSize(-1));
    EXPECT_EQ(0, GetVertexChannelByteSize(6));
    EXPECT_EQ(0, GetVertexStride(0));
    EXPECT_EQ(60, GetVertexStride(63));
    EXPECT_EQ(12 + 4 + 8, GetVertexStride(1 | 4 | 8));
}

TEST(VBO, UploadDataStartsEmpty)
{
    VertexUploadData data;
    for (int s = 0; s < kMaxVertexStreams; ++s)
    {
        EXPECT_EQ(0u, data.streams[s].channelMask);
        EXPECT_EQ(0u, data.streams[s].offset);
        EXPECT_EQ(0u, data.streams[s].stride);
        EXPECT_EQ(16u, data.streams[s].align);
    }
    for (int c = 0; c < kShaderChannelCount; ++c)
        EXPECT_EQ(nullptr, data.channelData[c]);
    EXPECT_EQ(0u, GetVertexDataSize(data));
    StreamInfo stream;
    stream.Reset(1 | 2 | 32, 16);
    EXPECT_EQ(40u, stream.stride);
}

TEST(VBO, IndexDataSize)
{
    const uint16_t indices[6] = {};
    EXPECT_EQ(12u, GetIndexDataSize(IndexUploadData(indices, 2, 6)));
    EXPECT_EQ(0u, GetIndexDataSize(IndexUploadData(nullptr, 2, 6)));
}

TEST(VBO, ChannelsAreInterleavedInChannelOrder)
{
    // Position and uv tightly packed, colour inside a common-stride source.
    const float positions[] = {1, 2, 3, 4, 5, 6};
    const float uvs[] = {0.5f, 0.25f, 0.75f, 1.0f};
    VertexUploadData tight;
    tight.vertexCount = 2;
    tight.channelData[kShaderChannelVertex] = const_cast<float*>(positions);
    tight.channelData[kShaderChannelTexCoord0] = const_cast<float*>(uvs);
    EXPECT_EQ(40u, GetVertexDataSize(tight));
    std::vector<uint8_t> out(GetVertexDataSize(tight));
    EXPECT_EQ(20, CopyVertexChannelsInterleaved(tight, out.data()));
    const float* f = reinterpret_cast<const float*>(out.data());
    const float expected[] = {1, 2, 3, 0.5f, 0.25f, 4, 5, 6, 0.75f, 1.0f};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(expected[i], f[i]) << i;

    struct Vertex { float p[3]; uint8_t c[4]; };
    const Vertex vertices[2] = {{{1, 1, 1}, {1, 2, 3, 4}}, {{2, 2, 2}, {5, 6, 7, 8}}};
    VertexUploadData strided;
    strided.vertexCount = 2;
    strided.vertexSize = sizeof(Vertex);
    strided.channelData[kShaderChannelVertex] = const_cast<float*>(vertices[0].p);
    strided.channelData[kShaderChannelColor] = const_cast<uint8_t*>(vertices[0].c);
    std::vector<uint8_t> out2(GetVertexDataSize(strided));
    EXPECT_EQ(16, CopyVertexChannelsInterleaved(strided, out2.data()));
    EXPECT_EQ(0, memcmp(out2.data(), vertices, sizeof(vertices)));
}

TEST(VBO, MappedExactlyBetweenMapAndUnmap)
{
    NullGfxDevice device;
    VBO* vbo = device.CreateVBO();
    const float positions[] = {1, 2, 3};
    VertexUploadData data;
    data.vertexCount = 1;
    data.channelData[kShaderChannelVertex] = const_cast<float*>(positions);
    vbo->UpdateVertexData(data);
    EXPECT_FALSE(vbo->IsMapped());
    VertexUploadData mapped;
    ASSERT_TRUE(vbo->MapVertexStream(mapped));
    EXPECT_TRUE(vbo->IsMapped());
    EXPECT_EQ(1.0f, static_cast<float*>(mapped.channelData[0])[0]);
    vbo->UnmapVertexStream();
    EXPECT_FALSE(vbo->IsMapped());
    EXPECT_EQ(12, vbo->GetRuntimeMemorySize());
    device.DeleteVBO(vbo);
}

TEST(VBO, FlagsAndStreamMode)
{
    NullGfxDevice device;
    VBO* vbo = device.CreateVBO();
    EXPECT_FALSE(vbo->HasLostMark());
    EXPECT_FALSE(vbo->IsUsingSourceVertices());
    EXPECT_EQ(kStreamModeNoAccess, vbo->GetVertexStreamMode());
    vbo->MarkBuffersLost();
    EXPECT_TRUE(vbo->HasLostMark());
    vbo->SetMappedIndexBuffer(1);
    EXPECT_EQ(kStreamModeDynamic, vbo->GetVertexStreamMode());
    device.DeleteVBO(vbo);
}

TEST(VBO, DestroyedAfterItsListWasEmptied)
{
    VBO* vbo = new NullVBO();
    {
        List<VBO> list;
        list.push_back(*vbo);
        EXPECT_TRUE(vbo->is_attached());
    } // the list detaches its elements
    EXPECT_FALSE(vbo->is_attached());
    delete vbo;
}
