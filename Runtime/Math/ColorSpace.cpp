/*
 * Keeps the process-wide active colour space in an atomic and converts single channel values
 * between gamma and linear with piecewise curves.
 */
#include "Runtime/Math/ColorSpace.h"

#include <atomic>
#include <cmath>

static std::atomic<int> s_ActiveColorSpace(kGammaColorSpace);

void SetActiveColorSpace(ColorSpace space)
{
    // Relaxed order makes only this value atomic; it does not publish other data written before
    // it.
    s_ActiveColorSpace.store(space, std::memory_order_relaxed);
}

ColorSpace GetActiveColorSpace()
{
    return static_cast<ColorSpace>(s_ActiveColorSpace.load(std::memory_order_relaxed));
}

float GammaToLinearSpace(float value)
{
    if (value <= 0.04045f)
        return value / 12.92f;
    if (value < 1.0f)
        return std::pow((value + 0.055f) / 1.055f, 2.4f);
    return std::pow(value, 2.4f);
}

float LinearToGammaSpace(float value)
{
    // Negative input becomes 0 here, whereas GammaToLinearSpace keeps its sign.
    if (value <= 0.0f)
        return 0.0f;
    if (value <= 0.0031308f)
        return value * 12.92f;
    if (value <= 1.0f)
        return std::pow(value, 0.41666f) * 1.055f - 0.055f;
    return std::pow(value, 0.41666f);
}
