#pragma once

#include <stddef.h>
#include <atomic>
#include <map>
#include <string>

#include "Runtime/Allocator/MemoryMacros.h"

class BaseAllocator;
class StackAllocator;
template<class T> class TLSAllocator;

// Maps every memory label to an allocator and owns the per-thread temporary stacks.
class MemoryManager
{
public:
    enum { kMaxAllocators = 16 };
    enum { kMainThreadStackSize = 256 * 1024, kThreadStackSize = 128 * 1024 };

    MemoryManager();

    void* Allocate(size_t size, size_t align, MemLabelId label, int options, const char* file, int line);
    void* Reallocate(void* p, size_t size, size_t align, MemLabelId label, int options, const char* file, int line);
    void Deallocate(void* p, MemLabelId label);

    BaseAllocator* GetAllocator(MemLabelId label);
    BaseAllocator* GetAllocatorContainingPointer(const void* p);
    int GetAllocatorCount() const { return m_NumAllocators; }
    BaseAllocator* GetAllocatorAtIndex(int index) const;

    // Gives the calling thread its temporary stack (the main thread 256 KiB, engine threads 128 KiB).
    void ThreadInitialize(size_t stackSize);
    void ThreadCleanup();
    void FrameMaintenance() {}

    // Makes room in the bookkeeping of the label's allocator for about this many more blocks.
    void ReserveBookkeeping(MemLabelId label, size_t allocations);

    // Blocks handed out under the label since start-up (a temporary twin counts apart); 0 for custom labels.
    size_t GetAllocationCount(MemLabelId label) const;

    // Appends the allocator statistics; the bucket table follows the allocator serving the label.
    void GetMemoryOverview(std::string& text, MemLabelId label);

    // Bytes live under a label now and at most since start-up, as the serving allocator sizes its
    // blocks (the system's block size for NewDelete). Blocks on the threads' temporary stacks are
    // not counted; 0 for custom labels.
    size_t GetLabelBytes(MemLabelId label) const;
    size_t GetLabelPeakBytes(MemLabelId label) const;
    // The same over every label together.
    size_t GetLabelledBytes() const { return m_LabelledBytes.load(std::memory_order_relaxed); }
    size_t GetLabelledPeakBytes() const { return m_LabelledPeak.load(std::memory_order_relaxed); }

private:
    void CountAllocation(MemLabelId label);
    void Charge(BaseAllocator* allocator, void* p, MemLabelId label);
    void Discharge(MemLabelId label, size_t size);
    void OutOfMemoryError(size_t size, size_t align, MemLabelId label, const char* file, int line);
    template<class String> void AppendMemoryOverview(String& text, MemLabelId label);

    TLSAllocator<StackAllocator>* m_FrameTempAllocator;
    BaseAllocator* m_Allocators[kMaxAllocators];
    int m_NumAllocators;
    BaseAllocator* m_AllocatorMap[kMemLabelCount];
    std::map<MemLabelId, BaseAllocator*> m_CustomAllocators;
    std::atomic<size_t> m_AllocationCounts[kMemLabelCount];
    std::atomic<size_t> m_LabelBytes[kMemLabelCount];
    std::atomic<size_t> m_LabelPeaks[kMemLabelCount];
    std::atomic<size_t> m_LabelledBytes;
    std::atomic<size_t> m_LabelledPeak;
};

// The manager, built in a static area on first use.
MemoryManager& GetMemoryManager();
