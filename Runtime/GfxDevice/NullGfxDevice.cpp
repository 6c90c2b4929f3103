/*
 * Implements a graphics device that records state and counts draws without rendering. Vertex
 * buffers are created through the device, which keeps them in a list and deletes those still there
 * when it is destroyed; the shared dynamic buffer is made on first use. Dynamic geometry follows a
 * fixed order: GetChunk lends memory, ReleaseChunk reports how much was filled, and DrawChunk then
 * counts a draw of that chunk. Both kinds of buffer report their draws to the frame statistics of
 * the device that GetGfxDevice returns.
 */
#include "Runtime/GfxDevice/NullGfxDevice.h"
#include "Runtime/GfxDevice/GfxDevice.h"

#include <string.h>

#include <algorithm>

#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/GfxDevice/BatchRendering.h"

NullVBO::NullVBO()
    : m_VertexData(nullptr), m_VertexDataSize(0), m_ChannelMask(0), m_VertexCount(0), m_IndexDataSize(0), m_LastDrawIndexCount(0)
{
}

NullVBO::~NullVBO()
{
    if (m_VertexData != nullptr)
        VORNA_FREE(kMemVertexData, m_VertexData);
}

// Replaces the whole buffer. The old block is freed before the copy, so the source channels must
// not point into it, and pointers from an earlier MapVertexStream are dead afterwards.
void NullVBO::UpdateVertexData(const VertexUploadData& data)
{
    if (m_VertexData != nullptr)
        VORNA_FREE(kMemVertexData, m_VertexData);
    m_VertexData = nullptr;
    m_VertexDataSize = GetVertexDataSize(data);
    m_ChannelMask = GetVertexChannelMask(data);
    m_VertexCount = data.vertexCount;
    // With no bytes to store the pointer stays null, which is what makes MapVertexStream refuse.
    if (m_VertexDataSize == 0)
        return;
    m_VertexData = static_cast<uint8_t*>(VORNA_MALLOC_ALIGNED(kMemVertexData, m_VertexDataSize, 32));
    CopyVertexChannelsInterleaved(data, m_VertexData);
}

void NullVBO::UpdateIndexData(const IndexUploadData& data)
{
    // Only the size is kept, for GetRuntimeMemorySize; the indices themselves are not stored.
    m_IndexDataSize = GetIndexDataSize(data);
}

void NullVBO::DrawVBO(const ChannelAssigns&, uint32_t, uint32_t indexCount, int topology, uint32_t triangleCount,
                      uint32_t, uint32_t vertexCount, uint32_t)
{
    // Kept so that the count of the latest draw can be read back.
    m_LastDrawIndexCount = indexCount;
    GetGfxDevice().GetFrameStats().AddDrawCall(int(triangleCount), int(vertexCount), 0,
                                               TriangleCountFromIndices(int(indexCount), topology != 0));
}

void NullVBO::DrawCustomIndexed(const ChannelAssigns& channels, const void*, uint32_t indexCount, int topology,
                                uint32_t triangleCount, uint32_t firstVertex, uint32_t, uint32_t vertexCount, uint32_t missingChannels)
{
    // The index pointer is not read and endVertex is dropped; the draw is only counted, with a
    // first index byte of 0.
    DrawVBO(channels, 0, indexCount, topology, triangleCount, firstVertex, vertexCount, missingChannels);
}

// Hands out pointers straight into m_VertexData, so writes through them change the buffer at once
// and unmapping has nothing to copy back. On failure outData is left as it was.
bool NullVBO::MapVertexStream(VertexUploadData& outData)
{
    if (m_VertexData == nullptr)
        return false;
    outData = VertexUploadData();
    const uint32_t stride = uint32_t(GetVertexStride(m_ChannelMask));
    // Present channels lie one after another in channel order inside each vertex. If the first two
    // present take 12 and 4 bytes, they start at 0 and 12 and a third at 16.
    uint32_t offset = 0;
    for (int c = 0; c < kShaderChannelCount; ++c)
    {
        if (!(m_ChannelMask & (1u << c)))
            continue;
        outData.channelData[c] = m_VertexData + offset;
        outData.channelStrides[c] = stride;
        offset += uint32_t(GetVertexChannelByteSize(c));
    }
    outData.vertexSize = stride;
    outData.vertexCount = m_VertexCount;
    outData.streams[0].Reset(m_ChannelMask, 16);
    m_IsMapped = 1;
    return true;
}

void NullVBO::UnmapVertexStream()
{
    m_IsMapped = 0;
}

int NullVBO::GetRuntimeMemorySize() const
{
    return int(m_VertexDataSize + m_IndexDataSize);
}

namespace
{
// Client memory of at least the size; the contents are not kept.
template<typename T>
T* GrowChunkMemory(T*& memory, size_t& capacity, size_t bytes)
{
    // At least one byte, so that even a first request for nothing yields a block.
    bytes = std::max<size_t>(bytes, 1);
    // The block only grows. A smaller request gets the same memory back, while a larger one frees
    // it first and so ends the life of pointers handed out before.
    if (bytes > capacity)
    {
        if (memory != nullptr)
            VORNA_FREE(kMemDynamicGeometry, memory);
        memory = static_cast<T*>(VORNA_MALLOC_ALIGNED(kMemDynamicGeometry, bytes, 32));
        capacity = bytes;
    }
    return memory;
}
}

NullDynamicVBO::NullDynamicVBO()
    : m_Vertices(nullptr), m_VertexCapacity(0), m_Indices(nullptr), m_IndexCapacity(0), m_ChunksAvailable(true), m_DrawCount(0)
{
}

NullDynamicVBO::~NullDynamicVBO()
{
    if (m_Vertices != nullptr)
        VORNA_FREE(kMemDynamicGeometry, m_Vertices);
    if (m_Indices != nullptr)
        VORNA_FREE(kMemDynamicGeometry, m_Indices);
}

bool NullDynamicVBO::GetChunk(uint32_t channelMask, uint32_t maxVertices, uint32_t maxIndices, RenderMode mode,
                              void** outVertices, void** outIndices)
{
    // Draws held back fill the same buffer: they go first.
    FlushDeferredDraws();
    // One chunk may be out at a time, since the next would reuse the same memory. A refusal leaves
    // the output pointers untouched.
    if (!m_ChunksAvailable || m_LendsChunk)
        return false;
    m_LastRenderMode = mode;
    m_LastChunkChannels = channelMask;
    m_LastChunkStride = uint32_t(GetVertexStride(channelMask));
    // Room for at least 8 vertices: 3 vertices with a stride of 24 reserve 192 bytes, not 72.
    const size_t vertexBytes = size_t(m_LastChunkStride) * std::max<uint32_t>(maxVertices, 8);
    *outVertices = GrowChunkMemory(m_Vertices, m_VertexCapacity, vertexBytes);
    // Set to null first, so a caller sees no index memory when the mode has no indices or none
    // were asked for.
    if (outIndices != nullptr)
        *outIndices = nullptr;
    if (ModeHasIndices(mode) && maxIndices > 0)
    {
        // Two bytes for each 16-bit index.
        void* indices = GrowChunkMemory(m_Indices, m_IndexCapacity, size_t(maxIndices) * 2);
        if (outIndices != nullptr)
            *outIndices = indices;
    }
    m_LendsChunk = 1;
    return true;
}

void NullDynamicVBO::ReleaseChunk(uint32_t actualVertices, uint32_t actualIndices)
{
    m_LendsChunk = 0;
    m_LastChunkVertices = actualVertices;
    m_LastChunkIndices = actualIndices;
    // A zero channel mask marks the chunk as empty, and DrawChunk then skips it. An indexed mode
    // needs both vertices and indices to count as filled.
    if (actualVertices == 0 || (ModeHasIndices(m_LastRenderMode) && actualIndices == 0))
        m_LastChunkChannels = 0;
}

// Leaves the chunk's record as it is, so the same chunk can be drawn repeatedly and is counted
// each time.
void NullDynamicVBO::DrawChunk(const ChannelAssigns&, int triangleCount)
{
    if (m_LastChunkChannels == 0)
        return;
    m_DrawCount++;
    GetGfxDevice().GetFrameStats().AddDrawCall(triangleCount, int(m_LastChunkVertices), 0, 0);
}

NullGfxDevice::NullGfxDevice(GfxDeviceRenderer renderer)
    : m_CurrentBlend(nullptr), m_CurrentDepth(nullptr), m_CurrentStencil(nullptr), m_CurrentRaster(nullptr),
      m_AlphaRef(0.0f), m_StencilRef(0), m_Normalization(kNormalizationDisabled), m_Backface(false), m_UserBackface(false),
      m_ScissorEnabled(false), m_DynamicVBO(nullptr), m_DeviceLost(false), m_PositionForTexGen(false),
      m_NormalForTexGen(false), m_InsideFrame(false), m_PresentCount(0)
{
    m_Renderer = renderer;
    m_World.SetIdentity();
    m_View.SetIdentity();
    m_Projection.SetIdentity();
    for (int i = 0; i < 4; ++i)
    {
        m_Color[i] = 1.0f;
        m_Viewport[i] = 0;
        m_Scissor[i] = 0;
    }
}

NullGfxDevice::~NullGfxDevice()
{
    // DeleteVBO takes the front buffer off the list before deleting it, which is what brings this
    // loop to its end.
    while (!m_VBOList.empty())
        DeleteVBO(&m_VBOList.front());
    delete m_DynamicVBO;
}

// Forgets only which states are current. The state objects stay in their caches, and the alpha and
// stencil references keep their values.
void NullGfxDevice::ResetCachedStateObjects()
{
    m_CurrentBlend = nullptr;
    m_CurrentDepth = nullptr;
    m_CurrentStencil = nullptr;
    m_CurrentRaster = nullptr;
}

void NullGfxDevice::SetBlendState(const DeviceBlendState* state, float alphaRef)
{
    m_CurrentBlend = state;
    m_AlphaRef = alphaRef;
}

void NullGfxDevice::SetStencilState(const DeviceStencilState* state, int stencilRef)
{
    m_CurrentStencil = state;
    m_StencilRef = stencilRef;
}

void NullGfxDevice::SetViewMatrix(const Matrix4x4f& matrix)
{
    m_View = matrix;
    // A world matrix set before the view is lost, so callers set the view first.
    m_World.SetIdentity();
}

void NullGfxDevice::GetWorldViewMatrix(Matrix4x4f& outMatrix) const
{
    // Starts from the view and multiplies the world matrix into it; the order matters.
    outMatrix = m_View;
    outMatrix *= m_World;
}

void NullGfxDevice::SetNormalizationBackface(NormalizationMode mode, bool backface)
{
    m_Normalization = mode;
    m_Backface = backface;
}

void NullGfxDevice::SetColor(const float color[4])
{
    memcpy(m_Color, color, sizeof(m_Color));
}

void NullGfxDevice::SetViewport(int x, int y, int width, int height)
{
    m_Viewport[0] = x;
    m_Viewport[1] = y;
    m_Viewport[2] = width;
    m_Viewport[3] = height;
}

void NullGfxDevice::GetViewport(int* outValues) const
{
    // The caller provides room for four ints: x, y, width, height.
    memcpy(outValues, m_Viewport, sizeof(m_Viewport));
}

void NullGfxDevice::SetScissorRect(int x, int y, int width, int height)
{
    // Setting a rectangle also turns the scissor on.
    m_ScissorEnabled = true;
    m_Scissor[0] = x;
    m_Scissor[1] = y;
    m_Scissor[2] = width;
    m_Scissor[3] = height;
}

void NullGfxDevice::GetScissorRect(int values[4]) const
{
    memcpy(values, m_Scissor, sizeof(m_Scissor));
}

VBO* NullGfxDevice::CreateVBO()
{
    VBO* vbo = new NullVBO();
    // The list is how the destructor finds buffers that were not deleted by their user.
    AddVBOToList(vbo);
    return vbo;
}

void NullGfxDevice::DeleteVBO(VBO* vbo)
{
    if (vbo == nullptr)
        return;
    RemoveVBOFromList(vbo);
    delete vbo;
}

DynamicVBO& NullGfxDevice::GetDynamicVBO()
{
    if (m_DynamicVBO == nullptr)
        m_DynamicVBO = new NullDynamicVBO();
    return *m_DynamicVBO;
}

void NullGfxDevice::SetRenderTarget(int count, RenderSurfaceHandle* colorHandles, RenderSurfaceHandle depthHandle, int)
{
    // Rewrites all eight slots, so no surface of the previous target stays behind. With a count of
    // 2, slots 0 and 1 are copied and 2 to 7 become default handles; a null array clears them all,
    // and handles past the eighth are ignored.
    for (int i = 0; i < kMaxColorSurfaces; ++i)
        m_ActiveColor[i] = (colorHandles != nullptr && i < count) ? colorHandles[i] : RenderSurfaceHandle();
    m_ActiveDepth = depthHandle;
    m_Stats.AddRenderTargetChange();
}

RenderSurfaceHandle NullGfxDevice::GetActiveRenderColorSurface(int index)
{
    // An index out of range gives a default handle, the same as an unused slot.
    if (index < 0 || index >= kMaxColorSurfaces)
        return RenderSurfaceHandle();
    return m_ActiveColor[index];
}

void NullGfxDevice::ReleaseAllResources()
{
    RecreateAllBuffers();
    ReloadGraphicsResources(kReloadAll);
    // Empty in this class; the call matters only to a subclass that overrides it.
    InvalidateState();
}
