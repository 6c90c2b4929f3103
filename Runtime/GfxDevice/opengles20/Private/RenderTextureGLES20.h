#pragma once

#include "Runtime/GfxDevice/Types/GfxDeviceTypes.h"
#include "Runtime/GfxDevice/GLESCore/RenderSurfacesGLES.h"

// The ES 2.0 device's render surfaces, with cube maps and depth textures.
extern const RenderSurfaceCallsGLES kRenderSurfaceCallsGLES20;

// True when the binding changed.
bool SetRenderTargetGLES20(RenderSurfaceHandle color, RenderSurfaceHandle depth, int face);
// Every surface of one size is drawn through the same framebuffer object.
unsigned GetFramebufferForSize(int width, int height);
// The blit of a colour surface's texture into the bound framebuffer, corner on corner; false
// without the context's blit, for a surface without a colour texture, into a multisampled target
// or into the surface's own framebuffer.
bool CopyColorSurfaceToTargetGLES20(RenderSurfaceHandle source);
// False only while a depth-format colour surface is current.
bool IsColorTargetWritable();
// From the channel sizes of the bound framebuffer: 4-4-4-4 gives 5, 5-5-5-1 gives 6, 5-6-5-0 gives 4, else 0.
int GetBackBufferFormat();
// After a context loss: the names are gone with the context, so nothing is deleted.
void ForgetFramebufferCache();
