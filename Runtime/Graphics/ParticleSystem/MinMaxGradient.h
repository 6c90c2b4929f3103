#pragma once

#include <stdint.h>

#include "Runtime/Math/Color.h"
#include "Runtime/Math/Gradient.h"

enum MinMaxGradientState
{
    kMMGColor = 0,
    kMMGGradient = 1,
    kMMGRandomBetweenTwoColors = 2,
    kMMGRandomBetweenTwoGradients = 3,
};

// A colour of a particle module: a colour, a gradient, or a pick between two of either.
class MinMaxGradient
{
public:
    static const char* GetTypeString() { return "MinMaxGradient"; }
    static constexpr bool MightContainPPtr() { return false; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    MinMaxGradient();

    ColorRGBAf Evaluate(float t, float r) const;

    Gradient maxGradient;
    Gradient minGradient;
    ColorRGBA32 minColor;
    ColorRGBA32 maxColor;
    int16_t minMaxState;
};

// Per channel a + floor((b - a) * f / 256), f in 0..255.
ColorRGBA32 LerpColorRGBA32(const ColorRGBA32& a, const ColorRGBA32& b, int f);
ColorRGBAf LerpColorRGBAf(const ColorRGBAf& a, const ColorRGBAf& b, float r);
// Per channel (a * b) / 255, the fraction dropped.
inline ColorRGBA32 ColorRGBA32Multiply(const ColorRGBA32& a, const ColorRGBA32& b)
{
    return ColorRGBA32(uint8_t(a.r * b.r / 255), uint8_t(a.g * b.g / 255), uint8_t(a.b * b.b / 255), uint8_t(a.a * b.a / 255));
}
