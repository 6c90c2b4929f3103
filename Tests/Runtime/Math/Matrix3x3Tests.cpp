#include "Runtime/Math/Matrix3x3.h"

#include <gtest/gtest.h>

#include "Tests/Runtime/Math/MathTestUtility.h"

#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Quaternion.h"

namespace
{

float Determinant(const Matrix3x3f& m)
{
    return m.Get(0, 0) * (m.Get(1, 1) * m.Get(2, 2) - m.Get(1, 2) * m.Get(2, 1)) -
           m.Get(0, 1) * (m.Get(1, 0) * m.Get(2, 2) - m.Get(1, 2) * m.Get(2, 0)) +
           m.Get(0, 2) * (m.Get(1, 0) * m.Get(2, 1) - m.Get(1, 1) * m.Get(2, 0));
}

TEST(Matrix3x3, LayoutIsColumnMajor)
{
    Matrix3x3f m(1, 2, 3, 4, 5, 6, 7, 8, 9);
    const float expected[9] = {1, 4, 7, 2, 5, 8, 3, 6, 9};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(expected[i], m[i]);

    Matrix3x3f columns, rows;
    columns.SetBasis(Vector3f(1, 4, 7), Vector3f(2, 5, 8), Vector3f(3, 6, 9));
    rows.SetBasisTransposed(Vector3f(1, 2, 3), Vector3f(4, 5, 6), Vector3f(7, 8, 9));
    EXPECT_TRUE(CompareApproximately(m, columns, 1e-9f));
    EXPECT_TRUE(CompareApproximately(m, rows, 1e-9f));

    Matrix4x4f m4(1, 2, 3, 10, 4, 5, 6, 11, 7, 8, 9, 12, 0, 0, 0, 1);
    EXPECT_TRUE(CompareApproximately(m, Matrix3x3f(m4), 1e-9f));
}

TEST(Matrix3x3, AxisAngleMatchesQuaternionRotation)
{
    struct Case { Vector3f axis; float angle; };
    const Case cases[] = {
        {Vector3f::zAxis, kPI / 2}, {Vector3f::xAxis, -1.0f}, {Normalize(Vector3f(1, 2, 3)), 2.5f}, {Vector3f::yAxis, 0.0f},
    };
    for (const Case& c : cases)
    {
        Matrix3x3f a, q;
        a.SetAxisAngle(c.axis, c.angle);
        QuaternionToMatrix(AxisAngleToQuaternion(c.axis, c.angle), q);
        EXPECT_TRUE(CompareApproximately(q, a, 1e-6f)) << c.angle;
    }
    Matrix3x3f m;
    m.SetAxisAngle(Vector3f::zAxis, kPI / 2);
    ExpectVectorNear(Vector3f(0, 1, 0), m.MultiplyVector3(Vector3f::xAxis), 1e-6f);
}

TEST(Matrix3x3, FromToRotationMapsFromOntoTo)
{
    struct Case { Vector3f from, to; };
    const Case cases[] = {
        {Vector3f(1, 0, 0), Vector3f(0, 1, 0)},
        {Normalize(Vector3f(1, 2, 3)), Normalize(Vector3f(-2, 0.5f, 1))},
        {Vector3f(1, 0, 0), Vector3f(-1, 0, 0)},     // first perpendicular choice degenerates
        {Vector3f(0, 0, 1), Vector3f(0, 0, -1)},
        {Normalize(Vector3f(0.2f, 0.9f, -0.1f)), -Normalize(Vector3f(0.2f, 0.9f, -0.1f))},
        {Normalize(Vector3f(1, 1, 0)), Normalize(Vector3f(1, 1.01f, 0))},
    };
    for (const Case& c : cases)
    {
        Matrix3x3f m;
        m.SetFromToRotation(c.from, c.to);
        ExpectVectorNear(c.to, m.MultiplyVector3(c.from), 1e-5f);
        EXPECT_NEAR(1.0f, Determinant(m), 1e-5f);
        Matrix3x3f mt = m;
        mt.Transpose();
        EXPECT_TRUE(CompareApproximately(Matrix3x3f::identity, mt * m, 1e-5f));
    }
}

TEST(Matrix3x3, FromToRotationOfOppositeVectorsIsSymmetricHalfTurn)
{
    Matrix3x3f m;
    m.SetFromToRotation(Vector3f(1, 0, 0), Vector3f(-1, 0, 0));
    Matrix3x3f mt = m;
    mt.Transpose();
    EXPECT_TRUE(CompareApproximately(m, mt, 1e-7f));
    // l = (-f.z, 0, f.x) = (0, 0, 1), u = l x f = (0, 1, 0): a half turn about y.
    Matrix3x3f expected(-1, 0, 0, 0, 1, 0, 0, 0, -1);
    EXPECT_TRUE(CompareApproximately(expected, m, 1e-7f));
}

TEST(Matrix3x3, FromToRotationOfNearlyParallelVectorsIsIdentity)
{
    Matrix3x3f m;
    m.SetFromToRotation(Vector3f(1, 0, 0), Normalize(Vector3f(1, 0.0001f, 0)));
    EXPECT_TRUE(CompareApproximately(Matrix3x3f::identity, m, 1e-12f));
}

TEST(Matrix3x3, ProductInversesAndScale)
{
    Matrix3x3f a(2, 0, 1, 1, 3, 0, 0, 1, 4);
    Matrix3x3f b(1, 2, 0, 0, 1, 0, 3, 0, 1);
    Matrix3x3f product = a;
    product *= b;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(a.Get(r, 0) * b.Get(0, c) + a.Get(r, 1) * b.Get(1, c) + a.Get(r, 2) * b.Get(2, c), product.Get(r, c));

    Matrix3x3f inv = a;
    ASSERT_TRUE(inv.Invert());
    EXPECT_TRUE(CompareApproximately(Matrix3x3f::identity, a * inv, 1e-6f));

    Matrix3x3f invT = a;
    ASSERT_TRUE(invT.InvertTranspose());
    inv.Transpose();
    EXPECT_TRUE(CompareApproximately(inv, invT, 1e-7f));

    Matrix3x3f singular(1, 2, 3, 2, 4, 6, 0, 1, 1);
    EXPECT_FALSE(singular.Invert());
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(0.0f, singular[i]);

    Matrix3x3f s;
    s.SetScale(Vector3f(2, 3, 4));
    Vector3f out;
    MultiplyVector3(out, s, Vector3f(1, 1, 1));
    EXPECT_EQ(Vector3f(2, 3, 4), out);
}

} // namespace
