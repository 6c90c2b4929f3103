#include "Runtime/Math/Gradient.h"

Gradient::Gradient()
    : m_Keys(), m_ColorTimes(), m_AlphaTimes(), m_NumColorKeys(2), m_NumAlphaKeys(2)
{
    m_Keys[0] = ColorRGBA32(255, 255, 255, 255);
    m_Keys[1] = ColorRGBA32(255, 255, 255, 255);
    m_ColorTimes[1] = 65535;
    m_AlphaTimes[1] = 65535;
}

std::uint16_t Gradient::TimeToUInt16(float t)
{
    return static_cast<std::uint16_t>(clamp01(t) * 65535.0f + 0.5f);
}

// Weight of key i against key j for the caller's time t; equal key times would divide by 0.
static float KeyWeight(float t, std::uint16_t timeJ, std::uint16_t timeI)
{
    const float tj = Gradient::UInt16ToTime(timeJ);
    const float ti = Gradient::UInt16ToTime(timeI);
    return clamp01(t - tj) / FloatMax(ti - tj, 0.0001f);
}

// The keys' colour at q (t quantised), interpolated between the two keys around it.
static ColorRGBAf EvaluateKeys(const ColorRGBA32* keys, const std::uint16_t* times, int count, std::uint16_t q, float t)
{
    ColorRGBAf value(1.0f, 1.0f, 1.0f, 1.0f);
    for (int i = 0; i < count; ++i)
    {
        if (q >= times[i])
        {
            value = ColorRGBAf(keys[i]);
            continue;
        }
        const int j = i > 0 ? i - 1 : 0;
        return Lerp(ColorRGBAf(keys[j]), ColorRGBAf(keys[i]), KeyWeight(t, times[j], times[i]));
    }
    return value;
}

ColorRGBA32 Gradient::Evaluate(float t) const
{
    const std::uint16_t q = TimeToUInt16(t);
    const int colorKeys = m_NumColorKeys < kMaxKeys ? m_NumColorKeys : kMaxKeys;
    const int alphaKeys = m_NumAlphaKeys < kMaxKeys ? m_NumAlphaKeys : kMaxKeys;

    ColorRGBAf color = EvaluateKeys(m_Keys, m_ColorTimes, colorKeys, q, t);
    color.a = EvaluateKeys(m_Keys, m_AlphaTimes, alphaKeys, q, t).a;
    return ColorRGBA32(color);
}
