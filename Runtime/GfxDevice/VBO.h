#pragma once

#include <stddef.h>
#include <stdint.h>

#include "Runtime/GfxDevice/Types/ChannelAssigns.h"
#include "Runtime/Utilities/LinkedList.h"

// One stream of a vertex layout (four unsigned words, in this order).
struct StreamInfo
{
    uint32_t channelMask;
    uint32_t offset;
    uint32_t stride; // sum of the byte sizes of the stream's channels
    uint32_t align;

    // channelMask = mask, offset 0, stride from the mask, align = align.
    void Reset(uint32_t mask, uint32_t alignment);
};

enum { kMaxVertexStreams = 4 };

// Vertex data handed to a vertex buffer: a data pointer per channel (null = absent), the common
// source stride in vertexSize (0 = every channel tightly packed at its own size), a channel's own
// stride where it differs (data in several streams; 0 = vertexSize), and the count.
struct VertexUploadData
{
    VertexUploadData();

    void* channelData[kShaderChannelCount];
    uint32_t vertexSize;
    uint32_t channelStrides[kShaderChannelCount];
    StreamInfo streams[kMaxVertexStreams];
    uint8_t channelFormats[kShaderChannelCount];
    uint32_t vertexCount;
};

// 16-bit indices handed to a vertex buffer.
struct IndexUploadData
{
    IndexUploadData() : indices(nullptr), indexSize(2), indexCount(0) {}
    IndexUploadData(const void* data, uint32_t size, uint32_t count) : indices(data), indexSize(size), indexCount(count) {}
    const void* indices;
    uint32_t indexSize;
    uint32_t indexCount;
};

// 12, 12, 4, 8, 8, 16 bytes for position, normal, colour, uv0, uv1, tangent; 0 out of range.
int GetVertexChannelByteSize(int channel);
// The summed byte sizes of the channels in the mask.
int GetVertexStride(uint32_t channelMask);
// The mask of the channels whose data pointer is set.
uint32_t GetVertexChannelMask(const VertexUploadData& data);
// Stride of the present channels times the vertex count.
size_t GetVertexDataSize(const VertexUploadData& data);
// Index count times index size; 0 without data.
size_t GetIndexDataSize(const IndexUploadData& data);
// Writes every vertex's present channels interleaved, in channel order; returns the stride.
int CopyVertexChannelsInterleaved(const VertexUploadData& data, void* destination);

enum VertexStreamMode
{
    kStreamModeNoAccess = 0, // static
    kStreamModeDynamic = 1,
};

// Topology passed to the draws: 0 a triangle list, non-zero a triangle strip.
enum
{
    kPrimitiveTopologyTriangles = 0,
    kPrimitiveTopologyTriangleStrip = 1,
};

// The device-independent face of a vertex buffer; made and destroyed only by the device.
class VBO : public LinkedListElement
{
public:
    VBO() : m_IsMapped(0), m_LostMark(0), m_StreamMode(kStreamModeNoAccess) {}
    virtual ~VBO() {}
    VBO(const VBO&) = delete;
    VBO& operator=(const VBO&) = delete;

    virtual void UpdateVertexData(const VertexUploadData& data) = 0;
    virtual void UpdateIndexData(const IndexUploadData& data) = 0;
    virtual void DrawVBO(const ChannelAssigns& channels, uint32_t firstIndexByte, uint32_t indexCount, int topology,
                         uint32_t triangleCount, uint32_t firstVertex, uint32_t vertexCount, uint32_t missingChannels) = 0;
    virtual void DrawCustomIndexed(const ChannelAssigns& channels, const void* indices, uint32_t indexCount, int topology,
                                   uint32_t triangleCount, uint32_t firstVertex, uint32_t endVertex, uint32_t vertexCount,
                                   uint32_t missingChannels) = 0;
    virtual void RecreateVertexBuffers() {}
    // Fills the layout with the pointers to write to; channelData[0] is the start of the memory.
    virtual bool MapVertexStream(VertexUploadData& outData) = 0;
    virtual bool IsUsingSourceVertices() const { return false; }
    virtual void UnmapVertexStream() = 0;
    virtual bool IsVertexBufferLost() const = 0;
    virtual bool IsMapped() const { return m_IsMapped != 0; }
    virtual void SetVertexStreamMode(int mode) { m_StreamMode = mode; }
    virtual void MarkBuffersLost() { m_LostMark = 1; }
    virtual int GetRuntimeMemorySize() const = 0;

    // The mesh code's name for a dynamic stream request.
    void SetMappedIndexBuffer(int value) { SetVertexStreamMode(value); }
    bool HasLostMark() const { return m_LostMark != 0; }
    int GetVertexStreamMode() const { return m_StreamMode; }

protected:
    uint8_t m_IsMapped;
    uint8_t m_LostMark;
    int m_StreamMode;
};

// The device's single shared buffer for geometry written anew for every draw.
class DynamicVBO
{
public:
    enum RenderMode
    {
        kDrawIndexedTriangles = 0,
        kDrawTriangleStrip = 1,      // no indices
        kDrawQuads = 2,              // no indices; drawn through a shared quad index list
        kDrawIndexedTriangleStrip = 3,
    };

    DynamicVBO() : m_LastChunkChannels(0), m_LastChunkStride(0), m_LastChunkVertices(0), m_LastChunkIndices(0),
                   m_LastRenderMode(0), m_LendsChunk(0) {}
    virtual ~DynamicVBO() {}
    DynamicVBO(const DynamicVBO&) = delete;
    DynamicVBO& operator=(const DynamicVBO&) = delete;

    // An index area is only given for the indexed modes; false means nothing may be written.
    virtual bool GetChunk(uint32_t channelMask, uint32_t maxVertices, uint32_t maxIndices, RenderMode mode,
                          void** outVertices, void** outIndices) = 0;
    virtual void ReleaseChunk(uint32_t actualVertices, uint32_t actualIndices) = 0;
    virtual void DrawChunk(const ChannelAssigns& channels, int triangleCount) = 0;
    virtual void Recreate() {}

    static bool ModeHasIndices(int mode) { return mode == kDrawIndexedTriangles || mode == kDrawIndexedTriangleStrip; }

protected:
    uint32_t m_LastChunkChannels;
    uint32_t m_LastChunkStride;
    uint32_t m_LastChunkVertices;
    uint32_t m_LastChunkIndices;
    int m_LastRenderMode;
    uint8_t m_LendsChunk;
};
