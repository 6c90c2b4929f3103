/*
 * Implements the 3x3 matrix builders, products and inverses on column-major storage. The Set
 * methods overwrite the whole matrix and return it, so calls can be chained. Inversion widens the
 * matrix to 4x4, uses the general inverse there and copies the upper left block back.
 */
#include "Runtime/Math/Matrix3x3.h"

#include "Runtime/Math/Matrix4x4.h"

Matrix3x3f::Matrix3x3f(const Matrix4x4f& m)
{
    *this = m;
}

Matrix3x3f& Matrix3x3f::operator=(const Matrix4x4f& m)
{
    // The fourth row and column are dropped, so translation and projection terms are lost.
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            Get(r, c) = m.Get(r, c);
    return *this;
}

Matrix3x3f operator*(const Matrix3x3f& a, const Matrix3x3f& b)
{
    // A separate result keeps both operands intact while they are read, which also lets operator*=
    // multiply a matrix by itself.
    Matrix3x3f result;
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            result.Get(r, c) = a.Get(r, 0) * b.Get(0, c) + a.Get(r, 1) * b.Get(1, c) + a.Get(r, 2) * b.Get(2, c);
    return result;
}

Matrix3x3f& Matrix3x3f::operator*=(const Matrix3x3f& other)
{
    *this = *this * other;
    return *this;
}

Matrix3x3f& Matrix3x3f::operator*=(float s)
{
    for (float& v : m_Data)
        v *= s;
    return *this;
}

Matrix3x3f& Matrix3x3f::SetIdentity()
{
    *this = identity;
    return *this;
}

Matrix3x3f& Matrix3x3f::SetZero()
{
    *this = Matrix3x3f();
    return *this;
}

Matrix3x3f& Matrix3x3f::SetScale(const Vector3f& scale)
{
    SetZero();
    Get(0, 0) = scale.x;
    Get(1, 1) = scale.y;
    Get(2, 2) = scale.z;
    return *this;
}

Matrix3x3f& Matrix3x3f::SetBasis(const Vector3f& column0, const Vector3f& column1, const Vector3f& column2)
{
    for (int r = 0; r < 3; ++r)
    {
        Get(r, 0) = column0[r];
        Get(r, 1) = column1[r];
        Get(r, 2) = column2[r];
    }
    return *this;
}

Matrix3x3f& Matrix3x3f::SetBasisTransposed(const Vector3f& row0, const Vector3f& row1, const Vector3f& row2)
{
    for (int c = 0; c < 3; ++c)
    {
        Get(0, c) = row0[c];
        Get(1, c) = row1[c];
        Get(2, c) = row2[c];
    }
    return *this;
}

Matrix3x3f& Matrix3x3f::SetAxisAngle(const Vector3f& axis, float angle)
{
    const float s = std::sin(angle);
    const float c = std::cos(angle);
    const float t = 1.0f - c;
    const float x = axis.x, y = axis.y, z = axis.z;

    Get(0, 0) = c + t * x * x;
    Get(1, 0) = s * z + t * x * y;
    Get(2, 0) = t * x * z - s * y;

    Get(0, 1) = t * x * y - s * z;
    Get(1, 1) = c + t * y * y;
    Get(2, 1) = s * x + t * y * z;

    Get(0, 2) = s * y + t * x * z;
    Get(1, 2) = t * y * z - s * x;
    Get(2, 2) = c + t * z * z;
    return *this;
}

Matrix3x3f& Matrix3x3f::SetFromToRotation(const Vector3f& from, const Vector3f& to)
{
    // For unit vectors this is the cosine of the angle between them; the formula at the end
    // divides by the squared cross product, which vanishes at both extremes, hence the two special
    // cases.
    const float e = Dot(from, to);

    if (static_cast<double>(e) > 0.999999)
        return SetIdentity();

    if (static_cast<double>(e) < -0.999999)
    {
        // Opposite vectors: a half turn about an axis perpendicular to from.
        Vector3f left(0.0f, from.z, -from.y);
        // The first candidate is from crossed with the x axis and vanishes when from lies along x.
        // For from = (1, 0, 0) the fallback gives (0, 0, 1), up becomes (0, 1, 0) and the matrix
        // is diagonal -1, 1, -1.
        if (Dot(left, left) < 1e-6f)
            left = Vector3f(-from.z, 0.0f, from.x);
        left = Normalize(left);
        const Vector3f up = Cross(left, from);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                Get(r, c) = -from[r] * from[c] + up[r] * up[c] - left[r] * left[c];
        return *this;
    }

    const Vector3f v = Cross(from, to);
    // Equals 1 / (1 + e) for unit vectors. Turning x onto y has e = 0, v = (0, 0, 1) and h = 1,
    // which yields a quarter turn about z.
    const float h = (1.0f - e) / Dot(v, v);
    const float hvx = h * v.x;
    const float hvz = h * v.z;
    const float hvxy = hvx * v.y;
    const float hvxz = hvx * v.z;
    const float hvyz = hvz * v.y;

    Get(0, 0) = e + hvx * v.x;
    Get(0, 1) = hvxy - v.z;
    Get(0, 2) = hvxz + v.y;

    Get(1, 0) = hvxy + v.z;
    Get(1, 1) = e + h * v.y * v.y;
    Get(1, 2) = hvyz - v.x;

    Get(2, 0) = hvxz - v.y;
    Get(2, 1) = hvyz + v.x;
    Get(2, 2) = e + hvz * v.z;
    return *this;
}

Matrix3x3f& Matrix3x3f::Transpose()
{
    // Starting c above the diagonal swaps each pair once; a full loop would swap everything back.
    for (int r = 0; r < 3; ++r)
        for (int c = r + 1; c < 3; ++c)
        {
            float t = Get(r, c);
            Get(r, c) = Get(c, r);
            Get(c, r) = t;
        }
    return *this;
}

bool Matrix3x3f::Invert()
{
    // The added row and column are those of the identity, so the upper left block of the 4x4
    // inverse is the 3x3 inverse.
    Matrix4x4f m(*this);
    bool success = InvertMatrix4x4(m, m);
    *this = m;
    return success;
}

bool Matrix3x3f::InvertTranspose()
{
    bool success = Invert();
    // Also runs after a failed inverse, where it only transposes zeros.
    Transpose();
    return success;
}

bool CompareApproximately(const Matrix3x3f& a, const Matrix3x3f& b, float epsilon)
{
    // The negated test makes a NaN difference count as a mismatch.
    for (int i = 0; i < 9; ++i)
        if (!(Abs(a.m_Data[i] - b.m_Data[i]) < epsilon))
            return false;
    return true;
}
