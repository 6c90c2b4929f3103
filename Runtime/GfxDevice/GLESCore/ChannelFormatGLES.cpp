/*
 * Describes the vertex layout to GL and turns a channel mask into pointers, packing the present
 * channels in index order without gaps.
 */
#include "Runtime/GfxDevice/GLESCore/ChannelFormatGLES.h"

#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"

const ChannelFormatGLES kChannelFormatsGLES[kShaderChannelCount] = {
    {3, GL_FLOAT}, {3, GL_FLOAT}, {4, GL_UNSIGNED_BYTE}, {2, GL_FLOAT}, {2, GL_FLOAT}, {4, GL_FLOAT},
};

void ComputeChannelPointersGLES(uint32_t channelMask, uint8_t* base, void* out[kShaderChannelCount])
{
    uintptr_t offset = 0;
    for (int c = 0; c < kShaderChannelCount; ++c)
    {
        if (channelMask & (1u << c))
        {
            // Integer arithmetic, because base may be a buffer offset such as 0; the first present
            // channel then gets null too, and only the mask tells it from an absent one.
            out[c] = reinterpret_cast<void*>(reinterpret_cast<uintptr_t>(base) + offset);
            offset += uintptr_t(GetVertexChannelByteSize(c));
        }
        else
            out[c] = nullptr;
    }
}
