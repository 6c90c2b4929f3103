/*
 * Checks the two-dimensional noise against fixed reference values and against properties it has to
 * keep: a period of 256, symmetry in the sign of each coordinate, zero at integer points and no
 * jump where two cells meet. The normalized form is tested as an offset and scale of the same
 * noise, and the PerlinNoise functions have to agree with the free ones. Very large and non-finite
 * coordinates have defined results too.
 */
#include "Runtime/Math/PerlinNoise.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace
{

TEST(PerlinNoise, MatchesTheReferenceAlgorithm)
{
    // Values of Perlin's published reference at (x, y, 0), computed in double precision.
    struct Case { float x, y; double expected; };
    const Case cases[] = {
        {0.5f, 0.5f, -0.25},
        {1.25f, 3.75f, -0.20895767211914062},
        {10.1f, 0.3f, -0.18400524575999974},
        {100.7f, 37.2f, 0.27989776256000226},
        {0.3f, 0.0f, 0.13691999999999996},
        // Cell 255 takes its right and upper neighbours from the wrapped table.
        {255.5f, 255.5f, -0.625},
        {511.5f, 255.5f, -0.625},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.expected, ImprovedNoise(c.x, c.y), 2e-6) << c.x << ", " << c.y;
}

TEST(PerlinNoise, IsZeroAtIntegerPointsAndMirroredForNegativeInputs)
{
    // The lattice repeats every 256 cells.
    EXPECT_EQ(ImprovedNoise(0.25f, 0.5f), ImprovedNoise(256.25f, 0.5f));
    EXPECT_EQ(ImprovedNoise(3.75f, 7.5f), ImprovedNoise(3.75f, 519.5f));
    // Integer division keeps the second coordinate whole as well: i = -293 gives -97.
    for (int i = -300; i <= 300; i += 7)
        EXPECT_EQ(0.0f, ImprovedNoise(static_cast<float>(i), static_cast<float>(i / 3)));
    std::mt19937 random(18);
    std::uniform_real_distribution<float> coordinate(-600.0f, 600.0f);
    for (int i = 0; i < 1000; ++i)
    {
        const float x = coordinate(random), y = coordinate(random);
        const float n = ImprovedNoise(x, y);
        EXPECT_EQ(n, ImprovedNoise(-x, y));
        EXPECT_EQ(n, ImprovedNoise(x, -y));
        EXPECT_LE(std::fabs(n), 1.0f);
    }
}

TEST(PerlinNoise, IsContinuousAcrossCellBorders)
{
    for (int cell = 1; cell < 600; cell += 13)
    {
        const float border = static_cast<float>(cell);
        // The nearest floats on either side of the border fall into different cells, so the
        // results of two neighbouring cells are compared.
        const float below = std::nextafter(border, 0.0f), above = std::nextafter(border, 1000.0f);
        EXPECT_NEAR(ImprovedNoise(below, 0.37f), ImprovedNoise(above, 0.37f), 1e-3f) << cell;
        EXPECT_NEAR(ImprovedNoise(0.61f, below), ImprovedNoise(0.61f, above), 1e-3f) << cell;
    }
}

TEST(PerlinNoise, NormalizedNoiseAtTheOrigin)
{
    // The noise is 0 at the origin, which leaves (0 + 0.69) / 1.483, about 0.4653.
    EXPECT_EQ(0.69f / 1.483f, PerlinNoiseNormalized(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(0.465273082f, PerlinNoiseNormalized(0.0f, 0.0f));
    EXPECT_EQ((ImprovedNoise(1.25f, 3.75f) + 0.69f) / 1.483f, PerlinNoiseNormalized(-1.25f, 3.75f));
    EXPECT_EQ(PerlinNoiseNormalized(2.5f, 0.5f), PerlinNoise::NoiseNormalized(2.5f, 0.5f));
    EXPECT_EQ(ImprovedNoise(2.5f, 0.5f), PerlinNoise::Noise(2.5f, 0.5f));
}

TEST(PerlinNoise, HugeAndNonFiniteInputsStayDefined)
{
    // From 2^31 up every float is a multiple of 256, so it sits on a lattice point.
    EXPECT_EQ(0.0f, ImprovedNoise(3.0e9f, 0.0f));
    EXPECT_EQ(0.0f, ImprovedNoise(1.0e38f, 5.0f));
    // An infinite coordinate has no position inside a cell, so the result is NaN and not some
    // value in range.
    EXPECT_TRUE(std::isnan(ImprovedNoise(HUGE_VALF, 0.5f)));
    EXPECT_TRUE(std::isnan(ImprovedNoise(0.5f, -HUGE_VALF)));
    EXPECT_TRUE(std::isnan(ImprovedNoise(std::nanf(""), 0.5f)));
}

} // namespace
