/*
 * Draws meshes through the ES 1.1 client arrays, with vertices from a GL buffer or from client
 * memory and 16-bit indices from client memory. GLESVBO keeps an interleaved copy of a mesh,
 * uploads it unless its stream is dynamic, and draws with vertex array objects cached per source
 * map where they apply. DynamicGLESVBO lends one growing buffer at a time: GetChunk, then the
 * caller's writes, then ReleaseChunk, then DrawChunk. Both point the arrays through
 * SetupVertexArraysGLES, which relies on s_EnabledClientArrays matching the GL state, so draws
 * leave vertex array object 0 bound.
 */
#include "Runtime/GfxDevice/opengles/Private/VBOGLES.h"
#include "Runtime/GfxDevice/GfxDevice.h"

#include <string.h>

#include <algorithm>

#include "Platform/System/SystemTime.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/GLESCore/ChannelFormatGLES.h"
#include "Runtime/GfxDevice/GLESCore/GLESDeviceShared.h"
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Runtime/GfxDevice/opengles/GfxDeviceGLES.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
// One bit per vertex component target, set while that client array is enabled in the bound vertex
// array object. Code that enables or disables an array, or binds another object for setup, has to
// keep it in step, or later setups skip an enable or disable that GL still needs.
uint32_t s_EnabledClientArrays = 0;


int ClientTextureUnits()
{
    return std::min(gGraphicsCaps.maxTexUnits, int(kMaxTextureUnitsGLES));
}

bool UsesVertexArrayObjectsGLES()
{
    // The capability flag alone is not enough: all three entry points must have been loaded too,
    // since they are called without further checks.
    return gGraphicsCaps.gles.hasVertexArrayObject && gGL.glBindVertexArrayOES != nullptr &&
           gGL.glGenVertexArraysOES != nullptr && gGL.glDeleteVertexArraysOES != nullptr;
}

// One client array: enabled and pointed when wanted, disabled when it was on and is not wanted.
template<class Point>
void UpdateClientArray(uint32_t bit, uint32_t mask, uint32_t newlyNeeded, GLenum array, Point point)
{
    if (mask & bit)
    {
        // Enabling is skipped for an array that is already on, but the pointer is set again on
        // each setup, because address, stride and bound buffer can differ from the last draw.
        if (newlyNeeded & bit)
            gGL.glEnableClientState(array);
        point();
    }
    else if (s_EnabledClientArrays & bit)
        gGL.glDisableClientState(array);
}

void TimedDrawElements(GLenum mode, GLsizei count, const void* indices, uint64_t& ticks)
{
    // Measures the time spent inside the GL call on the CPU, in mach_absolute_time ticks, not the
    // time the GPU takes to draw.
    const uint64_t start = mach_absolute_time();
    gGL.glDrawElements(mode, count, GL_UNSIGNED_SHORT, indices);
    ticks = mach_absolute_time() - start;
}
}

void SetupVertexArraysGLES(const ChannelAssigns& channels, void* const channelPointers[kShaderChannelCount],
                           uint32_t stride, uint32_t missingChannels)
{
    uint32_t mask = DropMissingChannelsGLES(channels.GetTargetMap(), missingChannels);
    // A target without a source channel cannot be pointed at anything.
    for (int target = kVertexCompVertex; target <= kVertexCompTexCoord7; ++target)
    {
        const int source = channels.GetSourceForTarget(VertexComponent(target));
        if ((mask & (1u << target)) && (source < 0 || source >= kShaderChannelCount))
            mask &= ~(1u << target);
    }
    const int units = ClientTextureUnits();
    // Coordinate sets beyond the usable units are dropped from the mask. The unit loop below never
    // reaches them, so leaving their bits in would record arrays as enabled that GL never turned
    // on.
    for (int unit = units; unit < kMaxTextureUnitsGLES; ++unit)
        mask &= ~(1u << (kVertexCompTexCoord0 + unit));
    // With arrays 0011 enabled and 0110 wanted, this is 0100: bit 2 is enabled and pointed, bit 1
    // is only pointed again, and bit 0 is disabled.
    const uint32_t newlyNeeded = mask & ~s_EnabledClientArrays;
    const GLsizei glStride = GLsizei(stride);

    auto source = [&](int target) { return channels.GetSourceForTarget(VertexComponent(target)); };
    UpdateClientArray(1u << kVertexCompVertex, mask, newlyNeeded, GL_VERTEX_ARRAY, [&] {
        const int c = source(kVertexCompVertex);
        gGL.glVertexPointer(kChannelFormatsGLES[c].components, kChannelFormatsGLES[c].type, glStride, channelPointers[c]);
    });
    UpdateClientArray(1u << kVertexCompColor, mask, newlyNeeded, GL_COLOR_ARRAY, [&] {
        const int c = source(kVertexCompColor);
        gGL.glColorPointer(kChannelFormatsGLES[c].components, kChannelFormatsGLES[c].type, glStride, channelPointers[c]);
    });
    UpdateClientArray(1u << kVertexCompNormal, mask, newlyNeeded, GL_NORMAL_ARRAY, [&] {
        const int c = source(kVertexCompNormal);
        // glNormalPointer takes no component count, as GL normals have three components, so only
        // the type comes from the format table.
        gGL.glNormalPointer(kChannelFormatsGLES[c].type, glStride, channelPointers[c]);
    });
    for (int unit = 0; unit < units; ++unit)
    {
        const int target = kVertexCompTexCoord0 + unit;
        const uint32_t bit = 1u << target;
        if (!((mask | s_EnabledClientArrays) & bit))
            continue;
        // Texture coordinate enables and pointers act on the client active unit, so it is selected
        // first. Units neither wanted nor enabled are passed over above without the switch.
        gGL.glClientActiveTexture(GL_TEXTURE0 + GLenum(unit));
        UpdateClientArray(bit, mask, newlyNeeded, GL_TEXTURE_COORD_ARRAY, [&] {
            const int c = source(target);
            gGL.glTexCoordPointer(kChannelFormatsGLES[c].components, kChannelFormatsGLES[c].type, glStride, channelPointers[c]);
        });
    }
    // Stored before the texture generation step, which adds its own bits. Those extra arrays are
    // then known to the next setup, which turns them off when they are not wanted.
    s_EnabledClientArrays = mask;

    GfxDevice& device = GetGfxDevice();
    const uint32_t sources = channels.GetSourceMap();
    // Texture generation from position or normal is done by feeding that channel to the unit as
    // three-float texture coordinates, replacing any pointer set above. The normal entry comes
    // second, so it wins on a unit that asks for both.
    const struct
    {
        bool needed;
        int channel;
        bool (GfxDevice::*unitNeeds)(int) const;
    } texGenInputs[2] = {
        {device.IsPositionRequiredForTexGen(), kShaderChannelVertex, &GfxDevice::IsPositionRequiredForTexGenUnit},
        {device.IsNormalRequiredForTexGen(), kShaderChannelNormal, &GfxDevice::IsNormalRequiredForTexGenUnit},
    };
    for (const auto& input : texGenInputs)
    {
        // A channel outside the source map has no pointer to lend, so its units keep what the loop
        // above gave them.
        if (!input.needed || !(sources & (1u << input.channel)))
            continue;
        for (int unit = 0; unit < units; ++unit)
        {
            if (!(device.*input.unitNeeds)(unit))
                continue;
            gGL.glClientActiveTexture(GL_TEXTURE0 + GLenum(unit));
            gGL.glEnableClientState(GL_TEXTURE_COORD_ARRAY);
            gGL.glTexCoordPointer(3, GL_FLOAT, glStride, channelPointers[input.channel]);
            s_EnabledClientArrays |= 1u << (kVertexCompTexCoord0 + unit);
        }
    }
}

void DisableClientArraysGLES()
{
    // Enable bits belong to the bound vertex array object, so object 0 is bound first. The arrays
    // are then disabled whatever the mask says, which brings GL and the mask back together even if
    // they had drifted apart.
    if (UsesVertexArrayObjectsGLES())
        gGL.glBindVertexArrayOES(0);
    gGL.glDisableClientState(GL_VERTEX_ARRAY);
    gGL.glDisableClientState(GL_COLOR_ARRAY);
    gGL.glDisableClientState(GL_NORMAL_ARRAY);
    for (int unit = 0; unit < ClientTextureUnits(); ++unit)
    {
        gGL.glClientActiveTexture(GL_TEXTURE0 + GLenum(unit));
        gGL.glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    }
    s_EnabledClientArrays = 0;
}

uint32_t GetEnabledClientArraysGLES()
{
    return s_EnabledClientArrays;
}

GLESVBO::GLESVBO() : m_Stride(0), m_Buffer(0), m_DataSize(0), m_Data(nullptr)
{
}

GLESVBO::~GLESVBO()
{
    ReleaseStorage();
}

void GLESVBO::ClearVertexArrayObjects()
{
    // The cached objects hold pointers and strides recorded for the current layout, so they have
    // to go whenever the buffer or its layout changes. Object 0 is bound first so that none of
    // them is in use while deleted.
    if (UsesVertexArrayObjectsGLES() && !m_VAOCache.empty())
    {
        gGL.glBindVertexArrayOES(0);
        for (VertexArrayObjectCache::iterator it = m_VAOCache.begin(); it != m_VAOCache.end(); ++it)
        {
            GLuint name = it->second;
            gGL.glDeleteVertexArraysOES(1, &name);
        }
    }
    m_VAOCache.clear();
}

void GLESVBO::ReleaseStorage()
{
    // The buffer name, pointer and size are reset along with the release, so a second call finds
    // nothing to free, and DrawIndexed returns early on the null m_Data.
    if (m_Buffer != 0)
        gGL.glDeleteBuffers(1, &m_Buffer);
    m_Buffer = 0;
    if (m_Data != nullptr)
        VORNA_FREE(kMemVertexData, m_Data);
    m_Data = nullptr;
    m_DataSize = 0;
    ClearVertexArrayObjects();
}

void GLESVBO::UpdateVertexData(const VertexUploadData& data)
{
    const size_t size = GetVertexDataSize(data);
    // The allocation is kept while the byte size stays the same. An empty stream still gets one
    // byte, so that m_Data is non-null, which is how the other methods tell that data has been
    // set.
    if (size != m_DataSize || m_Data == nullptr)
    {
        if (m_Data != nullptr)
            VORNA_FREE(kMemVertexData, m_Data);
        m_Data = static_cast<uint8_t*>(VORNA_MALLOC_ALIGNED(kMemVertexData, std::max<size_t>(size, 1), 32));
        m_DataSize = size;
    }
    m_Layout = data;
    m_Stride = uint32_t(CopyVertexChannelsInterleaved(data, m_Data));
    // Channel pointers of a dynamic stream are addresses inside m_Data. Those of a static stream
    // are computed from a null base, so they are byte offsets into m_Buffer: a channel 12 bytes
    // into the vertex gets the pointer value 12. Either way they replace the caller's pointers
    // copied into m_Layout.
    const bool dynamic = m_StreamMode == kStreamModeDynamic;
    // Position is always taken as present: its offset is the base.
    ComputeChannelPointersGLES(GetVertexChannelMask(data) | 1u, dynamic ? m_Data : nullptr, m_Layout.channelData);
    m_Layout.vertexSize = m_Stride;

    if (m_Buffer == 0 && !dynamic)
        gGL.glGenBuffers(1, &m_Buffer);
    if (m_Buffer != 0)
    {
        gGL.glBindBuffer(GL_ARRAY_BUFFER, m_Buffer);
        gGL.glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_DataSize), m_Data, GL_STATIC_DRAW);
        gGL.glBindBuffer(GL_ARRAY_BUFFER, 0);
    }
    GetGfxDevice().GetFrameStats().AddUploadVBO(int(m_DataSize));
    // New data can change the stride and the offsets, which the cached objects have recorded, so
    // they are dropped and built again at the next draw.
    if (gGraphicsCaps.gles.hasVertexArrayObject)
        ClearVertexArrayObjects();
}

void GLESVBO::UpdateIndexData(const IndexUploadData& data)
{
    // DrawVBO later reads the indices through the pointer held here, so that memory must still be
    // valid at draw time.
    m_IndexData = data;
}

void GLESVBO::DrawIndexed(const ChannelAssigns& channels, const void* indices, uint32_t indexCount, int topology,
                          uint32_t triangleCount, uint32_t vertexCount, uint32_t missingChannels)
{
    // Without its GL buffer a static stream's offsets would be read as client addresses.
    if (m_Data == nullptr || (m_Buffer == 0 && m_StreamMode != kStreamModeDynamic))
        return;
    GfxDevice& device = GetGfxDevice();
    // The mask for object 0, kept because setting up a new vertex array object overwrites it.
    const uint32_t enabled = s_EnabledClientArrays;
    bool boundVAO = false;
    bool setup = true;
    if (UsesVertexArrayObjectsGLES())
    {
        // The cache key is the source map alone, so an object is used only when channels go
        // straight to their own targets and no texture generation redirects position or normals.
        // Client memory streams have no m_Buffer and take the plain path.
        if (m_Buffer != 0 && channels.IsDirectlyWired() && !device.IsPositionRequiredForTexGen() &&
            !device.IsNormalRequiredForTexGen())
        {
            VertexArrayObjectCache::iterator it = m_VAOCache.find(channels.GetSourceMap());
            if (it != m_VAOCache.end())
            {
                // The bound object already holds the enables, the pointers and the buffer they
                // refer to, so the whole setup is skipped.
                gGL.glBindVertexArrayOES(it->second);
                setup = false;
            }
            else
            {
                gGL.glBindVertexArrayOES(0);
                GLuint name = 0;
                gGL.glGenVertexArraysOES(1, &name);
                m_VAOCache[channels.GetSourceMap()] = name;
                // A new vertex array object starts with its arrays disabled. With the old mask
                // left in place, SetupVertexArraysGLES would take some arrays as already on and
                // never enable them in this object.
                s_EnabledClientArrays = 0;
                gGL.glBindVertexArrayOES(name);
            }
            boundVAO = true;
        }
        else
            gGL.glBindVertexArrayOES(0);
    }
    if (setup)
    {
        // The gl*Pointer calls capture the buffer bound at that moment, so the binding must come
        // before the setup. Buffer 0, for a dynamic stream, makes GL read the pointers as client
        // addresses.
        gGL.glBindBuffer(GL_ARRAY_BUFFER, m_Buffer);
        SetupVertexArraysGLES(channels, m_Layout.channelData, m_Stride, missingChannels);
    }

    device.BeforeDrawCall(false);
    uint64_t ticks = 0;
    TimedDrawElements(topology != 0 ? GL_TRIANGLE_STRIP : GL_TRIANGLES, GLsizei(indexCount), indices, ticks);
    // A strip of 10 indices counts as 8 triangles and a list of 12 as 4. A strip with fewer than 2
    // indices would go negative, hence the clamp to 0.
    const int primitives = topology != 0 ? int(indexCount) - 2 : int(indexCount / 3);
    device.GetFrameStats().AddDrawCall(int(triangleCount), int(vertexCount), ticks, std::max(primitives, 0));

    if (boundVAO)
    {
        // Returns to object 0, whose own arrays were not touched by this draw, so the mask saved
        // at the start describes it again.
        gGL.glBindVertexArrayOES(0);
        s_EnabledClientArrays = enabled;
    }
}

void GLESVBO::DrawVBO(const ChannelAssigns& channels, uint32_t firstIndexByte, uint32_t indexCount, int topology,
                      uint32_t triangleCount, uint32_t, uint32_t vertexCount, uint32_t missingChannels)
{
    if (m_IndexData.indices == nullptr)
        return;
    // The offset is in bytes, not indices: with 16-bit indices, drawing from index 6 means passing
    // 12.
    const void* indices = static_cast<const uint8_t*>(m_IndexData.indices) + firstIndexByte;
    DrawIndexed(channels, indices, indexCount, topology, triangleCount, vertexCount, missingChannels);
}

// Draws this buffer's vertices with the caller's indices, leaving those stored by UpdateIndexData
// unused. They are read from client memory during the call.
void GLESVBO::DrawCustomIndexed(const ChannelAssigns& channels, const void* indices, uint32_t indexCount, int topology,
                                uint32_t triangleCount, uint32_t, uint32_t, uint32_t vertexCount, uint32_t missingChannels)
{
    if (indices == nullptr)
        return;
    DrawIndexed(channels, indices, indexCount, topology, triangleCount, vertexCount, missingChannels);
}

void GLESVBO::RecreateVertexBuffers()
{
    if (m_StreamMode != kStreamModeDynamic && m_Data != nullptr)
    {
        // The old name belonged to a lost context, so it is dropped without a delete, which could
        // hit an unrelated buffer in the new one. The copy in m_Data is what makes the upload
        // possible again.
        m_Buffer = 0;
        gGL.glGenBuffers(1, &m_Buffer);
        gGL.glBindBuffer(GL_ARRAY_BUFFER, m_Buffer);
        gGL.glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_DataSize), m_Data, GL_STATIC_DRAW);
        GetGfxDevice().GetFrameStats().AddUploadVBO(int(m_DataSize));
        gGL.glBindBuffer(GL_ARRAY_BUFFER, 0);
    }
    // The context's vertex array objects are gone with it.
    m_VAOCache.clear();
}

// Hands out the client copy rather than mapping GL memory. For a stream with a buffer, m_Layout
// holds offsets, so real addresses are computed into outData while m_Layout keeps the offsets for
// drawing.
bool GLESVBO::MapVertexStream(VertexUploadData& outData)
{
    if (m_Data == nullptr)
        return false;
    gGL.glBindBuffer(GL_ARRAY_BUFFER, m_Buffer);
    outData = m_Layout;
    if (m_Buffer != 0)
        ComputeChannelPointersGLES(GetVertexChannelMask(m_Layout) | 1u, m_Data, outData.channelData);
    m_IsMapped = 1;
    return true;
}

void GLESVBO::UnmapVertexStream()
{
    m_IsMapped = 0;
    // The whole stream is sent again, however little was written. Buffer name, stride and offsets
    // stay the same, so the cached vertex array objects remain usable.
    if (m_Buffer != 0)
    {
        gGL.glBindBuffer(GL_ARRAY_BUFFER, m_Buffer);
        gGL.glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_DataSize), m_Data, GL_STATIC_DRAW);
    }
    gGL.glBindBuffer(GL_ARRAY_BUFFER, 0);
}

DynamicGLESVBO::DynamicGLESVBO()
    : DynamicVBOBaseGLES(kInitialVertexBytes, kInitialIndexBytes, 4), m_ReservedVertexBytes(0), m_ReservedIndices(0)
{
}

bool DynamicGLESVBO::GetChunk(uint32_t channelMask, uint32_t maxVertices, uint32_t maxIndices, RenderMode mode,
                              void** outVertices, void** outIndices)
{
    // Draws held back fill the same buffer: they go first.
    FlushDeferredDraws();
    if (outIndices != nullptr)
        *outIndices = nullptr;
    if (!BeginChunk(channelMask, maxVertices, maxIndices, mode))
        return false;
    m_LastChunkVertices = 0;
    m_LastChunkIndices = 0;

    // Zero vertices reserves room for 8. With a stride that is a multiple of 4, the size is
    // rounded up to a multiple of 8: 3 vertices of 12 bytes make 36, which becomes 40.
    uint32_t vertexBytes = m_LastChunkStride * (maxVertices == 0 ? 8 : maxVertices);
    if (vertexBytes % 8 != 0)
        vertexBytes += 4;
    m_ReservedVertexBytes = vertexBytes;
    if (vertexBytes > m_VertexCapacity)
    {
        // The new block is obtained before the old one is freed, so a failure leaves the old
        // buffer usable and just cancels the chunk. Old contents are not copied, as the deferred
        // draws that used them have been flushed.
        uint8_t* grown = static_cast<uint8_t*>(VORNA_MALLOC_ALIGNED(kMemDynamicGeometry, vertexBytes, 32));
        if (grown == nullptr)
        {
            m_LendsChunk = 0;
            m_LastChunkChannels = 0;
            return false;
        }
        VORNA_FREE(kMemDynamicGeometry, m_Vertices);
        m_Vertices = grown;
        m_VertexCapacity = vertexBytes;
    }
    *outVertices = m_Vertices;

    m_ReservedIndices = 0;
    // Plain strips are drawn without indices and quads use the shared quad indices, so neither
    // gets index memory and outIndices stays null for them.
    if (maxIndices != 0 && mode != kDrawTriangleStrip && mode != kDrawQuads)
    {
        const uint32_t indexBytes = 2 * maxIndices;
        if (indexBytes > m_IndexCapacity)
        {
            VORNA_FREE(kMemDynamicGeometry, m_Indices);
            m_Indices = static_cast<uint8_t*>(VORNA_MALLOC_ALIGNED(kMemDynamicGeometry, indexBytes, 4));
            m_IndexCapacity = indexBytes;
        }
        m_ReservedIndices = maxIndices;
        if (outIndices != nullptr)
            *outIndices = m_Indices;
    }
    return true;
}

void DynamicGLESVBO::ReleaseChunk(uint32_t actualVertices, uint32_t actualIndices)
{
    m_LendsChunk = 0;
    m_LastChunkVertices = actualVertices;
    m_LastChunkIndices = actualIndices;
    // Computed in 64 bits: 200,000,000 vertices of 32 bytes are 6.4 billion bytes, which would
    // wrap in 32 bits and could pass the check.
    const bool fits = m_LastChunkStride == 0 || uint64_t(actualVertices) * m_LastChunkStride <= m_VertexCapacity;
    if (actualVertices == 0 || (ModeHasIndices(m_LastRenderMode) && actualIndices == 0) || !fits ||
        (ModeHasIndices(m_LastRenderMode) && actualIndices > m_ReservedIndices))
    {
        // Zero channels marks a chunk with nothing to draw, and DrawChunk returns on it. Empty
        // chunks, and counts beyond what was reserved or allocated, end here.
        m_LastChunkChannels = 0;
        return;
    }
    ComputeChannelPointersGLES(m_LastChunkChannels, m_Vertices, m_ChannelPointers);
}

void DynamicGLESVBO::ResetChunk()
{
    m_LendsChunk = 0;
    m_LastChunkChannels = 0;
    m_LastChunkVertices = 0;
    m_LastChunkIndices = 0;
}

void DynamicGLESVBO::DrawChunk(const ChannelAssigns& channels, int triangleCount)
{
    if (m_LastChunkChannels == 0)
        return;
    GfxDevice& device = GetGfxDevice();
    // The chunk's pointers are client addresses, so no array buffer may be bound when they are
    // set.
    gGL.glBindBuffer(GL_ARRAY_BUFFER, 0);
    // The last argument is the channels asked for but not in the chunk: sources 1011 with chunk
    // channels 0011 give 1000.
    SetupVertexArraysGLES(channels, m_ChannelPointers, m_LastChunkStride, channels.GetSourceMap() & ~m_LastChunkChannels);
    device.BeforeDrawCall(false);
    uint64_t ticks = 0;
    switch (m_LastRenderMode)
    {
    case kDrawIndexedTriangles:
        TimedDrawElements(GL_TRIANGLES, GLsizei(m_LastChunkIndices), m_Indices, ticks);
        break;
    case kDrawTriangleStrip:
    {
        const uint64_t start = mach_absolute_time();
        gGL.glDrawArrays(GL_TRIANGLE_STRIP, 0, GLsizei(m_LastChunkVertices));
        ticks = mach_absolute_time() - start;
        break;
    }
    case kDrawQuads:
        // Each quad of 4 vertices becomes two triangles, 6 indices. The division comes first, so
        // 10 vertices give 2 quads and 12 indices, and the 2 left over are not drawn.
        TimedDrawElements(GL_TRIANGLES, GLsizei(m_LastChunkVertices / 4 * 6), QuadIndices(), ticks);
        break;
    case kDrawIndexedTriangleStrip:
        TimedDrawElements(GL_TRIANGLE_STRIP, GLsizei(m_LastChunkIndices), m_Indices, ticks);
        break;
    default:
        break;
    }
    device.GetFrameStats().AddDrawCall(triangleCount, int(m_LastChunkVertices), ticks, 0);
}
