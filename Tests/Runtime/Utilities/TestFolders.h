#pragma once

#include <gtest/gtest.h>
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/PathNameUtility.h"

// The build folder: $VORNA_BUILD_DIR (CTest sets it), else three folders above the test binary.
inline std::string TestBuildFolder()
{
    const char* fromEnvironment = getenv("VORNA_BUILD_DIR");
    if (fromEnvironment != NULL && fromEnvironment[0] != '\0')
        return fromEnvironment;
    char exe[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
    std::string path(exe, length > 0 ? (size_t)length : 0);
    for (int i = 0; i < 4; i++)
        path = DeleteLastPathNameComponent(path);
    return path;
}

// The checkout: $VORNA_SOURCE_DIR, else the one the build folder's cache names (a run by hand).
inline std::string TestSourceFolder()
{
    const char* fromEnvironment = getenv("VORNA_SOURCE_DIR");
    if (fromEnvironment != NULL && fromEnvironment[0] != '\0')
        return fromEnvironment;
    std::ifstream cache(AppendPathName(TestBuildFolder(), "CMakeCache.txt").c_str());
    const std::string key = "CMAKE_HOME_DIRECTORY:INTERNAL=";
    std::string line;
    while (std::getline(cache, line))
    {
        if (line.compare(0, key.size(), key) == 0)
            return line.substr(key.size());
    }
    return "";
}

inline void CopyTestFile(const std::string& from, const std::string& to)
{
    std::string data;
    ASSERT_TRUE(ReadStringFromFile(&data, from)) << from;
    ASSERT_TRUE(WriteBytesToFile(data.data(), data.size(), to)) << to;
}
