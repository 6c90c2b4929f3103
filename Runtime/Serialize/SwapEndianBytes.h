/*
 * Swaps byte order through one overload per 16-, 32- and 64-bit integer type, the signed ones by
 * way of the unsigned ones.
 */
#pragma once

#include "Runtime/Utilities/BaseTypes.h"

// Reverse the byte order of a value in place.
inline void SwapEndianBytes(UInt16& value)
{
    // 0x1234 gives 0x12 | 0x123400, and the cast keeps the low 16 bits, 0x3412.
    value = (UInt16)((value >> 8) | (value << 8));
}

inline void SwapEndianBytes(UInt32& value)
{
    value = __builtin_bswap32(value);
}

inline void SwapEndianBytes(UInt64& value)
{
    value = __builtin_bswap64(value);
}

inline void SwapEndianBytes(SInt16& value)
{
    // Unsigned, so the right shift brings in no copies of the sign bit.
    UInt16 u = (UInt16)value;
    SwapEndianBytes(u);
    value = (SInt16)u;
}

inline void SwapEndianBytes(SInt32& value)
{
    UInt32 u = (UInt32)value;
    SwapEndianBytes(u);
    value = (SInt32)u;
}

inline void SwapEndianBytes(SInt64& value)
{
    UInt64 u = (UInt64)value;
    SwapEndianBytes(u);
    value = (SInt64)u;
}
