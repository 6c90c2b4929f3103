/*
 * Builds, multiplies, inverts and applies 4x4 float matrices stored column by column, so column c
 * starts at index 4c and the translation sits at 12 to 14. Translate and Scale multiply on the
 * right, so they act on a point before the transform already held. The SSE products work a column
 * at a time, while the 3x4 product and the affine inverse take the bottom row to be 0, 0, 0, 1 and
 * do not read it. Both inverses return false and zero the output when they reject a matrix.
 */
#include "Runtime/Math/Matrix4x4.h"

#include <cstring>
#include <xmmintrin.h>

#include "Runtime/Math/Matrix3x3.h"
#include "Runtime/Math/Quaternion.h"

Matrix4x4f::Matrix4x4f(const float data[16])
{
    std::memcpy(m_Data, data, sizeof(m_Data));
}

Matrix4x4f::Matrix4x4f(const Matrix3x3f& m)
{
    *this = m;
}

Matrix4x4f::Matrix4x4f(const Vector3f& row0, const Vector3f& row1, const Vector3f& row2)
{
    // Fills in the fourth row and column, which the loop below does not touch.
    SetIdentity();
    for (int c = 0; c < 3; ++c)
    {
        Get(0, c) = row0[c];
        Get(1, c) = row1[c];
        Get(2, c) = row2[c];
    }
}

Matrix4x4f& Matrix4x4f::operator=(const Matrix3x3f& m)
{
    SetIdentity();
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            Get(r, c) = m.Get(r, c);
    return *this;
}

Matrix4x4f& Matrix4x4f::operator*=(const Matrix4x4f& other)
{
    // The product goes to a temporary, so neither operand changes while it is computed.
    Matrix4x4f result;
    MultiplyMatrices4x4(*this, other, result);
    *this = result;
    return *this;
}

Matrix4x4f& Matrix4x4f::SetIdentity()
{
    *this = identity;
    return *this;
}

Matrix4x4f& Matrix4x4f::SetZero()
{
    std::memset(m_Data, 0, sizeof(m_Data));
    return *this;
}

Matrix4x4f& Matrix4x4f::SetTranslate(const Vector3f& v)
{
    SetIdentity();
    SetPosition(v);
    return *this;
}

Matrix4x4f& Matrix4x4f::SetScale(const Vector3f& v)
{
    SetIdentity();
    m_Data[0] = v.x;
    m_Data[5] = v.y;
    m_Data[10] = v.z;
    return *this;
}

Matrix4x4f& Matrix4x4f::ScaleColumns(const Vector3f& v)
{
    // Same as multiplying by a scale matrix on the right; row 3 is scaled too, which matters for
    // projective matrices.
    for (int row = 0; row < 4; ++row)
    {
        Get(row, 0) *= v.x;
        Get(row, 1) *= v.y;
        Get(row, 2) *= v.z;
    }
    return *this;
}

Matrix4x4f& Matrix4x4f::SetTR(const Vector3f& position, const Quaternionf& rotation)
{
    QuaternionToMatrix(rotation, *this);
    SetPosition(position);
    return *this;
}

Matrix4x4f& Matrix4x4f::SetTRS(const Vector3f& position, const Quaternionf& rotation, const Vector3f& scale)
{
    QuaternionToMatrix(rotation, *this);
    // Scaling the columns of the rotation gives translation * rotation * scale, so a point is
    // scaled along its own axes first, then rotated, then moved.
    for (int r = 0; r < 3; ++r)
    {
        m_Data[r] *= scale.x;
        m_Data[r + 4] *= scale.y;
        m_Data[r + 8] *= scale.z;
    }
    SetPosition(position);
    return *this;
}

Matrix4x4f& Matrix4x4f::SetTRInverse(const Vector3f& position, const Quaternionf& rotation)
{
    // The conjugate is the inverse rotation only for a unit quaternion.
    QuaternionToMatrix(Conjugate(rotation), *this);
    // Must follow the line above, because the negated position is rotated by the matrix just
    // written. With no rotation, position (1, 2, 3) gives the translation (-1, -2, -3).
    SetPosition(MultiplyVector3(-position));
    return *this;
}

Matrix4x4f& Matrix4x4f::SetOrtho(float left, float right, float bottom, float top, float zNear, float zFar)
{
    // Maps the box to -1 to 1 on each axis, looking down negative z: z = -zNear goes to -1 and z =
    // -zFar to 1. With left 0 and right 10 the x scale is 0.2 and the offset -1, so x = 10 gives
    // 1. Opposite bounds must differ, since their differences are divisors.
    SetIdentity();
    float deltax = right - left;
    float deltay = top - bottom;
    float deltaz = zFar - zNear;
    Get(0, 0) = 2.0f / deltax;
    Get(0, 3) = -(right + left) / deltax;
    Get(1, 1) = 2.0f / deltay;
    Get(1, 3) = -(top + bottom) / deltay;
    Get(2, 2) = -2.0f / deltaz;
    Get(2, 3) = -(zFar + zNear) / deltaz;
    return *this;
}

Matrix4x4f& Matrix4x4f::SetPerspective(float fovy, float aspect, float zNear, float zFar)
{
    // Half the vertical angle, from degrees to radians: a fovy of 90 gives pi / 4 and a cotangent
    // of 1.
    float radians = fovy * 0.5f / 360.0f * (2.0f * kPI);
    float cotangent = std::cos(radians) / std::sin(radians);
    SetPerspectiveCotan(cotangent, zNear, zFar);
    // Has to come after SetPerspectiveCotan, which clears the matrix and writes the same cotangent
    // to both axes.
    Get(0, 0) = cotangent / aspect;
    return *this;
}

Matrix4x4f& Matrix4x4f::SetPerspectiveCotan(float cotangent, float zNear, float zFar)
{
    float deltaZ = zNear - zFar;
    SetZero();
    Get(0, 0) = cotangent;
    Get(1, 1) = cotangent;
    Get(2, 2) = (zFar + zNear) / deltaZ;
    Get(2, 3) = 2.0f * zNear * zFar / deltaZ;
    // Puts -z into w, so the later divide shrinks distant points. At z = -zNear the clip z is
    // -zNear and w is zNear, giving a depth of -1; at z = -zFar the depth is 1.
    Get(3, 2) = -1.0f;
    return *this;
}

Matrix4x4f& Matrix4x4f::Translate(const Vector3f& v)
{
    // Only the last column changes: it becomes the matrix applied to (v, 1), so v is measured in
    // the matrix's own axes. Row 3 is included to keep projective matrices correct.
    for (int r = 0; r < 4; ++r)
        m_Data[12 + r] = m_Data[r] * v.x + m_Data[4 + r] * v.y + m_Data[8 + r] * v.z + m_Data[12 + r];
    return *this;
}

Matrix4x4f& Matrix4x4f::Scale(const Vector3f& v)
{
    for (int r = 0; r < 4; ++r)
    {
        m_Data[r] *= v.x;
        m_Data[4 + r] *= v.y;
        m_Data[8 + r] *= v.z;
    }
    return *this;
}

Matrix4x4f& Matrix4x4f::Transpose()
{
    for (int r = 0; r < 4; ++r)
        for (int c = r + 1; c < 4; ++c)
        {
            float t = Get(r, c);
            Get(r, c) = Get(c, r);
            Get(c, r) = t;
        }
    return *this;
}

bool Matrix4x4f::IsIdentity(float epsilon) const
{
    return CompareApproximately(*this, identity, epsilon);
}

bool Matrix4x4f::ProjectPoint(const Vector3f& v, Vector3f& result) const
{
    Vector3f p = MultiplyPoint3(v);
    // The bottom row times (v, 1) gives the divisor for the perspective divide.
    float w = m_Data[3] * v.x + m_Data[7] * v.y + m_Data[11] * v.z + m_Data[15];
    // A w near 0 has no usable projection, so the result is zeroed and false returned. A negative
    // w passes, so success does not mean that the point lies in front of the viewer.
    if (Abs(w) > 1.0e-7f)
    {
        result = Vector3f(p.x / w, p.y / w, p.z / w);
        return true;
    }
    result = Vector3f::zero;
    return false;
}

namespace
{
inline __m128 ProductColumn(__m128 c0, __m128 c1, __m128 c2, __m128 c3, const float* b)
{
    // One column of the product is the sum of the left matrix's columns weighted by the four
    // numbers of the right matrix's column.
    __m128 r = _mm_add_ps(_mm_mul_ps(c0, _mm_set1_ps(b[0])), _mm_mul_ps(c1, _mm_set1_ps(b[1])));
    r = _mm_add_ps(r, _mm_mul_ps(c2, _mm_set1_ps(b[2])));
    return _mm_add_ps(r, _mm_mul_ps(c3, _mm_set1_ps(b[3])));
}

// Every input is read before the first store, so out may alias a or b.
inline void Product4x4(const float* a, const float* b, float* out)
{
    // The unaligned loads and stores accept any float address, so callers need not align their
    // matrices.
    const __m128 c0 = _mm_loadu_ps(a), c1 = _mm_loadu_ps(a + 4), c2 = _mm_loadu_ps(a + 8), c3 = _mm_loadu_ps(a + 12);
    const __m128 r0 = ProductColumn(c0, c1, c2, c3, b);
    const __m128 r1 = ProductColumn(c0, c1, c2, c3, b + 4);
    const __m128 r2 = ProductColumn(c0, c1, c2, c3, b + 8);
    const __m128 r3 = ProductColumn(c0, c1, c2, c3, b + 12);
    _mm_storeu_ps(out, r0);
    _mm_storeu_ps(out + 4, r1);
    _mm_storeu_ps(out + 8, r2);
    _mm_storeu_ps(out + 12, r3);
}
}

void MatrixProduct4x4(const Matrix4x4f& a, const Matrix4x4f& b, Matrix4x4f& out)
{
    Product4x4(a.m_Data, b.m_Data, out.m_Data);
}

void MatrixProductArray4x4(const Matrix4x4f* a, const Matrix4x4f* b, Matrix4x4f* out, int count)
{
    // Elements are finished one at a time, so out may be the same array as a or b, but an array
    // shifted against them could overwrite inputs still to be read.
    for (int i = 0; i < count; ++i)
        Product4x4(a[i].m_Data, b[i].m_Data, out[i].m_Data);
}

void CopyMatrix(const float* source, float* destination)
{
    // memmove allows the source and destination to overlap.
    std::memmove(destination, source, 16 * sizeof(float));
}

void MatrixTranspose4x4(const float* source, float* destination)
{
    // All four columns are loaded before the first store, so a matrix can be transposed in place.
    __m128 c0 = _mm_loadu_ps(source), c1 = _mm_loadu_ps(source + 4), c2 = _mm_loadu_ps(source + 8), c3 = _mm_loadu_ps(source + 12);
    _MM_TRANSPOSE4_PS(c0, c1, c2, c3);
    _mm_storeu_ps(destination, c0);
    _mm_storeu_ps(destination + 4, c1);
    _mm_storeu_ps(destination + 8, c2);
    _mm_storeu_ps(destination + 12, c3);
}

void SkinMatrixProduct(const Matrix4x4f& base, const Matrix4x4f* bones, const Matrix4x4f* bindPoses, Matrix4x4f* out, int count)
{
    for (int i = 0; i < count; ++i)
    {
        // Each result is base * bone * bind pose, so the bind pose acts on a vertex first. The
        // local array holds the inner product, and out may be the bones or bindPoses array itself;
        // base must lie outside out, because it is read again for every element.
        float t[16];
        Product4x4(bones[i].m_Data, bindPoses[i].m_Data, t);
        Product4x4(base.m_Data, t, out[i].m_Data);
    }
}

void MultiplyMatrices3x4(const Matrix4x4f& lhs, const Matrix4x4f& rhs, Matrix4x4f& out)
{
    const float* a = lhs.m_Data;
    const float* b = rhs.m_Data;
    float* o = out.m_Data;
    // Results are stored while both inputs are still being read, so out must be a different matrix
    // from lhs and rhs.
    for (int c = 0; c < 3; ++c)
    {
        const float b0 = b[4 * c], b1 = b[4 * c + 1], b2 = b[4 * c + 2];
        for (int r = 0; r < 3; ++r)
            o[4 * c + r] = a[r] * b0 + a[4 + r] * b1 + a[8 + r] * b2;
        o[4 * c + 3] = 0.0f;
    }
    // The left translation is added unscaled because the right matrix's last element is taken as
    // 1.
    for (int r = 0; r < 3; ++r)
        o[12 + r] = a[r] * b[12] + a[4 + r] * b[13] + a[8 + r] * b[14] + a[12 + r];
    o[15] = 1.0f;
}

Matrix4x4f operator*(const Matrix4x4f& a, const Matrix4x4f& b)
{
    Matrix4x4f result;
    MultiplyMatrices4x4(a, b, result);
    return result;
}

bool CompareApproximately(const Matrix4x4f& a, const Matrix4x4f& b, float epsilon)
{
    // As the test is negated, a NaN in either matrix gives false.
    for (int i = 0; i < 16; ++i)
        if (!(Abs(a.m_Data[i] - b.m_Data[i]) < epsilon))
            return false;
    return true;
}

bool InvertMatrix4x4Affine(const Matrix4x4f& in, Matrix4x4f& out)
{
    // The copy lets in and out be the same matrix.
    const Matrix4x4f m = in;

    // Summing the positive and negative products apart keeps the cancellation to one addition.
    float pos = 0.0f, neg = 0.0f, t;
    // The six signed products of the 3x3 determinant follow, each added to the sum that matches
    // its sign.
    t = m.Get(0, 0) * m.Get(1, 1) * m.Get(2, 2);
    if (t >= 0.0f) pos += t; else neg += t;
    t = m.Get(1, 0) * m.Get(2, 1) * m.Get(0, 2);
    if (t >= 0.0f) pos += t; else neg += t;
    t = m.Get(2, 0) * m.Get(0, 1) * m.Get(1, 2);
    if (t >= 0.0f) pos += t; else neg += t;
    t = -m.Get(2, 0) * m.Get(1, 1) * m.Get(0, 2);
    if (t >= 0.0f) pos += t; else neg += t;
    t = -m.Get(1, 0) * m.Get(0, 1) * m.Get(2, 2);
    if (t >= 0.0f) pos += t; else neg += t;
    t = -m.Get(0, 0) * m.Get(2, 1) * m.Get(1, 2);
    if (t >= 0.0f) pos += t; else neg += t;
    float det = pos + neg;

    // Squaring tests the size of the determinant whatever its sign, so mirrored matrices pass. A
    // uniform scale of 0.0001 has a determinant of 1e-12, squared 1e-24, and is accepted; 0.00005
    // squares to about 1.6e-26 and is rejected.
    float det2 = det * det;
    if (static_cast<double>(det2) < 1e-25)
    {
        out.SetZero();
        return false;
    }

    float inv = 1.0f / det;
    // The inverse of the 3x3 part is its transposed cofactors divided by the determinant.
    out.Get(0, 0) = (m.Get(1, 1) * m.Get(2, 2) - m.Get(2, 1) * m.Get(1, 2)) * inv;
    out.Get(0, 1) = -(m.Get(0, 1) * m.Get(2, 2) - m.Get(2, 1) * m.Get(0, 2)) * inv;
    out.Get(0, 2) = (m.Get(0, 1) * m.Get(1, 2) - m.Get(1, 1) * m.Get(0, 2)) * inv;
    out.Get(1, 0) = -(m.Get(1, 0) * m.Get(2, 2) - m.Get(2, 0) * m.Get(1, 2)) * inv;
    out.Get(1, 1) = (m.Get(0, 0) * m.Get(2, 2) - m.Get(2, 0) * m.Get(0, 2)) * inv;
    out.Get(1, 2) = -(m.Get(0, 0) * m.Get(1, 2) - m.Get(1, 0) * m.Get(0, 2)) * inv;
    out.Get(2, 0) = (m.Get(1, 0) * m.Get(2, 1) - m.Get(2, 0) * m.Get(1, 1)) * inv;
    out.Get(2, 1) = -(m.Get(0, 0) * m.Get(2, 1) - m.Get(2, 0) * m.Get(0, 1)) * inv;
    out.Get(2, 2) = (m.Get(0, 0) * m.Get(1, 1) - m.Get(1, 0) * m.Get(0, 1)) * inv;

    // Needs the finished 3x3 inverse: the new translation is the old one passed through it and
    // negated.
    for (int r = 0; r < 3; ++r)
        out.Get(r, 3) = -(m.Get(0, 3) * out.Get(r, 0) + m.Get(1, 3) * out.Get(r, 1) + m.Get(2, 3) * out.Get(r, 2));

    out.Get(3, 0) = 0.0f;
    out.Get(3, 1) = 0.0f;
    out.Get(3, 2) = 0.0f;
    out.Get(3, 3) = 1.0f;
    return true;
}

bool InvertMatrix4x4(const Matrix4x4f& in, Matrix4x4f& out)
{
    // Gauss-Jordan on the augmented rows [M | I] with partial pivoting.
    float a[4][8];
    // Copying the input first also allows in and out to be the same matrix, as Matrix3x3f::Invert
    // relies on.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
        {
            a[r][c] = in.Get(r, c);
            a[r][c + 4] = (r == c) ? 1.0f : 0.0f;
        }

    for (int c = 0; c < 4; ++c)
    {
        // Takes the row with the largest entry in this column, which keeps rounding errors small
        // and brings a nonzero entry up when the diagonal holds 0. Rows above c already hold
        // finished pivots and are not considered.
        int pivotRow = c;
        for (int r = c + 1; r < 4; ++r)
            if (Abs(a[r][c]) > Abs(a[pivotRow][c]))
                pivotRow = r;
        if (pivotRow != c)
            for (int k = 0; k < 8; ++k)
            {
                float t = a[c][k];
                a[c][k] = a[pivotRow][k];
                a[pivotRow][k] = t;
            }

        float pivot = a[c][c];
        // No remaining row has an entry in this column, so the matrix is singular. Only an exact 0
        // counts; a tiny pivot still goes through.
        if (pivot == 0.0f)
        {
            out.SetZero();
            return false;
        }
        float inv = 1.0f / pivot;
        for (int k = 0; k < 8; ++k)
            a[c][k] *= inv;

        // Clears the column in the rows above as well as below, so no back substitution is needed.
        for (int r = 0; r < 4; ++r)
        {
            if (r == c)
                continue;
            float f = a[r][c];
            if (f == 0.0f)
                continue;
            for (int k = 0; k < 8; ++k)
                a[r][k] -= f * a[c][k];
        }
    }

    // The left half is now the identity, and the right half holds the inverse.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            out.Get(r, c) = a[r][c + 4];
    return true;
}

// Reads each vector before writing its result, so in and out may alias.
template <class Transform>
static void TransformStrided(const Vector3f* in, size_t inStride, Vector3f* out, size_t outStride, int count, Transform transform)
{
    // Strides are in bytes, so vectors can be picked out of larger records: a stride of 32 visits
    // offsets 0, 32 and 64. Copying with memcpy avoids any alignment demand on those offsets.
    const char* src = reinterpret_cast<const char*>(in);
    char* dst = reinterpret_cast<char*>(out);
    for (int i = 0; i < count; ++i, src += inStride, dst += outStride)
    {
        Vector3f v;
        std::memcpy(&v, src, sizeof(v));
        v = transform(v);
        std::memcpy(dst, &v, sizeof(v));
    }
}

void TransformPoints3x4(const Matrix4x4f& m, const Vector3f* in, size_t inStride, Vector3f* out, size_t outStride, int count)
{
    // Points take the translation; TransformVectors3x3 uses MultiplyVector3 for directions
    // instead.
    TransformStrided(in, inStride, out, outStride, count, [&m](const Vector3f& p) { return m.MultiplyPoint3(p); });
}

void TransformPoints3x4(const Matrix4x4f& m, const Vector3f* in, Vector3f* out, int count)
{
    TransformPoints3x4(m, in, sizeof(Vector3f), out, sizeof(Vector3f), count);
}

void TransformVectors3x3(const Matrix4x4f& m, const Vector3f* in, size_t inStride, Vector3f* out, size_t outStride, int count)
{
    TransformStrided(in, inStride, out, outStride, count, [&m](const Vector3f& v) { return m.MultiplyVector3(v); });
}

void TransformVectors3x3(const Matrix4x4f& m, const Vector3f* in, Vector3f* out, int count)
{
    TransformVectors3x3(m, in, sizeof(Vector3f), out, sizeof(Vector3f), count);
}

int ComputeTransformType(const Matrix4x4f& m, float& uniformScale, float epsilon)
{
    // Only the lengths of the axes are compared; the angles between them play no part in the
    // result.
    float lx = Magnitude(m.GetAxisX());
    float ly = Magnitude(m.GetAxisY());
    float lz = Magnitude(m.GetAxisZ());
    float smallest = FloatMin(FloatMin(lx, ly), lz);
    float largest = FloatMax(FloatMax(lx, ly), lz);

    // Stays 1 for results 1 and 5; only the uniform case below replaces it.
    uniformScale = 1.0f;
    if (smallest >= 1.0 - epsilon && largest <= 1.0 + epsilon)
        return 1;
    // The zero test guards the division, so a collapsed axis gives 5. Lengths 2, 2, 2 have a ratio
    // of 1 and return 3 with scale 2, while 1, 1, 2 have a ratio of 2 and, with a small epsilon,
    // return 5.
    if (smallest != 0.0f && largest / smallest < 1.0 + epsilon)
    {
        uniformScale = smallest;
        return 3;
    }
    return 5;
}
