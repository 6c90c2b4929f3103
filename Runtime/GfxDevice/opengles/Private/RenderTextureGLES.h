#pragma once

#include "Runtime/GfxDevice/Types/GfxDeviceTypes.h"
#include "Runtime/GfxDevice/GLESCore/RenderSurfacesGLES.h"

// The ES 1.1 device's render surfaces, drawn through its device framebuffer with the OES entry points.
extern const RenderSurfaceCallsGLES kRenderSurfaceCallsGLES;

// True when the binding changed.
bool SetRenderTargetGLES(RenderSurfaceHandle color, RenderSurfaceHandle depth, int face);
// Binding state back to nothing bound and the main framebuffer unknown, for a new context.
void ForgetRenderSurfaceBindingGLES();
