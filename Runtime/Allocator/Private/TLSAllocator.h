#pragma once

#include <pthread.h>

#include "Runtime/Allocator/BaseAllocator.h"

// Forwards to the calling thread's own allocator, kept in a thread-local slot.
template<class UnderlyingAllocator>
class TLSAllocator : public BaseAllocator
{
public:
    explicit TLSAllocator(const char* name);

    // Gives the calling thread an allocator of blockSize bytes unless it has one with a reserve.
    void ThreadInitialize(size_t blockSize);
    // Takes the calling thread's allocator out of its slot and deletes it.
    void ThreadCleanup();
    UnderlyingAllocator* GetCurrentAllocator() const;

    void* Allocate(size_t size, size_t align) override;
    void* Reallocate(void* p, size_t size, size_t align) override;
    void Deallocate(void* p) override;
    bool Contains(const void* p) override;
    size_t GetAllocatedMemorySize() const override;
    size_t GetAllocatorSizeTotalUsed() const override;
    size_t GetReservedSizeTotal() const override;
    size_t GetPtrSize(const void* p) const override;
    bool IsThreadSafe() const override { return false; }

private:
    pthread_key_t m_Key;
};
