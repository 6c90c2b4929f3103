#pragma once

#include <stdint.h>

#include "Runtime/Math/Vector2.h"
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

inline float Random01(Rand& r) { return r.GetFloat(); }

// a * f + b * (1 - f) in single precision for one unit draw f: b when f is 0, a when f is 1.
float RangedRandom(Rand& r, float a, float b);
// a < b: in [a, b); a > b: in (b, a]; a == b: a without a draw. The modulo is unsigned.
int RangedRandom(Rand& r, int a, int b);
// One ranged draw per axis in [-extent, extent], in the order x, y, z.
Vector3f RandomInsideBox(Rand& r, const Vector3f& extents);
inline Vector3f RandomPointInsideCube(Rand& r, const Vector3f& extents) { return RandomInsideBox(r, extents); }

// The shared direction and point helpers; each advances the generator by a fixed number of draws
// in a fixed order (1, 2, 2, 3, 2, 3), so seeded sequences repeat bit for bit.
Vector2f RandomPointOnUnitCircle(Rand& r);
Vector2f RandomPointInsideUnitCircle(Rand& r);
Vector3f RandomUnitVector(Rand& r);
Vector3f RandomPointInsideUnitSphere(Rand& r);
Vector3f RandomBarycentricCoord(Rand& r);
// One weight exactly 0: the point lies on the edge opposite that vertex.
Vector3f RandomBarycentricCoordOnEdge(Rand& r);

// The generators the modules share: seeded 1 to 5 at start, re-seeded so at every level load.
Rand& GetClothRandom();
Rand& GetParticleAnimatorRandom();
Rand& GetEllipsoidEmitterRandom();
Rand& GetMeshEmitterRandom();
Rand& GetParticleEmitterRandom();
void ReseedRandomGenerators();
// The scripts' generator, seeded once with the calendar time in seconds.
Rand& GetScriptingRand();
