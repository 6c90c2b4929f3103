/*
 * Runs GL ES contexts that have no surface of their own and shows a renderbuffer by copying it to
 * a surface held by a layer. renderbufferStorage sizes the bound renderbuffer from the layer and
 * notes the context and renderbuffer name in it. presentRenderbuffer finds the layer again by that
 * pair, switches to a second context that shares the renderbuffers, blits, and goes back to the
 * caller's context. Storage therefore has to be given before a present can succeed. Off-screen
 * presents leave their pixels in the layer's surface, where they can be read back.
 */
#include "Platform/EAGL/EAGLContext.h"

#include "Platform/EAGL/EAGLInternal.h"
#include "Platform/EAGL/EAGLTestControl.h"
#include "Platform/UIKit/NativeWindow.h"
#include "Platform/UIKit/UIView.h"
#include "Platform/UIKit/UIWindow.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <cstdio>

namespace
{
// What setCurrentContext last made current on this thread. Presenting and reading back switch EGL
// to the presenter without touching it, so RestoreEGLCurrent can tell what to return to.
thread_local EAGLContext* tCurrent = nullptr;

// The GL calls of the stand-in itself, through the dispatch of whichever context is current.
struct GLCalls
{
    void (*GetIntegerv)(GLenum, GLint*);
    GLenum (*GetError)();
    void (*RenderbufferStorage)(GLenum, GLenum, GLsizei, GLsizei);
    void (*GetRenderbufferParameteriv)(GLenum, GLenum, GLint*);
    // For ES 1.1 contexts, where renderbuffers are an extension.
    void (*RenderbufferStorageOES)(GLenum, GLenum, GLsizei, GLsizei);
    void (*GetRenderbufferParameterivOES)(GLenum, GLenum, GLint*);
    void (*GenFramebuffers)(GLsizei, GLuint*);
    void (*BindFramebuffer)(GLenum, GLuint);
    void (*FramebufferRenderbuffer)(GLenum, GLenum, GLenum, GLuint);
    void (*BlitFramebuffer)(GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLbitfield, GLenum);
    void (*ReadPixels)(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*);
    void (*PixelStorei)(GLenum, GLint);
};

// F is deduced from the slot, so the cast gives the pointer that slot's own signature.
template <typename F>
void Resolve(F& slot, const char* name)
{
    slot = reinterpret_cast<F>(eglGetProcAddress(name));
}

const GLCalls& GL()
{
    // Filled on the first call. One table serves ES 1.1, ES 2.0 and presenter contexts, because
    // the pointers eglGetProcAddress returns do not depend on the current context.
    static GLCalls calls = [] {
        GLCalls c;
        Resolve(c.GetIntegerv, "glGetIntegerv");
        Resolve(c.GetError, "glGetError");
        Resolve(c.RenderbufferStorage, "glRenderbufferStorage");
        Resolve(c.GetRenderbufferParameteriv, "glGetRenderbufferParameteriv");
        Resolve(c.RenderbufferStorageOES, "glRenderbufferStorageOES");
        Resolve(c.GetRenderbufferParameterivOES, "glGetRenderbufferParameterivOES");
        Resolve(c.GenFramebuffers, "glGenFramebuffers");
        Resolve(c.BindFramebuffer, "glBindFramebuffer");
        Resolve(c.FramebufferRenderbuffer, "glFramebufferRenderbuffer");
        Resolve(c.BlitFramebuffer, "glBlitFramebuffer");
        Resolve(c.ReadPixels, "glReadPixels");
        Resolve(c.PixelStorei, "glPixelStorei");
        return c;
    }();
    return calls;
}

// After the presenter has been current, EGL's current context is the EAGL one again.
void RestoreEGLCurrent(EGLDisplay display)
{
    // The current context brings its own display; the one passed in is needed just for releasing
    // when there is no current context.
    if (tCurrent)
        eglMakeCurrent(tCurrent->GetImpl()->display->display, EGL_NO_SURFACE, EGL_NO_SURFACE,
                       tCurrent->GetImpl()->context);
    else
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

GLuint BoundRenderbuffer()
{
    GLint name = 0;
    GL().GetIntegerv(GL_RENDERBUFFER_BINDING, &name);
    return GLuint(name);
}

CAEAGLLayer* LayerWithStorage(const EAGLContext* context, GLuint renderbuffer)
{
    // The name alone is not enough, since two unrelated contexts can both have a renderbuffer 1. A
    // layer without storage has a null storageContext, so it does not match a real context even
    // when the name asked for is 0.
    for (CAEAGLLayer* layer : AllEAGLLayers())
        if (layer->GetImpl()->storageContext == context && layer->GetImpl()->renderbuffer == renderbuffer)
            return layer;
    return nullptr;
}

// Drops the storage link but keeps the surface and presentedBy, so the picture last presented
// off-screen can still be read back.
void Unlink(CAEAGLLayer* layer)
{
    CAEAGLLayer::Impl& l = *layer->GetImpl();
    l.storageContext = nullptr;
    l.renderbuffer = 0;
    l.width = l.height = 0;
}

bool EnsurePresenter(EAGLContext::Impl& c)
{
    if (c.presenter != EGL_NO_CONTEXT)
        return true;
    // A failure is remembered, so later presents neither try again nor repeat the message.
    if (c.presenterFailed)
        return false;
    // Sharing with the caller's context makes its renderbuffer names valid here. ES 3 brings
    // glBlitFramebuffer and separate read and draw framebuffers, which core ES 2.0 lacks.
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    c.presenter = eglCreateContext(c.display->display, EGL_NO_CONFIG_KHR, c.context, attributes);
    if (c.presenter == EGL_NO_CONTEXT)
    {
        std::fprintf(stderr, "EAGL: no ES 3 context to present with (0x%04X)\n", eglGetError());
        c.presenterFailed = true;
        return false;
    }
    return true;
}

// The layer's surface on the context's display: its desktop window's, else an off-screen buffer
// of the storage size.
bool EnsureSurface(EAGLContext::Impl& c, CAEAGLLayer& layer)
{
    CAEAGLLayer::Impl& l = *layer.GetImpl();
    UIView* view = layer.delegate();
    UIWindow* window = view ? view->window() : nullptr;
    NativeWindow* native = window ? window->nativeWindow() : nullptr;
    // A surface belongs to the display it was made on and cannot be used with a context of
    // another.
    if (l.surface != EGL_NO_SURFACE && l.surfaceDisplay != c.display->display)
        l.DestroySurface();
    if (native)
    {
        // The surfaceless display cannot make window surfaces, so a layer inside a desktop window
        // cannot be shown from it.
        if (!c.display->x11)
            return false;
        // Done before the surface is considered for reuse, so a new storage size reaches the
        // window even when its surface stays.
        native->setContentSize(l.width, l.height);
        native->setPresentedView(view);
        if (l.surface != EGL_NO_SURFACE && l.windowSurface && l.window == native->x11Window())
            return true;
        // The layer may have no surface here, an off-screen one or one for another window;
        // DestroySurface handles the three alike.
        l.DestroySurface();
        unsigned long xWindow = native->x11Window();
        EGLConfig config = ChooseWindowConfig(*c.display, X11WindowVisual(c.display->nativeDisplay, xWindow));
        if (!config)
            return false;
        // The platform variant takes a pointer to the X window ID, not the ID itself.
        l.surface = eglCreatePlatformWindowSurface(c.display->display, config, &xWindow, nullptr);
        if (l.surface == EGL_NO_SURFACE)
            return false;
        l.surfaceDisplay = c.display->display;
        l.windowSurface = true;
        l.window = xWindow;
        return true;
    }
    // An off-screen buffer has a fixed size: after storage goes from 100 by 50 to 200 by 100 it
    // has to be made anew.
    if (l.surface != EGL_NO_SURFACE && !l.windowSurface && l.surfaceWidth == l.width && l.surfaceHeight == l.height)
        return true;
    l.DestroySurface();
    EGLConfig config = ChoosePbufferConfig(*c.display);
    const EGLint attributes[] = {EGL_WIDTH, l.width, EGL_HEIGHT, l.height, EGL_NONE};
    l.surface = config ? eglCreatePbufferSurface(c.display->display, config, attributes) : EGL_NO_SURFACE;
    if (l.surface == EGL_NO_SURFACE)
        return false;
    l.surfaceDisplay = c.display->display;
    l.surfaceWidth = l.width;
    l.surfaceHeight = l.height;
    return true;
}
}

EAGLContext::EAGLContext(EAGLRenderingAPI api, std::unique_ptr<Impl> impl) : m_Api(api), m_Impl(std::move(impl)) {}

std::unique_ptr<EAGLContext> EAGLContext::initWithAPI(EAGLRenderingAPI api)
{
    if (api != kEAGLRenderingAPIOpenGLES1 && api != kEAGLRenderingAPIOpenGLES2)
        return nullptr;
    EGLPlatformDisplay* display = ContextDisplay();
    if (!display || !eglBindAPI(EGL_OPENGL_ES_API))
        return nullptr;
    const EGLint attributes[] = {EGL_CONTEXT_CLIENT_VERSION, api == kEAGLRenderingAPIOpenGLES1 ? 1 : 2, EGL_NONE};
    // Without a config the context is not bound to one pixel format. Being current without a
    // surface relies on an extension that was checked when the display was opened.
    EGLContext context = eglCreateContext(display->display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (context == EGL_NO_CONTEXT)
    {
        std::fprintf(stderr, "EAGL: no OpenGL ES %s context (0x%04X)\n",
                     api == kEAGLRenderingAPIOpenGLES1 ? "1.1" : "2.0", eglGetError());
        return nullptr;
    }
    std::unique_ptr<Impl> impl(new Impl);
    impl->display = display;
    impl->context = context;
    return std::unique_ptr<EAGLContext>(new EAGLContext(api, std::move(impl)));
}

EAGLContext::~EAGLContext()
{
    // EGL puts off destroying a context while it is current, and tCurrent would be left pointing
    // at a dead object. This covers the destroying thread; the context must not be current on
    // another one.
    if (tCurrent == this)
        setCurrentContext(nullptr);
    // Layers can outlive the context and hold plain pointers to it. The two links are tested
    // separately, because one context may have given the storage while another made the last
    // present.
    for (CAEAGLLayer* layer : AllEAGLLayers())
    {
        if (layer->GetImpl()->storageContext == this)
            Unlink(layer);
        if (layer->GetImpl()->presentedBy == this)
            layer->GetImpl()->presentedBy = nullptr;
    }
    if (m_Impl->presenter != EGL_NO_CONTEXT)
        eglDestroyContext(m_Impl->display->display, m_Impl->presenter);
    eglDestroyContext(m_Impl->display->display, m_Impl->context);
}

bool EAGLContext::setCurrentContext(EAGLContext* context)
{
    if (!context)
    {
        // eglMakeCurrent wants a display even to release a context, so it comes from the context
        // being released.
        if (tCurrent)
            eglMakeCurrent(tCurrent->m_Impl->display->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        tCurrent = nullptr;
        return true;
    }
    // tCurrent changes after EGL has accepted the switch, so on failure it still names the
    // previous context.
    if (!eglMakeCurrent(context->m_Impl->display->display, EGL_NO_SURFACE, EGL_NO_SURFACE, context->m_Impl->context))
        return false;
    tCurrent = context;
    return true;
}

EAGLContext* EAGLContext::currentContext()
{
    return tCurrent;
}

bool EAGLContext::renderbufferStorage(unsigned target, CAEAGLLayer* drawable)
{
    if (target != GL_RENDERBUFFER)
        return false;
    // The renderbuffer binding read below is this context's own, even if the caller has another
    // one current. The early returns put the caller's context back too.
    EAGLContextScope current(this);
    if (!current.Ok())
        return false;
    const GLuint renderbuffer = BoundRenderbuffer();
    if (renderbuffer == 0)
        return false;
    const bool es1 = m_Api == kEAGLRenderingAPIOpenGLES1;
    auto storage = es1 ? GL().RenderbufferStorageOES : GL().RenderbufferStorage;
    auto parameter = es1 ? GL().GetRenderbufferParameterivOES : GL().GetRenderbufferParameteriv;
    if (!storage || !parameter)
        return false;
    if (!drawable)
    {
        // Without the link, a later present of this renderbuffer finds no layer and returns false.
        if (CAEAGLLayer* layer = LayerWithStorage(this, renderbuffer))
            Unlink(layer);
        storage(GL_RENDERBUFFER, GL_RGBA8, 0, 0);
        return true;
    }
    const CGRect bounds = drawable->bounds();
    const CGFloat scale = drawable->contentsScale();
    // Bounds of 320 by 480 at scale 2 give 640 by 960 pixels; a product of 33.5 rounds to 34.
    const long width = std::lround(bounds.size.width * scale);
    const long height = std::lround(bounds.size.height * scale);
    GLint maxSize = 0;
    GL().GetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxSize);
    // Checked while the values are still long, before they are narrowed to GLsizei and int.
    if (width < 1 || height < 1 || width > maxSize || height > maxSize)
        return false;
    const std::string& colorFormat = drawable->drawableProperties().colorFormat;
    GLenum format;
    if (colorFormat == kEAGLColorFormatRGBA8)
        format = GL_RGBA8;
    else if (colorFormat == kEAGLColorFormatRGB565)
        format = GL_RGB565;
    else
        return false;
    storage(GL_RENDERBUFFER, format, GLsizei(width), GLsizei(height));
    // Success is judged by the size read back. glGetError would clear an error flag the caller may
    // still want to read.
    GLint storedWidth = 0, storedHeight = 0;
    parameter(GL_RENDERBUFFER, GL_RENDERBUFFER_WIDTH, &storedWidth);
    parameter(GL_RENDERBUFFER, GL_RENDERBUFFER_HEIGHT, &storedHeight);
    if (storedWidth != width || storedHeight != height)
        return false;
    // Keeps at most one layer per context and renderbuffer, which LayerWithStorage counts on. If
    // the previous layer is the drawable itself, it is linked again just below; a link the
    // drawable had to another renderbuffer is overwritten.
    if (CAEAGLLayer* previous = LayerWithStorage(this, renderbuffer))
        Unlink(previous);
    CAEAGLLayer::Impl& l = *drawable->GetImpl();
    l.storageContext = this;
    l.renderbuffer = renderbuffer;
    l.width = int(width);
    l.height = int(height);
    return true;
}

bool EAGLContext::presentRenderbuffer(unsigned target)
{
    if (target != GL_RENDERBUFFER)
        return false;
    EAGLContextScope current(this);
    if (!current.Ok())
        return false;
    CAEAGLLayer* layer = LayerWithStorage(this, BoundRenderbuffer());
    // The order matters: without a layer nothing is created, and a surface is made after the
    // presenter exists. Both are made on the first present and kept for later ones.
    if (!layer || !EnsurePresenter(*m_Impl) || !EnsureSurface(*m_Impl, *layer))
        return false;
    CAEAGLLayer::Impl& l = *layer->GetImpl();
    const EGLDisplay display = m_Impl->display->display;
    // Switching contexts flushes the caller's drawing, so the shared renderbuffer has it before
    // the blit.
    if (!eglMakeCurrent(display, l.surface, l.surface, m_Impl->presenter))
    {
        RestoreEGLCurrent(display);
        return false;
    }
    const GLCalls& gl = GL();
    // Empties the presenter's own error flags, so the check after the blit does not report
    // something older.
    while (gl.GetError() != GL_NO_ERROR)
    {
    }
    // Framebuffer objects are not shared between contexts, so this one is made while the presenter
    // is current. Zero means not made yet.
    if (m_Impl->presenterFramebuffer == 0)
        gl.GenFramebuffers(1, &m_Impl->presenterFramebuffer);
    gl.BindFramebuffer(GL_READ_FRAMEBUFFER, m_Impl->presenterFramebuffer);
    gl.FramebufferRenderbuffer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, l.renderbuffer);
    // Framebuffer 0 of the presenter is the layer's surface.
    gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Equal rectangles copy pixel for pixel; the blit converts an RGB565 renderbuffer to the
    // surface's 8 bits per channel.
    gl.BlitFramebuffer(0, 0, l.width, l.height, 0, 0, l.width, l.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // An attachment left in place would keep the renderbuffer's memory in use after the caller
    // deletes it.
    gl.FramebufferRenderbuffer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, 0);
    bool ok = gl.GetError() == GL_NO_ERROR;
    // An off-screen surface has nothing to swap; its pixels stay put for EAGLReadPresentedPixels.
    if (ok && l.windowSurface)
        ok = eglSwapBuffers(display, l.surface) == EGL_TRUE;
    // Returns EGL to this context, which the scope made current; the scope then puts back the one
    // before it.
    RestoreEGLCurrent(display);
    if (ok)
    {
        l.presentedBy = this;
        ++l.presentCount;
    }
    return ok;
}

void* EAGLGetProcAddress(const char* name)
{
    return name ? reinterpret_cast<void*>(eglGetProcAddress(name)) : nullptr;
}

bool EAGLReadPresentedPixels(const CAEAGLLayer& layer, std::vector<unsigned char>* rgba, int* width, int* height)
{
    const CAEAGLLayer::Impl& l = *layer.GetImpl();
    if (!l.presentedBy || l.surface == EGL_NO_SURFACE || l.windowSurface || !rgba)
        return false;
    // The context's destructor clears presentedBy, so a non-null one still has its presenter.
    EAGLContext::Impl& c = *l.presentedBy->GetImpl();
    if (!eglMakeCurrent(c.display->display, l.surface, l.surface, c.presenter))
    {
        RestoreEGLCurrent(c.display->display);
        return false;
    }
    // Four bytes per pixel: a surface of 2 by 3 gives 24 bytes.
    rgba->assign(size_t(l.surfaceWidth) * size_t(l.surfaceHeight) * 4, 0);
    // A present leaves the presenter's own framebuffer bound for reading, with nothing attached.
    // Zero selects the surface instead.
    GL().BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    GL().PixelStorei(GL_PACK_ALIGNMENT, 1);
    GL().ReadPixels(0, 0, l.surfaceWidth, l.surfaceHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba->data());
    const bool ok = GL().GetError() == GL_NO_ERROR;
    RestoreEGLCurrent(c.display->display);
    // Both sizes are optional and are written even when the read fails, so the result has to be
    // checked first.
    if (width)
        *width = l.surfaceWidth;
    if (height)
        *height = l.surfaceHeight;
    return ok;
}

int EAGLPresentedFrameCount(const CAEAGLLayer& layer)
{
    return layer.GetImpl()->presentCount;
}
