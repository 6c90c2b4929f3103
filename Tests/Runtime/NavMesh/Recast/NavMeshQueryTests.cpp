/*
 * Runs path searches and straight-path extraction on small grid meshes whose answers can be worked
 * out by hand. A mesh is filled with tiles, a TestQuery is attached to it, and the search runs in
 * three steps: init, update, finalize. The resulting polygon path is then fed to Straighten, which
 * turns it into corner points, flags and references. Expected references are looked up from the
 * mesh by cell, so the tests do not depend on how tiles are numbered. Statuses are mostly compared
 * whole, so an unexpected detail bit fails a test as surely as a wrong outcome.
 */
#include "Runtime/NavMesh/Recast/NavMeshQuery.h"

#include "Runtime/NavMesh/Recast/NavMath.h"
#include "Runtime/NavMesh/Recast/Private/NavMeshNode.h"
#include "Runtime/NavMesh/Recast/TiledNavMesh.h"
#include "Tests/Runtime/NavMesh/Recast/NavMeshTestBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace
{
// Holds the outputs of one FindStraightPath call. Entries at or beyond count carry no result, and
// flags and refs start uninitialised, so check count before indexing.
struct StraightPath
{
    NavStatus status = 0;
    int count = 0;
    float points[16 * 3];
    unsigned char flags[16];
    PolyRef refs[16];
};

// The capacity must not exceed 16, the length of the arrays in StraightPath. Smaller values
// provoke truncation on purpose.
StraightPath Straighten(const NavMeshQuery* q, const float* a, const float* b, const std::vector<PolyRef>& path,
                        int capacity = 16)
{
    StraightPath s;
    std::memset(s.points, 0, sizeof(s.points));
    s.status = q->FindStraightPath(a, b, path.data(), int(path.size()), s.points, s.flags, s.refs, &s.count, capacity);
    return s;
}

// Three 4 x 4 tiles in a row, one polygon each.
struct StripFixture
{
    // With the default tile size of 4, tile x spans 4x to 4x + 4, so the portals lie at x = 4 and
    // x = 8 and the polygon centres at x = 2, 6 and 10.
    StripFixture()
    {
        for (int x = 0; x < 3; ++x)
        {
            tiles[x].x = x;
            tiles[x].cellsX = tiles[x].cellsZ = 1;
            m.Add(tiles[x]);
        }
    }
    PolyRef Poly(int x) const { return m.Cell(tiles[x], 0, 0); }
    TestMesh m;
    TestTileDesc tiles[3];
};

// 3 x 3 cells of size 2 without (1, 1) and (1, 2): a U from (0, 2) round to (2, 2).
struct UFixture
{
    UFixture() : m(TestParams(6.0f))
    {
        d.cellsX = d.cellsZ = 3;
        // Indexed as k * 3 + i: entry 4 is cell (1, 1) and entry 7 is cell (1, 2).
        d.holes = { false, false, false, false, true, false, false, true, false };
        m.Add(d);
    }
    // The only route through the U, from start to end. Tests compare against it and also pass it
    // in as an existing path.
    std::vector<PolyRef> Path() const
    {
        return { m.Cell(d, 0, 2), m.Cell(d, 0, 1), m.Cell(d, 0, 0), m.Cell(d, 1, 0),
                 m.Cell(d, 2, 0), m.Cell(d, 2, 1), m.Cell(d, 2, 2) };
    }
    TestMesh m;
    TestTileDesc d;
    const float start[3] = { 1, 0, 5 };
    const float end[3] = { 5, 0, 5 };
};

// Rejected arguments come first, then repeated Init calls on one query object. A pool of 256 nodes
// gets 64 hash buckets, a quarter of its size.
TEST(NavMeshQuery, InitValidatesAndReusesPools)
{
    TestMesh m;
    NavMeshQuery* q = CreateNavMeshQuery();
    EXPECT_EQ(kNavFailure | kNavInvalidParam, q->Init(nullptr, 16));
    EXPECT_EQ(kNavFailure | kNavInvalidParam, q->Init(m.mesh, 0));
    EXPECT_EQ(kNavFailure | kNavInvalidParam, q->Init(m.mesh, 65536));
    ASSERT_EQ(kNavSuccess, q->Init(m.mesh, 256));
    const NodePool* pool = q->GetNodePool();
    EXPECT_EQ(256, pool->GetMaxNodes());
    EXPECT_EQ(64, pool->GetHashSize());
    ASSERT_EQ(kNavSuccess, q->Init(m.mesh, 100));
    // 256 nodes already cover a request for 100, so Init has to keep the same pool object.
    EXPECT_EQ(pool, q->GetNodePool());
    ASSERT_EQ(kNavSuccess, q->Init(m.mesh, 3));
    EXPECT_EQ(m.mesh, q->GetAttachedNavMesh());
    DestroyNavMeshQuery(q);
}

// The line from x = 2 to x = 10 at z = 2 passes through both portals without bending, so three
// polygons reduce to two points.
TEST(NavMeshQuery, PathOverAThreeTileStripCrossesBothPortals)
{
    StripFixture f;
    TestQuery q(f.m);
    const float a[3] = { 2, 0, 2 }, b[3] = { 10, 0, 2 };
    EXPECT_EQ(kNavSuccess, q.FindPath(f.Poly(0), f.Poly(2), a, b, QueryFilter()));
    EXPECT_EQ((std::vector<PolyRef>{ f.Poly(0), f.Poly(1), f.Poly(2) }), q.path);

    const StraightPath s = Straighten(q.query, a, b, q.path);
    EXPECT_EQ(kNavSuccess, s.status);
    ASSERT_EQ(2, s.count);
    ExpectPoint(a, &s.points[0]);
    ExpectPoint(b, &s.points[3]);
    EXPECT_EQ(kStraightPathStart, s.flags[0]);
    EXPECT_EQ(kStraightPathEnd, s.flags[1]);
    EXPECT_EQ(f.Poly(0), s.refs[0]);
    // The end point leads into no further polygon, so its reference is 0.
    EXPECT_EQ(0u, s.refs[1]);
}

TEST(NavMeshQuery, PathBufferCutsAreReported)
{
    StripFixture f;
    TestQuery q(f.m);
    const float a[3] = { 2, 0, 2 }, b[3] = { 10, 0, 2 };
    // Two slots keep the first two polygons, counted from the start; the tail is what gets
    // dropped.
    EXPECT_EQ(kNavSuccess | kNavBufferTooSmall, q.FindPath(f.Poly(0), f.Poly(2), a, b, QueryFilter(), 2));
    EXPECT_EQ((std::vector<PolyRef>{ f.Poly(0), f.Poly(1) }), q.path);
    // A path that fills the buffer exactly is flagged as well: three polygons in three slots. A
    // caller who wants a plain success needs one spare slot.
    EXPECT_EQ(kNavSuccess | kNavBufferTooSmall, q.FindPath(f.Poly(0), f.Poly(2), a, b, QueryFilter(), 3));
    EXPECT_EQ(3u, q.path.size());
}

// With equal start and end references the search is finished at init, which returns success
// instead of in progress. Update and finalize must still work and give that one polygon.
TEST(NavMeshQuery, StartInTheEndPolygon)
{
    StripFixture f;
    TestQuery q(f.m);
    const float a[3] = { 1, 0, 1 }, b[3] = { 3, 0, 3 };
    QueryFilter filter;
    EXPECT_EQ(kNavSuccess, q.query->InitSlicedFindPath(f.Poly(1), f.Poly(1), a, b, &filter));
    EXPECT_EQ(kNavSuccess, q.query->UpdateSlicedFindPath(10, nullptr));
    PolyRef path[4];
    int n = 0;
    EXPECT_EQ(kNavSuccess, q.query->FinalizeSlicedFindPath(path, &n, 4));
    ASSERT_EQ(1, n);
    EXPECT_EQ(f.Poly(1), path[0]);
}

TEST(NavMeshQuery, InvalidReferencesFailTheSearch)
{
    StripFixture f;
    TestQuery q(f.m);
    QueryFilter filter;
    const float a[3] = { 1, 0, 1 };
    // Changes the high bits and keeps the low polygon index, giving a reference the mesh must
    // refuse although the polygon exists.
    const PolyRef stale = f.Poly(1) + (1u << 30);
    EXPECT_EQ(kNavFailure | kNavInvalidParam, q.query->InitSlicedFindPath(0, f.Poly(1), a, a, &filter));
    EXPECT_EQ(kNavFailure | kNavInvalidParam, q.query->InitSlicedFindPath(f.Poly(0), stale, a, a, &filter));
    // A failed init leaves the query in a failed state, so the later steps report failure instead
    // of continuing an earlier search.
    EXPECT_EQ(kNavFailure, q.query->UpdateSlicedFindPath(10, nullptr));
    PolyRef path[4];
    // Starts non-zero to prove that a failing finalize resets the count.
    int n = 5;
    EXPECT_EQ(kNavFailure, q.query->FinalizeSlicedFindPath(path, &n, 4));
    EXPECT_EQ(0, n);
}

// Cells are 2 wide, and the hole at x = 4 to 6 separates cell 3 from the rest. The search runs dry
// and returns the route to cell 1, the reached polygon nearest to the end.
TEST(NavMeshQuery, UnreachableEndGivesAPartialPathToTheClosestPolygon)
{
    TestMesh m(TestParams(8.0f));
    TestTileDesc d;
    d.cellsX = 4;
    d.cellsZ = 1;
    d.holes = { false, false, true, false };
    m.Add(d);
    TestQuery q(m);
    const float a[3] = { 1, 0, 4 }, b[3] = { 7, 0, 4 };
    EXPECT_EQ(kNavSuccess | kNavPartialResult, q.FindPath(m.Cell(d, 0, 0), m.Cell(d, 3, 0), a, b, QueryFilter()));
    EXPECT_EQ((std::vector<PolyRef>{ m.Cell(d, 0, 0), m.Cell(d, 1, 0) }), q.path);
}

// The corridor is 100 cells long but the pool holds 64 nodes, so the end cannot be reached. The
// path buffer of 128 is larger than the corridor, which keeps truncation out of the result.
TEST(NavMeshQuery, RunningOutOfNodesIsReported)
{
    TestMesh m(TestParams(100.0f));
    TestTileDesc d;
    d.cellsX = 100;
    d.cellsZ = 1;
    d.bvTree = false;
    m.Add(d);
    TestQuery q(m, 64);
    const float a[3] = { 0.5f, 0, 50 }, b[3] = { 99.5f, 0, 50 };
    const NavStatus status = q.FindPath(m.Cell(d, 0, 0), m.Cell(d, 99, 0), a, b, QueryFilter(), 128);
    EXPECT_TRUE(NavStatusSucceed(status));
    EXPECT_TRUE(NavStatusDetail(status, kNavOutOfNodes));
    EXPECT_TRUE(NavStatusDetail(status, kNavPartialResult));
    ASSERT_FALSE(q.path.empty());
    EXPECT_EQ(m.Cell(d, 0, 0), q.path.front());
    EXPECT_NE(m.Cell(d, 99, 0), q.path.back());
}

// The hole covers x = 2 to 4 and z = 2 to 6, so the shortest line from (1, 5) to (5, 5) bends at
// its corners (2, 2) and (4, 2).
TEST(NavMeshQuery, StraightPathTurnsAroundTheCorners)
{
    UFixture f;
    TestQuery q(f.m);
    ASSERT_EQ(kNavSuccess, q.FindPath(f.m.Cell(f.d, 0, 2), f.m.Cell(f.d, 2, 2), f.start, f.end, QueryFilter()));
    EXPECT_EQ(f.Path(), q.path);

    const StraightPath s = Straighten(q.query, f.start, f.end, q.path);
    EXPECT_EQ(kNavSuccess, s.status);
    ASSERT_EQ(4, s.count);
    const float c1[3] = { 2, 0, 2 }, c2[3] = { 4, 0, 2 };
    ExpectPoint(f.start, &s.points[0]);
    ExpectPoint(c1, &s.points[3]);
    ExpectPoint(c2, &s.points[6]);
    ExpectPoint(f.end, &s.points[9]);
    const unsigned char flags[4] = { kStraightPathStart, 0, 0, kStraightPathEnd };
    EXPECT_EQ(0, std::memcmp(flags, s.flags, 4));

    // Two slots hold the start and the first corner. The status tells the caller that the last
    // point is not the end.
    const StraightPath cut = Straighten(q.query, f.start, f.end, q.path, 2);
    EXPECT_EQ(kNavSuccess | kNavBufferTooSmall, cut.status);
    EXPECT_EQ(2, cut.count);
    ExpectPoint(c1, &cut.points[3]);

    const StraightPath one = Straighten(q.query, f.start, f.end, q.path, 1);
    EXPECT_EQ(kNavSuccess | kNavBufferTooSmall, one.status);
    EXPECT_EQ(1, one.count);
    EXPECT_EQ(kStraightPathStart, one.flags[0]);

    // No room for even the start point, or a path beginning with reference 0, is refused outright.
    EXPECT_EQ(kNavFailure | kNavInvalidParam, Straighten(q.query, f.start, f.end, q.path, 0).status);
    EXPECT_EQ(kNavFailure | kNavInvalidParam, Straighten(q.query, f.start, f.end, { 0 }).status);
}

// The walk cannot pass the bad second reference, so the end is clamped to the polygon before it.
// The nearest point of x = 0 to 4, z = 0 to 4 to (10, 3) is (4, 3), whereas the direct line would
// cross x = 4 at z = 2.25.
TEST(NavMeshQuery, StraightPathStopsAtAStaleReference)
{
    StripFixture f;
    TestQuery q(f.m);
    const float a[3] = { 2, 0, 2 }, b[3] = { 10, 0, 3 };
    const std::vector<PolyRef> path = { f.Poly(0), f.Poly(1) + (1u << 30), f.Poly(2) };
    const StraightPath s = Straighten(q.query, a, b, path);
    EXPECT_EQ(kNavSuccess, s.status);
    ASSERT_EQ(2, s.count);
    const float boundary[3] = { 4, 0, 3 };
    ExpectPoint(boundary, &s.points[3]);
    // The status is still plain success, so the absent end flag is what shows that the target was
    // not reached.
    EXPECT_EQ(0, s.flags[1]);
    EXPECT_EQ(f.Poly(0), s.refs[1]);
}

TEST(NavMeshQuery, SlicedSearchMatchesTheCompleteOneAndIsDeterministic)
{
    UFixture f;
    TestQuery whole(f.m), sliced(f.m);
    QueryFilter filter;
    const PolyRef s = f.m.Cell(f.d, 0, 2), e = f.m.Cell(f.d, 2, 2);
    ASSERT_EQ(kNavSuccess, whole.FindPath(s, e, f.start, f.end, filter));

    ASSERT_EQ(kNavInProgress, sliced.query->InitSlicedFindPath(s, e, f.start, f.end, &filter));
    int slices = 0;
    NavStatus status = kNavInProgress;
    // One iteration is allowed per slice. The U is a chain of seven cells without branches, so the
    // search ends on the seventh slice.
    while (NavStatusInProgress(status))
    {
        int done = 0;
        status = sliced.query->UpdateSlicedFindPath(1, &done);
        EXPECT_EQ(1, done);
        ++slices;
    }
    EXPECT_EQ(kNavSuccess, status);
    EXPECT_EQ(7, slices);
    // Updating a finished search must repeat its status.
    EXPECT_EQ(status, sliced.query->UpdateSlicedFindPath(1, nullptr));
    PolyRef path[8];
    int n = 0;
    ASSERT_EQ(kNavSuccess, sliced.query->FinalizeSlicedFindPath(path, &n, 8));
    EXPECT_EQ(whole.path, std::vector<PolyRef>(path, path + n));

    for (int run = 0; run < 3; ++run)
    {
        TestQuery again(f.m);
        ASSERT_EQ(kNavSuccess, again.FindPath(s, e, f.start, f.end, filter));
        EXPECT_EQ(whole.path, again.path);
        const StraightPath x = Straighten(whole.query, f.start, f.end, whole.path);
        const StraightPath y = Straighten(again.query, f.start, f.end, again.path);
        ASSERT_EQ(x.count, y.count);
        // Compares the bytes, without a tolerance, because equal searches must give identical
        // floats. The counts are asserted equal first, so the length fits both.
        EXPECT_EQ(0, std::memcmp(x.points, y.points, sizeof(float) * 3 * size_t(x.count)));
    }
}

TEST(NavMeshQuery, PartialFinishEndsAtTheLastReachedPolygonOfTheOldPath)
{
    UFixture f;
    TestQuery q(f.m);
    QueryFilter filter;
    const std::vector<PolyRef> existing = f.Path();
    ASSERT_EQ(kNavInProgress, q.query->InitSlicedFindPath(existing[0], existing[6], f.start, f.end, &filter));
    // Two iterations expand the first two cells, and expanding the second discovers the third.
    // That is why the result below has three polygons.
    EXPECT_EQ(kNavInProgress, q.query->UpdateSlicedFindPath(2, nullptr));
    PolyRef path[8];
    int n = 0;
    // An empty old path is refused, but the search must survive, since the next call finishes it.
    EXPECT_EQ(kNavFailure, q.query->FinalizeSlicedFindPathPartial(existing.data(), 0, path, &n, 8));
    EXPECT_EQ(kNavSuccess, q.query->FinalizeSlicedFindPathPartial(existing.data(), 7, path, &n, 8));
    EXPECT_EQ(std::vector<PolyRef>(existing.begin(), existing.begin() + 3), std::vector<PolyRef>(path, path + n));
    // The search state is gone after finishing.
    EXPECT_EQ(kNavFailure, q.query->FinalizeSlicedFindPath(path, &n, 8));
}

TEST(NavMeshQuery, AreaCostsAndFlagsSteerThePath)
{
    TestMesh m(TestParams(6.0f));
    TestTileDesc d;
    d.cellsX = d.cellsZ = 3;
    d.areas = { 0, 0, 0, 0, 1, 0, 0, 0, 0 };
    // The centre cell has bits 1 and 2 set, the others just bit 1, so excluding bit 2 removes the
    // centre alone.
    d.flags = { 1, 1, 1, 1, 3, 1, 1, 1, 1 };
    m.Add(d);
    TestQuery q(m);
    const float a[3] = { 1, 0, 3 }, b[3] = { 5, 0, 3 };
    const PolyRef center = m.Cell(d, 1, 1);
    auto passesCenter = [&]() { return std::find(q.path.begin(), q.path.end(), center) != q.path.end(); };

    QueryFilter filter;
    ASSERT_EQ(kNavSuccess, q.FindPath(m.Cell(d, 0, 1), m.Cell(d, 2, 1), a, b, filter));
    EXPECT_EQ(3u, q.path.size());
    EXPECT_TRUE(passesCenter());

    // Crossing the 2 units of the centre now weighs 20, more than walking round it. The detours on
    // either side are mirror images, so the test checks the length and the centre, not which side
    // was taken.
    filter.SetAreaCost(1, 10.0f);
    ASSERT_EQ(kNavSuccess, q.FindPath(m.Cell(d, 0, 1), m.Cell(d, 2, 1), a, b, filter));
    EXPECT_EQ(5u, q.path.size());
    EXPECT_FALSE(passesCenter());

    QueryFilter exclude;
    exclude.SetExcludeFlags(2);
    ASSERT_EQ(kNavSuccess, q.FindPath(m.Cell(d, 0, 1), m.Cell(d, 2, 1), a, b, exclude));
    EXPECT_FALSE(passesCenter());
}

// The middle cell is a hole, and the link from x = 1.5 to x = 4.5 is the only way across. It
// appears in the path as a polygon of its own.
TEST(NavMeshQuery, OffMeshConnectionsJoinIslands)
{
    TestMesh m(TestParams(6.0f));
    TestTileDesc d;
    d.cellsX = 3;
    d.cellsZ = 1;
    d.holes = { false, true, false };
    TestOffMeshLink link;
    navVset(link.start, 1.5f, 0, 3);
    navVset(link.end, 4.5f, 0, 3);
    d.offMesh.push_back(link);
    m.Add(d);
    TestQuery q(m);
    const float a[3] = { 1, 0, 3 }, b[3] = { 5, 0, 3 };
    const PolyRef off = TestOffMeshRef(m.mesh, d, 0);

    ASSERT_EQ(kNavSuccess, q.FindPath(m.Cell(d, 0, 0), m.Cell(d, 2, 0), a, b, QueryFilter()));
    EXPECT_EQ((std::vector<PolyRef>{ m.Cell(d, 0, 0), off, m.Cell(d, 2, 0) }), q.path);

    const StraightPath s = Straighten(q.query, a, b, q.path);
    EXPECT_EQ(kNavSuccess, s.status);
    ASSERT_EQ(4, s.count);
    // The flag and the link's reference sit on the point where the link is entered; the next point
    // is where it lands.
    EXPECT_EQ(kStraightPathOffMeshConnection, s.flags[1]);
    EXPECT_EQ(off, s.refs[1]);
    ExpectPoint(link.start, &s.points[3]);
    ExpectPoint(link.end, &s.points[6]);
    EXPECT_EQ(kStraightPathEnd, s.flags[3]);

    // A deactivated connection no longer passes the filter.
    ASSERT_EQ(kNavSuccess, m.mesh->SetOffMeshConnectionActivated(off, false));
    // Without the link the search cannot leave the first cell, so the path shrinks to that cell
    // and is marked partial.
    EXPECT_EQ(kNavSuccess | kNavPartialResult,
              q.FindPath(m.Cell(d, 0, 0), m.Cell(d, 2, 0), a, b, QueryFilter()));
    EXPECT_EQ(std::vector<PolyRef>{ m.Cell(d, 0, 0) }, q.path);
}
}
