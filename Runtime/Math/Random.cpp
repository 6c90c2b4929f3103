/*
 * Turns raw generator output into floats, ranges, directions and points, and owns the shared
 * generators. Every helper advances the generator it is given, so the number and order of draws
 * are part of its result: changing either shifts all later values of a seeded sequence. The
 * getters return references, so callers of one getter share a single sequence.
 */
#include "Runtime/Math/Random.h"

#include <math.h>
#include <string.h>
#include <time.h>

namespace
{
// The bits are 2^-23 plus one unit in the last place. The largest input, 2^23 - 1, then gives 1 -
// 2^-46, which rounds to exactly 1. memcpy keeps the bit pattern without breaking aliasing rules.
float UnitFloatConstant()
{
    const uint32_t bits = 0x34000001U;
    float value;
    memcpy(&value, &bits, sizeof(value));
    return value;
}

// Seeds 1 to 5 must stay equal to those in ReseedRandomGenerators.
Rand s_Cloth(1);
Rand s_ParticleAnimator(2);
Rand s_EllipsoidEmitter(3);
Rand s_MeshEmitter(4);
Rand s_ParticleEmitter(5);
Rand s_Scripting((uint32_t)time(NULL));
} // namespace

float Rand::GetFloatFromInt(uint32_t value)
{
    static const float kUnit = UnitFloatConstant();
    // 23 bits convert to float exactly, so the multiplication is the only rounding.
    return float(value & 0x7FFFFFU) * kUnit;
}

// Every step rounds to single precision, as seeded data made elsewhere expects bit for bit.
float RangedRandom(Rand& r, float a, float b)
{
    // One draw weights both ends: f = 0.25 with a = 0 and b = 8 gives 6.
    const float f = r.GetFloat();
    return a * f + b * (1.0f - f);
}

Vector3f RandomInsideBox(Rand& r, const Vector3f& extents)
{
    Vector3f v;
    // Separate statements fix the draw order; as constructor arguments it would be unspecified.
    v.x = RangedRandom(r, -extents.x, extents.x);
    v.y = RangedRandom(r, -extents.y, extents.y);
    v.z = RangedRandom(r, -extents.z, extents.z);
    return v;
}

int RangedRandom(Rand& r, int a, int b)
{
    // Unsigned arithmetic keeps spans wider than INT_MAX from overflowing. A draw of 7 gives 1 for
    // (0, 3) and 2 for (3, 0). Equal bounds must skip both branches, as the modulo would be by
    // zero.
    if (a < b)
        return (int)((uint32_t)a + r.Get() % ((uint32_t)b - (uint32_t)a));
    if (a > b)
        return (int)((uint32_t)a - r.Get() % ((uint32_t)a - (uint32_t)b));
    return a;
}

Vector2f RandomPointOnUnitCircle(Rand& r)
{
    const float angle = 6.2831855f * (1.0f - Random01(r));
    return Vector2f(cosf(angle), sinf(angle));
}

Vector2f RandomPointInsideUnitCircle(Rand& r)
{
    Vector2f d = RandomPointOnUnitCircle(r);
    // The square root evens out density by area: half the points fall beyond radius 0.707.
    const float radius = powf(1.0f - Random01(r), 0.5f);
    return Vector2f(d.x * radius, d.y * radius);
}

Vector3f RandomUnitVector(Rand& r)
{
    const float f1 = Random01(r);
    // Uniform z with a uniform angle covers the sphere evenly: f1 = 0.25 gives z = 0.5 and radius
    // 0.866.
    const float z = 1.0f - f1 - f1;
    const float angle = 6.2831855f * (1.0f - Random01(r));
    const float radius = sqrtf(1.0f - z * z);
    return Vector3f(radius * cosf(angle), radius * sinf(angle), z);
}

Vector3f RandomPointInsideUnitSphere(Rand& r)
{
    const Vector3f v = RandomUnitVector(r);
    // Volume grows with the cube of the radius, hence the cube root: 0.125 gives 0.5.
    const float radius = powf(Random01(r), 0.33333334f);
    return Vector3f(v.x * radius, v.y * radius, v.z * radius);
}

Vector3f RandomBarycentricCoord(Rand& r)
{
    float a = Random01(r);
    float b = Random01(r);
    // Folds the unit square's outer half back onto the triangle: (0.7, 0.6) becomes (0.3, 0.4),
    // leaving 0.3.
    if (a + b > 1.0f)
    {
        a = 1.0f - a;
        b = 1.0f - b;
    }
    return Vector3f(a, b, 1.0f - a - b);
}

Vector3f RandomBarycentricCoordOnEdge(Rand& r)
{
    Vector3f w = RandomBarycentricCoord(r);
    // Half of the removed weight goes to each other vertex, keeping the sum at 1: case 0 turns
    // (0.2, 0.3, 0.5) into (0, 0.4, 0.6).
    switch (RangedRandom(r, 0, 3))
    {
    case 0:
        w.y += w.x / 2.0f;
        w.z += w.x / 2.0f;
        w.x = 0.0f;
        break;
    case 1:
        w.x += w.y / 2.0f;
        w.z += w.y / 2.0f;
        w.y = 0.0f;
        break;
    default:
        w.x += w.z / 2.0f;
        w.y += w.z / 2.0f;
        w.z = 0.0f;
        break;
    }
    return w;
}

Rand& GetClothRandom() { return s_Cloth; }
Rand& GetParticleAnimatorRandom() { return s_ParticleAnimator; }
Rand& GetEllipsoidEmitterRandom() { return s_EllipsoidEmitter; }
Rand& GetMeshEmitterRandom() { return s_MeshEmitter; }
Rand& GetParticleEmitterRandom() { return s_ParticleEmitter; }
Rand& GetScriptingRand() { return s_Scripting; }

void ReseedRandomGenerators()
{
    // The scripting generator is left out, so its sequence runs on.
    s_Cloth.SetSeed(1);
    s_ParticleAnimator.SetSeed(2);
    s_EllipsoidEmitter.SetSeed(3);
    s_MeshEmitter.SetSeed(4);
    s_ParticleEmitter.SetSeed(5);
}
