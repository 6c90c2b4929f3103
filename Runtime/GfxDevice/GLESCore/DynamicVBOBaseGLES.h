#pragma once

#include <stddef.h>
#include <stdint.h>

#include "Runtime/GfxDevice/VBO.h"

// What both GL ES devices' dynamic buffers keep alike: chunk memory in client memory, the quad
// index list and the channel pointers of the chunk last released.
class DynamicVBOBaseGLES : public DynamicVBO
{
public:
    enum
    {
        kQuadCount = 16380, // quads the quad index list holds
    };

protected:
    DynamicVBOBaseGLES(uint32_t vertexCapacity, uint32_t indexCapacity, size_t indexAlignment);
    ~DynamicVBOBaseGLES() override;

    // The checks every chunk starts with, then its mode, channels and stride noted: false, with an
    // error logged, for a quad chunk of more than kQuadCount quads or one that does not fit into memory.
    bool BeginChunk(uint32_t channelMask, uint32_t maxVertices, uint32_t maxIndices, RenderMode mode);
    // Two triangles per quad for kQuadCount quads, made on first use.
    const uint16_t* QuadIndices();

    uint8_t* m_Vertices;
    uint32_t m_VertexCapacity;
    uint8_t* m_Indices;
    uint32_t m_IndexCapacity;
    uint16_t* m_QuadIndices;
    void* m_ChannelPointers[kShaderChannelCount];
};
