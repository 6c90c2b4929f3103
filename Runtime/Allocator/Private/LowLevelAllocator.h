#pragma once

#include <stddef.h>

// The system layer under the default allocators: each block carries its size in a 16-byte prefix,
// whose second word is a tag the allocator above may keep there (0 when made).
struct LowLevelAllocator
{
    enum { kPrefixSize = 16 };
    static void* Malloc(size_t size);
    static void* Realloc(void* p, size_t size);
    static void* Calloc(size_t count, size_t size);
    static void Free(void* p);
    static void SetTag(void* p, int tag);
    static int GetTag(const void* p);
};
