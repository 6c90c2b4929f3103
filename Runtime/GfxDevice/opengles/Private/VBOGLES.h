#pragma once

#include <stddef.h>
#include <stdint.h>

#include <map>

#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/GfxDevice/GLESCore/DynamicVBOBaseGLES.h"

// Vertex array objects by the source-channel mask of an assignment.
typedef std::map<uint32_t, unsigned> VertexArrayObjectCache;

// A mesh's vertices, kept interleaved and mirrored into one GL buffer (none for a dynamic
// stream); drawn with the mesh's own indices from client memory.
class GLESVBO : public VBO
{
public:
    GLESVBO();
    ~GLESVBO() override;

    void UpdateVertexData(const VertexUploadData& data) override;
    // The mesh keeps the indices alive; only the reference is kept here.
    void UpdateIndexData(const IndexUploadData& data) override;
    void DrawVBO(const ChannelAssigns& channels, uint32_t firstIndexByte, uint32_t indexCount, int topology,
                 uint32_t triangleCount, uint32_t firstVertex, uint32_t vertexCount, uint32_t missingChannels) override;
    void DrawCustomIndexed(const ChannelAssigns& channels, const void* indices, uint32_t indexCount, int topology,
                           uint32_t triangleCount, uint32_t firstVertex, uint32_t endVertex, uint32_t vertexCount,
                           uint32_t missingChannels) override;
    void RecreateVertexBuffers() override;
    bool MapVertexStream(VertexUploadData& outData) override;
    void UnmapVertexStream() override;
    bool IsVertexBufferLost() const override { return m_Buffer == 0 && m_StreamMode != kStreamModeDynamic; }
    int GetRuntimeMemorySize() const override { return int(m_DataSize); }
    void ReleaseStorage();

    unsigned GetBufferName() const { return m_Buffer; }
    uint32_t GetStride() const { return m_Stride; }
    size_t GetVertexArrayObjectCount() const { return m_VAOCache.size(); }

private:
    void ClearVertexArrayObjects();
    void DrawIndexed(const ChannelAssigns& channels, const void* indices, uint32_t indexCount, int topology,
                     uint32_t triangleCount, uint32_t vertexCount, uint32_t missingChannels);

    uint32_t m_Stride;
    VertexUploadData m_Layout; // channel pointers: addresses for a dynamic stream, buffer offsets otherwise
    IndexUploadData m_IndexData;
    unsigned m_Buffer;
    size_t m_DataSize;
    uint8_t* m_Data;
    VertexArrayObjectCache m_VAOCache;
};

// The device's one scratch buffer for geometry written anew for every draw, in client memory.
class DynamicGLESVBO : public DynamicVBOBaseGLES
{
public:
    enum
    {
        kInitialVertexBytes = 32768,
        kInitialIndexBytes = 8096,
    };

    DynamicGLESVBO();

    // A quad chunk of more than kQuadCount quads is refused.
    bool GetChunk(uint32_t channelMask, uint32_t maxVertices, uint32_t maxIndices, RenderMode mode,
                  void** outVertices, void** outIndices) override;
    void ReleaseChunk(uint32_t actualVertices, uint32_t actualIndices) override;
    void DrawChunk(const ChannelAssigns& channels, int triangleCount) override;
    // The memory stays; an open chunk is closed with nothing to draw.
    void ResetChunk();

    uint32_t GetVertexCapacity() const { return m_VertexCapacity; }
    uint32_t GetIndexCapacity() const { return m_IndexCapacity; }
    uint32_t GetReservedVertexBytes() const { return m_ReservedVertexBytes; }

private:
    uint32_t m_ReservedVertexBytes;
    uint32_t m_ReservedIndices;
};

// Enables, points and disables ES 1.1 client arrays for the assignment, only where they change,
// and feeds positions or normals to the units whose texture generation needs them.
void SetupVertexArraysGLES(const ChannelAssigns& channels, void* const channelPointers[kShaderChannelCount],
                           uint32_t stride, uint32_t missingChannels);
void DisableClientArraysGLES();
// Bits of the client arrays GL has enabled (bit 1 vertices, 2 colours, 3 normals, 5-12 units 0-7).
uint32_t GetEnabledClientArraysGLES();
