/*
 * Gives the ES 1.1 device its render surfaces, using the OES framebuffer extension. Surfaces are
 * created as records with a texture or a renderbuffer, then attached to the one device framebuffer
 * when they become the target; leaving them detaches them again and binds the main framebuffer.
 * The current binding lives in a single static record that target changes, destruction and the
 * exported call table share. All of it needs the ES 1.1 context to be current, except forgetting
 * the binding, which makes no GL call.
 */
#include "Runtime/GfxDevice/opengles/Private/RenderTextureGLES.h"

#include "Runtime/GfxDevice/GLESCore/GLESDeviceShared.h"
#include "Runtime/GfxDevice/GLESCore/ScreenSurface.h"
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/opengles/GfxDeviceGLES.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
// The call table also hands out this record's address, so code that goes through the table sees
// the same binding as the functions here.
RenderSurfaceBindingGLES s_BoundGLES;

// Null without render-to-texture, for a format the capabilities do not list and for a cube map
// (ES 1.1 has no target for one).
RenderSurfaceHandle CreateRenderColorSurfaceGLES(TextureID texture, int width, int height, int format, uint32_t flags)
{
    // The range tests come first because format is then used as an array index.
    if (!gGraphicsCaps.hasRenderToTexture || format < 0 || format >= kRTFormatCount ||
        !gGraphicsCaps.supportsRenderTextureFormat[format])
        return RenderSurfaceHandle();
    // ES 1.1 has no storage target for a cube map.
    if (flags & kRenderSurfaceCubeMapGLES)
        return RenderSurfaceHandle();
    RenderColorSurfaceGLES* surface = NewColorSurfaceGLES(texture.m_ID, width, height, format, flags);
    GLenum glFormat = 0, glType = 0;
    // These cases give a record without allocated colour storage, not a null handle, so a caller
    // can't take a non-null handle as proof that there are pixels behind it.
    if (IsDepthRenderFormatGLES(format) || !GetColorSurfaceStorageGLES(format, glFormat, glType) || !texture.IsValid())
        return RenderSurfaceHandle(surface);

    StoreColorTexture2DGLES(texture, width, height, glFormat, glType);
    // The call acts on the 2D texture bound at this moment, so it relies on the storage step
    // leaving this texture bound. It creates the smaller levels straight away, which gives a
    // mip-mapping filter a complete chain before anything has been drawn.
    if ((flags & kRenderSurfaceMipMapsGLES) && gGL.glGenerateMipmapOES != nullptr)
        gGL.glGenerateMipmapOES(GL_TEXTURE_2D);
    return RenderSurfaceHandle(surface);
}

// Null for a depth texture: no depth textures on ES 1.1.
RenderSurfaceHandle CreateRenderDepthSurfaceGLES(TextureID texture, int width, int height, int depthFormat)
{
    // No depth textures on ES 1.1: GL refuses GL_DEPTH_COMPONENT16_OES as a texture format.
    if (!gGraphicsCaps.hasRenderToTexture || texture.IsValid())
        return RenderSurfaceHandle();
    RenderDepthSurfaceGLES* surface = NewDepthSurfaceGLES(0, width, height, depthFormat);
    // Without a depth format the record keeps renderbuffer 0, and attaching it later clears the
    // depth attachment.
    if (depthFormat != kDepthFormatNone)
    {
        // 24 bits are used just when they are both asked for and supported. A 24-bit request
        // without that support gets 16 bits, as does every other format except none.
        const GLenum storage =
            depthFormat == kDepthFormat24 && gGraphicsCaps.gles.hasDepth24 ? GL_DEPTH_COMPONENT24_OES : GL_DEPTH_COMPONENT16_OES;
        gGL.glGenRenderbuffersOES(1, &surface->renderBuffer);
        gGL.glBindRenderbufferOES(GL_RENDERBUFFER_OES, surface->renderBuffer);
        gGL.glRenderbufferStorageOES(GL_RENDERBUFFER_OES, storage, width, height);
    }
    return RenderSurfaceHandle(surface);
}

// Clears the handle; a bound surface first switches back to the main framebuffer.
void DestroyRenderSurfaceGLES(RenderSurfaceHandle& handle)
{
    DestroyRenderSurfaceWithGLES(handle, s_BoundGLES, SetRenderTargetGLES, true);
}

// Both records must be non-null, as they are read without a test. The face is ignored because cube
// maps are refused at creation.
void AttachSurfacesGLES(RenderSurfaceBase* c, RenderSurfaceBase* d, int)
{
    gGL.glBindFramebufferOES(GL_FRAMEBUFFER_OES, GetGfxDeviceGLES().GetDeviceFramebuffer());
    if (c->textureID != 0)
        gGL.glFramebufferTexture2DOES(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_TEXTURE_2D, c->textureID, 0);
    else if (c->renderBuffer != 0)
        gGL.glFramebufferRenderbufferOES(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_RENDERBUFFER_OES, c->renderBuffer);
    // The device framebuffer is reused for successive targets, so depth is set every time: a
    // record with neither texture nor renderbuffer attaches 0 and removes the previous target's
    // depth.
    if (d->textureID != 0)
        gGL.glFramebufferTexture2DOES(GL_FRAMEBUFFER_OES, GL_DEPTH_ATTACHMENT_OES, GL_TEXTURE_2D, d->textureID, 0);
    else
        gGL.glFramebufferRenderbufferOES(GL_FRAMEBUFFER_OES, GL_DEPTH_ATTACHMENT_OES, GL_RENDERBUFFER_OES, d->renderBuffer);
}

// The device framebuffer, if it is bound, is left with nothing attached.
void BindMainFramebufferGLES(int mainFramebuffer)
{
    // Empties GL's error flags, so that the check after the query reports the query's own failure
    // and not an older one.
    while (gGL.glGetError() != GL_NO_ERROR) {}
    // Starting from the main framebuffer makes a failed query look as if that one were bound,
    // which skips the detaching below.
    GLint bound = mainFramebuffer;
    gGL.glGetIntegerv(GL_FRAMEBUFFER_BINDING_OES, &bound);
    if (gGL.glGetError() != GL_NO_ERROR)
        bound = mainFramebuffer;
    if (bound != mainFramebuffer)
    {
        // Stays GL_NONE when the query function is not loaded, and the colour attachment is then
        // detached through the texture call.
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
    // Comes last because the detaching calls act on whichever framebuffer is bound.
    gGL.glBindFramebufferOES(GL_FRAMEBUFFER_OES, GLuint(mainFramebuffer));
}
}

bool SetRenderTargetGLES(RenderSurfaceHandle color, RenderSurfaceHandle depth, int face)
{
    return SetRenderTargetWithGLES(s_BoundGLES, color, depth, face, AttachSurfacesGLES, BindMainFramebufferGLES, true);
}

namespace
{
void GrabIntoRenderTextureGLES(RenderColorSurfaceGLES* target, RenderSurfaceHandle depth, int x, int y, int width, int height)
{
    RenderDepthSurfaceGLES* depthSurface = AsDepthSurfaceGLES(depth.object);
    const unsigned framebuffer = GetGfxDeviceGLES().GetDeviceFramebuffer();
    // A resolve that reports success has already filled the target, so no copy follows. A
    // depth-format target passes 0 as its colour texture, and a missing depth surface passes 0 for
    // both of its names.
    if (ResolveMSAAForRenderTarget(framebuffer, IsDepthRenderFormatGLES(target->format) ? 0 : target->textureID,
                                   target->renderBuffer, depthSurface != nullptr ? depthSurface->textureID : 0,
                                   depthSurface != nullptr ? depthSurface->renderBuffer : 0))
        return;
    // The copy writes into a texture, so a target with just a renderbuffer ends here.
    if (target->textureID == 0)
        return;
    CopyIntoTexture2DGLES(target->textureID, x, y, width, height);
}
}

// Filled by position, so the entries must stay in the order of the struct's members. The extern
// declaration in the header gives this constant external linkage, which a const at namespace scope
// would otherwise lack.
const RenderSurfaceCallsGLES kRenderSurfaceCallsGLES = {
    CreateRenderColorSurfaceGLES, CreateRenderDepthSurfaceGLES, DestroyRenderSurfaceGLES,
    SetRenderTargetGLES,          GrabIntoRenderTextureGLES,    &s_BoundGLES,
};

void ForgetRenderSurfaceBindingGLES()
{
    // Drops the pointers without deleting the records they refer to; those remain with the holders
    // of their handles.
    s_BoundGLES.Forget();
}
