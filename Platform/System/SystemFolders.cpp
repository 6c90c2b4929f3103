#include "Platform/System/SystemFolders.h"

#include <cstdlib>
#include <mutex>
#include <unistd.h>

namespace
{
struct FolderSetting
{
    bool known = false;
    std::string path;
};

std::mutex s_FoldersMutex;
FolderSetting s_BundlePath;
FolderSetting s_CachesFolder;
FolderSetting s_DocumentsFolder;

std::string ExecutableFolder()
{
    char buffer[4096];
    ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (length <= 0)
        return std::string();
    std::string path(buffer, (size_t)length);
    size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return std::string();
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// An XDG base folder when it is set and absolute, else HOME joined with the fallback, else empty.
std::string UserFolder(const char* xdgVariable, const char* homeFallback)
{
    const char* xdg = getenv(xdgVariable);
    if (xdg != nullptr && xdg[0] == '/')
        return std::string(xdg) + "/vorna";
    const char* home = getenv("HOME");
    if (home != nullptr && home[0] == '/')
        return std::string(home) + homeFallback + "/vorna";
    return std::string();
}

std::string GetSetting(FolderSetting& setting, std::string (*makeDefault)())
{
    std::lock_guard<std::mutex> lock(s_FoldersMutex);
    if (!setting.known)
    {
        setting.path = makeDefault();
        setting.known = true;
    }
    return setting.path;
}

void SetSetting(FolderSetting& setting, const std::string& path)
{
    std::lock_guard<std::mutex> lock(s_FoldersMutex);
    setting.path = path;
    setting.known = true;
}
} // namespace

std::string GetBundlePath()
{
    return GetSetting(s_BundlePath, ExecutableFolder);
}

std::string GetCachesFolder()
{
    return GetSetting(s_CachesFolder, [] { return UserFolder("XDG_CACHE_HOME", "/.cache"); });
}

std::string GetDocumentsFolder()
{
    return GetSetting(s_DocumentsFolder, [] { return UserFolder("XDG_DATA_HOME", "/.local/share"); });
}

void SetBundlePath(const std::string& path)
{
    SetSetting(s_BundlePath, path);
}

void SetCachesFolder(const std::string& path)
{
    SetSetting(s_CachesFolder, path);
}

void SetDocumentsFolder(const std::string& path)
{
    SetSetting(s_DocumentsFolder, path);
}
