#pragma once

#include <stdint.h>

// The byte stream the kit cooks into and builds meshes from; the engine's memory stream is one.
class PhysicsKitUserStream
{
public:
    virtual ~PhysicsKitUserStream() {}
    // False, with the destination untouched and nothing consumed, when fewer than size bytes remain.
    virtual bool ReadBuffer(void* buffer, uint32_t size) = 0;
    // False when the bytes cannot be stored (the stream is then unchanged).
    virtual bool StoreBuffer(const void* buffer, uint32_t size) = 0;
};
