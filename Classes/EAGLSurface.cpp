/*
 * Builds, rebuilds and presents the framebuffers behind the screen, on ES 1.1 and ES 2.0 contexts
 * alike. InitGLESSurface fills the surface record, then CreateSurface sets the pixel size,
 * CreateSurfaceGLES the layer-backed colour buffer and CreateExtraBuffers the depth and
 * multisample buffers. A present resolves multisampling, serves a pending screenshot, shows the
 * colour buffer and then applies changed display settings by rebuilding. ScreenFramebufferName
 * follows the framebuffer that frames draw into. Extensions have to be probed before the surface
 * is initialised, and the creating and destroying functions expect the shell's context to be
 * current.
 */
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"

#include "Classes/EAGLSurface.h"

#include <cmath>
#include <cstdio>

#include "Classes/ShellState.h"
#include "Platform/EAGL/CAEAGLLayer.h"
#include "Platform/EAGL/EAGLContext.h"
#include "Platform/UIKit/UIScreen.h"
#include "Platform/UIKit/UIView.h"
#include "PlatformDependent/iPhonePlayer/ShellEntryPoints.h"
#include "Runtime/GfxDevice/GLESCore/ScreenSurface.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Screen/ScreenManager.h"

namespace
{
// The multisample extension splits the framebuffer binding in two: a resolve copies from the read
// binding to the draw binding, while binding GL_FRAMEBUFFER sets both.
const GLenum kReadFramebufferApple = 0x8CA8;
const GLenum kDrawFramebufferApple = 0x8CA9;

EAGLSurface gMainSurface;
bool gDiscardSupported = false;
bool gMultisampleSupported = false;

// The framebuffer-object calls of the context's API: core in ES 2.0, the OES extension in ES 1.1.
struct FramebufferGL
{
    void (*genRenderbuffers)(GLsizei, GLuint*);
    void (*bindRenderbuffer)(GLenum, GLuint);
    void (*deleteRenderbuffers)(GLsizei, const GLuint*);
    void (*renderbufferStorage)(GLenum, GLenum, GLsizei, GLsizei);
    void (*genFramebuffers)(GLsizei, GLuint*);
    void (*bindFramebuffer)(GLenum, GLuint);
    void (*deleteFramebuffers)(GLsizei, const GLuint*);
    void (*framebufferRenderbuffer)(GLenum, GLenum, GLenum, GLuint);
    void (*framebufferTexture2D)(GLenum, GLenum, GLenum, GLuint, GLint);
};

// Picks the set by the shell context's API on every call, so nothing is cached across a change of
// context. With no context it falls back to the core names. The pointers may be null, which
// CreateSurfaceGLES tests before it uses them.
FramebufferGL CurrentFramebufferGL()
{
    EAGLContext* context = GetShellState().context.get();
    if (context && context->API() == kEAGLRenderingAPIOpenGLES1)
        return FramebufferGL{gGL.glGenRenderbuffersOES, gGL.glBindRenderbufferOES, gGL.glDeleteRenderbuffersOES,
                             gGL.glRenderbufferStorageOES, gGL.glGenFramebuffersOES, gGL.glBindFramebufferOES,
                             gGL.glDeleteFramebuffersOES, gGL.glFramebufferRenderbufferOES,
                             gGL.glFramebufferTexture2DOES};
    return FramebufferGL{gGL.glGenRenderbuffers, gGL.glBindRenderbuffer, gGL.glDeleteRenderbuffers,
                         gGL.glRenderbufferStorage, gGL.glGenFramebuffers, gGL.glBindFramebuffer,
                         gGL.glDeleteFramebuffers, gGL.glFramebufferRenderbuffer, gGL.glFramebufferTexture2D};
}

// The value starts at 0, so a failed query reads as "nothing bound".
GLint GetBinding(GLenum name)
{
    GLint value = 0;
    gGL.glGetIntegerv(name, &value);
    return value;
}

// Clearing the name makes a second call a no-op, which lets the destroy functions run on a surface
// that is empty or only partly built.
void DeleteRenderbuffer(const FramebufferGL& gl, unsigned* name)
{
    if (*name)
    {
        gl.deleteRenderbuffers(1, name);
        CHECK_GL_ERROR();
        *name = 0;
    }
}

// These properties take effect when the renderbuffer gets its storage from the layer, so a change
// of colour depth needs the full rebuild in CreateSurfaceGLES. Without retained backing the old
// picture can't be relied on after a present, and each frame has to be drawn whole.
void SetLayerDrawableProperties(EAGLSurface* surface)
{
    surface->layer->setOpaque(true);
    EAGLDrawableProperties properties;
    properties.retainedBacking = false;
    properties.colorFormat = surface->use32BitColor ? kEAGLColorFormatRGBA8 : kEAGLColorFormatRGB565;
    surface->layer->setDrawableProperties(properties);
}

// A sample count of 1 is treated like 0: drawing goes straight into the layer's framebuffer.
bool HasMultisampleBuffers(const EAGLSurface* surface)
{
    return surface->samples >= 2 && gMultisampleSupported;
}

// The order matters: resolve first, so the layer's colour buffer holds the frame, then the
// screenshot, and the discard last, because discarded contents are undefined afterwards.
void PreparePresentSurface(EAGLSurface* surface, const FramebufferGL& gl)
{
    const bool msaa = HasMultisampleBuffers(surface);
    if (msaa && gGL.glResolveMultisampleFramebufferAPPLE)
    {
        gl.bindFramebuffer(kReadFramebufferApple, surface->msaaFramebuffer);
        gl.bindFramebuffer(kDrawFramebufferApple, surface->framebuffer);
        gGL.glResolveMultisampleFramebufferAPPLE();
        CHECK_GL_ERROR();
    }
    if (IsScreenshotPending())
    {
        // The capture runs with the layer's framebuffer bound, since the multisample one can't be
        // read back directly. The earlier draw binding is put back afterwards.
        const GLint previous = GetBinding(GL_FRAMEBUFFER_BINDING);
        gl.bindFramebuffer(GL_FRAMEBUFFER, surface->framebuffer);
        CapturePendingScreenshot();
        gl.bindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
        CHECK_GL_ERROR();
    }
    if (gDiscardSupported && gGL.glDiscardFramebufferEXT)
    {
        GLenum attachments[3];
        GLsizei count = 0;
        // Without multisampling the colour attachment is the very image about to be presented, so
        // it must stay off the list.
        if (msaa)
            attachments[count++] = GL_COLOR_ATTACHMENT0;
        if (surface->depthFormat)
            attachments[count++] = GL_DEPTH_ATTACHMENT;
        attachments[count++] = GL_STENCIL_ATTACHMENT;
        gGL.glDiscardFramebufferEXT(msaa ? kReadFramebufferApple : GL_FRAMEBUFFER, count, attachments);
        CHECK_GL_ERROR();
    }
}

// Runs after the present so that a settings change replaces the buffers between frames and never
// drops a finished one. If colour depth and sample count both change, the first rebuild still uses
// the old count and the second block builds the extra buffers again with the new one.
void AfterPresentSurface(EAGLSurface* surface, const FramebufferGL& gl)
{
    const bool use32Bit = Uses32BitDisplayBuffer();
    if (surface->use32BitColor != use32Bit)
    {
        surface->use32BitColor = use32Bit;
        // The multisample colour buffer follows the display buffer's depth too.
        surface->colorFormat = use32Bit ? kGLColorFormatRGBA8 : kGLColorFormatRGB565;
        CreateSurfaceGLES(surface);
        // The rebuild can leave a depth or multisample renderbuffer bound, so the colour buffer is
        // bound again.
        gl.bindRenderbuffer(GL_RENDERBUFFER, surface->colorRenderbuffer);
        CHECK_GL_ERROR();
    }
    if (gMultisampleSupported)
    {
        const int samples = GetDesiredMSAASamples(0);
        if (samples != surface->samples)
        {
            // Going from 4 samples to 0, for example, CreateExtraBuffers deletes the multisample
            // buffers, attaches a plain depth buffer if a depth format is set, and points
            // ScreenFramebufferName back at the layer's framebuffer.
            surface->samples = samples;
            CreateExtraBuffers(surface);
            gl.bindRenderbuffer(GL_RENDERBUFFER, surface->colorRenderbuffer);
            CHECK_GL_ERROR();
        }
        if (surface->samples >= 2)
        {
            // The resolve left the layer's framebuffer on the draw binding. Without this bind the
            // next frame would be drawn there and then overwritten by the next resolve.
            gl.bindFramebuffer(GL_FRAMEBUFFER, surface->msaaFramebuffer);
            ScreenFramebufferName = surface->msaaFramebuffer;
            CHECK_GL_ERROR();
        }
    }
}

}

EAGLSurface& GetMainSurface()
{
    return gMainSurface;
}

// Reading an error also clears it, so a reported error may stem from any GL call since the
// previous check, not just the one right above. Does nothing while the GL functions aren't loaded.
void CheckGLError(const char* file, int line)
{
    if (!gGL.glGetError)
        return;
    const GLenum error = gGL.glGetError();
    if (error != GL_NO_ERROR)
    {
        printf("OpenGLES error 0x%04X in %s:%i\n", unsigned(error), file, line);
        fflush(stdout);
    }
}

// Assigning a fresh record forgets any GL names it held without deleting them, so a surface that
// is in use has to go through DestroySurface first.
bool InitGLESSurface(UIView* view, unsigned colorFormat, unsigned depthFormat, int samples, EAGLSurface* surface)
{
    *surface = EAGLSurface();
    surface->colorFormat = colorFormat;
    surface->depthFormat = depthFormat;
    // A request for 4 samples becomes 0 while the extension flag is false, which is also its state
    // before ProbeGLExtensions has run.
    surface->samples = gMultisampleSupported ? samples : 0;
    surface->use32BitColor = Uses32BitDisplayBuffer();
    // The layer pointer is borrowed from the view, so the view has to outlive the surface's use.
    surface->layer = static_cast<CAEAGLLayer*>(view->layer());
    CreateSurface(view, surface);
    return true;
}

bool CreateSurface(UIView* view, EAGLSurface* surface)
{
    if (surface->layer != view->layer())
    {
        printf("Assertion failed: eaglLayer == [view layer]\n");
        fflush(stdout);
        return false;
    }
    // Bounds are in points and are rounded before scaling as well as after: a width of 100.4 at
    // scale 2 gives 100, then 200, not 201.
    const CGRect bounds = surface->layer->bounds();
    double width = std::round(bounds.size.width);
    double height = std::round(bounds.size.height);
    const int targetResolution = GetTargetResolution();
    if (targetResolution == 0 || targetResolution == 2)
    {
        // The view's scale is set before the storage is allocated, because the layer's bounds and
        // scale decide the colour buffer's size. A 320x480 view at scale 2 gives 640x960. Other
        // target resolutions leave the view's scale alone and use the size in points.
        const CGFloat scale = UIScreen::mainScreen().scale();
        view->setContentScaleFactor(scale);
        SetScreenScale(float(scale));
        width = std::round(width * scale);
        height = std::round(height * scale);
    }
    surface->width = float(width);
    surface->height = float(height);
    CreateSurfaceGLES(surface);
    CurrentFramebufferGL().bindRenderbuffer(GL_RENDERBUFFER, surface->colorRenderbuffer);
    CHECK_GL_ERROR();
    return true;
}

// Replaces all GL objects of the surface while keeping its size, formats and sample count, so it
// serves both first creation and a later change of colour depth.
void CreateSurfaceGLES(EAGLSurface* surface)
{
    const FramebufferGL gl = CurrentFramebufferGL();
    if (!gl.genRenderbuffers || !gGL.glGetIntegerv)
    {
        printf("FAILED allocating render buffer storage from gles context\n");
        fflush(stdout);
        return;
    }
    const GLint previousRenderbuffer = GetBinding(GL_RENDERBUFFER_BINDING);
    DestroySurfaceGLES(surface);
    SetLayerDrawableProperties(surface);

    gl.genRenderbuffers(1, &surface->colorRenderbuffer);
    gl.bindRenderbuffer(GL_RENDERBUFFER, surface->colorRenderbuffer);
    CHECK_GL_ERROR();
    EAGLContext* context = GetShellState().context.get();
    // The storage comes from the layer instead of glRenderbufferStorage, which is what lets the
    // context present this buffer on screen. If that fails, the colour and framebuffer names are
    // both 0 and no extra buffers are made.
    if (context && context->renderbufferStorage(GL_RENDERBUFFER, surface->layer))
    {
        gl.genFramebuffers(1, &surface->framebuffer);
        gl.bindFramebuffer(GL_FRAMEBUFFER, surface->framebuffer);
        ScreenFramebufferName = surface->framebuffer;
        gl.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, surface->colorRenderbuffer);
        CHECK_GL_ERROR();
        CreateExtraBuffers(surface);
    }
    else
    {
        DeleteRenderbuffer(gl, &surface->colorRenderbuffer);
        gl.bindRenderbuffer(GL_RENDERBUFFER, GLuint(previousRenderbuffer));
        CHECK_GL_ERROR();
        printf("FAILED allocating render buffer storage from gles context\n");
        fflush(stdout);
    }
}

// Needs the layer's framebuffer to exist already. Below 2 samples that framebuffer gets the depth
// buffer; otherwise colour and depth both go to a separate multisample framebuffer, which is left
// bound as the drawing target.
void CreateExtraBuffers(EAGLSurface* surface)
{
    const FramebufferGL gl = CurrentFramebufferGL();
    // Binding the surface's main pair first ensures that no buffer deleted next is the bound one,
    // since deleting a bound object resets its binding to 0.
    gl.bindRenderbuffer(GL_RENDERBUFFER, surface->colorRenderbuffer);
    gl.bindFramebuffer(GL_FRAMEBUFFER, surface->framebuffer);
    ScreenFramebufferName = surface->framebuffer;
    DestroyExtraBuffers(surface);
    gl.bindRenderbuffer(GL_RENDERBUFFER, surface->colorRenderbuffer);
    gl.bindFramebuffer(GL_FRAMEBUFFER, surface->framebuffer);
    CHECK_GL_ERROR();

    const GLsizei width = GLsizei(surface->width), height = GLsizei(surface->height);
    if (surface->samples < 2)
    {
        if (surface->depthFormat)
        {
            gl.genRenderbuffers(1, &surface->depthRenderbuffer);
            gl.bindRenderbuffer(GL_RENDERBUFFER, surface->depthRenderbuffer);
            gl.renderbufferStorage(GL_RENDERBUFFER, surface->depthFormat, width, height);
            gl.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, surface->depthRenderbuffer);
            CHECK_GL_ERROR();
        }
        return;
    }
    if (!gGL.glRenderbufferStorageMultisampleAPPLE)
        return;
    gl.genRenderbuffers(1, &surface->msaaColorRenderbuffer);
    gl.genFramebuffers(1, &surface->msaaFramebuffer);
    gl.bindFramebuffer(GL_FRAMEBUFFER, surface->msaaFramebuffer);
    ScreenFramebufferName = surface->msaaFramebuffer;
    gl.bindRenderbuffer(GL_RENDERBUFFER, surface->msaaColorRenderbuffer);
    // Colour and depth take the same sample count and size; attachments with differing sample
    // counts would make the framebuffer incomplete.
    gGL.glRenderbufferStorageMultisampleAPPLE(GL_RENDERBUFFER, surface->samples, surface->colorFormat, width, height);
    gl.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, surface->msaaColorRenderbuffer);
    CHECK_GL_ERROR();
    if (surface->depthFormat)
    {
        gl.genRenderbuffers(1, &surface->msaaDepthRenderbuffer);
        gl.bindRenderbuffer(GL_RENDERBUFFER, surface->msaaDepthRenderbuffer);
        gGL.glRenderbufferStorageMultisampleAPPLE(GL_RENDERBUFFER, surface->samples, kGLDepthComponent16, width, height);
        gl.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, surface->msaaDepthRenderbuffer);
        CHECK_GL_ERROR();
    }
}

// Safe to repeat, as each name is tested and zeroed; CreateSurfaceGLES relies on this when it
// calls here for a surface that has no objects yet.
void DestroySurfaceGLES(EAGLSurface* surface)
{
    const FramebufferGL gl = CurrentFramebufferGL();
    if (surface->colorRenderbuffer)
    {
        gl.bindRenderbuffer(GL_RENDERBUFFER, surface->colorRenderbuffer);
        // A null drawable detaches the layer's storage from the renderbuffer, which has to be
        // bound for this, before the name is deleted.
        if (EAGLContext* context = GetShellState().context.get())
            context->renderbufferStorage(GL_RENDERBUFFER, nullptr);
        gl.bindRenderbuffer(GL_RENDERBUFFER, 0);
        DeleteRenderbuffer(gl, &surface->colorRenderbuffer);
    }
    if (surface->framebuffer)
    {
        gl.deleteFramebuffers(1, &surface->framebuffer);
        CHECK_GL_ERROR();
        surface->framebuffer = 0;
    }
    DestroyExtraBuffers(surface);
}

// Leaves the sample count and formats in place, so CreateExtraBuffers can rebuild from the same
// record right after.
void DestroyExtraBuffers(EAGLSurface* surface)
{
    const FramebufferGL gl = CurrentFramebufferGL();
    DeleteRenderbuffer(gl, &surface->depthRenderbuffer);
    DeleteRenderbuffer(gl, &surface->msaaDepthRenderbuffer);
    DeleteRenderbuffer(gl, &surface->msaaColorRenderbuffer);
    if (surface->msaaFramebuffer)
    {
        gl.deleteFramebuffers(1, &surface->msaaFramebuffer);
        CHECK_GL_ERROR();
        surface->msaaFramebuffer = 0;
    }
}

void DestroySurface(EAGLSurface* surface)
{
    EAGLContext* context = GetShellState().context.get();
    if (!context)
        return;
    EAGLContextScope scope(context);
    if (!scope.Ok())
        return;
    // Rendering is finished while the buffers it uses still exist. If there is no context or the
    // scope fails, the function has already returned and the surface keeps its names.
    GfxFinishRendering();
    DestroySurfaceGLES(surface);
}

// A skipped present skips the rest too: a pending screenshot and any changed display settings wait
// for the next present that goes through.
void PresentSurface(EAGLSurface* surface)
{
    const ShellState& shell = GetShellState();
    if (shell.presentSuppressed || shell.paused || !shell.context)
        return;
    EAGLContextScope scope(shell.context.get());
    if (!scope.Ok())
        return;
    const FramebufferGL gl = CurrentFramebufferGL();
    PreparePresentSurface(surface, gl);
    // The context presents whichever renderbuffer is bound, and building the extra buffers may
    // have left another one there.
    gl.bindRenderbuffer(GL_RENDERBUFFER, surface->colorRenderbuffer);
    if (!shell.context->presentRenderbuffer(GL_RENDERBUFFER))
    {
        printf("failed to present renderbuffer (%s:%i)\n", __FILE__, __LINE__);
        fflush(stdout);
    }
    AfterPresentSurface(surface, gl);
}

void PresentMainSurface()
{
    PresentSurface(&gMainSurface);
}

void ProbeGLExtensions()
{
    gDiscardSupported = QueryGLExtension("GL_EXT_discard_framebuffer");
    gMultisampleSupported = QueryGLExtension("GL_APPLE_framebuffer_multisample");
}

bool IsDiscardSupported()
{
    return gDiscardSupported;
}

bool IsMultisampleSupported()
{
    return gMultisampleSupported;
}

// Until the next probe, presents neither resolve nor discard, and the sample count is not updated.
void ResetSurfaceSupportFlags()
{
    gDiscardSupported = false;
    gMultisampleSupported = false;
}

// True only for a target outside the screen's own pair: with the layer's framebuffer 1 and the
// multisample one 2, target 5 qualifies while 1 and 2 don't.
bool SurfaceNeedsMSAAResolve(unsigned targetFramebuffer)
{
    return HasMultisampleBuffers(&gMainSurface) && targetFramebuffer != gMainSurface.msaaFramebuffer &&
           targetFramebuffer != gMainSurface.framebuffer;
}

// Copies the multisampled screen into another framebuffer. For colour and depth alike a texture
// wins over a renderbuffer, and if both names are 0 that attachment of the target stays as it was.
// False means nothing was bound or copied.
bool SurfaceResolveMSAAForRenderTarget(unsigned targetFramebuffer, unsigned colorTexture, unsigned colorRenderbuffer,
                                       unsigned depthTexture, unsigned depthRenderbuffer)
{
    if (!SurfaceNeedsMSAAResolve(targetFramebuffer) || !gGL.glResolveMultisampleFramebufferAPPLE)
        return false;
    const FramebufferGL gl = CurrentFramebufferGL();
    const GLint previous = GetBinding(GL_FRAMEBUFFER_BINDING);
    gl.bindFramebuffer(kDrawFramebufferApple, targetFramebuffer);
    if (colorTexture)
        gl.framebufferTexture2D(kDrawFramebufferApple, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture, 0);
    else if (colorRenderbuffer)
        gl.framebufferRenderbuffer(kDrawFramebufferApple, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorRenderbuffer);
    if (depthTexture)
        gl.framebufferTexture2D(kDrawFramebufferApple, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthTexture, 0);
    else if (depthRenderbuffer)
        gl.framebufferRenderbuffer(kDrawFramebufferApple, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthRenderbuffer);
    gl.bindFramebuffer(kReadFramebufferApple, gMainSurface.msaaFramebuffer);
    gGL.glResolveMultisampleFramebufferAPPLE();
    // Binding GL_FRAMEBUFFER resets the read and draw bindings together, so the read side doesn't
    // stay on the multisample framebuffer by accident.
    gl.bindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    CHECK_GL_ERROR();
    return true;
}

namespace
{
// Without a screen manager it returns false and leaves both outputs untouched, so a caller must
// test the result before using them.
bool ScreenManagerSize(int* width, int* height)
{
    if (GetScreenManagerPtr() == nullptr)
        return false;
    const Resolution screen = GetScreenManager().GetCurrentResolution();
    *width = screen.width;
    *height = screen.height;
    return true;
}
}

// The present and resolve hooks carry no surface argument and therefore act on gMainSurface.
void InstallScreenSurfaceHooks()
{
    ScreenSurfaceHooks& hooks = GetScreenSurfaceHooks();
    hooks.presentMainSurface = PresentMainSurface;
    hooks.needsMSAAResolve = SurfaceNeedsMSAAResolve;
    hooks.resolveMSAAForRenderTarget = SurfaceResolveMSAAForRenderTarget;
    hooks.getScreenSize = ScreenManagerSize;
}
