/*
 * Holds the random, matrix and speed helpers that the modules share.
 */
#include "Runtime/Graphics/ParticleSystem/Modules/ParticleSystemModule.h"

#include <string.h>

#include "Runtime/Math/Random.h"

Vector3f AxisRandomFactors(float r)
{
    // Copying the bits seeds the generator without a numeric conversion, so equal r gives equal
    // factors.
    uint32_t bits;
    memcpy(&bits, &r, sizeof(bits));
    Rand rand(bits);
    const float g1 = Random01(rand);
    const float g2 = Random01(rand);
    return Vector3f(r, g1, g2);
}

bool GetModuleToSimulationMatrix(bool moveWithTransform, bool inWorldSpace, const Matrix4x4f& emitterMatrix, Matrix4x4f& out)
{
    const bool simulationInWorld = !moveWithTransform;
    if (simulationInWorld == inWorldSpace)
    {
        // The output is valid even when false is returned.
        out = Matrix4x4f::identity;
        return false;
    }
    if (simulationInWorld)
        out = emitterMatrix;
    else
        InvertMatrix4x4Affine(emitterMatrix, out);
    return true;
}

float SpeedToUnit(const Vector3f& v, float lo, float hi)
{
    // Requires hi != lo. With lo 2, hi 6 and speed 3, k is 0.25 and the result 0.75 - 0.5 = 0.25.
    const float k = 1.0f / (hi - lo);
    return clamp01(k * Magnitude(v) - k * lo);
}
