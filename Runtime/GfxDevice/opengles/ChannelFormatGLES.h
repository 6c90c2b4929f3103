#pragma once

#include "Runtime/GfxDevice/Types/ChannelAssigns.h"

// How GL reads one shader channel of a vertex.
struct ChannelFormatGLES
{
    int components;
    unsigned type;
};

// Both devices' vertex layout, by shader channel.
extern const ChannelFormatGLES kChannelFormatsGLES[kShaderChannelCount];
