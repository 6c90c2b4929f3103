#pragma once

#include <string>

// Mesa reads its driver options when an EGL display starts, from the environment (with a notice
// on standard error) and from $HOME/.drirc. A uniform declared with different precisions in the
// two shader stages links only with allow_glsl_relaxed_es, so while one of these lives HOME names
// a folder holding a configuration with that option; the previous HOME comes back when it goes
// (setenv swaps the entry in place, so other threads reading the environment meanwhile see one or
// the other). Make one around eglInitialize only.
class RelaxedGLSLConfiguration
{
public:
    RelaxedGLSLConfiguration();
    ~RelaxedGLSLConfiguration();
    RelaxedGLSLConfiguration(const RelaxedGLSLConfiguration&) = delete;
    RelaxedGLSLConfiguration& operator=(const RelaxedGLSLConfiguration&) = delete;

    // Whether HOME names the configuration's folder now.
    bool IsActive() const { return m_Swapped; }

private:
    std::string m_Folder;
    std::string m_File;
    std::string m_Home;
    bool m_HadHome = false;
    bool m_Swapped = false;
};
