/*
 * Computes a falloff of 1 / (25x + 1), faded linearly from x = 0.64 to zero at 1.
 */
#include "Runtime/Graphics/Private/LightAttenuation.h"

float GetLightAttenuation(float x)
{
    const float kFadeStart = 0.8f * 0.8f;
    if (x > 1.0f)
        return 0.0f;
    float a = 1.0f / (25.0f * x + 1.0f);
    if (x < kFadeStart)
        return a;
    return a * (1.0f + (x - kFadeStart) / (kFadeStart - 1.0f));
}
