/*
 * Writes through CachedWriter into a byte array wrapped by MemoryCacheWriter and compares the
 * array afterwards. The array is extended by 256-byte blocks while writing, so its size and
 * content are final once CompleteWriting has returned; until then bytes.size() includes unused
 * room.
 */
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Serialize/CachedWriter.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Tests/Runtime/Serialize/SerializeTestSupport.h"

namespace
{
TEST(MemoryCacheWriter, GrowsBy256WhileWritingAndEndsAtTheWrittenSize)
{
    dynamic_array<UInt8> bytes(kMemSerialization);
    MemoryCacheWriter cache(bytes);
    CachedWriter writer;
    writer.BeginWriting(cache);
    EXPECT_EQ(256u, bytes.size());
    UInt8 data[10] = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 };
    writer.Write(data, 10);
    EXPECT_EQ(256u, bytes.size());
    EXPECT_TRUE(writer.CompleteWriting());
    EXPECT_EQ(10u, bytes.size());
    EXPECT_EQ(10u, bytes.capacity());
    EXPECT_EQ((std::vector<int>{ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }), AsInts(bytes));
    EXPECT_EQ(0, cache.GetLockCount());
}

TEST(CachedWriter, WritesAcrossBlockBoundariesInPieces)
{
    dynamic_array<UInt8> bytes(kMemSerialization);
    MemoryCacheWriter cache(bytes);
    CachedWriter writer;
    writer.BeginWriting(cache);
    std::vector<UInt8> expected;
    for (int piece = 0; piece < 40; piece++)
    {
        // Lengths run from 1 to 508 in steps of 13, so later pieces span more than one block.
        std::vector<UInt8> data(1 + piece * 13 % 700);
        std::iota(data.begin(), data.end(), (UInt8)piece);
        writer.Write(data.data(), data.size());
        expected.insert(expected.end(), data.begin(), data.end());
        ASSERT_EQ(expected.size(), writer.GetPosition());
    }
    // A write that fills the block exactly moves on to the next block.
    size_t room = 256 - writer.GetPosition() % 256;
    std::vector<UInt8> fill(room, 0xEE);
    writer.Write(fill.data(), fill.size());
    expected.insert(expected.end(), fill.begin(), fill.end());
    EXPECT_TRUE(writer.CompleteWriting());
    ASSERT_EQ(expected.size(), bytes.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), bytes.begin()));
}

TEST(CachedWriter, SeekRewritesEarlierBytes)
{
    dynamic_array<UInt8> bytes(kMemSerialization);
    MemoryCacheWriter cache(bytes);
    CachedWriter writer;
    writer.BeginWriting(cache);
    UInt32 zero = 0;
    for (int i = 0; i < 100; i++)
        writer.Write(zero);
    writer.Seek(2);
    UInt8 mark = 0x42;
    writer.Write(mark);
    // Puts the position back at the end of the 400 written bytes; the array must come out at that
    // size with byte 2 changed.
    writer.Seek(400);
    EXPECT_TRUE(writer.CompleteWriting());
    EXPECT_EQ(400u, bytes.size());
    EXPECT_EQ(0x42, bytes[2]);
}
} // namespace
