#pragma once

#include <stddef.h>

class PhysicsKitBodyPool;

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

// Size of the rooms of a pool given to PhysicsKitSwapBlockPool.
const size_t kPhysicsKitBlockRoom = 128;
// Until swapped back, the small blocks Bullet makes on this thread (a broadphase proxy, tree node
// or convex shape) come from rooms of pool (null: as any other block); each goes back to its pool
// when freed, so the pool must outlive them. Returns the pool that was in use.
PhysicsKitBodyPool* PhysicsKitSwapBlockPool(PhysicsKitBodyPool* pool);

// Routes Bullet's allocations through the kit's (done by the SDK and scenes; safe to repeat).
void PhysicsKitInstallAllocator();
