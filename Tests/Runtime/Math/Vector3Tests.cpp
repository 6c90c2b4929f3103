/*
 * Tests the vector constants and arithmetic, then the functions that build or move directions:
 * stepping, interpolation, rotation and making vectors perpendicular. The tables concentrate on
 * inputs where the general formula breaks down, such as zero, parallel, opposite or extremely long
 * vectors, and pin the fallback used there. Several of those fallbacks rest on OrthoNormalVector,
 * so a change of the perpendicular it picks also changes the results for opposite vectors in Slerp
 * and RotateTowards.
 */
#include "Runtime/Math/Vector3.h"

#include <cmath>

#include <gtest/gtest.h>

#include "Tests/Runtime/Math/MathTestUtility.h"

#include "Runtime/Math/Vector2.h"
#include "Runtime/Math/Vector4.h"

namespace
{

TEST(Vector3, Constants)
{
    EXPECT_EQ(Vector3f(0, 0, 0), Vector3f::zero);
    EXPECT_EQ(Vector3f(1, 1, 1), Vector3f::one);
    EXPECT_EQ(Vector3f(1, 0, 0), Vector3f::xAxis);
    EXPECT_EQ(Vector3f(0, 1, 0), Vector3f::yAxis);
    EXPECT_EQ(Vector3f(0, 0, 1), Vector3f::zAxis);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(std::isinf(Vector3f::infinity[i]) && Vector3f::infinity[i] > 0);
    EXPECT_EQ(Vector2f(0, 0), Vector2f::zero);
    EXPECT_EQ(Vector2f(1, 0), Vector2f::xAxis);
    EXPECT_EQ(Vector2f(0, 1), Vector2f::yAxis);
    EXPECT_EQ(Vector4f(0, 0, 0, 0), Vector4f());
}

TEST(Vector3, BasicOperations)
{
    const Vector3f a(1, 2, 3), b(-4, 5, 0.5f);
    // The three components come to (-14, -12.5, 13).
    EXPECT_EQ(Vector3f(2 * 0.5f - 3 * 5, 3 * -4 - 1 * 0.5f, 1 * 5 - 2 * -4), Cross(a, b));
    Vector3f out;
    Cross(out, a, b);
    EXPECT_EQ(Cross(a, b), out);
    // Both edges start at the first point: (1, 0, 0) x (0, 1, 0) = (0, 0, 1). Another order of the
    // points could flip the sign.
    TriangleEdgeCross(out, Vector3f(1, 1, 1), Vector3f(2, 1, 1), Vector3f(1, 2, 1));
    EXPECT_EQ(Vector3f(0, 0, 1), out);
    Normalize(out, Vector3f(0, 3, 4));
    EXPECT_EQ(Vector3f(0, 0.6f, 0.8f), out);
    EXPECT_EQ(Vector3f(-4, 2, 0.5f), min(a, b));
    EXPECT_EQ(Vector3f(1, 5, 3), max(a, b));
    EXPECT_EQ(Vector3f(1, 2, 3), Abs(Vector3f(-1, 2, -3)));
    Vector3f d(3, 6, 9);
    d /= 3.0f;
    EXPECT_EQ(Vector3f(1, 2, 3), d);
}

TEST(Vector3, MoveTowardsFloats)
{
    struct Case { float a, b, max, expected; };
    // The step goes towards b and stops there: from 5 to 1, a max of 2 gives 3 and a max of 10
    // gives 1.
    const Case cases[] = {{1, 5, 10, 5}, {5, 1, 2, 3}, {1, 5, 2, 3}, {5, 1, 10, 1}, {2, 2, 1, 2}, {0, 1, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, MoveTowards(c.a, c.b, c.max)) << c.a << " " << c.b << " " << c.max;
}

TEST(Vector3, MoveTowardsVectors)
{
    struct Case { Vector3f current, target; float max; Vector3f expected; };
    // In the first three rows the target is 5 away, so a max of 5 or more lands on it and 2.5
    // covers half the way.
    const Case cases[] = {
        {Vector3f(0, 0, 0), Vector3f(3, 4, 0), 10, Vector3f(3, 4, 0)},
        {Vector3f(0, 0, 0), Vector3f(3, 4, 0), 5, Vector3f(3, 4, 0)},
        {Vector3f(0, 0, 0), Vector3f(3, 4, 0), 2.5f, Vector3f(1.5f, 2, 0)},
        {Vector3f(1, 1, 1), Vector3f(1, 1, 1), 0, Vector3f(1, 1, 1)},
        // Farther than max but closer than 1e-5: stays.
        {Vector3f(0, 0, 0), Vector3f(5e-6f, 0, 0), 1e-6f, Vector3f(0, 0, 0)},
    };
    for (const Case& c : cases)
        ExpectVectorNear(c.expected, MoveTowards(c.current, c.target, c.max), 1e-6f);
}

TEST(Vector3, OrthoNormalVectorIsUnitAndOrthogonal)
{
    struct Case { Vector3f n; Vector3f expected; };
    // Two forms appear, which makes the chosen perpendicular predictable: (0, -z, y) in the first
    // and third rows, and (-y, x, 0) in the others. For (0.6, 0.8, 0) the second form gives (-0.8,
    // 0.6, 0).
    const Case cases[] = {
        {Vector3f(0, 0, 1), Vector3f(0, -1, 0)},
        {Vector3f(1, 0, 0), Vector3f(0, 1, 0)},
        {Vector3f(0, 0.6f, 0.8f), Vector3f(0, -0.8f, 0.6f)},
        {Vector3f(0.6f, 0.8f, 0), Vector3f(-0.8f, 0.6f, 0)},
    };
    for (const Case& c : cases)
        ExpectVectorNear(c.expected, OrthoNormalVector(c.n), 1e-6f);

    for (const Vector3f& n : {Normalize(Vector3f(1, 2, 3)), Normalize(Vector3f(-3, 0.1f, 0.2f)), Vector3f(0, 0, -1)})
    {
        const Vector3f o = OrthoNormalVector(n);
        EXPECT_NEAR(1.0f, Magnitude(o), 1e-6f);
        EXPECT_NEAR(0.0f, Dot(n, o), 1e-6f);
    }
}

TEST(Vector3, OrthoNormalizeTwoVectors)
{
    // A zero normal is replaced by the x axis.
    Vector3f n(0, 0, 0), t(0, 1, 0);
    OrthoNormalize(&n, &t);
    EXPECT_EQ(Vector3f(1, 0, 0), n);
    EXPECT_EQ(Vector3f(0, 1, 0), t);

    // The tangent is parallel to the normal, so nothing is left once that part is removed, and
    // OrthoNormalVector(n) takes its place.
    n = Vector3f(0, 2, 0);
    t = Vector3f(0, 5, 0);
    OrthoNormalize(&n, &t);
    EXPECT_EQ(Vector3f(0, 1, 0), n);
    ExpectVectorNear(OrthoNormalVector(n), t, 1e-7f);

    // The part of t along n is removed before scaling: (1, 2, 0) - (1, 0, 0) = (0, 2, 0), which
    // becomes (0, 1, 0).
    n = Vector3f(3, 0, 0);
    t = Vector3f(1, 2, 0);
    OrthoNormalize(&n, &t);
    EXPECT_EQ(Vector3f(1, 0, 0), n);
    EXPECT_EQ(Vector3f(0, 1, 0), t);
}

TEST(Vector3, OrthoNormalizeFallsBackAtExactly1e5OnlyInTheThreeVectorForm)
{
    // The length sits exactly on the limit. The two-vector form still normalizes it, while the
    // three-vector form already takes the fallback, so the two cannot share one comparison.
    const Vector3f tiny(0, 0, 1e-5f);
    ASSERT_EQ(1e-5f, Magnitude(tiny));

    Vector3f n(1, 0, 0), t = tiny;
    OrthoNormalize(&n, &t);
    EXPECT_EQ(Vector3f(0, 0, 1), t);

    Vector3f b(0, 0, 1);
    n = Vector3f(1, 0, 0);
    t = tiny;
    OrthoNormalize(&n, &t, &b);
    EXPECT_EQ(OrthoNormalVector(Vector3f(1, 0, 0)), t);
}

TEST(Vector3, OrthoNormalizeThreeVectors)
{
    // n becomes (0, 0, 1). Removing it from t leaves (1, 0, 0), and removing both from b leaves
    // (0, 1, 0), so the order n, t, b decides which vector keeps its direction.
    Vector3f n(0, 0, 2), t(1, 0, 1), b(1, 1, 1);
    OrthoNormalize(&n, &t, &b);
    EXPECT_EQ(Vector3f(0, 0, 1), n);
    ExpectVectorNear(Vector3f(1, 0, 0), t, 1e-6f);
    ExpectVectorNear(Vector3f(0, 1, 0), b, 1e-6f);

    // A binormal in the plane of n and t becomes n x t.
    n = Vector3f(1, 0, 0);
    t = Vector3f(0, 1, 0);
    b = Vector3f(2, -3, 0);
    OrthoNormalize(&n, &t, &b);
    EXPECT_EQ(Vector3f(0, 0, 1), b);

    n = Normalize(Vector3f(1, 2, 3));
    t = Vector3f(-1, 0.5f, 2);
    b = Vector3f(0.2f, -1, 0.7f);
    OrthoNormalize(&n, &t, &b);
    EXPECT_NEAR(0.0f, Dot(n, t), 1e-6f);
    EXPECT_NEAR(0.0f, Dot(n, b), 1e-6f);
    EXPECT_NEAR(0.0f, Dot(t, b), 1e-6f);
    EXPECT_NEAR(1.0f, Magnitude(b), 1e-6f);
}

TEST(Vector3, SlerpVectors)
{
    struct Case { Vector3f a, b; float t; Vector3f expected; };
    const float h = std::sqrt(0.5f);
    // Direction and length are interpolated separately. Halfway between lengths 1 and 2 the length
    // is 1.5, and at 45 degrees both components are 0.7071 * 1.5, about 1.061.
    const Case cases[] = {
        {Vector3f(1, 0, 0), Vector3f(0, 2, 0), 0.5f, Vector3f(h * 1.5f, h * 1.5f, 0)},
        {Vector3f(1, 0, 0), Vector3f(0, 2, 0), 0.0f, Vector3f(1, 0, 0)},
        {Vector3f(1, 0, 0), Vector3f(0, 2, 0), 1.0f, Vector3f(0, 2, 0)},
        {Vector3f(2, 0, 0), Vector3f(4, 0, 0), 0.5f, Vector3f(3, 0, 0)},  // parallel: lerp
        {Vector3f(0, 0, 0), Vector3f(0, 4, 0), 0.25f, Vector3f(0, 1, 0)}, // zero: lerp
        // Opposite: a half turn scaled over t about OrthoNormalVector(x) = (0, 1, 0).
        {Vector3f(1, 0, 0), Vector3f(-1, 0, 0), 0.5f, Vector3f(0, 0, -1)},
    };
    for (const Case& c : cases)
        ExpectVectorNear(c.expected, Slerp(c.a, c.b, c.t), 1e-5f);
}

TEST(Vector3, RotateTowards)
{
    struct Case { Vector3f current, target; float maxRadians, maxDelta; Vector3f expected; };
    const float h = std::sqrt(0.5f);
    // maxRadians limits the turn and maxDelta the change in length. In the second row 10 radians
    // is more than the quarter turn needs, so the direction is reached, while the length grows
    // only from 1 to 2 of the 3.
    const Case cases[] = {
        {Vector3f(1, 0, 0), Vector3f(0, 1, 0), kPI / 4, 0, Vector3f(h, h, 0)},
        {Vector3f(1, 0, 0), Vector3f(0, 3, 0), 10, 1, Vector3f(0, 2, 0)},
        {Vector3f(2, 0, 0), Vector3f(0, 1, 0), 10, 10, Vector3f(0, 1, 0)},
        {Vector3f(1, 0, 0), Vector3f(-1, 0, 0), kPI / 2, 0, Vector3f(0, 0, -1)}, // opposite: about (0, 1, 0)
        {Vector3f(1, 0, 0), Vector3f(5, 0, 0), 1, 1, Vector3f(2, 0, 0)},          // parallel: MoveTowards
        {Vector3f(0, 0, 0), Vector3f(0, 5, 0), 1, 2, Vector3f(0, 2, 0)},          // zero current
    };
    for (const Case& c : cases)
        ExpectVectorNear(c.expected, RotateTowards(c.current, c.target, c.maxRadians, c.maxDelta), 1e-5f);
}

TEST(Vector3, NormalizeRobust)
{
    struct Case { Vector3f v; Vector3f expected; float invLength; };
    // The second vector has a length of about 1.27e-5, but its components are below 1e-5 and it
    // still counts as zero. In the fourth, squaring 4e30 would overflow a float, so the vector has
    // to be scaled down first; its length 5e30 gives the inverse 2e-31.
    const Case cases[] = {
        {Vector3f(0, 0, 0), Vector3f(0, 1, 0), 0.0f},
        {Vector3f(9e-6f, -9e-6f, 0), Vector3f(0, 1, 0), 0.0f},
        {Vector3f(1e-6f, 3, 4), Vector3f(0, 0.6f, 0.8f), 0.2f},
        {Vector3f(-3e30f, 4e30f, 0), Vector3f(-0.6f, 0.8f, 0), 2e-31f},
        {Vector3f(0, 0, -2e-5f), Vector3f(0, 0, -1), 5e4f},
    };
    for (const Case& c : cases)
    {
        // No inverse length is negative, so -1 shows up if the function leaves inv unset.
        float inv = -1;
        ExpectVectorNear(c.expected, NormalizeRobust(c.v, inv), 1e-6f);
        // The tolerance is relative, since a fixed one would accept 0 in place of 2e-31. For the
        // zero vectors it is 0, so inv has to be exactly 0.
        EXPECT_NEAR(c.invLength, inv, std::fabs(c.invLength) * 1e-5f);
    }
}

} // namespace
