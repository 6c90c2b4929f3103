/*
 * Picks a particle colour from fixed colours or gradients and serializes both the gradient pair
 * and the Gradient type itself. Evaluate takes t as the position along a gradient and r as the
 * weight between the minimum and maximum sides. Fixed colours are blended in byte arithmetic,
 * gradients in floating point.
 */
#include "Runtime/Graphics/ParticleSystem/MinMaxGradient.h"

#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

MinMaxGradient::MinMaxGradient() : minColor(255, 255, 255, 255), maxColor(255, 255, 255, 255), minMaxState(kMMGColor)
{
}

static uint8_t LerpByte(int a, int b, int f)
{
    // Floor, not truncation, for a falling channel.
    const int d = (b - a) * f;
    // Going from 10 to 9 with f = 1 gives d = -1, which floors to -1 and returns 9; plain division
    // would return 10. Because the divisor is 256, f = 255 takes 0 towards 255 only as far as 254.
    return uint8_t(a + (d >= 0 ? d / 256 : -((-d + 255) / 256)));
}

ColorRGBA32 LerpColorRGBA32(const ColorRGBA32& a, const ColorRGBA32& b, int f)
{
    return ColorRGBA32(LerpByte(a.r, b.r, f), LerpByte(a.g, b.g, f), LerpByte(a.b, b.b, f), LerpByte(a.a, b.a, f));
}

ColorRGBAf LerpColorRGBAf(const ColorRGBAf& a, const ColorRGBAf& b, float r)
{
    const float u = 1.0f - r;
    return ColorRGBAf(u * a.r + r * b.r, u * a.g + r * b.g, u * a.b + r * b.b, u * a.a + r * b.a);
}

ColorRGBAf MinMaxGradient::Evaluate(float t, float r) const
{
    if (minMaxState == kMMGColor)
        return ColorRGBAf(maxColor);
    // Rounds r from 0..1 to the 0..255 weight that LerpByte expects, so 0.5 becomes 128.
    if (minMaxState == kMMGRandomBetweenTwoColors)
        return ColorRGBAf(LerpColorRGBA32(minColor, maxColor, int(r * 255.0f + 0.5f)));
    const ColorRGBAf c1(maxGradient.Evaluate(t));
    // A single gradient uses the maximum side and ignores r.
    if (minMaxState != kMMGRandomBetweenTwoGradients)
        return c1;
    const ColorRGBAf c0(minGradient.Evaluate(t));
    return LerpColorRGBAf(c0, c1, r);
}

template<class TransferFunction>
void MinMaxGradient::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(maxGradient, "maxGradient");
    transfer.Transfer(minGradient, "minGradient");
    transfer.Transfer(minColor, "minColor");
    transfer.Transfer(maxColor, "maxColor");
    transfer.Transfer(minMaxState, "minMaxState");
    // The 16-bit state leaves the stream off a four-byte boundary, so padding follows it.
    transfer.Align();
}

static const char* const kGradientKeyNames[] = { "key0", "key1", "key2", "key3", "key4", "key5", "key6", "key7" };
static const char* const kGradientColorTimeNames[] = { "ctime0", "ctime1", "ctime2", "ctime3", "ctime4", "ctime5", "ctime6", "ctime7" };
static const char* const kGradientAlphaTimeNames[] = { "atime0", "atime1", "atime2", "atime3", "atime4", "atime5", "atime6", "atime7" };

template<class TransferFunction>
void Gradient::Transfer(TransferFunction& transfer)
{
    // Every key slot is transferred whatever the key counts say, which keeps the layout fixed.
    // Keys, colour times and alpha times go in three separate runs, and reordering them would
    // break data already written.
    for (int i = 0; i < kMaxKeys; ++i)
        transfer.Transfer(m_Keys[i], kGradientKeyNames[i]);
    for (int i = 0; i < kMaxKeys; ++i)
        transfer.Transfer(m_ColorTimes[i], kGradientColorTimeNames[i]);
    for (int i = 0; i < kMaxKeys; ++i)
        transfer.Transfer(m_AlphaTimes[i], kGradientAlphaTimeNames[i]);
    transfer.Transfer(m_NumColorKeys, "m_NumColorKeys");
    transfer.Transfer(m_NumAlphaKeys, "m_NumAlphaKeys");
    transfer.Align();
}

// The Transfer bodies live in this source file, so each transfer type used elsewhere needs an
// explicit instantiation here.
#define INSTANTIATE_GRADIENT_TRANSFERS(CLASS) \
    template void CLASS::Transfer<StreamWriteTransfer>(StreamWriteTransfer&); \
    template void CLASS::Transfer<StreamReadTransfer>(StreamReadTransfer&); \
    template void CLASS::Transfer<PPtrRemapTransfer>(PPtrRemapTransfer&); \
    template void CLASS::Transfer<TypeTreeTransfer>(TypeTreeTransfer&);
INSTANTIATE_GRADIENT_TRANSFERS(MinMaxGradient)
INSTANTIATE_GRADIENT_TRANSFERS(Gradient)
#undef INSTANTIATE_GRADIENT_TRANSFERS
