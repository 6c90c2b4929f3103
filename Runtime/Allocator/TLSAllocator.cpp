/*
 * Gives each thread its own allocator, kept under a pthread key, and forwards calls to the one of
 * the calling thread, so no lock is taken here. A thread calls ThreadInitialize before it
 * allocates and ThreadCleanup when it is done; without the former, allocations return NULL, frees
 * do nothing and sizes read 0. A block has to be resized and freed on the thread that made it.
 */
#include "Runtime/Allocator/Private/TLSAllocator.h"

#include "Runtime/Allocator/Private/StackAllocator.h"

template<class UnderlyingAllocator>
TLSAllocator<UnderlyingAllocator>::TLSAllocator(const char* name)
    : BaseAllocator(name)
{
    // The key has no destructor, so a thread's exit does not free its stack; ThreadCleanup does.
    pthread_key_create(&m_Key, NULL);
}

template<class UnderlyingAllocator>
UnderlyingAllocator* TLSAllocator<UnderlyingAllocator>::GetCurrentAllocator() const
{
    return static_cast<UnderlyingAllocator*>(pthread_getspecific(m_Key));
}

template<class UnderlyingAllocator>
void TLSAllocator<UnderlyingAllocator>::ThreadInitialize(size_t blockSize)
{
    UnderlyingAllocator* current = GetCurrentAllocator();
    // A second call on a thread whose stack has a reserve keeps that stack and ignores the new
    // blockSize.
    if (current != NULL && current->GetReservedSizeTotal() != 0)
        return;
    // A stack without a reserve never served anything (its labels went to the default allocator).
    delete current;
    pthread_setspecific(m_Key, new UnderlyingAllocator(blockSize, "ALLOC_TEMP_THREAD"));
}

template<class UnderlyingAllocator>
void TLSAllocator<UnderlyingAllocator>::ThreadCleanup()
{
    UnderlyingAllocator* current = GetCurrentAllocator();
    // Cleared before the delete, so calls that come back to this object while the stack is being
    // destroyed find none.
    pthread_setspecific(m_Key, NULL);
    delete current;
}

template<class UnderlyingAllocator>
void* TLSAllocator<UnderlyingAllocator>::Allocate(size_t size, size_t align)
{
    UnderlyingAllocator* current = GetCurrentAllocator();
    return current != NULL ? current->Allocate(size, align) : NULL;
}

template<class UnderlyingAllocator>
void* TLSAllocator<UnderlyingAllocator>::Reallocate(void* p, size_t size, size_t align)
{
    UnderlyingAllocator* current = GetCurrentAllocator();
    return current != NULL ? current->Reallocate(p, size, align) : NULL;
}

template<class UnderlyingAllocator>
void TLSAllocator<UnderlyingAllocator>::Deallocate(void* p)
{
    UnderlyingAllocator* current = GetCurrentAllocator();
    if (current != NULL)
        current->Deallocate(p);
}

template<class UnderlyingAllocator>
bool TLSAllocator<UnderlyingAllocator>::Contains(const void* p)
{
    UnderlyingAllocator* current = GetCurrentAllocator();
    // False for a block from another thread's stack, since just the caller's own is asked.
    return current != NULL && current->Contains(p);
}

template<class UnderlyingAllocator>
size_t TLSAllocator<UnderlyingAllocator>::GetAllocatedMemorySize() const
{
    UnderlyingAllocator* current = GetCurrentAllocator();
    return current != NULL ? current->GetAllocatedMemorySize() : 0;
}

template<class UnderlyingAllocator>
size_t TLSAllocator<UnderlyingAllocator>::GetAllocatorSizeTotalUsed() const
{
    UnderlyingAllocator* current = GetCurrentAllocator();
    return current != NULL ? current->GetAllocatorSizeTotalUsed() : 0;
}

template<class UnderlyingAllocator>
size_t TLSAllocator<UnderlyingAllocator>::GetReservedSizeTotal() const
{
    UnderlyingAllocator* current = GetCurrentAllocator();
    return current != NULL ? current->GetReservedSizeTotal() : 0;
}

template<class UnderlyingAllocator>
size_t TLSAllocator<UnderlyingAllocator>::GetPtrSize(const void* p) const
{
    UnderlyingAllocator* current = GetCurrentAllocator();
    return current != NULL ? current->GetPtrSize(p) : 0;
}

// The member definitions live in this source file, so another underlying allocator needs its own
// instantiation here.
template class TLSAllocator<StackAllocator>;
