/*
 * Exercises the process-wide memory manager through labelled malloc, realloc, free, new and
 * delete. The tests check which allocator serves a label, how the owner of a pointer is found,
 * what a failure reports and how bytes are counted per allocator and per label. Since the manager
 * outlives each test, byte counts are compared with values read at the start. Tests that depend on
 * the temporary stack run on a thread of their own, where they decide when a stack exists. Failure
 * tests capture stdout, because the report is printed there as well as logged.
 */
#include "Runtime/Allocator/MemoryManager.h"

#include <gtest/gtest.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <atomic>
#include <new>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "Runtime/Allocator/BaseAllocator.h"
#include "Tests/Runtime/Allocator/AllocatorTestUtility.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

// The failure tests ask the system for impossible sizes and expect null back.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1";
}
#endif
#if defined(__SANITIZE_THREAD__)
// Each sanitizer runtime looks for its own function under an unmangled name, so the option is
// given separately for both.
extern "C" const char* __tsan_default_options()
{
    return "allocator_may_return_null=1";
}
#endif

namespace
{
// The order in which the manager indexes its allocators, which is also the order of the sections
// in the overview text.
const char* const kAllocatorOrder[] = { "ALLOC_TEMP_THREAD", "ALLOC_DEFAULT", "IOS new_delete",
                                        "ALLOC_GAMEOBJECT", "ALLOC_GFX", "ALLOC_PROFILER" };

// Collects the names from the section headings of an overview. A heading starts a line with "[ "
// and its name runs up to " ]", so a name with a space such as "IOS new_delete" comes out whole.
// For "\n[ ALLOC_GFX ]", the name begins 3 characters after the match and is 9 long.
std::vector<std::string> OverviewAllocatorNames(const std::string& text)
{
    std::vector<std::string> names;
    for (size_t at = text.find("\n[ "); at != std::string::npos; at = text.find("\n[ ", at + 1))
    {
        size_t end = text.find(" ]", at);
        names.push_back(text.substr(at + 3, end - at - 3));
    }
    return names;
}

// Gives the text "null" for a label without an allocator, so such labels can stand in the same
// string comparisons as the others.
const char* ServingAllocatorName(MemLabelId label)
{
    BaseAllocator* allocator = GetMemoryManager().GetAllocator(label);
    return allocator != nullptr ? allocator->GetName() : "null";
}

// Larger than any allocator accepts or the system can give.
const size_t kHugeSize = SIZE_MAX / 2;
} // namespace

TEST(MemoryManager, CreatesTheSixAllocatorsInOrder)
{
    MemoryManager& manager = GetMemoryManager();
    // Must stop the test on a mismatch, because the loops below index six allocators.
    ASSERT_EQ(6, manager.GetAllocatorCount());
    for (int i = 0; i < 6; i++)
        EXPECT_STREQ(kAllocatorOrder[i], manager.GetAllocatorAtIndex(i)->GetName());
    // Identifiers run on without gaps from the first allocator, so the six hold 16 to 21.
    for (int i = 1; i < 6; i++)
        EXPECT_EQ(manager.GetAllocatorAtIndex(0)->GetAllocatorIdentifier() + i,
                  manager.GetAllocatorAtIndex(i)->GetAllocatorIdentifier());
    EXPECT_EQ(16u, manager.GetAllocatorAtIndex(0)->GetAllocatorIdentifier());
}

TEST(MemoryManager, LabelsMapToTheirAllocators)
{
    struct Case { MemLabelId label; const char* allocator; };
    // Similar names need not share an allocator: kMemTexture goes to the graphics allocator,
    // kMemTextureCache to the default one. The last three entries are numbers outside the built-in
    // labels, two above and one below.
    const Case cases[] = {
        { kMemDefault, "ALLOC_DEFAULT" }, { kMemPermanent, "ALLOC_DEFAULT" }, { kMemSTL, "ALLOC_DEFAULT" },
        { kMemTempOverflow, "ALLOC_DEFAULT" }, { kMemPS3RSXBuffers, "ALLOC_DEFAULT" },
        { kMemNewDelete, "IOS new_delete" }, { kMemBaseObject, "ALLOC_GAMEOBJECT" },
        { kMemDynamicGeometry, "ALLOC_GFX" }, { kMemVertexData, "ALLOC_GFX" }, { kMemImmediateGeometry, "ALLOC_GFX" },
        { kMemGeometry, "ALLOC_GFX" }, { kMemBatchedGeometry, "ALLOC_GFX" }, { kMemTexture, "ALLOC_GFX" },
        { kMemTextureCache, "ALLOC_DEFAULT" }, { kMemProfiler, "ALLOC_PROFILER" },
        { kMemMemoryProfiler, "ALLOC_PROFILER" }, { kMemMemoryProfilerString, "ALLOC_PROFILER" },
        { 147, "null" }, { 1000, "null" }, { -1, "null" },
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.allocator, ServingAllocatorName(c.label)) << c.label;
}

TEST(MemoryManager, TemporaryLabelsFollowTheThreadStack)
{
    // A new thread has no temporary stack until it asks for one, so the fallback to the default
    // allocator can be seen before and after the scope.
    std::thread([] {
        EXPECT_STREQ("ALLOC_DEFAULT", ServingAllocatorName(kMemDefaultTemp));
        EXPECT_STREQ("ALLOC_DEFAULT", ServingAllocatorName(kMemBaseObjectTemp));
        {
            ScopedThreadStack stack(4096);
            EXPECT_STREQ("ALLOC_TEMP_THREAD", ServingAllocatorName(kMemDefaultTemp));
            EXPECT_STREQ("ALLOC_TEMP_THREAD", ServingAllocatorName(kMemPS3RSXBuffersTemp));
            // The separator counts as temporary too, although it is no label's twin.
            EXPECT_STREQ("ALLOC_TEMP_THREAD", ServingAllocatorName(kMemLabelSeparator));
            EXPECT_EQ(4096u, AllocatorNamed("ALLOC_TEMP_THREAD").GetReservedSizeTotal());
        }
        EXPECT_STREQ("ALLOC_DEFAULT", ServingAllocatorName(kMemDefaultTemp));
        EXPECT_EQ(0u, AllocatorNamed("ALLOC_TEMP_THREAD").GetReservedSizeTotal());
    }).join();
}

TEST(MemoryManager, ThreadInitializeKeepsAnExistingStack)
{
    std::thread([] {
        ScopedThreadStack stack(8192);
        void* p = MallocWithLabel(64, 16, kMemDefaultTemp, 0, __FILE__, __LINE__);
        // The block p lives in the first stack. Replacing that stack with the smaller one would
        // leave p dangling, so the second call has to change nothing, and the single cleanup by
        // the scope object is enough.
        GetMemoryManager().ThreadInitialize(4096);
        EXPECT_EQ(8192u, AllocatorNamed("ALLOC_TEMP_THREAD").GetReservedSizeTotal());
        EXPECT_TRUE(AllocatorNamed("ALLOC_TEMP_THREAD").Contains(p));
        FreeWithLabel(p, kMemDefaultTemp);
    }).join();
}

TEST(MemoryManager, TemporaryBlockFromAThreadWithoutStackIsFoundLater)
{
    std::thread([] {
        size_t before = UsedBytes("ALLOC_DEFAULT");
        void* p = MallocWithLabel(100, 16, kMemDefaultTemp, 0, __FILE__, __LINE__);
        ASSERT_NE(nullptr, p);
        // The count grows by exactly the 100 bytes requested; no header or rounding is included.
        EXPECT_EQ(before + 100, UsedBytes("ALLOC_DEFAULT"));
        // From here on the label maps to the thread stack, yet p came from the default allocator.
        // The free must therefore go by the pointer and not by the label.
        ScopedThreadStack stack(4096);
        FreeWithLabel(p, kMemDefaultTemp);
        EXPECT_EQ(before, UsedBytes("ALLOC_DEFAULT"));
    }).join();
}

TEST(MemoryManager, OverviewListsAllocatorsInOrderWithBucketTableAfterTheServingOne)
{
    std::string text;
    GetMemoryManager().GetMemoryOverview(text, kMemBaseObject);
    EXPECT_EQ(0u, text.find("Memory overview\n\n"));
    std::vector<std::string> names = OverviewAllocatorNames(text);
    ASSERT_EQ(6u, names.size());
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(kAllocatorOrder[i], names[i]);

    const std::string table = "Size           |  Num Used|  Num Free|\n";
    size_t tableAt = text.find(table);
    ASSERT_NE(std::string::npos, tableAt);
    // The table is printed for the allocator that serves the given label and for no other.
    EXPECT_EQ(std::string::npos, text.find(table, tableAt + 1));
    EXPECT_LT(text.find("[ ALLOC_GAMEOBJECT ]"), tableAt);
    // The next heading starts right where the table's header line ends, so the table has no bucket
    // rows here.
    EXPECT_EQ(text.find("\n[ ALLOC_GFX ]"), tableAt + table.size());
}

TEST(MemoryManager, OverviewLineCarriesTheStatistics)
{
    size_t before = UsedBytes("ALLOC_PROFILER");
    void* p = MallocWithLabel(1000, 16, kMemProfiler, 0, __FILE__, __LINE__);
    std::string text;
    GetMemoryManager().GetMemoryOverview(text, 147);
    char expected[128];
    // The expected text stops before the peak's value, which depends on what ran earlier in the
    // process.
    snprintf(expected, sizeof(expected), "\n[ ALLOC_PROFILER ] used: %zuB | peak: ", before + 1000);
    EXPECT_NE(std::string::npos, text.find(expected)) << text;
    EXPECT_NE(std::string::npos, text.find("| reserved: 0B \n"));
    EXPECT_EQ(std::string::npos, text.find("Num Used")) << "a custom label has no serving allocator";
    FreeWithLabel(p, kMemProfiler);
}

TEST(MemoryManager, FailedAllocationIsReportedAndGivesNull)
{
    LogRecorder log;
    // Starts as a non-null value, so the null seen below must have come from the call.
    void* p = reinterpret_cast<void*>(1);
    std::string out = CaptureStdout([&] { p = MallocWithLabel(kHugeSize, 32, kMemTexture, 0, "Some/File.cpp", 42); });
    EXPECT_EQ(nullptr, p);
    char head[512];
    // The start of the report is compared word for word, both on stdout and in the log entry, so a
    // change to the wording in the manager must be repeated here.
    snprintf(head, sizeof(head),
             "Could not allocate memory: System out of memory!\n"
             "Trying to allocate: %zuB with 32 alignment. MemoryLabel: Texture\n"
             "Allocation happend at: Line:42 in Some/File.cpp\n"
             "Memory overview\n\n",
             kHugeSize);
    EXPECT_EQ(0u, out.find(head)) << out;
    size_t tableAt = out.find("Size           |  Num Used|  Num Free|\n");
    // The texture label is served by the graphics allocator, so the bucket table has to come after
    // that heading.
    EXPECT_LT(out.find("[ ALLOC_GFX ]"), tableAt);
    // The path may carry leading "../" parts, depending on the directory the build runs from, and
    // the line number may be any that does not start with zero.
    EXPECT_TRUE(std::regex_search(out, std::regex(R"(\(Filename: (\.\./)*Runtime/Allocator/MemoryManager\.cpp Line: [1-9][0-9]*\))"))) << out;

    std::vector<LogRecorder::Entry> entries = log.Entries();
    ASSERT_EQ(1u, entries.size());
    EXPECT_EQ(LogType_Error, entries[0].type);
    EXPECT_EQ(0u, entries[0].message.find(head));
}

TEST(MemoryManager, TwoGigabytesAndMoreAreRefusedByTheDefaultAllocators)
{
    // The second size is 4294967312. Cut to 32 bits it would become 16 and be served, so it shows
    // that the size is checked at full width.
    const size_t sizes[] = { size_t(1) << 31, (size_t(1) << 32) + 16 };
    for (size_t size : sizes)
    {
        size_t before = UsedBytes("ALLOC_DEFAULT");
        std::string out = CaptureStdout([&] { EXPECT_EQ(nullptr, MallocWithLabel(size, 16, kMemDefault, 0, "F", 1)); });
        EXPECT_NE(std::string::npos, out.find("Could not allocate memory: System out of memory!\n"));
        EXPECT_EQ(before, UsedBytes("ALLOC_DEFAULT"));
    }
}

TEST(MemoryManager, CustomLabelIsReportedAsCustom)
{
    // Even 16 bytes fail here, because label 147 has no allocator to serve it.
    std::string out = CaptureStdout([] { EXPECT_EQ(nullptr, MallocWithLabel(16, 16, 147, 0, "F", 1)); });
    EXPECT_NE(std::string::npos, out.find("with 16 alignment. MemoryLabel: Custom\n")) << out;
}

TEST(MemoryManager, NullOptionAndSizeZeroStayQuiet)
{
    LogRecorder log;
    // Two different reasons for null without a report: the option, or the macro that behaves like
    // it, silences a real failure, while a request for zero bytes is not treated as a failure at
    // all. The failed reallocation leaves p allocated, so it is still freed.
    std::string out = CaptureStdout([] {
        EXPECT_EQ(nullptr, MallocWithLabel(kHugeSize, 16, kMemDefault, kAllocateOptionReturnNullIfOutOfMemory, "F", 1));
        EXPECT_EQ(nullptr, MallocWithLabel(0, 16, kMemDefault, 0, "F", 1));
        EXPECT_EQ(nullptr, VORNA_MALLOC_NULL(kMemNewDelete, kHugeSize));
        void* p = MallocWithLabel(8, 16, kMemDefault, 0, "F", 1);
        EXPECT_EQ(nullptr, ReallocWithLabel(p, kHugeSize, 16, kMemDefault, kAllocateOptionReturnNullIfOutOfMemory, "F", 1));
        FreeWithLabel(p, kMemDefault);
    });
    EXPECT_EQ("", out);
    EXPECT_EQ(0u, log.Size());
}

TEST(MemoryManager, FailedReallocationKeepsTheOldBlock)
{
    // One label for each of three different allocators, since each has to keep the old block by
    // itself.
    const MemLabelId labels[] = { kMemDefault, kMemNewDelete, kMemBaseObject };
    for (MemLabelId label : labels)
    {
        char* p = static_cast<char*>(MallocWithLabel(64, 16, label, 0, "F", 1));
        ASSERT_NE(nullptr, p);
        memset(p, 0x5A, 64);
        // The result is only compared and never stored in p; overwriting p with null would lose
        // the block that is still live.
        std::string out = CaptureStdout([&] { EXPECT_EQ(nullptr, ReallocWithLabel(p, kHugeSize, 16, label, 0, "F", 2)); });
        EXPECT_NE(std::string::npos, out.find("Could not allocate memory: System out of memory!\n"));
        EXPECT_TRUE(GetMemoryManager().GetAllocator(label)->Contains(p));
        for (int i = 0; i < 64; i++)
            ASSERT_EQ(0x5A, static_cast<unsigned char>(p[i]));
        FreeWithLabel(p, label);
    }
}

TEST(MemoryManager, ReallocationKeepsContentsAndFindsTheOwner)
{
    char* p = static_cast<char*>(MallocWithLabel(10, 16, kMemBaseObject, 0, "F", 1));
    // Copies the ten letters without a terminator, hence memcmp rather than a string comparison
    // below.
    memcpy(p, "abcdefghij", 10);
    // Wrong label: the owner is found by the pointer.
    char* q = static_cast<char*>(ReallocWithLabel(p, 5000, 16, kMemDefault, 0, "F", 2));
    ASSERT_NE(nullptr, q);
    EXPECT_EQ(0, memcmp(q, "abcdefghij", 10));
    // The block stays with the allocator that owned it instead of moving to the one named by the
    // label.
    EXPECT_TRUE(AllocatorNamed("ALLOC_GAMEOBJECT").Contains(q));
    EXPECT_EQ(5000u, AllocatorNamed("ALLOC_GAMEOBJECT").GetPtrSize(q));
    FreeWithLabel(q, kMemBaseObject);

    // A block no allocator owns is reallocated by the system.
    char* m = static_cast<char*>(malloc(4));
    // The four bytes include the terminator, so the string comparison after the move is valid.
    memcpy(m, "xyz", 4);
    char* n = static_cast<char*>(ReallocWithLabel(m, 100, 16, kMemDefault, 0, "F", 3));
    ASSERT_NE(nullptr, n);
    EXPECT_STREQ("xyz", n);
    // The result is still a system block that no allocator knows, so it is released with plain
    // free.
    EXPECT_EQ(nullptr, GetMemoryManager().GetAllocatorContainingPointer(n));
    free(n);
}

TEST(MemoryManager, ReallocationToZeroReleasesTheBlock)
{
    size_t before = UsedBytes("ALLOC_DEFAULT");
    void* p = MallocWithLabel(100, 16, kMemDefault, 0, "F", 1);
    // Null means success here: the block is gone and nothing is printed. The caller must not free
    // p again.
    std::string out = CaptureStdout([&] { EXPECT_EQ(nullptr, ReallocWithLabel(p, 0, 16, kMemDefault, 0, "F", 2)); });
    EXPECT_EQ("", out);
    EXPECT_EQ(before, UsedBytes("ALLOC_DEFAULT"));
}

TEST(MemoryManager, FreeWithTheWrongLabelFreesThroughTheOwner)
{
    size_t before = UsedBytes("ALLOC_GAMEOBJECT");
    void* p = MallocWithLabel(48, 16, kMemBaseObject, 0, "F", 1);
    EXPECT_EQ(before + 48, UsedBytes("ALLOC_GAMEOBJECT"));
    EXPECT_EQ(&AllocatorNamed("ALLOC_GAMEOBJECT"), GetMemoryManager().GetAllocatorContainingPointer(p));
    // The default label names the wrong allocator. If the free went by label, the bytes would stay
    // charged to the game object allocator.
    FreeWithLabel(p, kMemDefault, "F", 2);
    EXPECT_EQ(before, UsedBytes("ALLOC_GAMEOBJECT"));
    EXPECT_FALSE(AllocatorNamed("ALLOC_GAMEOBJECT").Contains(p));

    // Nobody owns a plain malloc block: it goes back to the system.
    void* m = malloc(32);
    EXPECT_EQ(nullptr, GetMemoryManager().GetAllocatorContainingPointer(m));
    FreeWithLabel(m, kMemDefault);
    // Freeing null is allowed and does nothing.
    FreeWithLabel(nullptr, kMemDefault);
}

TEST(MemoryManager, OddAlignmentsAreRaisedToAPowerOfTwo)
{
    const size_t alignments[] = { 0, 1, 3, 24, 48, 100 };
    for (size_t align : alignments)
    {
        void* p = MallocWithLabel(40, align, kMemDefault, 0, "F", 1);
        ASSERT_NE(nullptr, p) << align;
        // Finds the lowest power of two that is not below the request: 3 gives 4, 24 gives 32, 48
        // gives 64 and 100 gives 128. For 0 it stays 1, which any address satisfies.
        size_t expected = 1;
        while (expected < align)
            expected <<= 1;
        EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(p) % expected) << align;
        FreeWithLabel(p, kMemDefault);
    }
}

namespace
{
struct First
{
    virtual ~First() {}
    int a = 1;
};
// As the second base with a virtual destructor of its own, it sits at a non-zero offset inside
// Both, so a pointer to it differs from the address that was allocated.
struct Second
{
    virtual ~Second() {}
    int b = 2;
};
struct Both : First, Second
{
    // The counter belongs to the caller and must outlive the object, since the destructor writes
    // to it.
    explicit Both(int* destroyed) : m_Destroyed(destroyed) {}
    ~Both() override { ++*m_Destroyed; }
    int* m_Destroyed;
};
struct Plain
{
    Plain() : value(7) {}
    int value;
};
} // namespace

TEST(MemoryManager, LabelledNewAndDelete)
{
    size_t before = UsedBytes("ALLOC_GAMEOBJECT");
    int destroyed = 0;
    Second* second = VORNA_NEW(Both, kMemBaseObject)(&destroyed);
    EXPECT_GT(UsedBytes("ALLOC_GAMEOBJECT"), before);
    // dynamic_cast to void* yields the start of the complete object. The inequality proves that
    // second points into the middle of the block, which makes the delete below a real test of
    // recovering the allocated address.
    EXPECT_NE(static_cast<void*>(second), dynamic_cast<void*>(second));
    // Deleting through a secondary base frees the block that was allocated.
    VORNA_DELETE(second, kMemBaseObject);
    EXPECT_EQ(1, destroyed);
    EXPECT_EQ(before, UsedBytes("ALLOC_GAMEOBJECT"));

    Plain* plain = VORNA_NEW(Plain, kMemBaseObject);
    EXPECT_EQ(7, plain->value);
    VORNA_DELETE(plain, kMemBaseObject);
    // Deleting null runs no destructor and leaves the count unchanged.
    VORNA_DELETE(static_cast<Plain*>(nullptr), kMemBaseObject);
    EXPECT_EQ(before, UsedBytes("ALLOC_GAMEOBJECT"));
}

TEST(MemoryManager, LabelledNewFailureYieldsNull)
{
    Plain* plain = nullptr;
    // Label 147 has no allocator, so there is no memory to construct in. The constructor of Plain
    // writes a member and must be skipped for the null to come back.
    std::string out = CaptureStdout([&] { plain = VORNA_NEW(Plain, 147); });
    EXPECT_EQ(nullptr, plain);
    EXPECT_NE(std::string::npos, out.find("MemoryLabel: Custom"));
}

#if !defined(VORNA_PLAIN_NEW)
TEST(MemoryManager, GlobalNewAndDeleteUseTheNewDeleteAllocator)
{
    BaseAllocator& newDelete = AllocatorNamed("IOS new_delete");
    int* one = new int(5);
    int* many = new int[100];
    // A zero-size request must still give a non-null pointer of its own; here such a block holds
    // at least 4 bytes.
    void* empty = ::operator new(0);
    EXPECT_TRUE(newDelete.Contains(one));
    EXPECT_TRUE(newDelete.Contains(many));
    EXPECT_TRUE(newDelete.Contains(empty));
    EXPECT_GE(newDelete.GetPtrSize(empty), 4u);
    delete one;
    delete[] many;
    ::operator delete(empty);
    EXPECT_FALSE(newDelete.Contains(one));

    // The nothrow form has to use the same allocator, because the block can reach either form of
    // delete.
    void* nothrow = ::operator new(16, std::nothrow);
    EXPECT_TRUE(newDelete.Contains(nothrow));
    ::operator delete(nothrow, std::nothrow);
}

TEST(MemoryManager, GlobalNewThrowsAfterTheReport)
{
    // The volatile size and sink keep the compiler from working out the request in advance or
    // dropping the allocations as unused. The sink stays null because the throw happens before the
    // assignment.
    volatile size_t huge = kHugeSize;
    void* volatile sink = nullptr;
    int threw = 0;
    std::string out = CaptureStdout([&] {
        try { sink = ::operator new[](huge); }
        catch (const std::bad_alloc&) { threw++; }
        try { sink = ::operator new(huge); }
        catch (const std::bad_alloc&) { threw++; }
        // The nothrow form turns the failure into null, so it adds nothing to the two exceptions
        // counted below.
        EXPECT_EQ(nullptr, ::operator new(huge, std::nothrow));
    });
    EXPECT_EQ(2, threw);
    EXPECT_EQ(nullptr, sink);
    // The file field names the kind of operator and the line is 0, as a global new has no call
    // site to report. The line break after "New" in the second search keeps it from matching the
    // array form.
    EXPECT_NE(std::string::npos, out.find("MemoryLabel: NewDelete\nAllocation happend at: Line:0 in Overloaded New[]\n"));
    EXPECT_NE(std::string::npos, out.find("Allocation happend at: Line:0 in Overloaded New\n"));
}
#endif

TEST(MemoryManager, ManyThreadsAllocateAndFreeConcurrently)
{
    const MemLabelId labels[] = { kMemDefault, kMemNewDelete, kMemBaseObject, kMemDefaultTemp };
    // The new_delete allocator is left out of the sum: where global new is routed to it, the
    // thread vector's own storage would still be counted at the end.
    size_t before = UsedBytes("ALLOC_DEFAULT") + UsedBytes("ALLOC_GAMEOBJECT");
    std::atomic<int> failures(0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; t++)
    {
        threads.emplace_back([&, t] {
            // Each thread has its own stack, so the temporary label is served differently from the
            // other three while all threads share the remaining allocators.
            ScopedThreadStack stack(MemoryManager::kThreadStackSize);
            std::vector<std::pair<unsigned char*, size_t> > live;
            unsigned seed = 1234u + t;
            for (int i = 0; i < 4000; i++)
            {
                seed = seed * 1103515245u + 12345u;
                // The label is drawn afresh at each step and also passed to the free, so it often
                // differs from the one the block was allocated with. The frees thus exercise the
                // owner lookup under contention.
                MemLabelId label = labels[(seed >> 8) % 4];
                if (live.size() < 64 && (seed >> 16) % 3 != 0)
                {
                    size_t size = 1 + (seed >> 4) % 3000;
                    unsigned char* p = static_cast<unsigned char*>(MallocWithLabel(size, 16, label, 0, "F", 1));
                    // Each thread fills with its own non-zero value, 1 to 4, so a block handed to
                    // two threads at once would show foreign bytes.
                    memset(p, t + 1, size);
                    live.push_back(std::make_pair(p, size));
                }
                else if (!live.empty())
                {
                    size_t index = (seed >> 3) % live.size();
                    unsigned char* p = live[index].first;
                    // Samples every 97th byte, starting with the first, to keep the check cheap.
                    // The counter is atomic because all four threads add to it.
                    for (size_t k = 0; k < live[index].second; k += 97)
                        failures += p[k] != t + 1;
                    FreeWithLabel(p, label);
                    live.erase(live.begin() + index);
                }
            }
            // Runs before the scoped stack is destroyed, so that blocks living on it are returned
            // while it still exists.
            for (auto& block : live)
                FreeWithLabel(block.first, kMemDefault);
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(0, failures.load());
    EXPECT_EQ(before, UsedBytes("ALLOC_DEFAULT") + UsedBytes("ALLOC_GAMEOBJECT"));
}

TEST(MemoryManager, EachLabelCountsItsLiveBytesAndItsPeak)
{
    MemoryManager& manager = GetMemoryManager();
    // Labels nothing else in the process allocates under.
    const MemLabelId first = kMemWiiNand, second = kMemWiiVI, gfx = kMemPS3VideoMemory;
    const size_t firstBefore = manager.GetLabelBytes(first), secondBefore = manager.GetLabelBytes(second);
    char* p = static_cast<char*>(MallocWithLabel(1000, 16, first, 0, __FILE__, __LINE__));
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(firstBefore + 1000, manager.GetLabelBytes(first));
    // The peak may be higher from earlier use, so it is only bounded from below.
    EXPECT_LE(firstBefore + 1000, manager.GetLabelPeakBytes(first));
    p = static_cast<char*>(ReallocWithLabel(p, 3000, 64, first, 0, __FILE__, __LINE__));
    ASSERT_NE(nullptr, p);
    // The resize replaces the old charge: 1000 becomes 3000, not 4000, and the stricter alignment
    // of 64 adds nothing.
    EXPECT_EQ(firstBefore + 3000, manager.GetLabelBytes(first));
    // A reallocation under another label moves the block's bytes to it.
    p = static_cast<char*>(ReallocWithLabel(p, 500, 16, second, 0, __FILE__, __LINE__));
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(firstBefore, manager.GetLabelBytes(first));
    EXPECT_EQ(secondBefore + 500, manager.GetLabelBytes(second));
    // Freed with the wrong label, the block leaves the label it was charged to.
    FreeWithLabel(p, first);
    // The 500 bytes leave the second label, to which the reallocation charged them. Taking them
    // from the label passed to the free would have pushed this count below its start.
    EXPECT_EQ(firstBefore, manager.GetLabelBytes(first));
    EXPECT_EQ(secondBefore, manager.GetLabelBytes(second));
    EXPECT_LE(firstBefore + 3000, manager.GetLabelPeakBytes(first));

    // The graphics allocator's labels and a label served by another allocator count alike.
    const size_t gfxBefore = manager.GetLabelBytes(kMemTexture);
    void* texture = MallocWithLabel(4096, 32, kMemTexture, 0, __FILE__, __LINE__);
    // Accepts a larger charge than the 4096 requested; the release must then take away exactly
    // what was added.
    EXPECT_LE(gfxBefore + 4096, manager.GetLabelBytes(kMemTexture));
    FreeWithLabel(texture, gfx);
    EXPECT_EQ(gfxBefore, manager.GetLabelBytes(kMemTexture));
    EXPECT_EQ(0u, manager.GetLabelBytes(kMemFirstCustomLabel));
}

TEST(MemoryManager, NewDeleteCountsTheSystemBlocksAndTemporaryStacksCountNothing)
{
    MemoryManager& manager = GetMemoryManager();
    std::thread([&] {
        // Read inside the new thread, after the allocations that starting it may have made.
        const size_t before = manager.GetLabelBytes(kMemNewDelete);
        std::vector<char>* block = new std::vector<char>();
        // Lets the charge exceed the object's size, since the size recorded for a block can be
        // larger than the request.
        EXPECT_LE(before + sizeof(std::vector<char>), manager.GetLabelBytes(kMemNewDelete));
        delete block;
        EXPECT_EQ(before, manager.GetLabelBytes(kMemNewDelete));

        // Without a stack the temporary twin is served and counted by the default allocator.
        const size_t temp = manager.GetLabelBytes(kMemWiiHBMTemp);
        void* p = MallocWithLabel(200, 16, kMemWiiHBMTemp, 0, __FILE__, __LINE__);
        EXPECT_EQ(temp + 200, manager.GetLabelBytes(kMemWiiHBMTemp));
        FreeWithLabel(p, kMemWiiHBMTemp);
        EXPECT_EQ(temp, manager.GetLabelBytes(kMemWiiHBMTemp));
        ScopedThreadStack stack(4096);
        p = MallocWithLabel(200, 16, kMemWiiHBMTemp, 0, __FILE__, __LINE__);
        // The same label and size as before the stack existed, but the block now comes from the
        // stack, so the label's count does not move.
        EXPECT_EQ(temp, manager.GetLabelBytes(kMemWiiHBMTemp));
        FreeWithLabel(p, kMemWiiHBMTemp);
    }).join();
}

TEST(MemoryManager, ConcurrentLabelledBlocksLeaveTheCountsWhereTheyWere)
{
    MemoryManager& manager = GetMemoryManager();
    const size_t before = manager.GetLabelBytes(kMemWiiInput);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; t++)
        threads.emplace_back([] {
            for (int i = 0; i < 2000; i++)
            {
                void* p = MallocWithLabel(16 + i % 300, 16, kMemWiiInput, 0, __FILE__, __LINE__);
                // Sizes of 16 to 315 bytes all end at 400, so each round changes the label's count
                // three times. An update lost between threads would leave the final count off.
                p = ReallocWithLabel(p, 400, 16, kMemWiiInput, 0, __FILE__, __LINE__);
                FreeWithLabel(p, kMemWiiInput);
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    // Read after all joins, when no block of this test is live any more.
    EXPECT_EQ(before, manager.GetLabelBytes(kMemWiiInput));
    EXPECT_LE(before + 400, manager.GetLabelPeakBytes(kMemWiiInput));
    // At most four blocks of 400 bytes are live at once, 1600 in all. A reallocation that charged
    // the old and new sizes together could push the peak past that: 315 + 400 is 715 for one
    // thread.
    EXPECT_GE(4 * 400u + before, manager.GetLabelPeakBytes(kMemWiiInput));
}
