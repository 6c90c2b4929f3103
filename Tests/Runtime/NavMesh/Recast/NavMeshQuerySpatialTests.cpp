/*
 * Checks the spatial queries on tiny meshes whose answers can be worked out by hand: box search,
 * nearest points, heights, portals, rays, walls and neighbourhoods. The fixtures build the tiles,
 * a TestQuery runs on the mesh and a QueryFilter decides which polygons count. Reference 0 stands
 * for no polygon, and results that do not fit the caller's buffer are cut short with a flag added
 * to the success status. GridFixture gives a plain grid, while SplitPortalFixture gives a polygon
 * edge shared by two neighbours.
 */
#include "Runtime/NavMesh/Recast/NavMeshQuery.h"

#include "Runtime/NavMesh/Recast/NavMath.h"
#include "Runtime/NavMesh/Recast/TiledNavMesh.h"
#include "Tests/Runtime/NavMesh/Recast/NavMeshTestBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <set>

namespace
{
// One 6 x 6 tile of 3 x 3 cells of size 2.
struct GridFixture
{
    explicit GridFixture(TestTileDesc desc = Grid()) : m(TestParams(6.0f)), d(desc)
    {
        m.Add(d);
    }
    // Static, so that a test can change the description before the fixture builds the tile from
    // it.
    static TestTileDesc Grid()
    {
        TestTileDesc d;
        d.cellsX = d.cellsZ = 3;
        return d;
    }
    PolyRef Cell(int i, int k) const { return m.Cell(d, i, k); }
    TestMesh m;
    TestTileDesc d;
};

// A 2 x 2 tile beside a one-polygon tile, whose edge meets two polygons.
struct SplitPortalFixture
{
    // Tile a covers x from 0 to 4 in cells of size 2. Tile b starts at x = 4 with one cell of size
    // 4, so its near edge faces cells (1, 0) and (1, 1) of a. Both parameters affect tile a only.
    explicit SplitPortalFixture(unsigned int portalDirs = 0x55, std::vector<unsigned int> flags = {})
    {
        a.portalDirs = portalDirs;
        a.flags = flags;
        b.x = 1;
        b.cellsX = b.cellsZ = 1;
        m.Add(a);
        m.Add(b);
    }
    TestMesh m;
    TestTileDesc a, b;
};

// Answers 7 for any polygon, a height the test mesh does not have, so its use is plain to see.
class FixedHeight : public dtHeightQuery
{
public:
    NavStatus GetHeight(PolyRef, const float*, float* height) override
    {
        *height = 7.0f;
        return kNavSuccess;
    }
};

TEST(NavMeshQuerySpatial, QueryPolygonsWithAndWithoutTree)
{
    // The same checks run on a tile without and with the bounding volume tree, and both must find
    // the same polygons.
    for (int tree = 0; tree < 2; ++tree)
    {
        TestTileDesc desc = GridFixture::Grid();
        desc.bvTree = tree != 0;
        GridFixture f(desc);
        TestQuery q(f.m);
        QueryFilter filter;
        // The box covers -0.5 to 2.5 on x and z, which reaches cells 0 and 1 on both axes.
        const float center[3] = { 1, 0, 1 }, extents[3] = { 1.5f, 1, 1.5f };
        PolyRef polys[16];
        int n = 0;
        EXPECT_EQ(kNavSuccess, q.query->QueryPolygons(center, extents, &filter, polys, &n, 16));
        // Compared as a set, so the test does not depend on the order in which polygons are found.
        const std::set<PolyRef> got(polys, polys + n);
        EXPECT_EQ((std::set<PolyRef>{ f.Cell(0, 0), f.Cell(1, 0), f.Cell(0, 1), f.Cell(1, 1) }), got) << tree;

        EXPECT_EQ(kNavSuccess | kNavBufferTooSmall, q.query->QueryPolygons(center, extents, &filter, polys, &n, 2));
        EXPECT_EQ(2, n);

        // The box reaches far past the one tile, yet the query must end and return all nine cells.
        const float everywhere[3] = { FLT_MAX, FLT_MAX, FLT_MAX };
        EXPECT_EQ(kNavSuccess, q.query->QueryPolygons(center, everywhere, &filter, polys, &n, 16));
        EXPECT_EQ(9, n);
        // Only the status matters here: a centre that is not a number must not make the query
        // fail, and the count is left open.
        const float nowhere[3] = { std::nanf(""), 0, std::nanf("") };
        EXPECT_EQ(kNavSuccess, q.query->QueryPolygons(nowhere, extents, &filter, polys, &n, 16));

        QueryFilter none;
        // No polygon shares a flag with an empty mask, so the count is 0 and the status stays
        // success.
        none.SetIncludeFlags(0);
        EXPECT_EQ(kNavSuccess, q.query->QueryPolygons(center, extents, &none, polys, &n, 16));
        EXPECT_EQ(0, n);
    }
}

TEST(NavMeshQuerySpatial, NearestPolygon)
{
    GridFixture f;
    TestQuery q(f.m);
    QueryFilter filter;
    const float extents[3] = { 1, 1, 1 };
    PolyRef ref = 0;
    float pt[3] = { 9, 9, 9 };

    // Hangs 0.5 above cell (1, 0), which covers x from 2 to 4; the result is the point straight
    // below.
    const float above[3] = { 3.2f, 0.5f, 1.1f };
    EXPECT_EQ(kNavSuccess, q.query->FindNearestPoly(above, extents, &filter, &ref, pt));
    EXPECT_EQ(f.Cell(1, 0), ref);
    const float onSurface[3] = { 3.2f, 0, 1.1f };
    ExpectPoint(onSurface, pt);

    // Lies 0.5 beside the mesh at the height of the middle row, so the nearest point is on the
    // outer edge x = 0.
    const float outside[3] = { -0.5f, 0, 3.0f };
    EXPECT_EQ(kNavSuccess, q.query->FindNearestPoly(outside, extents, &filter, &ref, pt));
    EXPECT_EQ(f.Cell(0, 1), ref);
    const float edge[3] = { 0, 0, 3.0f };
    ExpectPoint(edge, pt);

    const float far[3] = { 20, 0, 20 };
    float untouched[3] = { 9, 9, 9 };
    // Finding nothing is a success with reference 0, and the output point is not written. Callers
    // have to test the reference.
    EXPECT_EQ(kNavSuccess, q.query->FindNearestPoly(far, extents, &filter, &ref, untouched));
    EXPECT_EQ(0u, ref);
    EXPECT_EQ(9.0f, untouched[0]);
    // This variant does write the point when nothing is found: it returns the position it was
    // given.
    EXPECT_EQ(kNavSuccess, q.query->FindNearestPolyForDestination(far, extents, &filter, &ref, untouched));
    EXPECT_EQ(0u, ref);
    ExpectPoint(far, untouched);
}

TEST(NavMeshQuerySpatial, ClosestPointsAndHeights)
{
    TestTileDesc desc = GridFixture::Grid();
    desc.raisedDetail = true;
    TestOffMeshLink link;
    navVset(link.start, 1, 0, 1);
    navVset(link.end, 5, 2, 5);
    link.radius = 0.1f;
    desc.offMesh.push_back(link);
    GridFixture f(desc);
    TestQuery q(f.m);
    const PolyRef cell = f.Cell(0, 0);
    float h = 0, pt[3];

    // Without the height-mesh flag the first detail triangle decides.
    const float inside[3] = { 1.0f, 5.0f, 0.5f };
    EXPECT_EQ(kNavSuccess, q.query->GetPolyHeight(cell, inside, &h));
    EXPECT_FLOAT_EQ(0.0f, h);
    // The point lies over the polygon, so only its height changes, from 5 to 0.
    EXPECT_EQ(kNavSuccess, q.query->ClosestPointOnPoly(cell, inside, pt));
    const float projected[3] = { 1.0f, 0.0f, 0.5f };
    ExpectPoint(projected, pt);

    const float outside[3] = { 3.0f, 5.0f, -1.0f };
    EXPECT_EQ(kNavSuccess, q.query->ClosestPointOnPoly(cell, outside, pt));
    const float corner[3] = { 2.0f, 0.0f, 0.0f };
    ExpectPoint(corner, pt);
    EXPECT_EQ(kNavSuccess, q.query->ClosestPointOnPolyBoundary(cell, outside, pt));
    ExpectPoint(corner, pt);
    // For a point inside the outline the boundary query returns the input as it is, with y still
    // 5, unlike ClosestPointOnPoly.
    EXPECT_EQ(kNavSuccess, q.query->ClosestPointOnPolyBoundary(cell, inside, pt));
    ExpectPoint(inside, pt);

    const PolyRef off = TestOffMeshRef(f.m.mesh, f.d, 0);
    const float mid[3] = { 3, 1, 3 };
    // The link rises from 0 to 2 and (3, 3) is its middle, so the height is 1.
    EXPECT_EQ(kNavSuccess, q.query->GetPolyHeight(off, mid, &h));
    EXPECT_NEAR(1.0f, h, 1e-5f);
    const float nearEnd[3] = { 4, 0, 4 };
    // The result is the nearer end of the link, (5, 2, 5), and not a point along it.
    EXPECT_EQ(kNavSuccess, q.query->ClosestPointOnPoly(off, nearEnd, pt));
    ExpectPoint(link.end, pt);

    const float elsewhere[3] = { 5, 0, 5 };
    // Cell (0, 0) ends at x = 2 and z = 2, so there is no height at (5, 5).
    EXPECT_EQ(kNavFailure | kNavInvalidParam, q.query->GetPolyHeight(cell, elsewhere, &h));
    EXPECT_EQ(kNavFailure | kNavInvalidParam, q.query->GetPolyHeight(0, inside, &h));

    FixedHeight provider;
    q.query->SetHeightQuery(&provider);
    EXPECT_EQ(kNavSuccess, q.query->GetPolyHeight(cell, inside, &h));
    EXPECT_FLOAT_EQ(7.0f, h);
    // The provider is destroyed before q, so the query must not keep its address.
    q.query->SetHeightQuery(nullptr);
}

TEST(NavMeshQuerySpatial, HeightMeshTilesTakeTheHighestDetailTriangle)
{
    TestTileDesc desc = GridFixture::Grid();
    desc.raisedDetail = true;
    desc.tileFlags = kTileHeightMesh;
    GridFixture f(desc);
    TestQuery q(f.m);
    // The same cell and point as in the test without the flag, which gives 0; here the raised
    // triangle wins with 1.
    const float inside[3] = { 1.0f, 0, 0.5f };
    float h = 0;
    EXPECT_EQ(kNavSuccess, q.query->GetPolyHeight(f.Cell(0, 0), inside, &h));
    EXPECT_FLOAT_EQ(1.0f, h);
}

TEST(NavMeshQuerySpatial, PortalPointsAndEdges)
{
    SplitPortalFixture f;
    const TestMesh& m = f.m;
    const TestTileDesc &a = f.a, &b = f.b;
    TestQuery q(m);
    float left[3], right[3];
    unsigned char fromType = 9, toType = 9;

    // The cells share the edge x = 2 with z from 0 to 2. Seen when walking towards +x, left is the
    // end with the larger z.
    EXPECT_EQ(kNavSuccess, q.query->GetPortalPoints(m.Cell(a, 0, 0), m.Cell(a, 1, 0), left, right, &fromType, &toType));
    const float l0[3] = { 2, 0, 2 }, r0[3] = { 2, 0, 0 };
    ExpectPoint(l0, left);
    ExpectPoint(r0, right);
    EXPECT_EQ(kPolyTypeGround, fromType);
    EXPECT_EQ(kPolyTypeGround, toType);

    // The single polygon's edge is shared by two: each portal is pulled in to its range.
    EXPECT_EQ(kNavSuccess, q.query->GetPortalPoints(m.Cell(b, 0, 0), m.Cell(a, 1, 0), left, right, nullptr, nullptr));
    EXPECT_NEAR(0.0f, left[2], 1e-4f);
    // The range is kept in 255ths of the edge, so half of the edge becomes 127 / 255 and the
    // portal ends at about 1.992 instead of 2.
    EXPECT_NEAR(4.0f * 127 / 255, right[2], 1e-4f);
    // These two cells touch only at a corner, so no portal joins them.
    EXPECT_EQ(kNavFailure | kNavInvalidParam,
              q.query->GetPortalPoints(m.Cell(a, 0, 0), m.Cell(a, 1, 1), left, right, nullptr, nullptr));

    float s[3], e[3];
    EXPECT_TRUE(q.query->GetPolyEdge(m.Cell(a, 0, 0), 3, s, e));
    // Edge 3 is the last one of the quad and closes it, running from the last vertex back to the
    // first.
    const float s3[3] = { 2, 0, 0 }, e3[3] = { 0, 0, 0 };
    ExpectPoint(s3, s);
    ExpectPoint(e3, e);
    // A quad has edges 0 to 3; an index past the end gives false.
    EXPECT_FALSE(q.query->GetPolyEdge(m.Cell(a, 0, 0), 4, s, e));
    EXPECT_FALSE(q.query->GetPolyEdge(0, 0, s, e));
}

TEST(NavMeshQuerySpatial, RaycastEndingInsideAndHittingAWall)
{
    TestMesh m;
    TestTileDesc d;
    // The tile is 4 by 4, so the two cells are 2 wide and 4 deep, with the shared edge at x = 2.
    d.cellsZ = 1;
    m.Add(d);
    TestQuery q(m);
    QueryFilter filter;
    float t, normal[3], hit[3];
    PolyRef path[4];
    int n = 0;

    const float a[3] = { 1, 0, 2 }, inside[3] = { 1.5f, 0, 2.5f };
    EXPECT_EQ(kNavSuccess, q.query->Raycast(m.Cell(d, 0, 0), a, inside, &filter, &t, normal, hit, path, &n, 4));
    // FLT_MAX reports that the ray reached its end without meeting a wall.
    EXPECT_EQ(FLT_MAX, t);
    ASSERT_EQ(1, n);
    EXPECT_EQ(m.Cell(d, 0, 0), path[0]);

    // Crossing into a linked polygon is no hit either; it only adds that polygon to the path.
    const float across[3] = { 3, 0, 3 };
    EXPECT_EQ(kNavSuccess, q.query->Raycast(m.Cell(d, 0, 0), a, across, &filter, &t, normal, hit, path, &n, 4));
    EXPECT_EQ(FLT_MAX, t);
    EXPECT_EQ(2, n);

    const float beyond[3] = { 10, 0, 2 };
    EXPECT_EQ(kNavSuccess, q.query->Raycast(m.Cell(d, 0, 0), a, beyond, &filter, &t, normal, hit, path, &n, 4));
    // The ray runs from x = 1 to x = 10 and the mesh ends at x = 4, so it stops after 3 of 9. The
    // normal points back into the mesh.
    EXPECT_NEAR(3.0f / 9.0f, t, 1e-5f);
    const float wallNormal[3] = { -1, 0, 0 }, wallHit[3] = { 4, 0, 2 };
    ExpectPoint(wallNormal, normal);
    ExpectPoint(wallHit, hit);
    EXPECT_EQ((std::vector<PolyRef>{ m.Cell(d, 0, 0), m.Cell(d, 1, 0) }), std::vector<PolyRef>(path, path + n));

    // Room for one polygon: the path keeps the first and the status tells that it was cut.
    EXPECT_EQ(kNavSuccess | kNavBufferTooSmall,
              q.query->Raycast(m.Cell(d, 0, 0), a, beyond, &filter, &t, normal, hit, path, &n, 1));
    EXPECT_EQ(1, n);

    QueryFilter blocked;
    blocked.SetIncludeFlags(2);
    EXPECT_EQ(kNavSuccess, q.query->Raycast(m.Cell(d, 0, 0), a, beyond, &blocked, &t, normal, nullptr, nullptr, nullptr, 0));
    // The neighbour fails the filter, so the shared edge at x = 2 acts as a wall, reached after 1
    // of 9. The hit point and the path are optional outputs.
    EXPECT_NEAR(1.0f / 9.0f, t, 1e-5f);
    EXPECT_EQ(kNavFailure | kNavInvalidParam, q.query->Raycast(0, a, beyond, &filter, &t, normal, hit, path, &n, 4));
}

TEST(NavMeshQuerySpatial, RaycastThroughPartialPortals)
{
    SplitPortalFixture f;
    const TestMesh& m = f.m;
    const TestTileDesc &a = f.a, &b = f.b;
    TestQuery q(m);
    QueryFilter filter;
    float t, normal[3];
    PolyRef path[4];
    int n = 0;
    // Both rays leave tile b through the same edge at x = 4. Its first portal ends near z = 2, so
    // z = 1 must lead to cell (1, 0) and z = 3 to cell (1, 1).
    const struct { float z; int cell; } cases[] = { { 1.0f, 0 }, { 3.0f, 1 } };
    for (const auto& c : cases)
    {
        const float from[3] = { 6, 0, c.z }, to[3] = { 3, 0, c.z };
        EXPECT_EQ(kNavSuccess, q.query->Raycast(m.Cell(b, 0, 0), from, to, &filter, &t, normal, nullptr, path, &n, 4));
        EXPECT_EQ(FLT_MAX, t);
        ASSERT_EQ(2, n);
        EXPECT_EQ(m.Cell(a, 1, c.cell), path[1]);
    }
}

TEST(NavMeshQuerySpatial, SurfaceCastPricesTheCrossedLength)
{
    TestMesh m;
    TestTileDesc d;
    d.cellsZ = 1;
    // The first cell has area 0 and flag 1, the second area 1 and flag 2, so price and blocking
    // can be told apart.
    d.areas = { 0, 1 };
    d.flags = { 1, 2 };
    m.Add(d);
    TestQuery q(m);
    QueryFilter filter;
    filter.SetAreaCost(1, 3.0f);
    float t, normal[3], cost;
    unsigned int hitFlags;
    const float a[3] = { 1, 0, 1 };

    const float inside[3] = { 3, 0, 1 };
    EXPECT_EQ(kNavSuccess, q.query->SurfaceCast(m.Cell(d, 0, 0), a, inside, &filter, &t, normal, &hitFlags, &cost));
    // A finished cast gives 1 here, where Raycast gives FLT_MAX, and the normal is zero.
    EXPECT_FLOAT_EQ(1.0f, t);
    // One unit in the cell of cost 1 and one in the cell of cost 3 make 4.
    EXPECT_NEAR(1.0f * 1 + 1.0f * 3, cost, 1e-4f);
    EXPECT_EQ(0.0f, navVlen(normal));

    const float beyond[3] = { 6, 0, 1 };
    EXPECT_EQ(kNavSuccess, q.query->SurfaceCast(m.Cell(d, 0, 0), a, beyond, &filter, &t, normal, &hitFlags, &cost));
    // The wall at x = 4 comes after 3 of 5 units. Only the crossed part is priced: 1 * 1 + 2 * 3 =
    // 7.
    EXPECT_NEAR(0.6f, t, 1e-5f);
    EXPECT_NEAR(1.0f * 1 + 2.0f * 3, cost, 1e-4f);
    // An outer wall has no polygon behind it, so there are no flags to report.
    EXPECT_EQ(0u, hitFlags);
    const float wallNormal[3] = { -1, 0, 0 };
    ExpectPoint(wallNormal, normal);

    QueryFilter blocked;
    // Excludes the second cell, so the cast stops at x = 2 after 1 of 5 units and reports that
    // cell's flags. The area cost is not set on this filter and not needed, since the second cell
    // is never entered.
    blocked.SetExcludeFlags(2);
    EXPECT_EQ(kNavSuccess, q.query->SurfaceCast(m.Cell(d, 0, 0), a, beyond, &blocked, &t, normal, &hitFlags, &cost));
    EXPECT_NEAR(0.2f, t, 1e-5f);
    EXPECT_NEAR(1.0f, cost, 1e-4f);
    EXPECT_EQ(2u, hitFlags);
    ExpectPoint(wallNormal, normal);
}

TEST(NavMeshQuerySpatial, ClosestEdgeFindsWallsAndImpassablePolygons)
{
    TestTileDesc desc = GridFixture::Grid();
    // Cells are numbered along x first, so index 5 is cell (2, 1), the right neighbour of the
    // centre.
    desc.flags = { 1, 1, 1, 1, 1, 4, 1, 1, 1 };
    GridFixture f(desc);
    TestQuery q(f.m);
    QueryFilter filter;
    float hit[3], normal[3];
    // Starts with a value no cell has, so the 0 expected for a wall proves that it was written.
    unsigned int flags = 99;

    const float nearWall[3] = { 1.5f, 0, 3 };
    EXPECT_EQ(kNavSuccess, q.query->FindClosestEdge(f.Cell(0, 1), nearWall, &filter, hit, normal, &flags));
    // The nearest wall is the outer edge x = 0, 1.5 away; the normal points from the wall into the
    // mesh.
    const float wallHit[3] = { 0, 0, 3 }, wallNormal[3] = { 1, 0, 0 };
    ExpectPoint(wallHit, hit);
    ExpectPoint(wallNormal, normal);
    EXPECT_EQ(0u, flags);

    QueryFilter blocked;
    // Turns cell (2, 1) into an obstacle, so its edge at x = 4, 0.5 away, becomes the closest one.
    blocked.SetExcludeFlags(4);
    const float nearBlocked[3] = { 3.5f, 0, 3 };
    EXPECT_EQ(kNavSuccess, q.query->FindClosestEdge(f.Cell(1, 1), nearBlocked, &blocked, hit, normal, &flags));
    const float blockedHit[3] = { 4, 0, 3 }, blockedNormal[3] = { -1, 0, 0 };
    ExpectPoint(blockedHit, hit);
    ExpectPoint(blockedNormal, normal);
    EXPECT_EQ(4u, flags);

    EXPECT_EQ(kNavFailure | kNavInvalidParam, q.query->FindClosestEdge(0, nearWall, &filter, hit, normal, &flags));
}

TEST(NavMeshQuerySpatial, MoveAlongSurfaceSlidesToTheNearestWallPoint)
{
    TestMesh m;
    TestTileDesc d;
    d.cellsZ = 1;
    m.Add(d);
    TestQuery q(m);
    QueryFilter filter;
    float result[3];
    PolyRef visited[8];
    int n = 0;
    const float a[3] = { 1, 0, 1 };

    const float reachable[3] = { 3, 0, 2 };
    EXPECT_EQ(kNavSuccess, q.query->MoveAlongSurface(m.Cell(d, 0, 0), a, reachable, &filter, result, visited, &n, 8));
    ExpectPoint(reachable, result);
    // The list begins with the start polygon and ends with the one that holds the result.
    EXPECT_EQ((std::vector<PolyRef>{ m.Cell(d, 0, 0), m.Cell(d, 1, 0) }), std::vector<PolyRef>(visited, visited + n));

    // The target is 2 beyond the wall at z = 0. The result is the nearest point on the mesh, (3,
    // 0, 0), and not the point where a straight line would meet the wall.
    const float beyondWall[3] = { 3, 0, -2 };
    EXPECT_EQ(kNavSuccess, q.query->MoveAlongSurface(m.Cell(d, 0, 0), a, beyondWall, &filter, result, visited, &n, 8));
    const float onWall[3] = { 3, 0, 0 };
    ExpectPoint(onWall, result);
    ASSERT_EQ(2, n);
    EXPECT_EQ(m.Cell(d, 1, 0), visited[1]);

    // The start polygon takes the only place in the list, and the missing second one is reported
    // by the flag.
    EXPECT_EQ(kNavSuccess | kNavBufferTooSmall,
              q.query->MoveAlongSurface(m.Cell(d, 0, 0), a, beyondWall, &filter, result, visited, &n, 1));
    EXPECT_EQ(1, n);
    EXPECT_EQ(m.Cell(d, 0, 0), visited[0]);
}

TEST(NavMeshQuerySpatial, LocalNeighbourhood)
{
    GridFixture f;
    TestQuery q(f.m);
    QueryFilter filter;
    PolyRef refs[16], parents[16];
    int n = 0;
    const float center[3] = { 3, 0, 3 };

    // From the centre of the middle cell its sides are 1 away and its corners about 1.414. Radius
    // 1.2 therefore reaches the four side neighbours and leaves out the diagonal ones.
    EXPECT_EQ(kNavSuccess, q.query->FindLocalNeighbourhood(f.Cell(1, 1), center, 1.2f, &filter, refs, parents, &n, 16));
    ASSERT_EQ(5, n);
    EXPECT_EQ(f.Cell(1, 1), refs[0]);
    // The start polygon was not reached from another one, so its parent is 0.
    EXPECT_EQ(0u, parents[0]);
    const std::set<PolyRef> got(refs + 1, refs + n);
    EXPECT_EQ((std::set<PolyRef>{ f.Cell(0, 1), f.Cell(2, 1), f.Cell(1, 0), f.Cell(1, 2) }), got);
    for (int i = 1; i < n; ++i)
        EXPECT_EQ(f.Cell(1, 1), parents[i]);

    // Radius 1.5 passes the corners, which brings in all nine cells. The parent list may be left
    // out.
    EXPECT_EQ(kNavSuccess, q.query->FindLocalNeighbourhood(f.Cell(1, 1), center, 1.5f, &filter, refs, nullptr, &n, 16));
    EXPECT_EQ(9, n);

    EXPECT_EQ(kNavSuccess | kNavBufferTooSmall,
              q.query->FindLocalNeighbourhood(f.Cell(1, 1), center, 1.2f, &filter, refs, parents, &n, 3));
    EXPECT_EQ(3, n);
    // With no room at all even the start polygon is dropped, but the call still counts as a
    // success.
    EXPECT_EQ(kNavSuccess | kNavBufferTooSmall,
              q.query->FindLocalNeighbourhood(f.Cell(1, 1), center, 1.2f, &filter, refs, parents, &n, 0));
    EXPECT_EQ(0, n);
}

TEST(NavMeshQuerySpatial, WallSegments)
{
    SplitPortalFixture f(0x01);
    const TestMesh& m = f.m;
    const TestTileDesc &a = f.a, &b = f.b;
    TestQuery q(m);
    QueryFilter filter;
    // Six floats per segment: the start point and then the end point.
    float segs[16 * 6];
    PolyRef refs[16];
    int n = 0;

    // A corner cell: two walls; with references also its two inner neighbours.
    EXPECT_EQ(kNavSuccess, q.query->GetPolyWallSegments(m.Cell(a, 0, 0), &filter, segs, nullptr, &n, 16));
    EXPECT_EQ(2, n);
    // Passing a reference buffer also asks for the portals. Walls carry reference 0, hence the
    // multiset, which keeps both zeros.
    EXPECT_EQ(kNavSuccess, q.query->GetPolyWallSegments(m.Cell(a, 0, 0), &filter, segs, refs, &n, 16));
    ASSERT_EQ(4, n);
    EXPECT_EQ((std::multiset<PolyRef>{ 0, 0, m.Cell(a, 0, 1), m.Cell(a, 1, 0) }), std::multiset<PolyRef>(refs, refs + n));
    EXPECT_EQ(kNavSuccess | kNavBufferTooSmall,
              q.query->GetPolyWallSegments(m.Cell(a, 0, 0), &filter, segs, refs, &n, 3));
    EXPECT_EQ(3, n);

    // The tile border of the single polygon: two portal parts, no gap.
    EXPECT_EQ(kNavSuccess, q.query->GetPolyWallSegments(m.Cell(b, 0, 0), &filter, segs, refs, &n, 16));
    int portals = 0;
    for (int i = 0; i < n; ++i)
        portals += refs[i] != 0;
    EXPECT_EQ(2, portals);
    // The two portal parts and the three other sides of the polygon.
    EXPECT_EQ(5, n);

    // An excluded neighbour leaves a gap, which is a wall.
    QueryFilter blocked;
    blocked.SetIncludeFlags(1);
    // Index 3 is cell (1, 1), the upper of the two neighbours of tile b; its flag 2 does not match
    // the filter.
    SplitPortalFixture f2(0x01, { 1, 1, 1, 2 });
    TestQuery q2(f2.m);
    EXPECT_EQ(kNavSuccess, q2.query->GetPolyWallSegments(f2.m.Cell(f2.b, 0, 0), &blocked, segs, nullptr, &n, 16));
    // Three outer sides and the gap. The portal to cell (1, 0) is missing because no references
    // were asked for.
    ASSERT_EQ(4, n);
    bool foundGap = false;
    for (int i = 0; i < n; ++i)
    {
        const float* s = &segs[i * 6];
        // The gap is the one segment with both ends on x = 4; the other walls at most start or end
        // there.
        if (std::fabs(s[0] - 4) < 1e-4f && std::fabs(s[3] - 4) < 1e-4f)
        {
            foundGap = true;
            // It begins where the remaining portal stops, at about 1.992, and runs to the end of
            // the edge at 4.
            EXPECT_NEAR(4.0f * 127 / 255, s[2], 1e-4f);
            EXPECT_NEAR(4.0f, s[5], 1e-4f);
        }
    }
    EXPECT_TRUE(foundGap);
}

TEST(NavMeshQuerySpatial, PolygonFlagsAndFilterOfReferences)
{
    TestTileDesc desc = GridFixture::Grid();
    desc.flags = { 5, 1, 1, 1, 1, 1, 1, 1, 1 };
    GridFixture f(desc);
    TestQuery q(f.m);
    EXPECT_EQ(5u, q.query->GetPolyFlags(f.Cell(0, 0)));
    // Reference 0 gives all 16 low bits, which no mask test on them would turn away, so a caller
    // cannot read this as having no flags.
    EXPECT_EQ(0xffffu, q.query->GetPolyFlags(0));
    QueryFilter filter;
    // One common bit is enough: 5 contains 4 and passes, while 1 does not.
    filter.SetIncludeFlags(4);
    EXPECT_TRUE(q.query->PassesFilter(f.Cell(0, 0), &filter));
    EXPECT_FALSE(q.query->PassesFilter(f.Cell(1, 0), &filter));
    // Must be false although the flags reported for reference 0 contain 4, so the reference itself
    // has to be checked before the flags.
    EXPECT_FALSE(q.query->PassesFilter(0, &filter));
}
}
