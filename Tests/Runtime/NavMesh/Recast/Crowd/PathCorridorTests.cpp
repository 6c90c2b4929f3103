/*
 * Checks the polygon path an agent follows: resetting it, moving either end, finding corners,
 * crossing off-mesh links, shortening it and merging in visited polygons. Most tests build a small
 * mesh, Reset the corridor to a first polygon and position, pass a path to SetCorridor and compare
 * PathOf after one operation. StripFixture does this for a row of cells; its Build must run before
 * the query or corridor is used, because only there is the tile added to the mesh. The merge
 * functions run on plain arrays and need no mesh.
 */
#include "Runtime/NavMesh/Recast/Crowd/PathCorridor.h"

#include "Runtime/NavMesh/Recast/NavMath.h"
#include "Runtime/NavMesh/Recast/NavMeshQuery.h"
#include "Runtime/NavMesh/Recast/TiledNavMesh.h"
#include "Tests/Runtime/NavMesh/Recast/Crowd/CrowdTestMesh.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

// A row of square cells along x, one unit each.
TestTileDesc Strip(int cells)
{
    TestTileDesc desc;
    desc.cellsX = cells;
    desc.cellsZ = 1;
    return desc;
}

// Crosses the gap of a strip whose cells 1 and 2 are missing.
TestOffMeshLink GapLink()
{
    TestOffMeshLink link;
    // The gap runs from x = 1 to x = 3, so each end of the link lies 0.1 inside a cell that
    // exists.
    navVset(link.start, 0.9f, 0, 2);
    navVset(link.end, 3.1f, 0, 2);
    return link;
}

// The tile is made as wide as its number of cells, which gives each cell a width of one unit.
// Members are destroyed in reverse order, so the corridor and the query go before the mesh they
// were set up with.
struct StripFixture
{
    explicit StripFixture(int cells, std::vector<bool> holes = {})
        : desc(Strip(cells))
        , mesh(TestParams(float(cells)))
        , query(nullptr)
    {
        desc.holes = holes;
    }

    // This is separate from the constructor because ASSERT macros need a function that returns
    // void. The links must be in the description before mesh.Add turns it into a tile.
    void Build(const std::vector<TestOffMeshLink>& links = {})
    {
        desc.offMesh = links;
        ASSERT_TRUE(NavStatusSucceed(mesh.Add(desc)));
        query.reset(new TestQuery(mesh));
        ASSERT_TRUE(NavStatusSucceed(query->initStatus));
        ASSERT_TRUE(corridor.Init(mesh.mesh, 256));
    }

    PolyRef Cell(int i) const { return mesh.Cell(desc, i, 0); }
    void Center(int i, float* out) const { TestCellCenter(mesh.params, desc, i, 0, out); }

    // The corridor at the centre of the first polygon, heading for the centre of targetCell.
    void SetPath(const std::vector<PolyRef>& path, int targetCell)
    {
        float start[3], target[3];
        Center(0, start);
        Center(targetCell, target);
        // Reset comes first because it sets the position and the change snapshot, which
        // SetCorridor leaves alone. It also makes a path of one polygon with the target at the
        // start, and SetCorridor then replaces both. The path must not be empty, since path[0] is
        // read.
        corridor.Reset(path[0], start);
        corridor.SetCorridor(target, path.data(), int(path.size()), false);
    }

    TestTileDesc desc;
    TestMesh mesh;
    std::unique_ptr<TestQuery> query;
    PathCorridor corridor;
    QueryFilter filter;
};
}

TEST(PathCorridor, InitResetAndFlags)
{
    StripFixture f(4);
    f.Build();
    PathCorridor& c = f.corridor;
    EXPECT_EQ(c.GetPathCount(), 0);
    EXPECT_EQ(c.GetMaxPath(), 256);
    EXPECT_TRUE(c.IsValid());
    EXPECT_FALSE(c.IsPartial());
    // Init already takes the mesh's change counter, so a new corridor does not count as stale.
    EXPECT_EQ(c.GetStateSnapshot(), f.mesh.mesh->GetChangeCounter());

    float p[3];
    f.Center(1, p);
    c.Reset(f.Cell(1), p);
    EXPECT_EQ(PathOf(c), std::vector<PolyRef>({ f.Cell(1) }));
    EXPECT_EQ(c.GetPos()[0], p[0]);
    EXPECT_EQ(c.GetTarget()[0], p[0]);

    c.MarkStale();
    EXPECT_EQ(c.GetStateSnapshot(), 0u);
    c.SetPartial(true);
    c.SetValid(false);
    EXPECT_TRUE(c.IsPartial());
    EXPECT_FALSE(c.IsValid());
    // One Reset undoes all three changes above: the stale snapshot, the partial mark and the
    // invalid mark.
    c.Reset(f.Cell(0), p);
    EXPECT_TRUE(c.IsValid());
    EXPECT_FALSE(c.IsPartial());
    EXPECT_EQ(c.GetStateSnapshot(), f.mesh.mesh->GetChangeCounter());

    // Setting a corridor leaves the change snapshot alone and cuts at the capacity.
    c.MarkStale();
    // 300 entries against a capacity of 256; the last 44 are dropped without an error.
    std::vector<PolyRef> longPath(300, f.Cell(0));
    c.SetCorridor(p, longPath.data(), int(longPath.size()), true);
    EXPECT_EQ(c.GetPathCount(), 256);
    EXPECT_TRUE(c.IsPartial());
    EXPECT_TRUE(c.IsValid());
    EXPECT_EQ(c.GetStateSnapshot(), 0u);

    c.Release();
    EXPECT_EQ(c.GetPathCount(), 0);
    EXPECT_EQ(c.GetMaxPath(), 0);
    // An empty path reports 0 as its first polygon instead of reading the freed array.
    EXPECT_EQ(c.GetFirstPoly(), 0u);
}

TEST(PathCorridor, InitFailsWithoutMemory)
{
    PathCorridor c;
    bool ok;
    {
        TestAllocFailure noMemory(0);
        // A null mesh is enough here, as Init is expected to fail.
        ok = c.Init(nullptr, 16);
    }
    EXPECT_FALSE(ok);
    // The normal allocator is back by now, so the capacity of 0 alone makes this fail.
    EXPECT_FALSE(c.Init(nullptr, 0));
}

TEST(PathCorridor, MovePositionPatchesTheStartOfThePath)
{
    StripFixture f(4);
    f.Build();
    PathCorridor& c = f.corridor;
    f.SetPath({ f.Cell(0), f.Cell(1), f.Cell(2), f.Cell(3) }, 3);
    float p0[3], p1[3];
    f.Center(0, p0);
    f.Center(1, p1);

    // Crossing into the next polygon drops the one left behind.
    c.MovePosition(p1, f.query->query, &f.filter);
    // The move visits cells 0 and 1. Cell 1 is the furthest one shared with the path, so
    // everything before it goes.
    EXPECT_EQ(PathOf(c), std::vector<PolyRef>({ f.Cell(1), f.Cell(2), f.Cell(3) }));
    EXPECT_FLOAT_EQ(c.GetPos()[0], p1[0]);
    EXPECT_FLOAT_EQ(c.GetPos()[2], p1[2]);

    // Going back puts it in front again.
    c.MovePosition(p0, f.query->query, &f.filter);
    // This time cells 1 and 0 are visited; cell 0 is not in the path and is put in front of the
    // shared cell 1.
    EXPECT_EQ(PathOf(c), std::vector<PolyRef>({ f.Cell(0), f.Cell(1), f.Cell(2), f.Cell(3) }));

    // A point off the mesh stops at its border.
    const float outside[3] = { -3.0f, 0, p0[2] };
    c.MovePosition(outside, f.query->query, &f.filter);
    EXPECT_NEAR(c.GetPos()[0], 0.0f, 1e-5f);
    EXPECT_EQ(c.GetFirstPoly(), f.Cell(0));
}

TEST(PathCorridor, MoveTargetPositionExtendsTheEnd)
{
    StripFixture f(4);
    f.Build();
    PathCorridor& c = f.corridor;
    f.SetPath({ f.Cell(0), f.Cell(1) }, 1);
    float p3[3];
    f.Center(3, p3);

    c.MoveTargetPosition(p3, f.query->query, &f.filter);
    // The target walks from cell 1 through 2 to 3, and the cells after the shared one are
    // appended.
    EXPECT_EQ(PathOf(c), std::vector<PolyRef>({ f.Cell(0), f.Cell(1), f.Cell(2), f.Cell(3) }));
    EXPECT_FLOAT_EQ(c.GetTarget()[0], p3[0]);

    c.SnapToTarget();
    // Only the last polygon is kept, and the position becomes the target.
    EXPECT_EQ(PathOf(c), std::vector<PolyRef>({ f.Cell(3) }));
    EXPECT_FLOAT_EQ(c.GetPos()[0], p3[0]);
}

TEST(PathCorridor, FindCornersDropsACornerTheAgentStandsOn)
{
    // Cells (0,0), (1,0) and (0,1) of a 2 x 2 tile; the corner of the hole at (2, 2) is the way round.
    TestTileDesc desc;
    desc.holes = { false, false, false, true };
    TestMesh mesh;
    ASSERT_TRUE(NavStatusSucceed(mesh.Add(desc)));
    TestQuery q(mesh);
    QueryFilter filter;
    PathCorridor c;
    ASSERT_TRUE(c.Init(mesh.mesh, 64));
    // The path runs from the lower right cell through the lower left to the upper left, so it has
    // to bend round (2, 2).
    const PolyRef path[] = { mesh.Cell(desc, 1, 0), mesh.Cell(desc, 0, 0), mesh.Cell(desc, 0, 1) };
    const float target[3] = { 1.9f, 0, 3.9f };

    struct Case
    {
        float x, z;
        int expected;
    };
    // The first position is about 0.14 from the corner. The second is off by 0.0035 on both axes,
    // which gives sqrt(2) * 0.0035, or about 0.005.
    const Case cases[] = {
        { 2.1f, 1.9f, 2 },       // the corner lies ahead
        { 2.0035f, 1.9965f, 1 }, // 0.005 away: passed
    };
    for (const Case& cs : cases)
    {
        const float pos[3] = { cs.x, 0, cs.z };
        c.Reset(path[0], pos);
        c.SetCorridor(target, path, 3, false);
        float verts[4 * 3];
        unsigned char flags[4];
        PolyRef refs[4];
        const int n = c.FindCorners(verts, flags, refs, 4, q.query, &filter);
        // The count has to be right before n - 1 can serve as an index.
        ASSERT_EQ(n, cs.expected) << cs.x;
        EXPECT_EQ(flags[n - 1], kStraightPathEnd);
        EXPECT_FLOAT_EQ(verts[(n - 1) * 3 + 0], target[0]);
        EXPECT_FLOAT_EQ(verts[(n - 1) * 3 + 2], target[2]);
        if (n == 2)
        {
            EXPECT_NEAR(verts[0], 2.0f, 1e-5f);
            EXPECT_NEAR(verts[2], 2.0f, 1e-5f);
        }
    }
}

TEST(PathCorridor, FindCornersKeepsANearOffMeshStartAndStopsThere)
{
    StripFixture f(4, { false, true, true, false });
    f.Build({ GapLink() });
    const PolyRef offMesh = TestOffMeshRef(f.mesh.mesh, f.desc, 0);
    const PolyRef path[] = { f.Cell(0), offMesh, f.Cell(3) };
    float target[3];
    f.Center(3, target);

    // The agent is 0.005 from the start of the link, as close as to the corner dropped in the
    // previous test. A link start has to be kept all the same, because the agent must learn that
    // it is to cross there. The list also ends at it, so the target beyond the gap is not reported
    // and n is 1.
    const float pos[3] = { 0.895f, 0, 2 };
    f.corridor.Reset(path[0], pos);
    f.corridor.SetCorridor(target, path, 3, false);
    float verts[4 * 3];
    unsigned char flags[4];
    PolyRef refs[4];
    const int n = f.corridor.FindCorners(verts, flags, refs, 4, f.query->query, &f.filter);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(flags[0], kStraightPathOffMeshConnection);
    EXPECT_EQ(refs[0], offMesh);
    EXPECT_FLOAT_EQ(verts[0], 0.9f);
}

TEST(PathCorridor, MoveOverOffmeshConnection)
{
    StripFixture f(4, { false, true, true, false });
    f.Build({ GapLink() });
    const PolyRef offMesh = TestOffMeshRef(f.mesh.mesh, f.desc, 0);
    PolyRef refs[2];
    float start[3], end[3];

    // Not in the path: nothing changes.
    const std::vector<PolyRef> groundOnly = { f.Cell(0), f.Cell(3) };
    f.SetPath(groundOnly, 3);
    EXPECT_FALSE(f.corridor.MoveOverOffmeshConnection(offMesh, refs, start, end, f.query->query));
    EXPECT_EQ(PathOf(f.corridor), groundOnly);

    // A connection that ends the path leaves it alone.
    f.SetPath({ f.Cell(0), offMesh }, 3);
    // Nothing follows the link, so after crossing it no polygon would be left to stand on; the
    // call fails and both entries stay.
    EXPECT_FALSE(f.corridor.MoveOverOffmeshConnection(offMesh, refs, start, end, f.query->query));
    EXPECT_EQ(f.corridor.GetPathCount(), 2);

    f.SetPath({ f.Cell(0), offMesh, f.Cell(3) }, 3);
    ASSERT_TRUE(f.corridor.MoveOverOffmeshConnection(offMesh, refs, start, end, f.query->query));
    // The references returned are the polygon before the link and the link itself. Both leave the
    // path together with everything in front of them, and the position jumps to the far end.
    EXPECT_EQ(refs[0], f.Cell(0));
    EXPECT_EQ(refs[1], offMesh);
    EXPECT_FLOAT_EQ(start[0], 0.9f);
    EXPECT_FLOAT_EQ(end[0], 3.1f);
    EXPECT_FLOAT_EQ(f.corridor.GetPos()[0], 3.1f);
    EXPECT_EQ(PathOf(f.corridor), std::vector<PolyRef>({ f.Cell(3) }));
}

TEST(PathCorridor, OptimizePathVisibilityShortcutsWhatTheRaySees)
{
    // 3 x 2 cells of 2 units; the path goes round through the upper row.
    for (bool blocked : { false, true })
    {
        TestTileDesc desc;
        desc.cellsX = 3;
        desc.cellsZ = 2;
        if (blocked)
            desc.holes = { false, true, false, false, false, false };
        TestMesh mesh(TestParams(6.0f));
        ASSERT_TRUE(NavStatusSucceed(mesh.Add(desc)));
        TestQuery q(mesh);
        QueryFilter filter;
        PathCorridor c;
        ASSERT_TRUE(c.Init(mesh.mesh, 64));
        const std::vector<PolyRef> path = { mesh.Cell(desc, 0, 0), mesh.Cell(desc, 0, 1), mesh.Cell(desc, 1, 1),
                                            mesh.Cell(desc, 2, 1), mesh.Cell(desc, 2, 0) };
        const float pos[3] = { 1, 0, 1 };
        const float target[3] = { 5, 0, 1 };
        c.Reset(path[0], pos);
        c.SetCorridor(target, path.data(), int(path.size()), false);
        // The ray runs from (1, 1) to (5, 1) along the lower row. When it gets through, it visits
        // the three lower cells, and these replace the path up to the shared cell (2, 0). With the
        // hole it stops at x = 2 in the first cell, which offers no shortcut, so the path must
        // stay as it was.
        c.OptimizePathVisibility(target, 4.0f, q.query, &filter);
        if (blocked)
            EXPECT_EQ(PathOf(c), path);
        else
            EXPECT_EQ(PathOf(c), std::vector<PolyRef>({ mesh.Cell(desc, 0, 0), mesh.Cell(desc, 1, 0),
                                                        mesh.Cell(desc, 2, 0) }));
    }
}

TEST(PathCorridor, OptimizePathTopology)
{
    // A detour round a 2 x 2 tile is replaced by the direct way.
    {
        TestTileDesc desc;
        TestMesh mesh;
        ASSERT_TRUE(NavStatusSucceed(mesh.Add(desc)));
        TestQuery q(mesh);
        QueryFilter filter;
        PathCorridor c;
        ASSERT_TRUE(c.Init(mesh.mesh, 64));
        const PolyRef path[] = { mesh.Cell(desc, 0, 0), mesh.Cell(desc, 0, 1), mesh.Cell(desc, 1, 1),
                                 mesh.Cell(desc, 1, 0) };
        const float pos[3] = { 1, 0, 1 };
        const float target[3] = { 3, 0, 1 };
        c.Reset(path[0], pos);
        // A path of two polygons has nothing between its ends to cut out, so the call reports no
        // change.
        c.SetCorridor(target, path, 2, false);
        EXPECT_FALSE(c.OptimizePathTopology(q.query, &filter));
        // Cell (1, 0) borders cell (0, 0) directly, so the two cells of the upper row drop out.
        c.SetCorridor(target, path, 4, false);
        EXPECT_TRUE(c.OptimizePathTopology(q.query, &filter));
        EXPECT_EQ(PathOf(c), std::vector<PolyRef>({ mesh.Cell(desc, 0, 0), mesh.Cell(desc, 1, 0) }));
    }
    // A search that needs more than 8 iterations leaves the path as it was.
    {
        StripFixture f(12);
        f.Build();
        // The search runs between the ends of the path, and cell 11 is eleven steps from cell 0. A
        // partial result must not replace the path, which would then no longer lead to the target.
        const std::vector<PolyRef> path = { f.Cell(0), f.Cell(5), f.Cell(11) };
        f.SetPath(path, 11);
        EXPECT_FALSE(f.corridor.OptimizePathTopology(f.query->query, &f.filter));
        EXPECT_EQ(PathOf(f.corridor), path);
    }
}

TEST(PathCorridor, Merges)
{
    struct Case
    {
        const char* name;
        // The three merge functions share one signature: path, its length, its capacity, the
        // visited polygons and their number. That allows a single table for all of them.
        int (*merge)(PolyRef*, int, int, const PolyRef*, int);
        std::vector<PolyRef> path;
        std::vector<PolyRef> visited;
        int capacity;
        std::vector<PolyRef> expected;
    };
    // Start moved puts the visited polygons in reverse before the rest of the path: 2 is shared,
    // so 8, 7, 2 are followed by 3, 4. End moved keeps the path up to the shared polygon and
    // appends what was visited after it: 3, 2, 9 on 1, 2, 3 gives 1, 2, 9. Shortcut puts the
    // visited polygons in order before the last shared one: 1, 6 and then 4, 5. If nothing is
    // shared, the path stays as it is.
    const Case cases[] = {
        { "start moved", MergeCorridorStartMoved, { 1, 2, 3, 4 }, { 2, 7, 8 }, 8, { 8, 7, 2, 3, 4 } },
        { "start moved, cut", MergeCorridorStartMoved, { 1, 2, 3, 4 }, { 2, 7, 8 }, 4, { 8, 7, 2, 3 } },
        { "start moved, last shared wins", MergeCorridorStartMoved, { 1, 2, 3 }, { 1, 2, 3, 9 }, 8, { 9, 3 } },
        { "start moved, nothing shared", MergeCorridorStartMoved, { 1, 2 }, { 5, 6 }, 8, { 1, 2 } },
        { "end moved", MergeCorridorEndMoved, { 1, 2, 3 }, { 3, 5, 6 }, 8, { 1, 2, 3, 5, 6 } },
        { "end moved, cut", MergeCorridorEndMoved, { 1, 2, 3 }, { 3, 5, 6 }, 4, { 1, 2, 3, 5 } },
        { "end moved back", MergeCorridorEndMoved, { 1, 2, 3 }, { 3, 2, 9 }, 8, { 1, 2, 9 } },
        { "end moved, nothing shared", MergeCorridorEndMoved, { 1, 2 }, { 5 }, 8, { 1, 2 } },
        { "shortcut", MergeCorridorStartShortcut, { 1, 2, 3, 4, 5 }, { 1, 6, 4 }, 8, { 1, 6, 4, 5 } },
        { "shortcut at the first visited", MergeCorridorStartShortcut, { 1, 2, 3 }, { 3, 4 }, 8, { 1, 2, 3 } },
        { "shortcut, nothing shared", MergeCorridorStartShortcut, { 1, 2, 3 }, { 7, 8 }, 8, { 1, 2, 3 } },
    };
    for (const Case& cs : cases)
    {
        std::vector<PolyRef> path = cs.path;
        // The array grows to the full capacity so that a merge has room to write. The filler is in
        // no expected path, so an entry that is counted but never written makes the comparison
        // fail.
        path.resize(size_t(cs.capacity), 0xdead);
        const int n = cs.merge(path.data(), int(cs.path.size()), cs.capacity, cs.visited.data(),
                               int(cs.visited.size()));
        // Only the first n entries belong to the result; anything behind them is leftover or
        // filler.
        path.resize(size_t(n));
        EXPECT_EQ(path, cs.expected) << cs.name;
    }
}
