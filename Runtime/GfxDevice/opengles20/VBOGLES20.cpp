/*
 * Draws geometry from GL buffers on ES 2.0, both meshes that are kept and geometry rebuilt as it
 * is drawn. GLES2VBO interleaves a mesh into a memory copy, uploads it to one or three buffers,
 * and draws through DrawIndexedGLES20, which reuses a cached vertex array object where it can.
 * DynamicGLES2VBO lends out memory for a chunk, uploads it on release through rings of buffers, or
 * leaves it in client memory, and then draws it. The calls must come in the order get, release,
 * draw. Both paths set attributes through SetupVertexAttributesGLES20 and share
 * s_EnabledAttributes, which must match the arrays GL has enabled.
 */
#include "Runtime/GfxDevice/opengles20/Private/VBOGLES20.h"
#include "Runtime/GfxDevice/GfxDevice.h"

#include <string.h>

#include <algorithm>

#include "Platform/System/SystemTime.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/GLESCore/ChannelFormatGLES.h"
#include "Runtime/GfxDevice/GLESCore/GLESDeviceShared.h"
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
// Size of the zeroed head in front of the vertices, both in the memory copy and in the GL buffer.
// Channel offsets therefore start at 32, and mapped or copied data must be written past it.
const uint32_t kVertexDataOffset = 32;
const int kMaxTexCoordTargets = 8;

// One bit per vertex component target, not per GL location, for the arrays now enabled. The setup
// code compares against it to skip needless enable and disable calls, so enabling an array
// elsewhere without updating it leaves the two out of step.
uint32_t s_EnabledAttributes = 0;


// The cast is unchecked, so this is valid only while the current device's dynamic VBO is a
// DynamicGLES2VBO.
DynamicGLES2VBO& DynamicVBOGLES20()
{
    return static_cast<DynamicGLES2VBO&>(GetGfxDevice().GetDynamicVBO());
}

// 1025 rounded to 1024 gives 2048, while 1024 and 0 stay as they are. The multiple must not be 0.
uint32_t RoundUp(uint32_t value, uint32_t multiple)
{
    return (value + multiple - 1) / multiple * multiple;
}

// Fixed locations: vertex 0, colour 1, normal 2, then texture coordinates from 3, so set 2 is at
// location 5. Shader programs must bind their inputs to the same numbers.
GLuint AttributeLocation(int target)
{
    if (target == kVertexCompVertex)
        return 0;
    if (target == kVertexCompColor)
        return 1;
    if (target == kVertexCompNormal)
        return 2;
    return GLuint(3 + target - kVertexCompTexCoord0);
}

int MaxTexCoordUnits()
{
    return std::min(gGraphicsCaps.maxTexUnits, kMaxTexCoordTargets);
}

bool IsAttributeUsable(GLuint location)
{
    // With 8 attributes, locations 0 to 7 pass, which leaves room for texture coordinate sets 0 to
    // 4.
    return int(location) < gGraphicsCaps.gles20.maxAttributes;
}

void DeleteVertexArrays(VertexArrayCacheGLES20& cache)
{
    for (VertexArrayCacheGLES20::iterator it = cache.begin(); it != cache.end(); ++it)
    {
        GLuint name = it->second;
        if (gGL.glBindVertexArrayOES != nullptr && gGL.glDeleteVertexArraysOES != nullptr)
        {
            gGL.glBindVertexArrayOES(name);
            gGL.glBindBuffer(GL_ARRAY_BUFFER, 0);
            // The index buffer binding is part of a vertex array object, so it is released while
            // the object is bound. Afterwards vertex array 0 is bound, whatever was bound before.
            gGL.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
            gGL.glBindVertexArrayOES(0);
            gGL.glDeleteVertexArraysOES(1, &name);
        }
    }
    cache.clear();
}

bool HasVertexArrayObjects()
{
    return gGraphicsCaps.gles20.hasVertexArrayObject && gGL.glBindVertexArrayOES != nullptr && gGL.glGenVertexArraysOES != nullptr;
}

// Draws 16-bit indices from a vertex buffer. A hit in the cache needs just the vertex array and
// the index buffer bound; a miss builds a new vertex array through the normal attribute setup;
// draws that cannot be cached set up their attributes on vertex array 0. Without an index buffer,
// indices is a client address, otherwise a byte offset into the buffer.
void DrawIndexedGLES20(GLuint vertexBuffer, GLuint indexBuffer, const void* indices, const ChannelAssigns& channels,
                       void* const layout[kShaderChannelCount], uint32_t stride, uint32_t indexCount, int topology,
                       uint32_t triangleCount, uint32_t vertexCount, uint32_t missingChannels, VertexArrayCacheGLES20* cache)
{
    GfxDeviceGLES20& device = GetGfxDeviceGLES20();
    // Remembers the arrays enabled on vertex array 0, to be put back once a draw through another
    // vertex array is done.
    const uint32_t enabled = s_EnabledAttributes;
    const bool colorPresent = channels.GetSourceForTarget(kVertexCompColor) == kShaderChannelColor;
    bool boundVAO = false;
    bool setup = true;
    if (HasVertexArrayObjects() && cache != nullptr && vertexBuffer != 0)
    {
        GLuint vao = 0;
        // The cache key is the source map alone. Channels wired to other targets, or positions and
        // normals fed to texture coordinates, need other attribute pointers under the same key, so
        // such draws stay out of the cache.
        if (channels.IsDirectlyWired() && !device.IsPositionRequiredForTexGen() && !device.IsNormalRequiredForTexGen())
        {
            VertexArrayCacheGLES20::iterator it = cache->find(channels.GetSourceMap());
            if (it != cache->end())
            {
                gGL.glBindVertexArrayOES(it->second);
                device.SetVertexColorsPresent(colorPresent);
                // The vertex array also remembers an index buffer, perhaps that of an earlier
                // draw, so the current one is bound over it.
                gGL.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
                setup = false;
                vao = it->second;
            }
            else
            {
                gGL.glBindVertexArrayOES(0);
                gGL.glGenVertexArraysOES(1, &vao);
                (*cache)[channels.GetSourceMap()] = vao;
                // A new vertex array starts with all its arrays disabled; clearing the mask makes
                // the setup below enable each one it needs.
                s_EnabledAttributes = 0;
            }
        }
        // For a draw that cannot be cached, vao is still 0 here and this selects the default
        // vertex array, which the mask already describes.
        if (setup)
            gGL.glBindVertexArrayOES(vao);
        boundVAO = vao != 0;
    }
    if (setup)
    {
        device.SetVertexColorsPresent(colorPresent);
        gGL.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        gGL.glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        SetupVertexAttributesGLES20(channels, layout, stride, missingChannels);
    }

    device.BeforeDrawCall(false);
    const uint64_t start = mach_absolute_time();
    gGL.glDrawElements(topology != 0 ? GL_TRIANGLE_STRIP : GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_SHORT, indices);
    const uint64_t ticks = mach_absolute_time() - start;
    // Six indices make 4 triangles as a strip and 2 as a list. A strip of fewer than two indices
    // would count below zero, hence the clamp in the call below.
    const int primitives = topology != 0 ? int(indexCount) - 2 : int(indexCount / 3);
    device.GetFrameStats().AddDrawCall(int(triangleCount), int(vertexCount), ticks, std::max(primitives, 0));

    if (boundVAO)
    {
        gGL.glBindVertexArrayOES(0);
        // The draw left the enabled arrays of vertex array 0 untouched, so the saved mask is the
        // true one again.
        s_EnabledAttributes = enabled;
    }
}
}

// Points GL's attributes at the channels and enables or disables just the arrays that change. The
// pointers are byte offsets when a vertex buffer is bound and client addresses when none is, so
// the caller must bind the right buffer, or 0, first.
void SetupVertexAttributesGLES20(const ChannelAssigns& channels, void* const channelPointers[kShaderChannelCount],
                                 uint32_t stride, uint32_t missingChannels)
{
    uint32_t mask = DropMissingChannelsGLES(channels.GetTargetMap(), missingChannels);

    // If vertex and colour are enabled and vertex and normal are wanted, normal is enabled, colour
    // disabled and vertex merely given a new pointer.
    const uint32_t newlyNeeded = mask & ~s_EnabledAttributes;
    uint32_t targets[3 + kMaxTexCoordTargets] = {kVertexCompVertex, kVertexCompColor, kVertexCompNormal};
    for (int u = 0; u < kMaxTexCoordTargets; ++u)
        targets[3 + u] = uint32_t(kVertexCompTexCoord0 + u);
    for (uint32_t target : targets)
    {
        const uint32_t bit = 1u << target;
        const GLuint location = AttributeLocation(int(target));
        // GL rejects locations past its limit, so the target is dropped from the mask without any
        // GL call.
        if (!IsAttributeUsable(location))
        {
            mask &= ~bit;
            continue;
        }
        if (mask & bit)
        {
            const int source = channels.GetSourceForTarget(VertexComponent(target));
            // A target without a real source channel would index past the format table; its array
            // is turned off if an earlier draw left it on.
            if (source < 0 || source >= kShaderChannelCount)
            {
                mask &= ~bit;
                if (s_EnabledAttributes & bit)
                    gGL.glDisableVertexAttribArray(location);
                continue;
            }
            if (newlyNeeded & bit)
                gGL.glEnableVertexAttribArray(location);
            // Colours are normalized, so an unsigned byte of 255 reaches the shader as 1.0; the
            // other channels keep their values.
            gGL.glVertexAttribPointer(location, kChannelFormatsGLES[source].components, kChannelFormatsGLES[source].type,
                                      target == kVertexCompColor ? GL_TRUE : GL_FALSE, GLsizei(stride), channelPointers[source]);
        }
        else if (s_EnabledAttributes & bit)
            gGL.glDisableVertexAttribArray(location);
    }
    // Stored before the texgen pass, which adds its own bits to it.
    s_EnabledAttributes = mask;

    GfxDevice& device = GetGfxDevice();
    const uint32_t sources = channels.GetSourceMap();
    // Units with generated coordinates read the position or normal through their texture
    // coordinate attribute. This runs after the loop above so that its pointers replace the ones
    // set there. For example, unit 1 in a position mode makes location 4 read the vertex channel.
    const struct { bool needed; int channel; bool (GfxDevice::*unitNeeds)(int) const; } texGenInputs[2] = {
        {device.IsPositionRequiredForTexGen(), kShaderChannelVertex, &GfxDevice::IsPositionRequiredForTexGenUnit},
        {device.IsNormalRequiredForTexGen(), kShaderChannelNormal, &GfxDevice::IsNormalRequiredForTexGenUnit},
    };
    for (const auto& input : texGenInputs)
    {
        // A source map without the channel gives nothing to feed in, so the units keep what the
        // first loop set.
        if (!input.needed || !(sources & (1u << input.channel)))
            continue;
        for (int unit = 0; unit < MaxTexCoordUnits(); ++unit)
        {
            const GLuint location = GLuint(3 + unit);
            if (!(device.*input.unitNeeds)(unit) || !IsAttributeUsable(location))
                continue;
            gGL.glEnableVertexAttribArray(location);
            gGL.glVertexAttribPointer(location, 3, GL_FLOAT, GL_FALSE, GLsizei(stride), channelPointers[input.channel]);
            // Recording the bit lets a later setup that does not need this array turn it off.
            s_EnabledAttributes |= 1u << (kVertexCompTexCoord0 + unit);
        }
    }
}

// Brings GL and the mask back to a known state in which no attribute array is enabled.
void ResetVertexAttributesGLES20()
{
    // Enable flags belong to the bound vertex array, so array 0 must be bound before its flags are
    // cleared.
    if (HasVertexArrayObjects())
        gGL.glBindVertexArrayOES(0);
    gGL.glDisableVertexAttribArray(0);
    gGL.glDisableVertexAttribArray(2);
    gGL.glDisableVertexAttribArray(1);
    for (int u = 0; u < MaxTexCoordUnits(); ++u)
    {
        if (IsAttributeUsable(GLuint(3 + u)))
            gGL.glDisableVertexAttribArray(GLuint(3 + u));
    }
    s_EnabledAttributes = 0;
}

uint32_t GetEnabledVertexAttributesGLES20()
{
    return s_EnabledAttributes;
}

// Creates no GL objects; the buffers are generated by the first vertex or index update.
GLES2VBO::GLES2VBO()
    : m_Stride(0), m_FirstIndexOffset(0), m_CurrentBuffer(0), m_IndexBuffer(0), m_Usage(GL_STATIC_DRAW),
      m_VertexData(nullptr), m_VertexDataSize(0), m_IndexDataSize(0), m_UseVAO(1)
{
    m_VertexBuffers[0] = m_VertexBuffers[1] = m_VertexBuffers[2] = 0;
}

GLES2VBO::~GLES2VBO()
{
    ReleaseBuffers();
    if (m_VertexData != nullptr)
        VORNA_FREE(kMemVertexData, m_VertexData);
}

// The vertex arrays are kept in three maps, by whether the draw used this object's index buffer,
// no index buffer or indices passed in by the caller.
void GLES2VBO::ClearVertexArrayCaches()
{
    DeleteVertexArrays(m_VAOIndexBuffer);
    DeleteVertexArrays(m_VAONoIndexBuffer);
    DeleteVertexArrays(m_VAOCustomIndices);
}

void GLES2VBO::ReleaseBuffers()
{
    // The vertex arrays refer to the buffers, so they go first.
    ClearVertexArrayCaches();
    for (int i = 0; i < 3; ++i)
    {
        if (m_VertexBuffers[i] != 0)
            gGL.glDeleteBuffers(1, &m_VertexBuffers[i]);
        m_VertexBuffers[i] = 0;
    }
    if (m_IndexBuffer != 0)
        gGL.glDeleteBuffers(1, &m_IndexBuffer);
    m_IndexBuffer = 0;
    gGL.glBindBuffer(GL_ARRAY_BUFFER, 0);
    gGL.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

// Describes the vertices by real addresses for a writer to fill. The base is the first vertex,
// already past the 32-byte head.
void GLES2VBO::FillLayout(VertexUploadData& out, uint8_t* base) const
{
    ComputeChannelPointersGLES(GetVertexChannelMask(m_Layout), base, out.channelData);
    out.vertexSize = m_Stride;
    out.vertexCount = m_Layout.vertexCount;
}

// Rebuilds the memory copy, then uploads it to every buffer in use. The old copy is freed before
// the new data is read, so the data must not point into it, as a layout from MapVertexStream may.
void GLES2VBO::UpdateVertexData(const VertexUploadData& data)
{
    m_Layout = data;
    m_Usage = m_StreamMode == kStreamModeDynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    const size_t newSize = GetVertexDataSize(data) + kVertexDataOffset;
    if (m_VertexData != nullptr)
        VORNA_FREE(kMemVertexData, m_VertexData);
    m_VertexData = static_cast<uint8_t*>(VORNA_MALLOC_ALIGNED(kMemVertexData, newSize, 32));
    // The head is uploaded with the vertices, so it is cleared rather than sent uninitialized.
    memset(m_VertexData, 0, kVertexDataOffset);
    m_Stride = uint32_t(CopyVertexChannelsInterleaved(data, m_VertexData + kVertexDataOffset));
    // Replaces the caller's channel pointers in the kept layout with buffer offsets starting at
    // 32, the form the draw calls pass to GL.
    ComputeChannelPointersGLES(GetVertexChannelMask(data), reinterpret_cast<uint8_t*>(uintptr_t(kVertexDataOffset)), m_Layout.channelData);
    m_Layout.vertexSize = m_Stride;

    const int count = BufferCount();
    // Storage of the same size is refilled in place. A changed size, or a newly generated buffer
    // that has no storage yet, needs glBufferData.
    bool fullUpload = newSize != m_VertexDataSize;
    if (m_VertexBuffers[0] == 0)
    {
        gGL.glGenBuffers(1, &m_VertexBuffers[0]);
        fullUpload = true;
    }
    if (count == 3 && (m_VertexBuffers[1] == 0 || m_VertexBuffers[2] == 0))
    {
        for (int i = 1; i < 3; ++i)
        {
            if (m_VertexBuffers[i] == 0)
                gGL.glGenBuffers(1, &m_VertexBuffers[i]);
        }
        fullUpload = true;
    }
    // Going back from three buffers to one frees the two extra names, which no later draw would
    // use.
    if (count == 1)
    {
        for (int i = 1; i < 3; ++i)
        {
            if (m_VertexBuffers[i] != 0)
                gGL.glDeleteBuffers(1, &m_VertexBuffers[i]);
            m_VertexBuffers[i] = 0;
        }
    }
    m_VertexDataSize = newSize;

    DeviceFrameStats& stats = GetGfxDevice().GetFrameStats();
    // Each buffer gets the same data, so whichever becomes current starts with full contents.
    for (int i = 0; i < count; ++i)
    {
        gGL.glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffers[i]);
        if (fullUpload)
            gGL.glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(newSize), m_VertexData, m_Usage);
        else
            gGL.glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(newSize), m_VertexData);
        stats.AddUploadVBO(int(newSize));
    }
    m_CurrentBuffer = 0;
    gGL.glBindBuffer(GL_ARRAY_BUFFER, 0);
    // Cached vertex arrays hold the old stride and offsets; dropping them makes the next draw
    // build new ones.
    if (gGraphicsCaps.gles20.hasVertexArrayObject)
        ClearVertexArrayCaches();
}

void GLES2VBO::UpdateIndexData(const IndexUploadData& data)
{
    if (m_IndexBuffer == 0)
        gGL.glGenBuffers(1, &m_IndexBuffer);
    const size_t size = GetIndexDataSize(data);
    gGL.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_IndexBuffer);
    gGL.glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(size), data.indices, GL_STATIC_DRAW);
    GetGfxDevice().GetFrameStats().AddUploadIB(int(size));
    m_IndexDataSize = size;
    gGL.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    // RecreateVertexBuffers and draws without an index buffer read the indices again through
    // m_IndexData, so that memory must still be valid then.
    m_IndexData = data;
    m_FirstIndexOffset = 0;
}

void GLES2VBO::DrawVBO(const ChannelAssigns& channels, uint32_t firstIndexByte, uint32_t indexCount, int topology,
                       uint32_t triangleCount, uint32_t, uint32_t vertexCount, uint32_t missingChannels)
{
    // Without a vertex buffer the kept offsets would be read as client addresses.
    if (m_VertexBuffers[m_CurrentBuffer] == 0)
        return;
    // With an index buffer bound, GL takes this pointer as a byte offset, not as an address.
    const void* indices = reinterpret_cast<const void*>(uintptr_t(m_FirstIndexOffset + firstIndexByte));
    VertexArrayCacheGLES20* cache = nullptr;
    if (m_UseVAO)
        cache = m_IndexBuffer != 0 ? &m_VAOIndexBuffer : &m_VAONoIndexBuffer;
    if (m_IndexBuffer == 0)
    {
        if (m_IndexData.indices == nullptr)
            return;
        // Without an index buffer the indices are read straight from client memory, so
        // firstIndexByte is added to the real address.
        indices = static_cast<const uint8_t*>(m_IndexData.indices) + firstIndexByte;
    }
    DrawIndexedGLES20(m_VertexBuffers[m_CurrentBuffer], m_IndexBuffer, indices, channels, m_Layout.channelData, m_Stride,
                      indexCount, topology, triangleCount, vertexCount, missingChannels, cache);
}

// Draws this vertex buffer with the caller's indices. They are either used in place as client
// memory or copied into a dynamic index buffer, whose name then goes to the draw with offset 0.
void GLES2VBO::DrawCustomIndexed(const ChannelAssigns& channels, const void* indices, uint32_t indexCount, int topology,
                                 uint32_t triangleCount, uint32_t, uint32_t, uint32_t vertexCount, uint32_t missingChannels)
{
    if (m_VertexBuffers[m_CurrentBuffer] == 0 || indices == nullptr)
        return;
    VertexArrayCacheGLES20* cache = m_UseVAO ? &m_VAOCustomIndices : nullptr;
    if (gGraphicsCaps.gles20.useClientMemoryForDynamicGeometry)
    {
        DrawIndexedGLES20(m_VertexBuffers[m_CurrentBuffer], 0, indices, channels, m_Layout.channelData, m_Stride, indexCount,
                          topology, triangleCount, vertexCount, missingChannels, cache);
        return;
    }
    // Indices are 16 bits wide, so 300 of them take 600 bytes.
    const uint32_t bytes = indexCount * 2;
    void* memory = GetDynamicChunkMemory(GL_ELEMENT_ARRAY_BUFFER, bytes);
    if (memory == nullptr)
        return;
    memcpy(memory, indices, bytes);
    // Finishing uploads the copied indices and gives the buffer name. It must follow the copy and
    // come before any other request for dynamic memory, as one loan is tracked at a time.
    const GLuint indexBuffer = FinishDynamicChunk(bytes);
    DrawIndexedGLES20(m_VertexBuffers[m_CurrentBuffer], indexBuffer, nullptr, channels, m_Layout.channelData, m_Stride,
                      indexCount, topology, triangleCount, vertexCount, missingChannels, cache);
}

// Makes the buffers anew from the kept vertex and index memory. The old names are overwritten, not
// deleted, so this is for a GL context in which they no longer exist.
void GLES2VBO::RecreateVertexBuffers()
{
    DeviceFrameStats& stats = GetGfxDevice().GetFrameStats();
    if (m_VertexDataSize > 0)
    {
        for (int i = 0; i < BufferCount(); ++i)
        {
            gGL.glGenBuffers(1, &m_VertexBuffers[i]);
            gGL.glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffers[i]);
            gGL.glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_VertexDataSize), m_VertexData, m_Usage);
            stats.AddUploadVBO(int(m_VertexDataSize));
        }
        gGL.glBindBuffer(GL_ARRAY_BUFFER, 0);
    }
    if (m_IndexDataSize > 0)
    {
        gGL.glGenBuffers(1, &m_IndexBuffer);
        gGL.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_IndexBuffer);
        gGL.glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(m_IndexDataSize), m_IndexData.indices, GL_STATIC_DRAW);
        stats.AddUploadIB(int(m_IndexDataSize));
        gGL.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    }
    if (HasVertexArrayObjects())
        ClearVertexArrayCaches();
    else
    {
        m_VAOIndexBuffer.clear();
        m_VAONoIndexBuffer.clear();
        m_VAOCustomIndices.clear();
    }
}

// Lends out the next of the three buffers for writing and makes it the current one, so the GPU can
// go on reading the one drawn last. A successful call must be followed by UnmapVertexStream before
// drawing.
bool GLES2VBO::MapVertexStream(VertexUploadData& outData)
{
    if (BufferCount() != 3 || m_VertexBuffers[0] == 0)
        return false;
    // Runs 0, 1, 2 and back to 0.
    const int next = (m_CurrentBuffer + 1) % 3;
    if (next != m_CurrentBuffer)
        m_UseVAO = 0;
    m_CurrentBuffer = next;
    gGL.glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffers[m_CurrentBuffer]);
    outData = m_Layout;
    if (gGraphicsCaps.gles20.hasMapbuffer && gGL.glMapBufferOES != nullptr)
    {
        uint8_t* mapped = static_cast<uint8_t*>(gGL.glMapBufferOES(GL_ARRAY_BUFFER, GL_WRITE_ONLY_OES));
        if (mapped == nullptr)
            return false;
        FillLayout(outData, mapped + kVertexDataOffset);
        if (m_VertexData != nullptr)
            VORNA_FREE(kMemVertexData, m_VertexData);
        // The writer fills GL's memory directly, so the copy would no longer match the buffer.
        m_VertexData = nullptr;
    }
    else
    {
        if (m_VertexData == nullptr)
            return false;
        // Without buffer mapping the writer fills the memory copy, and UnmapVertexStream uploads
        // it.
        FillLayout(outData, m_VertexData + kVertexDataOffset);
    }
    m_IsMapped = 1;
    return true;
}

// Completes the write on the buffer MapVertexStream made current, either by unmapping it or by
// uploading the whole memory copy, head included.
void GLES2VBO::UnmapVertexStream()
{
    m_IsMapped = 0;
    const GLuint name = m_VertexBuffers[m_CurrentBuffer];
    if (name == 0)
        return;
    gGL.glBindBuffer(GL_ARRAY_BUFFER, name);
    if (gGraphicsCaps.gles20.hasMapbuffer && gGL.glUnmapBufferOES != nullptr)
        gGL.glUnmapBufferOES(GL_ARRAY_BUFFER);
    else if (m_VertexData != nullptr)
        gGL.glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(m_VertexDataSize), m_VertexData);
    gGL.glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// A ring either maps one buffer afresh for each use or fills its buffers in turn from staging
// memory. Staging is allocated here unless the ring can map.
DynamicBufferRingGLES20::DynamicBufferRingGLES20(unsigned t, int n, uint32_t size, bool m)
    : target(t), count(n), next(0), current(-1), map(m), staging(nullptr), stagingSize(0), lockedBytes(0)
{
    buffers = new unsigned[size_t(n)];
    sizes = new uint32_t[size_t(n)];
    for (int i = 0; i < n; ++i)
    {
        buffers[i] = 0;
        sizes[i] = size;
    }
    if (!(map && gGraphicsCaps.gles20.hasMapbuffer))
    {
        stagingSize = RoundUp(size, 8);
        staging = static_cast<uint8_t*>(VORNA_MALLOC(kMemDynamicGeometry, stagingSize));
        memset(staging, 0, stagingSize);
    }
    Create();
}

DynamicBufferRingGLES20::~DynamicBufferRingGLES20()
{
    for (int i = 0; i < count; ++i)
    {
        if (buffers[i] != 0)
            gGL.glDeleteBuffers(1, &buffers[i]);
    }
    delete[] buffers;
    delete[] sizes;
    if (staging != nullptr)
        VORNA_FREE(kMemDynamicGeometry, staging);
}

// Generates new names without deleting old ones, so it serves both the constructor and a new GL
// context. Mapped rings get no storage here because Lock gives it at each use.
void DynamicBufferRingGLES20::Create()
{
    for (int i = 0; i < count; ++i)
    {
        gGL.glGenBuffers(1, &buffers[i]);
        if (map)
            continue;
        gGL.glBindBuffer(target, buffers[i]);
        // Staging must cover sizes[i]. It does as long as Release is not given more bytes than
        // were locked, since a size grows just to what was released.
        gGL.glBufferData(target, GLsizeiptr(sizes[i]), staging, GL_DYNAMIC_DRAW);
    }
    gGL.glBindBuffer(target, 0);
    next = 0;
    current = -1;
}

uint32_t DynamicBufferRingGLES20::NextSize() const
{
    return sizes[next];
}

// Returns memory for at least the given bytes, to be filled before Release. Earlier contents are
// not kept, and the result is null if GL fails to map.
void* DynamicBufferRingGLES20::Lock(uint32_t bytes)
{
    lockedBytes = bytes;
    const bool mapping = map && gGraphicsCaps.gles20.hasMapbuffer && gGL.glMapBufferOES != nullptr;
    if (!mapping && stagingSize < bytes)
    {
        if (staging != nullptr)
            VORNA_FREE(kMemDynamicGeometry, staging);
        stagingSize = RoundUp(bytes, 8);
        staging = static_cast<uint8_t*>(VORNA_MALLOC(kMemDynamicGeometry, stagingSize));
    }
    if (!map)
        return staging;
    current = 0;
    gGL.glBindBuffer(target, buffers[0]);
    if (mapping)
    {
        // New storage with no data lets GL detach the old block, so mapping need not wait for
        // draws still reading it.
        gGL.glBufferData(target, GLsizeiptr(bytes), nullptr, GL_STREAM_DRAW);
        return gGL.glMapBufferOES(target, GL_WRITE_ONLY_OES);
    }
    // Drops the old storage now; Release supplies the new one from staging.
    gGL.glBufferData(target, 0, nullptr, GL_STREAM_DRAW);
    return staging;
}

// Hands the written bytes to GL and returns the name of the buffer to draw from. The count must
// not exceed what was locked.
unsigned DynamicBufferRingGLES20::Release(uint32_t bytes)
{
    if (map)
    {
        gGL.glBindBuffer(target, buffers[0]);
        if (gGraphicsCaps.gles20.hasMapbuffer && gGL.glUnmapBufferOES != nullptr)
            gGL.glUnmapBufferOES(target);
        else
            gGL.glBufferData(target, GLsizeiptr(bytes), staging, GL_STREAM_DRAW);
        gGL.glBindBuffer(target, 0);
        return buffers[0];
    }
    current = next;
    // With 16 buffers, index 15 is followed by 0, so a buffer is refilled only after the others
    // have had their turn.
    next = (next + 1) % count;
    gGL.glBindBuffer(target, buffers[current]);
    // A buffer that is too small is given larger storage and keeps that size for later rounds.
    if (sizes[current] < bytes)
    {
        gGL.glBufferData(target, GLsizeiptr(bytes), staging, GL_DYNAMIC_DRAW);
        sizes[current] = bytes;
    }
    else
        gGL.glBufferSubData(target, 0, GLsizeiptr(bytes), staging);
    gGL.glBindBuffer(target, 0);
    return buffers[current];
}

// Rings 0 and 1 are the small vertex and index rings, 2 and 3 the large ones. PowerVR gets a
// single mapped buffer of each kind and no large rings, and client memory needs no rings at all.
DynamicGLES2VBO::DynamicGLES2VBO()
    : DynamicVBOBaseGLES(8096, 4096, 32), m_ClientMemory(gGraphicsCaps.gles20.useClientMemoryForDynamicGeometry),
      m_QuadIndexBuffer(0), m_VertexRing(nullptr), m_IndexRing(nullptr), m_MemoryRing(nullptr), m_DrawVertexBuffer(0),
      m_DrawIndexBuffer(0)
{
    for (int i = 0; i < 4; ++i)
        m_Rings[i] = nullptr;
    if (m_ClientMemory)
        return;
    if (gGraphicsCaps.gles20.isPowerVR)
    {
        m_Rings[0] = new DynamicBufferRingGLES20(GL_ARRAY_BUFFER, 1, 32768, true);
        m_Rings[1] = new DynamicBufferRingGLES20(GL_ELEMENT_ARRAY_BUFFER, 1, 8096, true);
    }
    else
    {
        m_Rings[0] = new DynamicBufferRingGLES20(GL_ARRAY_BUFFER, 32, 8096, false);
        m_Rings[1] = new DynamicBufferRingGLES20(GL_ELEMENT_ARRAY_BUFFER, 16, 4096, false);
        m_Rings[2] = new DynamicBufferRingGLES20(GL_ARRAY_BUFFER, 32, 32768, false);
        m_Rings[3] = new DynamicBufferRingGLES20(GL_ELEMENT_ARRAY_BUFFER, 32, 16384, false);
    }
}

DynamicGLES2VBO::~DynamicGLES2VBO()
{
    for (int i = 0; i < 4; ++i)
        delete m_Rings[i];
    if (m_QuadIndexBuffer != 0)
        gGL.glDeleteBuffers(1, &m_QuadIndexBuffer);
}

// The large ring is taken when the request is over twice the small ring's next buffer or at least
// half the large one's. With vertex buffers of 8096 and 32768, 15360 bytes go to the small ring,
// whose buffer then grows, and 16384 to the large. The doubling is done in 64 bits so it cannot
// overflow.
DynamicBufferRingGLES20* DynamicGLES2VBO::ChooseRing(bool index, uint32_t bytes)
{
    DynamicBufferRingGLES20* small = m_Rings[index ? 1 : 0];
    DynamicBufferRingGLES20* large = m_Rings[index ? 3 : 2];
    if (large == nullptr)
        return small;
    if (2 * uint64_t(small->NextSize()) < bytes || bytes >= large->NextSize() / 2)
        return large;
    return small;
}

// Lends vertex memory, and index memory where the mode needs it, until ReleaseChunk. On false, the
// output pointers must not be written through.
bool DynamicGLES2VBO::GetChunk(uint32_t channelMask, uint32_t maxVertices, uint32_t maxIndices, RenderMode mode,
                               void** outVertices, void** outIndices)
{
    // Draws held back fill the same buffer: they go first.
    FlushDeferredDraws();
    if (!BeginChunk(channelMask, maxVertices, maxIndices, mode))
        return false;
    // A request for 0 vertices gets room for 8. A stride of 24 and 100 vertices need 2400 bytes,
    // rounded up to 3072.
    const uint32_t vertexBytes = RoundUp(m_LastChunkStride * (maxVertices == 0 ? 8 : maxVertices), 1024);
    if (m_ClientMemory)
    {
        if (m_VertexCapacity < vertexBytes)
        {
            VORNA_FREE(kMemDynamicGeometry, m_Vertices);
            m_Vertices = static_cast<uint8_t*>(VORNA_MALLOC_ALIGNED(kMemDynamicGeometry, vertexBytes, 32));
            m_VertexCapacity = vertexBytes;
        }
        *outVertices = m_Vertices;
    }
    else
    {
        m_VertexRing = ChooseRing(false, vertexBytes);
        *outVertices = m_VertexRing->Lock(vertexBytes);
        if (*outVertices == nullptr)
            return false;
    }
    m_IndexRing = nullptr;
    // Plain strips are drawn without indices and quads use the shared quad index buffer, so
    // neither gets index memory.
    if (maxIndices != 0 && mode != kDrawTriangleStrip && mode != kDrawQuads)
    {
        const uint32_t indexBytes = RoundUp(2 * maxIndices, 1024);
        if (m_ClientMemory)
        {
            if (m_IndexCapacity < indexBytes)
            {
                VORNA_FREE(kMemDynamicGeometry, m_Indices);
                m_Indices = static_cast<uint8_t*>(VORNA_MALLOC_ALIGNED(kMemDynamicGeometry, indexBytes, 32));
                m_IndexCapacity = indexBytes;
            }
            if (outIndices != nullptr)
                *outIndices = m_Indices;
        }
        else
        {
            m_IndexRing = ChooseRing(true, indexBytes);
            void* indices = m_IndexRing->Lock(indexBytes);
            if (outIndices != nullptr)
                *outIndices = indices;
            if (indices == nullptr)
                return false;
        }
    }
    return true;
}

// Takes back the lent memory and uploads just the part that was filled. DrawChunk then draws from
// the buffer names or client pointers left here.
void DynamicGLES2VBO::ReleaseChunk(uint32_t actualVertices, uint32_t actualIndices)
{
    m_LendsChunk = 0;
    m_LastChunkVertices = actualVertices;
    m_LastChunkIndices = actualIndices;
    if (!m_ClientMemory)
    {
        if (m_VertexRing != nullptr)
            m_DrawVertexBuffer = m_VertexRing->Release(m_LastChunkStride * actualVertices);
        if (m_IndexRing != nullptr)
            m_DrawIndexBuffer = m_IndexRing->Release(2 * actualIndices);
        m_VertexRing = nullptr;
        m_IndexRing = nullptr;
    }
    if (actualVertices == 0 || (ModeHasIndices(m_LastRenderMode) && actualIndices == 0))
    {
        // An empty channel mask marks the chunk as having nothing to draw, which DrawChunk checks
        // first.
        m_LastChunkChannels = 0;
        return;
    }
    // Ring buffers have no head, unlike those of GLES2VBO, so the offsets start at 0; in client
    // memory the pointers are real addresses.
    ComputeChannelPointersGLES(m_LastChunkChannels, m_ClientMemory ? m_Vertices : nullptr, m_ChannelPointers);
}

// Built at the first quad draw and shared by all later ones, with six indices for the four
// vertices of each quad.
void DynamicGLES2VBO::BuildQuadIndexBuffer()
{
    const uint16_t* quadIndices = QuadIndices();
    gGL.glGenBuffers(1, &m_QuadIndexBuffer);
    gGL.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_QuadIndexBuffer);
    gGL.glBufferData(GL_ELEMENT_ARRAY_BUFFER, kQuadCount * 6 * sizeof(uint16_t), quadIndices, GL_STATIC_DRAW);
    gGL.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

// Draws the chunk last released. It can be called again for the same chunk, since it changes
// neither the buffers nor the counts.
void DynamicGLES2VBO::DrawChunk(const ChannelAssigns& channels, int triangleCount)
{
    if (m_LastChunkChannels == 0)
        return;
    GfxDeviceGLES20& device = GetGfxDeviceGLES20();
    const GLuint vertexBuffer = m_ClientMemory ? 0 : m_DrawVertexBuffer;
    GLuint indexBuffer = 0;
    const void* indices = nullptr;
    if (m_LastRenderMode == kDrawQuads)
    {
        if (m_QuadIndexBuffer == 0)
            BuildQuadIndexBuffer();
        // Quads read their indices from a GL buffer even when the vertices are in client memory.
        indexBuffer = m_QuadIndexBuffer;
    }
    else if (m_ClientMemory)
        indices = m_Indices;
    else
        indexBuffer = m_DrawIndexBuffer;

    // Client vertex pointers are refused while a vertex array object is bound.
    if (HasVertexArrayObjects())
        gGL.glBindVertexArrayOES(0);
    // Must come before the attribute setup, because GL ties each attribute pointer to the vertex
    // buffer bound at that time; 0 makes the pointers client addresses.
    gGL.glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    gGL.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    device.SetVertexColorsPresent((m_LastChunkChannels & (1u << kShaderChannelColor)) != 0);
    device.BeforeDrawCall(false);
    // Channels that the shader wants but the chunk lacks are passed as missing, so no array is
    // pointed at absent data.
    SetupVertexAttributesGLES20(channels, m_ChannelPointers, m_LastChunkStride, channels.GetSourceMap() & ~m_LastChunkChannels);

    const uint64_t start = mach_absolute_time();
    switch (m_LastRenderMode)
    {
    case kDrawIndexedTriangles:
        gGL.glDrawElements(GL_TRIANGLES, GLsizei(m_LastChunkIndices), GL_UNSIGNED_SHORT, indices);
        break;
    case kDrawTriangleStrip:
        gGL.glDrawArrays(GL_TRIANGLE_STRIP, 0, GLsizei(m_LastChunkVertices));
        break;
    case kDrawQuads:
        // Four vertices become six indices: 8 vertices give 12 indices, or two quads.
        gGL.glDrawElements(GL_TRIANGLES, GLsizei(m_LastChunkVertices / 2 * 3), GL_UNSIGNED_SHORT, nullptr);
        break;
    case kDrawIndexedTriangleStrip:
        gGL.glDrawElements(GL_TRIANGLE_STRIP, GLsizei(m_LastChunkIndices), GL_UNSIGNED_SHORT, indices);
        break;
    default:
        break;
    }
    device.GetFrameStats().AddDrawCall(triangleCount, int(m_LastChunkVertices), mach_absolute_time() - start, 0);
}

void DynamicGLES2VBO::Recreate()
{
    // The name is forgotten, not deleted, and the next quad draw builds the buffer again.
    m_QuadIndexBuffer = 0;
    for (int i = 0; i < 4; ++i)
    {
        if (m_Rings[i] != nullptr)
            m_Rings[i]->Create();
    }
}

// Lends raw vertex or index memory outside the chunk calls. In client mode it is the same memory
// that GetChunk lends, so a request can overwrite or free a chunk not yet drawn.
void* DynamicGLES2VBO::GetChunkMemory(unsigned target, uint32_t bytes)
{
    const bool index = target == GL_ELEMENT_ARRAY_BUFFER;
    if (m_ClientMemory)
    {
        // References to the members, so growing the block below updates the stored pointer and
        // capacity too.
        uint8_t*& memory = index ? m_Indices : m_Vertices;
        uint32_t& capacity = index ? m_IndexCapacity : m_VertexCapacity;
        if (capacity < bytes)
        {
            VORNA_FREE(kMemDynamicGeometry, memory);
            memory = static_cast<uint8_t*>(VORNA_MALLOC_ALIGNED(kMemDynamicGeometry, bytes, 32));
            capacity = bytes;
        }
        return memory;
    }
    m_MemoryRing = ChooseRing(index, bytes);
    return m_MemoryRing->Lock(bytes);
}

// Ends the loan of GetChunkMemory and returns the buffer name, or 0 when the data stays in client
// memory or nothing is lent. A count of 0 means all the bytes that were locked.
unsigned DynamicGLES2VBO::FinishChunkMemory(uint32_t bytes)
{
    if (m_ClientMemory || m_MemoryRing == nullptr)
        return 0;
    const unsigned name = m_MemoryRing->Release(bytes != 0 ? bytes : m_MemoryRing->lockedBytes);
    m_MemoryRing = nullptr;
    return name;
}

// Pairs with FinishDynamicChunk: fill the memory in between, then draw from the buffer name that
// call returns.
void* GetDynamicChunkMemory(unsigned target, uint32_t bytes)
{
    return DynamicVBOGLES20().GetChunkMemory(target, bytes);
}

unsigned FinishDynamicChunk(uint32_t bytes)
{
    return DynamicVBOGLES20().FinishChunkMemory(bytes);
}
