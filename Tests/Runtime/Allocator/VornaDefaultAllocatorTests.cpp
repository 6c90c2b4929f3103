/*
 * Checks a general allocator that writes an 8-byte header just before each user pointer and
 * registers the pointer for later ownership queries. The header packs size, allocator identifier
 * and alignment into four 16-bit words, which limits what can be requested. The tests decode those
 * words directly, then check that counts, contents and registration stay consistent through
 * reallocation, failure and release.
 */
#include "Runtime/Allocator/Private/VornaDefaultAllocator.h"

#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <algorithm>
#include <vector>

#include "Runtime/Allocator/Private/LowLevelAllocator.h"
#include "Tests/Runtime/Allocator/AllocatorTestUtility.h"

namespace
{
typedef VornaDefaultAllocator<LowLevelAllocator> DefaultAllocator;

// Copies the 8 bytes before the user pointer with memcpy, which works at any alignment and avoids
// reading them through a pointer of another type.
void ReadHalfwords(const void* p, uint16_t words[4])
{
    memcpy(words, static_cast<const char*>(p) - 8, 4 * sizeof(uint16_t));
}
} // namespace

TEST(VornaDefaultAllocator, AllocatesAlignedBlocksWithTheirHeader)
{
    DefaultAllocator allocator("test default");
    const size_t alignments[] = { 1, 2, 4, 8, 16, 32, 64, 128, 4096, 32768 };
    const size_t sizes[] = { 1, 7, 100, 40000 };
    for (size_t align : alignments)
    {
        for (size_t size : sizes)
        {
            char* p = static_cast<char*>(allocator.Allocate(size, align));
            ASSERT_NE(nullptr, p);
            EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(p) % align);
            memset(p, 0x33, size);
            EXPECT_TRUE(allocator.Contains(p));
            EXPECT_EQ(size, allocator.GetPtrSize(p));
            EXPECT_EQ(p, allocator.GetAllocationHeader(p));
            uint16_t words[4];
            ReadHalfwords(p, words);
            unsigned log2 = 0;
            while ((size_t(1) << log2) < align)
                log2++;
            // The low four bits hold the alignment's base-2 logarithm and the bits above hold the
            // constant 0x0DF. For alignment 16 that gives 4 | 0xDF0 = 0x0DF4; for 32768 the
            // logarithm is 15, the largest that four bits can hold.
            EXPECT_EQ(uint16_t(log2 | (0x0DF << 4)), words[3]);
            EXPECT_EQ(uint16_t(allocator.GetAllocatorIdentifier()), words[2]);
            EXPECT_EQ(size, allocator.GetAllocatedMemorySize());
            EXPECT_EQ(1u, allocator.GetNumberOfAllocations());
            allocator.Deallocate(p);
            EXPECT_FALSE(allocator.Contains(p));
            EXPECT_EQ(0u, allocator.GetAllocatedMemorySize());
        }
    }
    // One block is live at a time, so the peak is the largest single size, and releasing blocks
    // does not lower it.
    EXPECT_EQ(40000u, allocator.GetPeakAllocatedMemorySize());
}

TEST(VornaDefaultAllocator, SizeFieldHoldsThirtyOneBits)
{
    DefaultAllocator allocator("test default");
    char* p = static_cast<char*>(allocator.Allocate(0x12345, 16));
    ASSERT_NE(nullptr, p);
    uint16_t words[4];
    ReadHalfwords(p, words);
    // The upper 16 size bits are in words[1] and the lower 15 in words[0] above its lowest bit,
    // which is not part of the size. 0x12345 splits into 2 and 0x2345: (2 << 15) | 0x2345 restores
    // it.
    EXPECT_EQ(0x12345u, (size_t(words[1]) << 15) | (words[0] >> 1));
    allocator.Deallocate(p);

    // 2^31 is the first size that needs a 32nd bit.
    EXPECT_EQ(nullptr, allocator.Allocate(size_t(1) << 31, 16));
    EXPECT_EQ(nullptr, allocator.Allocate(0, 16));
    EXPECT_EQ(nullptr, allocator.Allocate(16, 3));
    // 65536 is a power of two, but its logarithm, 16, does not fit in the four-bit field. The line
    // above fails because 3 is not a power of two.
    EXPECT_EQ(nullptr, allocator.Allocate(16, 65536));
    EXPECT_EQ(0u, allocator.GetNumberOfAllocations());
}

TEST(VornaDefaultAllocator, CountsAlignmentPlusSevenAsOverhead)
{
    DefaultAllocator allocator("test default");
    size_t tables = allocator.GetBookKeepingMemoryUsage();
    void* a = allocator.Allocate(10, 16);
    size_t withTables = allocator.GetBookKeepingMemoryUsage();
    void* b = allocator.Allocate(10, 64);
    // b lies close to a, so no new tables are needed in the usual case; count the header part only.
    EXPECT_GE(allocator.GetBookKeepingMemoryUsage() - withTables, 64u + 7u);
    // The strict comparison against 22 means at least 16 + 7 = 23 bytes were added; tables
    // allocated for the first pointer may add more.
    EXPECT_GT(withTables, tables + 16 + 7 - 1);
    allocator.Deallocate(a);
    allocator.Deallocate(b);
    EXPECT_EQ(0u, allocator.GetAllocatedMemorySize());
}

TEST(VornaDefaultAllocator, ReallocationToANewAlignmentMovesTheBytes)
{
    DefaultAllocator allocator("test default");
    // Sizes and alignments go up and down together, so growth, shrinking and realignment are mixed
    // in one chain.
    const size_t steps[][2] = { { 100, 16 }, { 300, 4096 }, { 50, 16 }, { 5000, 256 }, { 20, 1 }, { 70000, 32768 }, { 10, 8 } };
    char* p = static_cast<char*>(allocator.Allocate(64, 8));
    for (int i = 0; i < 64; i++)
        p[i] = char(i);
    size_t valid = 64;
    for (const auto& step : steps)
    {
        char* q = static_cast<char*>(allocator.Reallocate(p, step[0], step[1]));
        ASSERT_NE(nullptr, q);
        EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(q) % step[1]);
        // Bytes cut off by a smaller step are not restored by a later larger one, so the checked
        // prefix can only shrink: 64, 64, 50, 50, 20, 20, 10.
        valid = std::min(valid, step[0]);
        for (size_t k = 0; k < valid; k++)
            ASSERT_EQ(char(k), q[k]) << "size " << step[0] << " align " << step[1];
        // The block may stay where it was, in which case the old pointer is still valid; it must
        // be forgotten only after a move.
        if (q != p)
        {
            EXPECT_FALSE(allocator.Contains(p));
        }
        EXPECT_TRUE(allocator.Contains(q));
        EXPECT_EQ(step[0], allocator.GetPtrSize(q));
        EXPECT_EQ(step[0], allocator.GetAllocatedMemorySize());
        p = q;
    }
    allocator.Deallocate(p);
    EXPECT_EQ(0u, allocator.GetNumberOfAllocations());
}

TEST(VornaDefaultAllocator, FailedReallocationLeavesTheBlockRegistered)
{
    DefaultAllocator allocator("test default");
    char* p = static_cast<char*>(allocator.Allocate(32, 16));
    memset(p, 7, 32);
    // Too large for the 31-bit size field. As with realloc, null means the old block still belongs
    // to the caller, so its registration, size and bytes must be untouched.
    EXPECT_EQ(nullptr, allocator.Reallocate(p, size_t(1) << 31, 16));
    EXPECT_EQ(nullptr, allocator.Reallocate(p, SIZE_MAX / 2, 16));
    EXPECT_TRUE(allocator.Contains(p));
    EXPECT_EQ(32u, allocator.GetPtrSize(p));
    EXPECT_EQ(32u, allocator.GetAllocatedMemorySize());
    for (int i = 0; i < 32; i++)
        ASSERT_EQ(7, p[i]);
    allocator.Deallocate(p);
}

TEST(VornaDefaultAllocator, OwnsOnlyTheUserPointersItHandedOut)
{
    DefaultAllocator allocator("test default");
    DefaultAllocator other("other default");
    char* p = static_cast<char*>(allocator.Allocate(256, 16));
    EXPECT_TRUE(allocator.Contains(p));
    EXPECT_FALSE(other.Contains(p));
    // Offset 8 is itself a multiple of 8, so rejecting it takes an exact match and not merely an
    // alignment check.
    for (int offset = 1; offset < 16; offset++)
        EXPECT_FALSE(allocator.Contains(p + offset)) << offset;
    // This is where the header begins, which lies inside the allocation but is not a user pointer.
    EXPECT_FALSE(allocator.Contains(p - 8));
    int local;
    EXPECT_FALSE(allocator.Contains(&local));
    EXPECT_FALSE(allocator.Contains(nullptr));
    allocator.Deallocate(p);
    allocator.Deallocate(nullptr);
}

TEST(VornaDefaultAllocator, RandomisedUseBalances)
{
    DefaultAllocator allocator("test default");
    ExerciseAllocator(allocator, 7, 20000, 2000, 7);
    EXPECT_EQ(0u, allocator.GetNumberOfAllocations());
}
