#pragma once

#include <stddef.h>

#include "Runtime/Allocator/dynamic_array.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Vector3.h"

// The live particles as parallel arrays of one length; entries are in no particular order.
class ParticleStore
{
public:
    ParticleStore();

    size_t array_size() const { return position.size(); }
    // Every array to exactly count entries; new entries are not initialised. Capacity grows to
    // exactly the request and is never given back.
    void array_resize(size_t count);
    // Copies the last particle onto entry i; the arrays are cut by array_resize afterwards.
    void element_assign(size_t destination, size_t source);
    void element_swap(size_t a, size_t b);
    // Appends all particles of other (the optional arrays as this store keeps them).
    void array_merge_preallocated(const ParticleStore& other, size_t offset);
    void clear() { array_resize(0); }

    // Bytes of one block that holds every array for count particles (the axes when asked for,
    // the accumulators always), each array 16-byte aligned.
    static size_t GetBlockSize(size_t count, bool withAxisOfRotation);
    // Lays every array over the caller's block (never freed nor grown by the store) with count
    // entries, not initialised; the store must be new. The optional arrays are kept as asked.
    void array_assign_external(void* block, size_t count, bool withAxisOfRotation);

    void SetUsesAxisOfRotation();
    void SetUsesEmitAccumulator();
    bool UsesAxisOfRotation() const { return usesAxisOfRotation; }
    bool UsesEmitAccumulator() const { return usesEmitAccumulator; }

    dynamic_array<Vector3f> position;
    dynamic_array<Vector3f> velocity;
    dynamic_array<Vector3f> animatedVelocity;
    dynamic_array<Vector3f> axisOfRotation;
    dynamic_array<float> rotation;
    dynamic_array<float> angularVelocity;
    dynamic_array<float> size;
    dynamic_array<ColorRGBA32> color;
    dynamic_array<float> randomValue;
    dynamic_array<float> lifetime;
    dynamic_array<float> startLifetime;
    dynamic_array<float> emitAccumulator;

private:
    bool usesAxisOfRotation;
    bool usesEmitAccumulator;
};
