/*
 * Checks what a ResourceImage exposes once built from a path and a streamed flag: with false the
 * bytes are loaded at construction, with true just the path is kept. The cases cover a full load,
 * an empty file, a streamed path, and a file that delivers fewer bytes than its reported length.
 */
#include <gtest/gtest.h>

#include "Runtime/Serialize/ResourceImage.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"
#include "Tests/Runtime/Utilities/TempFolder.h"

namespace
{
TEST(ResourceImage, LoadsTheWholeFileAlignedTo16)
{
    TempFolder folder;
    std::string path = folder / "level0.res";
    const UInt8 bytes[5] = { 1, 2, 3, 4, 5 };
    ASSERT_TRUE(WriteBytesToFile(bytes, 5, path));
    ResourceImage image(path, false);
    ASSERT_EQ(5u, image.GetSize());
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(image.GetData()) % 16);
    EXPECT_EQ(0, memcmp(bytes, image.GetData(), 5));
    EXPECT_FALSE(image.IsStreamed());
    EXPECT_EQ("", image.GetStreamingPath());
}

TEST(ResourceImage, AnEmptyFileIsAValidImageOfSizeZero)
{
    TempFolder folder;
    std::string path = folder / "empty.res";
    ASSERT_TRUE(WriteBytesToFile("", 0, path));
    // Recording starts after the file is written, so the zero count below covers the constructor
    // alone.
    LogRecorder log;
    ResourceImage image(path, false);
    EXPECT_EQ(0u, image.GetSize());
    EXPECT_EQ(0u, log.Size());
}

TEST(ResourceImage, AStreamedImageOnlyKeepsItsPath)
{
    ResourceImage image("/nowhere/level0.resS", true);
    EXPECT_TRUE(image.IsStreamed());
    EXPECT_EQ("/nowhere/level0.resS", image.GetStreamingPath());
    EXPECT_EQ(nullptr, image.GetData());
    EXPECT_EQ(0u, image.GetSize());
}

TEST(ResourceImage, AShortReadLeavesNothingReadable)
{
    // System attribute files report a page as their length but hold only a few bytes.
    const std::string path = "/sys/devices/system/cpu/online";
    // The short read needs a reported length above 16 bytes; a system that reports less skips the
    // case instead of failing it.
    if (GetFileLength(path) <= 16)
        GTEST_SKIP() << path << " reports no page-sized length here";
    LogRecorder log;
    ResourceImage image(path, false);
    EXPECT_EQ(1u, log.Count("Resource image couldn't be loaded completely"));
    EXPECT_EQ(nullptr, image.GetData());
    EXPECT_EQ(0u, image.GetSize());
}
} // namespace
