#pragma once

#include <stddef.h>

#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Allocator/dynamic_array.h"

// Hands out blocks of one size from larger bubbles; free blocks form a singly linked list.
// Bubbles are only given back all at once. Not synchronised.
class MemoryPool
{
public:
    MemoryPool(bool threadCheck, const char* name, int blockSize, int bubbleSize, MemLabelId label);
    ~MemoryPool();
    MemoryPool(const MemoryPool&) = delete;
    MemoryPool& operator=(const MemoryPool&) = delete;

    void* Allocate(size_t size);
    void* Allocate() { return Allocate(m_BlockSize); }
    void Deallocate(void* block);
    // Frees every bubble; blocks handed out earlier become invalid.
    void DeallocateAll();

    size_t GetBlockSize() const { return m_BlockSize; }
    size_t GetBubbleSize() const { return m_BubbleSize; }
    size_t GetBlocksPerBubble() const { return m_BlocksPerBubble; }
    size_t GetBubbleCount() const { return m_Bubbles.size(); }

private:
    void AllocNewBubble();

    size_t m_BlockSize;
    size_t m_BubbleSize;
    size_t m_BlocksPerBubble;
    dynamic_array<void*> m_Bubbles;
    void* m_HeadOfFreeList;
    MemLabelId m_Label;
};
