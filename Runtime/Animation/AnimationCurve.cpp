/*
 * Stores keyframes of floats, vectors and quaternions, evaluates them over time, edits them and
 * merges scalar curves into components of a wider one. Evaluation finds the two keys around a
 * time, turns them into a cubic polynomial and keeps that in a cache, so that further times in the
 * same span need no search. Evaluate and EvaluateClamp have a cache each, and both write to it
 * although they are const, so one curve must not be evaluated from two threads at once. The
 * searches rely on keys sorted by time. The methods that change keys or wrap modes drop both
 * caches, and code that writes through GetKeys or GetKey has to do the same.
 */
#include "Runtime/Animation/AnimationCurve.h"

#include <math.h>
#include <limits.h>
#include <algorithm>

#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

namespace
{
// Views a value as an array of floats, so that one loop over the components serves all curve
// types. For a float curve the count is 1.
template<class T>
struct CurveValue
{
    enum { kCount = sizeof(T) / sizeof(float) };
    static float* Get(T& v) { return reinterpret_cast<float*>(&v); }
    static const float* Get(const T& v) { return reinterpret_cast<const float*>(&v); }
    static T Zero()
    {
        T v;
        for (int c = 0; c < kCount; ++c)
            Get(v)[c] = 0.0f;
        return v;
    }
};

// The casts above index a value as a float array, which padding or an extra member would break.
static_assert(sizeof(Vector3f) == 3 * sizeof(float) && sizeof(Quaternionf) == 4 * sizeof(float), "curve values are plain floats");

// Tells quaternions apart at compile time, because their components must step together while those
// of other types step one by one.
template<class T>
struct IsQuaternionValue { enum { value = 0 }; };
template<>
struct IsQuaternionValue<Quaternionf> { enum { value = 1 }; };

inline bool IsSteppedSlope(float slope)
{
    // Positive infinity alone marks a step; negative infinity does not match.
    return slope == INFINITY;
}

// Bit c set when component c of the segment holds its left value. A quaternion steps as a whole.
template<class T>
unsigned SteppedValueMask(const T& leftOut, const T& rightIn)
{
    typedef CurveValue<T> V;
    unsigned mask = 0;
    for (int c = 0; c < V::kCount; ++c)
    {
        // Either side can make the segment stepped: the slope leaving the left key or the one
        // entering the right key.
        if (IsSteppedSlope(V::Get(leftOut)[c]) || IsSteppedSlope(V::Get(rightIn)[c]))
            mask |= 1u << c;
    }
    // Holding some components while others move would give a mixture that lies on no path between
    // the two rotations. A step in x alone therefore widens the mask from 1 to 15.
    if (IsQuaternionValue<T>::value && mask != 0)
        mask = (1u << V::kCount) - 1;
    return mask;
}

// The same test without widening for quaternions. InterpolateKey uses it to give an infinite slope
// just to components that had one.
template<class T>
unsigned SteppedSlopeMask(const T& leftOut, const T& rightIn)
{
    typedef CurveValue<T> V;
    unsigned mask = 0;
    for (int c = 0; c < V::kCount; ++c)
    {
        if (IsSteppedSlope(V::Get(leftOut)[c]) || IsSteppedSlope(V::Get(rightIn)[c]))
            mask |= 1u << c;
    }
    return mask;
}

template<class T>
inline T EvaluateCache(const CurveSegmentCacheTpl<T>& cache, float t)
{
    return EvaluateSegmentCache(cache, t);
}

template<class T>
void SetConstantCache(CurveSegmentCacheTpl<T>& cache, float time, float timeEnd, const T& value)
{
    // The index is left alone, so the next search can still start from the last real segment.
    cache.time = time;
    cache.timeEnd = timeEnd;
    // With the three higher coefficients at zero the cubic reduces to its constant term, whatever
    // the time.
    cache.coeff[0] = cache.coeff[1] = cache.coeff[2] = CurveValue<T>::Zero();
    cache.coeff[3] = value;
}

// The first key for which before(key) is false, the keys being those for which it is true first.
// A plain search with branches: a cached segment answers most evaluations, and the branches of
// the searches that remain are cheaper than one long chain of dependent loads.
template<class K, class Before>
int PartitionPointByTime(const K* keys, int count, Before before)
{
    // Keys below lo satisfy the test and keys from hi on do not; the two meet at the answer, which
    // is count when all keys satisfy it. For times 0, 1, 2, 3 and the test "below 1.5", hi drops
    // to 2, then lo rises to 2, and 2 is returned.
    int lo = 0, hi = count;
    while (lo < hi)
    {
        const int mid = lo + (hi - lo) / 2;
        if (before(keys[mid].time))
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

// The first key not earlier than t.
template<class K>
int LowerBoundByTime(const K* keys, int count, float t)
{
    // Among keys at the same time this finds the first. A result of count means that all keys are
    // earlier.
    return PartitionPointByTime(keys, count, [t](float time) { return time < t; });
}

// The first key later than t; a NaN time falls after every key.
template<class K>
int UpperBoundByTime(const K* keys, int count, float t)
{
    // Written as a negated comparison so that a NaN passes the test for all keys. Among keys at
    // time t it lands behind the last.
    return PartitionPointByTime(keys, count, [t](float time) { return !(t < time); });
}

// The segment of a key list holding t: the last key below t (the first key when none is) and its successor.
template<class K>
void SegmentAround(const K* keys, int count, float t, int& lhs, int& rhs)
{
    // A time exactly on a key is the right end of its segment: with keys at 0, 1, 2, time 1 gives
    // keys 0 and 1. Beyond the last key, or with a single key, both indices are the same. The list
    // must not be empty.
    lhs = std::max(LowerBoundByTime(keys, count, t) - 1, 0);
    rhs = std::min(lhs + 1, count - 1);
}

// The segment within three keys of the cached one, as when times move on a little; false when t lies farther.
template<class K>
inline bool FindNearSegment(const K* keys, int n, int i, float t, int& lhs, int& rhs)
{
    // The index may stem from a longer key list, so it is checked before use.
    if (i < 0 || i >= n)
        return false;
    if (keys[i].time < t)
    {
        // Looks up to three keys ahead for the first one later than t. From index 5 with keys at
        // whole seconds, 7.5 fails against keys 6 and 7 and passes at 8, giving 7 and 8.
        for (int j = i; j < i + 3; ++j)
        {
            if (j + 1 < n && t < keys[j + 1].time)
            {
                lhs = j;
                rhs = std::min(j + 1, n - 1);
                return true;
            }
        }
        return false;
    }
    // The time is at or before the cached key, so the walk goes backwards over that key and the
    // two before it.
    for (int step = 0; step < 3; ++step, --i)
    {
        if (i >= 0 && t >= keys[i].time)
        {
            lhs = i;
            rhs = std::min(i + 1, n - 1);
            return true;
        }
    }
    return false;
}

// Always inlined: called, it hands the segment back through memory, which the segment's loads
// then wait on.
template<class K>
inline __attribute__((always_inline)) void FindSegmentBySearch(const K* keys, int n, float t, int& lhs, int& rhs)
{
    // Unlike in SegmentAround, a time exactly on a key starts that key's segment: with keys at 0,
    // 1, 2, 3, time 1 gives keys 1 and 2. At or after the last key both indices name the last key.
    const int u = UpperBoundByTime(keys, n, t);
    lhs = std::max(u - 1, 0);
    rhs = std::min(u, n - 1);
}

// The near walk only for a time within the keys it can reach from the cached one: one test, which
// a jump far away seldom passes, in place of the walk's direction, which goes either way for jumps.
// Outside that span the walk finds nothing, so the segment is the same as from the walk alone.
template<class K>
inline __attribute__((always_inline)) void FindSegmentOf(const K* keys, int n, int cacheIndex, float t, int& lhs, int& rhs)
{
    if (cacheIndex >= 0 && cacheIndex < n)
    {
        // Times that move on leave the kept segment for the next one most often: tested alone, it
        // is the search's segment (its left key the last one not after t).
        const int next = cacheIndex + 1;
        if (next + 1 < n && keys[next].time <= t && t < keys[next + 1].time)
        {
            lhs = next;
            rhs = next + 1;
            return;
        }
        // These are the farthest keys the walk can reach: two back and three ahead. For cached
        // index 5 that is keys 3 to 8, cut off at the ends of the list.
        const int first = std::max(cacheIndex - 2, 0);
        const int last = std::min(cacheIndex + 3, n - 1);
        if (keys[first].time <= t && t <= keys[last].time && FindNearSegment(keys, n, cacheIndex, t, lhs, rhs))
            return;
    }
    FindSegmentBySearch(keys, n, t, lhs, rhs);
}

// Always inlined: built into a local, the cache's fields stay in registers for the value, where a
// call leaves them in memory and loading them back misses the store forwarding.
template<class T>
inline __attribute__((always_inline)) void BuildSegmentCacheOf(const KeyframeTpl<T>* keys, CurveSegmentCacheTpl<T>& cache, int lhs, int rhs, float timeOffset)
{
    typedef CurveValue<T> V;
    const KeyframeTpl<T>& left = keys[lhs];
    const KeyframeTpl<T>& right = keys[rhs];
    // The index refers to the key list and is not shifted, so it remains a valid hint for the next
    // search. The offset moves just the time span, which lets a repeating curve reuse a segment in
    // a later cycle.
    cache.index = lhs;
    cache.time = timeOffset + left.time;
    cache.timeEnd = timeOffset + right.time;

    // Keys at the same or nearly the same time would otherwise divide by zero or produce huge
    // coefficients.
    float dx = right.time - left.time;
    if (dx < 1e-4f)
        dx = 1e-4f;
    const unsigned stepped = SteppedValueMask(left.outSlope, right.inSlope);
    // One division for the segment: the cubic's two scales are powers of its reciprocal, where
    // dividing twice in a row kept every value built here waiting on both.
    const float inverse = 1.0f / dx;
    const float k = inverse * inverse;
    for (int c = 0; c < V::kCount; ++c)
    {
        const float leftValue = V::Get(left.value)[c];
        if (stepped & (1u << c))
        {
            V::Get(cache.coeff[0])[c] = 0.0f;
            V::Get(cache.coeff[1])[c] = 0.0f;
            V::Get(cache.coeff[2])[c] = 0.0f;
            V::Get(cache.coeff[3])[c] = leftValue;
            continue;
        }
        // The coefficients are those of a cubic in the time since the left key, with the given
        // value and slope at both ends. For keys (0, 0) and (2, 4) with flat slopes, dx is 2 and
        // dy is 4, which gives -1, 3, 0, 0: the value is 2 at time 1 and 4 at time 2.
        const float dy = V::Get(right.value)[c] - leftValue;
        const float m1 = V::Get(left.outSlope)[c];
        const float m2 = V::Get(right.inSlope)[c];
        const float d1 = m1 * dx;
        const float d2 = m2 * dx;
        V::Get(cache.coeff[0])[c] = (d1 + d2 - dy - dy) * k * inverse;
        V::Get(cache.coeff[1])[c] = (dy + dy + dy - d1 - d1 - d2) * k;
        V::Get(cache.coeff[2])[c] = m1;
        V::Get(cache.coeff[3])[c] = leftValue;
    }
}

} // namespace

float Repeat(float t, float length)
{
    // Rounding down, not towards zero, brings negative times into the range too: -0.5 with length
    // 2 gives 1.5. A time equal to the length gives 0. The length must not be zero.
    return t - floorf(t / length) * length;
}

float PingPong(float t, float length)
{
    // One full cycle is there and back, hence twice the length. Time 2.5 with length 2 stays 2.5
    // in the cycle of 4 and is mirrored to 1.5.
    t = Repeat(t, length * 2.0f);
    return length - fabsf(t - length);
}

float HermiteInterpolate(float s, float p0, float m0, float m1, float p1)
{
    // s runs from 0 at p0 to 1 at p1, and the tangents are per unit of s, so callers multiply
    // slopes by the segment's duration first. With flat tangents s = 0.5 gives the mean of p0 and
    // p1.
    const float s2 = s * s;
    const float s3 = s2 * s;
    return p0 * (2.0f * s3 - 3.0f * s2 + 1.0f) + m0 * (s3 - 2.0f * s2 + s) + m1 * (s3 - s2) + p1 * (-2.0f * s3 + 3.0f * s2);
}

float HermiteDerivative(float s, float p0, float m0, float m1, float p1)
{
    // This is the derivative by s; dividing it by the segment's duration gives the slope in time.
    const float s2 = s * s;
    return p0 * (6.0f * s2 - 6.0f * s) + m0 * (3.0f * s2 - 4.0f * s + 1.0f) + m1 * (3.0f * s2 - 2.0f * s) + p1 * (-6.0f * s2 + 6.0f * s);
}

float SafeDivide(float a, float b)
{
    // Differences up to 1e-5 count as zero, so keys that close together contribute a flat slope.
    return fabsf(b) > 1e-5f ? a / b : 0.0f;
}

// The smoothed slope at a key: the slopes towards its two neighbours, weighted by the bias.
template<class T>
T BiasedNeighbourSlope(const KeyframeTpl<T>& prev, const KeyframeTpl<T>& key, const KeyframeTpl<T>& next, float bias)
{
    typedef CurveValue<T> V;
    T slope;
    for (int c = 0; c < V::kCount; ++c)
    {
        // Bias 0 averages the two slopes, 1 uses the previous side alone and -1 the next side
        // alone. With keys (0, 0), (1, 1) and (2, 4) the sides are 1 and 3, so bias 0 gives 2.
        const float value = V::Get(key.value)[c];
        V::Get(slope)[c] = SafeDivide(value - V::Get(prev.value)[c], key.time - prev.time) * (bias + 1.0f) * 0.5f +
                           SafeDivide(V::Get(next.value)[c] - value, next.time - key.time) * (1.0f - bias) * 0.5f;
    }
    return slope;
}

int RoundToInt(float x)
{
    // The cast at the end cuts towards zero, so negative sums are first lowered by just under one
    // to make it round down. 2.5 becomes 3.0 and gives 3; -1.2 becomes -0.7, then about -1.7, and
    // gives -1.
    float y = x + 0.5f;
    if (y < 0.0f)
        y -= 0.99999994f;
    // Out of range and NaN saturate instead of overflowing.
    if (!(y > float(INT_MIN)))
        return INT_MIN;
    if (!(y < float(INT_MAX)))
        return INT_MAX;
    return int(y);
}

// A new key has flat tangents on both sides until the caller sets or smooths them.
template<class T>
KeyframeTpl<T>::KeyframeTpl(float inTime, const T& inValue)
    : time(inTime), value(inValue), inSlope(CurveValue<T>::Zero()), outSlope(CurveValue<T>::Zero())
{
}

template<class T>
template<class TransferFunction>
void KeyframeTpl<T>::Transfer(TransferFunction& transfer)
{
    // These labels and their order describe the stored key, so changing them changes the
    // serialized form.
    transfer.Transfer(time, "time");
    transfer.Transfer(value, "value");
    transfer.Transfer(inSlope, "inSlope");
    transfer.Transfer(outSlope, "outSlope");
}

template<class T>
AnimationCurveTpl<T>::AnimationCurveTpl()
    : m_Curve(kMemAnimation), m_PreInfinity(kInternalClamp), m_PostInfinity(kInternalClamp)
{
    m_Cache.index = 0;
    m_ClampCache.index = 0;
    InvalidateCache();
}

template<class T>
template<class TransferFunction>
void AnimationCurveTpl<T>::Transfer(TransferFunction& transfer)
{
    transfer.SetVersion(2);
    transfer.Transfer(m_Curve, "m_Curve");
    transfer.Transfer(m_PreInfinity, "m_PreInfinity");
    transfer.Transfer(m_PostInfinity, "m_PostInfinity");
    // Reading replaces the keys without going through an editing method, so a cached segment would
    // still describe the old ones.
    if (transfer.IsReading())
        InvalidateCache();
}

template<class T>
void AnimationCurveTpl<T>::InvalidateCache()
{
    // The clamp cache's index goes back too, so a stale index never outlives a key edit.
    m_Cache.index = 0;
    m_ClampCache.index = 0;
    // An inverted span fails the test "time <= t and t < timeEnd" for any t, so the next
    // evaluation has to rebuild the cache.
    m_Cache.time = INFINITY;
    m_Cache.timeEnd = -INFINITY;
    m_ClampCache.time = INFINITY;
    m_ClampCache.timeEnd = -INFINITY;
}

template<class T>
void AnimationCurveTpl<T>::FindSegment(const Cache& cache, float t, int& lhs, int& rhs) const
{
    FindSegmentOf(m_Curve.data(), int(m_Curve.size()), cache.index, t, lhs, rhs);
}

template<class T>
void AnimationCurveTpl<T>::BuildSegmentCache(Cache& cache, int lhs, int rhs, float timeOffset) const
{
    BuildSegmentCacheOf(m_Curve.data(), cache, lhs, rhs, timeOffset);
}

template<>
float AnimationCurveTpl<float>::WrapTimeIntoRange(float t) const
{
    // Needs at least one key. Times within the keys, both ends included, come back unchanged.
    const float first = m_Curve[0].time;
    const float last = m_Curve[m_Curve.size() - 1].time;
    int mode;
    if (t < first)
        mode = m_PreInfinity;
    else if (t > last)
        mode = m_PostInfinity;
    else
        return t;
    if (mode == kInternalClamp)
        return t < first ? first : last;
    // With keys from 1 to 3, time 4.5 lies 3.5 after the first key. Ping-pong folds that to 0.5
    // and returns 1.5; repeating reduces it to 1.5 and returns 2.5.
    if (mode == kInternalPingPong)
        return first + PingPong(t - first, last - first);
    return first + Repeat(t - first, last - first);
}

template<>
float AnimationCurveTpl<float>::EvaluateUncached(float t) const
{
    const int n = int(m_Curve.size());
    if (n == 0)
        return 0.0f;
    if (n == 1)
        return m_Curve[0].value;
    const float w = WrapTimeIntoRange(t);
    int lhs, rhs;
    // The cache gives a starting index here and is not written, so a call leaves the cached
    // segment as it was.
    FindSegment(m_Cache, w, lhs, rhs);
    const Keyframe& left = m_Curve[lhs];
    const Keyframe& right = m_Curve[rhs];
    // Tested before the tangents are formed, since an infinite slope would turn the interpolation
    // into infinities or NaN.
    if (IsSteppedSlope(left.outSlope) || IsSteppedSlope(right.inSlope))
        return left.value;
    const float dx = right.time - left.time;
    float s = 0.0f, tangent0 = 0.0f, tangent1 = 0.0f;
    // Two keys at the same time leave s at 0, which yields the left value without a division.
    if (dx != 0.0f)
    {
        s = (w - left.time) / dx;
        tangent0 = dx * left.outSlope;
        tangent1 = dx * right.inSlope;
    }
    return HermiteInterpolate(s, left.value, tangent0, tangent1, right.value);
}

template<>
float AnimationCurveTpl<float>::Evaluate(float t) const
{
    // The span includes its start and excludes its end, so a time on a key belongs to the segment
    // which that key starts. An invalidated cache cannot pass.
    if (m_Cache.time <= t && t < m_Cache.timeEnd)
        return EvaluateCache(m_Cache, t);
    const int n = int(m_Curve.size());
    if (n == 0)
        return 0.0f;
    // A single key holds for all times, whatever the wrap modes, and needs no cache.
    if (n == 1)
        return m_Curve[0].value;
    const float first = m_Curve[0].time;
    const float last = m_Curve[n - 1].time;
    int mode;
    // The last key's own time already falls under the post mode. A repeating curve therefore
    // returns the first key's value there, where WrapTimeIntoRange would leave the time on the
    // last key.
    if (t >= last)
    {
        mode = m_PostInfinity;
        // The open end lets all later times be answered by the cache test at the top.
        if (mode == kInternalClamp)
            SetConstantCache(m_Cache, last, INFINITY, m_Curve[n - 1].value);
    }
    else if (t < first)
    {
        mode = m_PreInfinity;
        // The span reaches 1000 time units back from t, so earlier times nearby hit the cache. One
        // farther back rebuilds it.
        if (mode == kInternalClamp)
            SetConstantCache(m_Cache, t - 1000.0f, first, m_Curve[0].value);
    }
    else
    {
        // Built in a local and stored after, so the value does not wait on the stored cache.
        int lhs, rhs;
        FindSegmentOf(m_Curve.data(), n, m_Cache.index, t, lhs, rhs);
        Cache cache;
        BuildSegmentCacheOf(m_Curve.data(), cache, lhs, rhs, 0.0f);
        m_Cache = cache;
        return EvaluateCache(cache, t);
    }
    if (mode == kInternalRepeat)
    {
        // The segment is looked up at the wrapped time but cached at the real one. With keys at 0,
        // 1, 2 and t = 5.5, w is 1.5 and the offset 4, so the segment from 1 to 2 is stored as 5
        // to 6 and serves the rest of that stretch.
        const float w = first + Repeat(t - first, last - first);
        int lhs, rhs;
        FindSegment(m_Cache, w, lhs, rhs);
        BuildSegmentCache(m_Cache, lhs, rhs, t - w);
    }
    else if (mode != kInternalClamp)
        return EvaluateUncached(t);
    return EvaluateCache(m_Cache, t);
}

template<class T>
T AnimationCurveTpl<T>::EvaluateClamp(float t) const
{
    // Holds the end values outside the keys whatever the wrap modes say. It has a cache of its own
    // because Evaluate may have stored a repeated segment for the same time.
    const int n = int(m_Curve.size());
    if (n == 0)
        return CurveValue<T>::Zero();
    if (m_ClampCache.time <= t && t < m_ClampCache.timeEnd)
        return EvaluateCache(m_ClampCache, t);
    const float first = m_Curve[0].time;
    const float last = m_Curve[n - 1].time;
    // A time exactly on the last key goes to the search, which pairs that key with itself and
    // yields its value. This also covers a curve with a single key.
    if (t > last)
        SetConstantCache(m_ClampCache, last, INFINITY, m_Curve[n - 1].value);
    else if (t < first)
        SetConstantCache(m_ClampCache, t - 1000.0f, first, m_Curve[0].value);
    else
    {
        int lhs, rhs;
        FindSegment(m_ClampCache, t, lhs, rhs);
        BuildSegmentCache(m_ClampCache, lhs, rhs, 0.0f);
    }
    return EvaluateCache(m_ClampCache, t);
}

template<class T>
void AnimationCurveTpl<T>::Assign(const Keyframe* begin, const Keyframe* end)
{
    m_Curve.assign(begin, end);
    InvalidateCache();
    // The searches need ascending times, and callers may pass keys in any order. Keys with equal
    // times are all kept, in no defined order, whereas AddKey refuses a second key at a time.
    std::sort(m_Curve.begin(), m_Curve.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    InvalidateCache();
}

template<class T>
int AnimationCurveTpl<T>::AddKey(const Keyframe& key)
{
    InvalidateCache();
    const int n = int(m_Curve.size());
    // The insertion point keeps the list sorted: adding time 2 to keys at 0, 1, 3 returns index 2.
    const int at = LowerBoundByTime(m_Curve.data(), n, key.time);
    // Only an exactly equal time is refused, and the existing key stays as it is.
    if (at < n && m_Curve[at].time == key.time)
        return -1;
    m_Curve.insert(m_Curve.begin() + at, key);
    return at;
}

template<class T>
void AnimationCurveTpl<T>::RemoveKeys(int first, int last)
{
    InvalidateCache();
    const int n = int(m_Curve.size());
    // The range excludes last and is cut to the list, so an oversized range removes what exists
    // and an empty or reversed one removes nothing.
    first = std::max(first, 0);
    last = std::min(last, n);
    if (first < last)
        m_Curve.erase(m_Curve.begin() + first, m_Curve.begin() + last);
}

template<class T>
int AnimationCurveTpl<T>::MoveKey(int index, const Keyframe& key)
{
    if (index < 0 || index >= int(m_Curve.size()))
        return -1;
    // The key is copied out because it leaves the list before its new place is known, and it may
    // have to go back.
    const Keyframe old = m_Curve[index];
    RemoveKeys(index, index + 1);
    Keyframe moved = key;
    // The search runs without the moved key, so the key cannot collide with itself. A time at or
    // beyond the remaining end keys gives -1 and skips the closeness test.
    const int b = FindIndex(key.time);
    const int count = int(m_Curve.size());
    if (b >= 0)
    {
        const int candidates[4] = { b > 0 ? b - 1 : b, b, b + 1 < count ? b + 1 : b, count - 1 };
        for (int j : candidates)
        {
            j = std::min(j, count - 1);
            // Landing within 1e-5 of a neighbour would create an almost vertical segment. The key
            // then keeps its old time but still takes the new value and slopes.
            if (fabsf(key.time - m_Curve[j].time) < 1e-5f)
                moved.time = old.time;
        }
    }
    const int result = AddKey(moved);
    // The new time is taken exactly, for instance by an end key, so the old key is put back and
    // the caller receives -1.
    if (result == -1)
        AddKey(old);
    return result;
}

template<class T>
int AnimationCurveTpl<T>::AddKeyWithSmoothTangents(float time, const T& value)
{
    const int index = AddKey(Keyframe(time, value));
    if (index == -1)
        return -1;
    // The new key is now a neighbour of the keys on both sides, so their slopes have to be
    // computed again. This replaces tangents set by hand on those keys, including stepped ones.
    if (index > 0)
        SmoothTangents(index - 1, 0.0f);
    SmoothTangents(index, 0.0f);
    if (index + 1 < int(m_Curve.size()))
        SmoothTangents(index + 1, 0.0f);
    return index;
}

template<class T>
void AnimationCurveTpl<T>::SmoothTangents(int index, float bias)
{
    typedef CurveValue<T> V;
    const int n = int(m_Curve.size());
    if (n < 2 || index < 0 || index >= n)
        return;
    Keyframe& key = m_Curve[index];
    T slope;
    // An end key has one neighbour, so it takes the slope of its one segment and the bias has no
    // effect.
    if (index == 0 || index == n - 1)
    {
        // A zero time difference at an end gives a flat slope rather than a division by zero.
        const Keyframe& a = m_Curve[index == 0 ? 0 : n - 2];
        const Keyframe& b = m_Curve[index == 0 ? 1 : n - 1];
        for (int c = 0; c < V::kCount; ++c)
            V::Get(slope)[c] = SafeDivide(V::Get(b.value)[c] - V::Get(a.value)[c], b.time - a.time);
    }
    else
        slope = BiasedNeighbourSlope(m_Curve[index - 1], key, m_Curve[index + 1], bias);
    // Equal slopes on both sides make the curve pass through the key without a kink.
    key.inSlope = slope;
    key.outSlope = slope;
    InvalidateCache();
}

template<class T>
void AnimationCurveTpl<T>::SmoothTangentsLooped(int index, float bias)
{
    const int n = int(m_Curve.size());
    if (n < 2 || index < 0 || index >= n)
        return;
    const int prevIndex = index == 0 ? n - 2 : index - 1;
    const int nextIndex = index == n - 1 ? 1 : index + 1;
    Keyframe& key = m_Curve[index];
    const T slope = BiasedNeighbourSlope(m_Curve[prevIndex], key, m_Curve[nextIndex], bias);
    key.inSlope = slope;
    key.outSlope = slope;
    InvalidateCache();
}

template<class T>
void AnimationCurveTpl<T>::ScaleTime(float factor)
{
    typedef CurveValue<T> V;
    for (Keyframe& key : m_Curve)
    {
        // Slopes are value per time, so they shrink as times grow: with factor 2 a key at 1 with
        // slope 3 moves to 2 with slope 1.5. The factor must be positive, since zero would divide
        // by zero and a negative one would reverse the order of the keys.
        key.time *= factor;
        for (int c = 0; c < V::kCount; ++c)
        {
            V::Get(key.inSlope)[c] /= factor;
            V::Get(key.outSlope)[c] /= factor;
        }
    }
    InvalidateCache();
}

template<class T>
std::pair<float, float> AnimationCurveTpl<T>::GetRange() const
{
    // The inverted range has no effect when merged with others by minimum and maximum.
    if (m_Curve.empty())
        return std::make_pair(INFINITY, -INFINITY);
    return std::make_pair(m_Curve[0].time, m_Curve[m_Curve.size() - 1].time);
}

template<class T>
int AnimationCurveTpl<T>::FindIndex(float t) const
{
    const int n = int(m_Curve.size());
    // Only times strictly between the end keys have an index; both end times give -1.
    if (n < 2 || !(m_Curve[0].time < t && t < m_Curve[n - 1].time))
        return -1;
    // A time on an inner key gives the segment that ends there: with keys at 0, 1, 2, time 1 gives
    // 0 and time 1.5 gives 1. The result plus one is a valid key as well.
    const int below = LowerBoundByTime(m_Curve.data(), n, t) - 1;
    return std::min(std::max(below, 0), n - 2);
}

namespace
{
int WrapModeToInternal(int wrapMode)
{
    if (wrapMode == 2)
        return kInternalRepeat;
    if (wrapMode == 4)
        return kInternalPingPong;
    // Modes other than 2 and 4 fall back to clamping and read back as 8, so a mode of 1 does not
    // survive a set and get.
    return kInternalClamp;
}

int InternalToWrapMode(int mode)
{
    if (mode == kInternalRepeat)
        return 2;
    if (mode == kInternalPingPong)
        return 4;
    return 8;
}
} // namespace

template<class T>
void AnimationCurveTpl<T>::SetPreInfinity(int wrapMode)
{
    m_PreInfinity = WrapModeToInternal(wrapMode);
    // The cache may hold a span beyond the end keys that was built under the old mode.
    InvalidateCache();
}

template<class T>
void AnimationCurveTpl<T>::SetPostInfinity(int wrapMode)
{
    m_PostInfinity = WrapModeToInternal(wrapMode);
    InvalidateCache();
}

template<class T>
int AnimationCurveTpl<T>::GetPreInfinity() const
{
    return InternalToWrapMode(m_PreInfinity);
}

template<class T>
int AnimationCurveTpl<T>::GetPostInfinity() const
{
    return InternalToWrapMode(m_PostInfinity);
}

template<class T>
void AnimationCurveTpl<T>::AddLoopKey(int frameCount, float sampleRate)
{
    if (m_Curve.size() < 2)
        return;
    // The loop key repeats the first value at the end of the clip: 60 frames at 30 samples per
    // second put it at time 2.
    Keyframe key(float(frameCount) / sampleRate, m_Curve[0].value);
    key.inSlope = m_Curve[0].outSlope;
    key.outSlope = m_Curve[0].outSlope;
    // If a key already sits at exactly that time, it stays with its own value and no key is added.
    AddKey(key);
    SmoothTangentsLooped(0, 0.0f);
    SmoothTangentsLooped(int(m_Curve.size()) - 1, 0.0f);
}

template<class T>
typename AnimationCurveTpl<T>::Keyframe AnimationCurveTpl<T>::InterpolateKey(const Keyframe& lhs, const Keyframe& rhs, float t)
{
    typedef CurveValue<T> V;
    const float dx = rhs.time - lhs.time;
    // Two keys at one time: a time on them is the left key itself.
    const float s = dx == 0.0f && t == lhs.time ? 0.0f : (t - lhs.time) / dx;
    // Outside the segment the nearer key is copied with flat tangents, while the tolerance absorbs
    // rounding at its ends. Two keys at one time with t elsewhere also arrive here, as the
    // division gives an infinity.
    if (s < -1e-5f || s > 1.00001f)
    {
        Keyframe copy = s < -1e-5f ? lhs : rhs;
        copy.time = t;
        copy.inSlope = V::Zero();
        copy.outSlope = V::Zero();
        return copy;
    }
    // The value of a quaternion is held as a whole if one component steps, but just the components
    // that really step get an infinite slope.
    const unsigned steppedValues = SteppedValueMask(lhs.outSlope, rhs.inSlope);
    const unsigned steppedSlopes = SteppedSlopeMask(lhs.outSlope, rhs.inSlope);
    Keyframe key;
    key.time = t;
    for (int c = 0; c < V::kCount; ++c)
    {
        const float p0 = V::Get(lhs.value)[c];
        const float p1 = V::Get(rhs.value)[c];
        // Slopes are scaled to the 0 to 1 range of s. For stepped components these products may be
        // infinite or NaN, but the masks keep them out of the result.
        const float m0 = dx * V::Get(lhs.outSlope)[c];
        const float m1 = dx * V::Get(rhs.inSlope)[c];
        // The derivative by s is divided by the duration to give a slope in time. For keys (0, 0)
        // and (2, 4) with flat slopes, time 1 gives value 2 and slope 6 / 2 = 3. A segment too
        // short to divide by gets a fixed steep slope instead.
        float slope;
        if (steppedSlopes & (1u << c))
            slope = INFINITY;
        else if (dx > 1.7453293e-7f)
            slope = HermiteDerivative(s, p0, m0, m1, p1) / dx;
        else
            slope = 5729578.0f;
        V::Get(key.value)[c] = (steppedValues & (1u << c)) ? p0 : HermiteInterpolate(s, p0, m0, m1, p1);
        V::Get(key.inSlope)[c] = slope;
        V::Get(key.outSlope)[c] = slope;
    }
    return key;
}

template<class T>
typename AnimationCurveTpl<T>::Keyframe AnimationCurveTpl<T>::KeyAtTime(float t) const
{
    const int n = int(m_Curve.size());
    if (n == 0)
        return Keyframe(t, CurveValue<T>::Zero());
    // Paired with itself, a single key gives its value at its own time and a copy with flat
    // tangents at any other.
    if (n == 1)
        return InterpolateKey(m_Curve[0], m_Curve[0], t);
    int index = FindIndex(t);
    // FindIndex rejects the end times and all beyond them, so the first or last segment is chosen,
    // and InterpolateKey deals with a time outside it.
    if (index < 0)
        index = t <= m_Curve[0].time ? 0 : n - 2;
    return InterpolateKey(m_Curve[index], m_Curve[index + 1], t);
}

template<class T>
int AnimationCurveTpl<T>::FindKeyAtOrAfterFrame(int frame, float sampleRate) const
{
    const int n = int(m_Curve.size());
    if (n == 0)
        return -1;
    const int p = LowerBoundByTime(m_Curve.data(), n, float(frame) / sampleRate);
    // All keys lie before the frame's exact time, but the last one still counts if it rounds to
    // the frame. At 30 samples per second a key at 1.99 is 59.7 and counts as frame 60.
    if (p == n)
        return RoundToInt(sampleRate * m_Curve[n - 1].time) >= frame ? n - 1 : -1;
    if (RoundToInt(sampleRate * m_Curve[p].time) >= frame)
        return p;
    const int q = std::max(p - 1, 0);
    return RoundToInt(sampleRate * m_Curve[q].time) >= frame ? q : -1;
}

template<class T>
int AnimationCurveTpl<T>::FindKeyAtOrBeforeFrame(int frame, float sampleRate) const
{
    const int n = int(m_Curve.size());
    if (n == 0)
        return -1;
    const int p = LowerBoundByTime(m_Curve.data(), n, float(frame) / sampleRate);
    if (p == n)
        return frame >= RoundToInt(sampleRate * m_Curve[n - 1].time) ? n - 1 : -1;
    // The key found may lie slightly after the frame's exact time and still round to it: at 30
    // samples per second a key at 2.01 counts as frame 60. Otherwise the key before it is tried,
    // and if the first key is already too late the result is -1.
    if (frame >= RoundToInt(sampleRate * m_Curve[p].time))
        return p;
    const int q = std::max(p - 1, 0);
    return frame >= RoundToInt(sampleRate * m_Curve[q].time) ? q : -1;
}

template<class T>
bool AnimationCurveTpl<T>::ClipToFrameRange(int startFrame, int endFrame, float sampleRate)
{
    const int n = int(m_Curve.size());
    // A curve with fewer than two keys has no stretch to cut, so it is emptied. The result false
    // tells the caller that no keys are left.
    if (n < 2)
    {
        RemoveKeys(0, n);
        return false;
    }
    const int firstFrame = RoundToInt(sampleRate * m_Curve[0].time);
    const int lastFrame = RoundToInt(sampleRate * m_Curve[n - 1].time);
    // Both limits are moved into the frames the keys cover. With keys on frames 10 to 50, a
    // request for 0 to 30 becomes 10 to 30.
    const int e = startFrame < firstFrame ? firstFrame : std::min(startFrame, lastFrame);
    const int h = endFrame < firstFrame ? firstFrame : std::min(endFrame, lastFrame);
    // The request lies wholly outside the keys or covers a single frame, so nothing of the curve
    // remains.
    if (e == h)
    {
        RemoveKeys(0, n);
        return false;
    }
    const int l = FindKeyAtOrAfterFrame(e, sampleRate);
    const int m = FindKeyAtOrBeforeFrame(h, sampleRate);

    // The result is gathered in a separate list because KeyAtTime still has to read the old keys.
    KeyframeContainer keys(kMemAnimation);
    // A key that sits on the start frame is taken over with its own tangents; failing that, one is
    // sampled at the frame's time.
    if (l == -1 || (RoundToInt(sampleRate * m_Curve[l].time) != e && l > 0))
        keys.push_back(KeyAtTime(float(e) / sampleRate));
    else
        keys.push_back(m_Curve[l]);
    if (l != -1 && m != -1)
    {
        for (int i = l + 1; i < m; ++i)
            keys.push_back(m_Curve[i]);
    }
    if (m == -1 || RoundToInt(sampleRate * m_Curve[m].time) != h)
        keys.push_back(KeyAtTime(float(h) / sampleRate));
    else
        keys.push_back(m_Curve[m]);

    // Times are shifted by the requested start, not the moved one, so a gap before the first key
    // survives. With the first key on frame 10 and a start of 4 it ends up on frame 6.
    const float shift = float(startFrame) / sampleRate;
    for (Keyframe& key : keys)
        key.time -= shift;
    m_Curve.swap(keys);
    InvalidateCache();
    return true;
}

template<class T>
void CombineCurveComponent(const AnimationCurve& curve, int component, AnimationCurveTpl<T>& target)
{
    typedef CurveValue<T> V;
    typedef typename AnimationCurveTpl<T>::Keyframe TargetKey;
    // An unknown component leaves the target untouched.
    if (component < 0 || component >= V::kCount)
        return;
    // A target has one pair of wrap modes for all its components, so those of the first
    // component's curve are used.
    if (component == 0)
    {
        target.SetPreInfinity(curve.GetPreInfinity());
        target.SetPostInfinity(curve.GetPostInfinity());
    }
    const int sourceCount = curve.GetKeyCount();
    typename AnimationCurveTpl<T>::KeyframeContainer& keys = target.GetKeys();
    // The first curve to arrive supplies the key times. Its component is filled in and the others
    // stay zero until their own curves are combined.
    if (keys.empty())
    {
        for (int i = 0; i < sourceCount; ++i)
        {
            const Keyframe& source = curve.GetKey(i);
            TargetKey key(source.time, V::Zero());
            V::Get(key.value)[component] = source.value;
            V::Get(key.inSlope)[component] = source.inSlope;
            V::Get(key.outSlope)[component] = source.outSlope;
            keys.push_back(key);
        }
        target.InvalidateCache();
        return;
    }

    const float kSameTime = 2e-6f;
    // First pass: the target gets a key at each source time it lacks, so that no source key is
    // lost. With target keys at 0 and 2 and source keys at 0, 1 and 2, a key at 1 is added,
    // interpolated from the target's own components.
    for (int i = 0; i < sourceCount; ++i)
    {
        const float t = curve.GetKey(i).time;
        // One key makes no segment to interpolate, so its values are repeated at the new time. The
        // copy is needed because AddKey may move the storage that keys[0] lies in.
        if (keys.size() < 2)
        {
            TargetKey copy = keys[0];
            copy.time = t;
            target.AddKey(copy);
            continue;
        }
        int lhs, rhs;
        SegmentAround(keys.data(), int(keys.size()), t, lhs, rhs);
        if (fabsf(t - keys[lhs].time) < kSameTime || fabsf(t - keys[rhs].time) < kSameTime)
            continue;
        target.AddKey(AnimationCurveTpl<T>::InterpolateKey(keys[lhs], keys[rhs], t));
    }

    // Second pass: the component is written on all target keys, including those at times where the
    // source has none. An empty source writes zeros, and a single source key writes its value with
    // flat tangents.
    for (size_t k = 0; k < keys.size(); ++k)
    {
        TargetKey& key = keys[k];
        Keyframe source(key.time, 0.0f);
        if (sourceCount == 1)
            source.value = curve.GetKey(0).value;
        else if (sourceCount >= 2)
        {
            int lhs, rhs;
            SegmentAround(curve.GetKeys().data(), sourceCount, key.time, lhs, rhs);
            // A source key at this time is taken whole, since interpolating would replace its
            // separate in and out slopes by one common slope.
            if (fabsf(key.time - curve.GetKey(lhs).time) < kSameTime)
                source = curve.GetKey(lhs);
            else if (fabsf(key.time - curve.GetKey(rhs).time) < kSameTime)
                source = curve.GetKey(rhs);
            else
                source = AnimationCurve::InterpolateKey(curve.GetKey(lhs), curve.GetKey(rhs), key.time);
        }
        V::Get(key.value)[component] = source.value;
        V::Get(key.inSlope)[component] = source.inSlope;
        V::Get(key.outSlope)[component] = source.outSlope;
    }
    target.InvalidateCache();
}

void EnsureQuaternionContinuity(QuaternionAnimationCurve& curve)
{
    const int n = curve.GetKeyCount();
    if (n < 2)
        return;
    // Starting from the last key aligns the first one with it, so a looping curve also takes the
    // short way across its seam.
    Quaternionf previous = curve.GetKey(n - 1).value;
    for (int i = 0; i < n; ++i)
    {
        Quaternionf& value = curve.GetKey(i).value;
        // A quaternion and its negative are the same rotation, but a negative dot product means
        // that interpolating between them would go the long way round. Each key is compared with
        // its predecessor after that one's own flip, so the signs carry along the curve.
        if (Dot(previous, value) < 0.0f)
            value = -value;
        previous = value;
    }
    // The old slopes belong to the old signs, so all of them are computed again. This also drops
    // the cached segments, which the direct writes above did not.
    for (int i = 0; i < n; ++i)
        curve.SmoothTangents(i, 0.0f);
}

void EnsureQuaternionContinuityOfLastKey(QuaternionAnimationCurve& curve)
{
    const int n = curve.GetKeyCount();
    if (n < 2)
        return;
    // Only the last key is flipped and smoothed, so the cost does not grow with the curve and
    // earlier keys keep their tangents.
    Quaternionf& last = curve.GetKey(n - 1).value;
    if (Dot(curve.GetKey(n - 2).value, last) < 0.0f)
        last = -last;
    curve.SmoothTangentsLooped(n - 1, 0.0f);
}

// The template bodies are defined in this source file, so other files can link only to the
// combinations instantiated here. A new value type needs its own use of the macro, and a new
// transfer class needs a line for both the key and the curve.
#define INSTANTIATE_CURVE(TYPE) \
    template struct KeyframeTpl<TYPE>; \
    template class AnimationCurveTpl<TYPE>; \
    template void KeyframeTpl<TYPE>::Transfer<StreamWriteTransfer>(StreamWriteTransfer&); \
    template void KeyframeTpl<TYPE>::Transfer<StreamReadTransfer>(StreamReadTransfer&); \
    template void KeyframeTpl<TYPE>::Transfer<PPtrRemapTransfer>(PPtrRemapTransfer&); \
    template void KeyframeTpl<TYPE>::Transfer<TypeTreeTransfer>(TypeTreeTransfer&); \
    template void AnimationCurveTpl<TYPE>::Transfer<StreamWriteTransfer>(StreamWriteTransfer&); \
    template void AnimationCurveTpl<TYPE>::Transfer<StreamReadTransfer>(StreamReadTransfer&); \
    template void AnimationCurveTpl<TYPE>::Transfer<PPtrRemapTransfer>(PPtrRemapTransfer&); \
    template void AnimationCurveTpl<TYPE>::Transfer<TypeTreeTransfer>(TypeTreeTransfer&);
INSTANTIATE_CURVE(float)
INSTANTIATE_CURVE(Vector3f)
INSTANTIATE_CURVE(Quaternionf)
#undef INSTANTIATE_CURVE

template void CombineCurveComponent<Vector3f>(const AnimationCurve&, int, Vector3AnimationCurve&);
template void CombineCurveComponent<Quaternionf>(const AnimationCurve&, int, QuaternionAnimationCurve&);
