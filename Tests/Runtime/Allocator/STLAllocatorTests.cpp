/*
 * Checks that standard containers using stl_allocator charge their memory to the label they were
 * given. The label travels with the allocator object into container copies, and the byte counts
 * must return to their starting values once the memory is released. Failure is reported by
 * exception, as the standard containers expect.
 */
#include "Runtime/Allocator/STLAllocator.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Tests/Runtime/Allocator/AllocatorTestUtility.h"

TEST(STLAllocator, ContainersAllocateUnderTheirLabel)
{
    size_t before = UsedBytes("ALLOC_GAMEOBJECT");
    {
        // The extra parentheses keep this from being parsed as a function declaration; the string
        // below needs them too.
        std::vector<int, stl_allocator<int> > numbers((stl_allocator<int>(kMemBaseObject)));
        for (int i = 0; i < 1000; i++)
            numbers.push_back(i);
        EXPECT_GE(UsedBytes("ALLOC_GAMEOBJECT"), before + 1000 * sizeof(int));
        std::vector<int, stl_allocator<int> > copy(numbers);
        EXPECT_EQ(kMemBaseObject, copy.get_allocator().get_label());
        EXPECT_EQ(499500, [&] { int sum = 0; for (int n : copy) sum += n; return sum; }());

        typedef std::basic_string<char, std::char_traits<char>, stl_allocator<char> > LabelledString;
        LabelledString text((stl_allocator<char>(kMemBaseObject)));
        // 500 characters are far too many for a string's inline buffer, so this goes through the
        // allocator.
        text.assign(500, 'x');
        std::map<int, int, std::less<int>, stl_allocator<std::pair<const int, int> > > map{
            std::less<int>(), stl_allocator<std::pair<const int, int> >(kMemBaseObject)};
        map[1] = 2;
        EXPECT_EQ(2, map[1]);
    }
    EXPECT_EQ(before, UsedBytes("ALLOC_GAMEOBJECT"));
}

TEST(STLAllocator, DefaultsToTheSTLLabel)
{
    stl_allocator<double> allocator;
    EXPECT_EQ(kMemSTL, allocator.get_label());
    size_t before = UsedBytes("ALLOC_DEFAULT");
    double* p = allocator.allocate(10);
    // double needs less, but blocks are expected on 16-byte boundaries.
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(p) % 16);
    EXPECT_EQ(before + 10 * sizeof(double), UsedBytes("ALLOC_DEFAULT"));
    allocator.deallocate(p, 10);
    EXPECT_EQ(before, UsedBytes("ALLOC_DEFAULT"));
}

TEST(STLAllocator, FailureThrowsBadAlloc)
{
    stl_allocator<char> allocator(kMemDefault);
    testing::internal::CaptureStdout();
    EXPECT_THROW(allocator.allocate(size_t(1) << 40), std::bad_alloc);
    // With 8-byte elements the byte count exceeds size_t, so this must throw and not hand out a
    // block of a wrapped size.
    EXPECT_THROW(stl_allocator<double>().allocate(SIZE_MAX / 4), std::bad_alloc);
    testing::internal::GetCapturedStdout();
}
