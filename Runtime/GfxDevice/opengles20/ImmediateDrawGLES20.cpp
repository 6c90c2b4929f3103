/*
 * Streams the vertices gathered in the device's immediate batch through the dynamic vertex buffer
 * and issues one draw call for them. Quads go through an index table that is built once on the CPU
 * and copied into a GL buffer when a quad batch first needs it. The device holds both the batch
 * and the table, so the class itself keeps only a reference. The batch is empty again whenever
 * ImmediateEnd returns.
 */
#include "Runtime/GfxDevice/opengles20/Private/ImmediateDrawGLES20.h"

#include <string.h>

#include "Runtime/GfxDevice/GLESCore/GLESDeviceShared.h"
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/opengles20/Private/VBOGLES20.h"

namespace
{
const int kImmediateQuadCount = 2048;
}

struct GLES20ImmediateQuads
{
    // The CPU copy of the indices is filled here and outlives the GL buffer, which can therefore
    // be created again from it. Name 0 means no buffer exists yet.
    GLES20ImmediateQuads() : quadIndexBuffer(0) { FillQuadIndicesGLES(quadIndices, kImmediateQuadCount); }

    uint16_t quadIndices[kImmediateQuadCount * 6];
    unsigned quadIndexBuffer;
};

GLES20ImmediateQuads* CreateImmediateQuadsGLES20()
{
    return new GLES20ImmediateQuads();
}

// Frees only the CPU side; a live GL buffer has to go through ReleaseImmediateQuadBufferGLES20
// first, because its name is lost with the struct.
void DestroyImmediateQuadsGLES20(GLES20ImmediateQuads* quads)
{
    delete quads;
}

void ReleaseImmediateQuadBufferGLES20(GLES20ImmediateQuads* quads, bool contextAlive)
{
    if (quads == nullptr)
        return;
    if (contextAlive && quads->quadIndexBuffer != 0)
        gGL.glDeleteBuffers(1, &quads->quadIndexBuffer);
    // Zeroed even when the context is gone, so the next quad batch creates a new buffer instead of
    // binding a stale name.
    quads->quadIndexBuffer = 0;
}

ImmediateDrawGLES20::ImmediateDrawGLES20(GfxDeviceGLES20& device) : m_Device(device)
{
}

void ImmediateDrawGLES20::ImmediateEnd()
{
    ImmediateBatchGLES<3>& batch = m_Device.m_ImmediateBatch;
    GLES20ImmediateQuads& quadIndices = *m_Device.m_ImmediateQuads;
    const size_t n = batch.vertices.size();
    if (n == 0)
        return;
    ResetVertexAttributesGLES20();
    const uint32_t bytes = uint32_t(n * sizeof(ImmediateBatchGLES<3>::Vertex));
    void* memory = GetDynamicChunkMemory(GL_ARRAY_BUFFER, bytes);
    if (memory == nullptr)
    {
        // Dropping the batch keeps its vertices from leaking into the next one.
        batch.vertices.clear();
        return;
    }
    memcpy(memory, batch.vertices.data(), bytes);

    const bool quads = batch.mode == kPrimitiveQuads;
    if (quads && quadIndices.quadIndexBuffer == 0)
    {
        gGL.glGenBuffers(1, &quadIndices.quadIndexBuffer);
        gGL.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndices.quadIndexBuffer);
        gGL.glBufferData(GL_ELEMENT_ARRAY_BUFFER, 12288, quadIndices.quadIndices, GL_STATIC_DRAW);
        gGL.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    }
    const unsigned buffer = FinishDynamicChunk(bytes);
    gGL.glBindBuffer(GL_ARRAY_BUFFER, buffer);
    gGL.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quads ? quadIndices.quadIndexBuffer : 0);

    // With a buffer bound, the attribute pointers are byte offsets from zero; with buffer 0 they
    // are real addresses in the chunk memory.
    const char* base = buffer != 0 ? nullptr : static_cast<const char*>(memory);
    const GLsizei stride = GLsizei(sizeof(ImmediateBatchGLES<3>::Vertex));
    gGL.glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, base + 0);
    gGL.glEnableVertexAttribArray(0);
    gGL.glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, stride, base + 12);
    gGL.glEnableVertexAttribArray(2);
    gGL.glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, base + 24);
    gGL.glEnableVertexAttribArray(1);
    int enabledSets = 0;
    // Stops at the first limit reached: with 8 units but 8 attributes, sets 0 to 4 fit in slots 3
    // to 7, and enabledSets becomes 5 for the cleanup below.
    for (int set = 0; set < gGraphicsCaps.maxTexUnits && set < 8 && 3 + set < gGraphicsCaps.gles20.maxAttributes; ++set)
    {
        gGL.glVertexAttribPointer(GLuint(3 + set), 3, GL_FLOAT, GL_FALSE, stride, base + 28 + 12 * set);
        gGL.glEnableVertexAttribArray(GLuint(3 + set));
        enabledSets = set + 1;
    }
    // Set before BeforeDrawCall, so that the draw setup sees the colour array enabled above.
    m_Device.m_State.vertexColorsPresent = 1;

    m_Device.BeforeDrawCall(true);

    const int count = int(n);
    switch (batch.mode)
    {
    case kPrimitiveTriangles:
        gGL.glDrawArrays(GL_TRIANGLES, 0, count);
        m_Device.m_Stats.AddDrawCall(count / 3, count, 0, 0);
        break;
    case kPrimitiveTriangleStripDeprecated:
        gGL.glDrawArrays(GL_TRIANGLE_STRIP, 0, count);
        m_Device.m_Stats.AddDrawCall(count - 2, count, 0, 0);
        break;
    case kPrimitiveQuads:
        // Four vertices become six indices: 8 vertices are 2 quads, giving 8 / 2 * 3 = 12 indices
        // and 4 triangles. The null pointer is offset 0 in the bound index buffer.
        gGL.glDrawElements(GL_TRIANGLES, count / 2 * 3, GL_UNSIGNED_SHORT, nullptr);
        m_Device.m_Stats.AddDrawCall(count / 2, count, 0, 0);
        break;
    default:
        gGL.glDrawArrays(GL_LINES, 0, count);
        m_Device.m_Stats.AddDrawCall(count / 2, count, 0, 0);
        break;
    }

    gGL.glBindBuffer(GL_ARRAY_BUFFER, 0);
    gGL.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    gGL.glDisableVertexAttribArray(0);
    gGL.glDisableVertexAttribArray(1);
    gGL.glDisableVertexAttribArray(2);
    for (int set = 0; set < enabledSets; ++set)
        gGL.glDisableVertexAttribArray(GLuint(3 + set));
    batch.vertices.clear();
}
