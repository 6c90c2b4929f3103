/*
 * Creates, identifies and destroys the records behind colour and depth render surfaces, and
 * answers questions about the pair currently bound. A record is handled through its base pointer,
 * and its colorSurface flag decides which concrete type it is cast to or deleted as. The binding
 * refers to records without owning them, so destruction first moves a bound surface out of the
 * binding and then frees the record.
 */
#include "Runtime/GfxDevice/opengles/RenderSurfacesGLES.h"

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/opengles/GLESDeviceShared.h"
#include "Runtime/GfxDevice/opengles/GLFunctions.h"
#include "Runtime/Utilities/LogAssert.h"

// Checked downcast: null and a depth record both give null, so callers need a single test.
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
// The flag must agree with Surface, because the casts and the deletion rely on it and not on the
// C++ type.
template<class Surface>
Surface* NewSurface(unsigned texture, int width, int height, uint8_t colorSurface)
{
    Surface* surface = new Surface();
    surface->textureID = texture;
    surface->width = width;
    surface->height = height;
    surface->colorSurface = colorSurface;
    // Zero means no renderbuffer, which is what destruction tests before it deletes one.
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

// The pointer must not be null. Deleting through the concrete type matches the type used with new
// in NewSurface.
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
    // With no colour surface bound, drawing goes to the main framebuffer, so the format is worked
    // out from that.
    return ReadFramebufferFormatGLES();
}

bool RenderSurfaceBindingGLES::IsColorWritable() const
{
    RenderColorSurfaceGLES* c = AsColorSurfaceGLES(color);
    // No colour surface means the main framebuffer, which counts as writable.
    return c == nullptr || !IsDepthRenderFormatGLES(c->format);
}

// Works on the surface still recorded in color, so it has to run before Bind replaces it. Nothing
// happens without the mip map flag, without a texture or when the chosen entry point is not
// loaded.
void RenderSurfaceBindingGLES::GenerateLeftMipMaps(bool oes) const
{
    RenderColorSurfaceGLES* left = AsColorSurfaceGLES(color);
    const auto generate = oes ? gGL.glGenerateMipmapOES : gGL.glGenerateMipmap;
    if (left == nullptr || (left->flags & kRenderSurfaceMipMapsGLES) == 0 || left->textureID == 0 || generate == nullptr)
        return;
    // Binding through the device, not through GL directly, lets the device know that unit 0 now
    // holds this texture.
    GetGfxDevice().SetTexture(0, TextureID(left->textureID), kTexDim2D);
    generate(GL_TEXTURE_2D);
}

void DestroyRenderSurfaceWithGLES(RenderSurfaceHandle& handle, const RenderSurfaceBindingGLES& binding,
                                  bool (*setTarget)(RenderSurfaceHandle, RenderSurfaceHandle, int), bool oes,
                                  const char* logSource, int logLine)
{
    RenderSurfaceBase* surface = handle.object;
    if (surface == nullptr)
        return;
    if (surface->textureID != 0)
        GetGfxDevice().DeleteTexture(TextureID(surface->textureID));
    if (binding.Holds(surface))
    {
        LogMessage("RenderTexture warning: Destroying active render texture. Switching to main context.", 0, logSource, logLine,
                   kError);
        // The record must still exist here, since the binding points at it until the switch is
        // done. Empty handles with face -1 are the same values that Forget stores for nothing
        // bound.
        setTarget(RenderSurfaceHandle(), RenderSurfaceHandle(), -1);
    }
    if (surface->renderBuffer != 0)
        (oes ? gGL.glDeleteRenderbuffersOES : gGL.glDeleteRenderbuffers)(1, &surface->renderBuffer);
    DeleteSurfaceRecordGLES(surface);
    handle.Reset();
}
