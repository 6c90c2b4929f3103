/*
 * Pins the results of the small geometry and integer helpers at their limits: thresholds,
 * clamping, touching shapes and degenerate input. The flat tests work in the x-z plane and ignore
 * y, and several share kSquare, whose vertex order fixes both the sign of the area and the edge
 * numbers. Edge i runs from vertex i to the next one, and the last edge closes the polygon.
 */
#include "Runtime/NavMesh/Recast/NavMath.h"

#include <gtest/gtest.h>

namespace
{
// Unit square in the winding the mesh uses: (0,0) (0,1) (1,1) (1,0) in x-z.
const float kSquare[12] = { 0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 0, 0 };

TEST(NavMath, EqualityThresholdIsOneOver16384)
{
    const float a[3] = { 0, 0, 0 };
    // The threshold is about 0.000061, so 0.00005 counts as equal and 0.0001 does not.
    const float near[3] = { 0.00005f, 0, 0 };
    const float far[3] = { 0.0001f, 0, 0 };
    EXPECT_TRUE(navVequal(a, near));
    EXPECT_FALSE(navVequal(a, far));
}

TEST(NavMath, NextPow2AndIlog2)
{
    // Zero gives zero from both functions. Between powers nextPow2 rounds up and ilog2 rounds
    // down: 4097 gives 8192 and 12.
    const struct { unsigned int v, pow2, log2; } cases[] = {
        { 0, 0, 0 }, { 1, 1, 0 }, { 2, 2, 1 }, { 5, 8, 2 }, { 1024, 1024, 10 }, { 4096, 4096, 12 }, { 4097, 8192, 12 },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.pow2, nextPow2(c.v)) << c.v;
        EXPECT_EQ(c.log2, ilog2(c.v)) << c.v;
    }
}

TEST(NavMath, TriArea2DIsPositiveForClockwiseTurnInXZ)
{
    EXPECT_GT(navTriArea2D(&kSquare[0], &kSquare[3], &kSquare[6]), 0.0f);
    // Swapping the last two points reverses the turn and with it the sign.
    EXPECT_LT(navTriArea2D(&kSquare[0], &kSquare[6], &kSquare[3]), 0.0f);
}

TEST(NavMath, TweenClamps)
{
    EXPECT_FLOAT_EQ(0.5f, navTween(1.5f, 1.0f, 2.0f));
    // Unclamped, the value would be -1 here and 2 in the next check.
    EXPECT_FLOAT_EQ(0.0f, navTween(0.0f, 1.0f, 2.0f));
    EXPECT_FLOAT_EQ(1.0f, navTween(3.0f, 1.0f, 2.0f));
}

TEST(NavMath, HeightOnTriangleAcceptsPointsOnTheEdge)
{
    // The corner heights are 1, 2 and 3. The point (1, 1) is the middle of edge b-c, so its height
    // is (2 + 3) / 2 = 2.5.
    const float a[3] = { 0, 1, 0 }, b[3] = { 0, 2, 2 }, c[3] = { 2, 3, 0 };
    float h = 0;
    const float onEdge[3] = { 1, 0, 1 };
    ASSERT_TRUE(navClosestHeightPointTriangle(onEdge, a, b, c, h));
    EXPECT_NEAR(2.5f, h, 1e-5f);
    // The point's own y of 9 plays no part; the result is the height of corner b.
    const float vertex[3] = { 0, 9, 2 };
    ASSERT_TRUE(navClosestHeightPointTriangle(vertex, a, b, c, h));
    EXPECT_NEAR(2.0f, h, 1e-5f);
    // Edge b-c is the line x + z = 2, and 1.1 + 1.1 lies just past it.
    const float outside[3] = { 1.1f, 0, 1.1f };
    EXPECT_FALSE(navClosestHeightPointTriangle(outside, a, b, c, h));
    const float degenerate[3] = { 1, 0, 1 };
    // Three equal corners span no area, so there is no height to interpolate and the call returns
    // false.
    EXPECT_FALSE(navClosestHeightPointTriangle(degenerate, a, a, a, h));
}

TEST(NavMath, DistancePointSegment2DClampsTheParameter)
{
    const float p[3] = { 0, 0, 0 }, q[3] = { 2, 5, 0 };
    // The segment covers x from 0 to 2. For x = 4 the raw parameter is 2, clamped to 1, and the
    // squared distance is (4 - 2)^2 = 4. The y values of 9 and 5 must not count.
    const struct { float pt[3]; float dist, t; } cases[] = {
        { { 1, 9, 1 }, 1.0f, 0.5f },
        { { -1, 0, 0 }, 1.0f, 0.0f },
        { { 4, 0, 0 }, 4.0f, 1.0f },
    };
    for (const auto& c : cases)
    {
        float t = -1;
        EXPECT_FLOAT_EQ(c.dist, navDistancePtSegSqr2D(c.pt, p, q, t));
        EXPECT_FLOAT_EQ(c.t, t);
    }
    float t = -1;
    // A segment of zero length acts as the point p and reports t as 0.
    EXPECT_FLOAT_EQ(4.0f, navDistancePtSegSqr2D(q, p, p, t));
    EXPECT_FLOAT_EQ(0.0f, t);
}

TEST(NavMath, PointInPolygonTests)
{
    const float inside[3] = { 0.5f, 0, 0.5f };
    const float outside[3] = { 1.5f, 0, 0.5f };
    EXPECT_TRUE(navPointInPolygon(inside, kSquare, 4));
    EXPECT_FALSE(navPointInPolygon(outside, kSquare, 4));

    // One squared distance and one edge parameter per edge; they are filled in for an outside
    // point too.
    float ed[4], et[4];
    EXPECT_TRUE(navDistancePtPolyEdgesSqr(inside, kSquare, 4, ed, et));
    EXPECT_FALSE(navDistancePtPolyEdgesSqr(outside, kSquare, 4, ed, et));
    // Edge 2 runs from (1,1) to (1,0): the nearest one to the outside point.
    EXPECT_FLOAT_EQ(0.25f, ed[2]);
    EXPECT_FLOAT_EQ(0.5f, et[2]);
}

TEST(NavMath, SegmentPolygonClipReportsEnteringAndLeavingEdges)
{
    const float p0[3] = { -1, 0, 0.5f }, p1[3] = { 3, 0, 0.5f };
    float tmin, tmax;
    int segMin, segMax;
    ASSERT_TRUE(navIntersectSegmentPoly2D(p0, p1, kSquare, 4, tmin, tmax, segMin, segMax));
    // The segment is 4 long: it enters at x = 0 after 1 of 4 and leaves at x = 1 after 2 of 4.
    EXPECT_FLOAT_EQ(0.25f, tmin);
    EXPECT_FLOAT_EQ(0.5f, tmax);
    EXPECT_EQ(0, segMin);
    EXPECT_EQ(2, segMax);

    const float inside0[3] = { 0.2f, 0, 0.2f }, inside1[3] = { 0.8f, 0, 0.8f };
    ASSERT_TRUE(navIntersectSegmentPoly2D(inside0, inside1, kSquare, 4, tmin, tmax, segMin, segMax));
    // With both ends inside no edge is crossed, which -1 reports while the call still returns
    // true.
    EXPECT_EQ(-1, segMin);
    EXPECT_EQ(-1, segMax);

    // Runs parallel to two of the edges and lies outside them, so no part is left after clipping.
    const float miss0[3] = { -1, 0, 2 }, miss1[3] = { 3, 0, 2 };
    EXPECT_FALSE(navIntersectSegmentPoly2D(miss0, miss1, kSquare, 4, tmin, tmax, segMin, segMax));
}

TEST(NavMath, ClosestPointOnTriangleRegions)
{
    const float a[3] = { 0, 0, 0 }, b[3] = { 2, 0, 0 }, c[3] = { 0, 0, 2 };
    // In order: corner a, edge a-b, edge b-c, the interior and corner b. The interior point drops
    // from y = 3 to the plane.
    const struct { float p[3]; float expected[3]; } cases[] = {
        { { -1, 0, -1 }, { 0, 0, 0 } },
        { { 1, 5, -1 }, { 1, 0, 0 } },
        { { 2, 0, 2 }, { 1, 0, 1 } },
        { { 0.5f, 3, 0.5f }, { 0.5f, 0, 0.5f } },
        { { 3, 0, -1 }, { 2, 0, 0 } },
    };
    for (const auto& cs : cases)
    {
        float closest[3];
        navClosestPtPointTriangle(closest, cs.p, a, b, c);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(cs.expected[k], closest[k], 1e-5f);
    }
}

TEST(NavMath, PolygonOverlapNeedsMoreThanTouching)
{
    const float shifted[12] = { 0.5f, 0, 0.5f, 0.5f, 0, 1.5f, 1.5f, 0, 1.5f, 1.5f, 0, 0.5f };
    // Shares the whole edge x = 1 with the square, which is contact without common area.
    const float touching[12] = { 1, 0, 0, 1, 0, 1, 2, 0, 1, 2, 0, 0 };
    const float apart[12] = { 3, 0, 0, 3, 0, 1, 4, 0, 1, 4, 0, 0 };
    EXPECT_TRUE(navOverlapPolyPoly2D(kSquare, 4, shifted, 4));
    EXPECT_FALSE(navOverlapPolyPoly2D(kSquare, 4, touching, 4));
    EXPECT_FALSE(navOverlapPolyPoly2D(kSquare, 4, apart, 4));
}

TEST(NavMath, BoxOverlapCountsTouching)
{
    const unsigned short amin[3] = { 0, 0, 0 }, amax[3] = { 2, 2, 2 };
    const unsigned short bmin[3] = { 2, 0, 0 }, bmax[3] = { 4, 2, 2 };
    const unsigned short cmin[3] = { 3, 0, 0 }, cmax[3] = { 4, 2, 2 };
    EXPECT_TRUE(navOverlapQuantBounds(amin, amax, bmin, bmax));
    EXPECT_FALSE(navOverlapQuantBounds(amin, amax, cmin, cmax));
    // The two boxes meet in the single point (1, 1, 1), which still counts, unlike for polygons.
    const float fmin[3] = { 0, 0, 0 }, fmax[3] = { 1, 1, 1 }, gmin[3] = { 1, 1, 1 }, gmax[3] = { 2, 2, 2 };
    EXPECT_TRUE(navOverlapBounds(fmin, fmax, gmin, gmax));
}
}
