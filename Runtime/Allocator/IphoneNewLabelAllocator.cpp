/*
 * Serves blocks straight from malloc and records their addresses in a table, so that Contains can
 * tell its own blocks from foreign ones. The mutex guards the table, and the order of table and
 * heap calls keeps an address from being entered twice.
 */
#include "Runtime/Allocator/Private/IphoneNewLabelAllocator.h"

#include "Runtime/Allocator/MemoryMacros.h"

#include <malloc.h>
#include <stdlib.h>

IphoneNewLabelAllocator::IphoneNewLabelAllocator(const char* name)
    : BaseAllocator(name)
    , m_TableBytes(0)
    , m_PointerTable(m_TableBytes)
{
}

void* IphoneNewLabelAllocator::Allocate(size_t size, size_t align)
{
    void* p = malloc(size);
    if (p == NULL)
        return NULL;
    {
        Mutex::AutoLock lock(m_Mutex);
        // A block that could not be entered would be disowned by Contains, so it is given back and
        // the allocation fails.
        if (m_PointerTable.Insert(p))
            return p;
    }
    free(p);
    return NULL;
}

void* IphoneNewLabelAllocator::Reallocate(void* p, size_t size, size_t align)
{
    if (p == NULL)
        return Allocate(size, align);
    // realloc to 0 bytes would free the block behind the table's back.
    if (size == 0)
        size = 1;
    // Held across realloc so that no other thread uses up the reserved spares before the surviving
    // block is entered again.
    Mutex::AutoLock lock(m_Mutex);
    if (!m_PointerTable.Reserve())
        return NULL;
    // With the spares reserved, whichever block survives can be entered again.
    m_PointerTable.Remove(p);
    void* q = realloc(p, size);
    if (q == NULL)
    {
        m_PointerTable.InsertReserved(p);
        return NULL;
    }
    m_PointerTable.InsertReserved(q);
    return q;
}

void IphoneNewLabelAllocator::Deallocate(void* p)
{
    if (p == NULL)
        return;
    {
        Mutex::AutoLock lock(m_Mutex);
        // The entry goes before the block does: once freed, the address can be handed to another
        // thread, whose new entry would then be removed.
        m_PointerTable.Remove(p);
    }
    free(p);
}

bool IphoneNewLabelAllocator::Contains(const void* p)
{
    Mutex::AutoLock lock(m_Mutex);
    return m_PointerTable.Contains(p);
}

size_t IphoneNewLabelAllocator::GetPtrSize(const void* p) const
{
    {
        Mutex::AutoLock lock(m_Mutex);
        if (!m_PointerTable.Contains(p))
            return 0;
    }
    return malloc_usable_size(const_cast<void*>(p));
}

bool IphoneNewLabelAllocator::GetBlockCharge(const void* p, int& label, size_t& size) const
{
    // Every block counts as kMemNewDelete whatever label it was requested with, and the table is
    // not consulted, so p must be a live block of this allocator.
    label = kMemNewDelete;
    size = malloc_usable_size(const_cast<void*>(p));
    return true;
}
