#pragma once

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <ftw.h>
#include <string>
#include <unistd.h>
#include <vector>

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

// One folder for the whole test program, made at the first call and removed with what the tests
// left in it when the program ends; /tmp itself if none could be made.
inline std::string ProgramTempFolder()
{
    static TempFolder s_Folder;
    return s_Folder.Path().empty() ? std::string("/tmp") : s_Folder.Path();
}

// The names in a folder, sorted, "." and ".." left out.
inline std::vector<std::string> FolderNames(const std::string& path)
{
    std::vector<std::string> names;
    if (DIR* dir = opendir(path.c_str()))
    {
        while (dirent* entry = readdir(dir))
            if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
                names.push_back(entry->d_name);
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}
