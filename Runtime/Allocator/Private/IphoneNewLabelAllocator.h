#pragma once

#include "Runtime/Allocator/BaseAllocator.h"
#include "Runtime/Allocator/Private/PointerTable.h"
#include "Runtime/Threads/Base/Mutex.h"

// Serves the NewDelete label straight from the system allocator; ownership is kept in a
// pointer table, since the system cannot be asked about pointers it did not hand out.
class IphoneNewLabelAllocator : public BaseAllocator
{
public:
    explicit IphoneNewLabelAllocator(const char* name);

    void* Allocate(size_t size, size_t align) override;
    void* Reallocate(void* p, size_t size, size_t align) override;
    void Deallocate(void* p) override;
    bool Contains(const void* p) override;
    size_t GetPtrSize(const void* p) const override;
    // Every block is NewDelete's, charged at the system's size of the block.
    bool GetBlockCharge(const void* p, int& label, size_t& size) const override;

private:
    mutable Mutex m_Mutex;
    size_t m_TableBytes;
    PointerTable m_PointerTable;
};
