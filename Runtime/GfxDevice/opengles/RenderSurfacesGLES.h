#pragma once

// The render-surface records both GL ES devices keep, and what each device has bound.

#include <stdint.h>

#include "Runtime/GfxDevice/Types/GfxDeviceTypes.h"

struct RenderColorSurfaceGLES : RenderSurfaceBase
{
    int format;     // render-texture format
    uint32_t flags; // bit 0 cube map, bit 1 generate mip maps
};

struct RenderDepthSurfaceGLES : RenderSurfaceBase
{
    int depthFormat;
};

enum
{
    kRenderSurfaceCubeMapGLES = 1,
    kRenderSurfaceMipMapsGLES = 2,
};

RenderColorSurfaceGLES* AsColorSurfaceGLES(RenderSurfaceBase* s);
RenderDepthSurfaceGLES* AsDepthSurfaceGLES(RenderSurfaceBase* s);

// A record with no GL storage yet: texture 0 for none.
RenderColorSurfaceGLES* NewColorSurfaceGLES(unsigned texture, int width, int height, int format, uint32_t flags);
RenderDepthSurfaceGLES* NewDepthSurfaceGLES(unsigned texture, int width, int height, int depthFormat);
// Deletes the record as the kind it is (GL's names are the caller's).
void DeleteSurfaceRecordGLES(RenderSurfaceBase* surface);

// The surfaces a device has bound (none: the main framebuffer), and that framebuffer's name once read.
struct RenderSurfaceBindingGLES
{
    RenderSurfaceBase* color = nullptr;
    RenderSurfaceBase* depth = nullptr;
    int face = -1;
    int mainFramebuffer = -1;

    bool Is(RenderSurfaceBase* c, RenderSurfaceBase* d, int f) const { return c == color && d == depth && f == face; }
    bool Holds(const RenderSurfaceBase* s) const { return s == color || s == depth; }
    bool IsAnyBound() const { return color != nullptr || depth != nullptr; }
    // The bound colour surface's render-texture format, or the main framebuffer's from its channel sizes.
    int ColorFormat() const;
    // False only while a depth-format colour surface is bound.
    bool IsColorWritable() const;
    void Bind(RenderSurfaceBase* c, RenderSurfaceBase* d, int f)
    {
        color = c;
        depth = d;
        face = f;
    }
    void Forget()
    {
        Bind(nullptr, nullptr, -1);
        mainFramebuffer = -1;
    }
    // As a target is left: the mip maps of the bound colour surface that asks for them, generated
    // through the OES entry point with oes.
    void GenerateLeftMipMaps(bool oes) const;
};

// Deletes the surface's texture, renderbuffer (oes: through the OES entry point) and record and
// clears the handle; a surface bound in binding first switches to the main framebuffer through
// setTarget, with a warning logged as from logSource at logLine.
void DestroyRenderSurfaceWithGLES(RenderSurfaceHandle& handle, const RenderSurfaceBindingGLES& binding,
                                  bool (*setTarget)(RenderSurfaceHandle, RenderSurfaceHandle, int), bool oes,
                                  const char* logSource, int logLine);
