#pragma once

#include "Runtime/Utilities/BaseTypes.h"

// A 32-bit mask (layer masks); serialized as "BitField" with one UInt32 "m_Bits".
struct BitField
{
    BitField() : m_Bits(0) {}
    explicit BitField(UInt32 bits) : m_Bits(bits) {}

    bool operator==(const BitField& other) const { return m_Bits == other.m_Bits; }
    bool operator!=(const BitField& other) const { return m_Bits != other.m_Bits; }

    UInt32 m_Bits;
};
