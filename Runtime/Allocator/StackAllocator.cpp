/*
 * Serves allocations from one fixed block, stack fashion, and falls back to heap blocks when it is
 * full. A header in front of each payload links to the previous allocation, so m_LastAlloc heads a
 * chain from newest to oldest that Allocate extends and Deallocate shortens. Once an allocation
 * has overflowed, later ones overflow too until it is popped, so overflow entries sit at the
 * newest end of the chain. No lock is taken here.
 */
#include "Runtime/Allocator/Private/StackAllocator.h"

#include <string.h>

#include "Runtime/Allocator/Private/LowLevelAllocator.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Utilities/LogAssert.h"

// Keeps size << 1 within size_t, which leaves the low bit of the header's size word for the
// released flag: a released 24-byte block holds 49.
static const size_t kMaxStackAllocationSize = ~size_t(0) >> 2;

StackAllocator::StackAllocator(size_t blockSize, const char* name)
    : BaseAllocator(name)
    , m_Block(static_cast<char*>(LowLevelAllocator::Malloc(blockSize)))
    , m_LastAlloc(NULL)
{
    m_TotalReservedMemory = m_Block != NULL ? blockSize : 0;
}

StackAllocator::~StackAllocator()
{
    // Live allocations go with the block; overflow blocks are given back to the heap.
    for (char* p = m_LastAlloc; p != NULL;)
    {
        // Copied out first, because the header lies inside the block that may be freed next.
        Header header = ReadHeader(p);
        if (!InBlock(header.start))
            FreeWithLabel(header.start, kMemTempOverflow);
        p = header.previous;
    }
    LowLevelAllocator::Free(m_Block);
}

StackAllocator::Header StackAllocator::ReadHeader(const void* p)
{
    Header header;
    // Copied bytewise, since a payload with a small alignment can leave its header at an address
    // unfit for direct access.
    memcpy(&header, static_cast<const char*>(p) - kHeaderSize, sizeof(header));
    return header;
}

void StackAllocator::WriteHeader(void* p, const Header& header)
{
    memcpy(static_cast<char*>(p) - kHeaderSize, &header, sizeof(header));
}

bool StackAllocator::InBlock(const void* p) const
{
    const char* c = static_cast<const char*>(p);
    return m_Block != NULL && c >= m_Block && c < BlockEnd();
}

char* StackAllocator::Top() const
{
    // The top is derived from the newest allocation, not stored. If that one overflowed, the
    // result lies outside m_Block and Allocate goes to the heap again.
    if (m_LastAlloc == NULL)
        return m_Block;
    return m_LastAlloc + SizeOf(ReadHeader(m_LastAlloc));
}

void* StackAllocator::Allocate(size_t size, size_t align)
{
    if (!IsPowerOfTwoAlignment(align) || size > kMaxStackAllocationSize)
        return NULL;
    // Rounded up so that the payload behind it is aligned as well; a 24-byte header with align 16
    // would put the payload 32 bytes after start.
    size_t headerSize = AlignUp(kHeaderSize, align);
    size_t total = AlignUp(size + headerSize, align);
    char* start = reinterpret_cast<char*>(AlignUp(reinterpret_cast<uintptr_t>(Top()), align));
    // Strictly less, so the new top stays inside the block.
    if (!(InBlock(start) && total < size_t(BlockEnd() - start)))
    {
        // The caller's MallocWithLabel reports a failure, so this one stays quiet.
        start = static_cast<char*>(MallocWithLabel(total, align, kMemTempOverflow,
                                                   kAllocateOptionReturnNullIfOutOfMemory, __FILE__, __LINE__));
        if (start == NULL)
            return NULL;
    }
    char* p = start + headerSize;
    Header header = { size << 1, m_LastAlloc, start };
    WriteHeader(p, header);
    m_LastAlloc = p;
    RegisterAllocationData(size, kHeaderSize);
    return p;
}

void StackAllocator::PopLast()
{
    Header header = ReadHeader(m_LastAlloc);
    m_LastAlloc = header.previous;
    if (!InBlock(header.start))
        FreeWithLabel(header.start, kMemTempOverflow);
}

void StackAllocator::Deallocate(void* p)
{
    if (p == NULL)
        return;
    Header header = ReadHeader(p);
    if (IsReleased(header))
        return;
    RegisterDeallocationData(SizeOf(header), kHeaderSize);
    // Only the newest allocation can be popped. Others are marked and go once they become the
    // newest: with A, B and C live, freeing B marks it, and freeing C then pops both C and B.
    if (p != m_LastAlloc)
    {
        header.sizeAndReleased |= 1;
        WriteHeader(p, header);
        return;
    }
    PopLast();
    while (m_LastAlloc != NULL && IsReleased(ReadHeader(m_LastAlloc)))
        PopLast();
}

void* StackAllocator::MoveAllocation(void* p, size_t oldSize, size_t size, size_t align)
{
    // The copy becomes the newest allocation, so freeing p merely marks it, and its space returns
    // after the copy is popped. If Allocate fails, p is left as it was.
    void* q = Allocate(size, align);
    if (q == NULL)
        return NULL;
    memcpy(q, p, oldSize < size ? oldSize : size);
    Deallocate(p);
    return q;
}

void* StackAllocator::Reallocate(void* p, size_t size, size_t align)
{
    if (p == NULL)
        return Allocate(size, align);
    if (!IsPowerOfTwoAlignment(align) || size > kMaxStackAllocationSize)
        return NULL;
    char* c = static_cast<char*>(p);
    Header header = ReadHeader(p);
    size_t oldSize = SizeOf(header);

    // Resizing in place needs the newest allocation, inside the block, at an address that already
    // suits align. With an old size of 100 and 50 bytes left past the aligned top, sizes up to 149
    // stay put.
    if (c == m_LastAlloc && InBlock(c) && (reinterpret_cast<uintptr_t>(c) & (align - 1)) == 0)
    {
        char* alignedTop = reinterpret_cast<char*>(AlignUp(reinterpret_cast<uintptr_t>(c + oldSize), align));
        char* blockEnd = BlockEnd();
        size_t left = alignedTop < blockEnd ? size_t(blockEnd - alignedTop) : 0;
        if (oldSize + left > size)
        {
            RegisterDeallocationData(oldSize, kHeaderSize);
            header.sizeAndReleased = size << 1;
            WriteHeader(p, header);
            RegisterAllocationData(size, kHeaderSize);
            return p;
        }
    }

    if (InBlock(c))
        return MoveAllocation(p, oldSize, size, align);

    // An overflow allocation keeps its place in the chain; its heap block grows under it.
    size_t headerSize = AlignUp(kHeaderSize, align);
    // The heap realloc moves raw bytes, so the payload must keep its offset under the new
    // alignment; otherwise it is copied.
    if (size_t(c - header.start) != headerSize)
        return MoveAllocation(p, oldSize, size, align);
    char* start = static_cast<char*>(ReallocWithLabel(header.start, AlignUp(size + headerSize, align), align,
                                                      kMemTempOverflow, kAllocateOptionReturnNullIfOutOfMemory,
                                                      __FILE__, __LINE__));
    if (start == NULL)
        return NULL;
    char* q = start + headerSize;
    Header moved = { size << 1, header.previous, start };
    WriteHeader(q, moved);
    RegisterDeallocationData(oldSize, kHeaderSize);
    RegisterAllocationData(size, kHeaderSize);

    if (c == m_LastAlloc)
    {
        m_LastAlloc = q;
        return q;
    }
    // The next newer entry still links to the old address and is relinked to the new one.
    for (char* e = m_LastAlloc; e != NULL && !InBlock(e);)
    {
        Header entry = ReadHeader(e);
        if (entry.previous == c)
        {
            entry.previous = q;
            WriteHeader(e, entry);
            return q;
        }
        e = entry.previous;
    }
    LogMessage("Allocation no found in temp allocation list", 0, __FILE__, __LINE__, kGraveError);
    return q;
}

bool StackAllocator::Contains(const void* p)
{
    // Any address in the block counts, while an overflow allocation is matched by its payload
    // start alone.
    if (InBlock(p))
        return true;
    for (char* e = m_LastAlloc; e != NULL && !InBlock(e); e = ReadHeader(e).previous)
    {
        if (e == p)
            return true;
    }
    return false;
}

size_t StackAllocator::GetPtrSize(const void* p) const
{
    return SizeOf(ReadHeader(p));
}
