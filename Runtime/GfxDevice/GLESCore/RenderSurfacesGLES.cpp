/*
 * Creates, binds and destroys render surfaces for both GL ES devices, which pass in their own
 * attach and bind functions and an oes flag that selects the extension entry points. Each surface
 * record carries a colorSurface flag, and the casts and deletion rely on it to know the concrete
 * type. RenderSurfaceBindingGLES remembers the current pair and face, so a target change can be
 * skipped when nothing differs and the surface being left can still be found.
 */
#include "Runtime/GfxDevice/GLESCore/RenderSurfacesGLES.h"

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GLESCore/GLESDeviceShared.h"
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Runtime/Utilities/LogAssert.h"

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
// colorSurface must agree with the Surface type: 1 for colour records, 0 for depth records. A
// mismatch would make the later static_casts and the delete use the wrong type.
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

// Frees the record alone; its texture and renderbuffer must be released by the caller first, as
// their names are lost with it.
void DeleteSurfaceRecordGLES(RenderSurfaceBase* surface)
{
    if (surface->colorSurface)
        delete static_cast<RenderColorSurfaceGLES*>(surface);
    else
        delete static_cast<RenderDepthSurfaceGLES*>(surface);
}

int RenderSurfaceBindingGLES::ColorFormat() const
{
    // Without a colour surface there is no stored format, so it is derived from the framebuffer GL
    // has bound.
    if (RenderColorSurfaceGLES* c = AsColorSurfaceGLES(color))
        return c->format;
    return ReadFramebufferFormatGLES();
}

bool RenderSurfaceBindingGLES::IsColorWritable() const
{
    RenderColorSurfaceGLES* c = AsColorSurfaceGLES(color);
    return c == nullptr || !IsDepthRenderFormatGLES(c->format);
}

void RenderSurfaceBindingGLES::GenerateLeftMipMaps(bool oes) const
{
    RenderColorSurfaceGLES* left = AsColorSurfaceGLES(color);
    const auto generate = oes ? gGL.glGenerateMipmapOES : gGL.glGenerateMipmap;
    // Nothing is generated for the main framebuffer, for surfaces without the mipmap flag or a
    // texture, or when the GL entry point was not loaded.
    if (left == nullptr || (left->flags & kRenderSurfaceMipMapsGLES) == 0 || left->textureID == 0 || generate == nullptr)
        return;
    GetGfxDevice().SetTexture(0, TextureID(left->textureID), kTexDim2D);
    generate(GL_TEXTURE_2D);
}

void DestroyRenderSurfaceWithGLES(RenderSurfaceHandle& handle, const RenderSurfaceBindingGLES& binding,
                                  bool (*setTarget)(RenderSurfaceHandle, RenderSurfaceHandle, int), bool oes)
{
    RenderSurfaceBase* surface = handle.object;
    if (surface == nullptr)
        return;
    if (surface->textureID != 0)
        GetGfxDevice().DeleteTexture(TextureID(surface->textureID));
    // The binding still points to this record, so the target is switched before the record is
    // deleted; otherwise the binding would be left with a dangling pointer.
    if (binding.Holds(surface))
    {
        ErrorString("RenderTexture warning: Destroying active render texture. Switching to main context.");
        setTarget(RenderSurfaceHandle(), RenderSurfaceHandle(), -1);
    }
    if (surface->renderBuffer != 0)
        (oes ? gGL.glDeleteRenderbuffersOES : gGL.glDeleteRenderbuffers)(1, &surface->renderBuffer);
    DeleteSurfaceRecordGLES(surface);
    // Clears the caller's handle, but other copies of it still hold the deleted pointer.
    handle.Reset();
}

bool SetRenderTargetWithGLES(RenderSurfaceBindingGLES& binding, RenderSurfaceHandle color, RenderSurfaceHandle depth, int face,
                             void (*attach)(RenderSurfaceBase* color, RenderSurfaceBase* depth, int face),
                             void (*bindMain)(int mainFramebuffer), bool oes)
{
    if (binding.Is(color.object, depth.object, face))
        return false;
    // -1 means the main framebuffer has not been asked for yet. It has to be read before the first
    // attach, after which GL could report a render texture's framebuffer instead.
    if (binding.mainFramebuffer == -1)
        gGL.glGetIntegerv(GL_FRAMEBUFFER_BINDING, &binding.mainFramebuffer);
    GetGfxDevice().GetFrameStats().AddRenderTargetChange();
    // Both surfaces are needed to attach; if either is null, the main framebuffer is bound.
    if (color.object != nullptr && depth.object != nullptr)
        attach(color.object, depth.object, face);
    else
        bindMain(binding.mainFramebuffer);
    // This must precede Bind, which replaces the colour surface it reads, and follow the switch,
    // so that the finished texture is no longer being drawn to.
    binding.GenerateLeftMipMaps(oes);
    binding.Bind(color.object, depth.object, face);
    return true;
}

void StoreColorTexture2DGLES(TextureID texture, int width, int height, unsigned glFormat, unsigned glType)
{
    GetGfxDevice().SetTexture(0, texture, kTexDim2D);
    gGL.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // GL's default minification filter expects mip maps, and with level 0 alone the texture would
    // be incomplete.
    gGL.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gGL.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gGL.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The null pointer allocates storage with undefined contents.
    gGL.glTexImage2D(GL_TEXTURE_2D, 0, GLint(glFormat), width, height, 0, glFormat, glType, nullptr);
}

void CopyIntoTexture2DGLES(unsigned texture, int x, int y, int width, int height)
{
    GetGfxDevice().SetTexture(0, TextureID(texture), kTexDim2D);
    gGL.glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Copies from (x, y) of the bound framebuffer to texel (0, 0) of level 0, which must already
    // have storage of at least width by height.
    gGL.glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, x, y, width, height);
}
