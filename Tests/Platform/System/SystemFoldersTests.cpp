#include "Platform/System/SystemFolders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

namespace
{
std::string Expected(const char* xdgVariable, const char* homeFallback)
{
    const char* xdg = getenv(xdgVariable);
    if (xdg != nullptr && xdg[0] == '/')
        return std::string(xdg) + "/vorna";
    const char* home = getenv("HOME");
    if (home != nullptr && home[0] == '/')
        return std::string(home) + homeFallback + "/vorna";
    return std::string();
}
} // namespace

TEST(SystemFoldersTests, DefaultsAndSettings)
{
    char executable[4096];
    ssize_t length = readlink("/proc/self/exe", executable, sizeof(executable) - 1);
    ASSERT_GT(length, 0);
    std::string exe(executable, (size_t)length);
    EXPECT_EQ(exe.substr(0, exe.rfind('/')), GetBundlePath());
    EXPECT_EQ(Expected("XDG_CACHE_HOME", "/.cache"), GetCachesFolder());
    EXPECT_EQ(Expected("XDG_DATA_HOME", "/.local/share"), GetDocumentsFolder());

    SetBundlePath("/bundle");
    SetCachesFolder("/caches");
    SetDocumentsFolder("");
    EXPECT_EQ("/bundle", GetBundlePath());
    EXPECT_EQ("/caches", GetCachesFolder());
    EXPECT_EQ("", GetDocumentsFolder());
}
