#include "Runtime/Math/Random.h"

#include <string.h>
#include <time.h>

namespace
{
float UnitFloatConstant()
{
    const uint32_t bits = 0x34000001U;
    float value;
    memcpy(&value, &bits, sizeof(value));
    return value;
}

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
    return float(value & 0x7FFFFFU) * kUnit;
}

// Both products and the difference are exact in double, so the one rounding to float keeps
// equal bounds exact, which single-precision steps do not.
float RangedRandom(Rand& r, float a, float b)
{
    double f = r.GetFloat();
    return (float)((double)a * f + (double)b * (1.0 - f));
}

Vector3f RandomInsideBox(Rand& r, const Vector3f& extents)
{
    Vector3f v;
    v.x = RangedRandom(r, -extents.x, extents.x);
    v.y = RangedRandom(r, -extents.y, extents.y);
    v.z = RangedRandom(r, -extents.z, extents.z);
    return v;
}

Rand& GetClothRandom() { return s_Cloth; }
Rand& GetParticleAnimatorRandom() { return s_ParticleAnimator; }
Rand& GetEllipsoidEmitterRandom() { return s_EllipsoidEmitter; }
Rand& GetMeshEmitterRandom() { return s_MeshEmitter; }
Rand& GetParticleEmitterRandom() { return s_ParticleEmitter; }
Rand& GetScriptingRand() { return s_Scripting; }

void ReseedRandomGenerators()
{
    s_Cloth.SetSeed(1);
    s_ParticleAnimator.SetSeed(2);
    s_EllipsoidEmitter.SetSeed(3);
    s_MeshEmitter.SetSeed(4);
    s_ParticleEmitter.SetSeed(5);
}
