#pragma once

#include <stdint.h>

#include "Runtime/GfxDevice/Types/GfxDeviceTypes.h"
#include "Runtime/GfxDevice/opengles/RenderSurfacesGLES.h"

// ES 2.0's names for the shared records.
typedef RenderColorSurfaceGLES RenderColorSurfaceGLES20;
typedef RenderDepthSurfaceGLES RenderDepthSurfaceGLES20;

enum
{
    kRenderSurfaceCubeMap = kRenderSurfaceCubeMapGLES,
    kRenderSurfaceMipMaps = kRenderSurfaceMipMapsGLES,
};

// Null without render-to-texture or for a format the capability record does not list.
RenderSurfaceHandle CreateRenderColorSurfaceGLES20(TextureID texture, int width, int height, int format, uint32_t flags);
RenderSurfaceHandle CreateRenderDepthSurfaceGLES20(TextureID texture, int width, int height, int depthFormat);
// Clears the handle; a current surface first switches back to the back buffer.
void DestroyRenderSurfaceGLES20(RenderSurfaceHandle& handle);
// True when the binding changed.
bool SetRenderTargetGLES20(RenderSurfaceHandle color, RenderSurfaceHandle depth, int face);
void GrabIntoRenderTextureGLES20(RenderSurfaceHandle color, RenderSurfaceHandle depth, int x, int y, int width, int height);

// What the ES 2.0 device has bound.
const RenderSurfaceBindingGLES& GetRenderSurfaceBindingGLES20();
// Every surface of one size is drawn through the same framebuffer object.
unsigned GetFramebufferForSize(int width, int height);
// False only while a depth-format colour surface is current.
bool IsColorTargetWritable();
// From the channel sizes of the bound framebuffer: 4-4-4-4 gives 5, 5-5-5-1 gives 6, 5-6-5-0 gives 4, else 0.
int GetBackBufferFormat();
// After a context loss: the names are gone with the context, so nothing is deleted.
void ForgetFramebufferCache();
