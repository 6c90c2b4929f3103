#pragma once

#include <stddef.h>
#include <new>
#include <type_traits>

#include "Runtime/Allocator/MemoryLabelList.h"

// A memory label number: 0-72 named labels, 73 the separator, 74-146 their temporary twins,
// 147 and above custom labels (no allocator serves them).
typedef int MemLabelId;
typedef MemLabelId MemoryLabel;

enum
{
    kMemLabelCount = 147,
    kMemLabelSeparator = 73,
    kMemFirstTempLabel = 74,
    kMemFirstCustomLabel = 147,
};

constexpr size_t kDefaultMemoryAlignment = 16;

// Option bits of MallocWithLabel / ReallocWithLabel.
enum
{
    kAllocateOptionNone = 0,
    kAllocateOptionReturnNullIfOutOfMemory = 1,
};

#define VORNA_DECLARE_MEMORY_LABEL(name) extern MemLabelId kMem##name; extern MemLabelId kMem##name##Temp;
VORNA_MEMORY_LABELS(VORNA_DECLARE_MEMORY_LABEL)
#undef VORNA_DECLARE_MEMORY_LABEL

// Gives every label variable its number; the memory manager calls it before it builds itself.
void InitializeMemoryLabels();
// "Default", "DefaultTemp", ... or null for a custom label.
const char* GetMemoryLabelName(MemLabelId label);

void* MallocWithLabel(size_t size, size_t align, MemLabelId label, int options, const char* file, int line);
void* ReallocWithLabel(void* p, size_t size, size_t align, MemLabelId label, int options, const char* file, int line);
void FreeWithLabel(void* p, MemLabelId label);
void FreeWithLabel(void* p, MemLabelId label, const char* file, int line);

// Labelled allocation used by class factories: MallocWithLabel with alignment 16 and options 0.
// A failed allocation is reported and the new-expression yields null.
void* operator new(size_t size, MemLabelId label, const char* file, int line) noexcept;
void operator delete(void* p, MemLabelId label, const char* file, int line) noexcept;

#define VORNA_MALLOC(label, size) MallocWithLabel(size, kDefaultMemoryAlignment, label, kAllocateOptionNone, __FILE__, __LINE__)
#define VORNA_MALLOC_ALIGNED(label, size, align) MallocWithLabel(size, align, label, kAllocateOptionNone, __FILE__, __LINE__)
#define VORNA_MALLOC_NULL(label, size) MallocWithLabel(size, kDefaultMemoryAlignment, label, kAllocateOptionReturnNullIfOutOfMemory, __FILE__, __LINE__)
#define VORNA_REALLOC(label, ptr, size) ReallocWithLabel(ptr, size, kDefaultMemoryAlignment, label, kAllocateOptionNone, __FILE__, __LINE__)
#define VORNA_REALLOC_ALIGNED(label, ptr, size, align) ReallocWithLabel(ptr, size, align, label, kAllocateOptionNone, __FILE__, __LINE__)
#define VORNA_FREE(label, ptr) FreeWithLabel(ptr, label)

// VORNA_NEW(Foo, kMemDefault)(args...) or VORNA_NEW(Foo, kMemDefault) for the default constructor.
#define VORNA_NEW(type, label) new (label, __FILE__, __LINE__) type
#define VORNA_DELETE(ptr, label) DeleteWithLabel(ptr, label)

// Destroys an object made with VORNA_NEW and frees its memory; null is ignored.
template<class T>
inline void DeleteWithLabel(T* p, MemLabelId label)
{
    if (p == NULL)
        return;
    void* block;
    if constexpr (std::is_polymorphic<T>::value)
        block = dynamic_cast<void*>(p);
    else
        block = const_cast<void*>(static_cast<const volatile void*>(p));
    p->~T();
    FreeWithLabel(block, label);
}
