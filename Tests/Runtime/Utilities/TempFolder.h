#pragma once

#include <cstdlib>
#include <ftw.h>
#include <string>
#include <unistd.h>

// A fresh folder under /tmp, removed with everything in it at the end.
class TempFolder
{
public:
    TempFolder()
    {
        char pattern[] = "/tmp/vorna-test-XXXXXX";
        const char* made = mkdtemp(pattern);
        m_Path = made ? made : "";
    }
    ~TempFolder()
    {
        if (!m_Path.empty())
            nftw(m_Path.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
    }
    const std::string& Path() const { return m_Path; }
    std::string operator/(const std::string& name) const { return m_Path + "/" + name; }

private:
    static int RemoveEntry(const char* path, const struct stat*, int, struct FTW*)
    {
        remove(path);
        return 0;
    }
    std::string m_Path;
};
