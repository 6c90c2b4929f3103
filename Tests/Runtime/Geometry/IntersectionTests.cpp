/*
 * Checks the yes-or-no intersection tests between boxes, spheres, planes and rays, along with
 * frustum corners and triangle area. Most tests run a table of cases placed just on either side of
 * a boundary, because the functions differ on whether touching counts. Box against box and box
 * against sphere treat touching as a miss, while the plane tests and the ray test treat it as a
 * hit. The plane tests share MakeCubeFrustum, whose plane order gives the mask bits and counts
 * their meaning.
 */
#include "Runtime/Geometry/Intersection.h"

#include <cmath>

#include <gtest/gtest.h>

#include "Runtime/Geometry/AABB.h"
#include "Runtime/Geometry/Plane.h"
#include "Runtime/Geometry/Ray.h"
#include "Runtime/Math/Matrix4x4.h"

namespace
{

// Spans -1 to 1 on each axis.
const AABB kBox(Vector3f(0, 0, 0), Vector3f(1, 1, 1));

TEST(Intersection, AABBAABBIsStrict)
{
    struct Case { AABB b; bool hit; };
    // Boxes overlap when the centre distance is below the sum of the extents on each axis. At x =
    // 2 the sum is also 2, a miss; at 1.9 it is a hit.
    const Case cases[] = {
        {AABB(Vector3f(2, 0, 0), Vector3f(1, 1, 1)), false},     // touching faces
        {AABB(Vector3f(2, 2, 2), Vector3f(1, 1, 1)), false},     // touching corners
        {AABB(Vector3f(1.9f, 0, 0), Vector3f(1, 1, 1)), true},
        {AABB(Vector3f(0, 0, 0), Vector3f(0.1f, 0.1f, 0.1f)), true}, // contained
        {AABB(Vector3f(0, 5, 0), Vector3f(1, 1, 1)), false},
        {AABB(Vector3f(-1.5f, 0.5f, -0.5f), Vector3f(1, 1, 1)), true},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.hit, IntersectAABBAABB(kBox, c.b)) << c.b.m_Center.x;
        // Swapping the arguments must not change the answer.
        EXPECT_EQ(c.hit, IntersectAABBAABB(c.b, kBox));
    }
    // Even coinciding boxes miss when both have no size, as 0 < 0 is false.
    EXPECT_FALSE(IntersectAABBAABB(AABB::zero, AABB::zero));
}

TEST(Intersection, AABBSphere)
{
    struct Case { Vector3f center; float radius; bool hit; };
    // From (3, 0, 0) the nearest box point is 2 away, so radius 2 only touches. From (3, 3, 0) it
    // is the edge at (1, 1, 0), about 2.83 away, which lies between radius 2.5 and 2.9.
    const Case cases[] = {
        {Vector3f(3, 0, 0), 2, false}, {Vector3f(3, 0, 0), 2.01f, true}, {Vector3f(0, 0, 0), 0.1f, true},
        {Vector3f(3, 3, 0), 2.5f, false}, {Vector3f(3, 3, 0), 2.9f, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.hit, IntersectAABBSphere(kBox, c.center, c.radius)) << c.radius;
}

// Planes of the box [-10, 10]^3 facing inwards.
void MakeCubeFrustum(Plane* planes)
{
    // A point is in front of a plane when n.p + d is not negative; here that means x >= -10, and
    // for the next plane x <= 10.
    planes[0] = Plane(1, 0, 0, 10);
    planes[1] = Plane(-1, 0, 0, 10);
    planes[2] = Plane(0, 1, 0, 10);
    planes[3] = Plane(0, -1, 0, 10);
    planes[4] = Plane(0, 0, 1, 10);
    planes[5] = Plane(0, 0, -1, 10);
}

TEST(Intersection, AABBPlaneBounds)
{
    Plane planes[6];
    MakeCubeFrustum(planes);
    struct Case { Vector3f center; bool inside; };
    const Case cases[] = {
        {Vector3f(0, 0, 0), true},
        {Vector3f(10.5f, 0, 0), true},  // straddles plane 1
        {Vector3f(11, 0, 0), true},     // touches from outside: n.c + d + r == 0
        {Vector3f(11.5f, 0, 0), false}, // wholly behind plane 1
        {Vector3f(0, -12, 0), false},
        {Vector3f(0, 0, 30), false},
    };
    for (const Case& c : cases)
    {
        // Along these axis-aligned normals a box of half-size 1 reaches exactly as far as a sphere
        // of radius 1, so one expected value serves all five calls.
        const AABB box(c.center, Vector3f(1, 1, 1));
        EXPECT_EQ(c.inside, IntersectAABBFrustum(box, planes)) << c.center.x << " " << c.center.y << " " << c.center.z;
        EXPECT_EQ(c.inside, IntersectAABBPlaneBounds(box, planes, 6));
        EXPECT_EQ(c.inside, IntersectAABBPlaneBoundsMasked(box, planes, 6));
        // The cast selects the overload that takes a bit mask, where 63 sets the bits of all six
        // planes. The plain 6 above is a plane count.
        EXPECT_EQ(c.inside, IntersectAABBPlaneBoundsMasked(box, planes, std::uint32_t(63)));
        EXPECT_EQ(c.inside, IntersectSpherePlaneBounds(c.center, 1.0f, planes));
    }
    // Rotated plane normals weigh the extents by |n|.
    const Plane diagonal(Normalize(Vector3f(1, 1, 0)), 0);
    // The box reaches about 1.41 along the diagonal. This centre lies about 0.99 behind the plane,
    // so the box still crosses it; the next lies about 2.12 behind and is out.
    EXPECT_TRUE(IntersectAABBPlaneBounds(AABB(Vector3f(-1.4f, 0, 0), Vector3f(1, 1, 1)), &diagonal, 1));
    EXPECT_FALSE(IntersectAABBPlaneBounds(AABB(Vector3f(-1.5f, -1.5f, 0), Vector3f(1, 1, 1)), &diagonal, 1));
}

TEST(Intersection, MaskedPlaneTestsSkipPlanesWithoutTheirBit)
{
    Plane planes[6];
    MakeCubeFrustum(planes);
    // Lies behind plane 1 alone (-20 + 10 + 1 = -9), so the result depends only on whether that
    // plane is tested.
    const AABB behindPlane1(Vector3f(20, 0, 0), Vector3f(1, 1, 1));
    struct Case { std::uint32_t mask; bool inside; };
    // A mask of 0 tests nothing and accepts the box. 0x3D is binary 111101, which leaves out just
    // bit 1.
    const Case cases[] = {
        {0u, true}, {1u << 1, false}, {0x3Du, true}, {0x3Fu, false}, {1u << 0, true}, {0x2u | 0x20u, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.inside, IntersectAABBPlaneBoundsMasked(behindPlane1, planes, c.mask)) << c.mask;
    struct CountCase { int count; bool inside; };
    // A count tests the first planes in order: 1 stops at plane 0, and 2 is the first count to
    // reach plane 1.
    const CountCase counts[] = {{0, true}, {1, true}, {2, false}, {6, false}};
    for (const CountCase& c : counts)
        EXPECT_EQ(c.inside, IntersectAABBPlaneBoundsMasked(behindPlane1, planes, c.count)) << c.count;
}

TEST(Intersection, SpherePlaneBounds)
{
    Plane planes[6];
    MakeCubeFrustum(planes);
    struct Case { Vector3f center; float radius; bool inside; };
    // Against plane 1 the first row gives -12 + 10 + 2 = 0, which still counts as inside, while
    // radius 1.9 gives -0.1.
    const Case cases[] = {
        {Vector3f(12, 0, 0), 2, true}, {Vector3f(12, 0, 0), 1.9f, false}, {Vector3f(0, 0, -10.5f), 1, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.inside, IntersectSpherePlaneBounds(c.center, c.radius, planes, 6)) << c.radius;
}

TEST(Intersection, RayAABB)
{
    struct Case { Ray ray; bool hit; float tNear, tFar; };
    // Distances are multiples of the direction as given, not normalised, so doubling the direction
    // halves 4 and 6 to 2 and 3. A ray hits where its slab ranges overlap: in the edge row x gives
    // 4 to 6 and y gives 2 to 4, sharing only 4. In the last row y gives 1.5 to 3.5, so nothing is
    // shared.
    const Case cases[] = {
        {Ray(Vector3f(-5, 0, 0), Vector3f(1, 0, 0)), true, 4, 6},
        {Ray(Vector3f(-5, 0, 0), Vector3f(2, 0, 0)), true, 2, 3},
        {Ray(Vector3f(0, 0, 0), Vector3f(0, 1, 0)), true, -1, 1},     // starts inside
        {Ray(Vector3f(5, 0, 0), Vector3f(1, 0, 0)), false, 0, 0},     // box behind the origin
        {Ray(Vector3f(-5, 3, 0), Vector3f(1, 0, 0)), false, 0, 0},    // parallel, outside the slab
        {Ray(Vector3f(-5, 1, 0), Vector3f(1, 0, 0)), true, 4, 6},     // along a face
        {Ray(Vector3f(-5, -5, 0), Vector3f(1, 1, 0)), true, 4, 6},
        {Ray(Vector3f(-5, -3, 0), Vector3f(1, 1, 0)), true, 4, 4},    // through an edge only
        {Ray(Vector3f(-5, -2.5f, 0), Vector3f(1, 1, 0)), false, 0, 0},
    };
    for (const Case& c : cases)
    {
        float tNear = 99, tFar = 99;
        ASSERT_EQ(c.hit, IntersectRayAABB(c.ray, kBox, &tNear, &tFar)) << c.ray.m_Origin.x << " " << c.ray.m_Origin.y;
        if (!c.hit)
            continue;
        EXPECT_FLOAT_EQ(c.tNear, tNear);
        EXPECT_FLOAT_EQ(c.tFar, tFar);
        // The far distance may be left out, and the near one must then be the same.
        float only = 99;
        EXPECT_TRUE(IntersectRayAABB(c.ray, kBox, &only));
        EXPECT_EQ(tNear, only);
    }
}

TEST(Intersection, FrustumPointsOfAnInverseViewProjection)
{
    Vector3f points[8];
    GetFrustumPoints(Matrix4x4f::identity, points);
    // Four corners at z = -1 come first, going round the square, then the four at z = 1 in the
    // same order, so point i + 4 lies behind point i.
    const Vector3f expected[8] = {
        Vector3f(-1, -1, -1), Vector3f(1, -1, -1), Vector3f(1, 1, -1), Vector3f(-1, 1, -1),
        Vector3f(-1, -1, 1),  Vector3f(1, -1, 1),  Vector3f(1, 1, 1),  Vector3f(-1, 1, 1),
    };
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(expected[i], points[i]);

    Matrix4x4f projection, inverse;
    // With a 90 degree field of view and a square aspect, the half-size equals the depth: 1 at the
    // near plane and 10 at the far one. The view looks down negative z.
    projection.SetPerspective(90.0f, 1.0f, 1.0f, 10.0f);
    ASSERT_TRUE(InvertMatrix4x4(projection, inverse));
    GetFrustumPoints(inverse, points);
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_NEAR(-1.0f, points[i].z, 1e-4f);
        EXPECT_NEAR(1.0f, std::fabs(points[i].x), 1e-4f);
        EXPECT_NEAR(-10.0f, points[i + 4].z, 1e-3f);
        EXPECT_NEAR(10.0f, std::fabs(points[i + 4].y), 1e-3f);
    }
    // The checks above drop the sign with fabs, so these pin down which corner is left, right or
    // top.
    EXPECT_LT(points[0].x, 0.0f);
    EXPECT_GT(points[1].x, 0.0f);
    EXPECT_GT(points[2].y, 0.0f);
}

TEST(Intersection, TriangleArea)
{
    // Legs of 3 and 4 at a right angle give 6. The second triangle has the same legs away from the
    // origin, and the third is a straight line with no area.
    EXPECT_EQ(6.0f, TriangleArea(Vector3f(0, 0, 0), Vector3f(3, 0, 0), Vector3f(0, 4, 0)));
    EXPECT_EQ(6.0f, TriangleArea(Vector3f(1, 1, 1), Vector3f(1, 1, 4), Vector3f(1, 5, 1)));
    EXPECT_EQ(0.0f, TriangleArea(Vector3f(0, 0, 0), Vector3f(1, 1, 1), Vector3f(2, 2, 2)));
}

} // namespace
