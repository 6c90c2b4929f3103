/*
 * Keeps the particles as parallel arrays in which one index means the same particle everywhere.
 * Resizing, copying, swapping and merging therefore touch all arrays together, and a new
 * per-particle array has to be added to each of these methods. Two arrays are optional and stay
 * empty until their flag is set. The store can also be laid over one outside block, where
 * GetBlockSize and array_assign_external must agree on the arrays and their padding.
 */
#include "Runtime/Graphics/ParticleSystem/ParticleStore.h"

#include <utility>

ParticleStore::ParticleStore() : usesAxisOfRotation(false), usesEmitAccumulator(false)
{
}

void ParticleStore::array_resize(size_t count)
{
    position.resize_uninitialized(count);
    velocity.resize_uninitialized(count);
    animatedVelocity.resize_uninitialized(count);
    rotation.resize_uninitialized(count);
    angularVelocity.resize_uninitialized(count);
    size.resize_uninitialized(count);
    color.resize_uninitialized(count);
    randomValue.resize_uninitialized(count);
    lifetime.resize_uninitialized(count);
    startLifetime.resize_uninitialized(count);
    // An optional array is sized only while its flag is set, so indexing it without checking the
    // flag reads an empty array.
    if (usesAxisOfRotation)
        axisOfRotation.resize_uninitialized(count);
    if (usesEmitAccumulator)
        emitAccumulator.resize_uninitialized(count);
}

void ParticleStore::element_assign(size_t d, size_t s)
{
    position[d] = position[s];
    velocity[d] = velocity[s];
    animatedVelocity[d] = animatedVelocity[s];
    rotation[d] = rotation[s];
    angularVelocity[d] = angularVelocity[s];
    size[d] = size[s];
    color[d] = color[s];
    randomValue[d] = randomValue[s];
    lifetime[d] = lifetime[s];
    startLifetime[d] = startLifetime[s];
    if (usesAxisOfRotation)
        axisOfRotation[d] = axisOfRotation[s];
    if (usesEmitAccumulator)
        emitAccumulator[d] = emitAccumulator[s];
}

void ParticleStore::element_swap(size_t a, size_t b)
{
    std::swap(position[a], position[b]);
    std::swap(velocity[a], velocity[b]);
    std::swap(animatedVelocity[a], animatedVelocity[b]);
    std::swap(rotation[a], rotation[b]);
    std::swap(angularVelocity[a], angularVelocity[b]);
    std::swap(size[a], size[b]);
    std::swap(color[a], color[b]);
    std::swap(randomValue[a], randomValue[b]);
    std::swap(lifetime[a], lifetime[b]);
    std::swap(startLifetime[a], startLifetime[b]);
    if (usesAxisOfRotation)
        std::swap(axisOfRotation[a], axisOfRotation[b]);
    if (usesEmitAccumulator)
        std::swap(emitAccumulator[a], emitAccumulator[b]);
}

// Writes the other store's particles from offset on and grows this store only if they do not fit:
// offset 10 with 5 particles needs 15 entries. An offset below the current size overwrites what is
// there.
void ParticleStore::array_merge_preallocated(const ParticleStore& other, size_t offset)
{
    const size_t n = other.array_size();
    if (offset + n > array_size())
        array_resize(offset + n);
    for (size_t i = 0; i < n; ++i)
    {
        const size_t d = offset + i;
        position[d] = other.position[i];
        velocity[d] = other.velocity[i];
        animatedVelocity[d] = other.animatedVelocity[i];
        rotation[d] = other.rotation[i];
        angularVelocity[d] = other.angularVelocity[i];
        size[d] = other.size[i];
        color[d] = other.color[i];
        randomValue[d] = other.randomValue[i];
        lifetime[d] = other.lifetime[i];
        startLifetime[d] = other.startLifetime[i];
        // This store's flags decide what is kept. Where the other store lacks the array, the same
        // defaults are used as when the array is first switched on.
        if (usesAxisOfRotation)
            axisOfRotation[d] = other.usesAxisOfRotation ? other.axisOfRotation[i] : Vector3f(0.0f, 1.0f, 0.0f);
        if (usesEmitAccumulator)
            emitAccumulator[d] = other.usesEmitAccumulator ? other.emitAccumulator[i] : 0.0f;
    }
}

void ParticleStore::SetUsesAxisOfRotation()
{
    if (usesAxisOfRotation)
        return;
    usesAxisOfRotation = true;
    // Particles that already exist get the up axis, so the array matches the others in length and
    // holds defined values at once.
    axisOfRotation.resize_initialized(array_size(), Vector3f(0.0f, 1.0f, 0.0f));
}

void ParticleStore::SetUsesEmitAccumulator()
{
    if (usesEmitAccumulator)
        return;
    usesEmitAccumulator = true;
    emitAccumulator.resize_initialized(array_size(), 0.0f);
}

namespace
{
size_t AlignParticleArray(size_t bytes)
{
    // Rounds up to a multiple of 16: 20 becomes 32, 16 stays 16 and 0 stays 0.
    return (bytes + 15) & ~size_t(15);
}

// Points the array at the cursor and moves the cursor past its padded size. The arrays are 16-byte
// aligned only if the block itself starts so, and the block must outlive the store's use of it.
template<class T>
void LayParticleArray(dynamic_array<T>& array, unsigned char*& cursor, size_t count)
{
    T* first = reinterpret_cast<T*>(cursor);
    array.assign_external(first, first + count);
    cursor += AlignParticleArray(count * sizeof(T));
}
} // namespace

size_t ParticleStore::GetBlockSize(size_t count, bool withAxisOfRotation)
{
    const size_t vectors = AlignParticleArray(count * sizeof(Vector3f));
    const size_t floats = AlignParticleArray(count * sizeof(float));
    const size_t colors = AlignParticleArray(count * sizeof(ColorRGBA32));
    // The seven float arrays are rotation, angular velocity, size, random value, both lifetimes
    // and the accumulator. For 3 particles, with 12-byte vectors and 4-byte colors, this is 3 * 48
    // + 7 * 16 + 16 = 272 bytes, or 320 with axes.
    return vectors * (withAxisOfRotation ? 4 : 3) + floats * 7 + colors;
}

void ParticleStore::array_assign_external(void* block, size_t count, bool withAxisOfRotation)
{
    unsigned char* cursor = static_cast<unsigned char*>(block);
    LayParticleArray(position, cursor, count);
    LayParticleArray(velocity, cursor, count);
    LayParticleArray(animatedVelocity, cursor, count);
    if (withAxisOfRotation)
    {
        usesAxisOfRotation = true;
        LayParticleArray(axisOfRotation, cursor, count);
    }
    LayParticleArray(rotation, cursor, count);
    LayParticleArray(angularVelocity, cursor, count);
    LayParticleArray(size, cursor, count);
    LayParticleArray(color, cursor, count);
    LayParticleArray(randomValue, cursor, count);
    LayParticleArray(lifetime, cursor, count);
    LayParticleArray(startLifetime, cursor, count);
    // The accumulators are part of the block whether asked for or not. They hold whatever the
    // block held, so they must be filled before they are read.
    usesEmitAccumulator = true;
    LayParticleArray(emitAccumulator, cursor, count);
}
