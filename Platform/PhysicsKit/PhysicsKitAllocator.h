#pragma once

#include <stddef.h>

// Where the kit takes its memory from. Every entry may be called from any thread the kit runs on.
class PhysicsKitAllocator
{
public:
    virtual ~PhysicsKitAllocator() {}
    virtual void* malloc(size_t size) = 0;
    virtual void* malloc(size_t size, int type) = 0;
    virtual void* mallocDEBUG(size_t size, const char* fileName, int line) = 0;
    virtual void* mallocDEBUG(size_t size, const char* fileName, int line, const char* className, int type) = 0;
    virtual void* realloc(void* memory, size_t size) = 0;
    virtual void free(void* memory) = 0;
    virtual void check() {}
};

// From now on the kit's new blocks come from allocator (null: the C heap); each block goes back to
// the allocator it came from, so blocks made before the switch stay valid. The allocator must
// outlive every block it gave.
void PhysicsKitSetAllocator(PhysicsKitAllocator* allocator);
PhysicsKitAllocator* PhysicsKitGetAllocator();
// Routes Bullet's allocations through the kit's (done by the SDK and scenes; safe to repeat).
void PhysicsKitInstallAllocator();
