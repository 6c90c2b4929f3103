/*
 * Checks a pool that carves large "bubbles" into equal blocks and recycles them through a free
 * list. The tests watch the bubble count, the returned addresses and the bytes held by the
 * allocator behind kMemPoolAlloc. A bubble is fetched lazily by Allocate, and Deallocate puts a
 * block back for reuse. Bubbles go back through DeallocateAll or the destructor.
 */
#include "Runtime/Allocator/MemoryPool.h"

#include <gtest/gtest.h>

#include <string.h>

#include <set>
#include <string>

#include "Runtime/Allocator/BaseAllocator.h"
#include "Runtime/Allocator/MemoryManager.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

namespace
{
// Gives a running total for the whole allocator behind the label, so tests take a reading first
// and compare differences rather than absolute values.
size_t PoolLabelBytes()
{
    return GetMemoryManager().GetAllocator(kMemPoolAlloc)->GetAllocatedMemorySize();
}
} // namespace

TEST(MemoryPool, BlocksPerBubble)
{
    MemoryPool pool(false, "test", 20, 32768, kMemPoolAlloc);
    // 32768 / 20 is 1638.4, and the fraction is dropped: 1638 blocks use 32760 bytes and the last
    // 8 stay unused.
    EXPECT_EQ(1638u, pool.GetBlocksPerBubble());
    EXPECT_EQ(0u, pool.GetBubbleCount());
}

TEST(MemoryPool, FirstAllocationAddsABubbleAndHandsOutBlocksInAddressOrder)
{
    size_t before = PoolLabelBytes();
    MemoryPool pool(false, "test", 20, 32768, kMemPoolAlloc);
    char* first = static_cast<char*>(pool.Allocate(20));
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(1u, pool.GetBubbleCount());
    // The bubble list is kept under the pool's label as well.
    EXPECT_EQ(before + 32768 + sizeof(void*), PoolLabelBytes());
    EXPECT_EQ(first + 20, pool.Allocate(20));
    // A one-byte request still consumes a whole 20-byte block.
    EXPECT_EQ(first + 40, pool.Allocate(1));
}

TEST(MemoryPool, RequestLargerThanTheBlockIsRefused)
{
    LogRecorder log;
    MemoryPool pool(false, "test", 20, 32768, kMemPoolAlloc);
    testing::internal::CaptureStdout();
    // One byte over the block size must fail before a bubble is fetched, hence the zero count
    // below.
    EXPECT_EQ(nullptr, pool.Allocate(21));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(0u, pool.GetBubbleCount());
    ASSERT_EQ(1u, log.Size());
    EXPECT_EQ("requested larger amount than block size! requested: 21, blocksize: 20", log.Entries()[0].message);
    EXPECT_EQ(LogType_Error, log.Entries()[0].type);
}

TEST(MemoryPool, FreedBlockIsTheNextOneReturned)
{
    MemoryPool pool(false, "test", 32, 1024, kMemPoolAlloc);
    void* a = pool.Allocate(32);
    void* b = pool.Allocate(32);
    void* c = pool.Allocate(32);
    pool.Deallocate(a);
    pool.Deallocate(c);
    // The free list is last in, first out: c was released after a, so it comes back first.
    EXPECT_EQ(c, pool.Allocate(32));
    EXPECT_EQ(a, pool.Allocate(32));
    pool.Deallocate(nullptr);
    // The null release must not have put an entry on the list, and b is still live, so a different
    // block has to come out.
    EXPECT_NE(b, pool.Allocate(32));
}

TEST(MemoryPool, NewBubbleWhenTheFreeListRunsOut)
{
    MemoryPool pool(false, "test", 100, 1000, kMemPoolAlloc);
    std::set<void*> blocks;
    for (int i = 0; i < 25; i++)
    {
        void* p = pool.Allocate(100);
        ASSERT_NE(nullptr, p);
        // Filling all 100 bytes would damage any bookkeeping the pool still kept inside a live
        // block.
        memset(p, i, 100);
        EXPECT_TRUE(blocks.insert(p).second) << "handed out twice";
    }
    // Each bubble holds 1000 / 100 = 10 blocks, so 25 allocations need three.
    EXPECT_EQ(3u, pool.GetBubbleCount());
}

TEST(MemoryPool, DeallocateAllFreesEveryBubble)
{
    size_t before = PoolLabelBytes();
    {
        MemoryPool pool(false, "test", 64, 4096, kMemPoolAlloc);
        for (int i = 0; i < 200; i++)
            pool.Allocate(64);
        // 4096 / 64 gives 64 blocks per bubble; three hold 192, so the 200th block needs a fourth.
        EXPECT_EQ(4u, pool.GetBubbleCount());
        pool.DeallocateAll();
        EXPECT_EQ(0u, pool.GetBubbleCount());
        EXPECT_EQ(before, PoolLabelBytes());
        EXPECT_NE(nullptr, pool.Allocate(64));
        EXPECT_EQ(1u, pool.GetBubbleCount());
        EXPECT_EQ(before + 4096 + sizeof(void*), PoolLabelBytes());
    }
    EXPECT_EQ(before, PoolLabelBytes()) << "the destructor gives the bubbles back";
}

TEST(MemoryPool, TinyBlocksStillHoldTheLink)
{
    MemoryPool pool(false, "test", 1, 64, kMemPoolAlloc);
    // A requested block size of 1 is raised to pointer size.
    EXPECT_EQ(sizeof(void*), pool.GetBlockSize());
    char* a = static_cast<char*>(pool.Allocate(1));
    char* b = static_cast<char*>(pool.Allocate(1));
    EXPECT_EQ(a + sizeof(void*), b);
}

TEST(MemoryPool, BubbleSmallerThanABlockGivesNull)
{
    MemoryPool pool(false, "test", 64, 32, kMemPoolAlloc);
    // 32 / 64 yields zero blocks, so even an 8-byte request cannot be served.
    EXPECT_EQ(nullptr, pool.Allocate(8));
    EXPECT_EQ(0u, pool.GetBubbleCount());
}

TEST(MemoryPool, FailedBubbleLogsOutOfMemory)
{
    LogRecorder log;
    MemoryPool pool(false, "test", 16, 64, 147);
    testing::internal::CaptureStdout();
    EXPECT_EQ(nullptr, pool.Allocate(16));
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, out.find("Could not allocate memory: System out of memory!"));
    size_t poolMessages = 0;
    // The whole text is compared, so log entries with a longer message are not counted as the
    // pool's own.
    for (const LogRecorder::Entry& entry : log.Entries())
        poolMessages += entry.message == "out of memory!" && entry.type == LogType_Error;
    EXPECT_EQ(1u, poolMessages);
    EXPECT_EQ(0u, pool.GetBubbleCount());
}
