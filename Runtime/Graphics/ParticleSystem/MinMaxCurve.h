#pragma once

#include <stdint.h>

#include "Runtime/Graphics/ParticleSystem/PolynomialCurve.h"

enum MinMaxCurveState
{
    kMMCScalar = 0,
    kMMCCurve = 1,
    kMMCTwoCurves = 2,
    kMMCTwoConstants = 3,
};

// A number of a particle module: a constant, a curve, or a pick between two constants or two
// curves by the particle's random factor; the polynomial forms are a cache of curves and scalar.
class MinMaxCurve
{
public:
    static const char* GetTypeString() { return "MinMaxCurve"; }
    static constexpr bool MightContainPPtr() { return false; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    MinMaxCurve();

    float Evaluate(float t, float r) const { return minMaxState == kMMCScalar ? scalar : EvaluateNonScalar(t, r); }
    // The two-curve blends that ignore the constant modes.
    float EvaluatePolynomial(float t, float r) const { return r * polyCurves.max.Evaluate(t) + (1.0f - r) * polyCurves.min.Evaluate(t); }
    float EvaluateCurves(float t, float r) const;
    // The polynomial blend when optimised, else the curve blend.
    float EvaluateTwoCurves(float t, float r) const { return isOptimized ? EvaluatePolynomial(t, r) : EvaluateCurves(t, r); }
    void BuildCurves();
    // Evaluate for every mode but the constant.
    float EvaluateNonScalar(float t, float r) const;

    float GetScalar() const { return scalar; }
    void SetScalar(float value) { scalar = value; }

    struct PolyPair
    {
        PolynomialCurve max;
        PolynomialCurve min;
    };

    PolyPair polyCurves;
    float scalar;
    int16_t minMaxState;
    bool isOptimized;
    AnimationCurve maxCurve;
    AnimationCurve minCurve;
};
