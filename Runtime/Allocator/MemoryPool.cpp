/*
 * Pops blocks from a last-in, first-out list threaded through the free blocks themselves, and
 * pushes them back on release. Allocate calls AllocNewBubble only when that list is empty.
 * m_Bubbles records each bubble for DeallocateAll, which also resets the list head, so the pool
 * can be used again afterwards.
 */
#include "Runtime/Allocator/MemoryPool.h"

#include <string.h>

#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

// A free block holds the link to the next one in its first word.
static void* NextFreeBlock(void* block)
{
    void* next;
    // Copied as bytes because a block size of 12, say, puts the second block at an offset that is
    // misaligned for a pointer.
    memcpy(&next, block, sizeof(next));
    return next;
}

static void SetNextFreeBlock(void* block, void* next)
{
    memcpy(block, &next, sizeof(next));
}

// With 8-byte pointers, a blockSize of 4 becomes 8, and a bubbleSize of 100 then yields 12 blocks
// with 4 bytes unused.
MemoryPool::MemoryPool(bool threadCheck, const char* name, int blockSize, int bubbleSize, MemLabelId label)
    : m_BlockSize(blockSize > int(sizeof(void*)) ? size_t(blockSize) : sizeof(void*))
    , m_BubbleSize(bubbleSize > 0 ? size_t(bubbleSize) : 0)
    , m_BlocksPerBubble(m_BubbleSize / m_BlockSize)
    , m_Bubbles(label)
    , m_HeadOfFreeList(NULL)
    , m_Label(label)
{
}

MemoryPool::~MemoryPool()
{
    DeallocateAll();
}

void* MemoryPool::Allocate(size_t size)
{
    if (size > m_BlockSize)
    {
        ErrorString(Format("requested larger amount than block size! requested: %d, blocksize: %d", int(size),
                           int(m_BlockSize)));
        return NULL;
    }
    if (m_HeadOfFreeList == NULL)
        AllocNewBubble();
    void* block = m_HeadOfFreeList;
    if (block != NULL)
        m_HeadOfFreeList = NextFreeBlock(block);
    return block;
}

void MemoryPool::AllocNewBubble()
{
    // A bubble smaller than one block leaves Allocate returning NULL; going on would wrap the last
    // block's index below.
    if (m_BlocksPerBubble == 0)
        return;
    char* bubble = static_cast<char*>(MallocWithLabel(m_BubbleSize, kDefaultMemoryAlignment, m_Label,
                                                      kAllocateOptionNone, "Runtime/Allocator/MemoryPool", __LINE__));
    if (bubble == NULL)
    {
        LogMessage("out of memory!", 0, __FILE__, __LINE__, kError);
        return;
    }
    try
    {
        // Recorded before its blocks are linked, so on failure the bubble can be freed without the
        // free list pointing into it.
        m_Bubbles.push_back(bubble);
    }
    catch (const std::bad_alloc&)
    {
        FreeWithLabel(bubble, m_Label);
        LogMessage("out of memory!", 0, __FILE__, __LINE__, kError);
        return;
    }
    for (size_t i = 0; i + 1 < m_BlocksPerBubble; i++)
        SetNextFreeBlock(bubble + i * m_BlockSize, bubble + (i + 1) * m_BlockSize);
    SetNextFreeBlock(bubble + (m_BlocksPerBubble - 1) * m_BlockSize, m_HeadOfFreeList);
    m_HeadOfFreeList = bubble;
}

void MemoryPool::Deallocate(void* block)
{
    if (block == NULL)
        return;
    SetNextFreeBlock(block, m_HeadOfFreeList);
    m_HeadOfFreeList = block;
}

void MemoryPool::DeallocateAll()
{
    for (size_t i = 0; i < m_Bubbles.size(); i++)
        FreeWithLabel(m_Bubbles[i], m_Label);
    m_Bubbles.clear();
    m_HeadOfFreeList = NULL;
}
