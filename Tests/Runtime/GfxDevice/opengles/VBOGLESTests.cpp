/*
 * Draws a quad mesh and small chunks through the GLES vertex buffer classes, and checks the GL
 * calls, the enabled client arrays and where the data is kept. Mesh tests fill a buffer object
 * with vertices and indices and then call DrawVBO with a channel assignment. Chunk tests go
 * through the device's shared dynamic buffer in a fixed order: GetChunk, write the vertices,
 * ReleaseChunk with the amounts used, then DrawChunk. The drawing tests look mainly at recorded
 * calls, and one reads a pixel.
 */
#include "Runtime/GfxDevice/opengles/Private/VBOGLES.h"

#include <string.h>

#include <gtest/gtest.h>

#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Tests/Runtime/GfxDevice/opengles/GLESDeviceTest.h"

namespace
{
class VBOGLESTest : public GLESDeviceTest
{
protected:
    VBOGLESTest() : GLESDeviceTest(16, 16) {}

    // Asks for colours whether or not the mesh has them, which the test of the missing colour
    // channel depends on.
    static ChannelAssigns PositionsAndColors()
    {
        ChannelAssigns channels;
        channels.Bind(kShaderChannelVertex, kVertexCompVertex);
        channels.Bind(kShaderChannelColor, kVertexCompColor);
        return channels;
    }

    // A full-screen quad as two triangles, opaque red at every corner.
    void FillQuad(GLESVBO& vbo, bool withColors)
    {
        VertexUploadData data;
        data.channelData[kShaderChannelVertex] = m_Positions;
        if (withColors)
            data.channelData[kShaderChannelColor] = m_Colors;
        data.vertexCount = 4;
        vbo.UpdateVertexData(data);
        vbo.UpdateIndexData(IndexUploadData(m_Indices, 2, 6));
    }

    // The cast is unchecked, so it relies on the GLES device returning this type.
    DynamicGLESVBO& Dynamic() { return static_cast<DynamicGLESVBO&>(Device().GetDynamicVBO()); }

    // The corners run lower left, upper left, upper right, lower right, so triangles 0, 1, 2 and
    // 0, 2, 3 share the diagonal from 0 to 2.
    float m_Positions[12] = {-1, -1, 0, -1, 1, 0, 1, 1, 0, 1, -1, 0};
    uint8_t m_Colors[16] = {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
    uint16_t m_Indices[6] = {0, 1, 2, 0, 2, 3};
};

void NoVertexArrayBind(GLuint) {}
// Hands out names from 100 upwards without asking the driver. The counter is static, so names do
// not repeat between calls, and none of them is 0, which GL keeps for the default object.
void FakeVertexArrayNames(GLsizei n, GLuint* names)
{
    static GLuint next = 100;
    for (GLsizei i = 0; i < n; ++i)
        names[i] = next++;
}
void NoVertexArrayDelete(GLsizei, const GLuint*) {}
}

TEST_F(VBOGLESTest, AStaticMeshDrawsFromItsGLBufferWithClientIndices)
{
    VBO* vbo = Device().CreateVBO();
    GLESVBO& mesh = static_cast<GLESVBO&>(*vbo);
    GLCallRecorder recorder;
    FillQuad(mesh, true);
    EXPECT_NE(0u, mesh.GetBufferName());
    // Positions take 12 bytes and colours 4, so a vertex is 16 bytes and four of them make 64. The
    // indices are not part of that size.
    EXPECT_EQ(16u, mesh.GetStride());
    EXPECT_EQ(64, mesh.GetRuntimeMemorySize());
    // One buffer is filled, for the vertices; the indices stay in client memory.
    EXPECT_EQ(1u, recorder.Count("glBufferData"));
    EXPECT_FALSE(mesh.IsVertexBufferLost());
    ResetView();
    const float black[4] = {0, 0, 0, 1};
    Device().Clear(kGfxClearColor, black, 1.0f, 0);
    recorder.Clear();
    mesh.DrawVBO(PositionsAndColors(), 0, 6, 0, 2, 0, 4, 0);
    // The index pointer is a real address, because no index buffer is bound.
    EXPECT_EQ((std::vector<std::string>{GLCall("glDrawElements", {GL_TRIANGLES, 6, GL_UNSIGNED_SHORT}, "ptr")}),
              recorder.CallsTo("glDrawElements"));
    // With a vertex buffer bound, the pointers are byte offsets: positions start at 0, shown as
    // null, and colours follow at a nonzero offset.
    EXPECT_EQ((std::vector<std::string>{GLCall("glVertexPointer", {3, GL_FLOAT, 16}, "null"),
                                        GLCall("glColorPointer", {4, GL_UNSIGNED_BYTE, 16}, "ptr")}),
              (std::vector<std::string>{recorder.CallsTo("glVertexPointer").at(0), recorder.CallsTo("glColorPointer").at(0)}));
    ExpectPixelNear(ReadPixelRGBA(8, 8), 255, 0, 0, 255, 0);
    Device().DeleteVBO(vbo);
}

TEST_F(VBOGLESTest, AMissingColourChannelLeavesTheColourArrayOff)
{
    VBO* vbo = Device().CreateVBO();
    FillQuad(static_cast<GLESVBO&>(*vbo), false);
    GLCallRecorder recorder;
    // The last argument is a mask of channels the mesh lacks. It has to win over the channel
    // assignment, which still asks for colours.
    vbo->DrawVBO(PositionsAndColors(), 0, 6, 0, 2, 0, 4, 1u << kShaderChannelColor);
    EXPECT_EQ(0u, recorder.Count("glColorPointer"));
    EXPECT_EQ((std::vector<std::string>{GLCall("glEnableClientState", {GL_VERTEX_ARRAY})}), recorder.CallsTo("glEnableClientState"));
    EXPECT_EQ(1u << kVertexCompVertex, GetEnabledClientArraysGLES());
    recorder.Clear();
    // The position array is still enabled from the first draw, so a second draw has nothing to
    // switch on.
    vbo->DrawVBO(PositionsAndColors(), 0, 6, 0, 2, 0, 4, 1u << kShaderChannelColor);
    EXPECT_EQ(0u, recorder.Count("glEnableClientState"));
    Device().DeleteVBO(vbo);
}

TEST_F(VBOGLESTest, WithoutIndicesOrItsBufferNothingIsDrawn)
{
    VBO* vbo = Device().CreateVBO();
    VertexUploadData data;
    data.channelData[kShaderChannelVertex] = m_Positions;
    data.vertexCount = 4;
    vbo->UpdateVertexData(data);
    GLCallRecorder recorder;
    // The mesh has vertices but was given no indices, so the draw must end before any GL call and
    // must not be counted.
    vbo->DrawVBO(PositionsAndColors(), 0, 6, 0, 2, 0, 4, 0);
    EXPECT_TRUE(recorder.Calls().empty());
    EXPECT_EQ(0, Device().GetFrameStats().m_DrawCalls);
    Device().DeleteVBO(vbo);
}

TEST_F(VBOGLESTest, ADynamicStreamKeepsClientMemoryAndALostStaticBufferIsRecreated)
{
    VBO* dynamic = Device().CreateVBO();
    // The mode is set before the upload, so the vertices go to client memory and no buffer name is
    // requested.
    dynamic->SetVertexStreamMode(kStreamModeDynamic);
    GLCallRecorder recorder;
    FillQuad(static_cast<GLESVBO&>(*dynamic), true);
    EXPECT_EQ(0u, recorder.Count("glGenBuffers"));
    EXPECT_FALSE(dynamic->IsVertexBufferLost());
    VertexUploadData mapped;
    ASSERT_TRUE(dynamic->MapVertexStream(mapped));
    EXPECT_TRUE(dynamic->IsMapped());
    EXPECT_EQ(16u, mapped.vertexSize);
    // The mapped data is interleaved and the source is not: vertex 1 starts at byte 16 of the
    // mapping but at float 3 of the positions and byte 4 of the colours.
    EXPECT_EQ(0, memcmp(static_cast<uint8_t*>(mapped.channelData[kShaderChannelVertex]) + 16, m_Positions + 3, 12));
    EXPECT_EQ(0, memcmp(static_cast<uint8_t*>(mapped.channelData[kShaderChannelColor]) + 16, m_Colors + 4, 4));
    dynamic->UnmapVertexStream();
    EXPECT_FALSE(dynamic->IsMapped());

    VBO* mesh = Device().CreateVBO();
    FillQuad(static_cast<GLESVBO&>(*mesh), true);
    // Drops the GL buffer while the mesh object lives on, which is reported as a lost buffer until
    // new data is uploaded.
    static_cast<GLESVBO*>(mesh)->ReleaseStorage();
    EXPECT_TRUE(mesh->IsVertexBufferLost());
    FillQuad(static_cast<GLESVBO&>(*mesh), true);
    recorder.Clear();
    // Two vertex buffers exist, but only the static one has GL storage to make again, hence a
    // single glGenBuffers.
    Device().ReleaseAllResources();
    EXPECT_EQ(1u, recorder.Count("glGenBuffers"));
    EXPECT_FALSE(mesh->IsVertexBufferLost());
    Device().DeleteVBO(mesh);
    Device().DeleteVBO(dynamic);
}

TEST_F(VBOGLESTest, OneVertexArrayObjectPerWiringUntilTheDataChanges)
{
    VBO* vbo = Device().CreateVBO();
    FillQuad(static_cast<GLESVBO&>(*vbo), true);
    gGraphicsCaps.gles.hasVertexArrayObject = true;
    GLCallRecorder recorder;
    // Replaces the functions behind the recorder, so vertex array calls are counted without
    // reaching the driver.
    recorder.Next().glBindVertexArrayOES = &NoVertexArrayBind;
    recorder.Next().glGenVertexArraysOES = &FakeVertexArrayNames;
    recorder.Next().glDeleteVertexArraysOES = &NoVertexArrayDelete;
    // The first draw creates the vertex array object and sets its pointers; the second, with the
    // same wiring, reuses it and sets none.
    vbo->DrawVBO(PositionsAndColors(), 0, 6, 0, 2, 0, 4, 0);
    vbo->DrawVBO(PositionsAndColors(), 0, 6, 0, 2, 0, 4, 0);
    EXPECT_EQ(1u, recorder.Count("glGenVertexArraysOES"));
    EXPECT_EQ(1u, recorder.Count("glVertexPointer"));
    EXPECT_EQ(1u, static_cast<GLESVBO*>(vbo)->GetVertexArrayObjectCount());
    // New data discards the objects, since the pointers recorded in them describe the earlier
    // upload.
    FillQuad(static_cast<GLESVBO&>(*vbo), true);
    EXPECT_EQ(1u, recorder.Count("glDeleteVertexArraysOES"));
    EXPECT_EQ(0u, static_cast<GLESVBO*>(vbo)->GetVertexArrayObjectCount());
    Device().DeleteVBO(vbo);
    // The capability flag is global, so it is switched off again by hand once the buffer is
    // deleted.
    gGraphicsCaps.gles.hasVertexArrayObject = false;
}

TEST_F(VBOGLESTest, AQuadChunkDrawsSixIndicesPerQuad)
{
    void* vertices = nullptr;
    void* indices = nullptr;
    // No index count is given for quads and no index pointer comes back, because the device
    // supplies the quad indices itself.
    ASSERT_TRUE(Dynamic().GetChunk(1u << kShaderChannelVertex, 24, 0, DynamicVBO::kDrawQuads, &vertices, &indices));
    EXPECT_EQ(nullptr, indices);
    memset(vertices, 0, 24 * 12);
    Dynamic().ReleaseChunk(24, 0);
    ChannelAssigns channels;
    channels.Bind(kShaderChannelVertex, kVertexCompVertex);
    GLCallRecorder recorder;
    // The count is in triangles: 24 vertices are 6 quads, so 12 triangles and 6 * 6 = 36 indices.
    Dynamic().DrawChunk(channels, 12);
    EXPECT_EQ((std::vector<std::string>{GLCall("glDrawElements", {GL_TRIANGLES, 36, GL_UNSIGNED_SHORT}, "ptr")}),
              recorder.CallsTo("glDrawElements"));
    // The chunk is in client memory, so buffer 0 must be bound; otherwise GL would take its
    // addresses as offsets.
    EXPECT_EQ((std::vector<std::string>{GLCall("glBindBuffer", {GL_ARRAY_BUFFER, 0})}), recorder.CallsTo("glBindBuffer"));
}

TEST_F(VBOGLESTest, ChunksThatDrawNothingOrDoNotFit)
{
    void* vertices = nullptr;
    void* indices = nullptr;
    ASSERT_TRUE(Dynamic().GetChunk(1u << kShaderChannelVertex, 3, 3, DynamicVBO::kDrawIndexedTriangles, &vertices, &indices));
    // Three positions need 3 * 12 = 36 bytes, and 40 are reserved.
    EXPECT_EQ(40u, Dynamic().GetReservedVertexBytes());
    EXPECT_NE(nullptr, indices);
    // Releasing with no indices used leaves an indexed chunk with nothing to draw.
    Dynamic().ReleaseChunk(3, 0);
    ChannelAssigns channels;
    channels.Bind(kShaderChannelVertex, kVertexCompVertex);
    GLCallRecorder recorder;
    Dynamic().DrawChunk(channels, 1);
    EXPECT_TRUE(recorder.Calls().empty());

    ScopedLogCapture log;
    // One quad above the limit. At the limit the highest vertex index is 16380 * 4 - 1 = 65519,
    // which fits in 16 bits.
    EXPECT_FALSE(Dynamic().GetChunk(1u << kShaderChannelVertex, 16381 * 4, 0, DynamicVBO::kDrawQuads, &vertices, &indices));
    EXPECT_EQ((std::vector<std::string>{"A quad chunk holds at most 16380 quads (65520 vertices)"}), log.Messages());
    ASSERT_TRUE(Dynamic().GetChunk(1u << kShaderChannelVertex, 16380 * 4, 0, DynamicVBO::kDrawQuads, &vertices, &indices));
    EXPECT_EQ(16380u * 4 * 12, Dynamic().GetVertexCapacity());
    // A chunk that was handed out is released even when nothing was written; the refused one is
    // not.
    Dynamic().ReleaseChunk(0, 0);
}

TEST_F(VBOGLESTest, TexGenUnitsGetPositionsAsCoordinates)
{
    // Texture unit 1 is set up with generated coordinates, while unit 0 is left alone.
    Device().SetTexture(1, TextureID(5), kTexDim2D);
    Device().SetTextureTransform(1, kTexDim2D, 2, true, nullptr);
    void* vertices = nullptr;
    ASSERT_TRUE(Dynamic().GetChunk(1u << kShaderChannelVertex, 3, 0, DynamicVBO::kDrawTriangleStrip, &vertices, nullptr));
    memset(vertices, 0, 36);
    Dynamic().ReleaseChunk(3, 0);
    ChannelAssigns channels;
    channels.Bind(kShaderChannelVertex, kVertexCompVertex);
    GLCallRecorder recorder;
    Dynamic().DrawChunk(channels, 1);
    // The chunk has no texture coordinates, so its positions are passed instead: three floats, 12
    // bytes apart.
    EXPECT_EQ((std::vector<std::string>{GLCall("glTexCoordPointer", {3, GL_FLOAT, 12}, "ptr")}), recorder.CallsTo("glTexCoordPointer"));
    EXPECT_EQ((std::vector<std::string>{GLCall("glClientActiveTexture", {GL_TEXTURE1})}), recorder.CallsTo("glClientActiveTexture"));
    EXPECT_EQ((std::vector<std::string>{GLCall("glDrawArrays", {GL_TRIANGLE_STRIP, 0, 3})}), recorder.CallsTo("glDrawArrays"));
    // The enabled arrays are the positions and the coordinates of unit 1, and no others.
    EXPECT_EQ(1u << kVertexCompVertex | 1u << (kVertexCompTexCoord0 + 1), GetEnabledClientArraysGLES());
}
