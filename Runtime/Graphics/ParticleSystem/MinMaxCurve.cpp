/*
 * Evaluates a particle parameter in its constant, curve and random-blend modes, and serializes it.
 * BuildCurves turns the curves into polynomials with the scalar already multiplied in, and the
 * evaluators use these while isOptimized is set. After a change to a curve, the scalar or the
 * mode, BuildCurves must run again or the evaluators keep returning old values.
 */
#include "Runtime/Graphics/ParticleSystem/MinMaxCurve.h"

#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

MinMaxCurve::MinMaxCurve() : scalar(1.0f), minMaxState(kMMCScalar), isOptimized(false)
{
    const AnimationCurve::Keyframe ones[2] = { AnimationCurve::Keyframe(0.0f, 1.0f), AnimationCurve::Keyframe(1.0f, 1.0f) };
    const AnimationCurve::Keyframe zeros[2] = { AnimationCurve::Keyframe(0.0f, 0.0f), AnimationCurve::Keyframe(1.0f, 0.0f) };
    maxCurve.Assign(ones, ones + 2);
    minCurve.Assign(zeros, zeros + 2);
}

static float FirstKeyValue(const AnimationCurve& curve)
{
    return curve.GetKeyCount() > 0 ? curve.GetKey(0).value : 0.0f;
}

float MinMaxCurve::EvaluateNonScalar(float t, float r) const
{
    // Only the first key of each curve counts here, and r = 1 gives the maximum. With scalar 2,
    // first keys 1 and 0 and r = 0.25, the result is 0.5.
    if (minMaxState == kMMCTwoConstants)
        return r * (scalar * FirstKeyValue(maxCurve)) + (scalar * FirstKeyValue(minCurve)) * (1.0f - r);
    if (isOptimized)
        return EvaluatePolynomial(t, r);
    const float v = scalar * maxCurve.Evaluate(t);
    if (minMaxState != kMMCTwoCurves)
        return v;
    return r * v + (scalar * minCurve.Evaluate(t)) * (1.0f - r);
}

float MinMaxCurve::EvaluateCurves(float t, float r) const
{
    const float v = scalar * maxCurve.Evaluate(t);
    if (minMaxState != kMMCTwoCurves)
        return v;
    return r * v + (scalar * minCurve.Evaluate(t)) * (1.0f - r);
}

void MinMaxCurve::BuildCurves()
{
    isOptimized = polyCurves.max.BuildFromCurve(maxCurve, scalar);
    if (!isOptimized)
        return;
    // A single curve fills both polynomials, so the blend in EvaluatePolynomial gives the same
    // value for any r.
    const bool useMin = minMaxState == kMMCTwoCurves || minMaxState == kMMCTwoConstants;
    isOptimized = polyCurves.min.BuildFromCurve(useMin ? minCurve : maxCurve, scalar);
}

template<class TransferFunction>
void MinMaxCurve::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(scalar, "scalar");
    transfer.Transfer(maxCurve, "maxCurve");
    transfer.Transfer(minCurve, "minCurve");
    transfer.Transfer(minMaxState, "minMaxState");
    transfer.Align();
    // The polynomials are not serialized, so they are rebuilt once every field they depend on has
    // been read.
    if (transfer.IsReading())
        BuildCurves();
}

template void MinMaxCurve::Transfer<StreamWriteTransfer>(StreamWriteTransfer&);
template void MinMaxCurve::Transfer<StreamReadTransfer>(StreamReadTransfer&);
template void MinMaxCurve::Transfer<PPtrRemapTransfer>(PPtrRemapTransfer&);
template void MinMaxCurve::Transfer<TypeTreeTransfer>(TypeTreeTransfer&);
