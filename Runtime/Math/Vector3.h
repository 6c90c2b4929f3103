/*
 * Defines three-component float arithmetic as small inline functions: operators work component by
 * component, and the length and normalising functions build on Dot, while the triangle normal
 * builds on Cross. Functions taking an out reference compute the whole result by value first and
 * then assign it. The longer algorithms, such as the spherical interpolation and the robust
 * normalisation, are only declared here.
 */
#pragma once

#include "Runtime/Math/FloatMath.h"

struct Vector3f
{
    float x, y, z;

    constexpr Vector3f() : x(0.0f), y(0.0f), z(0.0f) {}
    constexpr Vector3f(float inX, float inY, float inZ) : x(inX), y(inY), z(inZ) {}
    explicit Vector3f(const float* v) : x(v[0]), y(v[1]), z(v[2]) {}

    void Set(float inX, float inY, float inZ) { x = inX; y = inY; z = inZ; }

    // Pointer and index access treat x, y and z as three consecutive floats, so their order and
    // the absence of other members between them must be kept. The index is not checked; valid
    // values are 0 to 2.
    float* GetPtr() { return &x; }
    const float* GetPtr() const { return &x; }
    float& operator[](int i) { return (&x)[i]; }
    const float& operator[](int i) const { return (&x)[i]; }

    // Exact comparison without a tolerance: 0.0 equals -0.0, and a vector holding a NaN is unequal
    // even to itself. CompareApproximately is the form for computed values.
    bool operator==(const Vector3f& v) const { return x == v.x && y == v.y && z == v.z; }
    bool operator!=(const Vector3f& v) const { return x != v.x || y != v.y || z != v.z; }

    Vector3f& operator+=(const Vector3f& v) { x += v.x; y += v.y; z += v.z; return *this; }
    Vector3f& operator-=(const Vector3f& v) { x -= v.x; y -= v.y; z -= v.z; return *this; }
    Vector3f& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    Vector3f& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
    Vector3f operator-() const { return Vector3f(-x, -y, -z); }

    static const Vector3f zero;
    static const Vector3f one;
    static const Vector3f xAxis;
    static const Vector3f yAxis;
    static const Vector3f zAxis;
    static const Vector3f infinity;
};

// The constants are defined after the struct because a static member of type Vector3f needs the
// complete type. Being inline, they can sit in a header that several sources include and still be
// one object each.
inline const Vector3f Vector3f::zero(0.0f, 0.0f, 0.0f);
inline const Vector3f Vector3f::one(1.0f, 1.0f, 1.0f);
inline const Vector3f Vector3f::xAxis(1.0f, 0.0f, 0.0f);
inline const Vector3f Vector3f::yAxis(0.0f, 1.0f, 0.0f);
inline const Vector3f Vector3f::zAxis(0.0f, 0.0f, 1.0f);
inline const Vector3f Vector3f::infinity(HUGE_VALF, HUGE_VALF, HUGE_VALF);

inline Vector3f operator+(const Vector3f& a, const Vector3f& b) { return Vector3f(a.x + b.x, a.y + b.y, a.z + b.z); }
inline Vector3f operator-(const Vector3f& a, const Vector3f& b) { return Vector3f(a.x - b.x, a.y - b.y, a.z - b.z); }
inline Vector3f operator*(const Vector3f& v, float s) { return Vector3f(v.x * s, v.y * s, v.z * s); }
inline Vector3f operator*(float s, const Vector3f& v) { return Vector3f(v.x * s, v.y * s, v.z * s); }
inline Vector3f operator/(const Vector3f& v, float s) { return Vector3f(v.x / s, v.y / s, v.z / s); }

inline Vector3f Scale(const Vector3f& a, const Vector3f& b) { return Vector3f(a.x * b.x, a.y * b.y, a.z * b.z); }
inline float Dot(const Vector3f& a, const Vector3f& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline float SqrMagnitude(const Vector3f& v) { return Dot(v, v); }
// The squares are summed as floats, so the range is narrower than that of the components: for
// (1e20, 0, 0) the sum exceeds the largest float, about 3.4e38, and becomes infinite.
// NormalizeRobust exists for such lengths.
inline float Magnitude(const Vector3f& v) { return std::sqrt(Dot(v, v)); }

inline Vector3f Cross(const Vector3f& a, const Vector3f& b)
{
    // Right-handed order, so swapping a and b flips the sign. For xAxis and yAxis only the last
    // term is non-zero, 1 * 1 - 0 * 0, which gives zAxis.
    return Vector3f(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}
// The product is finished before out is written, so out may be the same object as a or b.
inline void Cross(Vector3f& out, const Vector3f& a, const Vector3f& b) { out = Cross(a, b); }
// (b - a) x (c - a): the unnormalised face normal.
inline void TriangleEdgeCross(Vector3f& out, const Vector3f& a, const Vector3f& b, const Vector3f& c)
{
    out = Cross(b - a, c - a);
}

// No check for zero length.
inline Vector3f Normalize(const Vector3f& v) { return v / Magnitude(v); }
inline void Normalize(Vector3f& out, const Vector3f& v) { out = Normalize(v); }

inline Vector3f Abs(const Vector3f& v) { return Vector3f(Abs(v.x), Abs(v.y), Abs(v.z)); }
// Chosen per component, so the result can mix both inputs: (1, 5, 0) and (2, 3, 0) give (1, 3, 0).
inline Vector3f min(const Vector3f& a, const Vector3f& b)
{
    return Vector3f(FloatMin(a.x, b.x), FloatMin(a.y, b.y), FloatMin(a.z, b.z));
}
inline Vector3f max(const Vector3f& a, const Vector3f& b)
{
    return Vector3f(FloatMax(a.x, b.x), FloatMax(a.y, b.y), FloatMax(a.z, b.z));
}

// The factor t is not clamped, so values outside 0 to 1 extrapolate. From 2 to 6 with t = 0.25 a
// component becomes 2 + 4 * 0.25 = 3; at t = 1 rounding may leave it slightly off b.
inline Vector3f Lerp(const Vector3f& a, const Vector3f& b, float t) { return a + (b - a) * t; }

// True when every component differs by less than epsilon.
inline bool CompareApproximately(const Vector3f& a, const Vector3f& b, float epsilon = 0.00001f)
{
    return CompareApproximately(a.x, b.x, epsilon) && CompareApproximately(a.y, b.y, epsilon) &&
           CompareApproximately(a.z, b.z, epsilon);
}

// A unit vector orthogonal to n.
Vector3f OrthoNormalVector(const Vector3f& n);
void OrthoNormalize(Vector3f* normal, Vector3f* tangent);
void OrthoNormalize(Vector3f* normal, Vector3f* tangent, Vector3f* binormal);

Vector3f Slerp(const Vector3f& a, const Vector3f& b, float t);
Vector3f RotateTowards(const Vector3f& current, const Vector3f& target, float maxRadians, float maxMagnitudeDelta);
Vector3f MoveTowards(const Vector3f& current, const Vector3f& target, float maxDistance);

// Normalises vectors too short or too long for the plain form; an all-zero v gives (0, 1, 0), inverse length 0.
Vector3f NormalizeRobust(const Vector3f& v, float& invOriginalLength);
Vector3f NormalizeRobust(const Vector3f& v);
