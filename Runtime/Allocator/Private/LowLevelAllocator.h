#pragma once

#include <stddef.h>

// The system layer under the default allocators: each block carries its size in a 16-byte prefix.
struct LowLevelAllocator
{
    enum { kPrefixSize = 16 };
    static void* Malloc(size_t size);
    static void* Realloc(void* p, size_t size);
    static void* Calloc(size_t count, size_t size);
    static void Free(void* p);
};
