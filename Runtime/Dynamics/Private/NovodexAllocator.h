#pragma once

#include "Platform/PhysicsKit/PhysicsKitAllocator.h"

// Every allocation of the physics kit under the engine's physics memory label.
class NovodexAllocator : public PhysicsKitAllocator
{
public:
    void* malloc(size_t size) override;
    void* malloc(size_t size, int type) override;
    void* mallocDEBUG(size_t size, const char* fileName, int line) override;
    void* mallocDEBUG(size_t size, const char* fileName, int line, const char* className, int type) override;
    void* realloc(void* memory, size_t size) override;
    void free(void* memory) override;
    void check() override {}
};

NovodexAllocator& GetPhysicsAllocator();
