#include "Runtime/Math/Matrix4x4.h"

#include <gtest/gtest.h>

#include "Runtime/Math/Matrix3x3.h"
#include "Runtime/Math/Quaternion.h"

namespace
{

// Reference product in double precision.
Matrix4x4f ReferenceProduct(const Matrix4x4f& a, const Matrix4x4f& b)
{
    Matrix4x4f r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
        {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k)
                sum += double(a.Get(row, k)) * double(b.Get(k, col));
            r.Get(row, col) = float(sum);
        }
    return r;
}

Matrix4x4f MakeTRS(const Vector3f& p, const Vector3f& eulerRadians, const Vector3f& s)
{
    Matrix4x4f m;
    m.SetTRS(p, EulerToQuaternion(eulerRadians), s);
    return m;
}

void ExpectMatrixNear(const Matrix4x4f& expected, const Matrix4x4f& actual, float eps)
{
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(expected[i], actual[i], eps) << "element " << i;
}

TEST(Matrix4x4, SetTRSWithIdentityRotationPutsScaleOnDiagonalAndPositionAt12To14)
{
    Matrix4x4f m;
    m.SetTRS(Vector3f(5, 6, 7), Quaternionf::identity(), Vector3f(2, 3, 4));
    const float expected[16] = {2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 5, 6, 7, 1};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(expected[i], m[i]) << "element " << i;
}

TEST(Matrix4x4, SetTRSEqualsTranslationTimesRotationTimesScale)
{
    const Vector3f p(1, -2, 3), s(2, 0.5f, -3);
    const Quaternionf q = EulerToQuaternion(Vector3f(0.3f, 1.1f, -0.7f));
    Matrix4x4f t, r, sc;
    t.SetTranslate(p);
    QuaternionToMatrix(q, r);
    sc.SetScale(s);
    Matrix4x4f m;
    m.SetTRS(p, q, s);
    ExpectMatrixNear(ReferenceProduct(ReferenceProduct(t, r), sc), m, 1e-6f);

    Matrix4x4f tr;
    tr.SetTR(p, q);
    ExpectMatrixNear(ReferenceProduct(t, r), tr, 1e-6f);
}

TEST(Matrix4x4, SetTRInverseUndoesSetTR)
{
    const Vector3f p(4, 5, -6);
    const Quaternionf q = EulerToQuaternion(Vector3f(-0.4f, 2.0f, 0.9f));
    Matrix4x4f m, inv;
    m.SetTR(p, q);
    inv.SetTRInverse(p, q);
    EXPECT_TRUE(CompareApproximately(ReferenceProduct(inv, m), Matrix4x4f::identity, 1e-5f));
    const Vector3f point(1, 2, 3);
    const Vector3f back = inv.MultiplyPoint3(m.MultiplyPoint3(point));
    EXPECT_TRUE(CompareApproximately(point, back, 1e-5f));
}

TEST(Matrix4x4, ProductAppliesRightOperandFirst)
{
    Matrix4x4f t, s;
    t.SetTranslate(Vector3f(1, 0, 0));
    s.SetScale(Vector3f(2, 2, 2));
    EXPECT_EQ(Vector3f(3, 0, 0), (t * s).MultiplyPoint3(Vector3f(1, 0, 0)));
    EXPECT_EQ(Vector3f(4, 0, 0), (s * t).MultiplyPoint3(Vector3f(1, 0, 0)));

    Matrix4x4f m = t;
    m *= s;
    EXPECT_EQ(Vector3f(3, 0, 0), m.MultiplyPoint3(Vector3f(1, 0, 0)));
}

TEST(Matrix4x4, MultiplyMatrices4x4MatchesReferenceOnFullMatrices)
{
    Matrix4x4f a, b;
    for (int i = 0; i < 16; ++i)
    {
        a[i] = float((i * 7) % 11) - 5.0f;
        b[i] = float((i * 5) % 13) * 0.25f - 1.0f;
    }
    Matrix4x4f out;
    MultiplyMatrices4x4(a, b, out);
    // Small integers and quarters: every product and sum is exact.
    ExpectMatrixNear(ReferenceProduct(a, b), out, 0.0f);
}

TEST(Matrix4x4, MultiplyMatrices3x4MatchesFullProductForAffineMatrices)
{
    const Matrix4x4f a = MakeTRS(Vector3f(1, 2, 3), Vector3f(0.1f, 0.2f, 0.3f), Vector3f(1, 2, 3));
    const Matrix4x4f b = MakeTRS(Vector3f(-3, 0, 9), Vector3f(1.0f, -0.5f, 2.0f), Vector3f(0.5f, 0.5f, 4));
    Matrix4x4f out;
    for (int i = 0; i < 16; ++i)
        out[i] = 99.0f;
    MultiplyMatrices3x4(a, b, out);
    ExpectMatrixNear(ReferenceProduct(a, b), out, 1e-5f);
    EXPECT_EQ(0.0f, out.Get(3, 0));
    EXPECT_EQ(0.0f, out.Get(3, 1));
    EXPECT_EQ(0.0f, out.Get(3, 2));
    EXPECT_EQ(1.0f, out.Get(3, 3));
}

TEST(Matrix4x4, TranslateAndScalePostMultiply)
{
    const Matrix4x4f base = MakeTRS(Vector3f(1, 2, 3), Vector3f(0.5f, 0.1f, 0.2f), Vector3f(2, 1, 1));
    Matrix4x4f t, s;
    t.SetTranslate(Vector3f(3, -1, 2));
    s.SetScale(Vector3f(2, 3, 4));

    Matrix4x4f m = base;
    m.Translate(Vector3f(3, -1, 2));
    ExpectMatrixNear(ReferenceProduct(base, t), m, 1e-5f);

    m = base;
    m.Scale(Vector3f(2, 3, 4));
    ExpectMatrixNear(ReferenceProduct(base, s), m, 1e-5f);
}

TEST(Matrix4x4, OrthoAndPerspectiveKnownValues)
{
    Matrix4x4f o;
    o.SetOrtho(-2, 6, -1, 3, 1, 11);
    const float expectedOrtho[16] = {0.25f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, -0.2f, 0, -0.5f, -0.5f, -1.2f, 1};
    ExpectMatrixNear(Matrix4x4f(expectedOrtho), o, 1e-6f);

    Matrix4x4f p;
    p.SetPerspective(90.0f, 2.0f, 1.0f, 11.0f);
    const float expectedPersp[16] = {0.5f, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1.2f, -1, 0, 0, -2.2f, 0};
    ExpectMatrixNear(Matrix4x4f(expectedPersp), p, 1e-6f);

    Matrix4x4f c;
    c.SetPerspectiveCotan(3.0f, 1.0f, 11.0f);
    const float expectedCotan[16] = {3, 0, 0, 0, 0, 3, 0, 0, 0, 0, -1.2f, -1, 0, 0, -2.2f, 0};
    ExpectMatrixNear(Matrix4x4f(expectedCotan), c, 1e-6f);
}

TEST(Matrix4x4, PerspectiveMapsNearAndFarPlanesToClipRange)
{
    Matrix4x4f p;
    p.SetPerspective(60.0f, 1.5f, 0.3f, 1000.0f);
    Vector3f nearPoint, farPoint;
    ASSERT_TRUE(p.ProjectPoint(Vector3f(0, 0, -0.3f), nearPoint));
    ASSERT_TRUE(p.ProjectPoint(Vector3f(0, 0, -1000.0f), farPoint));
    EXPECT_NEAR(-1.0f, nearPoint.z, 1e-5f);
    EXPECT_NEAR(1.0f, farPoint.z, 1e-5f);
}

TEST(Matrix4x4, ProjectPointFailsOnZeroW)
{
    struct Case { float w; bool ok; };
    const Case cases[] = {{0.0f, false}, {1e-7f, false}, {-1e-7f, false}, {2e-7f, true}, {2.0f, true}};
    for (const Case& c : cases)
    {
        Matrix4x4f m = Matrix4x4f::identity;
        m.Get(3, 3) = c.w;
        Vector3f out(9, 9, 9);
        EXPECT_EQ(c.ok, m.ProjectPoint(Vector3f(2, 4, 6), out)) << c.w;
        if (c.ok)
        {
            EXPECT_TRUE(CompareApproximately(Vector3f(2 / c.w, 4 / c.w, 6 / c.w), out, 1e-3f));
        }
        else
        {
            EXPECT_EQ(Vector3f::zero, out);
        }
    }
}

TEST(Matrix4x4, CompareApproximatelyAndIsIdentityAreStrict)
{
    struct Case { float delta; float eps; bool equal; };
    const Case cases[] = {{0.5f, 0.5f, false}, {0.5f, 0.50001f, true}, {0.0f, 0.0f, false}, {0.25f, 1.0f, true}};
    for (const Case& c : cases)
    {
        Matrix4x4f a = Matrix4x4f::identity, b = Matrix4x4f::identity;
        b[7] += c.delta;
        EXPECT_EQ(c.equal, CompareApproximately(a, b, c.eps)) << c.delta << " " << c.eps;
        EXPECT_EQ(c.equal, b.IsIdentity(c.eps));
    }
    Matrix4x4f near = Matrix4x4f::identity;
    near[5] = 1.000005f;
    EXPECT_TRUE(near.IsIdentity());
    near[5] = 1.00002f;
    EXPECT_FALSE(near.IsIdentity());
}

TEST(Matrix4x4, TransposeSwapsRowsAndColumns)
{
    Matrix4x4f m;
    for (int i = 0; i < 16; ++i)
        m[i] = float(i);
    Matrix4x4f t = m;
    t.Transpose();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(m.Get(r, c), t.Get(c, r));
}

TEST(Matrix4x4, ConstructionFrom3x3AndRows)
{
    Matrix3x3f m3(1, 2, 3, 4, 5, 6, 7, 8, 9);
    Matrix4x4f m(m3);
    EXPECT_EQ(Matrix4x4f(1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 0, 0, 0, 1).GetAxisY(), m.GetAxisY());
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ((r < 3 && c < 3) ? m3.Get(r, c) : (r == c ? 1.0f : 0.0f), m.Get(r, c));

    Matrix4x4f rows(Vector3f(1, 2, 3), Vector3f(4, 5, 6), Vector3f(7, 8, 9));
    EXPECT_TRUE(CompareApproximately(m, rows, 1e-9f));
    EXPECT_EQ(Vector3f(2, 5, 8), GetAxisY(rows));
}

TEST(Matrix4x4, AffineInverseOfTRS)
{
    const Matrix4x4f cases[] = {
        MakeTRS(Vector3f(1, 2, 3), Vector3f(0.3f, 0.2f, 0.1f), Vector3f(1, 1, 1)),
        MakeTRS(Vector3f(-5, 0, 2), Vector3f(1.2f, -2.0f, 0.4f), Vector3f(0.5f, 3, -2)),
        MakeTRS(Vector3f(100, 200, -300), Vector3f(0, 3.0f, 0), Vector3f(1e-3f, 1e-3f, 1e-3f)),
    };
    for (const Matrix4x4f& m : cases)
    {
        Matrix4x4f inv;
        ASSERT_TRUE(InvertMatrix4x4Affine(m, inv));
        EXPECT_TRUE(CompareApproximately(ReferenceProduct(m, inv), Matrix4x4f::identity, 1e-4f));
        EXPECT_EQ(0.0f, inv.Get(3, 0));
        EXPECT_EQ(1.0f, inv.Get(3, 3));
        Matrix4x4f inPlace = m;
        ASSERT_TRUE(InvertMatrix4x4Affine(inPlace, inPlace));
        EXPECT_TRUE(CompareApproximately(inv, inPlace, 1e-9f));
    }
}

TEST(Matrix4x4, AffineInverseRejectsDeterminantSquaredBelow1e25)
{
    struct Case { Vector3f scale; bool ok; };
    const Case cases[] = {
        {Vector3f(0, 1, 1), false},           // a zero axis
        {Vector3f(1, 1, 0), false},
        {Vector3f(3e-5f, 3e-5f, 3e-5f), false}, // det 2.7e-14, det^2 7.3e-28
        {Vector3f(1e-4f, 1e-4f, 1e-4f), true},  // det 1e-12, det^2 1e-24
        {Vector3f(1e-6f, 1, 1), true},          // det^2 1e-12
    };
    for (const Case& c : cases)
    {
        Matrix4x4f m;
        m.SetTRS(Vector3f(1, 2, 3), EulerToQuaternion(Vector3f(0.2f, 0.4f, 0.6f)), c.scale);
        Matrix4x4f out;
        for (int i = 0; i < 16; ++i)
            out[i] = 7.0f;
        EXPECT_EQ(c.ok, InvertMatrix4x4Affine(m, out)) << c.scale.x << " " << c.scale.z;
        if (!c.ok)
        {
            for (int i = 0; i < 16; ++i)
                EXPECT_EQ(0.0f, out[i]);
        }
    }
}

TEST(Matrix4x4, GeneralInverseWithPivotingAndSingularMatrices)
{
    Matrix4x4f persp;
    persp.SetPerspective(70.0f, 1.3f, 0.5f, 500.0f);
    // A zero in the first pivot position forces a row swap.
    const Matrix4x4f permutation(0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1);
    const Matrix4x4f general(2, -1, 0, 3, 1, 4, 2, -2, 0, 5, -3, 1, 1, 1, 1, 1);
    for (const Matrix4x4f& m : {persp, permutation, general})
    {
        Matrix4x4f inv;
        ASSERT_TRUE(InvertMatrix4x4(m, inv));
        EXPECT_TRUE(CompareApproximately(ReferenceProduct(m, inv), Matrix4x4f::identity, 1e-4f));
    }
    Matrix4x4f inv;
    ASSERT_TRUE(InvertMatrix4x4(permutation, inv));
    Matrix4x4f transposed = permutation;
    transposed.Transpose();
    EXPECT_TRUE(CompareApproximately(transposed, inv, 1e-9f));

    Matrix4x4f inPlace = general;
    ASSERT_TRUE(InvertMatrix4x4(inPlace, inPlace));
    ASSERT_TRUE(InvertMatrix4x4(general, inv));
    EXPECT_TRUE(CompareApproximately(inv, inPlace, 1e-9f));

    const Matrix4x4f singular(1, 2, 3, 4, 2, 4, 6, 8, 0, 1, 0, 1, 1, 0, 0, 1);
    Matrix4x4f zeroMatrix;
    zeroMatrix.SetZero();
    for (const Matrix4x4f& m : {singular, zeroMatrix})
    {
        Matrix4x4f out = Matrix4x4f::identity;
        EXPECT_FALSE(InvertMatrix4x4(m, out));
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(0.0f, out[i]);
    }
}

TEST(Matrix4x4, TransformPointsAndVectorsHonourStridesAndAliasing)
{
    struct Vertex { Vector3f position; float pad; };
    const Matrix4x4f m = MakeTRS(Vector3f(10, 20, 30), Vector3f(0, 0, kPI / 2), Vector3f(2, 2, 2));
    Vertex in[3] = {{Vector3f(1, 0, 0), -1}, {Vector3f(0, 1, 0), -2}, {Vector3f(0, 0, 1), -3}};
    Vertex out[3] = {};
    TransformPoints3x4(m, &in[0].position, sizeof(Vertex), &out[0].position, sizeof(Vertex), 3);
    EXPECT_TRUE(CompareApproximately(Vector3f(10, 22, 30), out[0].position, 1e-5f));
    EXPECT_TRUE(CompareApproximately(Vector3f(8, 20, 30), out[1].position, 1e-5f));
    EXPECT_TRUE(CompareApproximately(Vector3f(10, 20, 32), out[2].position, 1e-5f));
    EXPECT_EQ(0.0f, out[0].pad);

    TransformVectors3x3(m, &in[0].position, sizeof(Vertex), &out[0].position, sizeof(Vertex), 3);
    EXPECT_TRUE(CompareApproximately(Vector3f(0, 2, 0), out[0].position, 1e-5f));
    EXPECT_TRUE(CompareApproximately(Vector3f(-2, 0, 0), out[1].position, 1e-5f));
    EXPECT_EQ(-1.0f, in[0].pad);

    Vector3f points[2] = {Vector3f(1, 0, 0), Vector3f(0, 0, 1)};
    TransformPoints3x4(m, points, points, 2);
    EXPECT_TRUE(CompareApproximately(Vector3f(10, 22, 30), points[0], 1e-5f));
    EXPECT_TRUE(CompareApproximately(Vector3f(10, 20, 32), points[1], 1e-5f));
    TransformVectors3x3(m, points, points, 1);
    EXPECT_TRUE(CompareApproximately(m.MultiplyVector3(Vector3f(10, 22, 30)), points[0], 1e-4f));
}

TEST(Matrix4x4, ComputeTransformTypeTable)
{
    struct Case { Vector3f scale; float eps; int type; float uniform; };
    const Case cases[] = {
        {Vector3f(1, 1, 1), 1e-4f, 1, 1.0f},
        {Vector3f(1.00005f, 0.99995f, 1), 1e-4f, 1, 1.0f},
        {Vector3f(1.001f, 1.001f, 1.001f), 1e-4f, 3, 1.001f},
        {Vector3f(2, 2, 2), 1e-4f, 3, 2.0f},
        {Vector3f(-2, 2, 2), 1e-4f, 3, 2.0f}, // lengths only
        {Vector3f(1, 2, 1), 1e-4f, 5, 1.0f},
        {Vector3f(0, 0, 0), 1e-4f, 5, 1.0f},
        {Vector3f(2, 2.1f, 2), 0.1f, 3, 2.0f},
    };
    for (const Case& c : cases)
    {
        Matrix4x4f m;
        m.SetTRS(Vector3f(3, 4, 5), EulerToQuaternion(Vector3f(0.7f, 0.1f, 2.0f)), c.scale);
        float uniform = -1.0f;
        EXPECT_EQ(c.type, ComputeTransformType(m, uniform, c.eps)) << c.scale.x << "," << c.scale.y;
        EXPECT_NEAR(c.uniform, uniform, 1e-5f);
    }
}

} // namespace

namespace
{
TEST(Matrix4x4, ScaleColumnsScalesTheFirstThreeColumnsAndKeepsTheFourth)
{
    Matrix4x4f m;
    for (int i = 0; i < 16; ++i)
        m[i] = float(i + 1);
    const Matrix4x4f original = m;
    EXPECT_EQ(&m, &m.ScaleColumns(Vector3f(2.0f, -1.0f, 0.5f)));
    const float factors[4] = {2.0f, -1.0f, 0.5f, 1.0f};
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            EXPECT_EQ(original.Get(row, col) * factors[col], m.Get(row, col)) << row << "," << col;
}
} // namespace
