#include "Runtime/GfxDevice/opengles/RenderTextureGLES.h"

#include "PlatformDependent/iPhonePlayer/ShellEntryPoints.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/opengles/GLESDeviceShared.h"
#include "Runtime/GfxDevice/opengles/GLFunctions.h"
#include "Runtime/GfxDevice/opengles/GfxDeviceGLES.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
RenderSurfaceBase* s_BoundColorGLES = nullptr;
RenderSurfaceBase* s_BoundDepthGLES = nullptr;
int s_BoundFaceGLES = -1;
GLint s_MainFramebufferGLES = -1;

RenderColorSurfaceGLES* AsColorSurfaceGLES(RenderSurfaceBase* s)
{
    return s != nullptr && s->colorSurface ? static_cast<RenderColorSurfaceGLES*>(s) : nullptr;
}

RenderDepthSurfaceGLES* AsDepthSurfaceGLES(RenderSurfaceBase* s)
{
    return s != nullptr && !s->colorSurface ? static_cast<RenderDepthSurfaceGLES*>(s) : nullptr;
}
}

RenderSurfaceHandle CreateRenderColorSurfaceGLES(TextureID texture, int width, int height, int format, uint32_t flags)
{
    if (!gGraphicsCaps.hasRenderToTexture || format < 0 || format >= kRTFormatCount ||
        !gGraphicsCaps.supportsRenderTextureFormat[format])
        return RenderSurfaceHandle();
    // ES 1.1 has no storage target for a cube map.
    if (flags & kRenderSurfaceCubeMapGLES)
        return RenderSurfaceHandle();
    RenderColorSurfaceGLES* surface = new RenderColorSurfaceGLES();
    surface->textureID = texture.m_ID;
    surface->width = width;
    surface->height = height;
    surface->colorSurface = 1;
    surface->renderBuffer = 0;
    surface->format = format;
    surface->flags = flags;
    GLenum glFormat = 0, glType = 0;
    if (IsDepthRenderFormatGLES(format) || !GetColorSurfaceStorageGLES(format, glFormat, glType) || !texture.IsValid())
        return RenderSurfaceHandle(surface);

    GetGfxDeviceGLES().SetTexture(0, texture, kTexDim2D);
    gGL.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gGL.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gGL.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gGL.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gGL.glTexImage2D(GL_TEXTURE_2D, 0, GLint(glFormat), width, height, 0, glFormat, glType, nullptr);
    if ((flags & kRenderSurfaceMipMapsGLES) && gGL.glGenerateMipmapOES != nullptr)
        gGL.glGenerateMipmapOES(GL_TEXTURE_2D);
    return RenderSurfaceHandle(surface);
}

RenderSurfaceHandle CreateRenderDepthSurfaceGLES(TextureID texture, int width, int height, int depthFormat)
{
    // No depth textures on ES 1.1: GL refuses GL_DEPTH_COMPONENT16_OES as a texture format.
    if (!gGraphicsCaps.hasRenderToTexture || texture.IsValid())
        return RenderSurfaceHandle();
    RenderDepthSurfaceGLES* surface = new RenderDepthSurfaceGLES();
    surface->textureID = 0;
    surface->width = width;
    surface->height = height;
    surface->colorSurface = 0;
    surface->renderBuffer = 0;
    surface->depthFormat = depthFormat;
    if (depthFormat != kDepthFormatNone)
    {
        const GLenum storage =
            depthFormat == kDepthFormat24 && gGraphicsCaps.gles.hasDepth24 ? GL_DEPTH_COMPONENT24_OES : GL_DEPTH_COMPONENT16_OES;
        gGL.glGenRenderbuffersOES(1, &surface->renderBuffer);
        gGL.glBindRenderbufferOES(GL_RENDERBUFFER_OES, surface->renderBuffer);
        gGL.glRenderbufferStorageOES(GL_RENDERBUFFER_OES, storage, width, height);
    }
    return RenderSurfaceHandle(surface);
}

void DestroyRenderSurfaceGLES(RenderSurfaceHandle& handle)
{
    RenderSurfaceBase* surface = handle.object;
    if (surface == nullptr)
        return;
    if (surface->textureID != 0)
        GetGfxDeviceGLES().DeleteTexture(TextureID(surface->textureID));
    if (surface == s_BoundColorGLES || surface == s_BoundDepthGLES)
    {
        LogMessage("RenderTexture warning: Destroying active render texture. Switching to main context.", 0,
                   "Runtime/GfxDevice/opengles/RenderTextureGLES", __LINE__, kError);
        SetRenderTargetGLES(RenderSurfaceHandle(), RenderSurfaceHandle(), -1);
    }
    if (surface->renderBuffer != 0)
        gGL.glDeleteRenderbuffersOES(1, &surface->renderBuffer);
    if (surface->colorSurface)
        delete static_cast<RenderColorSurfaceGLES*>(surface);
    else
        delete static_cast<RenderDepthSurfaceGLES*>(surface);
    handle.Reset();
}

bool SetRenderTargetGLES(RenderSurfaceHandle color, RenderSurfaceHandle depth, int face)
{
    if (color.object == s_BoundColorGLES && depth.object == s_BoundDepthGLES && face == s_BoundFaceGLES)
        return false;
    if (s_MainFramebufferGLES == -1)
        gGL.glGetIntegerv(GL_FRAMEBUFFER_BINDING_OES, &s_MainFramebufferGLES);
    GetGfxDevice().GetFrameStats().AddRenderTargetChange();

    if (color.object != nullptr && depth.object != nullptr)
    {
        gGL.glBindFramebufferOES(GL_FRAMEBUFFER_OES, GetGfxDeviceGLES().EnsureDeviceFramebuffer());
        RenderSurfaceBase* c = color.object;
        if (c->textureID != 0)
            gGL.glFramebufferTexture2DOES(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_TEXTURE_2D, c->textureID, 0);
        else if (c->renderBuffer != 0)
            gGL.glFramebufferRenderbufferOES(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_RENDERBUFFER_OES, c->renderBuffer);
        RenderSurfaceBase* d = depth.object;
        if (d->textureID != 0)
            gGL.glFramebufferTexture2DOES(GL_FRAMEBUFFER_OES, GL_DEPTH_ATTACHMENT_OES, GL_TEXTURE_2D, d->textureID, 0);
        else
            gGL.glFramebufferRenderbufferOES(GL_FRAMEBUFFER_OES, GL_DEPTH_ATTACHMENT_OES, GL_RENDERBUFFER_OES, d->renderBuffer);
    }
    else
    {
        while (gGL.glGetError() != GL_NO_ERROR) {}
        GLint bound = s_MainFramebufferGLES;
        gGL.glGetIntegerv(GL_FRAMEBUFFER_BINDING_OES, &bound);
        if (gGL.glGetError() != GL_NO_ERROR)
            bound = s_MainFramebufferGLES;
        if (bound != s_MainFramebufferGLES)
        {
            GLint type = GL_NONE;
            if (gGL.glGetFramebufferAttachmentParameterivOES != nullptr)
                gGL.glGetFramebufferAttachmentParameterivOES(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES,
                                                             GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE_OES, &type);
            if (type == GL_RENDERBUFFER_OES)
                gGL.glFramebufferRenderbufferOES(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_RENDERBUFFER_OES, 0);
            else
                gGL.glFramebufferTexture2DOES(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_TEXTURE_2D, 0, 0);
            gGL.glFramebufferRenderbufferOES(GL_FRAMEBUFFER_OES, GL_DEPTH_ATTACHMENT_OES, GL_RENDERBUFFER_OES, 0);
        }
        gGL.glBindFramebufferOES(GL_FRAMEBUFFER_OES, GLuint(s_MainFramebufferGLES));
    }

    RenderColorSurfaceGLES* left = AsColorSurfaceGLES(s_BoundColorGLES);
    if (left != nullptr && (left->flags & kRenderSurfaceMipMapsGLES) && left->textureID != 0 && gGL.glGenerateMipmapOES != nullptr)
    {
        GetGfxDeviceGLES().SetTexture(0, TextureID(left->textureID), kTexDim2D);
        gGL.glGenerateMipmapOES(GL_TEXTURE_2D);
    }

    s_BoundColorGLES = color.object;
    s_BoundDepthGLES = depth.object;
    s_BoundFaceGLES = face;
    return true;
}

void GrabIntoRenderTextureGLES(RenderSurfaceHandle color, RenderSurfaceHandle depth, int x, int y, int width, int height)
{
    RenderColorSurfaceGLES* target = AsColorSurfaceGLES(color.object);
    if (target == nullptr)
        return;
    RenderDepthSurfaceGLES* depthSurface = AsDepthSurfaceGLES(depth.object);
    const unsigned framebuffer = GetGfxDeviceGLES().EnsureDeviceFramebuffer();
    if (ResolveMSAAForRenderTarget(framebuffer, IsDepthRenderFormatGLES(target->format) ? 0 : target->textureID,
                                   target->renderBuffer, depthSurface != nullptr ? depthSurface->textureID : 0,
                                   depthSurface != nullptr ? depthSurface->renderBuffer : 0))
        return;
    if (target->textureID == 0)
        return;
    GetGfxDeviceGLES().SetTexture(0, TextureID(target->textureID), kTexDim2D);
    gGL.glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gGL.glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, x, y, width, height);
}

RenderSurfaceHandle GetBoundColorSurfaceGLES()
{
    return RenderSurfaceHandle(s_BoundColorGLES);
}

RenderSurfaceHandle GetBoundDepthSurfaceGLES()
{
    return RenderSurfaceHandle(s_BoundDepthGLES);
}

bool IsRenderSurfaceBoundGLES()
{
    return s_BoundColorGLES != nullptr || s_BoundDepthGLES != nullptr;
}

int GetBoundRenderFormatGLES()
{
    if (RenderColorSurfaceGLES* c = AsColorSurfaceGLES(s_BoundColorGLES))
        return c->format;
    return GetMainFramebufferFormatGLES();
}

bool IsColorTargetWritableGLES()
{
    RenderColorSurfaceGLES* c = AsColorSurfaceGLES(s_BoundColorGLES);
    return c == nullptr || !IsDepthRenderFormatGLES(c->format);
}

int GetMainFramebufferFormatGLES()
{
    return ReadFramebufferFormatGLES();
}

void ForgetRenderSurfaceBindingGLES()
{
    s_BoundColorGLES = nullptr;
    s_BoundDepthGLES = nullptr;
    s_BoundFaceGLES = -1;
    s_MainFramebufferGLES = -1;
}
