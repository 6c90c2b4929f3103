/*
 * Checks keyframe curves of floats, vectors and quaternions: evaluation inside and outside the key
 * range, key editing, cutting to frames, joining float curves into vector ones, and the stream
 * layout. Small helpers build curves with explicit slopes, flat unless given, so many expected
 * values are exact binary fractions and can be compared without a tolerance. Evaluation keeps a
 * cached segment in the curve, so several tests evaluate before and after a change or repeat a
 * call to reach both the cached and the uncached path.
 */
#include <limits.h>
#include <math.h>
#include <gtest/gtest.h>

#include "Runtime/Animation/AnimationCurve.h"
#include "Tests/Runtime/Serialize/SerializeTestSupport.h"

namespace
{
// Writes the key array directly and so bypasses AddKey's sorting and its refusal of equal times.
// The caller must pass keys in time order, and can build two keys at one time on purpose. The
// cache has to be dropped by hand after such a write.
AnimationCurve CurveOf(std::initializer_list<Keyframe> keys)
{
    AnimationCurve curve;
    for (const Keyframe& key : keys)
        curve.GetKeys().push_back(key);
    curve.InvalidateCache();
    return curve;
}

Keyframe Key(float time, float value, float inSlope = 0.0f, float outSlope = 0.0f)
{
    Keyframe key(time, value);
    key.inSlope = inSlope;
    key.outSlope = outSlope;
    return key;
}

// Flat slopes at both ends make this an S-shape, 3t² - 2t³, not a straight line: at 0.25 it gives
// 0.1875 - 0.03125 = 0.15625.
AnimationCurve Ramp()
{
    return CurveOf({ Key(0, 0), Key(1, 1) });
}

AnimationCurve Hill()
{
    return CurveOf({ Key(0, 0), Key(1, 1), Key(2, 0) });
}

struct WrapCase
{
    int wrapMode;
    float time;
    float expected;
};

TEST(AnimationCurve, WrappedAndClampedEvaluationOfARamp)
{
    // Mode 8 holds the end value, 2 repeats and 4 mirrors. At 3.75 mode 2 evaluates at 0.75 and
    // gives 0.84375; at 1.25 mode 4 also lands on 0.75. At exactly 1.0 repeating is already back
    // at the start, 0, while mirroring is at the peak, 1.
    const WrapCase cases[] = {
        { 8, 0.25f, 0.15625f }, { 8, 0.5f, 0.5f }, { 8, 0.75f, 0.84375f }, { 8, 7.0f, 1.0f }, { 8, 1.0f, 1.0f },
        { 2, 1.25f, 0.15625f }, { 2, 1.0f, 0.0f }, { 2, 3.75f, 0.84375f }, { 4, 1.25f, 0.84375f }, { 4, 1.0f, 1.0f },
        { 4, 2.25f, 0.15625f },
    };
    for (const WrapCase& c : cases)
    {
        AnimationCurve curve = Ramp();
        curve.SetPostInfinity(c.wrapMode);
        EXPECT_EQ(c.expected, curve.Evaluate(c.time)) << "mode " << c.wrapMode << " at " << c.time;
        // Again from the cache the first call filled.
        EXPECT_EQ(c.expected, curve.Evaluate(c.time)) << "mode " << c.wrapMode << " at " << c.time;
    }

    AnimationCurve before = Ramp();
    EXPECT_EQ(0.0f, before.Evaluate(-3.0f));
    before.SetPreInfinity(2);
    // Repeating to the left maps -0.25 to 0.75.
    EXPECT_EQ(0.84375f, before.Evaluate(-0.25f));

    AnimationCurve clamped = Ramp();
    clamped.SetPostInfinity(2);
    clamped.SetPreInfinity(4);
    // EvaluateClamp ignores both wrap modes; repeating would give 0 at 7.0 and at 1.0.
    EXPECT_EQ(1.0f, clamped.EvaluateClamp(7.0f));
    EXPECT_EQ(1.0f, clamped.EvaluateClamp(1.0f));
    EXPECT_EQ(0.0f, clamped.EvaluateClamp(-2.0f));
    EXPECT_EQ(0.15625f, clamped.EvaluateClamp(0.25f));
}

TEST(AnimationCurve, CurvesWithoutKeysOrWithOneKey)
{
    AnimationCurve empty;
    EXPECT_EQ(0.0f, empty.Evaluate(3.0f));
    EXPECT_EQ(0.0f, empty.EvaluateClamp(3.0f));
    // An empty curve has an inverted range, so merging it into another with min and max changes
    // nothing.
    EXPECT_EQ(INFINITY, empty.GetRange().first);
    EXPECT_EQ(-INFINITY, empty.GetRange().second);

    // Slopes of 5 show that a lone key is never extrapolated: its value holds at every tested
    // time.
    AnimationCurve single = CurveOf({ Key(2, 7, 5, 5) });
    for (float t : { -100.0f, 2.0f, 2.5f, 1e6f })
    {
        EXPECT_EQ(7.0f, single.Evaluate(t));
        EXPECT_EQ(7.0f, single.EvaluateClamp(t));
    }

    Vector3AnimationCurve vectors;
    EXPECT_EQ(Vector3f(0, 0, 0), vectors.EvaluateClamp(1.0f));
}

TEST(AnimationCurve, CachedEvaluationAgreesWithTheUncachedFormWhateverTheOrderOfTimes)
{
    AnimationCurve curve;
    // Forty keys half a second apart, ending at 19.5. Values and slopes follow different cycles,
    // so picking the wrong segment gives a visibly wrong result.
    for (int i = 0; i < 40; ++i)
        curve.GetKeys().push_back(Key(i * 0.5f, float((i * 7) % 5), float(i % 3) - 1.0f, float(i % 4) * 0.5f));
    curve.InvalidateCache();
    curve.SetPostInfinity(2);
    curve.SetPreInfinity(4);
    // Forward steps reuse the segment or a neighbour (the next one, also from its first key on); jumps fall back to the binary search.
    const float times[] = { 0.1f, 0.2f, 0.6f, 1.1f, 1.6f, 2.1f, 2.5f, 0.3f, 15.2f, 3.9f, 3.4f, 2.95f, 19.4f, 0.0f, 19.49f, 25.0f, -3.3f, 7.77f };
    // Evaluate carries its segment from one call to the next, so the order of the times matters
    // here. The uncached form serves as the reference; the two may round differently, hence the
    // tolerance.
    for (float t : times)
        EXPECT_NEAR(curve.EvaluateUncached(t), curve.Evaluate(t), 1e-4f) << t;
    for (float t : times)
    {
        // Outside the keys the two forms differ by design: the uncached one wraps 25.0 to 5.5,
        // while the clamped one holds the last value.
        if (t >= 0.0f && t <= 19.5f)
        {
            EXPECT_NEAR(curve.EvaluateUncached(t), curve.EvaluateClamp(t), 1e-4f) << t;
        }
    }
    EXPECT_EQ(curve.GetKey(39).value, curve.EvaluateClamp(25.0f));
    EXPECT_EQ(curve.GetKey(0).value, curve.EvaluateClamp(-3.3f));
}

TEST(AnimationCurve, SteppedSegmentsAndVeryShortSegments)
{
    // An infinite slope marks a step: the left value holds over the whole segment and changes
    // exactly at the next key's time.
    AnimationCurve stepped = CurveOf({ Key(0, 2, 0, INFINITY), Key(1, 5), Key(2, 9) });
    EXPECT_EQ(2.0f, stepped.Evaluate(0.0f));
    EXPECT_EQ(2.0f, stepped.Evaluate(0.999f));
    EXPECT_EQ(5.0f, stepped.Evaluate(1.0f));
    EXPECT_EQ(2.0f, stepped.EvaluateClamp(0.5f));
    EXPECT_EQ(2.0f, stepped.EvaluateUncached(0.5f));

    // A segment this short must not blow up in a division by its length; at its start it gives the
    // left value.
    AnimationCurve shortOne = CurveOf({ Key(0, 3), Key(0.00001f, 8) });
    EXPECT_EQ(3.0f, shortOne.Evaluate(0.0f));
    EXPECT_EQ(3.0f, shortOne.EvaluateClamp(0.0f));

    // A Vector3 curve steps per component; a quaternion curve steps as a whole.
    Vector3AnimationCurve vectors;
    Vector3AnimationCurve::Keyframe a(0, Vector3f(0, 0, 0)), b(1, Vector3f(1, 1, 1));
    a.outSlope.y = INFINITY;
    vectors.AddKey(a);
    vectors.AddKey(b);
    // x and z follow the smooth curve and reach 0.5 halfway, while y alone holds its left value.
    const Vector3f half = vectors.EvaluateClamp(0.5f);
    EXPECT_EQ(0.5f, half.x);
    EXPECT_EQ(0.0f, half.y);
    EXPECT_EQ(0.5f, half.z);

    QuaternionAnimationCurve rotations;
    QuaternionAnimationCurve::Keyframe q0(0, Quaternionf(0, 0, 0, 1)), q1(1, Quaternionf(1, 1, 1, 0));
    // A single infinite component is enough, here on the incoming side of the right key. Stepping
    // one component alone would mix two rotations.
    q1.inSlope.z = INFINITY;
    rotations.AddKey(q0);
    rotations.AddKey(q1);
    EXPECT_EQ(Quaternionf(0, 0, 0, 1), rotations.EvaluateClamp(0.5f));
    EXPECT_EQ(Quaternionf(1, 1, 1, 0), rotations.EvaluateClamp(1.0f));
}

TEST(AnimationCurve, WrapModesReadBackAsWrapModeValues)
{
    // Each pair is the mode set and the mode read back. Values other than 2 and 4 read back as 8.
    const int cases[][2] = { { 0, 8 }, { 1, 8 }, { 2, 2 }, { 4, 4 }, { 8, 8 }, { 3, 8 } };
    for (const auto& c : cases)
    {
        AnimationCurve curve;
        curve.SetPreInfinity(c[0]);
        curve.SetPostInfinity(c[0]);
        EXPECT_EQ(c[1], curve.GetPreInfinity()) << c[0];
        EXPECT_EQ(c[1], curve.GetPostInfinity()) << c[0];
    }
    AnimationCurve curve;
    curve.SetPostInfinity(4);
    // The stored code differs from the public value: 4 is kept as 0, and an untouched side is kept
    // as 2.
    EXPECT_EQ(0, curve.GetPostInfinityInternal());
    EXPECT_EQ(2, curve.GetPreInfinityInternal());
}

TEST(AnimationCurve, AddKeyKeepsTimeOrderAndRefusesATakenTime)
{
    AnimationCurve curve = Hill();
    EXPECT_EQ(0.5f, curve.Evaluate(0.5f));
    EXPECT_EQ(-1, curve.AddKey(Key(1, 42)));
    // An added key invalidates the segment the last evaluation cached.
    AnimationCurve edited = Hill();
    EXPECT_EQ(0.5f, edited.Evaluate(0.5f));
    // Lands in the segment cached by the evaluation just before. If the cache survived, the next
    // line would still read 0.5 instead of 4.
    EXPECT_EQ(1, edited.AddKey(Key(0.5f, 4)));
    EXPECT_EQ(4.0f, edited.Evaluate(0.5f));
    ASSERT_EQ(3, curve.GetKeyCount());
    // The refused key did not overwrite the one that holds its time.
    EXPECT_EQ(1.0f, curve.GetKey(1).value);
    // Only an exactly equal time is refused; this one is the next float above 1, so it gets its
    // own key.
    EXPECT_EQ(2, curve.AddKey(Key(1.0000001f, 42)));
    EXPECT_EQ(4, curve.GetKeyCount());
    EXPECT_EQ(0, curve.AddKey(Key(-1, 3)));
    EXPECT_EQ(5, curve.AddKey(Key(9, 3)));
    // Halfway between the new key (-1, 3) and (0, 0), both flat there: 1.5.
    EXPECT_EQ(1.5f, curve.Evaluate(-0.5f));
    for (int i = 1; i < curve.GetKeyCount(); ++i)
        EXPECT_LT(curve.GetKey(i - 1).time, curve.GetKey(i).time);
}

TEST(AnimationCurve, SmoothTangentsTakeTheWeightedSlope)
{
    // Each pair is the weight and the expected slope. Around the peak the left slope is 1 and the
    // right one -1, and the weight shifts the mix: 0 averages them, 1 takes the left one, and 0.5
    // gives 0.75 * 1 + 0.25 * -1 = 0.5.
    const float cases[][2] = { { 0.0f, 0.0f }, { 1.0f, 1.0f }, { -1.0f, -1.0f }, { 0.5f, 0.5f } };
    for (const auto& c : cases)
    {
        AnimationCurve curve = Hill();
        curve.SmoothTangents(1, c[0]);
        EXPECT_EQ(c[1], curve.GetKey(1).inSlope) << c[0];
        EXPECT_EQ(c[1], curve.GetKey(1).outSlope) << c[0];
    }
    AnimationCurve curve = Hill();
    // An end key has one neighbour, so it takes that segment's slope: 1 going up, -1 coming down.
    curve.SmoothTangents(0, 0.0f);
    curve.SmoothTangents(2, 0.0f);
    EXPECT_EQ(1.0f, curve.GetKey(0).outSlope);
    EXPECT_EQ(-1.0f, curve.GetKey(2).inSlope);

    // End keys at one time get a flat slope, not an infinite one.
    AnimationCurve doubled = CurveOf({ Key(1, 0), Key(1, 5) });
    doubled.SmoothTangents(0, 0.0f);
    doubled.SmoothTangents(1, 0.0f);
    EXPECT_EQ(0.0f, doubled.GetKey(0).outSlope);
    EXPECT_EQ(0.0f, doubled.GetKey(1).inSlope);

    AnimationCurve added;
    EXPECT_EQ(0, added.AddKeyWithSmoothTangents(0, 0));
    EXPECT_EQ(1, added.AddKeyWithSmoothTangents(2, 0));
    // Inserting a key smooths its neighbours too. Before this call both ends were flat; afterwards
    // they read 1 and -1, while the new peak averages to 0.
    EXPECT_EQ(1, added.AddKeyWithSmoothTangents(1, 1));
    EXPECT_EQ(-1, added.AddKeyWithSmoothTangents(1, 7));
    EXPECT_EQ(0.0f, added.GetKey(1).outSlope);
    EXPECT_EQ(1.0f, added.GetKey(0).outSlope);
    EXPECT_EQ(-1.0f, added.GetKey(2).inSlope);
}

TEST(AnimationCurve, MoveKeyKeepsTheOldTimeNextToANeighbourAndRestoresARefusedKey)
{
    AnimationCurve curve = CurveOf({ Key(0, 0), Key(1, 1), Key(2, 2), Key(3, 3) });
    // The result is the key's new index: past the key at 2, the moved key becomes number 2.
    // Callers that hold an index have to take over the returned one.
    EXPECT_EQ(2, curve.MoveKey(1, Key(2.5f, 9)));
    EXPECT_EQ(2.5f, curve.GetKey(2).time);
    EXPECT_EQ(9.0f, curve.GetKey(2).value);

    // Within 1e-5 of a remaining key inside the range: the key stays at its old time.
    EXPECT_EQ(2, curve.MoveKey(2, Key(2.000001f, 4)));
    EXPECT_EQ(2.5f, curve.GetKey(2).time);
    EXPECT_EQ(4.0f, curve.GetKey(2).value);

    // Onto the end key's exact time: refused, and the key is back where it was.
    EXPECT_EQ(-1, curve.MoveKey(2, Key(3, 8)));
    ASSERT_EQ(4, curve.GetKeyCount());
    EXPECT_EQ(2.5f, curve.GetKey(2).time);
    EXPECT_EQ(4.0f, curve.GetKey(2).value);
    EXPECT_EQ(3.0f, curve.GetKey(3).value);

    // An index outside the array is refused before anything is removed, so the count stays at 4.
    EXPECT_EQ(-1, curve.MoveKey(4, Key(5, 5)));
    EXPECT_EQ(-1, curve.MoveKey(-1, Key(5, 5)));
    EXPECT_EQ(4, curve.GetKeyCount());
}

TEST(AnimationCurve, ScaleTimeRangeAndFindIndex)
{
    AnimationCurve curve = CurveOf({ Key(0, 0, 2, 4), Key(1, 1), Key(2, 0) });
    // A segment excludes its start and includes its end: 1.0 belongs to segment 0. The curve's
    // first time and its last time both give -1 here.
    EXPECT_EQ(-1, curve.FindIndex(0.0f));
    EXPECT_EQ(-1, curve.FindIndex(2.0f));
    EXPECT_EQ(0, curve.FindIndex(0.5f));
    EXPECT_EQ(0, curve.FindIndex(1.0f));
    EXPECT_EQ(1, curve.FindIndex(1.5f));
    curve.ScaleTime(2.0f);
    EXPECT_EQ(4.0f, curve.GetRange().second);
    // Stretching time by 2 halves the slopes, 2 to 1 and 4 to 2, which keeps the shape. The peak
    // moves from 1 to 2.
    EXPECT_EQ(1.0f, curve.GetKey(0).inSlope);
    EXPECT_EQ(2.0f, curve.GetKey(0).outSlope);
    EXPECT_EQ(1.0f, curve.Evaluate(2.0f));
}

TEST(AnimationCurve, RepeatAndPingPong)
{
    EXPECT_EQ(0.25f, Repeat(1.25f, 1.0f));
    // A negative input still lands in the range from 0 to the length, where a plain fmod would
    // give -0.25.
    EXPECT_EQ(0.75f, Repeat(-0.25f, 1.0f));
    EXPECT_EQ(0.75f, PingPong(1.25f, 1.0f));
    EXPECT_EQ(0.25f, PingPong(2.25f, 1.0f));
    EXPECT_EQ(0, RoundToInt(0.49f));
    // Halves round upwards, as floor(x + 0.5) does: 0.5 becomes 1 but -0.5 becomes 0.
    EXPECT_EQ(1, RoundToInt(0.5f));
    EXPECT_EQ(-1, RoundToInt(-0.51f));
    EXPECT_EQ(0, RoundToInt(-0.5f));
    // Casting such values to int is undefined in C++, so these pin fixed results: the lowest int
    // for NaN, the highest for a float that is too large.
    EXPECT_EQ(INT_MIN, RoundToInt(NAN));
    EXPECT_EQ(INT_MAX, RoundToInt(1e20f));
}

TEST(AnimationCurveClip, CutToAFrameRangeInterpolatesTheEnds)
{
    AnimationCurve curve = Hill();
    // At 10 frames a second the range is 0.5 to 1.5 seconds. The new ends take value and slope
    // from the curve there: the flat-ended segment has slope 6t - 6t², which is 1.5 at its middle,
    // and -1.5 on the way down.
    ASSERT_TRUE(curve.ClipToFrameRange(5, 15, 10.0f));
    ASSERT_EQ(2, curve.GetKeyCount());
    EXPECT_EQ(0.0f, curve.GetKey(0).time);
    EXPECT_EQ(0.5f, curve.GetKey(0).value);
    EXPECT_EQ(1.5f, curve.GetKey(0).inSlope);
    EXPECT_EQ(1.5f, curve.GetKey(0).outSlope);
    EXPECT_EQ(1.0f, curve.GetKey(1).time);
    EXPECT_EQ(0.5f, curve.GetKey(1).value);
    EXPECT_EQ(-1.5f, curve.GetKey(1).inSlope);
    EXPECT_EQ(-1.5f, curve.GetKey(1).outSlope);

    AnimationCurve wide = Hill();
    // A range wider than the curve invents no end keys. Times are still counted from the range's
    // start at -1 second, so 0, 1 and 2 become 1, 2 and 3.
    ASSERT_TRUE(wide.ClipToFrameRange(-10, 30, 10.0f));
    ASSERT_EQ(3, wide.GetKeyCount());
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(float(i) + 1.0f, wide.GetKey(i).time);
        EXPECT_EQ(Hill().GetKey(i).value, wide.GetKey(i).value);
    }

    AnimationCurve single = Ramp();
    // A range without length and a curve with a single key both fail, and the curve is left with
    // no keys. The caller can drop it on false.
    EXPECT_FALSE(single.ClipToFrameRange(10, 10, 10.0f));
    EXPECT_EQ(0, single.GetKeyCount());
    AnimationCurve one = CurveOf({ Key(0, 1) });
    EXPECT_FALSE(one.ClipToFrameRange(0, 100, 10.0f));
    EXPECT_EQ(0, one.GetKeyCount());

    // Keys at frames 0 and 6 of 60: both ends clamp to frame 6.
    AnimationCurve shortCurve = CurveOf({ Key(0, 0), Key(0.1f, 1) });
    EXPECT_FALSE(shortCurve.ClipToFrameRange(10, 20, 60.0f));
    AnimationCurve second = Ramp();
    // No key lies inside this range, so both ends are interpolated from the same segment.
    ASSERT_TRUE(second.ClipToFrameRange(10, 20, 60.0f));
    EXPECT_EQ(0.0f, second.GetKey(0).time);
    EXPECT_NEAR(10.0f / 60.0f, second.GetKey(second.GetKeyCount() - 1).time, 1e-6f);
}

TEST(AnimationCurveClip, FrameSearchesAndLoopKey)
{
    AnimationCurve curve = Hill();
    // The keys sit at frames 0, 10 and 20. Either search accepts an exact hit, and -1 means no key
    // on that side.
    EXPECT_EQ(1, curve.FindKeyAtOrAfterFrame(5, 10.0f));
    EXPECT_EQ(1, curve.FindKeyAtOrBeforeFrame(15, 10.0f));
    EXPECT_EQ(2, curve.FindKeyAtOrAfterFrame(20, 10.0f));
    EXPECT_EQ(-1, curve.FindKeyAtOrAfterFrame(21, 10.0f));
    EXPECT_EQ(2, curve.FindKeyAtOrBeforeFrame(99, 10.0f));
    EXPECT_EQ(-1, AnimationCurve().FindKeyAtOrBeforeFrame(0, 10.0f));

    // The added key repeats the first key's value at frame 21, one past the last key.
    curve.AddLoopKey(21, 10.0f);
    ASSERT_EQ(4, curve.GetKeyCount());
    EXPECT_EQ(2.1f, curve.GetKey(3).time);
    EXPECT_EQ(0.0f, curve.GetKey(3).value);
    // Looped neighbours: the last key looks at key 1 after it.
    EXPECT_FLOAT_EQ(SafeDivide(0 - 0, 2.1f - 2.0f) * 0.5f + SafeDivide(1 - 0, 1.0f - 2.1f) * 0.5f, curve.GetKey(3).inSlope);
}

TEST(AnimationCurveClip, InterpolateKeyNearAndFarFromTheSegment)
{
    const Keyframe left = Key(1, 0, 0, 0), right = Key(2, 1, 0, 0);
    // A time a hair outside the segment counts as part of it: the value is that of the near end,
    // and the requested time is kept.
    const Keyframe near = AnimationCurve::InterpolateKey(left, right, 1.0f - 1e-6f);
    EXPECT_NEAR(0.0f, near.value, 1e-6f);
    EXPECT_EQ(1.0f - 1e-6f, near.time);
    // Far outside, the nearer key's value holds with slopes of 0. Its own slope of 7 is not
    // carried on, which would otherwise bend the curve beyond its end.
    const Keyframe far = AnimationCurve::InterpolateKey(Key(1, 3, 7, 7), right, 0.5f);
    EXPECT_EQ(0.5f, far.time);
    EXPECT_EQ(3.0f, far.value);
    EXPECT_EQ(0.0f, far.inSlope);
    EXPECT_EQ(0.0f, far.outSlope);
    const Keyframe after = AnimationCurve::InterpolateKey(left, Key(2, 6, 7, 7), 4.0f);
    EXPECT_EQ(6.0f, after.value);
    EXPECT_EQ(0.0f, after.outSlope);
    const Keyframe tiny = AnimationCurve::InterpolateKey(Key(1, 0), Key(1.0000001f, 1), 1.0f);
    // The keys are about 1.2e-7 apart, and the slope still comes out large but finite, so it
    // cannot be mistaken for the infinite slope of a step.
    EXPECT_EQ(5729578.0f, tiny.outSlope);
    const Keyframe stepped = AnimationCurve::InterpolateKey(Key(0, 2, 0, INFINITY), Key(1, 5), 0.5f);
    EXPECT_EQ(2.0f, stepped.value);
    // The infinite slope is handed on, so a key cut into a stepped segment still steps.
    EXPECT_EQ(INFINITY, stepped.inSlope);
}

TEST(AnimationCurveClip, CombineComponentsIntoVectorAndQuaternionCurves)
{
    Vector3AnimationCurve vectors;
    AnimationCurve y = CurveOf({ Key(0, 1, 2, 3), Key(1, 5, 6, 7) });
    y.SetPostInfinity(2);
    CombineCurveComponent(y, 1, vectors);
    ASSERT_EQ(2, vectors.GetKeyCount());
    EXPECT_EQ(Vector3f(0, 1, 0), vectors.GetKey(0).value);
    EXPECT_EQ(Vector3f(0, 6, 0), vectors.GetKey(1).inSlope);
    // The repeat mode of y is not taken over, because only component 0 sets the modes.
    EXPECT_EQ(8, vectors.GetPostInfinity());

    // Component 0 brings its wrap modes and its key times; existing components are interpolated there.
    AnimationCurve x = CurveOf({ Key(0.5f, 10), Key(2, 20) });
    x.SetPostInfinity(2);
    CombineCurveComponent(x, 0, vectors);
    EXPECT_EQ(2, vectors.GetPostInfinity());
    // The result has keys at the union of both sets of times: 0, 0.5, 1 and 2.
    ASSERT_EQ(4, vectors.GetKeyCount());
    EXPECT_EQ(0.5f, vectors.GetKey(1).time);
    EXPECT_EQ(2.0f, vectors.GetKey(3).time);
    EXPECT_EQ(10.0f, vectors.GetKey(1).value.x);
    EXPECT_EQ(20.0f, vectors.GetKey(3).value.x);
    EXPECT_EQ(x.KeyAtTime(1.0f).value, vectors.GetKey(2).value.x);
    EXPECT_EQ(AnimationCurve::InterpolateKey(y.GetKey(0), y.GetKey(1), 0.5f).value, vectors.GetKey(1).value.y);
    // y ends at 1, so at 2 it holds its last value, 5, with a flat slope.
    EXPECT_EQ(5.0f, vectors.GetKey(3).value.y);
    EXPECT_EQ(0.0f, vectors.GetKey(3).outSlope.y);

    QuaternionAnimationCurve rotation;
    CombineCurveComponent(CurveOf({ Key(0, 1) }), 3, rotation);
    CombineCurveComponent(CurveOf({ Key(2, 0.5f) }), 0, rotation);
    ASSERT_EQ(2, rotation.GetKeyCount());
    // Each single-key component holds its value at all times, so both keys carry x = 0.5 and w =
    // 1.
    EXPECT_EQ(Quaternionf(0.5f, 0, 0, 1), rotation.GetKey(1).value);
    EXPECT_EQ(Quaternionf(0.5f, 0, 0, 1), rotation.GetKey(0).value);
    // A quaternion has components 0 to 3; index 4 is ignored and adds no key.
    CombineCurveComponent(CurveOf({ Key(0, 1) }), 4, rotation);
    EXPECT_EQ(2, rotation.GetKeyCount());
}

TEST(AnimationCurveClip, QuaternionContinuityFlipsOppositeKeys)
{
    QuaternionAnimationCurve curve;
    const Quaternionf q(0.5f, 0.5f, 0.5f, 0.5f);
    curve.AddKey(QuaternionAnimationCurve::Keyframe(0, q));
    // q and -q are the same rotation, but blending them component by component would pass through
    // zero. The second key is flipped to the sign of the first.
    curve.AddKey(QuaternionAnimationCurve::Keyframe(1, -q));
    EnsureQuaternionContinuity(curve);
    EXPECT_EQ(curve.GetKey(0).value, curve.GetKey(1).value);
    EXPECT_GT(Dot(curve.GetKey(0).value, curve.GetKey(1).value), 0.0f);
    // The slopes are worked out again after the flip; between two equal keys they are 0.
    EXPECT_EQ(Quaternionf(0, 0, 0, 0), curve.GetKey(0).outSlope);

    QuaternionAnimationCurve single;
    single.AddKey(QuaternionAnimationCurve::Keyframe(0, -q));
    EnsureQuaternionContinuity(single);
    // A lone key has nothing to agree with and keeps its sign.
    EXPECT_EQ(-q, single.GetKey(0).value);

    QuaternionAnimationCurve looped;
    looped.AddKey(QuaternionAnimationCurve::Keyframe(0, q));
    looped.AddKey(QuaternionAnimationCurve::Keyframe(1, Quaternionf(0, 0, 0, 1)));
    looped.AddKey(QuaternionAnimationCurve::Keyframe(2, -q));
    EnsureQuaternionContinuityOfLastKey(looped);
    // The dot product of -q is -0.5 with the key before it and -1 with the first key, so the last
    // key turns into q and the first stays as it is.
    EXPECT_EQ(q, looped.GetKey(2).value);
    EXPECT_EQ(q, looped.GetKey(0).value);
}

TEST(AnimationCurveSerialize, StreamAndTypeTree)
{
    AnimationCurve curve = CurveOf({ Key(0, 1, 2, 3), Key(0.5f, -1, 0, INFINITY) });
    curve.SetPreInfinity(2);
    // Fills the cache before writing; the exact size checked below shows that none of it reaches
    // the stream.
    curve.Evaluate(0.25f);
    const dynamic_array<UInt8> bytes = WriteField(curve);
    // Count, two keys of four floats, then the two modes.
    ASSERT_EQ(4u + 2 * 16 + 8, bytes.size());
    EXPECT_EQ(2, bytes[0]);
    // The stream holds the stored codes, not the public values: mode 2 is written as 1, and the
    // untouched mode after it as 2.
    EXPECT_EQ(1, bytes[4 + 32]);
    EXPECT_EQ(2, bytes[4 + 32 + 4]);

    AnimationCurve back;
    // Evaluating the empty curve first leaves a cached result. Reading has to drop it, or the
    // comparison of both curves below could return a stale value.
    back.Evaluate(0.1f);
    EXPECT_EQ(bytes.size(), ReadField(back, bytes));
    ASSERT_EQ(2, back.GetKeyCount());
    EXPECT_EQ(INFINITY, back.GetKey(1).outSlope);
    EXPECT_EQ(curve.Evaluate(0.25f), back.Evaluate(0.25f));
    EXPECT_EQ(2, back.GetPreInfinity());

    TypeTree tree = FieldTree(curve, "curve");
    EXPECT_EQ("AnimationCurve", tree.m_Type);
    EXPECT_EQ(2, tree.m_Version);
    const TypeTree* key = tree.FindDescendant("m_Curve.Array.data");
    ASSERT_NE(nullptr, key);
    EXPECT_EQ("Keyframe", key->m_Type);
    std::vector<std::string> names;
    for (const TypeTree& child : *key)
        names.push_back(child.m_Name);
    EXPECT_EQ((std::vector<std::string> { "time", "value", "inSlope", "outSlope" }), names);
    EXPECT_NE(nullptr, tree.FindDescendant("m_PostInfinity"));

    QuaternionAnimationCurve rotations;
    rotations.AddKey(QuaternionAnimationCurve::Keyframe(0, Quaternionf(0, 0, 0, 1)));
    // One time and three quaternions make 13 floats, 52 bytes, between the count and the two
    // modes.
    EXPECT_EQ(4u + 52 + 8, WriteField(rotations).size());
    TypeTree rotationTree = FieldTree(rotations, "curve");
    const TypeTree* value = rotationTree.FindDescendant("m_Curve.Array.data.value");
    ASSERT_NE(nullptr, value);
    EXPECT_EQ("Quaternionf", value->m_Type);
    EXPECT_EQ(0x200000u, value->m_MetaFlag & 0x200000u);
    Vector3AnimationCurve positions;
    positions.AddKey(Vector3AnimationCurve::Keyframe(0, Vector3f(1, 2, 3)));
    // One time and three vectors make 10 floats, 40 bytes.
    EXPECT_EQ(4u + 40 + 8, WriteField(positions).size());
}
} // namespace
