/*
 * Checks how vertex and index data get into GL buffers and how they are drawn, by recording GL
 * calls around each step. The fixture supplies one small mesh that tests upload with
 * UpdateVertexData and UpdateIndexData before drawing. Dynamic geometry goes through chunks
 * instead: GetChunk hands out memory, ReleaseChunk says how much was used, and DrawChunk draws it,
 * in that order. Further tests cover streaming, cached vertex array objects and buffers that are
 * lost and made again.
 */
#include "Runtime/GfxDevice/opengles20/Private/VBOGLES20.h"

#include <string.h>

#include <vector>

#include <gtest/gtest.h>

#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Tests/Runtime/GfxDevice/GLCallRecorder.h"
#include "Tests/Runtime/GfxDevice/opengles20/GLES20DeviceTest.h"

namespace
{
// A vertex here is 16 bytes, three position floats and a 4-byte color, and the sizes in the tests
// build on that. m_Vertices points into the two vectors, so they must not be resized after SetUp.
class VBOGLES20Test : public GLES20DeviceTest
{
protected:
    void SetUp() override
    {
        GLES20DeviceTest::SetUp();
        m_Positions.assign(size_t(3 * kVertices), 0.5f);
        m_Colors.assign(size_t(kVertices), 0xFF00FF00u);
        m_Vertices.channelData[kShaderChannelVertex] = m_Positions.data();
        m_Vertices.channelData[kShaderChannelColor] = m_Colors.data();
        m_Vertices.vertexCount = kVertices;
        m_Channels.Bind(kShaderChannelVertex, kVertexCompVertex);
        m_Channels.Bind(kShaderChannelColor, kVertexCompColor);
        // The indices come out as 0, 1, 2, 3, 0, 1: two triangles that stay within the four
        // vertices.
        for (uint16_t i = 0; i < 6; ++i)
            m_Indices[i] = i % 4;
    }

    void TearDown() override
    {
        if (m_Device)
        {
            // Reads the error flag left by the whole test body, before the base class tears down.
            EXPECT_EQ(GLenum(GL_NO_ERROR), gGL.glGetError());
        }
        GLES20DeviceTest::TearDown();
    }

    static const int kVertices = 4;
    std::vector<float> m_Positions;
    std::vector<uint32_t> m_Colors;
    VertexUploadData m_Vertices;
    ChannelAssigns m_Channels;
    uint16_t m_Indices[6];
};

// Matching by prefix lets a test pin the function, target and size of a call while ignoring the
// arguments after them, such as the data pointer.
size_t CountCalls(const std::vector<std::string>& calls, const std::string& prefix)
{
    size_t n = 0;
    for (const std::string& c : calls)
        n += c.compare(0, prefix.size(), prefix) == 0;
    return n;
}
}

TEST_F(VBOGLES20Test, AStaticBufferOfTheSameSizeIsUpdatedInPlace)
{
    VBO* vbo = Device().CreateVBO();
    EXPECT_EQ(1u, Device().GetVBOCount());
    GLCallRecorder recorder;
    vbo->UpdateVertexData(m_Vertices);
    vbo->UpdateVertexData(m_Vertices);
    const std::vector<std::string> calls = recorder.Calls();
    // The first upload allocates 32 + 16 * 4 = 96 bytes. The second has the same size, so it
    // overwrites that storage from offset 0 and allocates nothing.
    EXPECT_EQ(1u, CountCalls(calls, "glBufferData(" + std::to_string(GL_ARRAY_BUFFER) + ", " + std::to_string(32 + 16 * kVertices)));
    EXPECT_EQ(1u, CountCalls(calls, "glBufferSubData(" + std::to_string(GL_ARRAY_BUFFER) + ", 0, " + std::to_string(32 + 16 * kVertices)));
    // Three vertices need 32 + 48 = 80 bytes. The size differs from the 96 in use, so the storage
    // is allocated anew, even though the data is smaller.
    m_Vertices.vertexCount = 3;
    recorder.Clear();
    vbo->UpdateVertexData(m_Vertices);
    EXPECT_EQ(1u, recorder.Count("glBufferData"));
    EXPECT_EQ(0u, recorder.Count("glBufferSubData"));
    EXPECT_EQ(3, Device().GetFrameStats().m_VertexUploads);
    EXPECT_EQ(32 + 16 * 3, vbo->GetRuntimeMemorySize());
    Device().DeleteVBO(vbo);
    EXPECT_EQ(0u, Device().GetVBOCount());
}

TEST_F(VBOGLES20Test, ADynamicStreamHasThreeBuffersUsedInTurn)
{
    // The cast gives access to the buffer names and stream state, which this test reads through
    // GLES2VBO.
    GLES2VBO* vbo = static_cast<GLES2VBO*>(Device().CreateVBO());
    vbo->SetVertexStreamMode(kStreamModeDynamic);
    GLCallRecorder recorder;
    vbo->UpdateVertexData(m_Vertices);
    // Switching to a dynamic stream makes the next upload create and size all three buffers at
    // once.
    EXPECT_EQ(3u, recorder.Count("glGenBuffers"));
    EXPECT_EQ(3u, recorder.Count("glBufferData"));
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(0u, vbo->GetVertexBufferName(i));

    // Every round has to map, write and unmap before the current buffer is noted. Writing moves on
    // from buffer 0, so the order is 1, 2 and back to 0, and a buffer is left alone for two rounds
    // before it is reused.
    std::vector<int> written;
    for (int round = 0; round < 3; ++round)
    {
        VertexUploadData out;
        ASSERT_TRUE(vbo->MapVertexStream(out));
        EXPECT_TRUE(vbo->IsMapped());
        ASSERT_NE(nullptr, out.channelData[kShaderChannelVertex]);
        // Position and color are interleaved in one block: color starts after three floats, 12
        // bytes in, and the step to the next vertex is 16.
        EXPECT_EQ(static_cast<uint8_t*>(out.channelData[kShaderChannelVertex]) + 12,
                  static_cast<uint8_t*>(out.channelData[kShaderChannelColor]));
        EXPECT_EQ(16u, out.vertexSize);
        memset(out.channelData[kShaderChannelVertex], 0, 16 * kVertices);
        vbo->UnmapVertexStream();
        written.push_back(vbo->GetCurrentBuffer());
    }
    EXPECT_EQ((std::vector<int>{1, 2, 0}), written);
    EXPECT_FALSE(vbo->UsesVertexArrayObjects());

    // Back to a static stream: the second and third buffers go.
    vbo->SetVertexStreamMode(kStreamModeNoAccess);
    recorder.Clear();
    // The extra buffers are deleted by this upload. The recorder was cleared after the mode
    // change, so deletions made there would not be counted.
    vbo->UpdateVertexData(m_Vertices);
    EXPECT_EQ(2u, recorder.Count("glDeleteBuffers"));
    EXPECT_EQ(0u, vbo->GetVertexBufferName(1));
    VertexUploadData out;
    // A static stream cannot be mapped, so callers have to check the result before they write.
    EXPECT_FALSE(vbo->MapVertexStream(out));
    Device().DeleteVBO(vbo);
}

TEST_F(VBOGLES20Test, DrawsThroughACachedVertexArrayObject)
{
    ASSERT_TRUE(gGraphicsCaps.gles20.hasVertexArrayObject);
    VBO* vbo = Device().CreateVBO();
    vbo->UpdateVertexData(m_Vertices);
    vbo->UpdateIndexData(IndexUploadData(m_Indices, 2, 6));
    GLCallRecorder recorder;
    vbo->DrawVBO(m_Channels, 0, 6, kPrimitiveTopologyTriangles, 2, 0, kVertices, 0);
    // The first draw builds the vertex array object and sets two attribute pointers, one for
    // position and one for color.
    EXPECT_EQ(1u, recorder.Count("glGenVertexArraysOES"));
    EXPECT_EQ(2u, recorder.Count("glVertexAttribPointer"));
    // The null pointer means offset 0 in the bound index buffer, not indices in client memory.
    EXPECT_EQ((std::vector<std::string>{GLCall("glDrawElements", {GL_TRIANGLES, 6, GL_UNSIGNED_SHORT}, "null")}),
              recorder.CallsTo("glDrawElements"));
    const uint32_t enabled = GetEnabledVertexAttributesGLES20();
    recorder.Clear();
    vbo->DrawVBO(m_Channels, 0, 6, kPrimitiveTopologyTriangles, 2, 0, kVertices, 0);
    // Binding the cached object restores the attributes, so the second draw sets no pointer and
    // enables nothing.
    EXPECT_EQ(0u, recorder.Count("glVertexAttribPointer"));
    EXPECT_EQ(0u, recorder.Count("glEnableVertexAttribArray"));
    EXPECT_EQ(1u, recorder.Count("glDrawElements"));
    // The mask of enabled attributes must come out the same on the cached path, although no enable
    // call was made.
    EXPECT_EQ(enabled, GetEnabledVertexAttributesGLES20());
    EXPECT_EQ(2, Device().GetFrameStats().m_DrawCalls);

    // Caller indices: from client memory, never a GL error.
    vbo->DrawCustomIndexed(m_Channels, m_Indices, 6, kPrimitiveTopologyTriangleStrip, 4, 0, 4, kVertices, 0);
    EXPECT_EQ(GLenum(GL_NO_ERROR), gGL.glGetError());
    Device().DeleteVBO(vbo);
}

TEST_F(VBOGLES20Test, ALostBufferIsRecreatedFromTheKeptData)
{
    GLES2VBO* vbo = static_cast<GLES2VBO*>(Device().CreateVBO());
    vbo->UpdateVertexData(m_Vertices);
    vbo->UpdateIndexData(IndexUploadData(m_Indices, 2, 6));
    // With its buffers gone the object counts as lost, and the draw below is dropped without
    // reaching glDrawElements.
    vbo->ReleaseBuffers();
    EXPECT_TRUE(vbo->IsVertexBufferLost());
    GLCallRecorder recorder;
    vbo->DrawVBO(m_Channels, 0, 6, kPrimitiveTopologyTriangles, 2, 0, kVertices, 0);
    EXPECT_EQ(0u, recorder.Count("glDrawElements"));
    Device().RecreateAllBuffers();
    EXPECT_FALSE(vbo->IsVertexBufferLost());
    EXPECT_NE(0u, vbo->GetIndexBufferName());
    // One upload for vertices and one for indices. The test passes no data again, so the contents
    // come from what the object kept.
    EXPECT_EQ(2u, recorder.Count("glBufferData"));
    Device().DeleteVBO(vbo);
}

TEST_F(VBOGLES20Test, AQuadChunkOfEightVerticesDrawsTwelveIndices)
{
    DynamicVBO& dynamic = Device().GetDynamicVBO();
    const uint32_t mask = (1u << kShaderChannelVertex) | (1u << kShaderChannelColor);
    void* vertices = nullptr;
    void* indices = nullptr;
    // Quads ask for no indices, since they use a shared index buffer. Eight vertices make 2 quads,
    // 4 triangles and 12 indices.
    ASSERT_TRUE(dynamic.GetChunk(mask, 8, 0, DynamicVBO::kDrawQuads, &vertices, &indices));
    ASSERT_NE(nullptr, vertices);
    memset(vertices, 0, 16 * 8);
    dynamic.ReleaseChunk(8, 0);
    GLCallRecorder recorder;
    dynamic.DrawChunk(m_Channels, 4);
    EXPECT_EQ((std::vector<std::string>{GLCall("glDrawElements", {GL_TRIANGLES, 12, GL_UNSIGNED_SHORT}, "null")}),
              recorder.CallsTo("glDrawElements"));
    // The shared buffer is filled for its full capacity at once: 16380 quads * 6 indices * 2 bytes
    // = 196560. These quads use 65520 vertices, which 16-bit indices can still address.
    EXPECT_EQ(1u, CountCalls(recorder.Calls(), "glBufferData(" + std::to_string(GL_ELEMENT_ARRAY_BUFFER) + ", 196560"));
    EXPECT_EQ(4, Device().GetFrameStats().m_Triangles);
    EXPECT_EQ(8, Device().GetFrameStats().m_Vertices);
}

TEST_F(VBOGLES20Test, ChunksThatDrawNothingOrDoNotFit)
{
    DynamicVBO& dynamic = Device().GetDynamicVBO();
    const uint32_t mask = 1u << kShaderChannelVertex;
    void* vertices = nullptr;
    void* indices = nullptr;
    GLCallRecorder recorder;
    ASSERT_TRUE(dynamic.GetChunk(mask, 4, 6, DynamicVBO::kDrawIndexedTriangles, &vertices, &indices));
    ASSERT_NE(nullptr, indices);
    // Six indices were asked for but none are reported as used, so there is nothing to draw. The
    // strip below does the same with zero vertices.
    dynamic.ReleaseChunk(4, 0);
    dynamic.DrawChunk(m_Channels, 0);
    ASSERT_TRUE(dynamic.GetChunk(mask, 4, 0, DynamicVBO::kDrawTriangleStrip, &vertices, &indices));
    dynamic.ReleaseChunk(0, 0);
    dynamic.DrawChunk(m_Channels, 0);
    EXPECT_TRUE(recorder.CallsTo("glDrawElements").empty());
    EXPECT_TRUE(recorder.CallsTo("glDrawArrays").empty());

    // The shared quad index buffer holds 16380 quads: a larger quad chunk is refused.
    EXPECT_TRUE(dynamic.GetChunk(mask, 16380 * 4, 0, DynamicVBO::kDrawQuads, &vertices, &indices));
    // The chunk is closed with nothing used before the next one is requested.
    dynamic.ReleaseChunk(0, 0);
    const std::string printed = Printed([&] {
        // Four more vertices make 16381 quads, one beyond the shared index buffer.
        EXPECT_FALSE(dynamic.GetChunk(mask, 16380 * 4 + 4, 0, DynamicVBO::kDrawQuads, &vertices, &indices));
    });
    EXPECT_NE(std::string::npos, printed.find("16380 quads"));
    // At 12 bytes each, this many vertices exceed a 32-bit byte size, so the request must fail and
    // not wrap to a smaller allocation.
    Printed([&] { EXPECT_FALSE(dynamic.GetChunk(mask, 0xFFFFFFFFu, 0, DynamicVBO::kDrawTriangleStrip, &vertices, &indices)); });
}

TEST_F(VBOGLES20Test, RingBuffersWhenDynamicGeometryIsNotInClientMemory)
{
    // The flag is cleared before the ring is constructed, so the object sees it from the start. As
    // a local, the ring is destroyed before TearDown, while the device still exists.
    gGraphicsCaps.gles20.useClientMemoryForDynamicGeometry = false;
    DynamicGLES2VBO ring;
    const uint32_t mask = (1u << kShaderChannelVertex) | (1u << kShaderChannelColor);
    GLCallRecorder recorder;
    std::vector<std::string> draws;
    for (int round = 0; round < 2; ++round)
    {
        void* vertices = nullptr;
        void* indices = nullptr;
        ASSERT_TRUE(ring.GetChunk(mask, 4, 6, DynamicVBO::kDrawIndexedTriangles, &vertices, &indices));
        ASSERT_NE(nullptr, vertices);
        ASSERT_NE(nullptr, indices);
        memset(vertices, 0, 16 * 4);
        memcpy(indices, m_Indices, sizeof(m_Indices));
        ring.ReleaseChunk(4, 6);
        ring.DrawChunk(m_Channels, 2);
    }
    // Each chunk goes into the next buffer of its ring and is drawn from there at offset 0.
    EXPECT_EQ(4u, recorder.Count("glBufferSubData"));
    EXPECT_EQ((std::vector<std::string>{GLCall("glDrawElements", {GL_TRIANGLES, 6, GL_UNSIGNED_SHORT}, "null"),
                                        GLCall("glDrawElements", {GL_TRIANGLES, 6, GL_UNSIGNED_SHORT}, "null")}),
              recorder.CallsTo("glDrawElements"));
    const std::vector<std::string> pointers = recorder.CallsTo("glVertexAttribPointer");
    ASSERT_FALSE(pointers.empty());
    // Attribute 0 is the position: three floats, not normalized, 16 bytes from vertex to vertex,
    // starting at offset 0.
    EXPECT_EQ(GLCall("glVertexAttribPointer", {0, 3, GL_FLOAT, 0, 16}, "null"), pointers[0]);
    EXPECT_EQ(GLenum(GL_NO_ERROR), gGL.glGetError());
}

TEST_F(VBOGLES20Test, ReleasingAllResourcesRecreatesTheBuffersAndForgetsTheFramebuffers)
{
    GLES2VBO* vbo = static_cast<GLES2VBO*>(Device().CreateVBO());
    vbo->UpdateVertexData(m_Vertices);
    const unsigned framebuffer = Device().GetDeviceFramebuffer();
    EXPECT_NE(0u, framebuffer);
    // Applying a blend state first gives the cached state something to forget, which the -1 below
    // then shows.
    Device().SetBlendState(Device().CreateBlendState(BlendStateDesc()), 0.0f);
    GLCallRecorder recorder;
    Device().ReleaseAllResources();
    // The vertex buffer is created again within the same call, so the object is usable without
    // another upload.
    EXPECT_EQ(1u, recorder.Count("glGenBuffers"));
    // The framebuffer names are dropped from the cached state without being deleted in GL.
    EXPECT_EQ(0u, recorder.Count("glDeleteFramebuffers"));
    EXPECT_EQ(0u, Device().GetState().deviceFramebuffer);
    EXPECT_EQ(-1, Device().GetState().colorWriteMask);
    EXPECT_NE(0u, vbo->GetVertexBufferName(0));
    Device().DeleteVBO(vbo);
}
