/*
 * Quaternion arithmetic, with the small operations inline and the longer conversions declared at
 * the end. Rotation code relies on unit length, which the plain arithmetic operators do not
 * restore; Normalize, NormalizeSafe and Lerp do. Products compose rotations right to left,
 * matching the column-vector matrices that QuaternionToRotationElements fills. That template is
 * the shared route from a quaternion to a matrix, used both for rotating vectors and by the
 * QuaternionToMatrix overloads.
 */
#pragma once

#include "Runtime/Math/Matrix3x3.h"
#include "Runtime/Math/Vector3.h"

// Used only by reference here, so the declaration is enough and the full matrix header is not
// pulled in.
class Matrix4x4f;

// The vector part is (x, y, z) and w is the scalar part: cos(angle / 2) for a rotation.
struct Quaternionf
{
    // Order matters: GetPtr, operator[] and the float pointer constructor treat these as four
    // consecutive floats, x first and w last.
    float x, y, z, w;

    // All zero, which is not a rotation; use identity() for "no rotation".
    constexpr Quaternionf() : x(0.0f), y(0.0f), z(0.0f), w(0.0f) {}
    constexpr Quaternionf(float inX, float inY, float inZ, float inW) : x(inX), y(inY), z(inZ), w(inW) {}
    explicit Quaternionf(const float* v) : x(v[0]), y(v[1]), z(v[2]), w(v[3]) {}

    void Set(float inX, float inY, float inZ, float inW) { x = inX; y = inY; z = inZ; w = inW; }

    float* GetPtr() { return &x; }
    const float* GetPtr() const { return &x; }
    // No range check; i must be 0 to 3.
    float& operator[](int i) { return (&x)[i]; }
    const float& operator[](int i) const { return (&x)[i]; }

    // Exact comparison of components, so q and -q differ although they rotate alike.
    bool operator==(const Quaternionf& q) const { return x == q.x && y == q.y && z == q.z && w == q.w; }
    bool operator!=(const Quaternionf& q) const { return !(*this == q); }

    Quaternionf& operator+=(const Quaternionf& q) { x += q.x; y += q.y; z += q.z; w += q.w; return *this; }
    Quaternionf& operator-=(const Quaternionf& q) { x -= q.x; y -= q.y; z -= q.z; w -= q.w; return *this; }
    Quaternionf& operator*=(float s) { x *= s; y *= s; z *= s; w *= s; return *this; }
    Quaternionf& operator/=(float s) { x /= s; y /= s; z /= s; w /= s; return *this; }
    Quaternionf& operator*=(const Quaternionf& q);
    Quaternionf operator-() const { return Quaternionf(-x, -y, -z, -w); }

    static constexpr Quaternionf identity() { return Quaternionf(0.0f, 0.0f, 0.0f, 1.0f); }
};

inline Quaternionf operator+(const Quaternionf& a, const Quaternionf& b) { return Quaternionf(a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w); }
inline Quaternionf operator-(const Quaternionf& a, const Quaternionf& b) { return Quaternionf(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w); }
inline Quaternionf operator*(const Quaternionf& q, float s) { return Quaternionf(q.x * s, q.y * s, q.z * s, q.w * s); }
inline Quaternionf operator*(float s, const Quaternionf& q) { return q * s; }
inline Quaternionf operator/(const Quaternionf& q, float s) { return Quaternionf(q.x / s, q.y / s, q.z / s, q.w / s); }

// Hamilton product: a * b rotates by b first, then by a.
inline Quaternionf operator*(const Quaternionf& a, const Quaternionf& b)
{
    return Quaternionf(a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                       a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                       a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
                       a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z);
}
// The product is complete before the assignment, so q may be *this. The new factor goes on the
// right and is therefore the rotation applied first.
inline Quaternionf& Quaternionf::operator*=(const Quaternionf& q) { return *this = *this * q; }

inline float Dot(const Quaternionf& a, const Quaternionf& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
inline float SqrMagnitude(const Quaternionf& q) { return Dot(q, q); }
inline float Magnitude(const Quaternionf& q) { return std::sqrt(SqrMagnitude(q)); }
inline Quaternionf Conjugate(const Quaternionf& q) { return Quaternionf(-q.x, -q.y, -q.z, q.w); }
// Holds for any nonzero length: (0, 0, 0, 2) gives (0, 0, 0, 0.5). For a unit quaternion Conjugate
// gives the same result without the division.
inline Quaternionf Inverse(const Quaternionf& q) { return Conjugate(q) / SqrMagnitude(q); }

// No check for zero length.
inline Quaternionf Normalize(const Quaternionf& q) { return q / Magnitude(q); }
// out may be q, because the result is a temporary before it is stored.
inline void Normalize(Quaternionf& out, const Quaternionf& q) { out = Normalize(q); }

// Lengths below 1e-5 give the identity.
inline Quaternionf NormalizeSafe(const Quaternionf& q)
{
    float mag = Magnitude(q);
    if (mag < 0.00001f)
        return Quaternionf::identity();
    return q / mag;
}
inline void NormalizeSafe(Quaternionf& out, const Quaternionf& q) { out = NormalizeSafe(q); }

// Normalised component-wise interpolation along the shorter arc.
inline Quaternionf Lerp(const Quaternionf& q1, const Quaternionf& q2, float t)
{
    Quaternionf r;
    // A negative dot means q2 lies on the far side, so -q2, the same rotation, is the nearer end.
    // For unit inputs and t in [0, 1] the blend then keeps a length of at least 0.707, so the
    // unchecked Normalize cannot divide by zero. t is not clamped.
    if (Dot(q1, q2) < 0.0f)
        r = q1 + (-q2 - q1) * t;
    else
        r = q1 + (q2 - q1) * t;
    return Normalize(r);
}
inline void Lerp(Quaternionf& out, const Quaternionf& q1, const Quaternionf& q2, float t) { out = Lerp(q1, q2, t); }

// True when every component differs by less than epsilon.
inline bool CompareApproximately(const Quaternionf& a, const Quaternionf& b, float epsilon = 0.00001f)
{
    // Compares components, not rotations: q and -q do not match.
    return CompareApproximately(a.x, b.x, epsilon) && CompareApproximately(a.y, b.y, epsilon) &&
           CompareApproximately(a.z, b.z, epsilon) && CompareApproximately(a.w, b.w, epsilon);
}

// Writes the rotation of the unit quaternion q into the upper-left 3x3 of m.
template <class Matrix>
inline void QuaternionToRotationElements(const Quaternionf& q, Matrix& m)
{
    // The doubling is folded in here, so xx is 2x^2 and wz is 2wz. A quarter turn about z has z =
    // w = 0.7071, so zz = wz = 1 and the first column becomes (0, 1, 0): the x axis turns onto y.
    // Any other length of q breaks the 1 - (...) diagonal.
    const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;

    m.Get(0, 0) = 1.0f - (yy + zz);
    m.Get(1, 0) = xy + wz;
    m.Get(2, 0) = xz - wy;

    m.Get(0, 1) = xy - wz;
    m.Get(1, 1) = 1.0f - (zz + xx);
    m.Get(2, 1) = yz + wx;

    m.Get(0, 2) = xz + wy;
    m.Get(1, 2) = yz - wx;
    m.Get(2, 2) = 1.0f - (yy + xx);
}

// Rotation of v by the unit quaternion q, through its rotation matrix.
inline Vector3f RotateVectorByQuat(const Quaternionf& q, const Vector3f& v)
{
    // The matrix is rebuilt on each call; to rotate many vectors by one q, convert once with
    // QuaternionToMatrix and reuse it.
    Matrix3x3f m;
    QuaternionToRotationElements(q, m);
    return m.MultiplyVector3(v);
}
inline Vector3f operator*(const Quaternionf& q, const Vector3f& v) { return RotateVectorByQuat(q, v); }

// Rotation by angle (radians) about a unit axis.
inline Quaternionf AxisAngleToQuaternion(const Vector3f& axis, float angle)
{
    // A quaternion holds half the angle: pi about y gives (0, 1, 0, 0) up to rounding. An axis
    // that is not unit length gives a quaternion that is not unit length.
    float half = angle * 0.5f;
    float s = std::sin(half);
    return Quaternionf(axis.x * s, axis.y * s, axis.z * s, std::cos(half));
}

// Euler angles (radians) rotate about z first, then x, then y.
Quaternionf EulerToQuaternion(const Vector3f& euler);
// Each angle lies in [-0.0001, 2 pi - 0.0001].
Vector3f QuaternionToEuler(const Quaternionf& q);

// q must be unit length. Every element of m is overwritten; the 4x4 form gets no translation.
void QuaternionToMatrix(const Quaternionf& q, Matrix3x3f& m);
void QuaternionToMatrix(const Quaternionf& q, Matrix4x4f& m);
// m must be a pure rotation, without scale or mirroring. The result is normalised; of the two
// possible signs it takes the one where the component solved first is positive.
void MatrixToQuaternion(const Matrix3x3f& m, Quaternionf& q);

// The inputs need not be unit length; if either is shorter than 1e-5 the result is the identity.
Quaternionf FromToRotation(const Vector3f& from, const Vector3f& to);
// False (out untouched) when forward or the right vector is degenerate.
bool LookRotation(const Vector3f& forward, const Vector3f& up, Quaternionf* result);

// Spherical interpolation along the shorter arc; t is not clamped.
Quaternionf Slerp(const Quaternionf& q1, const Quaternionf& q2, float t);
