/*
 * Routes the physics kit's heap requests into the engine's allocator, with the one label
 * kMemPhysics and the default alignment. The caller's debug arguments are dropped, so each
 * allocation is recorded under this file and line.
 */
#include "Runtime/Dynamics/Private/NovodexAllocator.h"

#include "Runtime/Allocator/MemoryMacros.h"

void* NovodexAllocator::malloc(size_t size)
{
    return MallocWithLabel(size, kDefaultMemoryAlignment, kMemPhysics, kAllocateOptionNone, __FILE__, __LINE__);
}

void* NovodexAllocator::malloc(size_t size, int)
{
    return MallocWithLabel(size, kDefaultMemoryAlignment, kMemPhysics, kAllocateOptionNone, __FILE__, __LINE__);
}

void* NovodexAllocator::mallocDEBUG(size_t size, const char*, int)
{
    return MallocWithLabel(size, kDefaultMemoryAlignment, kMemPhysics, kAllocateOptionNone, __FILE__, __LINE__);
}

void* NovodexAllocator::mallocDEBUG(size_t size, const char*, int, const char*, int)
{
    return MallocWithLabel(size, kDefaultMemoryAlignment, kMemPhysics, kAllocateOptionNone, __FILE__, __LINE__);
}

// Uses the same label and alignment as the malloc overloads, so a block may pass freely between
// malloc, realloc and free.
void* NovodexAllocator::realloc(void* memory, size_t size)
{
    return ReallocWithLabel(memory, size, kDefaultMemoryAlignment, kMemPhysics, kAllocateOptionNone, __FILE__, __LINE__);
}

void NovodexAllocator::free(void* memory)
{
    FreeWithLabel(memory, kMemPhysics);
}

NovodexAllocator& GetPhysicsAllocator()
{
    // Built on the first call, so it exists whenever the SDK is created with its address.
    static NovodexAllocator s_Allocator;
    return s_Allocator;
}
