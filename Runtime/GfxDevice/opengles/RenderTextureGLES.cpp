#include "Runtime/GfxDevice/opengles/RenderTextureGLES.h"

#include "PlatformDependent/iPhonePlayer/ShellEntryPoints.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/opengles/GLESDeviceShared.h"
#include "Runtime/GfxDevice/opengles/GLFunctions.h"
#include "Runtime/GfxDevice/opengles/GfxDeviceGLES.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
RenderSurfaceBindingGLES s_BoundGLES;
}

RenderSurfaceHandle CreateRenderColorSurfaceGLES(TextureID texture, int width, int height, int format, uint32_t flags)
{
    if (!gGraphicsCaps.hasRenderToTexture || format < 0 || format >= kRTFormatCount ||
        !gGraphicsCaps.supportsRenderTextureFormat[format])
        return RenderSurfaceHandle();
    // ES 1.1 has no storage target for a cube map.
    if (flags & kRenderSurfaceCubeMapGLES)
        return RenderSurfaceHandle();
    RenderColorSurfaceGLES* surface = NewColorSurfaceGLES(texture.m_ID, width, height, format, flags);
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
    RenderDepthSurfaceGLES* surface = NewDepthSurfaceGLES(0, width, height, depthFormat);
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
    DestroyRenderSurfaceWithGLES(handle, s_BoundGLES, SetRenderTargetGLES, true, "Runtime/GfxDevice/opengles/RenderTextureGLES", 92);
}

bool SetRenderTargetGLES(RenderSurfaceHandle color, RenderSurfaceHandle depth, int face)
{
    if (s_BoundGLES.Is(color.object, depth.object, face))
        return false;
    if (s_BoundGLES.mainFramebuffer == -1)
        gGL.glGetIntegerv(GL_FRAMEBUFFER_BINDING_OES, &s_BoundGLES.mainFramebuffer);
    GetGfxDevice().GetFrameStats().AddRenderTargetChange();

    if (color.object != nullptr && depth.object != nullptr)
    {
        gGL.glBindFramebufferOES(GL_FRAMEBUFFER_OES, GetGfxDeviceGLES().GetDeviceFramebuffer());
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
        GLint bound = s_BoundGLES.mainFramebuffer;
        gGL.glGetIntegerv(GL_FRAMEBUFFER_BINDING_OES, &bound);
        if (gGL.glGetError() != GL_NO_ERROR)
            bound = s_BoundGLES.mainFramebuffer;
        if (bound != s_BoundGLES.mainFramebuffer)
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
        gGL.glBindFramebufferOES(GL_FRAMEBUFFER_OES, GLuint(s_BoundGLES.mainFramebuffer));
    }

    s_BoundGLES.GenerateLeftMipMaps(true);

    s_BoundGLES.Bind(color.object, depth.object, face);
    return true;
}

void GrabIntoRenderTextureGLES(RenderSurfaceHandle color, RenderSurfaceHandle depth, int x, int y, int width, int height)
{
    RenderColorSurfaceGLES* target = AsColorSurfaceGLES(color.object);
    if (target == nullptr)
        return;
    RenderDepthSurfaceGLES* depthSurface = AsDepthSurfaceGLES(depth.object);
    const unsigned framebuffer = GetGfxDeviceGLES().GetDeviceFramebuffer();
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

const RenderSurfaceBindingGLES& GetRenderSurfaceBindingGLES()
{
    return s_BoundGLES;
}

bool IsRenderSurfaceBoundGLES()
{
    return s_BoundGLES.IsAnyBound();
}

bool IsColorTargetWritableGLES()
{
    return s_BoundGLES.IsColorWritable();
}

int GetMainFramebufferFormatGLES()
{
    return ReadFramebufferFormatGLES();
}

void ForgetRenderSurfaceBindingGLES()
{
    s_BoundGLES.Forget();
}
