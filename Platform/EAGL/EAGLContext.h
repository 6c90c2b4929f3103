#pragma once

#include <memory>

class CAEAGLLayer;

enum EAGLRenderingAPI
{
    kEAGLRenderingAPIOpenGLES1 = 1,
    kEAGLRenderingAPIOpenGLES2 = 2,
};

// A GL ES rendering context. Like the device's, it has no default framebuffer: everything is
// drawn into framebuffer objects, and a layer's renderbuffer reaches the screen through
// presentRenderbuffer. An ES 2.0 context is what Mesa gives for the request ("OpenGL ES 3.2",
// renderer "llvmpipe"). The GL ES calls go to libGLESv2 or libGLESv1_CM; extension functions
// through EAGLGetProcAddress. Headless unless the UIKit showWindow setting is on and a display
// is there; then contexts can present into the key window's desktop window.
class EAGLContext
{
public:
    // initWithAPI: -- null when that API cannot be had here (the reason on standard error).
    static std::unique_ptr<EAGLContext> initWithAPI(EAGLRenderingAPI api);
    ~EAGLContext();
    EAGLContext(const EAGLContext&) = delete;
    EAGLContext& operator=(const EAGLContext&) = delete;

    EAGLRenderingAPI API() const { return m_Api; }

    // Per thread. Null makes no context current. False when the context cannot be made current.
    static bool setCurrentContext(EAGLContext* context);
    static EAGLContext* currentContext();

    // renderbufferStorage:fromDrawable: -- gives the renderbuffer bound to GL_RENDERBUFFER
    // storage for the layer: its bounds times its contents scale in pixels, in the colour format
    // of its drawable properties. A null drawable releases the storage (the renderbuffer becomes
    // empty). False for another target, no bound renderbuffer, an empty or too large layer or an
    // unknown colour format.
    bool renderbufferStorage(unsigned target, CAEAGLLayer* drawable);
    // presentRenderbuffer: -- shows the bound renderbuffer's layer: in the desktop window of the
    // layer's window when it has one, else in an off-screen buffer of the layer's size that
    // tests can read back. False when the bound renderbuffer has no layer storage or it could not
    // be shown.
    bool presentRenderbuffer(unsigned target);

    // For the stand-in's own sources.
    struct Impl;
    Impl* GetImpl() const { return m_Impl.get(); }

private:
    EAGLContext(EAGLRenderingAPI api, std::unique_ptr<Impl> impl);
    EAGLRenderingAPI m_Api;
    std::unique_ptr<Impl> m_Impl;
};

// Makes a context current for a scope and puts the previous one back; Ok() is false when it could
// not be made current.
class EAGLContextScope
{
public:
    explicit EAGLContextScope(EAGLContext* context)
        : m_Previous(EAGLContext::currentContext()), m_Switched(context != m_Previous)
    {
        m_Ok = !m_Switched || EAGLContext::setCurrentContext(context);
    }
    ~EAGLContextScope()
    {
        if (m_Switched && m_Ok)
            EAGLContext::setCurrentContext(m_Previous);
    }
    EAGLContextScope(const EAGLContextScope&) = delete;
    EAGLContextScope& operator=(const EAGLContextScope&) = delete;
    bool Ok() const { return m_Ok; }

private:
    EAGLContext* m_Previous;
    bool m_Switched;
    bool m_Ok;
};

// The GL ES function of that name for the current context (eglGetProcAddress), or null.
void* EAGLGetProcAddress(const char* name);
