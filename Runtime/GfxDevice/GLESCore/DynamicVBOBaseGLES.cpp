/*
 * Holds the client-memory side of dynamic geometry: the constructor allocates vertex and index
 * storage, BeginChunk vets and records a request, and QuadIndices supplies one reusable index list
 * for quads.
 */
#include "Runtime/GfxDevice/GLESCore/DynamicVBOBaseGLES.h"

#include <algorithm>

#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/GfxDevice/GLESCore/GLESDeviceShared.h"
#include "Runtime/Utilities/LogAssert.h"

DynamicVBOBaseGLES::DynamicVBOBaseGLES(uint32_t vertexCapacity, uint32_t indexCapacity, size_t indexAlignment)
    : m_VertexCapacity(vertexCapacity), m_IndexCapacity(indexCapacity), m_QuadIndices(nullptr)
{
    m_Vertices = static_cast<uint8_t*>(VORNA_MALLOC_ALIGNED(kMemDynamicGeometry, m_VertexCapacity, 32));
    m_Indices = static_cast<uint8_t*>(VORNA_MALLOC_ALIGNED(kMemDynamicGeometry, m_IndexCapacity, indexAlignment));
    for (int c = 0; c < kShaderChannelCount; ++c)
        m_ChannelPointers[c] = nullptr;
}

DynamicVBOBaseGLES::~DynamicVBOBaseGLES()
{
    VORNA_FREE(kMemDynamicGeometry, m_Vertices);
    VORNA_FREE(kMemDynamicGeometry, m_Indices);
    if (m_QuadIndices != nullptr)
        VORNA_FREE(kMemDynamicGeometry, m_QuadIndices);
}

bool DynamicVBOBaseGLES::BeginChunk(uint32_t channelMask, uint32_t maxVertices, uint32_t maxIndices, RenderMode mode)
{
    // Indices are 16 bits wide: 16380 quads use vertices 0 to 65519, which still fit.
    if (mode == kDrawQuads && maxVertices > uint32_t(kQuadCount) * 4)
    {
        ErrorString("A quad chunk holds at most 16380 quads (65520 vertices)");
        return false;
    }
    // 64-bit, so that the product below cannot wrap before it is compared: a stride of 64 times
    // 0x4000000 vertices is 0x100000000, which would be 0 in 32 bits.
    const uint64_t stride = uint64_t(GetVertexStride(channelMask));
    // Both limits stay below 2 GiB: 0x3FFFFC00 two-byte indices take 0x7FFFF800 bytes.
    if (stride * std::max(maxVertices, 8u) > 0x7FFFFC00u || maxIndices > 0x3FFFFC00u)
    {
        ErrorString("A dynamic chunk of this many vertices or indices does not fit into memory");
        return false;
    }
    // Nothing is recorded until both checks have passed, so a refused chunk leaves the previous
    // mode, channels and stride in place.
    m_LendsChunk = 1;
    m_LastRenderMode = mode;
    m_LastChunkChannels = channelMask;
    m_LastChunkStride = uint32_t(stride);
    return true;
}

const uint16_t* DynamicVBOBaseGLES::QuadIndices()
{
    if (m_QuadIndices == nullptr)
    {
        m_QuadIndices = static_cast<uint16_t*>(VORNA_MALLOC(kMemDynamicGeometry, kQuadCount * 6 * sizeof(uint16_t)));
        FillQuadIndicesGLES(m_QuadIndices, kQuadCount);
    }
    return m_QuadIndices;
}
