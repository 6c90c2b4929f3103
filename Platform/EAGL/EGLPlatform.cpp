/*
 * Opens at most one X11 and one surfaceless EGL display per process and chooses configs on them.
 * ContextDisplay prefers X11 when a window is wanted and falls back to the surfaceless display.
 * Open does the work once for each kind and remembers the outcome, failure included. A display is
 * handed out after it has started and shown the extensions that contexts without a surface or
 * config need.
 */
#include "Platform/EAGL/EGLPlatform.h"

#include "Platform/EAGL/MesaConfiguration.h"
#include "Platform/UIKit/UIKitSettings.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
bool HasExtension(const char* list, const char* name)
{
    if (!list)
        return false;
    const size_t n = std::strlen(name);
    // Matches whole names only. Looking for "EGL_KHR_image" in "EGL_KHR_image_base EGL_KHR_image",
    // the first hit is followed by '_' and skipped, the second ends the list and counts. The test
    // for the list's start comes first, so p[-1] is not read there.
    for (const char* p = list; (p = std::strstr(p, name)) != nullptr; p += n)
        if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0'))
            return true;
    return false;
}

std::string EGLErrorText(EGLint error)
{
    // In the order of the EGL codes, which run without gaps from EGL_NOT_INITIALIZED to
    // EGL_CONTEXT_LOST. 0x3003 less 0x3001 is index 2 and gives "EGL_BAD_ALLOC (0x3003)"; a code
    // outside the range is shown as a bare number.
    static const char* const kNames[] = {"EGL_NOT_INITIALIZED", "EGL_BAD_ACCESS",     "EGL_BAD_ALLOC",
                                         "EGL_BAD_ATTRIBUTE",   "EGL_BAD_CONFIG",     "EGL_BAD_CONTEXT",
                                         "EGL_BAD_CURRENT_SURFACE", "EGL_BAD_DISPLAY", "EGL_BAD_MATCH",
                                         "EGL_BAD_NATIVE_PIXMAP", "EGL_BAD_NATIVE_WINDOW", "EGL_BAD_PARAMETER",
                                         "EGL_BAD_SURFACE",     "EGL_CONTEXT_LOST"};
    char code[16];
    std::snprintf(code, sizeof(code), "0x%04X", unsigned(error));
    if (error >= EGL_NOT_INITIALIZED && error <= EGL_CONTEXT_LOST)
        return std::string(kNames[error - EGL_NOT_INITIALIZED]) + " (" + code + ")";
    return std::string("EGL error ") + code;
}

// noDisplay: why there is no display to start, when display is EGL_NO_DISPLAY.
bool Initialize(EGLPlatformDisplay& d, EGLDisplay display, const char* what, const std::string& noDisplay)
{
    if (display == EGL_NO_DISPLAY)
    {
        std::fprintf(stderr, "EAGL: the %s EGL display does not start: %s\n", what, noDisplay.c_str());
        return false;
    }
    if (!eglInitialize(display, nullptr, nullptr))
    {
        std::fprintf(stderr, "EAGL: the %s EGL display does not start: eglInitialize fails with %s\n", what,
                     EGLErrorText(eglGetError()).c_str());
        return false;
    }
    const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
    // setCurrentContext passes EGL_NO_SURFACE and the contexts are made with no config, so both
    // abilities are required. Either of the two names will do for the second.
    if (!HasExtension(extensions, "EGL_KHR_surfaceless_context") ||
        !(HasExtension(extensions, "EGL_KHR_no_config_context") || HasExtension(extensions, "EGL_MESA_configless_context")))
    {
        std::fprintf(stderr, "EAGL: the %s EGL display lacks surfaceless or configless contexts\n", what);
        return false;
    }
    // No eglTerminate: the display lives until the process ends.
    d.display = display;
    return true;
}

PFNEGLGETPLATFORMDISPLAYEXTPROC GetPlatformDisplay()
{
    return reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
}

// Each kind of display is opened once; later calls give the same answer.
EGLPlatformDisplay* Open(bool x11)
{
    // Index 0 is the surfaceless display, 1 the X11 one. Being static, they keep the returned
    // pointers valid for contexts that store them.
    static EGLPlatformDisplay displays[2];
    static bool tried[2] = {false, false};
    EGLPlatformDisplay& d = displays[x11 ? 1 : 0];
    if (!tried[x11 ? 1 : 0])
    {
        // Set before the attempt, so a display that fails is not tried again and its message
        // appears once.
        tried[x11 ? 1 : 0] = true;
        PFNEGLGETPLATFORMDISPLAYEXTPROC getPlatformDisplay = GetPlatformDisplay();
        // Asked without a display, EGL lists its client extensions, or returns null if it cannot,
        // which HasExtension takes as an empty list.
        const char* client = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
        EGLDisplay display = EGL_NO_DISPLAY;
        void* native = nullptr;
        const char* platform = x11 ? "EGL_KHR_platform_x11" : "EGL_MESA_platform_surfaceless";
        std::string noDisplay;
        // The first test that fails gives the reason. The second also opens the X display and
        // stores it in native, so it must come before the branch that uses native.
        if (x11 && !std::getenv("DISPLAY"))
            noDisplay = "DISPLAY is not set";
        else if (x11 && !(native = OpenX11Display()))
            noDisplay = std::string("the X display ") + std::getenv("DISPLAY") + " cannot be opened";
        else if (!getPlatformDisplay || !HasExtension(client, platform))
            noDisplay = std::string("EGL lacks ") + platform;
        else
        {
            display = x11 ? getPlatformDisplay(EGL_PLATFORM_X11_KHR, native, nullptr)
                          : getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
            if (display == EGL_NO_DISPLAY)
                noDisplay = "eglGetPlatformDisplayEXT fails with " + EGLErrorText(eglGetError());
        }
        // After the X display is open: its authority file is found through HOME.
        RelaxedGLSLConfiguration configuration;
        // The configuration object lives to the end of this block, so it is in place while
        // eglInitialize runs.
        if (Initialize(d, display, x11 ? "X11" : "surfaceless", noDisplay))
        {
            d.x11 = x11;
            d.nativeDisplay = native;
        }
    }
    // Initialize sets the display after its last check, so this field also tells later calls
    // whether the first attempt worked.
    return d.display == EGL_NO_DISPLAY ? nullptr : &d;
}

EGLConfig ChooseExact(const EGLPlatformDisplay& d, EGLint surfaceBit, unsigned long visualId)
{
    // EGL takes these sizes as minimums, so configs with 10-bit channels match as well; the loop
    // below drops them.
    const EGLint attributes[] = {EGL_SURFACE_TYPE, surfaceBit, EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8,
                                 EGL_NONE};
    EGLint count = 0;
    // The first call just counts the matches; the second fills the array and updates the count.
    if (!eglChooseConfig(d.display, attributes, nullptr, 0, &count) || count <= 0)
        return nullptr;
    std::vector<EGLConfig> configs(static_cast<size_t>(count));
    eglChooseConfig(d.display, attributes, configs.data(), count, &count);
    EGLConfig fallback = nullptr;
    for (EGLint i = 0; i < count; ++i)
    {
        EGLint r = 0, g = 0, b = 0, a = 0, samples = 0, visual = 0;
        eglGetConfigAttrib(d.display, configs[size_t(i)], EGL_RED_SIZE, &r);
        eglGetConfigAttrib(d.display, configs[size_t(i)], EGL_GREEN_SIZE, &g);
        eglGetConfigAttrib(d.display, configs[size_t(i)], EGL_BLUE_SIZE, &b);
        eglGetConfigAttrib(d.display, configs[size_t(i)], EGL_ALPHA_SIZE, &a);
        eglGetConfigAttrib(d.display, configs[size_t(i)], EGL_SAMPLES, &samples);
        eglGetConfigAttrib(d.display, configs[size_t(i)], EGL_NATIVE_VISUAL_ID, &visual);
        // Multisampled configs are out because an ES 3 blit into a multisampled framebuffer is an
        // error.
        if (r != 8 || g != 8 || b != 8 || samples != 0)
            continue;
        // Off-screen pixels are read back as RGBA, so the buffer needs a full alpha channel. A
        // window config may have another alpha size.
        if (surfaceBit == EGL_PBUFFER_BIT && a != 8)
            continue;
        // If configs with visuals 0x21 and 0x22 pass the tests, asking for 0x22 returns the
        // second, asking for 0 the first, and asking for 0x30 ends with the first as fallback. The
        // result is null when none passes.
        if (visualId == 0 || (unsigned long)visual == visualId)
            return configs[size_t(i)];
        if (!fallback)
            fallback = configs[size_t(i)];
    }
    return fallback;
}
}

EGLPlatformDisplay* ContextDisplay()
{
    // Testing DISPLAY here sends a run without X straight to the surfaceless display, without the
    // message Open would print.
    if (GetUIKitSettings().showWindow && std::getenv("DISPLAY"))
        if (EGLPlatformDisplay* d = Open(true))
            return d;
    return Open(false);
}

EGLConfig ChoosePbufferConfig(const EGLPlatformDisplay& display)
{
    // An off-screen buffer has no window whose visual must match, hence 0.
    return ChooseExact(display, EGL_PBUFFER_BIT, 0);
}

EGLConfig ChooseWindowConfig(const EGLPlatformDisplay& display, unsigned long visualId)
{
    return ChooseExact(display, EGL_WINDOW_BIT, visualId);
}
