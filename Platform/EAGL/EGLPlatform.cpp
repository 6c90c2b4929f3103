#include "Platform/EAGL/EGLPlatform.h"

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
    for (const char* p = list; (p = std::strstr(p, name)) != nullptr; p += n)
        if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0'))
            return true;
    return false;
}

// Mesa reads its options when a display starts, from the environment (with a notice on standard
// error) and from $HOME/.drirc. A uniform declared with different precisions in the two shader
// stages links only with allow_glsl_relaxed_es, so for the display's start HOME names a folder
// holding a configuration with that option. The previous HOME is put back at once (setenv swaps
// the entry in place, so other threads reading the environment meanwhile see one or the other).
class RelaxedGLSLConfiguration
{
public:
    RelaxedGLSLConfiguration()
    {
        const char* temporary = std::getenv("TMPDIR");
        std::string pattern = std::string(temporary && *temporary ? temporary : "/tmp") + "/vorna-drirc-XXXXXX";
        if (!mkdtemp(&pattern[0]))
            return;
        m_Folder = pattern;
        m_File = m_Folder + "/.drirc";
        FILE* file = std::fopen(m_File.c_str(), "w");
        const bool written = file && std::fputs(kConfiguration, file) >= 0;
        if (file && std::fclose(file) != 0)
            return;
        if (!written)
            return;
        const char* home = std::getenv("HOME");
        m_HadHome = home != nullptr;
        if (home)
            m_Home = home;
        m_Swapped = setenv("HOME", m_Folder.c_str(), 1) == 0;
    }
    ~RelaxedGLSLConfiguration()
    {
        if (m_Swapped)
        {
            if (m_HadHome)
                setenv("HOME", m_Home.c_str(), 1);
            else
                unsetenv("HOME");
        }
        if (!m_File.empty())
            unlink(m_File.c_str());
        if (!m_Folder.empty())
            rmdir(m_Folder.c_str());
    }
    RelaxedGLSLConfiguration(const RelaxedGLSLConfiguration&) = delete;
    RelaxedGLSLConfiguration& operator=(const RelaxedGLSLConfiguration&) = delete;

private:
    static constexpr const char* kConfiguration =
        "<?xml version=\"1.0\" standalone=\"yes\"?>\n"
        "<driconf>\n"
        "  <device>\n"
        "    <application name=\"vorna\">\n"
        "      <option name=\"allow_glsl_relaxed_es\" value=\"true\"/>\n"
        "    </application>\n"
        "  </device>\n"
        "</driconf>\n";
    std::string m_Folder;
    std::string m_File;
    std::string m_Home;
    bool m_HadHome = false;
    bool m_Swapped = false;
};

bool Initialize(EGLPlatformDisplay& d, EGLDisplay display, const char* what)
{
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr))
    {
        std::fprintf(stderr, "EAGL: the %s EGL display does not start (0x%04X)\n", what, eglGetError());
        return false;
    }
    const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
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
    static EGLPlatformDisplay displays[2];
    static bool tried[2] = {false, false};
    EGLPlatformDisplay& d = displays[x11 ? 1 : 0];
    if (!tried[x11 ? 1 : 0])
    {
        tried[x11 ? 1 : 0] = true;
        PFNEGLGETPLATFORMDISPLAYEXTPROC getPlatformDisplay = GetPlatformDisplay();
        const char* client = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
        EGLDisplay display = EGL_NO_DISPLAY;
        void* native = nullptr;
        if (x11)
        {
            native = std::getenv("DISPLAY") ? OpenX11Display() : nullptr;
            if (native && getPlatformDisplay && HasExtension(client, "EGL_KHR_platform_x11"))
                display = getPlatformDisplay(EGL_PLATFORM_X11_KHR, native, nullptr);
        }
        else if (getPlatformDisplay && HasExtension(client, "EGL_MESA_platform_surfaceless"))
            display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        // After the X display is open: its authority file is found through HOME.
        RelaxedGLSLConfiguration configuration;
        if (Initialize(d, display, x11 ? "X11" : "surfaceless"))
        {
            d.x11 = x11;
            d.nativeDisplay = native;
        }
    }
    return d.display == EGL_NO_DISPLAY ? nullptr : &d;
}

EGLConfig ChooseExact(const EGLPlatformDisplay& d, EGLint surfaceBit, unsigned long visualId)
{
    const EGLint attributes[] = {EGL_SURFACE_TYPE, surfaceBit, EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8,
                                 EGL_NONE};
    EGLint count = 0;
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
        if (r != 8 || g != 8 || b != 8 || samples != 0)
            continue;
        if (surfaceBit == EGL_PBUFFER_BIT && a != 8)
            continue;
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
    if (GetUIKitSettings().showWindow && std::getenv("DISPLAY"))
        if (EGLPlatformDisplay* d = Open(true))
            return d;
    return Open(false);
}

EGLConfig ChoosePbufferConfig(const EGLPlatformDisplay& display)
{
    return ChooseExact(display, EGL_PBUFFER_BIT, 0);
}

EGLConfig ChooseWindowConfig(const EGLPlatformDisplay& display, unsigned long visualId)
{
    return ChooseExact(display, EGL_WINDOW_BIT, visualId);
}
