#pragma once

#include <cstddef>
#include <new>
#include <utility>

// Every allocation of the navigation core goes through these two hooks.
typedef void* (*NavAllocFunc)(size_t size);
typedef void (*NavFreeFunc)(void* ptr);

// Installs new hooks; a null argument restores that hook's default (the engine's allocator, navigation label).
void NavSetAllocHooks(NavAllocFunc allocFunc, NavFreeFunc freeFunc);

void* NavAlloc(size_t size);
// Ignores null.
void NavFree(void* ptr);

// Allocates a record with NavAlloc and runs its constructor; null when out of memory.
template<class T, class... Args>
T* NavNew(Args&&... args)
{
    void* mem = NavAlloc(sizeof(T));
    return mem ? new (mem) T(std::forward<Args>(args)...) : nullptr;
}

template<class T>
void NavDelete(T* object)
{
    if (!object)
        return;
    object->~T();
    NavFree(object);
}

// Raw storage for count records, constructors not run; null when out of memory.
template<class T>
T* NavAllocArray(int count)
{
    return static_cast<T*>(NavAlloc(sizeof(T) * size_t(count)));
}
