/*
 * Provides inline scalar, vector, bounds and bit helpers for navigation code and declares the
 * heavier segment, polygon and triangle tests. The inline vector helpers work on caller-owned
 * arrays and keep no changing state, so they can be called in any order. Lengths and distances
 * come in plain and squared forms; the squared ones skip the square root and suit comparison
 * against a squared radius. The inline functions with 2D in their name ignore y.
 */
#pragma once

#include <cmath>

// Points are float[3] (x, y, z) with y up; "2D" means the x-z plane.

template<class T> inline T navMin(T a, T b) { return a < b ? a : b; }
template<class T> inline T navMax(T a, T b) { return a > b ? a : b; }
template<class T> inline T navAbs(T a) { return a < 0 ? -a : a; }
template<class T> inline T navSqr(T a) { return a * a; }
// A NaN v comes back unchanged, because both comparisons are false.
template<class T> inline T navClamp(T v, T lo, T hi) { return v < lo ? lo : (v > hi ? hi : v); }
template<class T> inline void navSwap(T& a, T& b) { T t = a; a = b; b = t; }

inline void navVcopy(float* dst, const float* a)
{
    dst[0] = a[0]; dst[1] = a[1]; dst[2] = a[2];
}

inline void navVset(float* dst, float x, float y, float z)
{
    dst[0] = x; dst[1] = y; dst[2] = z;
}

inline void navVadd(float* dst, const float* a, const float* b)
{
    dst[0] = a[0] + b[0]; dst[1] = a[1] + b[1]; dst[2] = a[2] + b[2];
}

inline void navVsub(float* dst, const float* a, const float* b)
{
    dst[0] = a[0] - b[0]; dst[1] = a[1] - b[1]; dst[2] = a[2] - b[2];
}

inline void navVscale(float* dst, const float* a, float s)
{
    dst[0] = a[0] * s; dst[1] = a[1] * s; dst[2] = a[2] * s;
}

// dst = a + b * s
inline void navVmad(float* dst, const float* a, const float* b, float s)
{
    dst[0] = a[0] + b[0] * s; dst[1] = a[1] + b[1] * s; dst[2] = a[2] + b[2] * s;
}

// dst = a + (b - a) * t
inline void navVlerp(float* dst, const float* a, const float* b, float t)
{
    // Each component is read before it is written, so dst may be the same array as a or b. With
    // a[0] = 2, b[0] = 10 and t = 0.25 the result is 4.
    dst[0] = a[0] + (b[0] - a[0]) * t;
    dst[1] = a[1] + (b[1] - a[1]) * t;
    dst[2] = a[2] + (b[2] - a[2]) * t;
}

// Lowers mn in place, so its previous contents take part; seed it with a first point or very large
// values before folding points in.
inline void navVmin(float* mn, const float* v)
{
    mn[0] = navMin(mn[0], v[0]); mn[1] = navMin(mn[1], v[1]); mn[2] = navMin(mn[2], v[2]);
}

inline void navVmax(float* mx, const float* v)
{
    mx[0] = navMax(mx[0], v[0]); mx[1] = navMax(mx[1], v[1]); mx[2] = navMax(mx[2], v[2]);
}

inline float navVdot(const float* a, const float* b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

inline float navVdot2D(const float* a, const float* b)
{
    return a[0] * b[0] + a[2] * b[2];
}

inline float navVlenSqr(const float* v)
{
    return v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
}

inline float navVlen(const float* v)
{
    return std::sqrt(navVlenSqr(v));
}

inline float navVdistSqr(const float* a, const float* b)
{
    const float dx = b[0] - a[0], dy = b[1] - a[1], dz = b[2] - a[2];
    return dx * dx + dy * dy + dz * dz;
}

inline float navVdist(const float* a, const float* b)
{
    return std::sqrt(navVdistSqr(a, b));
}

inline float navVdist2DSqr(const float* a, const float* b)
{
    const float dx = b[0] - a[0], dz = b[2] - a[2];
    return dx * dx + dz * dz;
}

inline float navVdist2D(const float* a, const float* b)
{
    return std::sqrt(navVdist2DSqr(a, b));
}

// Multiplies by 1 / length; no zero check.
inline void navVnormalize(float* v)
{
    const float d = 1.0f / navVlen(v);
    v[0] *= d; v[1] *= d; v[2] *= d;
}

// Equal when the squared distance is below (1/16384)^2.
inline bool navVequal(const float* a, const float* b)
{
    // Comparing squares avoids the square root. The test is strict, so two points exactly at the
    // threshold are not equal.
    static const float kThresholdSqr = navSqr(1.0f / 16384.0f);
    return navVdistSqr(a, b) < kThresholdSqr;
}

// Signed 2D area of the triangle (a, b, c).
inline float navTriArea2D(const float* a, const float* b, const float* c)
{
    // The cross product is not halved, so the result is twice the area. With x-z points a = (0,0),
    // b = (0,1), c = (1,0) it is 1 * 1 - 0 * 0 = 1, and swapping b and c gives -1.
    const float abx = b[0] - a[0], abz = b[2] - a[2];
    const float acx = c[0] - a[0], acz = c[2] - a[2];
    return acx * abz - abx * acz;
}

inline float navTween(float t, float t0, float t1)
{
    // Maps t from t0..t1 to 0..1: t = 3 between 2 and 6 gives 0.25. t0 and t1 must differ, since
    // their difference is the divisor.
    return navClamp((t - t0) / (t1 - t0), 0.0f, 1.0f);
}

inline unsigned int nextPow2(unsigned int v)
{
    // Decrementing first lets an exact power map to itself: 8 becomes 7 and returns 8, while 5
    // becomes 4, smears to 7 and also returns 8. Zero wraps to all ones and the final increment
    // brings it back to 0.
    v--;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    v++;
    return v;
}

inline unsigned int ilog2(unsigned int v)
{
    unsigned int r = 0;
    // Counts shifts until nothing is left, which rounds the base-2 logarithm down: 8 and 9 both
    // give 3. Zero gives 0, the same as 1.
    while (v >>= 1)
        r++;
    return r;
}

inline bool navOverlapQuantBounds(const unsigned short* amin, const unsigned short* amax,
                                  const unsigned short* bmin, const unsigned short* bmax)
{
    // One separating axis is enough to reject. The comparisons are strict, so boxes that merely
    // touch count as overlapping.
    return !(amin[0] > bmax[0] || amax[0] < bmin[0] ||
             amin[1] > bmax[1] || amax[1] < bmin[1] ||
             amin[2] > bmax[2] || amax[2] < bmin[2]);
}

inline bool navOverlapBounds(const float* amin, const float* amax, const float* bmin, const float* bmax)
{
    return !(amin[0] > bmax[0] || amax[0] < bmin[0] ||
             amin[1] > bmax[1] || amax[1] < bmin[1] ||
             amin[2] > bmax[2] || amax[2] < bmin[2]);
}

// Squared 2D distance from pt to segment p-q; t receives the clamped segment parameter.
float navDistancePtSegSqr2D(const float* pt, const float* p, const float* q, float& t);

// verts holds nverts points (3 floats each).
bool navPointInPolygon(const float* pt, const float* verts, int nverts);

// Crossing-number test; ed and et receive each edge's squared distance and parameter.
bool navDistancePtPolyEdgesSqr(const float* pt, const float* verts, int nverts, float* ed, float* et);

// Clips segment p0-p1 against a convex polygon; edges are -1 when none.
bool navIntersectSegmentPoly2D(const float* p0, const float* p1, const float* verts, int nverts,
                               float& tmin, float& tmax, int& segMin, int& segMax);

void navClosestPtPointTriangle(float* closest, const float* p, const float* a, const float* b, const float* c);

bool navClosestHeightPointTriangle(const float* p, const float* a, const float* b, const float* c, float& h);

bool navOverlapPolyPoly2D(const float* polya, int npolya, const float* polyb, int npolyb);
