/*
 * Gives each allocator its identifier and keeps its running totals of bytes, overhead and live
 * blocks.
 */
#include "Runtime/Allocator/BaseAllocator.h"

#include <atomic>

// Identifiers start at 16; thread stacks made later take the following numbers.
static std::atomic<unsigned> s_NextAllocatorIdentifier(16);

BaseAllocator::BaseAllocator(const char* name)
    : m_Name(name)
    , m_AllocatorIdentifier(s_NextAllocatorIdentifier.fetch_add(1, std::memory_order_relaxed))
    , m_TotalRequestedBytes(0)
    , m_TotalReservedMemory(0)
    , m_BookKeepingMemoryUsage(0)
    , m_PeakRequestedBytes(0)
    , m_NumAllocations(0)
{
}

// The peak follows requested bytes without overhead. Allocating 100 and 50, freeing 100 and
// allocating 30 leaves a total of 80 and a peak of 150.
void BaseAllocator::RegisterAllocationData(size_t requestedSize, size_t overhead)
{
    m_TotalRequestedBytes += requestedSize;
    m_BookKeepingMemoryUsage += overhead;
    if (m_TotalRequestedBytes > m_PeakRequestedBytes)
        m_PeakRequestedBytes = m_TotalRequestedBytes;
    m_NumAllocations++;
}

// Pass the sizes given at registration, or the unsigned totals drift or wrap.
void BaseAllocator::RegisterDeallocationData(size_t requestedSize, size_t overhead)
{
    m_TotalRequestedBytes -= requestedSize;
    m_BookKeepingMemoryUsage -= overhead;
    m_NumAllocations--;
}
