#include "Tests/Runtime/GfxDevice/GLESTestContext.h"

#include "Platform/EAGL/MesaConfiguration.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <vector>

namespace
{
EGLDisplay OpenDisplay()
{
    static EGLDisplay display = EGL_NO_DISPLAY;
    static bool tried = false;
    if (tried)
        return display;
    tried = true;
    PFNEGLGETPLATFORMDISPLAYEXTPROC getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay)
        display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY)
        display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    // Uniforms declared with different precisions in the two stages link, as in the player.
    RelaxedGLSLConfiguration configuration;
    if (display != EGL_NO_DISPLAY && !eglInitialize(display, nullptr, nullptr))
        display = EGL_NO_DISPLAY;
    // No eglTerminate: Mesa's driver unload leaks, and the display lives until the process ends.
    return display;
}

// eglChooseConfig sorts deeper configs (10-10-10-2) first, so the exact sizes are picked here.
EGLConfig ChooseConfig(EGLDisplay display, EGLint renderableBit)
{
    const EGLint attributes[] = {EGL_RENDERABLE_TYPE, renderableBit, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                                 EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
                                 EGL_DEPTH_SIZE, 16, EGL_NONE};
    EGLint count = 0;
    if (!eglChooseConfig(display, attributes, nullptr, 0, &count) || count == 0)
        return nullptr;
    std::vector<EGLConfig> configs(static_cast<size_t>(count));
    eglChooseConfig(display, attributes, configs.data(), count, &count);
    for (EGLint i = 0; i < count; ++i)
    {
        EGLint r = 0, g = 0, b = 0, a = 0;
        eglGetConfigAttrib(display, configs[size_t(i)], EGL_RED_SIZE, &r);
        eglGetConfigAttrib(display, configs[size_t(i)], EGL_GREEN_SIZE, &g);
        eglGetConfigAttrib(display, configs[size_t(i)], EGL_BLUE_SIZE, &b);
        eglGetConfigAttrib(display, configs[size_t(i)], EGL_ALPHA_SIZE, &a);
        if (r == 8 && g == 8 && b == 8 && a == 8)
            return configs[size_t(i)];
    }
    return nullptr;
}
}

GLESTestContext::GLESTestContext(int api, int width, int height)
    : m_Display(EGL_NO_DISPLAY), m_Context(EGL_NO_CONTEXT), m_Surface(EGL_NO_SURFACE), m_Api(api), m_Ok(false)
{
    EGLDisplay display = OpenDisplay();
    if (display == EGL_NO_DISPLAY)
        return;
    m_Display = display;
    EGLConfig config = ChooseConfig(display, api == 1 ? EGL_OPENGL_ES_BIT : EGL_OPENGL_ES2_BIT);
    if (config == nullptr)
        return;
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, api == 1 ? 1 : 2, EGL_NONE};
    m_Context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    const EGLint surfaceAttributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    m_Surface = eglCreatePbufferSurface(display, config, surfaceAttributes);
    m_Ok = m_Context != EGL_NO_CONTEXT && m_Surface != EGL_NO_SURFACE &&
           eglMakeCurrent(display, m_Surface, m_Surface, m_Context);
}

GLESTestContext::~GLESTestContext()
{
    if (m_Display == EGL_NO_DISPLAY)
        return;
    eglMakeCurrent(m_Display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (m_Surface != EGL_NO_SURFACE)
        eglDestroySurface(m_Display, m_Surface);
    if (m_Context != EGL_NO_CONTEXT)
        eglDestroyContext(m_Display, m_Context);
}

void* GLESTestContext::GetProcAddress(const char* name)
{
    return reinterpret_cast<void*>(eglGetProcAddress(name));
}
