#pragma once

#include "Runtime/Allocator/BaseAllocator.h"
#include "Runtime/Allocator/Private/PointerTable.h"
#include "Runtime/Threads/Base/Mutex.h"

// The general allocator: an 8-byte header before every block and a pointer table for ownership.
template<class LLAllocator>
class VornaDefaultAllocator : public BaseAllocator
{
public:
    enum { kHeaderSize = 8, kMaxAlignment = 1 << 15 };
    // The header keeps 31 bits of size; larger requests are refused.
    static const size_t kMaxAllocationSize = 0x7FFFFFFF;

    explicit VornaDefaultAllocator(const char* name);

    void* Allocate(size_t size, size_t align) override;
    void* Reallocate(void* p, size_t size, size_t align) override;
    void Deallocate(void* p) override;
    bool Contains(const void* p) override;
    size_t GetPtrSize(const void* p) const override;
    void ReserveBookkeeping(size_t allocations) override;
    void* GetAllocationHeader(const void* p) override { return const_cast<void*>(p); }
    // The label lives in the spare word of the low-level block's prefix.
    bool GetBlockCharge(const void* p, int& label, size_t& size) const override;
    void SetBlockLabel(void* p, int label) override;

private:
    struct Header
    {
        size_t size;
        size_t padding;
        size_t align;
    };
    static Header ReadHeader(const void* p);
    void WriteHeader(char* user, size_t size, size_t padding, size_t align) const;
    static size_t Padding(const char* block, size_t align);

    Mutex m_Mutex;
    PointerTable m_PointerTable;
};
