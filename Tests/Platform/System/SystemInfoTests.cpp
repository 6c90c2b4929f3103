/*
 * The processor count must match the online count from sysconf, or 1 if that fails, until a
 * positive override replaces it.
 */
#include "Platform/System/SystemInfo.h"

#include <gtest/gtest.h>

#include <unistd.h>

TEST(SystemInfoTests, ProcessorCountFromTheSystemOrTheOverride)
{
    long online = sysconf(_SC_NPROCESSORS_ONLN);
    EXPECT_EQ(online > 0 ? online : 1, GetProcessorCount());
    SetProcessorCountOverride(3);
    EXPECT_EQ(3, GetProcessorCount());
    SetProcessorCountOverride(-4);
    EXPECT_EQ(online > 0 ? online : 1, GetProcessorCount());
    SetProcessorCountOverride(0);
}
