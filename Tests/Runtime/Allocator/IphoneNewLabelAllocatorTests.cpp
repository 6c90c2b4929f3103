/*
 * Checks that the allocator recognises exactly the start addresses of its own live blocks, and
 * that ownership follows a block through reallocation, failure and release. Each test builds its
 * own instance, so used bytes start from zero.
 */
#include "Runtime/Allocator/Private/IphoneNewLabelAllocator.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <string.h>

#include "Tests/Runtime/Allocator/AllocatorTestUtility.h"

TEST(IphoneNewLabelAllocator, OwnsOnlyItsOwnBlocks)
{
    IphoneNewLabelAllocator allocator("test new_delete");
    char* p = static_cast<char*>(allocator.Allocate(40, 16));
    ASSERT_NE(nullptr, p);
    EXPECT_TRUE(allocator.Contains(p));
    EXPECT_GE(allocator.GetPtrSize(p), 40u);

    // A block the system handed to someone else is not ours, nor is an address inside ours.
    void* foreign = malloc(40);
    EXPECT_FALSE(allocator.Contains(foreign));
    EXPECT_EQ(0u, allocator.GetPtrSize(foreign));
    EXPECT_FALSE(allocator.Contains(p + 8));
    int local;
    EXPECT_FALSE(allocator.Contains(&local));
    free(foreign);

    allocator.Deallocate(p);
    EXPECT_FALSE(allocator.Contains(p));
    EXPECT_EQ(0u, allocator.GetAllocatedMemorySize());
}

TEST(IphoneNewLabelAllocator, ReallocationFollowsTheBlock)
{
    IphoneNewLabelAllocator allocator("test new_delete");
    char* p = static_cast<char*>(allocator.Reallocate(nullptr, 16, 16));
    ASSERT_NE(nullptr, p);
    strcpy(p, "hello");
    char* q = static_cast<char*>(allocator.Reallocate(p, 1 << 20, 16));
    ASSERT_NE(nullptr, q);
    EXPECT_STREQ("hello", q);
    EXPECT_TRUE(allocator.Contains(q));
    // The block may grow in place; only after a move is the old address no longer owned.
    if (q != p)
    {
        EXPECT_FALSE(allocator.Contains(p));
    }
    char* r = static_cast<char*>(allocator.Reallocate(q, 0, 16));
    ASSERT_NE(nullptr, r) << "a zero-byte reallocation keeps a block";
    EXPECT_TRUE(allocator.Contains(r));
    // A failed reallocation returns null and leaves the old block owned, so r still has to be
    // released.
    EXPECT_EQ(nullptr, allocator.Reallocate(r, SIZE_MAX / 2, 16));
    EXPECT_TRUE(allocator.Contains(r));
    allocator.Deallocate(r);
}

TEST(IphoneNewLabelAllocator, RandomisedUseKeepsOwnership)
{
    IphoneNewLabelAllocator allocator("test new_delete");
    // Seed 3, 5000 steps, first sizes up to 3000 bytes and alignments from 1 to 16.
    ExerciseAllocator(allocator, 3, 5000, 3000, 4);
}
