#pragma once

#include <cstddef>

#include "Runtime/Math/Vector3.h"

class Matrix3x3f;
struct Quaternionf;

// 16 floats, column-major: row r, column c is at index 4c + r; the translation is at 12, 13, 14.
// Points are columns: p maps to M p, and A * B applies B first.
class Matrix4x4f
{
public:
    float m_Data[16];

    constexpr Matrix4x4f() : m_Data() {}
    // Elements given row by row.
    constexpr Matrix4x4f(float m00, float m01, float m02, float m03, float m10, float m11, float m12, float m13,
                         float m20, float m21, float m22, float m23, float m30, float m31, float m32, float m33)
        : m_Data{m00, m10, m20, m30, m01, m11, m21, m31, m02, m12, m22, m32, m03, m13, m23, m33}
    {
    }
    // 16 floats in memory (column-major) order.
    explicit Matrix4x4f(const float data[16]);
    // The 3x3 as upper-left, no translation, m33 = 1.
    explicit Matrix4x4f(const Matrix3x3f& m);
    // The upper-left rows are the three vectors, no translation, m33 = 1.
    Matrix4x4f(const Vector3f& row0, const Vector3f& row1, const Vector3f& row2);

    float& Get(int row, int column) { return m_Data[row + column * 4]; }
    const float& Get(int row, int column) const { return m_Data[row + column * 4]; }
    float& operator[](int index) { return m_Data[index]; }
    const float& operator[](int index) const { return m_Data[index]; }
    float* GetPtr() { return m_Data; }
    const float* GetPtr() const { return m_Data; }

    Matrix4x4f& operator=(const Matrix3x3f& m);
    // this = this * other.
    Matrix4x4f& operator*=(const Matrix4x4f& other);

    Matrix4x4f& SetIdentity();
    Matrix4x4f& SetZero();
    Matrix4x4f& SetTranslate(const Vector3f& v);
    Matrix4x4f& SetScale(const Vector3f& v);
    Matrix4x4f& SetTR(const Vector3f& position, const Quaternionf& rotation);
    Matrix4x4f& SetTRS(const Vector3f& position, const Quaternionf& rotation, const Vector3f& scale);
    // Inverse of SetTR (position, rotation).
    Matrix4x4f& SetTRInverse(const Vector3f& position, const Quaternionf& rotation);
    Matrix4x4f& SetOrtho(float left, float right, float bottom, float top, float zNear, float zFar);
    // Vertical field of view in degrees.
    Matrix4x4f& SetPerspective(float fovy, float aspect, float zNear, float zFar);
    Matrix4x4f& SetPerspectiveCotan(float cotangent, float zNear, float zFar);

    // this = this * T(v) and this = this * S(v).
    Matrix4x4f& Translate(const Vector3f& v);
    Matrix4x4f& Scale(const Vector3f& v);
    Matrix4x4f& Transpose();
    // Multiplies the first column by v.x, the second by v.y and the third by v.z.
    Matrix4x4f& ScaleColumns(const Vector3f& v);

    // Every element within epsilon of the identity (strictly).
    bool IsIdentity(float epsilon = 0.00001f) const;

    Vector3f GetAxisX() const { return Vector3f(m_Data[0], m_Data[1], m_Data[2]); }
    Vector3f GetAxisY() const { return Vector3f(m_Data[4], m_Data[5], m_Data[6]); }
    Vector3f GetAxisZ() const { return Vector3f(m_Data[8], m_Data[9], m_Data[10]); }
    Vector3f GetPosition() const { return Vector3f(m_Data[12], m_Data[13], m_Data[14]); }
    void SetPosition(const Vector3f& v) { m_Data[12] = v.x; m_Data[13] = v.y; m_Data[14] = v.z; }

    // M (p, 1) without the projective row.
    Vector3f MultiplyPoint3(const Vector3f& v) const
    {
        return Vector3f(m_Data[0] * v.x + m_Data[4] * v.y + m_Data[8] * v.z + m_Data[12],
                        m_Data[1] * v.x + m_Data[5] * v.y + m_Data[9] * v.z + m_Data[13],
                        m_Data[2] * v.x + m_Data[6] * v.y + m_Data[10] * v.z + m_Data[14]);
    }
    // The upper-left 3x3 only.
    Vector3f MultiplyVector3(const Vector3f& v) const
    {
        return Vector3f(m_Data[0] * v.x + m_Data[4] * v.y + m_Data[8] * v.z,
                        m_Data[1] * v.x + m_Data[5] * v.y + m_Data[9] * v.z,
                        m_Data[2] * v.x + m_Data[6] * v.y + m_Data[10] * v.z);
    }
    // M (p, 1) divided by the resulting w; false and a zero point when |w| <= 1e-7.
    bool ProjectPoint(const Vector3f& v, Vector3f& result) const;

    static const Matrix4x4f identity;
};

inline const Matrix4x4f Matrix4x4f::identity(1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f,
                                             0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f);

// out = a * b, column j = ((a.C0 b[4j] + a.C1 b[4j+1]) + a.C2 b[4j+2]) + a.C3 b[4j+3] in single
// precision; out may be a or b. The engine's one general 4x4 product.
void MatrixProduct4x4(const Matrix4x4f& a, const Matrix4x4f& b, Matrix4x4f& out);
inline void MultiplyMatrices4x4(const Matrix4x4f& lhs, const Matrix4x4f& rhs, Matrix4x4f& out)
{
    MatrixProduct4x4(lhs, rhs, out);
}
// out[i] = a[i] * b[i] for i < count.
void MatrixProductArray4x4(const Matrix4x4f* a, const Matrix4x4f* b, Matrix4x4f* out, int count);
void CopyMatrix(const float* source, float* destination);
// destination[4r + c] = source[4c + r]; destination may be source.
void MatrixTranspose4x4(const float* source, float* destination);
// out[i] = base * (bones[i] * bindPoses[i]) for i < count.
void SkinMatrixProduct(const Matrix4x4f& base, const Matrix4x4f* bones, const Matrix4x4f* bindPoses, Matrix4x4f* out, int count);
// out = a * b for affine matrices (last row (0, 0, 0, 1)); out must not overlap the inputs.
void MultiplyMatrices3x4(const Matrix4x4f& a, const Matrix4x4f& b, Matrix4x4f& out);
Matrix4x4f operator*(const Matrix4x4f& a, const Matrix4x4f& b);

// True when every element differs by less than epsilon.
bool CompareApproximately(const Matrix4x4f& a, const Matrix4x4f& b, float epsilon = 0.00001f);

// False and an all-zero out when the 3x3 part is singular. out may be m.
bool InvertMatrix4x4Affine(const Matrix4x4f& m, Matrix4x4f& out);
// General inverse; false and an all-zero out when singular. out may be m.
bool InvertMatrix4x4(const Matrix4x4f& m, Matrix4x4f& out);

// out[i] = M (in[i], 1) without the projective row; in and out may be the same array.
void TransformPoints3x4(const Matrix4x4f& m, const Vector3f* in, Vector3f* out, int count);
void TransformPoints3x4(const Matrix4x4f& m, const Vector3f* in, size_t inStride, Vector3f* out, size_t outStride, int count);
// out[i] = upper-left 3x3 of M times in[i].
void TransformVectors3x3(const Matrix4x4f& m, const Vector3f* in, Vector3f* out, int count);
void TransformVectors3x3(const Matrix4x4f& m, const Vector3f* in, size_t inStride, Vector3f* out, size_t outStride, int count);

// 1: no scale (uniform scale 1); 3: uniform scale (the smallest axis length); 5: non-uniform (uniform scale 1).
int ComputeTransformType(const Matrix4x4f& m, float& uniformScale, float epsilon);
inline Vector3f GetAxisY(const Matrix4x4f& m) { return m.GetAxisY(); }
