#pragma once

#include <stdint.h>

// Index of the highest set bit, -1 for 0.
inline int HighestBit(uint32_t value)
{
    return value == 0 ? -1 : 31 - __builtin_clz(value);
}

inline bool IsPowerOfTwo(uint32_t value)
{
    return value != 0 && (value & (value - 1)) == 0;
}
