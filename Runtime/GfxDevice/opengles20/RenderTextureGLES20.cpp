/*
 * Creates colour and depth surfaces backed by textures or renderbuffers and draws into them
 * through framebuffer objects shared by all surfaces of one size. Because the objects are shared,
 * a switch of target attaches the new surfaces again, and a return to the main framebuffer
 * detaches them. s_Current records what is bound and is handed to the shared GLES code through the
 * call table at the end. The grab and blit helpers change bindings for a while and put them back
 * before they return.
 */
#include "Runtime/GfxDevice/opengles20/Private/RenderTextureGLES20.h"

#include <algorithm>
#include <map>
#include <utility>

#include "Runtime/GfxDevice/GLESCore/GLESDeviceShared.h"
#include "Runtime/GfxDevice/GLESCore/ScreenSurface.h"
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
RenderSurfaceBindingGLES s_Current;
// Keyed by width and height in that order, so 256x128 and 128x256 get different objects.
std::map<std::pair<int, int>, GLuint> s_Framebuffers;

// Runs as a callback of the shared target switch. The framebuffer is chosen by the colour
// surface's size and may still carry the attachments of another surface of that size, so colour
// and depth are both set anew.
void AttachSurfaces(RenderSurfaceBase* color, RenderSurfaceBase* depth, int face)
{
    gGL.glBindFramebuffer(GL_FRAMEBUFFER, GetFramebufferForSize(color->width, color->height));
    RenderColorSurfaceGLES* c = AsColorSurfaceGLES(color);
    if (c != nullptr && !IsDepthRenderFormatGLES(c->format) && c->textureID != 0)
    {
        // A face of -1, meaning none given, is raised to 0 and selects the +X face; face 2 selects
        // +Y.
        const GLenum target = (c->flags & kRenderSurfaceCubeMapGLES) ? GLenum(GL_TEXTURE_CUBE_MAP_POSITIVE_X + std::max(face, 0)) : GL_TEXTURE_2D;
        gGL.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, target, c->textureID, 0);
    }
    else if (color != nullptr && color->renderBuffer != 0)
        gGL.glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color->renderBuffer);
    // A depth surface with neither texture nor renderbuffer comes through here with name 0, which
    // detaches the depth buffer an earlier surface of this size left behind.
    if (depth->textureID == 0)
        gGL.glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth->renderBuffer);
    else
        gGL.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth->textureID, 0);
    gGL.glCheckFramebufferStatus(GL_FRAMEBUFFER);
}

// The framebuffer a surface was drawn through, if it is bound, is left with nothing attached.
void BindMainFramebuffer(int mainFramebuffer)
{
    GLint bound = 0;
    gGL.glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    // The check keeps the main framebuffer's own attachments in place when it is already bound. In
    // the other case the detaching stops the shared object from holding on to a surface that may
    // be destroyed next.
    if (bound != mainFramebuffer)
    {
        gGL.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
        gGL.glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
    }
    gGL.glBindFramebuffer(GL_FRAMEBUFFER, GLuint(mainFramebuffer));
}

// Null without render-to-texture or for a format the capability record does not list.
RenderSurfaceHandle CreateRenderColorSurfaceGLES20(TextureID texture, int width, int height, int format, uint32_t flags)
{
    // The range tests must stay ahead of the table lookup, which uses format as its index.
    if (!gGraphicsCaps.hasRenderToTexture || format < 0 || format >= kRTFormatCount || !gGraphicsCaps.supportsRenderTextureFormat[format])
        return RenderSurfaceHandle();
    RenderColorSurfaceGLES* surface = NewColorSurfaceGLES(texture.m_ID, width, height, format, flags);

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
    if (flags & kRenderSurfaceCubeMapGLES)
    {
        // Binding through the device, not straight through GL, keeps its record of the texture on
        // unit 0 correct.
        device.SetTexture(0, texture, kTexDimCUBE);
        // A cube map is incomplete until all six faces have storage of the same size and format.
        // ES 2.0 also wants the internal format equal to the format, hence glFormat twice.
        for (int f = 0; f < 6; ++f)
            gGL.glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + f, 0, GLint(glFormat), width, height, 0, glFormat, glType, nullptr);
    }
    else
    {
        StoreColorTexture2DGLES(texture, width, height, glFormat, glType);
        if (flags & kRenderSurfaceMipMapsGLES)
        {
            ConsolePrintf("WARNING: Render target created with mip-map chain - potential performance penalty!\n");
            // Has to follow the allocation of level 0, from which GL derives the sizes of the
            // smaller levels.
            gGL.glGenerateMipmap(GL_TEXTURE_2D);
        }
    }
    return RenderSurfaceHandle(surface);
}

// A valid texture name makes the depth a texture that can be sampled, otherwise it becomes a
// renderbuffer. With no texture and kDepthFormatNone the surface owns no GL storage and simply
// stands for "no depth".
RenderSurfaceHandle CreateRenderDepthSurfaceGLES20(TextureID texture, int width, int height, int depthFormat)
{
    if (!gGraphicsCaps.hasRenderToTexture)
        return RenderSurfaceHandle();
    RenderDepthSurfaceGLES* surface = NewDepthSurfaceGLES(texture.m_ID, width, height, depthFormat);

    GLenum storage = GL_DEPTH_COMPONENT16;
    GLenum textureFormat = GL_DEPTH_COMPONENT;
    GLenum textureType = GL_UNSIGNED_INT;
    // Packed depth and stencil is preferred for 24 bits. With just hasDepth24 the renderbuffer
    // gets 24 bits while a texture keeps the plain depth format; with neither capability the
    // renderbuffer falls back to 16 bits.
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
        // The texture has a single level, so GL's default mipmapped minification would leave it
        // incomplete. Clamping is what ES 2.0 demands of sizes that are not powers of two.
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

// Clears the handle; a current surface first switches back to the back buffer.
void DestroyRenderSurfaceGLES20(RenderSurfaceHandle& handle)
{
    DestroyRenderSurfaceWithGLES(handle, s_Current, SetRenderTargetGLES20, false);
}
}

// The shared code decides whether anything changes and then calls one of the two callbacks:
// AttachSurfaces for a render surface, BindMainFramebuffer for the back buffer.
bool SetRenderTargetGLES20(RenderSurfaceHandle color, RenderSurfaceHandle depth, int face)
{
    return SetRenderTargetWithGLES(s_Current, color, depth, face, AttachSurfaces, BindMainFramebuffer, false);
}

namespace
{
// Copies a screen rectangle into the target in one of three ways: directly when no multisample
// resolve is needed, by resolving straight into the target for the whole screen, or through
// temporary surfaces for a part of it.
void GrabIntoRenderTextureGLES20(RenderColorSurfaceGLES* target, RenderSurfaceHandle depth, int x, int y, int width, int height)
{
    GfxDeviceGLES20& device = GetGfxDeviceGLES20();
    const GLuint fb = GetFramebufferForSize(target->width, target->height);
    // Without a screen there is no size to resolve the multisampled screen at.
    int screenWidth = 0;
    int screenHeight = 0;
    if (!NeedsMSAAResolve(fb) || !GetScreenSurfaceSize(&screenWidth, &screenHeight))
    {
        CopyIntoTexture2DGLES(target->textureID, x, y, width, height);
        return;
    }

    RenderDepthSurfaceGLES* depthSurface = AsDepthSurfaceGLES(depth.object);
    // The resolve covers the whole screen, so it can write to the target itself just when the
    // rectangle is the whole screen.
    if (x == 0 && y == 0 && width == screenWidth && height == screenHeight)
    {
        ResolveMSAAForRenderTarget(fb, IsDepthRenderFormatGLES(target->format) ? 0 : target->textureID, target->renderBuffer,
                                   depthSurface ? depthSurface->textureID : 0, depthSurface ? depthSurface->renderBuffer : 0);
        return;
    }

    // Names from the device's counter: GL's own would collide with the ones the counter gives next.
    const TextureID colorName = device.CreateTextureID();
    const TextureID depthName = device.CreateTextureID();
    // The temporaries have the screen's size, not the rectangle's: to grab 256x256 from a 1280x720
    // screen, all 1280x720 pixels are resolved first and the rectangle is cut out afterwards.
    RenderSurfaceHandle tempColor = CreateRenderColorSurfaceGLES20(colorName, screenWidth, screenHeight, target->format, 0);
    RenderSurfaceHandle tempDepth = CreateRenderDepthSurfaceGLES20(depthName, screenWidth, screenHeight,
                                                                   depthSurface ? depthSurface->depthFormat : kDepthFormatNone);
    // If either temporary could not be created the target keeps its old contents, and the cleanup
    // below still runs.
    if (tempColor.IsValid() && tempDepth.IsValid())
    {
        RenderSurfaceBase* tc = tempColor.object;
        RenderSurfaceBase* td = tempDepth.object;
        ResolveMSAAForRenderTarget(fb, IsDepthRenderFormatGLES(target->format) ? 0 : tc->textureID, tc->renderBuffer, td->textureID, td->renderBuffer);
        GLint savedFramebuffer = 0;
        gGL.glGetIntegerv(GL_FRAMEBUFFER_BINDING, &savedFramebuffer);
        // Saved before the switch, because SetRenderTargetGLES20 overwrites s_Current.
        const RenderSurfaceHandle savedColor(s_Current.color);
        const RenderSurfaceHandle savedDepth(s_Current.depth);
        const int savedFace = s_Current.face;
        gGL.glBindFramebuffer(GL_FRAMEBUFFER, fb);
        SetRenderTargetGLES20(tempColor, tempDepth, -1);
        // Reads from the bound framebuffer, which by now is the one holding the resolved
        // temporary.
        CopyIntoTexture2DGLES(target->textureID, x, y, width, height);
        gGL.glBindFramebuffer(GL_FRAMEBUFFER, GLuint(savedFramebuffer));
        SetRenderTargetGLES20(savedColor, savedDepth, savedFace);
    }
    // Destroyed after the old target is back: destroying a surface that is still current would
    // switch to the back buffer.
    DestroyRenderSurfaceGLES20(tempColor);
    DestroyRenderSurfaceGLES20(tempDepth);
}
}

const RenderSurfaceCallsGLES kRenderSurfaceCallsGLES20 = {
    CreateRenderColorSurfaceGLES20, CreateRenderDepthSurfaceGLES20, DestroyRenderSurfaceGLES20,
    SetRenderTargetGLES20,          GrabIntoRenderTextureGLES20,    &s_Current,
};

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

bool CopyColorSurfaceToTargetGLES20(RenderSurfaceHandle source)
{
    RenderColorSurfaceGLES* surface = AsColorSurfaceGLES(source.object);
    if (!gGraphicsCaps.gles20.hasFramebufferBlit || surface == nullptr || surface->textureID == 0 || IsDepthRenderFormatGLES(surface->format) ||
        (surface->flags & kRenderSurfaceCubeMapGLES))
        return false;
    GLint target = 0;
    gGL.glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    const GLuint reading = GetFramebufferForSize(surface->width, surface->height);
    // Every refusal happens before a binding is changed, so a caller that gets false can fall back
    // to another way of copying with its target still bound.
    if (GLuint(target) == reading || NeedsMSAAResolve(GLuint(target)))
        return false;
    // Read through the surface's own framebuffer object with only its colour attached; the
    // next render into the surface attaches what it needs again.
    gGL.glBindFramebuffer(GL_READ_FRAMEBUFFER, reading);
    gGL.glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, surface->textureID, 0);
    gGL.glFramebufferRenderbuffer(GL_READ_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
    // Source and destination rectangles are equal, so pixels map one to one and nearest filtering
    // loses nothing.
    gGL.glBlitFramebuffer(0, 0, surface->width, surface->height, 0, 0, surface->width, surface->height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    gGL.glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    // Just the read binding was moved; this makes read and draw point to the same framebuffer
    // again.
    gGL.glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(target));
    return true;
}

bool IsColorTargetWritable()
{
    // SetBlendState uses this to force the colour mask to 0 for depth-only rendering.
    return s_Current.IsColorWritable();
}

int GetBackBufferFormat()
{
    return ReadFramebufferFormatGLES();
}

void ForgetFramebufferCache()
{
    s_Framebuffers.clear();
}
