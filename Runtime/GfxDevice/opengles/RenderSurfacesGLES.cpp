#include "Runtime/GfxDevice/opengles/RenderSurfacesGLES.h"

#include "Runtime/GfxDevice/opengles/GLESDeviceShared.h"

RenderColorSurfaceGLES* AsColorSurfaceGLES(RenderSurfaceBase* s)
{
    return s != nullptr && s->colorSurface ? static_cast<RenderColorSurfaceGLES*>(s) : nullptr;
}

RenderDepthSurfaceGLES* AsDepthSurfaceGLES(RenderSurfaceBase* s)
{
    return s != nullptr && !s->colorSurface ? static_cast<RenderDepthSurfaceGLES*>(s) : nullptr;
}

RenderColorSurfaceGLES* NewColorSurfaceGLES(unsigned texture, int width, int height, int format, uint32_t flags)
{
    RenderColorSurfaceGLES* surface = new RenderColorSurfaceGLES();
    surface->textureID = texture;
    surface->width = width;
    surface->height = height;
    surface->colorSurface = 1;
    surface->renderBuffer = 0;
    surface->format = format;
    surface->flags = flags;
    return surface;
}

RenderDepthSurfaceGLES* NewDepthSurfaceGLES(unsigned texture, int width, int height, int depthFormat)
{
    RenderDepthSurfaceGLES* surface = new RenderDepthSurfaceGLES();
    surface->textureID = texture;
    surface->width = width;
    surface->height = height;
    surface->colorSurface = 0;
    surface->renderBuffer = 0;
    surface->depthFormat = depthFormat;
    return surface;
}

void DeleteSurfaceRecordGLES(RenderSurfaceBase* surface)
{
    if (surface->colorSurface)
        delete static_cast<RenderColorSurfaceGLES*>(surface);
    else
        delete static_cast<RenderDepthSurfaceGLES*>(surface);
}

int RenderSurfaceBindingGLES::ColorFormat() const
{
    if (RenderColorSurfaceGLES* c = AsColorSurfaceGLES(color))
        return c->format;
    return ReadFramebufferFormatGLES();
}

bool RenderSurfaceBindingGLES::IsColorWritable() const
{
    RenderColorSurfaceGLES* c = AsColorSurfaceGLES(color);
    return c == nullptr || !IsDepthRenderFormatGLES(c->format);
}
