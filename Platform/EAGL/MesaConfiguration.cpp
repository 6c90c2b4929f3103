/*
 * Writes a driver configuration into a fresh temporary folder, points HOME at it while the object
 * lives, then undoes both. If a step fails, HOME stays as it was and the destructor removes what
 * was made.
 */
#include "Platform/EAGL/MesaConfiguration.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace
{
const char* const kRelaxedGLSLConfiguration =
    "<?xml version=\"1.0\" standalone=\"yes\"?>\n"
    "<driconf>\n"
    "  <device>\n"
    "    <application name=\"vorna\">\n"
    "      <option name=\"allow_glsl_relaxed_es\" value=\"true\"/>\n"
    "    </application>\n"
    "  </device>\n"
    "</driconf>\n";
}

RelaxedGLSLConfiguration::RelaxedGLSLConfiguration()
{
    const char* temporary = std::getenv("TMPDIR");
    std::string pattern = std::string(temporary && *temporary ? temporary : "/tmp") + "/vorna-drirc-XXXXXX";
    // mkdtemp replaces the X's in place, so pattern then holds the real folder name.
    if (!mkdtemp(&pattern[0]))
        return;
    m_Folder = pattern;
    m_File = m_Folder + "/.drirc";
    FILE* file = std::fopen(m_File.c_str(), "w");
    const bool written = file && std::fputs(kRelaxedGLSLConfiguration, file) >= 0;
    // Buffered write errors can surface as late as fclose.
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

RelaxedGLSLConfiguration::~RelaxedGLSLConfiguration()
{
    if (m_Swapped)
    {
        if (m_HadHome)
            setenv("HOME", m_Home.c_str(), 1);
        else
            unsetenv("HOME");
    }
    // The file goes first, because rmdir removes only empty folders.
    if (!m_File.empty())
        unlink(m_File.c_str());
    if (!m_Folder.empty())
        rmdir(m_Folder.c_str());
}
