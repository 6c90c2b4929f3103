#pragma once

#include "Runtime/GfxDevice/Types/GfxDeviceTypes.h"

// A stencil state in a device's GL words.
struct GLESStencilState : DeviceStencilState
{
    GLESStencilState(const StencilStateDesc& d, unsigned (*compareFunction)(int), unsigned (*stencilOp)(int));
    // Function, stencil-fail, depth-fail and pass operations of the front, then of the back.
    unsigned glFront[4];
    unsigned glBack[4];
};
