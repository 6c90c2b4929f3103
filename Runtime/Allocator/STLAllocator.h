/*
 * Gives standard containers memory that is charged to a label: the label is chosen at
 * construction, carried over when a container rebinds to another element type, and passed to both
 * the allocation and the free.
 */
#pragma once

#include <new>

#include "Runtime/Allocator/MemoryMacros.h"

// Allocator for standard containers and strings that allocates under a memory label.
// All instances compare equal: freeing finds the owning allocator whatever the label.
template<class T>
class stl_allocator
{
public:
    typedef T value_type;
    typedef std::true_type is_always_equal;
    typedef std::true_type propagate_on_container_move_assignment;

    stl_allocator() noexcept : m_Label(kMemSTL) {}
    explicit stl_allocator(MemLabelId label) noexcept : m_Label(label) {}
    template<class U> stl_allocator(const stl_allocator<U>& other) noexcept : m_Label(other.get_label()) {}

    T* allocate(size_t n)
    {
        // Rejects counts whose byte size would wrap: with 8-byte elements and a 64-bit size_t,
        // 2^61 elements would multiply to 0 bytes.
        if (n > size_t(-1) / sizeof(T))
            throw std::bad_alloc();
        size_t align = alignof(T) > kDefaultMemoryAlignment ? alignof(T) : kDefaultMemoryAlignment;
        void* p = MallocWithLabel(n * sizeof(T), align, m_Label, kAllocateOptionNone, "Runtime/Allocator/STLAllocator", __LINE__);
        // NULL is an error just for a nonzero count; allocate(0) may return it.
        if (p == NULL && n != 0)
            throw std::bad_alloc();
        return static_cast<T*>(p);
    }

    void deallocate(T* p, size_t) noexcept { FreeWithLabel(p, m_Label); }

    MemLabelId get_label() const noexcept { return m_Label; }

    template<class U> bool operator==(const stl_allocator<U>&) const noexcept { return true; }
    template<class U> bool operator!=(const stl_allocator<U>&) const noexcept { return false; }

private:
    MemLabelId m_Label;
};
