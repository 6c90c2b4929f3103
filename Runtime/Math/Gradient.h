#pragma once

#include <cstdint>

#include "Runtime/Math/Color.h"

// Up to eight colour keys and eight alpha keys. Key i's r, g, b belong to colour key i and its a to
// alpha key i; times are 16-bit fractions of 1 (65535 is 1).
class Gradient
{
public:
    // Serialized as "GradientNEW" (its transfer lives with the particle curves).
    static const char* GetTypeString() { return "GradientNEW"; }
    static constexpr bool MightContainPPtr() { return false; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    static constexpr int kMaxKeys = 8;

    ColorRGBA32 m_Keys[kMaxKeys];
    std::uint16_t m_ColorTimes[kMaxKeys];
    std::uint16_t m_AlphaTimes[kMaxKeys];
    std::uint8_t m_NumColorKeys;
    std::uint8_t m_NumAlphaKeys;

    // Two colour and two alpha keys, white and opaque at times 0 and 1.
    Gradient();

    ColorRGBA32 Evaluate(float t) const;

    // trunc(clamp(t, 0, 1) * 65535 + 0.5).
    static std::uint16_t TimeToUInt16(float t);
    static float UInt16ToTime(std::uint16_t t) { return t / 65535.0f; }
};
