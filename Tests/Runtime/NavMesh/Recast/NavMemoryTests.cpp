/*
 * Checks that the navigation objects take and return their memory through the replaceable hooks,
 * and that a hook returning null surfaces as a null object or an out-of-memory status. The hooks
 * are global state, so a HookGuard in each test puts the defaults back.
 */
#include "Runtime/NavMesh/Recast/NavMemory.h"
#include "Runtime/NavMesh/Recast/NavMeshQuery.h"
#include "Runtime/NavMesh/Recast/TiledNavMesh.h"
#include "Runtime/Allocator/BaseAllocator.h"
#include "Runtime/Allocator/MemoryManager.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
// Shared by the two counting hooks and global, so the test that compares them resets both first.
int s_Allocs = 0;
int s_Frees = 0;

void* CountingAlloc(size_t size)
{
    s_Allocs++;
    return std::malloc(size);
}

void CountingFree(void* ptr)
{
    s_Frees++;
    std::free(ptr);
}

void* FailingAlloc(size_t)
{
    return nullptr;
}

struct HookGuard
{
    // Runs on an early return from a failed ASSERT too; otherwise later tests would allocate
    // through this test's hooks.
    ~HookGuard() { NavSetAllocHooks(nullptr, nullptr); }
};

TEST(NavMemory, EveryObjectGoesThroughTheHooks)
{
    HookGuard guard;
    s_Allocs = s_Frees = 0;
    NavSetAllocHooks(CountingAlloc, CountingFree);

    TiledNavMesh* mesh = CreateTiledNavMesh();
    ASSERT_NE(nullptr, mesh);
    NavMeshParams params = {};
    params.tileWidth = params.tileHeight = 1;
    params.maxTiles = 4;
    params.maxPolys = 16;
    ASSERT_FALSE(NavStatusFailed(mesh->Init(params, 4)));
    NavMeshQuery* query = CreateNavMeshQuery();
    ASSERT_NE(nullptr, query);
    ASSERT_FALSE(NavStatusFailed(query->Init(mesh, 32)));
    // The query goes first because it was initialised on the mesh.
    DestroyNavMeshQuery(query);
    DestroyTiledNavMesh(mesh);

    EXPECT_GT(s_Allocs, 0);
    EXPECT_EQ(s_Allocs, s_Frees);

    // Must not reach the free hook, or the counts would differ by one.
    NavFree(nullptr);
    EXPECT_EQ(s_Allocs, s_Frees);
}

TEST(NavMemory, FailedAllocationsAreReported)
{
    HookGuard guard;
    NavSetAllocHooks(FailingAlloc, nullptr);
    EXPECT_EQ(nullptr, CreateTiledNavMesh());
    NavSetAllocHooks(nullptr, nullptr);

    // Both objects are made with the default hooks, so the failures below come from the
    // allocations inside Init.
    TiledNavMesh* mesh = CreateTiledNavMesh();
    NavMeshQuery* query = CreateNavMeshQuery();
    NavSetAllocHooks(FailingAlloc, nullptr);
    NavMeshParams params = {};
    params.tileWidth = params.tileHeight = 1;
    params.maxTiles = 4;
    params.maxPolys = 16;
    EXPECT_EQ(kNavFailure | kNavOutOfMemory, mesh->Init(params, 4));
    EXPECT_EQ(kNavFailure | kNavOutOfMemory, query->Init(mesh, 32));
    NavSetAllocHooks(nullptr, nullptr);
    DestroyNavMeshQuery(query);
    DestroyTiledNavMesh(mesh);
}
}

TEST(NavMemory, DefaultHooksUseTheNavigationLabel)
{
    HookGuard guard;
    NavSetAllocHooks(nullptr, nullptr);
    BaseAllocator* alloc = GetMemoryManager().GetAllocator(kMemNavigation);
    ASSERT_NE(nullptr, alloc);
    size_t before = alloc->GetAllocatedMemorySize();
    void* p = NavAlloc(100);
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(p) % 4);
    EXPECT_TRUE(alloc->Contains(p));
    // The allocator's total rises by exactly the 100 bytes asked for, with no overhead added.
    EXPECT_EQ(before + 100, alloc->GetAllocatedMemorySize());
    NavFree(p);
    EXPECT_EQ(before, alloc->GetAllocatedMemorySize());
}
