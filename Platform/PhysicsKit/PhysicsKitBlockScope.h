#pragma once

#include "Platform/PhysicsKit/PhysicsKitAllocator.h"

// While it lives, the small blocks Bullet makes on this thread come from one scene's pool: an
// actor's shape, broadphase proxy and tree nodes then sit beside the other actors' instead of
// among the engine's records, so the step's broadphase update walks a few dense pages.
class PhysicsKitBlockScope
{
public:
    explicit PhysicsKitBlockScope(PhysicsKitBodyPool& pool) : m_Previous(PhysicsKitSwapBlockPool(&pool)) {}
    ~PhysicsKitBlockScope() { PhysicsKitSwapBlockPool(m_Previous); }
    PhysicsKitBlockScope(const PhysicsKitBlockScope&) = delete;
    PhysicsKitBlockScope& operator=(const PhysicsKitBlockScope&) = delete;

private:
    PhysicsKitBodyPool* m_Previous;
};
