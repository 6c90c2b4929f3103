/*
 * Turns a short keyframe curve into two cubics that are evaluated without searching the keys.
 * BuildFromCurve must succeed before Evaluate gives the curve's values; Evaluate then picks a
 * cubic by comparing t with timeValue, where the second one starts. SetConstantCurve keeps a curve
 * and its cubics in step.
 */
#include "Runtime/Graphics/ParticleSystem/PolynomialCurve.h"

#include <math.h>

PolynomialCurve::PolynomialCurve() : segments(), timeValue(1.0f)
{
}

bool PolynomialCurve::IsSupported(const AnimationCurve& curve)
{
    const int keys = curve.GetKeyCount();
    if (keys <= 1)
        return true;
    if (keys > 3)
        return false;
    return fabsf(curve.GetKey(0).time) < 1e-4f && fabsf(curve.GetKey(keys - 1).time - 1.0f) < 1e-4f;
}

bool PolynomialCurve::BuildFromCurve(const AnimationCurve& curve, float scale)
{
    if (!IsSupported(curve))
        return false;
    timeValue = 1.0f;
    for (Segment& s : segments)
        s.coeff[0] = s.coeff[1] = s.coeff[2] = s.coeff[3] = 0.0f;
    const int keys = curve.GetKeyCount();
    if (keys == 0)
        return true;
    if (keys == 1)
    {
        // The scale goes in here because this path returns before the loop that multiplies the
        // coefficients.
        segments[0].coeff[3] = segments[1].coeff[3] = scale * curve.GetKey(0).value;
        return true;
    }
    float times[2] = { 0.0f, 1.0f };
    for (int i = 0; i < 2; ++i)
    {
        if (i + 1 < keys)
        {
            AnimationCurve::Cache cache;
            curve.BuildSegmentCache(cache, i, i + 1, 0.0f);
            for (int c = 0; c < 4; ++c)
                segments[i].coeff[c] = cache.coeff[c];
            times[i] = curve.GetKey(i).time;
        }
        else
        {
            // With two keys one cubic covers the whole span, so both segments hold it and the
            // split lands at 1; keys at 0, 0.4 and 1 split at 0.4 instead.
            segments[1] = segments[0];
            times[1] = 1.0f;
        }
    }
    timeValue = times[1];
    for (Segment& s : segments)
    {
        for (float& c : s.coeff)
            c *= scale;
    }
    return true;
}

float PolynomialCurve::Evaluate(float t) const
{
    if (t <= timeValue)
        return EvaluateCubic(segments[0], t);
    return EvaluateCubic(segments[1], t - timeValue);
}

void SetConstantCurve(AnimationCurve& curve, float value, PolynomialCurve& polynomial)
{
    const AnimationCurve::Keyframe keys[2] = { AnimationCurve::Keyframe(0.0f, value), AnimationCurve::Keyframe(1.0f, value) };
    curve.Assign(keys, keys + 2);
    curve.InvalidateCache();
    polynomial.BuildFromCurve(curve, 1.0f);
}
