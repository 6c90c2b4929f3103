/*
 * Wraps the system heap with a prefix before each block that holds its size and a tag, so both can
 * be found from the pointer alone.
 */
#include "Runtime/Allocator/Private/LowLevelAllocator.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

void* LowLevelAllocator::Malloc(size_t size)
{
    // Without this test the sum would wrap and a tiny block would pass for a huge one.
    if (size > SIZE_MAX - kPrefixSize)
        return NULL;
    char* block = static_cast<char*>(malloc(size + kPrefixSize));
    if (block == NULL)
        return NULL;
    memcpy(block, &size, sizeof(size));
    const int64_t tag = 0;
    memcpy(block + 8, &tag, sizeof(tag));
    return block + kPrefixSize;
}

void* LowLevelAllocator::Realloc(void* p, size_t size)
{
    if (p == NULL)
        return Malloc(size);
    if (size > SIZE_MAX - kPrefixSize)
        return NULL;
    // realloc carries the prefix along, so the tag survives and just the size is rewritten. On
    // failure the old block stays valid.
    char* block = static_cast<char*>(realloc(static_cast<char*>(p) - kPrefixSize, size + kPrefixSize));
    if (block == NULL)
        return NULL;
    memcpy(block, &size, sizeof(size));
    return block + kPrefixSize;
}

void* LowLevelAllocator::Calloc(size_t count, size_t size)
{
    // In 64 bits, 2^62 items of 8 bytes would wrap to 0. The test for zero keeps the division
    // valid.
    if (size != 0 && count > SIZE_MAX / size)
        return NULL;
    void* p = Malloc(count * size);
    if (p != NULL)
        memset(p, 0, count * size);
    return p;
}

void LowLevelAllocator::Free(void* p)
{
    if (p == NULL)
        return;
    free(static_cast<char*>(p) - kPrefixSize);
}

void LowLevelAllocator::SetTag(void* p, int tag)
{
    // p - 8 is the word Malloc fills at block + 8, which holds only while kPrefixSize is 16.
    const int64_t word = tag;
    memcpy(static_cast<char*>(p) - 8, &word, sizeof(word));
}

int LowLevelAllocator::GetTag(const void* p)
{
    int64_t word;
    memcpy(&word, static_cast<const char*>(p) - 8, sizeof(word));
    return int(word);
}
