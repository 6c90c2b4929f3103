/*
 * Routes navigation memory through a replaceable pair of functions, malloc and free by default.
 */
#include "External/Recast/NavMemory.h"

#include <cstdlib>

namespace
{
void* DefaultNavAlloc(size_t size)
{
    return std::malloc(size);
}

void DefaultNavFree(void* ptr)
{
    std::free(ptr);
}

NavAllocFunc s_NavAlloc = DefaultNavAlloc;
NavFreeFunc s_NavFree = DefaultNavFree;
}

void NavSetAllocHooks(NavAllocFunc allocFunc, NavFreeFunc freeFunc)
{
    // Each null restores its own default; blocks still live go to the new free function.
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
