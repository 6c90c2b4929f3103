#include "Runtime/Math/ColorSpace.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

TEST(ColorSpace, DefaultsToGammaAndKeepsTheValueSet)
{
    EXPECT_EQ(kGammaColorSpace, GetActiveColorSpace());
    SetActiveColorSpace(kLinearColorSpace);
    EXPECT_EQ(1, GetActiveColorSpace());
    SetActiveColorSpace(kGammaColorSpace);
    EXPECT_EQ(0, GetActiveColorSpace());
}

} // namespace

namespace
{

TEST(ColorSpace, GammaToLinearCurve)
{
    EXPECT_EQ(0.04045f / 12.92f, GammaToLinearSpace(0.04045f));
    EXPECT_EQ(0.0f, GammaToLinearSpace(0.0f));
    EXPECT_EQ(-1.0f / 12.92f, GammaToLinearSpace(-1.0f));
    EXPECT_EQ(1.0f, GammaToLinearSpace(1.0f));
    EXPECT_NEAR(0.214041144, GammaToLinearSpace(0.5f), 1e-6);
    // Above 1 only the power applies, without the offset of the curve below.
    EXPECT_EQ(std::pow(2.0f, 2.4f), GammaToLinearSpace(2.0f));
    EXPECT_TRUE(std::isnan(GammaToLinearSpace(std::nanf(""))));
}

TEST(ColorSpace, LinearToGammaCurve)
{
    EXPECT_EQ(0.0f, LinearToGammaSpace(-1.0f));
    EXPECT_EQ(0.0f, LinearToGammaSpace(0.0f));
    EXPECT_EQ(0.0031308f * 12.92f, LinearToGammaSpace(0.0031308f));
    EXPECT_NEAR(1.0, LinearToGammaSpace(1.0f), 1e-6);
    // The exponent is 0.41666, so 0.5 encodes a little above the exact sRGB value 0.735356983.
    EXPECT_EQ(std::pow(0.5f, 0.41666f) * 1.055f - 0.055f, LinearToGammaSpace(0.5f));
    EXPECT_EQ(std::pow(4.0f, 0.41666f), LinearToGammaSpace(4.0f));
    EXPECT_TRUE(std::isnan(LinearToGammaSpace(std::nanf(""))));
}

TEST(ColorSpace, CurvesRoundTripWithinTheirPrecision)
{
    for (int i = 0; i <= 1000; ++i)
    {
        const float v = i / 1000.0f;
        EXPECT_NEAR(v, LinearToGammaSpace(GammaToLinearSpace(v)), 2e-4f) << v;
    }
}

} // namespace
