/*
 * Checks FileCacherRead on temporary files whose bytes can be computed from their position. The
 * constructor takes the path, the block size and the number of blocks to keep; the tests lock and
 * unlock blocks, then ask which remain cached. Pointers from LockCacheBlock are read while the
 * block is locked. Other tests read through CachedReader or DirectRead, and cover a missing file
 * and a read past the end.
 */
#include <algorithm>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Serialize/CachedReader.h"
#include "Runtime/Serialize/FileCacherRead.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"
#include "Tests/Runtime/Utilities/TempFolder.h"

namespace
{
class FileCacherReadTests : public ::testing::Test
{
protected:
    // A file of the given length whose byte i is i mod 251.
    std::string MakeFile(size_t length)
    {
        std::vector<UInt8> bytes(length);
        // 251 does not divide the block sizes used, so data from a neighbouring block shows up:
        // with blocks of 7168 bytes, block 1 starts with 140, not 0.
        for (size_t i = 0; i < length; i++)
            bytes[i] = (UInt8)(i % 251);
        std::string path = m_Folder / "data.bin";
        EXPECT_TRUE(WriteBytesToFile(bytes.data(), bytes.size(), path));
        return path;
    }

    TempFolder m_Folder;
};

TEST_F(FileCacherReadTests, BlocksCoverTheFileAndTheLastOneEndsWithIt)
{
    FileCacherRead reader(MakeFile(250), 100, 2);
    EXPECT_EQ(250u, reader.GetFileLength());
    EXPECT_EQ(100u, reader.GetCacheSize());
    EXPECT_EQ(m_Folder / "data.bin", reader.GetPathName());
    UInt8* begin;
    UInt8* end;
    reader.LockCacheBlock(2, &begin, &end);
    EXPECT_EQ(50, end - begin);
    EXPECT_EQ(200 % 251, begin[0]);
    EXPECT_EQ(249 % 251, end[-1]);
    reader.UnlockCacheBlock(2);
    // A block past the end is empty.
    reader.LockCacheBlock(5, &begin, &end);
    EXPECT_EQ(begin, end);
    reader.UnlockCacheBlock(5);
}

TEST_F(FileCacherReadTests, TheLeastRecentlyLockedUnlockedBlockIsEvicted)
{
    FileCacherRead reader(MakeFile(1000), 100, 2);
    UInt8* begin;
    UInt8* end;
    for (size_t block : { 0, 1 })
    {
        reader.LockCacheBlock(block, &begin, &end);
        reader.UnlockCacheBlock(block);
    }
    // Locking 0 again makes block 1 the older one, so loading block 2 pushes out 1 and not 0.
    reader.LockCacheBlock(0, &begin, &end);
    reader.UnlockCacheBlock(0);
    reader.LockCacheBlock(2, &begin, &end);
    reader.UnlockCacheBlock(2);
    EXPECT_EQ(2u, reader.GetCachedBlockCount());
    EXPECT_TRUE(reader.IsBlockCached(0));
    EXPECT_FALSE(reader.IsBlockCached(1));
    EXPECT_TRUE(reader.IsBlockCached(2));
}

TEST_F(FileCacherReadTests, WithEveryBlockLockedTheCacheGrowsAndShrinksBack)
{
    FileCacherRead reader(MakeFile(1000), 100, 2);
    UInt8* begin;
    UInt8* end;
    // Three locked blocks exceed the limit of 2, because a block whose pointers are handed out
    // cannot be dropped.
    for (size_t block : { 3, 4, 5 })
        reader.LockCacheBlock(block, &begin, &end);
    EXPECT_EQ(3u, reader.GetCachedBlockCount());
    EXPECT_EQ(500 % 251, begin[0]);
    // Over the limit, the unlocked block is dropped at once; the later unlocks are within it and
    // drop nothing.
    reader.UnlockCacheBlock(4);
    EXPECT_EQ(2u, reader.GetCachedBlockCount());
    EXPECT_FALSE(reader.IsBlockCached(4));
    reader.UnlockCacheBlock(3);
    reader.UnlockCacheBlock(5);
    EXPECT_EQ(2u, reader.GetCachedBlockCount());
}

TEST_F(FileCacherReadTests, CachedReadsAndBulkReadsSeeTheFile)
{
    const size_t length = 7168 * 3 + 123;
    FileCacherRead reader(MakeFile(length), 7168, 2);
    CachedReader cursor;
    cursor.BeginReading(reader, 10, length - 10);
    std::vector<UInt8> bytes(length - 10);
    cursor.ReadDirect(bytes.data(), bytes.size());
    // The position is absolute in the file, so it is length and not length - 10.
    EXPECT_EQ(length, cursor.EndReading());
    for (size_t i = 0; i < bytes.size(); i++)
        ASSERT_EQ((i + 10) % 251, bytes[i]) << i;
    EXPECT_LE(reader.GetCachedBlockCount(), 2u);
}

TEST_F(FileCacherReadTests, BlocksReadInOrderAndOutOfOrderSeeTheFile)
{
    const size_t length = 100 * 20 + 37;
    FileCacherRead reader(MakeFile(length), 100, 2);
    // A run from the start (read ahead together), jumps back into and past what was read ahead,
    // a run from the middle, the short last block and a block before it.
    const size_t blocks[] = { 0, 1, 2, 3, 12, 13, 14, 2, 9, 5, 6, 7, 8, 9, 10, 20, 19, 1 };
    for (size_t block : blocks)
    {
        UInt8* begin;
        UInt8* end;
        reader.LockCacheBlock(block, &begin, &end);
        // Block 20 is the short one: 2037 - 2000 leaves 37 bytes.
        ASSERT_EQ(std::min<size_t>(100, length - block * 100), (size_t)(end - begin)) << block;
        for (UInt8* p = begin; p != end; p++)
            ASSERT_EQ((block * 100 + (p - begin)) % 251, *p) << block;
        reader.UnlockCacheBlock(block);
        // Read-ahead data must not push the number of cached blocks over the limit.
        EXPECT_LE(reader.GetCachedBlockCount(), 2u);
    }
}

TEST_F(FileCacherReadTests, AMissingFileIsReportedAndEmpty)
{
    // The recorder has to exist first, since the constructor already reports the failed open.
    LogRecorder log;
    std::string path = m_Folder / "missing";
    FileCacherRead reader(path, 7168, 2);
    EXPECT_EQ(1u, log.Count("Could not open file " + path + " for read"));
    EXPECT_EQ(0u, reader.GetFileLength());
    UInt8* begin;
    UInt8* end;
    reader.LockCacheBlock(0, &begin, &end);
    EXPECT_EQ(begin, end);
    reader.UnlockCacheBlock(0);
}

TEST_F(FileCacherReadTests, ADirectReadPastTheEndIsReportedAndGivesZeros)
{
    FileCacherRead reader(MakeFile(100), 64, 2);
    // The 0xCC fill proves that the ten bytes past the file's end are written as zeros: 90 to 99
    // exist, 100 to 109 do not.
    std::vector<UInt8> bytes(20, 0xCC);
    LogRecorder log;
    reader.DirectRead(bytes.data(), 90, bytes.size());
    EXPECT_EQ(1u, log.Count("m_FileSize - position < size"));
    EXPECT_EQ(90 % 251, bytes[0]);
    EXPECT_EQ(99 % 251, bytes[9]);
    for (size_t i = 10; i < bytes.size(); i++)
        EXPECT_EQ(0, bytes[i]);
}
} // namespace
