#include "Runtime/GfxDevice/opengles20/RenderTextureGLES20.h"

#include <algorithm>
#include <map>
#include <utility>

#include "PlatformDependent/iPhonePlayer/ScreenManager.h"
#include "PlatformDependent/iPhonePlayer/ShellEntryPoints.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/opengles/GLESDeviceShared.h"
#include "Runtime/GfxDevice/opengles/GLFunctions.h"
#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
RenderSurfaceBase* s_CurrentColor = nullptr;
RenderSurfaceBase* s_CurrentDepth = nullptr;
int s_CurrentFace = -1;
GLint s_BackBufferFramebuffer = -1;
std::map<std::pair<int, int>, GLuint> s_Framebuffers;

RenderColorSurfaceGLES20* AsColor(RenderSurfaceBase* s)
{
    return s != nullptr && s->colorSurface ? static_cast<RenderColorSurfaceGLES20*>(s) : nullptr;
}

RenderDepthSurfaceGLES20* AsDepth(RenderSurfaceBase* s)
{
    return s != nullptr && !s->colorSurface ? static_cast<RenderDepthSurfaceGLES20*>(s) : nullptr;
}

void AttachSurfaces(RenderSurfaceBase* color, RenderSurfaceBase* depth, int face)
{
    RenderColorSurfaceGLES20* c = AsColor(color);
    if (c != nullptr && !IsDepthRenderFormatGLES(c->format) && c->textureID != 0)
    {
        const GLenum target = (c->flags & kRenderSurfaceCubeMap) ? GLenum(GL_TEXTURE_CUBE_MAP_POSITIVE_X + std::max(face, 0)) : GL_TEXTURE_2D;
        gGL.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, target, c->textureID, 0);
    }
    else if (color != nullptr && color->renderBuffer != 0)
        gGL.glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color->renderBuffer);
    if (depth->textureID == 0)
        gGL.glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth->renderBuffer);
    else
        gGL.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth->textureID, 0);
    gGL.glCheckFramebufferStatus(GL_FRAMEBUFFER);
}
}

RenderSurfaceHandle CreateRenderColorSurfaceGLES20(TextureID texture, int width, int height, int format, uint32_t flags)
{
    if (!gGraphicsCaps.hasRenderToTexture || format < 0 || format >= kRTFormatCount || !gGraphicsCaps.supportsRenderTextureFormat[format])
        return RenderSurfaceHandle();
    RenderColorSurfaceGLES20* surface = new RenderColorSurfaceGLES20();
    surface->textureID = texture.m_ID;
    surface->width = width;
    surface->height = height;
    surface->colorSurface = 1;
    surface->renderBuffer = 0;
    surface->format = format;
    surface->flags = flags;

    if (IsDepthRenderFormatGLES(format))
    {
        // The colour attachment a depth-only render still needs.
        gGL.glGenRenderbuffers(1, &surface->renderBuffer);
        gGL.glBindRenderbuffer(GL_RENDERBUFFER, surface->renderBuffer);
        gGL.glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA4, width, height);
        return RenderSurfaceHandle(surface);
    }

    GLenum glFormat = 0, glType = 0;
    GetColorSurfaceStorageGLES(format, glFormat, glType);
    GfxDeviceGLES20& device = GetGfxDeviceGLES20();
    if (flags & kRenderSurfaceCubeMap)
    {
        device.SetTexture(0, texture, kTexDimCUBE);
        for (int f = 0; f < 6; ++f)
            gGL.glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + f, 0, GLint(glFormat), width, height, 0, glFormat, glType, nullptr);
    }
    else
    {
        device.SetTexture(0, texture, kTexDim2D);
        gGL.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        gGL.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        gGL.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gGL.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        gGL.glTexImage2D(GL_TEXTURE_2D, 0, GLint(glFormat), width, height, 0, glFormat, glType, nullptr);
        if (flags & kRenderSurfaceMipMaps)
        {
            ConsolePrintf("WARNING: Render target created with mip-map chain - potential performance penalty!\n");
            gGL.glGenerateMipmap(GL_TEXTURE_2D);
        }
    }
    return RenderSurfaceHandle(surface);
}

RenderSurfaceHandle CreateRenderDepthSurfaceGLES20(TextureID texture, int width, int height, int depthFormat)
{
    if (!gGraphicsCaps.hasRenderToTexture)
        return RenderSurfaceHandle();
    RenderDepthSurfaceGLES20* surface = new RenderDepthSurfaceGLES20();
    surface->textureID = texture.m_ID;
    surface->width = width;
    surface->height = height;
    surface->colorSurface = 0;
    surface->renderBuffer = 0;
    surface->depthFormat = depthFormat;

    GLenum storage = GL_DEPTH_COMPONENT16;
    GLenum textureFormat = GL_DEPTH_COMPONENT;
    GLenum textureType = GL_UNSIGNED_INT;
    if (depthFormat == kDepthFormat24 && gGraphicsCaps.hasStencilInDepthTexture)
    {
        storage = GL_DEPTH24_STENCIL8_OES;
        textureFormat = GL_DEPTH_STENCIL_OES;
        textureType = GL_UNSIGNED_INT_24_8_OES;
    }
    else if (depthFormat == kDepthFormat24 && gGraphicsCaps.gles20.hasDepth24)
        storage = GL_DEPTH_COMPONENT24_OES;

    if (texture.IsValid())
    {
        GetGfxDeviceGLES20().SetTexture(0, texture, kTexDim2D);
        gGL.glTexImage2D(GL_TEXTURE_2D, 0, GLint(textureFormat), width, height, 0, textureFormat, textureType, nullptr);
        gGL.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gGL.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gGL.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gGL.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    else if (depthFormat != kDepthFormatNone)
    {
        gGL.glGenRenderbuffers(1, &surface->renderBuffer);
        gGL.glBindRenderbuffer(GL_RENDERBUFFER, surface->renderBuffer);
        gGL.glRenderbufferStorage(GL_RENDERBUFFER, storage, width, height);
    }
    return RenderSurfaceHandle(surface);
}

void DestroyRenderSurfaceGLES20(RenderSurfaceHandle& handle)
{
    RenderSurfaceBase* surface = handle.object;
    if (surface == nullptr)
        return;
    if (surface->textureID != 0)
        GetGfxDeviceGLES20().DeleteTexture(TextureID(surface->textureID));
    if (surface == s_CurrentColor || surface == s_CurrentDepth)
    {
        LogMessage("RenderTexture warning: Destroying active render texture. Switching to main context.", 0,
                   "Runtime/GfxDevice/opengles20/RenderTextureGLES20", 472, kError);
        SetRenderTargetGLES20(RenderSurfaceHandle(), RenderSurfaceHandle(), -1);
    }
    if (surface->renderBuffer != 0)
        gGL.glDeleteRenderbuffers(1, &surface->renderBuffer);
    if (surface->colorSurface)
        delete static_cast<RenderColorSurfaceGLES20*>(surface);
    else
        delete static_cast<RenderDepthSurfaceGLES20*>(surface);
    handle.Reset();
}

bool SetRenderTargetGLES20(RenderSurfaceHandle color, RenderSurfaceHandle depth, int face)
{
    if (color.object == s_CurrentColor && depth.object == s_CurrentDepth && face == s_CurrentFace)
        return false;
    if (s_BackBufferFramebuffer == -1)
        gGL.glGetIntegerv(GL_FRAMEBUFFER_BINDING, &s_BackBufferFramebuffer);
    GetGfxDevice().GetFrameStats().AddRenderTargetChange();

    if (color.object == nullptr || depth.object == nullptr)
    {
        GLint bound = 0;
        gGL.glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
        if (bound != s_BackBufferFramebuffer)
        {
            gGL.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
            gGL.glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
        }
        gGL.glBindFramebuffer(GL_FRAMEBUFFER, GLuint(s_BackBufferFramebuffer));
    }
    else
    {
        gGL.glBindFramebuffer(GL_FRAMEBUFFER, GetFramebufferForSize(color.object->width, color.object->height));
        AttachSurfaces(color.object, depth.object, face);
    }

    RenderColorSurfaceGLES20* left = AsColor(s_CurrentColor);
    if (left != nullptr && (left->flags & kRenderSurfaceMipMaps) && left->textureID != 0)
    {
        GetGfxDeviceGLES20().SetTexture(0, TextureID(left->textureID), kTexDim2D);
        gGL.glGenerateMipmap(GL_TEXTURE_2D);
    }

    s_CurrentColor = color.object;
    s_CurrentDepth = depth.object;
    s_CurrentFace = face;
    return true;
}

void GrabIntoRenderTextureGLES20(RenderSurfaceHandle color, RenderSurfaceHandle depth, int x, int y, int width, int height)
{
    RenderColorSurfaceGLES20* target = AsColor(color.object);
    if (target == nullptr)
        return;
    GfxDeviceGLES20& device = GetGfxDeviceGLES20();
    const GLuint fb = GetFramebufferForSize(target->width, target->height);
    // Without a screen manager there is no screen size to resolve the multisampled screen at.
    if (!NeedsMSAAResolve(fb) || GetScreenManagerPtr() == nullptr)
    {
        device.SetTexture(0, TextureID(target->textureID), kTexDim2D);
        gGL.glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gGL.glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, x, y, width, height);
        return;
    }

    RenderDepthSurfaceGLES20* depthSurface = AsDepth(depth.object);
    const Resolution screen = GetScreenManager().GetCurrentResolution();
    if (x == 0 && y == 0 && width == screen.width && height == screen.height)
    {
        ResolveMSAAForRenderTarget(fb, IsDepthRenderFormatGLES(target->format) ? 0 : target->textureID, target->renderBuffer,
                                   depthSurface ? depthSurface->textureID : 0, depthSurface ? depthSurface->renderBuffer : 0);
        return;
    }

    // Names from the device's counter: GL's own would collide with the ones the counter gives next.
    const TextureID colorName = device.CreateTextureID();
    const TextureID depthName = device.CreateTextureID();
    RenderSurfaceHandle tempColor = CreateRenderColorSurfaceGLES20(colorName, screen.width, screen.height, target->format, 0);
    RenderSurfaceHandle tempDepth = CreateRenderDepthSurfaceGLES20(depthName, screen.width, screen.height,
                                                                   depthSurface ? depthSurface->depthFormat : kDepthFormatNone);
    if (tempColor.IsValid() && tempDepth.IsValid())
    {
        RenderSurfaceBase* tc = tempColor.object;
        RenderSurfaceBase* td = tempDepth.object;
        ResolveMSAAForRenderTarget(fb, IsDepthRenderFormatGLES(target->format) ? 0 : tc->textureID, tc->renderBuffer, td->textureID, td->renderBuffer);
        GLint savedFramebuffer = 0;
        gGL.glGetIntegerv(GL_FRAMEBUFFER_BINDING, &savedFramebuffer);
        const RenderSurfaceHandle savedColor(s_CurrentColor);
        const RenderSurfaceHandle savedDepth(s_CurrentDepth);
        const int savedFace = s_CurrentFace;
        gGL.glBindFramebuffer(GL_FRAMEBUFFER, fb);
        SetRenderTargetGLES20(tempColor, tempDepth, -1);
        device.SetTexture(0, TextureID(target->textureID), kTexDim2D);
        gGL.glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gGL.glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, x, y, width, height);
        gGL.glBindFramebuffer(GL_FRAMEBUFFER, GLuint(savedFramebuffer));
        SetRenderTargetGLES20(savedColor, savedDepth, savedFace);
    }
    DestroyRenderSurfaceGLES20(tempColor);
    DestroyRenderSurfaceGLES20(tempDepth);
}

RenderSurfaceHandle GetCurrentColorSurfaceGLES20()
{
    return RenderSurfaceHandle(s_CurrentColor);
}

RenderSurfaceHandle GetCurrentDepthSurfaceGLES20()
{
    return RenderSurfaceHandle(s_CurrentDepth);
}

unsigned GetFramebufferForSize(int width, int height)
{
    const std::pair<int, int> key(width, height);
    std::map<std::pair<int, int>, GLuint>::iterator it = s_Framebuffers.find(key);
    if (it != s_Framebuffers.end())
        return it->second;
    GLuint name = 0;
    gGL.glGenFramebuffers(1, &name);
    s_Framebuffers[key] = name;
    return name;
}

int GetCurrentColorFormat()
{
    if (RenderColorSurfaceGLES20* c = AsColor(s_CurrentColor))
        return c->format;
    return GetBackBufferFormat();
}

bool IsColorTargetWritable()
{
    RenderColorSurfaceGLES20* c = AsColor(s_CurrentColor);
    return c == nullptr || !IsDepthRenderFormatGLES(c->format);
}

int GetBackBufferFormat()
{
    return ReadFramebufferFormatGLES();
}

void ForgetFramebufferCache()
{
    s_Framebuffers.clear();
}
