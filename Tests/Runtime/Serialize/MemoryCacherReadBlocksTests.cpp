/*
 * Reads data that lies in separately allocated blocks through MemoryCacherReadBlocks, first by
 * locking blocks, then with DirectRead and a CachedReader. The reader gets an array of block
 * pointers, the total length and the block size, and hands out pointers into the caller's own
 * memory.
 */
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Serialize/CachedReader.h"
#include "Runtime/Serialize/MemoryCacherReadBlocks.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

namespace
{
TEST(MemoryCacherReadBlocks, BlockIIsElementIAndTheLastEndsWithTheData)
{
    std::vector<UInt8> a(16, 1), b(16, 2), c(16, 3);
    UInt8* blocks[3] = { a.data(), b.data(), c.data() };
    // 40 bytes in blocks of 16 leave 8 for the last, although c itself has 16.
    MemoryCacherReadBlocks reader(blocks, 40, 16);
    EXPECT_EQ("none", reader.GetPathName());
    EXPECT_EQ(40u, reader.GetFileLength());
    EXPECT_EQ(a.data(), reader.GetAddressOfMemory());
    UInt8* begin;
    UInt8* end;
    reader.LockCacheBlock(1, &begin, &end);
    EXPECT_EQ(b.data(), begin);
    EXPECT_EQ(16, end - begin);
    reader.LockCacheBlock(2, &begin, &end);
    EXPECT_EQ(c.data(), begin);
    EXPECT_EQ(8, end - begin);
    // Past the data nothing is handed out, and the array is not indexed.
    reader.LockCacheBlock(3, &begin, &end);
    EXPECT_EQ(nullptr, begin);
    EXPECT_EQ(nullptr, end);
}

TEST(MemoryCacherReadBlocks, DirectReadsCrossBlocks)
{
    std::vector<UInt8> a(16), b(16);
    for (int i = 0; i < 16; i++)
    {
        a[i] = (UInt8)i;
        b[i] = (UInt8)(16 + i);
    }
    UInt8* blocks[2] = { a.data(), b.data() };
    MemoryCacherReadBlocks reader(blocks, 32, 16);
    UInt8 bytes[10];
    // Bytes 11 to 15 come from a and 16 to 20 from b.
    reader.DirectRead(bytes, 11, 10);
    for (int i = 0; i < 10; i++)
        EXPECT_EQ(11 + i, bytes[i]);

    CachedReader cursor;
    cursor.BeginReading(reader, 0, 32);
    UInt32 word;
    cursor.Seek(14);
    cursor.Read(word);
    // The word spans both blocks: bytes 14, 15, 16, 17 read as a little-endian value.
    EXPECT_EQ(0x11100F0Eu, word);
    LogRecorder log;
    cursor.Seek(30);
    cursor.Read(word);
    EXPECT_EQ(0u, word);
    // Past both the source and the range: one message for each.
    EXPECT_EQ(2u, log.Count("The file 'none' is corrupted!"));
    cursor.Read(word);
    EXPECT_EQ(2u, log.Size());
    cursor.EndReading();
}
} // namespace
