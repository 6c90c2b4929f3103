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

namespace
{
template<class Surface>
Surface* NewSurface(unsigned texture, int width, int height, uint8_t colorSurface)
{
    Surface* surface = new Surface();
    surface->textureID = texture;
    surface->width = width;
    surface->height = height;
    surface->colorSurface = colorSurface;
    surface->renderBuffer = 0;
    return surface;
}
}

RenderColorSurfaceGLES* NewColorSurfaceGLES(unsigned texture, int width, int height, int format, uint32_t flags)
{
    RenderColorSurfaceGLES* surface = NewSurface<RenderColorSurfaceGLES>(texture, width, height, 1);
    surface->format = format;
    surface->flags = flags;
    return surface;
}

RenderDepthSurfaceGLES* NewDepthSurfaceGLES(unsigned texture, int width, int height, int depthFormat)
{
    RenderDepthSurfaceGLES* surface = NewSurface<RenderDepthSurfaceGLES>(texture, width, height, 0);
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
