/*
 * Routes navigation allocations through a replaceable pair of hooks that default to the engine's
 * labelled allocator.
 */
#include "Runtime/NavMesh/Recast/NavMemory.h"

#include "Runtime/Allocator/MemoryMacros.h"

namespace
{
// The navigation core's blocks are labelled like every other engine allocation.
void* DefaultNavAlloc(size_t size)
{
    return MallocWithLabel(size, 4, kMemNavigation, 0, __FILE__, 61);
}

void DefaultNavFree(void* ptr)
{
    FreeWithLabel(ptr, kMemNavigation);
}

NavAllocFunc s_NavAlloc = DefaultNavAlloc;
NavFreeFunc s_NavFree = DefaultNavFree;
}

void NavSetAllocHooks(NavAllocFunc allocFunc, NavFreeFunc freeFunc)
{
    // Blocks go to whichever free hook is installed when they are released, so swap hooks only
    // while no block is outstanding.
    s_NavAlloc = allocFunc ? allocFunc : DefaultNavAlloc;
    s_NavFree = freeFunc ? freeFunc : DefaultNavFree;
}

void* NavAlloc(size_t size)
{
    return s_NavAlloc(size);
}

void NavFree(void* ptr)
{
    if (ptr)
        s_NavFree(ptr);
}
