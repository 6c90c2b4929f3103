/*
 * Opens one EGL display per process, keeps a context and pbuffer current for the lifetime of a
 * GLESTestContext, and reads back and compares pixels. The constructor takes the display from
 * OpenDisplay and a config from ChooseConfig, then creates and binds the context and surface. m_Ok
 * becomes true only when all of these steps worked, so callers check IsOk before using GL.
 * ReadPixelRGBA goes through gGL, so that table must be loaded first; ExpectPixelNear unpacks the
 * value it returns.
 */
#include "Tests/Runtime/GfxDevice/GLESTestContext.h"

#include "Platform/EAGL/MesaConfiguration.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <gtest/gtest.h>

#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"

#include <vector>

namespace
{
EGLDisplay OpenDisplay()
{
    // The statics keep the first outcome, so later contexts share the display and a failed start
    // is not repeated. tried is needed beside display because EGL_NO_DISPLAY also stands for a
    // failure.
    static EGLDisplay display = EGL_NO_DISPLAY;
    static bool tried = false;
    if (tried)
        return display;
    tried = true;
    PFNEGLGETPLATFORMDISPLAYEXTPROC getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay)
        display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    // Reached when the extension function is missing or returned no display.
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
EGLConfig ChooseConfig(EGLDisplay display, EGLint renderableBit, bool rgb565)
{
    const EGLint red = rgb565 ? 5 : 8, green = rgb565 ? 6 : 8, blue = rgb565 ? 5 : 8, alpha = rgb565 ? 0 : 8;
    const EGLint attributes[] = {EGL_RENDERABLE_TYPE, renderableBit, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                                 EGL_RED_SIZE, red, EGL_GREEN_SIZE, green, EGL_BLUE_SIZE, blue, EGL_ALPHA_SIZE, alpha,
                                 EGL_DEPTH_SIZE, 16, EGL_NONE};
    // The first call passes no array and just asks for the number of matches; the second fills a
    // vector of that size.
    EGLint count = 0;
    if (!eglChooseConfig(display, attributes, nullptr, 0, &count) || count == 0)
        return nullptr;
    std::vector<EGLConfig> configs(static_cast<size_t>(count));
    eglChooseConfig(display, attributes, configs.data(), count, &count);
    // EGL treats the requested colour sizes as minimums, so asking for 5-6-5-0 can also return
    // 8-8-8-8 configs. Each one is therefore compared for equality.
    for (EGLint i = 0; i < count; ++i)
    {
        EGLint r = 0, g = 0, b = 0, a = 0;
        eglGetConfigAttrib(display, configs[size_t(i)], EGL_RED_SIZE, &r);
        eglGetConfigAttrib(display, configs[size_t(i)], EGL_GREEN_SIZE, &g);
        eglGetConfigAttrib(display, configs[size_t(i)], EGL_BLUE_SIZE, &b);
        eglGetConfigAttrib(display, configs[size_t(i)], EGL_ALPHA_SIZE, &a);
        if (r == red && g == green && b == blue && a == alpha)
            return configs[size_t(i)];
    }
    return nullptr;
}
}

GLESTestContext::GLESTestContext(int api, int width, int height, bool rgb565)
    : m_Display(EGL_NO_DISPLAY), m_Context(EGL_NO_CONTEXT), m_Surface(EGL_NO_SURFACE), m_Api(api), m_Ok(false)
{
    EGLDisplay display = OpenDisplay();
    if (display == EGL_NO_DISPLAY)
        return;
    // Stored before the steps that can still fail, so that the destructor releases whatever had
    // been created by then.
    m_Display = display;
    EGLConfig config = ChooseConfig(display, api == 1 ? EGL_OPENGL_ES_BIT : EGL_OPENGL_ES2_BIT, rgb565);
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
    // Unbinding comes first, because EGL puts off destroying a surface or context that is still
    // current.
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

uint32_t ReadPixelRGBA(int x, int y)
{
    uint8_t rgba[4] = {0, 0, 0, 0};
    gGL.glPixelStorei(GL_PACK_ALIGNMENT, 1);
    gGL.glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // Red is the lowest byte whatever the machine's byte order: (255, 0, 0, 255) gives 0xFF0000FF.
    return uint32_t(rgba[0]) | uint32_t(rgba[1]) << 8 | uint32_t(rgba[2]) << 16 | uint32_t(rgba[3]) << 24;
}

void ExpectPixelNear(uint32_t pixel, int r, int g, int b, int a, int tolerance)
{
    // The shift binds tighter than &, so each expression picks out one byte.
    const int got[4] = {int(pixel & 255), int(pixel >> 8 & 255), int(pixel >> 16 & 255), int(pixel >> 24 & 255)};
    const int want[4] = {r, g, b, a};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(want[i], got[i], tolerance) << "channel " << i << " of (" << got[0] << ", " << got[1] << ", " << got[2]
                                                << ", " << got[3] << ")";
}
