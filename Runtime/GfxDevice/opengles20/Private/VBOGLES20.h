#pragma once

#include <stddef.h>
#include <stdint.h>

#include <map>

#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/GfxDevice/GLESCore/DynamicVBOBaseGLES.h"

// Vertex array objects by the source-channel mask of an assignment.
typedef std::map<uint32_t, unsigned> VertexArrayCacheGLES20;

// A mesh's vertex and index buffers.
class GLES2VBO : public VBO
{
public:
    GLES2VBO();
    ~GLES2VBO() override;

    void UpdateVertexData(const VertexUploadData& data) override;
    // The mesh keeps the indices alive; only the reference is kept here.
    void UpdateIndexData(const IndexUploadData& data) override;
    void DrawVBO(const ChannelAssigns& channels, uint32_t firstIndexByte, uint32_t indexCount, int topology,
                 uint32_t triangleCount, uint32_t firstVertex, uint32_t vertexCount, uint32_t missingChannels) override;
    void DrawCustomIndexed(const ChannelAssigns& channels, const void* indices, uint32_t indexCount, int topology,
                           uint32_t triangleCount, uint32_t firstVertex, uint32_t endVertex, uint32_t vertexCount,
                           uint32_t missingChannels) override;
    void RecreateVertexBuffers() override;
    // Dynamic streams only: each map moves to the next of the three buffers.
    bool MapVertexStream(VertexUploadData& outData) override;
    void UnmapVertexStream() override;
    bool IsVertexBufferLost() const override { return m_VertexBuffers[m_CurrentBuffer] == 0; }
    int GetRuntimeMemorySize() const override { return int(m_VertexDataSize + m_IndexDataSize); }
    void ReleaseBuffers();

    int GetCurrentBuffer() const { return m_CurrentBuffer; }
    unsigned GetVertexBufferName(int index) const { return m_VertexBuffers[index]; }
    unsigned GetIndexBufferName() const { return m_IndexBuffer; }
    bool UsesVertexArrayObjects() const { return m_UseVAO != 0; }

private:
    int BufferCount() const { return m_StreamMode == kStreamModeDynamic ? 3 : 1; }
    void ClearVertexArrayCaches();
    void FillLayout(VertexUploadData& out, uint8_t* base) const;

    uint32_t m_Stride;
    VertexUploadData m_Layout; // channel pointers are offsets into the GL buffer
    IndexUploadData m_IndexData;
    uint32_t m_FirstIndexOffset;
    unsigned m_VertexBuffers[3];
    int m_CurrentBuffer;
    unsigned m_IndexBuffer;
    unsigned m_Usage;
    uint8_t* m_VertexData; // 32 bytes, then the interleaved vertices
    size_t m_VertexDataSize;
    size_t m_IndexDataSize;
    VertexArrayCacheGLES20 m_VAOIndexBuffer;
    VertexArrayCacheGLES20 m_VAONoIndexBuffer;
    VertexArrayCacheGLES20 m_VAOCustomIndices;
    uint8_t m_UseVAO;
};

// GL buffers of one target used in turn for dynamic geometry, when it does not live in client memory.
struct DynamicBufferRingGLES20
{
    DynamicBufferRingGLES20(unsigned target, int count, uint32_t size, bool map);
    ~DynamicBufferRingGLES20();
    void Create();
    void* Lock(uint32_t bytes);
    // The buffer to draw from.
    unsigned Release(uint32_t bytes);
    uint32_t NextSize() const;

    unsigned target;
    unsigned* buffers;
    uint32_t* sizes;
    int count;
    int next;
    int current;
    bool map;
    uint8_t* staging;
    uint32_t stagingSize;
    uint32_t lockedBytes;
};

// The device's one buffer for geometry written anew for every draw.
class DynamicGLES2VBO : public DynamicVBOBaseGLES
{
public:
    DynamicGLES2VBO();
    ~DynamicGLES2VBO() override;

    // A quad chunk of more than kQuadCount quads is refused.
    bool GetChunk(uint32_t channelMask, uint32_t maxVertices, uint32_t maxIndices, RenderMode mode,
                  void** outVertices, void** outIndices) override;
    void ReleaseChunk(uint32_t actualVertices, uint32_t actualIndices) override;
    void DrawChunk(const ChannelAssigns& channels, int triangleCount) override;
    void Recreate() override;

    // For the immediate mode and custom indices: chunk memory of one target, and the buffer it
    // went to (0 in client memory).
    void* GetChunkMemory(unsigned target, uint32_t bytes);
    unsigned FinishChunkMemory(uint32_t bytes);

    bool UsesClientMemory() const { return m_ClientMemory; }
    unsigned GetQuadIndexBuffer() const { return m_QuadIndexBuffer; }

private:
    DynamicBufferRingGLES20* ChooseRing(bool index, uint32_t bytes);
    void BuildQuadIndexBuffer();

    bool m_ClientMemory;
    unsigned m_QuadIndexBuffer;
    DynamicBufferRingGLES20* m_Rings[4]; // small vertex, small index, large vertex, large index
    DynamicBufferRingGLES20* m_VertexRing;
    DynamicBufferRingGLES20* m_IndexRing;
    DynamicBufferRingGLES20* m_MemoryRing;
    unsigned m_DrawVertexBuffer;
    unsigned m_DrawIndexBuffer;
};

void SetupVertexAttributesGLES20(const ChannelAssigns& channels, void* const channelPointers[kShaderChannelCount],
                                 uint32_t stride, uint32_t missingChannels);
void ResetVertexAttributesGLES20();
// Bits of the targets GL has attribute arrays enabled for.
uint32_t GetEnabledVertexAttributesGLES20();
void* GetDynamicChunkMemory(unsigned target, uint32_t bytes);
unsigned FinishDynamicChunk(uint32_t bytes);
