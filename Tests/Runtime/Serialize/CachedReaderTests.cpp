/*
 * Drives CachedReader over an in-memory source cut into 8-byte blocks and checks the bytes, the
 * position and the route a read took to the source. The source logs block locks and direct reads,
 * so a test can tell cached access from a bypass. A reader is opened with BeginReading, which
 * takes an absolute position and a size, before it is used. The last tests cover
 * MemoryCacheReader, the CacheReaderBase default and ReadThroughCache on their own.
 */
#include <numeric>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Serialize/CachedReader.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Tests/Runtime/Serialize/SerializeTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

namespace
{
// Blocks of 8 bytes over a vector; records every lock and direct read.
class BlockSource : public CacheReaderBase
{
public:
    explicit BlockSource(size_t length) : bytes(length)
    {
        // Byte p holds p + 1, so expected values below are the position plus one. The longest
        // source used is 203 bytes, which fits UInt8 without wrapping.
        std::iota(bytes.begin(), bytes.end(), 1);
    }
    void DirectRead(void* data, size_t position, size_t size) override
    {
        directReads.push_back(std::make_pair(position, size));
        memcpy(data, bytes.data() + position, size);
    }
    void LockCacheBlock(size_t block, UInt8** begin, UInt8** end) override
    {
        locks.push_back(block);
        // The last block may be short: with 30 bytes, block 3 starts at 24 and gets 6. The inner
        // min keeps the unsigned subtraction from wrapping when start lies beyond the data.
        size_t start = block * 8;
        *begin = bytes.data() + start;
        *end = *begin + std::min<size_t>(8, bytes.size() - std::min(start, bytes.size()));
        lockCount++;
    }
    void UnlockCacheBlock(size_t) override { lockCount--; }
    size_t GetCacheSize() const override { return 8; }
    std::string GetPathName() const override { return "blocks"; }
    size_t GetFileLength() const override { return bytes.size(); }

    std::vector<UInt8> bytes;
    std::vector<size_t> locks;
    std::vector<std::pair<size_t, size_t> > directReads;
    // Locks minus unlocks; 0 after EndReading means no block is still held.
    int lockCount = 0;
};

// Pins the lazy move: 8 bytes use up block 0, yet block 1 is locked by the following read, not
// ahead of need.
TEST(CachedReader, AReadEndingAtTheBlockEndStaysInTheBlock)
{
    BlockSource source(64);
    CachedReader reader;
    reader.BeginReading(source, 0, 64);
    UInt8 data[8];
    reader.Read(data, 8);
    EXPECT_EQ((std::vector<size_t>{ 0 }), source.locks);
    reader.Read(data, 1);
    EXPECT_EQ((std::vector<size_t>{ 0, 1 }), source.locks);
    EXPECT_EQ(9, data[0]);
    EXPECT_EQ(9u, reader.GetPosition());
    EXPECT_EQ(9u, reader.EndReading());
    EXPECT_EQ(0, source.lockCount);
}

TEST(CachedReader, ReadsAcrossBlocksAndDirectReadsGiveTheSourceBytes)
{
    BlockSource source(203);
    std::mt19937 random(7);
    for (int iteration = 0; iteration < 300; iteration++)
    {
        size_t start = random() % 150;
        // The range ends between 194 and 203 and is at least 45 bytes long, so it never leaves the
        // source and IsOutOfBounds must stay false.
        size_t size = 203 - start - random() % 10;
        CachedReader reader;
        reader.BeginReading(source, start, size);
        size_t position = start;
        while (position < start + size)
        {
            size_t count = std::min<size_t>(1 + random() % 40, start + size - position);
            std::vector<UInt8> out(count);
            if (random() % 2)
                reader.ReadDirect(out.data(), count);
            else
                reader.Read(out.data(), count);
            ASSERT_EQ(std::vector<UInt8>(source.bytes.begin() + position, source.bytes.begin() + position + count), out);
            position += count;
            ASSERT_EQ(position, reader.GetPosition());
        }
        EXPECT_FALSE(reader.IsOutOfBounds());
        reader.EndReading();
        ASSERT_EQ(0, source.lockCount);
    }
}

TEST(CachedReader, WholeBlocksOfABulkReadBypassTheCache)
{
    BlockSource source(64);
    CachedReader reader;
    reader.BeginReading(source, 3, 61);
    UInt8 out[40];
    reader.ReadDirect(out, 40);
    ASSERT_EQ(1u, source.directReads.size());
    // Positions 3 to 42 are wanted: 5 bytes finish block 0, blocks 1 to 4 go out as one direct
    // read of 32 bytes from 8, and 3 bytes come from block 5.
    EXPECT_EQ((std::pair<size_t, size_t>(8, 32)), source.directReads[0]);
    EXPECT_EQ(4, out[0]);
    EXPECT_EQ(43, out[39]);
    EXPECT_EQ(43u, reader.GetPosition());
    reader.EndReading();
}

TEST(CachedReader, AReadPastTheRangeIsReportedOnceAndGivesZeros)
{
    BlockSource source(64);
    LogRecorder log;
    CachedReader reader;
    reader.BeginReading(source, 8, 16);
    // The range covers 8 to 23, so four bytes from 22 cross its end although the source has 64.
    reader.Seek(22);
    UInt32 value = 0xFFFFFFFF;
    reader.Read(value);
    EXPECT_EQ(0u, value);
    EXPECT_TRUE(reader.IsOutOfBounds());
    ASSERT_EQ(1u, log.Size());
    EXPECT_EQ("The file 'blocks' is corrupted! Remove it and launch vorna again!\n[Position out of bounds!]", log.Entries()[0].message);
    EXPECT_EQ(LogType_Error, log.Entries()[0].type);

    UInt8 later[3] = { 1, 2, 3 };
    reader.Read(later, 3);
    reader.ReadDirect(later, 3);
    EXPECT_EQ(0, later[0] | later[1] | later[2]);
    reader.Seek(100);
    reader.EndReading();
    EXPECT_EQ(1u, log.Size());
}

TEST(CachedReader, PositionsOutsideTheSourceAndTheRangeLogOncePerFailedTest)
{
    BlockSource source(16);
    LogRecorder log;
    CachedReader reader;
    reader.BeginReading(source, 4, 12);
    // Past the source and past the range: two messages from one check.
    reader.CheckRange(10, 10);
    EXPECT_EQ(2u, log.Size());
    // This check fails too, but the reader has already reported, so the count stays at 2.
    reader.CheckRange(0, 1);
    EXPECT_EQ(2u, log.Size());
    reader.EndReading();

    CachedReader before;
    before.BeginReading(source, 4, 12);
    // A new reader reports afresh. Position 2 is inside the source but before the range start of
    // 4, hence one message.
    before.CheckRange(2, 1);
    EXPECT_EQ(3u, log.Size());
    before.EndReading();
}

TEST(CachedReader, SkipAndSeekMoveAcrossBlocks)
{
    BlockSource source(64);
    CachedReader reader;
    reader.BeginReading(source, 0, 64);
    // The skips end at 23, the last byte of block 2, which holds 24.
    reader.Skip(3);
    reader.Skip(20);
    UInt8 value = 0;
    reader.Read(value);
    EXPECT_EQ(24, value);
    reader.Seek(2);
    reader.Read(value);
    EXPECT_EQ(3, value);
    EXPECT_EQ(3u, reader.EndReading());
    EXPECT_EQ(0, source.lockCount);
}

TEST(MemoryCacheReader, BlocksOf256BytesOverTheVector)
{
    dynamic_array<UInt8> bytes(kMemSerialization);
    bytes.resize_initialized(600, 7);
    MemoryCacheReader cache(bytes);
    UInt8* begin = nullptr;
    UInt8* end = nullptr;
    cache.LockCacheBlock(2, &begin, &end);
    EXPECT_EQ(bytes.data() + 512, begin);
    EXPECT_EQ(88, end - begin);
    cache.LockCacheBlock(3, &begin, &end);
    EXPECT_EQ(nullptr, begin);
    EXPECT_EQ(nullptr, end);
    // The lock on block 3 counts although it handed out nulls.
    EXPECT_EQ(2, cache.GetLockCount());
    EXPECT_EQ("MemoryStream", cache.GetPathName());
    EXPECT_EQ(600u, cache.GetFileLength());
    EXPECT_EQ(bytes.data(), cache.GetAddressOfMemory());

    UInt8 out[4] = { 1, 1, 1, 1 };
    // Just bytes 598 and 599 exist; the rest of out is zeroed rather than left at 1.
    cache.DirectRead(out, 598, 4);
    EXPECT_EQ(7, out[1]);
    EXPECT_EQ(0, out[2]);
}

TEST(CacheReaderBase, HasNoSingleMemoryBlockByDefault)
{
    BlockSource source(4);
    LogRecorder log;
    EXPECT_EQ(nullptr, source.GetAddressOfMemory());
    EXPECT_EQ(1u, log.Count("GetAddressOfMemory called on CacheReaderBase which does not support it"));
}

TEST(ReadThroughCache, CopiesAnyRangeThroughBlockLocks)
{
    BlockSource source(30);
    UInt8 out[20];
    ReadThroughCache(source, out, 5, 20);
    for (int i = 0; i < 20; i++)
        EXPECT_EQ(6 + i, out[i]);
    // Positions 5 to 24 touch blocks 0 to 3, each locked once and in order.
    EXPECT_EQ((std::vector<size_t>{ 0, 1, 2, 3 }), source.locks);
    EXPECT_EQ(0, source.lockCount);
}
} // namespace
