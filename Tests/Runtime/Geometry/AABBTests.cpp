/*
 * Checks the axis-aligned box type and its free functions: containment, growth by points,
 * transforms, and distance to a point. Boxes are given as a centre and a half-size, so expected
 * corners are centre minus and plus extent. Results that are exact in floating point are compared
 * with equality, while those that pass through a rotation get a small tolerance.
 */
#include "Runtime/Geometry/AABB.h"

#include <cmath>

#include <gtest/gtest.h>

#include "Tests/Runtime/Math/MathTestUtility.h"

#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Quaternion.h"

namespace
{

// Spans (0, 0, 0) to (2, 4, 6), so the second and third rows of the next test are its corners.
const AABB kUnitBox(Vector3f(1, 2, 3), Vector3f(1, 2, 3));

TEST(AABB, IsInsideIsInclusive)
{
    struct Case { Vector3f p; bool inside; };
    // The NaN row must come out as outside. Comparisons with NaN are false, so a check that only
    // rejects on "less than min" or "greater than max" would let it in.
    const Case cases[] = {
        {Vector3f(1, 2, 3), true},     {Vector3f(0, 0, 0), true},   {Vector3f(2, 4, 6), true},
        {Vector3f(2, 2, 3), true},     {Vector3f(2.001f, 2, 3), false}, {Vector3f(1, -0.001f, 3), false},
        {Vector3f(NAN, 2, 3), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.inside, kUnitBox.IsInside(c.p)) << c.p.x << " " << c.p.y << " " << c.p.z;
    EXPECT_TRUE(AABB::zero.IsInside(Vector3f(0, 0, 0)));
    EXPECT_EQ(Vector3f::zero, AABB::zero.m_Extent);
}

TEST(AABB, EncapsulateGrowsThroughMinMax)
{
    AABB box(Vector3f(0, 0, 0), Vector3f(1, 1, 1));
    // The box started at -1 to 1, so only max x (to 3) and min z (to -2) move.
    box.Encapsulate(Vector3f(3, 0, -2));
    EXPECT_EQ(Vector3f(-1, -1, -2), box.GetMin());
    EXPECT_EQ(Vector3f(3, 1, 1), box.GetMax());
    const AABB before = box;
    // A point already inside must leave centre and extent exactly as they were.
    box.Encapsulate(Vector3f(0, 0, 0));
    EXPECT_EQ(before, box);

    MinMaxAABB mm;
    // The first point becomes both min and max, so a default MinMaxAABB must not count the origin
    // as contained.
    mm.Encapsulate(Vector3f(1, 2, 3));
    EXPECT_EQ(Vector3f(1, 2, 3), mm.GetMin());
    EXPECT_EQ(Vector3f(1, 2, 3), mm.GetMax());
    mm.Encapsulate(Vector3f(-1, 5, 3));
    EXPECT_EQ(Vector3f(-1, 2, 3), mm.GetMin());
    EXPECT_EQ(Vector3f(1, 5, 3), mm.GetMax());
    // On y the range 2 to 5 gives centre 3.5 and extent 1.5.
    const AABB fromMinMax(mm);
    EXPECT_EQ(Vector3f(0, 3.5f, 3), fromMinMax.m_Center);
    EXPECT_EQ(Vector3f(1, 1.5f, 0), fromMinMax.m_Extent);
}

TEST(AABB, TransformByPositionAndRotation)
{
    const AABB box(Vector3f(1, 0, 0), Vector3f(1, 2, 3));
    const Quaternionf quarterZ = AxisAngleToQuaternion(Vector3f::zAxis, kPI / 2);
    // The quarter turn takes centre (1, 0, 0) to (0, 1, 0) before the offset is added, and swaps
    // the x and y extents.
    const AABB t = TransformAABB(box, Vector3f(10, 0, 0), quarterZ);
    ExpectVectorNear(Vector3f(10, 1, 0), t.m_Center, 1e-6f);
    ExpectVectorNear(Vector3f(2, 1, 3), t.m_Extent, 1e-6f);

    // A 45 degree turn grows the extents to |R| e.
    const Quaternionf eighthZ = AxisAngleToQuaternion(Vector3f::zAxis, kPI / 4);
    const float h = std::sqrt(0.5f);
    // On x and y the extent is 1 * h + 2 * h, with h being both the sine and cosine of 45 degrees.
    ExpectVectorNear(Vector3f(3 * h, 3 * h, 3), TransformAABB(box, Vector3f::zero, eighthZ).m_Extent, 1e-5f);

    const Vector3f position(1, -2, 5);
    const Quaternionf q = EulerToQuaternion(Vector3f(0.3f, 1.2f, -0.4f));
    // Only the centre is compared, since each rotation encloses the turned box in a larger one and
    // the extents do not come back.
    const AABB back = InverseTransformAABB(TransformAABB(AABB(Vector3f(3, 4, 5), Vector3f(1, 1, 1)), position, q), position, q);
    ExpectVectorNear(Vector3f(3, 4, 5), back.m_Center, 1e-5f);
}

TEST(AABB, TransformByMatrixUsesAbsoluteUpperLeft)
{
    Matrix4x4f m;
    m.SetTRS(Vector3f(1, 2, 3), AxisAngleToQuaternion(Vector3f::zAxis, kPI / 2), Vector3f(2, -1, 1));
    // Scaling makes the extents (2, 2, 3), and the turn then swaps two equal values. The negative
    // y scale must not yield a negative extent.
    const AABB t = TransformAABBByMatrix(AABB(Vector3f(1, 1, 1), Vector3f(1, 2, 3)), m);
    ExpectVectorNear(m.MultiplyPoint3(Vector3f(1, 1, 1)), t.m_Center, 1e-6f);
    ExpectVectorNear(Vector3f(2, 2, 3), t.m_Extent, 1e-6f);
}

TEST(AABB, SqrDistanceAndClosestPoint)
{
    const AABB box(Vector3f(0, 0, 0), Vector3f(1, 1, 1));
    struct Case { Vector3f p; float sqrDistance; Vector3f closest; };
    // The third row lies 1, 1 and 2 beyond the faces, hence 1 + 1 + 4. Points inside or on the
    // surface are their own closest point.
    const Case cases[] = {
        {Vector3f(3, 0, 0), 4, Vector3f(1, 0, 0)},
        {Vector3f(3, -2, 0), 5, Vector3f(1, -1, 0)},  // 2 beyond one face, 1 beyond another
        {Vector3f(-2, 2, -3), 1 + 1 + 4, Vector3f(-1, 1, -1)},
        {Vector3f(0.5f, -0.5f, 0.25f), 0, Vector3f(0.5f, -0.5f, 0.25f)},
        {Vector3f(1, 1, 1), 0, Vector3f(1, 1, 1)},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.sqrDistance, SqrDistanceToAABB(c.p, box));
        Vector3f closest;
        // No squared distance is negative, so an output left unwritten would fail the check.
        float sqr = -1;
        CalculateClosestPoint(c.p, box, closest, sqr);
        EXPECT_EQ(c.sqrDistance, sqr);
        EXPECT_EQ(c.closest, closest);
    }
}

} // namespace
