#pragma once

#include <stdint.h>

#include "Runtime/GfxDevice/Types/GfxDeviceTypes.h"
#include "Runtime/GfxDevice/opengles/RenderSurfacesGLES.h"

// Null without render-to-texture, for a format the capabilities do not list, for a cube map
// (ES 1.1 has no target for one) and for a depth texture (no depth textures on ES 1.1).
RenderSurfaceHandle CreateRenderColorSurfaceGLES(TextureID texture, int width, int height, int format, uint32_t flags);
RenderSurfaceHandle CreateRenderDepthSurfaceGLES(TextureID texture, int width, int height, int depthFormat);
// Clears the handle; a bound surface first switches back to the main framebuffer.
void DestroyRenderSurfaceGLES(RenderSurfaceHandle& handle);
// True when the binding changed.
bool SetRenderTargetGLES(RenderSurfaceHandle color, RenderSurfaceHandle depth, int face);
void GrabIntoRenderTextureGLES(RenderSurfaceHandle color, RenderSurfaceHandle depth, int x, int y, int width, int height);

// What the ES 1.1 device has bound.
const RenderSurfaceBindingGLES& GetRenderSurfaceBindingGLES();
bool IsRenderSurfaceBoundGLES();
// False only while a depth-format colour surface is bound.
bool IsColorTargetWritableGLES();
// From the channel sizes of the bound framebuffer: 4-4-4-4 gives 5, 5-5-5-1 gives 6, 5-6-5-0 gives 4, else 0.
int GetMainFramebufferFormatGLES();
// Binding state back to nothing bound and the main framebuffer unknown, for a new context.
void ForgetRenderSurfaceBindingGLES();
