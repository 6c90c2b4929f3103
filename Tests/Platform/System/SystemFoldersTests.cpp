#include "Platform/System/SystemFolders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>


TEST(SystemFoldersTests, DefaultsAndSettings)
{
    char executable[4096];
    ssize_t length = readlink("/proc/self/exe", executable, sizeof(executable) - 1);
    ASSERT_GT(length, 0);
    std::string exe(executable, (size_t)length);
    EXPECT_EQ(exe.substr(0, exe.rfind('/')), GetBundlePath());

    // The defaults are read once, on first use: an absolute XDG folder wins, a relative one is
    // ignored in favour of HOME.
    setenv("XDG_CACHE_HOME", "/xdg/cache", 1);
    setenv("XDG_DATA_HOME", "relative/data", 1);
    setenv("HOME", "/home/tester", 1);
    EXPECT_EQ("/xdg/cache/vorna", GetCachesFolder());
    EXPECT_EQ("/home/tester/.local/share/vorna", GetDocumentsFolder());

    SetBundlePath("/bundle");
    SetCachesFolder("/caches");
    SetDocumentsFolder("");
    EXPECT_EQ("/bundle", GetBundlePath());
    EXPECT_EQ("/caches", GetCachesFolder());
    EXPECT_EQ("", GetDocumentsFolder());
}
