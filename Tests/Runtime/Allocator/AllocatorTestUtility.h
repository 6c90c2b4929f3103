/*
 * Helpers shared by the allocator tests: lookup of the manager's allocators by name, their used
 * bytes, captured output, a scoped thread stack and a random workload. Lookups go through the
 * process-wide manager, so a test should compare UsedBytes with a value read earlier rather than
 * with a fixed number.
 */
#pragma once

#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Runtime/Allocator/BaseAllocator.h"
#include "Runtime/Allocator/MemoryManager.h"

inline BaseAllocator& AllocatorNamed(const char* name)
{
    MemoryManager& manager = GetMemoryManager();
    for (int i = 0; i < manager.GetAllocatorCount(); i++)
    {
        if (std::string(manager.GetAllocatorAtIndex(i)->GetName()) == name)
            return *manager.GetAllocatorAtIndex(i);
    }
    ADD_FAILURE() << "no allocator " << name;
    // A reference must be returned even after the failure is recorded, so the caller goes on with
    // the first allocator.
    return *manager.GetAllocatorAtIndex(0);
}

inline size_t UsedBytes(const char* allocatorName)
{
    return AllocatorNamed(allocatorName).GetAllocatedMemorySize();
}

template<class F>
std::string CaptureStdout(F&& body)
{
    // Google Test allows one stdout capture at a time, so bodies must not nest another.
    testing::internal::CaptureStdout();
    body();
    return testing::internal::GetCapturedStdout();
}

// Gives the calling thread a temporary stack for the scope.
struct ScopedThreadStack
{
    // Both calls act on the calling thread, so the object must be destroyed on the thread that
    // created it.
    explicit ScopedThreadStack(size_t size) { GetMemoryManager().ThreadInitialize(size); }
    ~ScopedThreadStack() { GetMemoryManager().ThreadCleanup(); }
};

// Random allocations, reallocations and releases through the allocator's own interface, checking
// alignment and contents throughout; everything is released at the end.
inline void ExerciseAllocator(BaseAllocator& allocator, unsigned seed, int steps, size_t maxSize, unsigned maxAlignShift)
{
    struct Live { char* p; size_t size; char fill; };
    std::vector<Live> live;
    for (int i = 0; i < steps; i++)
    {
        // Unsigned wraparound is well defined, so a given seed repeats the same sequence.
        seed = seed * 1664525u + 1013904223u;
        // Of the eight values, four allocate, two reallocate and two release; with nothing live,
        // each step allocates.
        unsigned choice = (seed >> 28) % 8;
        size_t size = 1 + (seed >> 8) % maxSize;
        size_t align = size_t(1) << ((seed >> 3) % (maxAlignShift + 1));
        if (choice < 4 || live.empty())
        {
            char* p = static_cast<char*>(allocator.Allocate(size, align));
            ASSERT_NE(nullptr, p);
            ASSERT_EQ(0u, reinterpret_cast<uintptr_t>(p) % align);
            memset(p, char(i), size);
            live.push_back({ p, size, char(i) });
        }
        else if (choice < 6)
        {
            Live& entry = live[(seed >> 12) % live.size()];
            size = 1 + (seed >> 12) % (2 * maxSize);
            char* q = static_cast<char*>(allocator.Reallocate(entry.p, size, align));
            ASSERT_NE(nullptr, q);
            ASSERT_EQ(0u, reinterpret_cast<uintptr_t>(q) % align);
            // Only the common prefix survives a resize: going from 100 to 40 bytes checks 40.
            for (size_t k = 0; k < std::min(size, entry.size); k++)
                ASSERT_EQ(entry.fill, q[k]);
            // Refilling the whole block lets later checks cover the grown tail too.
            memset(q, entry.fill, size);
            entry.p = q;
            entry.size = size;
        }
        else
        {
            size_t index = (seed >> 12) % live.size();
            ASSERT_TRUE(allocator.Contains(live[index].p));
            for (size_t k = 0; k < live[index].size; k++)
                ASSERT_EQ(live[index].fill, live[index].p[k]);
            allocator.Deallocate(live[index].p);
            live.erase(live.begin() + index);
        }
    }
    for (const Live& entry : live)
        allocator.Deallocate(entry.p);
    // Expects zero rather than an earlier value, so the allocator must be empty when passed in.
    EXPECT_EQ(0u, allocator.GetAllocatedMemorySize());
}
