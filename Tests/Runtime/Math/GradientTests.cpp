#include "Runtime/Math/Gradient.h"

#include <cmath>

#include <gtest/gtest.h>

namespace
{

const ColorRGBA32 kWhite(255, 255, 255, 255);

Gradient TwoKeyGradient(ColorRGBA32 first, ColorRGBA32 second)
{
    Gradient g;
    g.m_Keys[0] = first;
    g.m_Keys[1] = second;
    return g;
}

TEST(Gradient, NewGradientIsOpaqueWhiteEverywhere)
{
    const Gradient g;
    EXPECT_EQ(2, g.m_NumColorKeys);
    EXPECT_EQ(2, g.m_NumAlphaKeys);
    EXPECT_EQ(0, g.m_ColorTimes[0]);
    EXPECT_EQ(65535, g.m_ColorTimes[1]);
    EXPECT_EQ(65535, g.m_AlphaTimes[1]);
    EXPECT_EQ(ColorRGBA32(0, 0, 0, 0), g.m_Keys[2]);
    EXPECT_EQ(0, g.m_ColorTimes[7]);
    for (float t : {-1.0f, 0.0f, 0.3f, 0.5f, 1.0f, 2.0f, NAN})
        EXPECT_EQ(kWhite, g.Evaluate(t)) << t;
}

TEST(Gradient, TimeQuantisation)
{
    struct Case { float t; int q; };
    const Case cases[] = {
        {0.0f, 0}, {1.0f, 65535}, {0.5f, 32768}, {-1.0f, 0}, {2.0f, 65535}, {1.0f / 65535.0f, 1}, {0.4f / 65535.0f, 0}, {NAN, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.q, Gradient::TimeToUInt16(c.t)) << c.t;
}

TEST(Gradient, RedToBlue)
{
    const Gradient g = TwoKeyGradient(ColorRGBA32(255, 0, 0, 255), ColorRGBA32(0, 0, 255, 255));
    struct Case { float t; ColorRGBA32 expected; };
    const Case cases[] = {
        {0.5f, ColorRGBA32(128, 0, 128, 255)},
        {1.5f, ColorRGBA32(0, 0, 255, 255)},
        {1.0f, ColorRGBA32(0, 0, 255, 255)},
        {0.0f, ColorRGBA32(255, 0, 0, 255)},
        {-0.5f, ColorRGBA32(255, 0, 0, 255)},
        {0.25f, ColorRGBA32(191, 0, 64, 255)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, g.Evaluate(c.t)) << c.t;
}

TEST(Gradient, AlphaKeysAreIndependentOfColourKeys)
{
    Gradient g = TwoKeyGradient(ColorRGBA32(255, 0, 0, 0), ColorRGBA32(0, 255, 0, 255));
    g.m_NumColorKeys = 3;
    g.m_ColorTimes[1] = Gradient::TimeToUInt16(0.5f);
    g.m_Keys[2] = ColorRGBA32(0, 0, 255, 255);
    g.m_ColorTimes[2] = 65535;
    // Alpha keys 0 (a = 0, t = 0) and 1 (a = 255, t = 1); colour key 1 sits at 0.5.
    EXPECT_EQ(ColorRGBA32(0, 255, 0, 128), g.Evaluate(0.5f));
    EXPECT_EQ(ColorRGBA32(128, 127, 0, 64), g.Evaluate(0.25f));
    EXPECT_EQ(ColorRGBA32(0, 128, 127, 191), g.Evaluate(0.75f));

    g.m_NumAlphaKeys = 0;
    EXPECT_EQ(ColorRGBA32(0, 255, 0, 255), g.Evaluate(0.5f));
    g.m_NumColorKeys = 0;
    EXPECT_EQ(kWhite, g.Evaluate(0.5f));
}

TEST(Gradient, BeforeTheFirstKeyAndKeysAtTheSameTime)
{
    Gradient g = TwoKeyGradient(ColorRGBA32(255, 0, 0, 255), ColorRGBA32(0, 0, 255, 255));
    g.m_ColorTimes[0] = 32768;
    g.m_ColorTimes[1] = 32768;
    EXPECT_EQ(ColorRGBA32(255, 0, 0, 255), g.Evaluate(0.25f));
    EXPECT_EQ(ColorRGBA32(0, 0, 255, 255), g.Evaluate(0.5f));
    EXPECT_EQ(ColorRGBA32(0, 0, 255, 255), g.Evaluate(0.75f));

    g.m_ColorTimes[0] = Gradient::TimeToUInt16(0.2f);
    g.m_ColorTimes[1] = Gradient::TimeToUInt16(0.6f);
    EXPECT_EQ(ColorRGBA32(255, 0, 0, 255), g.Evaluate(0.1f));
    EXPECT_EQ(ColorRGBA32(191, 0, 64, 255), g.Evaluate(0.3f));
}

TEST(Gradient, KeyCountsAboveEightReadOnlyEightKeys)
{
    Gradient g;
    g.m_NumColorKeys = 200;
    g.m_NumAlphaKeys = 200;
    for (int i = 0; i < Gradient::kMaxKeys; ++i)
    {
        g.m_Keys[i] = ColorRGBA32(10, 20, 30, 40);
        g.m_ColorTimes[i] = 0;
        g.m_AlphaTimes[i] = 0;
    }
    EXPECT_EQ(ColorRGBA32(10, 20, 30, 40), g.Evaluate(0.5f));
}

} // namespace
