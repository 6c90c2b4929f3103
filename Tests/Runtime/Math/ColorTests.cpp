#include "Runtime/Math/Color.h"

#include <cmath>

#include <gtest/gtest.h>

namespace
{

TEST(Color, FloatToBytesClampsScalesAndRoundsHalfUp)
{
    struct Case { float v; int byte; };
    const Case cases[] = {
        {-1.0f, 0}, {0.0f, 0}, {1.0f / 255.0f, 1}, {0.5f, 128}, {0.499f, 127}, {1.0f, 255}, {7.0f, 255},
        {0.25f, 64}, {0.75f, 191}, {NAN, 0}, {INFINITY, 255}, {-INFINITY, 0},
    };
    for (const Case& c : cases)
    {
        ColorRGBA32 out;
        ColorRGBAfToColorRGBA32(out, ColorRGBAf(c.v, c.v, c.v, c.v));
        EXPECT_EQ(ColorRGBA32(c.byte, c.byte, c.byte, c.byte), out) << c.v;
    }
}

TEST(Color, BytesRoundTripThroughFloats)
{
    for (int i = 0; i < 256; ++i)
    {
        const ColorRGBA32 c(i, 255 - i, i / 2, 255);
        ColorRGBAf f;
        ColorRGBA32ToColorRGBAf(f, c);
        EXPECT_EQ(i / 255.0f, f.r);
        EXPECT_EQ(c, ColorRGBA32(f));
    }
}

TEST(Color, LerpAndLayout)
{
    const ColorRGBAf a(0, 1, 0.5f, 1), b(1, 0, 0.5f, 0);
    EXPECT_EQ(ColorRGBAf(0.25f, 0.75f, 0.5f, 0.75f), Lerp(a, b, 0.25f));
    ColorRGBAf out;
    Lerp(out, a, b, 1.0f);
    EXPECT_EQ(b, out);

    static_assert(sizeof(ColorRGBA32) == 4, "four bytes");
    static_assert(sizeof(ColorRGBAf) == 16, "four floats");
    const ColorRGBA32 c(1, 2, 3, 4);
    EXPECT_EQ(1, c.GetPtr()[0]);
    EXPECT_EQ(4, c.GetPtr()[3]);
}

} // namespace
