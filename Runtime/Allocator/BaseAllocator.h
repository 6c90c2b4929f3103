#pragma once

#include <stddef.h>
#include <stdint.h>

inline bool IsPowerOfTwoAlignment(size_t align)
{
    return align != 0 && (align & (align - 1)) == 0;
}

// align must be a power of two.
inline uintptr_t AlignUp(uintptr_t value, size_t align)
{
    return (value + (align - 1)) & ~uintptr_t(align - 1);
}

// Base of every allocator: a name, an identifier and the usage statistics.
class BaseAllocator
{
public:
    explicit BaseAllocator(const char* name);
    virtual ~BaseAllocator() {}

    virtual void* Allocate(size_t size, size_t align) = 0;
    virtual void* Reallocate(void* p, size_t size, size_t align) { return NULL; }
    virtual void Deallocate(void* p) = 0;
    virtual bool Contains(const void* p) = 0;
    virtual bool CheckIntegrity() { return true; }
    virtual size_t GetAllocatedMemorySize() const { return m_TotalRequestedBytes; }
    virtual size_t GetAllocatorSizeTotalUsed() const { return m_TotalRequestedBytes + m_BookKeepingMemoryUsage; }
    virtual size_t GetReservedSizeTotal() const { return m_TotalReservedMemory; }
    virtual size_t GetPeakAllocatedMemorySize() const { return m_PeakRequestedBytes; }
    virtual void GetFreeBucketStatistics(unsigned* counts, int n) {}
    virtual void GetUsedBucketStatistics(unsigned* counts, int n) {}
    virtual size_t GetPtrSize(const void* p) const { return 0; }
    virtual void* GetAllocationHeader(const void* p) { return NULL; }
    virtual bool IsThreadSafe() const { return true; }
    // Makes room in the bookkeeping for about this many more blocks, so that a burst of
    // allocations (a level's objects) does not grow it block by block.
    virtual void ReserveBookkeeping(size_t allocations) {}
    virtual const char* GetName() const { return m_Name; }
    // The memory label a live block of this allocator is charged to and the bytes charged; false
    // when the allocator keeps no labels or the block was never charged.
    virtual bool GetBlockCharge(const void* p, int& label, size_t& size) const { return false; }
    // Charges a live block to a memory label (allocators that keep no labels ignore it).
    virtual void SetBlockLabel(void* p, int label) {}

    unsigned GetAllocatorIdentifier() const { return m_AllocatorIdentifier; }
    size_t GetBookKeepingMemoryUsage() const { return m_BookKeepingMemoryUsage; }
    size_t GetNumberOfAllocations() const { return m_NumAllocations; }

protected:
    void RegisterAllocationData(size_t requestedSize, size_t overhead);
    void RegisterDeallocationData(size_t requestedSize, size_t overhead);

    const char* m_Name;
    unsigned m_AllocatorIdentifier;
    size_t m_TotalRequestedBytes;
    size_t m_TotalReservedMemory;
    size_t m_BookKeepingMemoryUsage;
    size_t m_PeakRequestedBytes;
    size_t m_NumAllocations;
};
