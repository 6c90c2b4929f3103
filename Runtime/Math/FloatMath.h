/*
 * Supplies the small scalar helpers that the colour and matrix code builds on.
 */
#pragma once

#include <cmath>

const float kPI = 3.14159265358979323846f;
const float kDeg2Rad = kPI / 180.0f;
const float kRad2Deg = 180.0f / kPI;

// Same argument order and NaN behaviour as std::min and std::max.
inline float FloatMin(float a, float b) { return (b < a) ? b : a; }
inline float FloatMax(float a, float b) { return (a < b) ? b : a; }
inline float Abs(float v) { return std::fabs(v); }

inline float clamp(float v, float lo, float hi)
{
    // NaN fails both tests and is returned unchanged, unlike in clamp01.
    if (v < lo)
        return lo;
    if (v > hi)
        return hi;
    return v;
}

// NaN maps to 0 so that conversions to integers stay defined.
inline float clamp01(float v)
{
    if (!(v > 0.0f))
        return 0.0f;
    if (v > 1.0f)
        return 1.0f;
    return v;
}

inline float Deg2Rad(float deg) { return deg * kDeg2Rad; }
inline float Rad2Deg(float rad) { return rad * kRad2Deg; }

inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

inline bool CompareApproximately(float a, float b, float epsilon = 0.000001f)
{
    // The strict test makes NaN unequal to everything, and an epsilon of 0 rejects even equal
    // values.
    return std::fabs(a - b) < epsilon;
}

inline float MoveTowards(float current, float target, float maxDelta)
{
    // For maxDelta of 0 or more the step cannot overshoot: from 1 towards 5, a maxDelta of 3 gives
    // 4 and 10 gives 5.
    if (target > current)
        return current + FloatMin(maxDelta, target - current);
    return current - FloatMin(maxDelta, current - target);
}
