#pragma once

#include <new>
#include <type_traits>

#include "Runtime/Allocator/MemoryPool.h"

// An allocator for node-based containers: single nodes that fit a block come from the pool,
// anything else from the pool's memory label. The pool must outlive the container.
template<class T>
class MemoryPoolAllocator
{
public:
    typedef T value_type;
    typedef std::false_type propagate_on_container_copy_assignment;
    typedef std::true_type propagate_on_container_move_assignment;
    typedef std::true_type propagate_on_container_swap;

    explicit MemoryPoolAllocator(MemoryPool& pool, MemLabelId label) noexcept : m_Pool(&pool), m_Label(label) {}
    template<class U>
    MemoryPoolAllocator(const MemoryPoolAllocator<U>& other) noexcept : m_Pool(other.GetPool()), m_Label(other.GetLabel())
    {
    }

    T* allocate(size_t n)
    {
        void* p;
        if (FromPool(n))
            p = m_Pool->Allocate();
        else
        {
            if (n > size_t(-1) / sizeof(T))
                throw std::bad_alloc();
            p = MallocWithLabel(n * sizeof(T), kDefaultMemoryAlignment, m_Label, kAllocateOptionNone, __FILE__, __LINE__);
        }
        if (p == NULL)
            throw std::bad_alloc();
        return static_cast<T*>(p);
    }

    void deallocate(T* p, size_t n) noexcept
    {
        if (FromPool(n))
            m_Pool->Deallocate(p);
        else
            FreeWithLabel(p, m_Label);
    }

    MemoryPool* GetPool() const noexcept { return m_Pool; }
    MemLabelId GetLabel() const noexcept { return m_Label; }

    template<class U> bool operator==(const MemoryPoolAllocator<U>& other) const noexcept { return m_Pool == other.GetPool(); }
    template<class U> bool operator!=(const MemoryPoolAllocator<U>& other) const noexcept { return m_Pool != other.GetPool(); }

private:
    bool FromPool(size_t n) const
    {
        return n == 1 && sizeof(T) <= m_Pool->GetBlockSize() && alignof(T) <= kDefaultMemoryAlignment;
    }

    MemoryPool* m_Pool;
    MemLabelId m_Label;
};
