/*
 * Checks an allocator that places entries one above another in a fixed block, each behind its own
 * header, and sends what does not fit to the default allocator as overflow. Releasing the top
 * entry pops it; releasing a lower one marks it until everything above has gone. Many tests
 * therefore check both the stack's own byte count and the default allocator's, which has to return
 * to its earlier value. The last tests go through the memory manager, where each thread uses its
 * own stack.
 */
#include "Runtime/Allocator/Private/StackAllocator.h"

#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <string>
#include <thread>
#include <vector>

#include "Runtime/Allocator/MemoryManager.h"
#include "Tests/Runtime/Allocator/AllocatorTestUtility.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

namespace
{
const size_t kBlock = 4096;
const size_t kHeader = StackAllocator::kHeaderSize;
} // namespace

// A fresh stack is built for every test, so each starts with an empty 4096-byte block and no
// overflow entries.
class StackAllocatorTests : public ::testing::Test
{
protected:
    StackAllocatorTests() : m_Stack(kBlock, "test stack") {}

    // Overflow blocks come from the default allocator under TempOverflow.
    size_t OverflowBytes() { return UsedBytes("ALLOC_DEFAULT"); }

    char* Alloc(size_t size, size_t align = 16) { return static_cast<char*>(m_Stack.Allocate(size, align)); }

    StackAllocator m_Stack;
};

TEST_F(StackAllocatorTests, AllocationsFollowEachOtherInTheBlock)
{
    char* a = Alloc(100);
    char* b = Alloc(100);
    ASSERT_NE(nullptr, a);
    ASSERT_NE(nullptr, b);
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(a) % 16);
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(b) % 16);
    // b starts after a's data rounded up, plus its own header rounded up to the alignment.
    EXPECT_EQ(a + 112 + 32, b);
    EXPECT_EQ(200u, m_Stack.GetAllocatedMemorySize());
    // The total adds the bare header size per entry; the padding that aligns the data is not
    // counted.
    EXPECT_EQ(200u + 2 * kHeader, m_Stack.GetAllocatorSizeTotalUsed());
    EXPECT_EQ(100u, m_Stack.GetPtrSize(a));
    EXPECT_EQ(kBlock, m_Stack.GetReservedSizeTotal());
    EXPECT_FALSE(m_Stack.IsThreadSafe());
    m_Stack.Deallocate(b);
    m_Stack.Deallocate(a);
    EXPECT_EQ(0u, m_Stack.GetAllocatedMemorySize());
    EXPECT_EQ(0u, m_Stack.GetAllocatorSizeTotalUsed());
    EXPECT_EQ(a, Alloc(100)) << "an empty stack starts again at the block start";
}

TEST_F(StackAllocatorTests, HonoursAlignments)
{
    const size_t alignments[] = { 1, 4, 8, 16, 32, 64, 256 };
    std::vector<char*> live;
    for (size_t align : alignments)
    {
        char* p = Alloc(3, align);
        ASSERT_NE(nullptr, p);
        EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(p) % align) << align;
        memset(p, 0xEE, 3);
        live.push_back(p);
    }
    // Sizes are read back after all the writes, so a header overlapped by a neighbour's three
    // bytes would show up here.
    for (size_t i = 0; i < live.size(); i++)
        EXPECT_EQ(3u, m_Stack.GetPtrSize(live[i]));
    // Newest first, so each release pops the top entry instead of marking one.
    for (size_t i = live.size(); i-- > 0;)
        m_Stack.Deallocate(live[i]);
    EXPECT_EQ(0u, m_Stack.GetAllocatedMemorySize());
}

TEST_F(StackAllocatorTests, OutOfOrderReleaseMarksAndThenPopsTogether)
{
    char* a = Alloc(64);
    char* b = Alloc(64);
    char* c = Alloc(64);
    m_Stack.Deallocate(b);
    // The byte count drops as soon as b is marked, although its space cannot be reused yet: 192 -
    // 64 = 128.
    EXPECT_EQ(128u, m_Stack.GetAllocatedMemorySize());
    // b is only marked: the next allocation still goes above c.
    char* d = Alloc(64);
    EXPECT_GT(d, c);
    m_Stack.Deallocate(d);
    EXPECT_EQ(d, Alloc(64)) << "popping d reuses its place";
    m_Stack.Deallocate(d);
    // Releasing c pops it and the marked b beneath it.
    m_Stack.Deallocate(c);
    // Only a's 64 bytes are left, since b's were already subtracted when it was marked.
    EXPECT_EQ(64u, m_Stack.GetAllocatedMemorySize());
    EXPECT_EQ(b, Alloc(64));
    m_Stack.Deallocate(b);
    m_Stack.Deallocate(a);
    EXPECT_EQ(0u, m_Stack.GetAllocatedMemorySize());
    EXPECT_EQ(a, Alloc(8));
}

TEST_F(StackAllocatorTests, ReleasingTwiceIsHarmlessWhileMarked)
{
    char* a = Alloc(32);
    char* b = Alloc(32);
    m_Stack.Deallocate(a);
    // a is still marked beneath b, so the second release must not subtract its size again: the
    // count stays at 64 - 32 = 32.
    m_Stack.Deallocate(a);
    EXPECT_EQ(32u, m_Stack.GetAllocatedMemorySize());
    m_Stack.Deallocate(b);
    EXPECT_EQ(0u, m_Stack.GetAllocatedMemorySize());
    EXPECT_EQ(a, Alloc(32));
}

TEST_F(StackAllocatorTests, RequestMustBeStrictlySmallerThanTheSpaceLeft)
{
    // The block start is 16-aligned, the header takes 32 bytes at alignment 16.
    size_t heapBefore = OverflowBytes();
    // 4048 bytes plus the 32 for the header make 4080, which is below 4096 and stays in the block.
    char* fits = Alloc(kBlock - 48);
    ASSERT_NE(nullptr, fits);
    EXPECT_TRUE(m_Stack.Contains(fits));
    EXPECT_EQ(heapBefore, OverflowBytes());
    m_Stack.Deallocate(fits);

    // 4064 + 32 is exactly 4096. The comparison is strict, so this goes to the default allocator,
    // which is charged the same 4096 bytes with the header included.
    char* exact = Alloc(kBlock - 32);
    ASSERT_NE(nullptr, exact);
    EXPECT_EQ(heapBefore + kBlock, OverflowBytes()) << "a request filling the block exactly overflows";
    // Ownership covers overflow entries as well as addresses inside the block.
    EXPECT_TRUE(m_Stack.Contains(exact));
    EXPECT_EQ(kBlock - 32, m_Stack.GetPtrSize(exact));
    memset(exact, 1, kBlock - 32);
    m_Stack.Deallocate(exact);
    EXPECT_EQ(heapBefore, OverflowBytes());
    EXPECT_FALSE(m_Stack.Contains(exact));
}

TEST_F(StackAllocatorTests, OverflowAllocationsStackOnTopAndGoBackToTheHeap)
{
    size_t heapBefore = OverflowBytes();
    char* a = Alloc(kBlock / 2);
    char* big = Alloc(kBlock);
    // 16 bytes would still fit in the half-empty block. They overflow because entries must keep
    // their stacking order and big is on top.
    char* next = Alloc(16);
    EXPECT_GT(OverflowBytes(), heapBefore);
    EXPECT_TRUE(m_Stack.Contains(big));
    EXPECT_TRUE(m_Stack.Contains(next)) << "while an overflow entry is on top, later ones overflow too";
    int foreign;
    EXPECT_FALSE(m_Stack.Contains(&foreign));
    // big lies beneath next, so next must remain findable after this out-of-order release.
    m_Stack.Deallocate(big);
    EXPECT_TRUE(m_Stack.Contains(next));
    m_Stack.Deallocate(next);
    // Both overflow blocks have gone back by now, including big, which was released first.
    EXPECT_EQ(heapBefore, OverflowBytes());
    // a is still live, so the new entry lands above it rather than at the block start.
    EXPECT_GT(Alloc(16), a) << "back in the block";
}

TEST_F(StackAllocatorTests, GrowsTheNewestInPlaceAndMovesOlderOnes)
{
    char* a = Alloc(100);
    memset(a, 'a', 100);
    char* b = Alloc(100);
    memset(b, 'b', 100);
    // b is the top entry with free space above it, so it can grow without copying.
    EXPECT_EQ(b, m_Stack.Reallocate(b, 1000, 16));
    EXPECT_EQ(1000u, m_Stack.GetPtrSize(b));
    EXPECT_EQ(1100u, m_Stack.GetAllocatedMemorySize());
    EXPECT_EQ(b, m_Stack.Reallocate(b, 50, 16)) << "shrinking stays in place";

    // b sits directly above a, so growing a needs a new entry on top, a copy of its 100 bytes and
    // the release of the old place.
    char* moved = static_cast<char*>(m_Stack.Reallocate(a, 300, 16));
    ASSERT_NE(nullptr, moved);
    EXPECT_NE(a, moved);
    for (int i = 0; i < 100; i++)
        ASSERT_EQ('a', moved[i]);
    // 300 for the moved entry plus 50 for b; the old a no longer counts.
    EXPECT_EQ(350u, m_Stack.GetAllocatedMemorySize());
    m_Stack.Deallocate(moved);
    m_Stack.Deallocate(b);
    EXPECT_EQ(0u, m_Stack.GetAllocatedMemorySize());
    // Popping b also removes the marked old a beneath it, so the block is empty and starts over at
    // the same address.
    EXPECT_EQ(a, Alloc(8)) << "the moved-from entry left with the rest";
}

TEST_F(StackAllocatorTests, GrowingTheNewestBeyondTheBlockMovesItToTheHeap)
{
    size_t heapBefore = OverflowBytes();
    char* a = Alloc(1000);
    memset(a, 'x', 1000);
    // Being the top entry is not enough here: 8192 bytes exceed the whole block, so the contents
    // move to an overflow entry.
    char* grown = static_cast<char*>(m_Stack.Reallocate(a, 2 * kBlock, 16));
    ASSERT_NE(nullptr, grown);
    EXPECT_NE(a, grown);
    for (int i = 0; i < 1000; i++)
        ASSERT_EQ('x', grown[i]);
    EXPECT_GT(OverflowBytes(), heapBefore);
    m_Stack.Deallocate(grown);
    EXPECT_EQ(heapBefore, OverflowBytes());
    // Zero also shows that the old 1000-byte entry is not left counted after the move.
    EXPECT_EQ(0u, m_Stack.GetAllocatedMemorySize());
}

TEST_F(StackAllocatorTests, GrowingAnOverflowEntryRelinksTheChain)
{
    LogRecorder log;
    size_t heapBefore = OverflowBytes();
    // Each request equals the block size and leaves no room for a header, so even the first one
    // overflows.
    char* first = Alloc(kBlock);
    char* second = Alloc(kBlock);
    char* third = Alloc(kBlock);
    memset(first, 1, kBlock);
    memset(second, 2, kBlock);

    // second is the middle of three overflow entries. If its block moves, the chain must still
    // lead to the entries on both sides.
    char* grown = static_cast<char*>(m_Stack.Reallocate(second, 8 * kBlock, 16));
    ASSERT_NE(nullptr, grown);
    for (size_t i = 0; i < kBlock; i++)
        ASSERT_EQ(2, grown[i]);
    EXPECT_TRUE(m_Stack.Contains(grown));
    EXPECT_TRUE(m_Stack.Contains(first));
    // third is the newest entry, so this covers growth at the end of the chain, after the middle
    // has already been replaced.
    char* newest = static_cast<char*>(m_Stack.Reallocate(third, 4 * kBlock, 16));
    ASSERT_NE(nullptr, newest);

    m_Stack.Deallocate(newest);
    m_Stack.Deallocate(grown);
    m_Stack.Deallocate(first);
    // A broken chain would make one of the three releases above log this message.
    EXPECT_EQ(0u, log.Count("Allocation no found in temp allocation list"));
    EXPECT_EQ(heapBefore, OverflowBytes());
    EXPECT_EQ(0u, m_Stack.GetAllocatedMemorySize());
}

TEST_F(StackAllocatorTests, NullReallocationAllocates)
{
    char* p = static_cast<char*>(m_Stack.Reallocate(nullptr, 40, 16));
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(40u, m_Stack.GetPtrSize(p));
    m_Stack.Deallocate(p);
    // Releasing null is accepted and does nothing to the empty stack.
    m_Stack.Deallocate(nullptr);
}

TEST_F(StackAllocatorTests, RandomisedUseKeepsContentsAndBalances)
{
    size_t heapBefore = OverflowBytes();
    ExerciseAllocator(m_Stack, 99, 5000, 900, 6);
    EXPECT_EQ(heapBefore, OverflowBytes());
}

TEST(StackAllocatorLifetime, DestroyingTheStackReturnsOverflowBlocks)
{
    size_t heapBefore = UsedBytes("ALLOC_DEFAULT");
    {
        StackAllocator stack(1024, "short-lived");
        // The results are dropped on purpose: nothing is released by hand, so the destructor has
        // to return the two 5000-byte overflow blocks.
        stack.Allocate(100, 16);
        stack.Allocate(5000, 16);
        stack.Allocate(5000, 16);
        EXPECT_GT(UsedBytes("ALLOC_DEFAULT"), heapBefore);
    }
    EXPECT_EQ(heapBefore, UsedBytes("ALLOC_DEFAULT"));
}

TEST(StackAllocatorThread, TemporaryLabelsUseTheThreadStack)
{
    // A new thread starts without a temporary stack, so the test controls the size and lifetime of
    // the one it installs.
    std::thread([] {
        ScopedThreadStack stack(MemoryManager::kThreadStackSize);
        BaseAllocator& temp = AllocatorNamed("ALLOC_TEMP_THREAD");
        // Read after the stack is set up, so that the stack's own storage cannot disturb the
        // comparisons.
        size_t heapBefore = UsedBytes("ALLOC_DEFAULT");
        char* a = static_cast<char*>(VORNA_MALLOC(kMemDefaultTemp, 1000));
        EXPECT_TRUE(temp.Contains(a));
        EXPECT_EQ(1000u, temp.GetAllocatedMemorySize());
        EXPECT_EQ(heapBefore, UsedBytes("ALLOC_DEFAULT"));
        char* grown = static_cast<char*>(VORNA_REALLOC_ALIGNED(kMemDefaultTemp, a, 3000, 16));
        // a is still the newest entry, so it grows in place.
        EXPECT_EQ(a, grown);
        // Too big for the stack: overflow under TempOverflow, and one report at most on failure.
        char* big = static_cast<char*>(VORNA_MALLOC(kMemDefaultTemp, 2 * MemoryManager::kThreadStackSize));
        EXPECT_TRUE(temp.Contains(big));
        EXPECT_GT(UsedBytes("ALLOC_DEFAULT"), heapBefore);
        LogRecorder log;
        std::string out = CaptureStdout([] {
            // The size fails on the stack and again in the overflow attempt. One message must
            // result, naming the label the caller used rather than the overflow label.
            EXPECT_EQ(nullptr, MallocWithLabel(SIZE_MAX / 4, 16, kMemDefaultTemp, 0, "F", 1));
        });
        EXPECT_EQ(1u, log.Count("Could not allocate memory")) << "reported once, by the outer call";
        EXPECT_EQ(1u, log.Count("MemoryLabel: DefaultTemp"));
        // big was allocated after grown, so releasing it first pops both in order.
        VORNA_FREE(kMemDefaultTemp, big);
        VORNA_FREE(kMemDefaultTemp, grown);
        EXPECT_EQ(0u, temp.GetAllocatedMemorySize());
        EXPECT_EQ(heapBefore, UsedBytes("ALLOC_DEFAULT"));
    }).join();
}

TEST(StackAllocatorThread, AnotherThreadsStackNeverContainsTheBlock)
{
    ScopedThreadStack stack(4096);
    void* mine = VORNA_MALLOC(kMemDefaultTemp, 64);
    std::thread([mine] {
        // This thread has not installed a stack yet, and the lookup must still answer false.
        EXPECT_FALSE(AllocatorNamed("ALLOC_TEMP_THREAD").Contains(mine));
        ScopedThreadStack other(4096);
        // Having a stack of its own must not make the other thread's block appear owned.
        EXPECT_FALSE(AllocatorNamed("ALLOC_TEMP_THREAD").Contains(mine));
    }).join();
    // The same allocator name resolves to the calling thread's stack, so back here the block is
    // found.
    EXPECT_TRUE(AllocatorNamed("ALLOC_TEMP_THREAD").Contains(mine));
    VORNA_FREE(kMemDefaultTemp, mine);
}
