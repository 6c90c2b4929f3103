/*
 * Tests rotations held as quaternions: conversion to and from Euler angles and matrices,
 * construction from directions, interpolation and products. Many cases build a quaternion, apply
 * it to a vector or convert it back, and compare with a value known by hand or reached by a second
 * route. Angles are in radians. SameRotation accepts either sign of a quaternion; a direct
 * comparison is used where the sign or the exact value matters.
 */
#include "Runtime/Math/Quaternion.h"

#include <gtest/gtest.h>

#include "Tests/Runtime/Math/MathTestUtility.h"

#include "Runtime/Math/Matrix3x3.h"
#include "Runtime/Math/Matrix4x4.h"

namespace
{

const float kTwoPI = 2.0f * kPI;

// q and -q are the same rotation.
bool SameRotation(const Quaternionf& a, const Quaternionf& b, float eps = 1e-5f)
{
    return CompareApproximately(a, b, eps) || CompareApproximately(a, -b, eps);
}

TEST(Quaternion, EulerQuarterTurnAboutYMapsZOntoX)
{
    const Quaternionf q = EulerToQuaternion(Vector3f(0, kPI / 2, 0));
    ExpectVectorNear(Vector3f(1, 0, 0), RotateVectorByQuat(q, Vector3f(0, 0, 1)), 1e-6f);
    ExpectVectorNear(Vector3f(0, kPI / 2, 0), QuaternionToEuler(q), 1e-5f);
}

TEST(Quaternion, EulerAppliesZThenXThenY)
{
    const Vector3f euler(0.4f, -1.3f, 2.2f);
    const Quaternionf q = EulerToQuaternion(euler);
    const Vector3f v(0.3f, -0.5f, 0.8f);
    // The calls nest, so the innermost turn, about z, is applied first; q has to act like qy * qx
    // * qz.
    const Vector3f stepwise = RotateVectorByQuat(AxisAngleToQuaternion(Vector3f::yAxis, euler.y),
                              RotateVectorByQuat(AxisAngleToQuaternion(Vector3f::xAxis, euler.x),
                              RotateVectorByQuat(AxisAngleToQuaternion(Vector3f::zAxis, euler.z), v)));
    ExpectVectorNear(stepwise, RotateVectorByQuat(q, v), 1e-5f);
}

TEST(Quaternion, EulerRoundTripsIntoTheWrappedRange)
{
    // The x angles stay out of the range from pi/2 to 3 pi/2. There the same rotation also has the
    // angles (pi - x, y + pi, z + pi), and the round trip could return those instead.
    const Vector3f cases[] = {
        Vector3f(0, 0, 0),        Vector3f(0.5f, 1.0f, 1.5f), Vector3f(1.2f, 6.0f, 3.0f),
        Vector3f(5.0f, 2.0f, 0.1f), Vector3f(6.0f, 4.0f, 5.5f), Vector3f(0.1f, 3.1f, 6.2f),
    };
    for (const Vector3f& e : cases)
    {
        const Vector3f back = QuaternionToEuler(EulerToQuaternion(e));
        ExpectVectorNear(e, back, 2e-4f);
        for (int i = 0; i < 3; ++i)
        {
            // The range starts slightly below zero because tiny negative angles are not wrapped.
            EXPECT_GE(back[i], -0.0001f);
            EXPECT_LE(back[i], kTwoPI - 0.0001f);
        }
    }
}

TEST(Quaternion, NegativeAnglesWrapByTwoPi)
{
    struct Case { Vector3f axis; float angle; int component; };
    // An angle of -0.5 comes back as 2 pi - 0.5, about 5.783.
    const Case cases[] = {{Vector3f::xAxis, -0.5f, 0}, {Vector3f::yAxis, -1.0f, 1}, {Vector3f::zAxis, -2.0f, 2}};
    for (const Case& c : cases)
    {
        const Vector3f e = QuaternionToEuler(AxisAngleToQuaternion(c.axis, c.angle));
        EXPECT_NEAR(kTwoPI + c.angle, e[c.component], 1e-5f);
    }
    // Within 0.0001 below zero an angle is left as it is.
    EXPECT_NEAR(-0.00005f, QuaternionToEuler(AxisAngleToQuaternion(Vector3f::zAxis, -0.00005f)).z, 1e-6f);
}

TEST(Quaternion, GimbalLockPutsTheWholeYawIntoY)
{
    struct Case { float pitch; float yaw; float roll; };
    // With x at a quarter turn, y and z turn about the same line, so only their difference (x =
    // pi/2) or their sum (x = -pi/2) can be recovered. The rows give y angles of 0.3, 0.1, 1.5 and
    // -0.7, up to a full turn.
    const Case cases[] = {{kPI / 2, 0.3f, 0.0f}, {kPI / 2, 0.3f, 0.2f}, {-kPI / 2, 1.0f, 0.5f}, {kPI / 2, 0.0f, 0.7f}};
    for (const Case& c : cases)
    {
        const Quaternionf q = EulerToQuaternion(Vector3f(c.pitch, c.yaw, c.roll));
        const Vector3f e = QuaternionToEuler(q);
        EXPECT_EQ(0.0f, e.z);
        EXPECT_NEAR(c.pitch > 0 ? kPI / 2 : kTwoPI - kPI / 2, e.x, 1e-5f);
        EXPECT_TRUE(SameRotation(q, EulerToQuaternion(e), 1e-4f)) << c.pitch << " " << c.yaw << " " << c.roll;
    }
    EXPECT_NEAR(0.3f, QuaternionToEuler(EulerToQuaternion(Vector3f(kPI / 2, 0.3f, 0))).y, 1e-5f);
}

TEST(Quaternion, RotationMatrixIsRightHanded)
{
    Matrix3x3f m;
    QuaternionToMatrix(AxisAngleToQuaternion(Vector3f::zAxis, kPI / 2), m);
    ExpectVectorNear(Vector3f(0, 1, 0), m.MultiplyVector3(Vector3f::xAxis), 1e-6f);
    QuaternionToMatrix(AxisAngleToQuaternion(Vector3f::xAxis, kPI / 2), m);
    ExpectVectorNear(Vector3f(0, 0, 1), m.MultiplyVector3(Vector3f::yAxis), 1e-6f);

    Matrix4x4f m4;
    // Starting from zeros shows that QuaternionToMatrix itself writes the 1 at (3, 3).
    m4.SetZero();
    const Quaternionf q = Normalize(Quaternionf(0.1f, 0.7f, -0.3f, 0.5f));
    QuaternionToMatrix(q, m4);
    const Vector3f v(1, 2, 3);
    ExpectVectorNear(RotateVectorByQuat(q, v), m4.MultiplyPoint3(v), 1e-5f);
    EXPECT_EQ(1.0f, m4.Get(3, 3));
    EXPECT_EQ(0.0f, m4.Get(0, 3));
}

TEST(Quaternion, MatrixToQuaternionCoversEveryBranch)
{
    // The trace is 4 w^2 - 1 for a unit quaternion: 3 for identity, and negative for the other
    // rows because their w is small. A turn of 3.0 about x has w = cos(1.5), about 0.071, and a
    // trace of about -0.98. Dividing by such a small w would lose precision, hence the choice by
    // largest diagonal element.
    const Quaternionf cases[] = {
        Quaternionf::identity(),
        AxisAngleToQuaternion(Vector3f::xAxis, 3.0f), // largest diagonal element: x
        AxisAngleToQuaternion(Vector3f::yAxis, 3.1f), // y
        AxisAngleToQuaternion(Vector3f::zAxis, 3.14f), // z
        AxisAngleToQuaternion(Vector3f::xAxis, kPI),
        Normalize(Quaternionf(0.5f, -0.5f, 0.5f, 0.1f)),
        Normalize(Quaternionf(-0.2f, 0.3f, 0.9f, -0.1f)),
    };
    for (const Quaternionf& q : cases)
    {
        Matrix3x3f m;
        QuaternionToMatrix(q, m);
        Quaternionf back;
        MatrixToQuaternion(m, back);
        // The matrix does not hold the sign of q, so -q is a correct answer too.
        EXPECT_TRUE(SameRotation(q, back)) << q.x << " " << q.y << " " << q.z << " " << q.w;
        EXPECT_NEAR(1.0f, Magnitude(back), 1e-6f);
    }
}

TEST(Quaternion, FromToRotationTable)
{
    struct Case { Vector3f from, to; };
    const Case cases[] = {
        {Vector3f(1, 0, 0), Vector3f(0, 1, 0)},
        {Vector3f(2, 0, 0), Vector3f(0, 0, 5)},
        {Vector3f(1, 2, 3), Vector3f(-3, 1, 0.5f)},
        {Vector3f(0, 1, 0), Vector3f(0, -1, 0)},
        {Vector3f(1, 0, 0), Vector3f(-1, 0, 0)},
        {Vector3f(0.3f, -0.4f, 0.5f), Vector3f(-0.3f, 0.4f, -0.5f)},
    };
    for (const Case& c : cases)
    {
        const Quaternionf q = FromToRotation(c.from, c.to);
        // A rotation cannot change a length, so both sides are normalized; the lengths in the
        // table have no effect on q.
        ExpectVectorNear(Normalize(c.to), RotateVectorByQuat(q, Normalize(c.from)), 1e-5f);
    }
}

TEST(Quaternion, FromToRotationOfOppositeVectorsIsAHalfTurnAboutAPerpendicular)
{
    for (const Vector3f& a : {Vector3f(1, 0, 0), Vector3f(0, 0, 1), Vector3f(0.3f, -0.4f, 0.5f)})
    {
        const Quaternionf q = FromToRotation(a, -a);
        // A half turn has w = cos(pi/2) = 0, which leaves the axis in x, y and z. Many axes
        // perpendicular to a would do, so no particular one is expected.
        EXPECT_NEAR(0.0f, q.w, 1e-5f);
        EXPECT_NEAR(0.0f, Dot(Vector3f(q.x, q.y, q.z), a), 1e-5f);
    }
}

TEST(Quaternion, FromToRotationOfDegenerateVectorsIsIdentity)
{
    // The first three rows contain a vector that is zero or, at length 9e-6, too short to give a
    // direction. The last has parallel vectors of different length.
    const Vector3f cases[][2] = {
        {Vector3f(0, 0, 0), Vector3f(1, 0, 0)},
        {Vector3f(1, 0, 0), Vector3f(0, 0, 0)},
        {Vector3f(9e-6f, 0, 0), Vector3f(0, 1, 0)},
        {Vector3f(1, 0, 0), Vector3f(2, 0, 0)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Quaternionf::identity(), FromToRotation(c[0], c[1]));
}

TEST(Quaternion, LookRotation)
{
    Quaternionf q(9, 9, 9, 9);
    ASSERT_TRUE(LookRotation(Vector3f(0, 0, 1), Vector3f(0, 1, 0), &q));
    EXPECT_TRUE(SameRotation(Quaternionf::identity(), q));

    // The first argument gives the image of the z axis and the second, being perpendicular to it,
    // that of the y axis. Their lengths 3 and 2 do not matter.
    ASSERT_TRUE(LookRotation(Vector3f(3, 0, 0), Vector3f(0, 2, 0), &q));
    ExpectVectorNear(Vector3f(1, 0, 0), RotateVectorByQuat(q, Vector3f::zAxis), 1e-6f);
    ExpectVectorNear(Vector3f(0, 1, 0), RotateVectorByQuat(q, Vector3f::yAxis), 1e-6f);

    // An up vector off the perpendicular still gives an orthogonal frame.
    ASSERT_TRUE(LookRotation(Vector3f(0, 1, 1), Vector3f(0, 1, 0), &q));
    ExpectVectorNear(Normalize(Vector3f(0, 1, 1)), RotateVectorByQuat(q, Vector3f::zAxis), 1e-6f);

    // No frame can be built from a zero forward, from a forward parallel to up (their cross
    // product is zero) or from a zero up.
    const Vector3f failing[][2] = {
        {Vector3f(0, 0, 0), Vector3f(0, 1, 0)},
        {Vector3f(0, 5, 0), Vector3f(0, 1, 0)},
        {Vector3f(1, 0, 0), Vector3f(0, 0, 0)},
    };
    for (const auto& f : failing)
    {
        // On failure the output keeps its old value, so a caller has to test the result or set a
        // default first.
        Quaternionf untouched(1, 2, 3, 4);
        EXPECT_FALSE(LookRotation(f[0], f[1], &untouched));
        EXPECT_EQ(Quaternionf(1, 2, 3, 4), untouched);
    }
}

TEST(Quaternion, SlerpOfOppositeQuaternionsIsTheFirst)
{
    // The sign counts here: the result has to be q itself and not -q, also for t outside 0 to 1.
    const Quaternionf qs[] = {Quaternionf::identity(), Quaternionf(0.6f, 0, 0, 0.8f), EulerToQuaternion(Vector3f(0.3f, 2.0f, 1.0f))};
    for (const Quaternionf& q : qs)
        for (float t : {-1.0f, 0.0f, 0.25f, 0.5f, 1.0f, 2.0f})
            EXPECT_TRUE(CompareApproximately(q, Slerp(q, -q, t), 1e-6f)) << t;
}

TEST(Quaternion, SlerpFollowsTheArcAndExtrapolates)
{
    const Quaternionf a = Quaternionf::identity();
    struct Case { float angle; float t; };
    // Dot(a, b) is cos(angle / 2), at most 0.866 here, which keeps these cases on the arc and out
    // of the Lerp range that starts at 0.95. A t of 2 on pi/3 goes on to 2 pi/3, and -0.5 goes
    // back to -pi/6.
    const Case cases[] = {
        {kPI / 2, 0.5f}, {kPI / 2, 0.0f}, {kPI / 2, 1.0f}, {kPI / 3, 2.0f}, {kPI / 3, -0.5f}, {2.5f, 0.3f},
    };
    for (const Case& c : cases)
    {
        const Quaternionf b = AxisAngleToQuaternion(Vector3f::zAxis, c.angle);
        const Quaternionf expected = AxisAngleToQuaternion(Vector3f::zAxis, c.angle * c.t);
        EXPECT_TRUE(SameRotation(expected, Slerp(a, b, c.t), 1e-5f)) << c.angle << " " << c.t;
    }
    // Takes the shorter arc when the dot product is negative.
    const Quaternionf b = -AxisAngleToQuaternion(Vector3f::zAxis, kPI / 2);
    EXPECT_TRUE(SameRotation(AxisAngleToQuaternion(Vector3f::zAxis, kPI / 4), Slerp(a, b, 0.5f)));
}

TEST(Quaternion, SlerpOfNearbyQuaternionsIsTheNormalisedLerp)
{
    const Quaternionf a = AxisAngleToQuaternion(Vector3f::yAxis, 0.1f);
    const Quaternionf b = AxisAngleToQuaternion(Normalize(Vector3f(1, 1, 0)), 0.5f);
    // The exact comparison below holds only for close inputs, so the premise is asserted first.
    // This pair has a dot product of about 0.976.
    ASSERT_GE(Dot(a, b), 0.95f);
    for (float t : {0.0f, 0.3f, 0.9f})
        EXPECT_EQ(Lerp(a, b, t), Slerp(a, b, t));
    EXPECT_EQ(Normalize(a + (b - a) * 0.3f), Lerp(a, b, 0.3f));
    EXPECT_EQ(Lerp(a, b, 0.3f), Lerp(a, -b, 0.3f));
    Quaternionf out;
    Lerp(out, a, b, 0.3f);
    EXPECT_EQ(Lerp(a, b, 0.3f), out);
}

TEST(Quaternion, NormalizeSafeThreshold)
{
    // A length of 9e-6 still gives identity and 2e-5 is already normalized, so the limit lies
    // between them.
    EXPECT_EQ(Quaternionf::identity(), NormalizeSafe(Quaternionf(0, 0, 0, 0)));
    EXPECT_EQ(Quaternionf::identity(), NormalizeSafe(Quaternionf(0, 9e-6f, 0, 0)));
    EXPECT_TRUE(CompareApproximately(Quaternionf(0, 1, 0, 0), NormalizeSafe(Quaternionf(0, 2e-5f, 0, 0)), 1e-6f));
    EXPECT_TRUE(CompareApproximately(Quaternionf(0.6f, 0, 0, 0.8f), NormalizeSafe(Quaternionf(3, 0, 0, 4)), 1e-6f));
    Quaternionf out;
    NormalizeSafe(out, Quaternionf(0, 0, 0, 0));
    EXPECT_EQ(Quaternionf::identity(), out);
}

TEST(Quaternion, ProductComposesRotations)
{
    const Quaternionf a = AxisAngleToQuaternion(Vector3f::xAxis, 0.7f);
    const Quaternionf b = AxisAngleToQuaternion(Vector3f::yAxis, -1.1f);
    const Vector3f v(1, 2, 3);
    ExpectVectorNear(a * (b * v), (a * b) * v, 1e-5f);
    ExpectVectorNear(v, Conjugate(a) * (a * v), 1e-5f);
    // a * 2 has squared length 4, so the inverse is the conjugate divided by 4; the conjugate
    // alone would give 4 times identity.
    EXPECT_TRUE(SameRotation(Quaternionf::identity(), Inverse(a * 2.0f) * (a * 2.0f)));
}

} // namespace
