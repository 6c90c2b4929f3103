/*
 * Checks a vector-like array that charges its storage to a memory label and can also borrow
 * storage from the caller. Growth moves the elements into a new owned block, so the tests follow
 * capacity, ownership and the label's byte count together. They also cover arguments that point
 * into the array being changed, and growth that fails.
 */
#include "Runtime/Allocator/dynamic_array.h"

#include <gtest/gtest.h>
#include <stdint.h>

#include <vector>

#include "Runtime/Allocator/BaseAllocator.h"
#include "Runtime/Allocator/MemoryManager.h"

namespace
{
// Reads the total of the allocator behind the label, which other users may share, so callers
// compare it with an earlier reading.
size_t LabelBytes(MemLabelId label)
{
    return GetMemoryManager().GetAllocator(label)->GetAllocatedMemorySize();
}

struct Point
{
    int x, y;
};
} // namespace

TEST(dynamic_array, GrowsByDoublingOnPushBack)
{
    dynamic_array<int> array(kMemBaseObject);
    EXPECT_EQ(kMemBaseObject, array.get_memory_label());
    size_t before = LabelBytes(kMemBaseObject);
    // Capacity after each push: it doubles when an element no longer fits, so the third push goes
    // from 2 to 4, the fifth to 8 and the ninth to 16.
    const size_t expectedCapacity[] = { 1, 2, 4, 4, 8, 8, 8, 8, 16 };
    for (int i = 0; i < 9; i++)
    {
        array.push_back(i);
        EXPECT_EQ(expectedCapacity[i], array.capacity()) << i;
    }
    EXPECT_EQ(before + 16 * sizeof(int), LabelBytes(kMemBaseObject));
    for (int i = 0; i < 9; i++)
        EXPECT_EQ(i, array[i]);
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(array.data()) % 16);
    // Unlike std::vector, clear gives the storage back as well as dropping the elements.
    array.clear();
    EXPECT_EQ(0u, array.capacity());
    EXPECT_EQ(nullptr, array.data());
    EXPECT_EQ(before, LabelBytes(kMemBaseObject));
}

TEST(dynamic_array, ResizeGrowsExactlyOrDoubles)
{
    dynamic_array<char> array;
    EXPECT_EQ(kMemDynamicArray, array.get_memory_label());
    array.resize_uninitialized(10);
    EXPECT_EQ(10u, array.capacity());
    // The extra argument asks for doubling: 15 does not fit in 10, so the capacity becomes 20
    // instead of 15.
    array.resize_uninitialized(15, true);
    EXPECT_EQ(20u, array.capacity());
    array.resize_uninitialized(50, true);
    EXPECT_EQ(50u, array.capacity()) << "doubling does not suffice: exactly the size";
    // Shrinking the size keeps the capacity; releasing the excess takes shrink_to_fit.
    array.resize_uninitialized(5);
    EXPECT_EQ(50u, array.capacity());
    EXPECT_EQ(5u, array.size());
    array.shrink_to_fit();
    EXPECT_EQ(5u, array.capacity());
    array.resize_initialized(8, 'z');
    // Only elements 5 to 7 were filled with 'z'. The first five come from uninitialized resizes,
    // so their values are not read.
    EXPECT_EQ('z', array[7]);
}

TEST(dynamic_array, ExternalStorageIsNeverFreedAndCopiedWhenGrown)
{
    int external[4] = { 1, 2, 3, 4 };
    size_t before = LabelBytes(kMemDynamicArray);
    {
        dynamic_array<int> array;
        array.assign_external(external, external + 4);
        EXPECT_FALSE(array.owns_data());
        EXPECT_EQ(4u, array.capacity());
        EXPECT_EQ(external, array.data());
        // The borrowed range is full at four elements, so this push must copy them into an owned
        // block.
        array.push_back(5);
        EXPECT_TRUE(array.owns_data());
        EXPECT_NE(external, array.data());
        EXPECT_EQ((std::vector<int>{ 1, 2, 3, 4, 5 }), std::vector<int>(array.begin(), array.end()));
        // Borrowing again has to free the owned block first, which the unchanged byte count
        // confirms.
        array.assign_external(external, external + 2);
        EXPECT_EQ(before, LabelBytes(kMemDynamicArray));
        // On borrowed storage clear merely lets go; the caller's array keeps its values.
        array.clear();
        EXPECT_EQ(1, external[0]);
    }
    EXPECT_EQ(before, LabelBytes(kMemDynamicArray));
}

TEST(dynamic_array, InsertEraseAssignAndCopies)
{
    dynamic_array<Point> array(kMemDefault);
    array.push_back(Point{ 1, 1 });
    array.push_back(Point{ 3, 3 });
    array.insert(array.begin() + 1, Point{ 2, 2 });
    array.emplace_back(Point{ 4, 4 });
    ASSERT_EQ(4u, array.size());
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(i + 1, array[i].x);
    // Inserting a range taken from the array itself.
    array.insert(array.begin(), array.begin() + 2, array.end());
    EXPECT_EQ(6u, array.size());
    EXPECT_EQ(3, array[0].x);
    EXPECT_EQ(4, array[1].x);
    EXPECT_EQ(1, array[2].x);
    array.erase(array.begin(), array.begin() + 2);
    EXPECT_EQ(4u, array.size());
    array.erase(array.begin() + 3);
    EXPECT_EQ(3, array.back().x);

    dynamic_array<Point> copy(array);
    EXPECT_EQ(3u, copy.size());
    EXPECT_NE(array.data(), copy.data());
    // The array is assigned from its own tail, so 1 2 3 becomes 2 3 without the source being lost
    // on the way.
    copy.assign(copy.begin() + 1, copy.end());
    EXPECT_EQ(2u, copy.size());
    EXPECT_EQ(2, copy[0].x);

    // Growing with an element of the array itself.
    dynamic_array<Point> full(kMemDefault);
    full.push_back(Point{ 9, 9 });
    full.push_back(full[0]);
    // Size and capacity are both 2 here, so the push reallocates while its argument still refers
    // to the old block. The value has to be taken before that block is gone.
    full.push_back(full[1]);
    EXPECT_EQ(9, full[2].y);

    dynamic_array<Point> moved(std::move(full));
    EXPECT_EQ(3u, moved.size());
    // Moving hands the elements over and leaves the source empty.
    EXPECT_EQ(0u, full.size());
    copy = moved;
    EXPECT_EQ(3u, copy.size());
    copy.swap(array);
    EXPECT_EQ(3u, array.size());
}

TEST(dynamic_array, FailedGrowthThrowsAndKeepsTheContents)
{
    dynamic_array<char> array(kMemDefault);
    array.push_back('a');
    testing::internal::CaptureStdout();
    // The exception must leave the old block in place, so the size and the first element are
    // checked afterwards.
    EXPECT_THROW(array.reserve(size_t(1) << 40), std::bad_alloc);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(1u, array.size());
    EXPECT_EQ('a', array[0]);
}
