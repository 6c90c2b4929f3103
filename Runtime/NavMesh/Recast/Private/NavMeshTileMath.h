#pragma once

#include <cfloat>
#include <cstdint>

// The tile grid's hash and the checks of a tile's numbers.
namespace NavMeshTileMath
{
inline unsigned int BitMask(unsigned int bits)
{
    return bits >= 32 ? 0xffffffffu : (1u << bits) - 1;
}

inline int ComputeTileHash(int x, int y, int mask)
{
    const unsigned int h1 = 0x8da6b343u;
    const unsigned int h2 = 0xd8163841u;
    const unsigned int n = h1 * static_cast<unsigned int>(x) + h2 * static_cast<unsigned int>(y);
    return static_cast<int>(n & static_cast<unsigned int>(mask));
}

// NaN goes to lo, so the result is always inside [lo, hi].
inline float ClampToRange(float v, float lo, float hi)
{
    if (!(v > lo))
        return lo;
    return v > hi ? hi : v;
}

inline bool IsFinite(float f)
{
    return f == f && f <= FLT_MAX && f >= -FLT_MAX;
}
} // namespace NavMeshTileMath
