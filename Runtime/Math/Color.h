/*
 * Holds the float and byte colour types and the conversions between them. Float colours take the
 * arithmetic and are never clamped by it, so values may leave the 0 to 1 range until
 * NormalizedToByte clamps and rounds them for ColorRGBA32. The conversions are explicit
 * constructors, and the two free functions at the end wrap them with an output parameter.
 */
#pragma once

#include <cstdint>

#include "Runtime/Math/FloatMath.h"

// Declared ahead because each colour type has a constructor taking the other; those bodies come
// after both types are complete.
struct ColorRGBA32;

struct ColorRGBAf
{
    float r, g, b, a;

    // The default is transparent black, while the constructor below makes a colour opaque when
    // alpha is left out.
    constexpr ColorRGBAf() : r(0.0f), g(0.0f), b(0.0f), a(0.0f) {}
    constexpr ColorRGBAf(float inR, float inG, float inB, float inA = 1.0f) : r(inR), g(inG), b(inB), a(inA) {}
    // Each channel divided by 255.
    explicit ColorRGBAf(const ColorRGBA32& c);

    void Set(float inR, float inG, float inB, float inA) { r = inR; g = inG; b = inB; a = inA; }

    // Indexing this pointer from 0 to 3 relies on r, g, b, a staying adjacent and in this order.
    float* GetPtr() { return &r; }
    const float* GetPtr() const { return &r; }

    // Exact comparison without a tolerance; a NaN channel makes a colour unequal even to itself.
    bool operator==(const ColorRGBAf& c) const { return r == c.r && g == c.g && b == c.b && a == c.a; }
    bool operator!=(const ColorRGBAf& c) const { return !(*this == c); }

    ColorRGBAf& operator+=(const ColorRGBAf& c) { r += c.r; g += c.g; b += c.b; a += c.a; return *this; }
    ColorRGBAf& operator*=(float s) { r *= s; g *= s; b *= s; a *= s; return *this; }
};

inline ColorRGBAf operator+(const ColorRGBAf& x, const ColorRGBAf& y) { return ColorRGBAf(x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a); }
inline ColorRGBAf operator-(const ColorRGBAf& x, const ColorRGBAf& y) { return ColorRGBAf(x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a); }
inline ColorRGBAf operator*(const ColorRGBAf& x, const ColorRGBAf& y) { return ColorRGBAf(x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a); }
inline ColorRGBAf operator*(const ColorRGBAf& c, float s) { return ColorRGBAf(c.r * s, c.g * s, c.b * s, c.a * s); }
inline ColorRGBAf operator*(float s, const ColorRGBAf& c) { return c * s; }

// a (1 - t) + b t per channel.
inline ColorRGBAf Lerp(const ColorRGBAf& a, const ColorRGBAf& b, float t)
{
    // Weighting both ends gives b at t = 1 for finite colours, and t outside 0 to 1 extrapolates.
    const float u = 1.0f - t;
    return ColorRGBAf(a.r * u + b.r * t, a.g * u + b.g * t, a.b * u + b.b * t, a.a * u + b.a * t);
}
inline void Lerp(ColorRGBAf& out, const ColorRGBAf& a, const ColorRGBAf& b, float t) { out = Lerp(a, b, t); }

// Four bytes r, g, b, a in memory order.
struct ColorRGBA32
{
    std::uint8_t r, g, b, a;

    constexpr ColorRGBA32() : r(0), g(0), b(0), a(0) {}
    constexpr ColorRGBA32(std::uint8_t inR, std::uint8_t inG, std::uint8_t inB, std::uint8_t inA) : r(inR), g(inG), b(inB), a(inA) {}
    // Each channel clamped to [0, 1], times 255, plus 0.5, truncated.
    explicit ColorRGBA32(const ColorRGBAf& c);

    void Set(std::uint8_t inR, std::uint8_t inG, std::uint8_t inB, std::uint8_t inA) { r = inR; g = inG; b = inB; a = inA; }

    std::uint8_t* GetPtr() { return &r; }
    const std::uint8_t* GetPtr() const { return &r; }

    bool operator==(const ColorRGBA32& c) const { return r == c.r && g == c.g && b == c.b && a == c.a; }
    bool operator!=(const ColorRGBA32& c) const { return !(*this == c); }
};

inline std::uint8_t NormalizedToByte(float v)
{
    // Adding 0.5 turns truncation into rounding: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.5,
    // cut to 255. The clamp comes first because a result outside the byte range would make the
    // cast undefined.
    return static_cast<std::uint8_t>(clamp01(v) * 255.0f + 0.5f);
}

inline ColorRGBAf::ColorRGBAf(const ColorRGBA32& c)
    : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f)
{
}

inline ColorRGBA32::ColorRGBA32(const ColorRGBAf& c)
    : r(NormalizedToByte(c.r)), g(NormalizedToByte(c.g)), b(NormalizedToByte(c.b)), a(NormalizedToByte(c.a))
{
}

inline void ColorRGBAfToColorRGBA32(ColorRGBA32& out, const ColorRGBAf& c) { out = ColorRGBA32(c); }
inline void ColorRGBA32ToColorRGBAf(ColorRGBAf& out, const ColorRGBA32& c) { out = ColorRGBAf(c); }
