/*
 * Keeps its elements in one block and moves them bytewise when the capacity changes; reallocate is
 * the one place that obtains storage. Operations that replace or move the storage invalidate
 * pointers, references and iterators into it. Methods that take elements first copy a source that
 * lies in this array if the work could disturb it. Element access does not check its index, and
 * front and back need a non-empty array.
 */
#pragma once

#include <string.h>
#include <new>
#include <type_traits>

#include "Runtime/Allocator/MemoryMacros.h"

// A growable array of plain elements under a memory label. The high bit of the capacity word marks
// storage the array does not own (it is never freed nor grown in place).
template<class T>
class dynamic_array
{
public:
    typedef T value_type;
    typedef T* iterator;
    typedef const T* const_iterator;
    typedef size_t size_type;

    dynamic_array() : m_Data(NULL), m_Label(kMemDynamicArray), m_Size(0), m_Capacity(0) {}
    explicit dynamic_array(MemLabelId label) : m_Data(NULL), m_Label(label), m_Size(0), m_Capacity(0) {}
    dynamic_array(size_t size, MemLabelId label) : m_Data(NULL), m_Label(label), m_Size(0), m_Capacity(0)
    {
        resize_initialized(size);
    }
    dynamic_array(size_t size, const T& value, MemLabelId label) : m_Data(NULL), m_Label(label), m_Size(0), m_Capacity(0)
    {
        resize_initialized(size, value);
    }
    // Takes over the elements and the label, but neither spare capacity nor external status: the
    // copy owns its storage.
    dynamic_array(const dynamic_array& other) : m_Data(NULL), m_Label(other.m_Label), m_Size(0), m_Capacity(0)
    {
        assign(other.begin(), other.end());
    }
    dynamic_array(dynamic_array&& other) noexcept
        : m_Data(other.m_Data), m_Label(other.m_Label), m_Size(other.m_Size), m_Capacity(other.m_Capacity)
    {
        other.m_Data = NULL;
        other.m_Size = 0;
        other.m_Capacity = 0;
    }
    ~dynamic_array()
    {
        if (owns_data())
            FreeWithLabel(m_Data, m_Label);
    }

    dynamic_array& operator=(const dynamic_array& other)
    {
        // This array keeps its own label, unlike in the move assignment.
        if (this != &other)
            assign(other.begin(), other.end());
        return *this;
    }
    dynamic_array& operator=(dynamic_array&& other) noexcept
    {
        if (this != &other)
        {
            // After clear, the swap takes over storage and label together and leaves other empty
            // with this array's former label.
            clear();
            swap(other);
        }
        return *this;
    }

    size_t size() const { return m_Size; }
    size_t capacity() const { return m_Capacity & ~kNotOwnedBit; }
    bool empty() const { return m_Size == 0; }
    bool owns_data() const { return (m_Capacity & kNotOwnedBit) == 0; }
    MemLabelId get_memory_label() const { return m_Label; }
    // Only while the array holds no storage, so its block is always freed under the label it was made with.
    void set_memory_label(MemLabelId label)
    {
        if (m_Data == NULL)
            m_Label = label;
    }

    T* data() { return m_Data; }
    const T* data() const { return m_Data; }
    iterator begin() { return m_Data; }
    iterator end() { return m_Data + m_Size; }
    const_iterator begin() const { return m_Data; }
    const_iterator end() const { return m_Data + m_Size; }
    T& operator[](size_t i) { return m_Data[i]; }
    const T& operator[](size_t i) const { return m_Data[i]; }
    T& front() { return m_Data[0]; }
    const T& front() const { return m_Data[0]; }
    T& back() { return m_Data[m_Size - 1]; }
    const T& back() const { return m_Data[m_Size - 1]; }

    // Frees owned storage; the array is empty with no capacity afterwards.
    void clear()
    {
        if (owns_data())
            FreeWithLabel(m_Data, m_Label);
        m_Data = NULL;
        m_Size = 0;
        m_Capacity = 0;
    }

    void reserve(size_t capacity)
    {
        // A smaller request is ignored, so reserve does not shrink the array.
        if (capacity > this->capacity())
            reallocate(capacity);
    }

    // Sets the capacity, keeping the first min(size, capacity) elements; the storage is owned afterwards.
    void reallocate(size_t capacity)
    {
        static_assert(std::is_trivially_copyable<T>::value, "dynamic_array moves its elements bytewise");
        // Keeps the byte count from wrapping and the capacity clear of the ownership bit.
        if (capacity > kMaxCapacity)
            throw std::bad_alloc();
        size_t keep = m_Size < capacity ? m_Size : capacity;
        T* data;
        if (capacity == 0)
        {
            if (owns_data())
                FreeWithLabel(m_Data, m_Label);
            data = NULL;
        }
        else if (owns_data())
        {
            // The members are set after the allocation has succeeded, so a throw leaves them as
            // they were.
            data = static_cast<T*>(ReallocWithLabel(m_Data, capacity * sizeof(T), Alignment(), m_Label,
                                                    kAllocateOptionNone, "Runtime/Allocator/dynamic_array", __LINE__));
            if (data == NULL)
                throw std::bad_alloc();
        }
        else
        {
            // External storage can't be handed to realloc, so the kept elements are copied and the
            // source is left alone.
            data = static_cast<T*>(MallocWithLabel(capacity * sizeof(T), Alignment(), m_Label,
                                                   kAllocateOptionNone, "Runtime/Allocator/dynamic_array", __LINE__));
            if (data == NULL)
                throw std::bad_alloc();
            if (keep != 0)
                memcpy(static_cast<void*>(data), m_Data, keep * sizeof(T));
        }
        m_Data = data;
        m_Size = keep;
        // The ownership bit is clear in this value, which is what marks the storage as owned.
        m_Capacity = capacity;
    }

    // Drops spare capacity (owned storage only).
    void shrink_to_fit()
    {
        if (owns_data() && capacity() > m_Size)
            reallocate(m_Size);
    }

    // New elements are left uninitialised. Growing takes double the capacity when growByDoubling
    // is set and that suffices, else exactly the size.
    void resize_uninitialized(size_t size, bool growByDoubling = false)
    {
        if (size > capacity())
        {
            // With capacity 8 and doubling, size 9 takes 16 while size 20 takes exactly 20.
            size_t doubled = capacity() * 2;
            reallocate(growByDoubling && doubled >= size ? doubled : size);
        }
        m_Size = size;
    }

    void resize_initialized(size_t size, const T& value = T(), bool growByDoubling = false)
    {
        // The value may be an element of this array, which growth would move away, so it is copied
        // first.
        T copy = value;
        size_t oldSize = m_Size;
        resize_uninitialized(size, growByDoubling);
        // When shrinking, oldSize is not below size and the loop does not run.
        for (size_t i = oldSize; i < size; i++)
            new (m_Data + i) T(copy);
    }

    void push_back(const T& value)
    {
        if (m_Size == capacity())
        {
            // Copied before growing, for the same reason as in resize_initialized.
            T copy = value;
            grow();
            new (m_Data + m_Size++) T(copy);
            return;
        }
        new (m_Data + m_Size++) T(value);
    }

    template<class... Args>
    T& emplace_back(Args&&... args)
    {
        if (m_Size == capacity())
        {
            // The arguments may name elements of this array.
            T value(static_cast<Args&&>(args)...);
            grow();
            return *new (m_Data + m_Size++) T(value);
        }
        // The size is raised after construction, so a throwing constructor adds no element.
        T* p = new (m_Data + m_Size) T(static_cast<Args&&>(args)...);
        m_Size++;
        return *p;
    }

    void pop_back()
    {
        if (m_Size != 0)
            m_Size--;
    }

    void assign(const T* first, const T* last)
    {
        size_t count = size_t(last - first);
        if (count != 0 && first >= m_Data && first < m_Data + m_Size)
        {
            // The source lies in this array: copy it out first.
            dynamic_array copy(m_Label);
            // The temporary has the same label, so the swap leaves the label unchanged, and the
            // old storage goes with the temporary.
            copy.assign(first, last);
            swap(copy);
            return;
        }
        // With the size at 0, moving off external storage copies none of the old elements.
        m_Size = 0;
        resize_uninitialized(count);
        if (count != 0)
            memcpy(static_cast<void*>(m_Data), first, count * sizeof(T));
    }

    // Uses external storage that the array never frees.
    void assign_external(T* first, T* last)
    {
        // The new range must not lie in the storage owned here, which is freed first, and it must
        // stay alive while the array uses it.
        if (owns_data())
            FreeWithLabel(m_Data, m_Label);
        m_Data = first;
        m_Size = size_t(last - first);
        // Capacity equals size, so the next append moves the elements to owned storage instead of
        // writing past the range.
        m_Capacity = m_Size | kNotOwnedBit;
    }

    iterator insert(iterator position, const T& value)
    {
        return insert(position, &value, &value + 1);
    }

    iterator insert(iterator position, const T* first, const T* last)
    {
        // Kept as an index, because position goes stale when the storage moves.
        size_t index = size_t(position - m_Data);
        size_t count = size_t(last - first);
        if (count == 0)
            return m_Data + index;
        // Any overlap with the live elements is copied out, since both the growth and the shift
        // below would disturb the source.
        if (first < m_Data + m_Size && last > m_Data)
        {
            dynamic_array copy(m_Label);
            copy.assign(first, last);
            return insert(m_Data + index, copy.begin(), copy.end());
        }
        size_t oldSize = m_Size;
        resize_uninitialized(oldSize + count, true);
        // The ranges can overlap, hence memmove: inserting 2 elements at index 1 of 5 shifts 4
        // elements from index 1 to 3.
        memmove(static_cast<void*>(m_Data + index + count), m_Data + index, (oldSize - index) * sizeof(T));
        memcpy(static_cast<void*>(m_Data + index), first, count * sizeof(T));
        return m_Data + index;
    }

    iterator erase(iterator position)
    {
        return erase(position, position + 1);
    }

    iterator erase(iterator first, iterator last)
    {
        size_t index = size_t(first - m_Data);
        size_t count = size_t(last - first);
        // Erasing [1, 3) from 6 elements moves the 3 at index 3 down to index 1. Capacity stays,
        // and external storage is modified in place.
        memmove(static_cast<void*>(m_Data + index), m_Data + index + count, (m_Size - index - count) * sizeof(T));
        m_Size -= count;
        return m_Data + index;
    }

    void swap(dynamic_array& other) noexcept
    {
        T* data = m_Data; m_Data = other.m_Data; other.m_Data = data;
        // The label travels with the storage, so a block is later freed under the label it was
        // made with.
        MemLabelId label = m_Label; m_Label = other.m_Label; other.m_Label = label;
        size_t size = m_Size; m_Size = other.m_Size; other.m_Size = size;
        size_t capacity = m_Capacity; m_Capacity = other.m_Capacity; other.m_Capacity = capacity;
    }

private:
    // The highest bit, 0x8000000000000000 with a 64-bit size_t.
    static const size_t kNotOwnedBit = ~(~size_t(0) >> 1);
    static const size_t kMaxCapacity = (~size_t(0) >> 1) / sizeof(T);

    static size_t Alignment() { return alignof(T) > kDefaultMemoryAlignment ? alignof(T) : kDefaultMemoryAlignment; }

    void grow()
    {
        size_t current = capacity();
        // Capacities run 1, 2, 4, 8; external storage of 3 elements is replaced by an owned block
        // of 6.
        reallocate(current == 0 ? 1 : current * 2);
    }

    T* m_Data;
    MemLabelId m_Label;
    size_t m_Size;
    size_t m_Capacity;
};
