/*
 * Pins down how particle curves and gradients evaluate in their modes and how they are streamed. A
 * MinMaxCurve first evaluates through its AnimationCurves; BuildCurves turns curves that qualify
 * into polynomials and sets isOptimized, and Evaluate then uses those. Several tests compare the
 * two paths, which agree inside the unit range but may differ outside it. The streaming tests
 * check the field names and order, then read a written value back.
 */
#include <gtest/gtest.h>

#include "Runtime/Graphics/ParticleSystem/MinMaxCurve.h"
#include "Runtime/Graphics/ParticleSystem/MinMaxGradient.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Tests/Runtime/Serialize/SerializeTestSupport.h"

namespace
{
void SetKeys(AnimationCurve& curve, std::initializer_list<AnimationCurve::Keyframe> keys)
{
    curve.Assign(keys.begin(), keys.end());
}

TEST(MinMaxCurve, DefaultIsTheConstantOneAndModeOneWithoutRebuildUsesTheCurve)
{
    MinMaxCurve c;
    EXPECT_FALSE(c.isOptimized);
    EXPECT_EQ(1.0f, c.Evaluate(0.3f, 0.9f));
    c.minMaxState = kMMCCurve;
    c.scalar = 3.0f;
    SetKeys(c.maxCurve, { AnimationCurve::Keyframe(0.0f, 2.0f), AnimationCurve::Keyframe(1.0f, 2.0f) });
    // Assigning keys builds nothing, so the next call still goes through the curve: the flat value
    // 2 times the scalar 3 gives 6.
    EXPECT_FALSE(c.isOptimized);
    EXPECT_EQ(6.0f, c.Evaluate(0.5f, 0.0f));
}

TEST(MinMaxCurve, TwoConstantsBlendTheFirstKeysByTheRandomFactor)
{
    MinMaxCurve c;
    c.minMaxState = kMMCTwoConstants;
    c.scalar = 0.5f;
    SetKeys(c.maxCurve, { AnimationCurve::Keyframe(0.0f, 4.0f) });
    SetKeys(c.minCurve, { AnimationCurve::Keyframe(0.0f, 2.0f) });
    // Blend from min to max: 2 + 0.25 * (4 - 2) = 2.5, times the scalar 0.5 gives 1.25. Time plays
    // no part, so 0.7 here and 0.1 after the build give the same.
    EXPECT_EQ(1.25f, c.Evaluate(0.7f, 0.25f));
    c.BuildCurves();
    EXPECT_EQ(1.25f, c.Evaluate(0.1f, 0.25f));
    // The two-curve path reads the curves, not the constants' rule.
    EXPECT_EQ(0.25f * 2.0f + 0.75f * 1.0f, c.EvaluateTwoCurves(0.1f, 0.25f));
}

TEST(MinMaxCurve, ThreeKeysOverTheUnitRangeAreOptimisedWithTheirSplit)
{
    MinMaxCurve c;
    c.minMaxState = kMMCCurve;
    c.scalar = 2.0f;
    SetKeys(c.maxCurve, { AnimationCurve::Keyframe(0.0f, 0.0f), AnimationCurve::Keyframe(0.5f, 1.0f), AnimationCurve::Keyframe(1.0f, 0.0f) });
    c.BuildCurves();
    ASSERT_TRUE(c.isOptimized);
    // timeValue is the time of the middle key, where the first segment hands over to the second.
    EXPECT_EQ(0.5f, c.polyCurves.max.timeValue);
    EXPECT_EQ(2.0f, c.Evaluate(0.5f, 1.0f));
    // A segment's cubic takes the time since that segment's start, so the peak lies at 0 in the
    // second and at 0.5 in the first. It is 2 rather than 1 because the scalar is already in the
    // coefficients.
    EXPECT_EQ(2.0f, PolynomialCurve::EvaluateCubic(c.polyCurves.max.segments[1], 0.0f));
    EXPECT_EQ(2.0f, PolynomialCurve::EvaluateCubic(c.polyCurves.max.segments[0], 0.5f));
    // Both forms of mode 1 come from the max curve.
    EXPECT_EQ(c.polyCurves.max.Evaluate(0.8f), c.polyCurves.min.Evaluate(0.8f));
    // The curve needs the scalar applied by hand; the polynomial path has it built in. The two
    // differ by rounding at most.
    EXPECT_NEAR(c.scalar * c.maxCurve.Evaluate(0.3f), c.Evaluate(0.3f, 0.2f), 1e-5f);
}

TEST(MinMaxCurve, CurvesOffTheUnitRangeOrWithFourKeysAreNeverOptimised)
{
    struct Case
    {
        std::vector<AnimationCurve::Keyframe> keys;
        bool supported;
    };
    // No keys or a single key qualify, the latter even at 0.3. Two keys must span 0 to 1 with a
    // small tolerance: 0.00005 off passes, 0.0002 off does not. Four keys are too many even on the
    // exact range.
    const Case cases[] = {
        { {}, true },
        { { AnimationCurve::Keyframe(0.3f, 5.0f) }, true },
        { { AnimationCurve::Keyframe(0.0f, 0.0f), AnimationCurve::Keyframe(1.0f, 1.0f) }, true },
        { { AnimationCurve::Keyframe(0.0f, 0.0f), AnimationCurve::Keyframe(1.0002f, 1.0f) }, false },
        { { AnimationCurve::Keyframe(0.00005f, 0.0f), AnimationCurve::Keyframe(0.99995f, 1.0f) }, true },
        { { AnimationCurve::Keyframe(0.0f, 0.0f), AnimationCurve::Keyframe(0.2f, 1.0f), AnimationCurve::Keyframe(0.4f, 1.0f),
            AnimationCurve::Keyframe(1.0f, 0.0f) }, false },
    };
    for (const Case& c : cases)
    {
        MinMaxCurve curve;
        curve.minMaxState = kMMCCurve;
        curve.maxCurve.Assign(c.keys.data(), c.keys.data() + c.keys.size());
        curve.BuildCurves();
        EXPECT_EQ(c.supported, curve.isOptimized) << c.keys.size() << " keys";
    }
    MinMaxCurve late;
    late.minMaxState = kMMCCurve;
    SetKeys(late.maxCurve, { AnimationCurve::Keyframe(0.0f, 1.0f), AnimationCurve::Keyframe(1.0002f, 3.0f) });
    late.BuildCurves();
    // A curve that does not qualify still evaluates after the build, through the AnimationCurve.
    // The scalar is the default 1, so the values match directly.
    EXPECT_EQ(late.maxCurve.Evaluate(0.6f), late.Evaluate(0.6f, 0.4f));
}

TEST(MinMaxCurve, ThePolynomialPathExtendsTheEndCubicsWhereTheCurvesWrap)
{
    MinMaxCurve c;
    c.minMaxState = kMMCCurve;
    SetKeys(c.maxCurve, { AnimationCurve::Keyframe(0.0f, 0.0f), AnimationCurve::Keyframe(1.0f, 1.0f) });
    // Slopes of 1 at both ends make the curve the line y = t, so expected values can be read off
    // the time.
    c.maxCurve.GetKey(0).outSlope = 1.0f;
    c.maxCurve.GetKey(1).inSlope = 1.0f;
    // With this setting the curve repeats before its first key, so -0.25 is read at 0.75.
    c.maxCurve.SetPreInfinity(2);
    // The keys and the wrapping were changed in place, so cached data must be dropped before the
    // first evaluation.
    c.maxCurve.InvalidateCache();
    const float curvePath = c.Evaluate(-0.25f, 1.0f);
    c.BuildCurves();
    ASSERT_TRUE(c.isOptimized);
    EXPECT_NEAR(0.75f, curvePath, 1e-5f);
    // The polynomial does not wrap: the first cubic simply runs on below 0, and the line gives
    // -0.25 instead of 0.75.
    EXPECT_NEAR(-0.25f, c.Evaluate(-0.25f, 1.0f), 1e-5f);
}

TEST(MinMaxCurve, TwoCurvesBlendMinAndMaxAndRebuildUsesTheMinCurve)
{
    MinMaxCurve c;
    c.minMaxState = kMMCTwoCurves;
    SetKeys(c.maxCurve, { AnimationCurve::Keyframe(0.0f, 4.0f), AnimationCurve::Keyframe(1.0f, 4.0f) });
    SetKeys(c.minCurve, { AnimationCurve::Keyframe(0.0f, 2.0f), AnimationCurve::Keyframe(1.0f, 2.0f) });
    EXPECT_EQ(3.0f, c.Evaluate(0.5f, 0.5f));
    c.BuildCurves();
    EXPECT_TRUE(c.isOptimized);
    EXPECT_EQ(3.0f, c.Evaluate(0.5f, 0.5f));
    // In this mode the min polynomial comes from the min curve, unlike kMMCCurve, where both come
    // from the max curve.
    EXPECT_EQ(2.0f, c.polyCurves.min.Evaluate(0.2f));
}

TEST(MinMaxCurve, TheStreamKeepsScalarCurvesAndStateAndRebuildsOnRead)
{
    MinMaxCurve c;
    c.scalar = 2.5f;
    c.minMaxState = kMMCCurve;
    SetKeys(c.maxCurve, { AnimationCurve::Keyframe(0.0f, 1.0f), AnimationCurve::Keyframe(1.0f, 3.0f) });
    TypeTree tree = FieldTree(c);
    EXPECT_EQ("MinMaxCurve", std::string(tree.m_Type));
    ASSERT_EQ(4u, tree.m_Children.size());
    const char* names[] = { "scalar", "maxCurve", "minCurve", "minMaxState" };
    int i = 0;
    for (const TypeTree& child : tree.m_Children)
        EXPECT_EQ(names[i++], std::string(child.m_Name));
    MinMaxCurve read;
    ReadField(read, WriteField(c));
    // isOptimized is not among the four streamed fields; it is true because reading builds the
    // polynomials again.
    EXPECT_TRUE(read.isOptimized);
    EXPECT_EQ(2.5f, read.scalar);
    // Halfway between the keys 1 and 3 the curve is 2, and 2 * 2.5 = 5.
    EXPECT_EQ(5.0f, read.Evaluate(0.5f, 0.0f));
}

TEST(MinMaxGradient, ModesPickColoursGradientsAndTheirBlends)
{
    MinMaxGradient g;
    EXPECT_EQ(ColorRGBAf(1.0f, 1.0f, 1.0f, 1.0f), g.Evaluate(0.5f, 0.5f));
    g.minMaxState = kMMGRandomBetweenTwoColors;
    g.minColor = ColorRGBA32(0, 0, 0, 0);
    g.maxColor = ColorRGBA32(255, 255, 255, 255);
    // A factor of 1 does not quite reach the max colour: 254 is what a weight of 255 / 256 gives,
    // as 255 * 255 / 256 floors to 254.
    EXPECT_EQ(ColorRGBAf(254 / 255.0f, 254 / 255.0f, 254 / 255.0f, 254 / 255.0f), g.Evaluate(0.0f, 1.0f));
    EXPECT_EQ(ColorRGBAf(0.0f, 0.0f, 0.0f, 0.0f), g.Evaluate(0.0f, 0.0f));
    // Falling channels floor too.
    EXPECT_EQ(ColorRGBA32(99, 99, 99, 99), LerpColorRGBA32(ColorRGBA32(100, 100, 100, 100), ColorRGBA32(0, 0, 0, 0), 1));

    g.minMaxState = kMMGRandomBetweenTwoGradients;
    g.maxGradient.m_Keys[0] = g.maxGradient.m_Keys[1] = ColorRGBA32(255, 0, 0, 255);
    g.minGradient.m_Keys[0] = g.minGradient.m_Keys[1] = ColorRGBA32(0, 0, 255, 255);
    // A quarter of the red max gradient and three quarters of the blue min gradient. The blend is
    // done in floats, as 0.25 has no exact 8-bit value.
    const ColorRGBAf half = g.Evaluate(0.5f, 0.25f);
    EXPECT_FLOAT_EQ(0.25f, half.r);
    EXPECT_FLOAT_EQ(0.75f, half.b);
    // An unknown mode falls back to the max gradient alone.
    g.minMaxState = 7;
    EXPECT_EQ(ColorRGBAf(1.0f, 0.0f, 0.0f, 1.0f), g.Evaluate(0.5f, 0.25f));
}

TEST(MinMaxGradient, TheGradientStreamsAsGradientNEWWithItsSlots)
{
    Gradient gradient;
    // Slot 3 lies beyond the 3 keys in use (0 to 2), yet it must survive the stream: the slots are
    // written whatever the count.
    gradient.m_Keys[3] = ColorRGBA32(1, 2, 3, 4);
    gradient.m_ColorTimes[2] = 777;
    gradient.m_NumColorKeys = 3;
    TypeTree tree = FieldTree(gradient);
    EXPECT_EQ("GradientNEW", std::string(tree.m_Type));
    // 8 keys, 8 colour times, 8 alpha times and 2 counts make 26, which is why ctime0 sits at 8
    // and atime7 at 23.
    ASSERT_EQ(26u, tree.m_Children.size());
    std::vector<std::string> names;
    for (const TypeTree& child : tree.m_Children)
        names.push_back(child.m_Name);
    EXPECT_EQ("key0", names[0]);
    EXPECT_EQ("ctime0", names[8]);
    EXPECT_EQ("atime7", names[23]);
    EXPECT_EQ("m_NumAlphaKeys", names[25]);
    Gradient read;
    ReadField(read, WriteField(gradient));
    EXPECT_EQ(ColorRGBA32(1, 2, 3, 4), read.m_Keys[3]);
    EXPECT_EQ(777, read.m_ColorTimes[2]);
    EXPECT_EQ(3, read.m_NumColorKeys);

    MinMaxGradient minMax;
    TypeTree minMaxTree = FieldTree(minMax);
    EXPECT_EQ("MinMaxGradient", std::string(minMaxTree.m_Type));
    std::vector<std::string> fields;
    for (const TypeTree& child : minMaxTree.m_Children)
        fields.push_back(child.m_Name);
    EXPECT_EQ((std::vector<std::string>{ "maxGradient", "minGradient", "minColor", "maxColor", "minMaxState" }), fields);
}
} // namespace
