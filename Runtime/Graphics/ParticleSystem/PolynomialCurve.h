#pragma once

#include "Runtime/Animation/AnimationCurve.h"

// A curve of at most three keys over [0, 1] as two cubic pieces, with the curve's scale folded in.
struct PolynomialCurve
{
    struct Segment
    {
        float coeff[4];
    };

    Segment segments[2];
    float timeValue;

    PolynomialCurve();

    // 0 or 1 keys; 2 or 3 keys starting at 0 and ending at 1 (within 1e-4).
    static bool IsSupported(const AnimationCurve& curve);
    // False, leaving the form as it was, for an unsupported curve.
    bool BuildFromCurve(const AnimationCurve& curve, float scale);
    float Evaluate(float t) const;

    static float EvaluateCubic(const Segment& s, float x) { return ((s.coeff[0] * x + s.coeff[1]) * x + s.coeff[2]) * x + s.coeff[3]; }
};

// Keys (0, value) and (1, value) with zero slopes; the polynomial form is rebuilt at scale 1.
void SetConstantCurve(AnimationCurve& curve, float value, PolynomialCurve& polynomial);
