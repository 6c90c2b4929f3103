#pragma once

#include <stdint.h>

#include "Runtime/GfxDevice/Types/ChannelAssigns.h"

// How GL reads one shader channel of a vertex.
struct ChannelFormatGLES
{
    int components;
    unsigned type;
};

// Both devices' vertex layout, by shader channel.
extern const ChannelFormatGLES kChannelFormatsGLES[kShaderChannelCount];

// Channel pointers of vertices of the mask interleaved from base (an address, or an offset into a
// GL buffer); absent channels get null.
void ComputeChannelPointersGLES(uint32_t channelMask, uint8_t* base, void* out[kShaderChannelCount]);
