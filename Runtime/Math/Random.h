#pragma once

#include <stdint.h>

#include "Runtime/Math/Vector3.h"

// Marsaglia's xorshift128 with a fixed seeding rule; sequences are reproduced bit for bit.
class Rand
{
public:
    explicit Rand(uint32_t seed = 0) { SetSeed(seed); }

    void SetSeed(uint32_t seed)
    {
        x = seed;
        y = x * 1812433253U + 1;
        z = y * 1812433253U + 1;
        w = z * 1812433253U + 1;
    }

    uint32_t Get()
    {
        uint32_t t = x ^ (x << 11);
        x = y;
        y = z;
        z = w;
        w = w ^ (w >> 19) ^ t ^ (t >> 8);
        return w;
    }

    // A draw in [0, 1]: low 23 bits of 0x7FFFFF give exactly 1.
    static float GetFloatFromInt(uint32_t value);
    float GetFloat() { return GetFloatFromInt(Get()); }

    uint32_t x, y, z, w;
};

// a * f + b * (1 - f) for one unit draw f, rounded once: b when f is 0, a when f is 1.
float RangedRandom(Rand& r, float a, float b);
// One ranged draw per axis in [-extent, extent], in the order x, y, z.
Vector3f RandomInsideBox(Rand& r, const Vector3f& extents);

// The generators the modules share: seeded 1 to 5 at start, re-seeded so at every level load.
Rand& GetClothRandom();
Rand& GetParticleAnimatorRandom();
Rand& GetEllipsoidEmitterRandom();
Rand& GetMeshEmitterRandom();
Rand& GetParticleEmitterRandom();
void ReseedRandomGenerators();
// The scripts' generator, seeded once with the calendar time in seconds.
Rand& GetScriptingRand();
