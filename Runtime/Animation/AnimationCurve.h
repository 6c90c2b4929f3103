#pragma once

#include <stdint.h>
#include <utility>

#include "Runtime/Allocator/dynamic_array.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Serialize/SerializeTraits.h"

// One key of a curve: a time, a value and the slopes arriving at and leaving the key. A slope of
// +infinity marks a stepped segment.
template<class T>
struct KeyframeTpl
{
    DECLARE_SERIALIZE_NO_PPTR(Keyframe)
public:
    KeyframeTpl() = default;
    // Both slopes zero.
    KeyframeTpl(float time, const T& value);

    float time;
    T value;
    T inSlope;
    T outSlope;
};

typedef KeyframeTpl<float> Keyframe;
static_assert(sizeof(Keyframe) == 16, "a float key is four floats");

// Infinity modes as stored.
enum
{
    kInternalPingPong = 0,
    kInternalRepeat = 1,
    kInternalClamp = 2
};

// One segment as a cubic in x = t - time, valid for time <= t < timeEnd.
template<class T>
struct CurveSegmentCacheTpl
{
    int index;
    float time;
    float timeEnd;
    T coeff[4];
};

// The keyed cubic Hermite curve over float, Vector3f or Quaternionf values. Only the float curve
// has wrapped evaluation; all three evaluate clamped. Evaluation refills a cache, so one curve is
// used by one thread at a time.
template<class T>
class AnimationCurveTpl
{
    DECLARE_SERIALIZE_NO_PPTR(AnimationCurve)
public:
    typedef KeyframeTpl<T> Keyframe;
    typedef dynamic_array<Keyframe> KeyframeContainer;
    typedef CurveSegmentCacheTpl<T> Cache;

    AnimationCurveTpl();

    // Float curve only: the infinity modes apply outside the key range.
    T Evaluate(float t) const;
    T EvaluateUncached(float t) const;
    float WrapTimeIntoRange(float t) const;
    // Before the first key its value, after the last key its value; zero without keys.
    T EvaluateClamp(float t) const;
    // EvaluateClamp's value when t lies in the segment its last evaluation kept (the common case of
    // times moving on a little), inline for callers that evaluate many curves in a row; false,
    // value untouched, when EvaluateClamp has to find the segment.
    bool EvaluateClampInKeptSegment(float t, T& value) const;

    void InvalidateCache();

    int GetKeyCount() const { return int(m_Curve.size()); }
    Keyframe& GetKey(int index) { return m_Curve[index]; }
    const Keyframe& GetKey(int index) const { return m_Curve[index]; }
    KeyframeContainer& GetKeys() { return m_Curve; }
    const KeyframeContainer& GetKeys() const { return m_Curve; }
    // Replaces all keys, sorted by time.
    void Assign(const Keyframe* begin, const Keyframe* end);

    // The new key's index, or -1 when a key has exactly its time.
    int AddKey(const Keyframe& key);
    void RemoveKeys(int first, int last);
    // -1, with the moved key back at its old place, when its new time is taken.
    int MoveKey(int index, const Keyframe& key);
    int AddKeyWithSmoothTangents(float time, const T& value);
    void SmoothTangents(int index, float bias);
    void ScaleTime(float factor);
    // (+infinity, -infinity) without keys.
    std::pair<float, float> GetRange() const;
    // The segment holding t strictly inside the key range, else -1.
    int FindIndex(float t) const;

    // Wrap-mode values: 2 loop, 4 ping-pong, anything else clamps.
    void SetPreInfinity(int wrapMode);
    void SetPostInfinity(int wrapMode);
    int GetPreInfinity() const;
    int GetPostInfinity() const;
    int GetPreInfinityInternal() const { return m_PreInfinity; }
    int GetPostInfinityInternal() const { return m_PostInfinity; }
    void SetPreInfinityInternal(int mode) { m_PreInfinity = mode; InvalidateCache(); }
    void SetPostInfinityInternal(int mode) { m_PostInfinity = mode; InvalidateCache(); }

    // Cutting, looping and combining.
    void SmoothTangentsLooped(int index, float bias);
    void AddLoopKey(int frameCount, float sampleRate);
    static Keyframe InterpolateKey(const Keyframe& lhs, const Keyframe& rhs, float t);
    Keyframe KeyAtTime(float t) const;
    int FindKeyAtOrAfterFrame(int frame, float sampleRate) const;
    int FindKeyAtOrBeforeFrame(int frame, float sampleRate) const;
    // False, with every key gone, when less than two frames remain.
    bool ClipToFrameRange(int startFrame, int endFrame, float sampleRate);

    // The (lhs, rhs) keys around t, starting from the cache's segment.
    void FindSegment(const Cache& cache, float t, int& lhs, int& rhs) const;
    void BuildSegmentCache(Cache& cache, int lhs, int rhs, float timeOffset) const;

private:
    mutable Cache m_Cache;
    mutable Cache m_ClampCache;
    KeyframeContainer m_Curve;
    int m_PreInfinity;
    int m_PostInfinity;
};

// The cubic of a segment cache at t.
template<class T>
inline T EvaluateSegmentCache(const CurveSegmentCacheTpl<T>& cache, float t)
{
    enum { kCount = sizeof(T) / sizeof(float) };
    const float x = t - cache.time;
    T result;
    float* out = reinterpret_cast<float*>(&result);
    for (int c = 0; c < kCount; ++c)
    {
        const float c0 = reinterpret_cast<const float*>(&cache.coeff[0])[c];
        const float c1 = reinterpret_cast<const float*>(&cache.coeff[1])[c];
        const float c2 = reinterpret_cast<const float*>(&cache.coeff[2])[c];
        const float c3 = reinterpret_cast<const float*>(&cache.coeff[3])[c];
        out[c] = ((c0 * x + c1) * x + c2) * x + c3;
    }
    return result;
}

template<class T>
inline bool AnimationCurveTpl<T>::EvaluateClampInKeptSegment(float t, T& value) const
{
    if (m_Curve.empty() || !(m_ClampCache.time <= t && t < m_ClampCache.timeEnd))
        return false;
    value = EvaluateSegmentCache(m_ClampCache, t);
    return true;
}

typedef AnimationCurveTpl<float> AnimationCurve;
typedef AnimationCurveTpl<Vector3f> Vector3AnimationCurve;
typedef AnimationCurveTpl<Quaternionf> QuaternionAnimationCurve;

float Repeat(float t, float length);
float PingPong(float t, float length);
float HermiteInterpolate(float s, float p0, float m0, float m1, float p1);
float HermiteDerivative(float s, float p0, float m0, float m1, float p1);
// a / b when |b| > 1e-5, else 0.
float SafeDivide(float a, float b);
// floor(x + 0.5), with values below zero taken down first.
int RoundToInt(float x);

// Writes a float curve into component c of a Vector3 (0 to 2) or quaternion (0 to 3) curve.
template<class T>
void CombineCurveComponent(const AnimationCurve& curve, int component, AnimationCurveTpl<T>& target);

void EnsureQuaternionContinuity(QuaternionAnimationCurve& curve);
void EnsureQuaternionContinuityOfLastKey(QuaternionAnimationCurve& curve);
