#pragma once

#include "Runtime/Math/Vector3.h"

class Matrix4x4f;

// 9 floats, column-major: row r, column c is at index 3c + r.
class Matrix3x3f
{
public:
    float m_Data[9];

    constexpr Matrix3x3f() : m_Data() {}
    // Elements given row by row.
    constexpr Matrix3x3f(float m00, float m01, float m02, float m10, float m11, float m12, float m20, float m21, float m22)
        : m_Data{m00, m10, m20, m01, m11, m21, m02, m12, m22}
    {
    }
    explicit Matrix3x3f(const Matrix4x4f& m);

    float& Get(int row, int column) { return m_Data[row + column * 3]; }
    const float& Get(int row, int column) const { return m_Data[row + column * 3]; }
    float& operator[](int index) { return m_Data[index]; }
    const float& operator[](int index) const { return m_Data[index]; }
    float* GetPtr() { return m_Data; }
    const float* GetPtr() const { return m_Data; }

    Matrix3x3f& operator=(const Matrix4x4f& m);
    // this = this * other.
    Matrix3x3f& operator*=(const Matrix3x3f& other);
    Matrix3x3f& operator*=(float s);

    Matrix3x3f& SetIdentity();
    Matrix3x3f& SetZero();
    Matrix3x3f& SetScale(const Vector3f& scale);
    // The three vectors become the columns.
    Matrix3x3f& SetBasis(const Vector3f& column0, const Vector3f& column1, const Vector3f& column2);
    // The three vectors become the rows.
    Matrix3x3f& SetBasisTransposed(const Vector3f& row0, const Vector3f& row1, const Vector3f& row2);
    // Rotation by angle (radians) about a unit axis.
    Matrix3x3f& SetAxisAngle(const Vector3f& axis, float angle);
    // The rotation that maps the unit vector from onto the unit vector to.
    Matrix3x3f& SetFromToRotation(const Vector3f& from, const Vector3f& to);

    Matrix3x3f& Transpose();
    // Through the general 4x4 inverse; a singular matrix becomes all zeros and gives false.
    bool Invert();
    bool InvertTranspose();

    Vector3f MultiplyVector3(const Vector3f& v) const
    {
        return Vector3f(m_Data[0] * v.x + m_Data[3] * v.y + m_Data[6] * v.z,
                        m_Data[1] * v.x + m_Data[4] * v.y + m_Data[7] * v.z,
                        m_Data[2] * v.x + m_Data[5] * v.y + m_Data[8] * v.z);
    }
    Vector3f MultiplyPoint3(const Vector3f& v) const { return MultiplyVector3(v); }

    static const Matrix3x3f identity;
};

inline const Matrix3x3f Matrix3x3f::identity(1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f);

Matrix3x3f operator*(const Matrix3x3f& a, const Matrix3x3f& b);

inline void MultiplyVector3(Vector3f& out, const Matrix3x3f& m, const Vector3f& v) { out = m.MultiplyVector3(v); }

// True when every element differs by less than epsilon.
bool CompareApproximately(const Matrix3x3f& a, const Matrix3x3f& b, float epsilon = 0.00001f);
