#pragma once

// The render-surface records both GL ES devices keep, what each device has bound, and the steps of
// binding, storing and grabbing into surfaces both take.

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
// setTarget, with a warning logged.
void DestroyRenderSurfaceWithGLES(RenderSurfaceHandle& handle, const RenderSurfaceBindingGLES& binding,
                                  bool (*setTarget)(RenderSurfaceHandle, RenderSurfaceHandle, int), bool oes);

// One device's render-surface calls and what it has bound.
struct RenderSurfaceCallsGLES
{
    RenderSurfaceHandle (*createColor)(TextureID texture, int width, int height, int format, uint32_t flags);
    RenderSurfaceHandle (*createDepth)(TextureID texture, int width, int height, int depthFormat);
    void (*destroy)(RenderSurfaceHandle& handle);
    // True when the binding changed.
    bool (*setTarget)(RenderSurfaceHandle color, RenderSurfaceHandle depth, int face);
    void (*grab)(RenderColorSurfaceGLES* target, RenderSurfaceHandle depth, int x, int y, int width, int height);
    const RenderSurfaceBindingGLES* binding;
};

// Binds the surfaces where the binding changes (then true): both set through attach, else the main
// framebuffer (its name read on the first call) through bindMain; the mip maps of the colour
// surface left are generated (oes: through the OES entry point).
bool SetRenderTargetWithGLES(RenderSurfaceBindingGLES& binding, RenderSurfaceHandle color, RenderSurfaceHandle depth, int face,
                             void (*attach)(RenderSurfaceBase* color, RenderSurfaceBase* depth, int face),
                             void (*bindMain)(int mainFramebuffer), bool oes);

// The 2D texture of a colour surface on unit 0, point-filtered and clamped, with storage for one level.
void StoreColorTexture2DGLES(TextureID texture, int width, int height, unsigned glFormat, unsigned glType);

// Copies the rectangle of the bound framebuffer into level 0 of the 2D texture.
void CopyIntoTexture2DGLES(unsigned texture, int x, int y, int width, int height);
