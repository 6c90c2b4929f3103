#pragma once

#include "Runtime/Allocator/BaseAllocator.h"

// A per-thread stack of temporary allocations in one block; requests that do not fit overflow to
// the heap under the TempOverflow label. Each allocation is preceded by a header of three words:
// size with the released flag in bit 0, the previous most recent allocation, the memory start.
class StackAllocator : public BaseAllocator
{
public:
    enum { kHeaderSize = 3 * sizeof(void*) };

    StackAllocator(size_t blockSize, const char* name);
    ~StackAllocator() override;

    void* Allocate(size_t size, size_t align) override;
    void* Reallocate(void* p, size_t size, size_t align) override;
    void Deallocate(void* p) override;
    bool Contains(const void* p) override;
    size_t GetPtrSize(const void* p) const override;
    bool IsThreadSafe() const override { return false; }

private:
    struct Header
    {
        size_t sizeAndReleased;
        char* previous;
        char* start;
    };
    static Header ReadHeader(const void* p);
    static void WriteHeader(void* p, const Header& header);
    static size_t SizeOf(const Header& header) { return header.sizeAndReleased >> 1; }
    static bool IsReleased(const Header& header) { return (header.sizeAndReleased & 1) != 0; }

    bool InBlock(const void* p) const;
    // The reserved bytes are the block's size.
    char* BlockEnd() const { return m_Block + m_TotalReservedMemory; }
    char* Top() const;
    void PopLast();
    void* MoveAllocation(void* p, size_t oldSize, size_t size, size_t align);

    char* m_Block;
    char* m_LastAlloc;
};
