/*
 * Checks a grid that files item ids under the cells their boxes cover and answers which ids are
 * near a point. AddItem writes one entry per covered cell into a pool whose size Init fixes, and
 * QueryItems reads the point's own cell and then the side and corner cells within the radius.
 * Query and Sorted turn the raw id buffer into vectors that can be compared. Fill places the same
 * seven items for the tests about neighbours and reading order.
 */
#include "Runtime/NavMesh/Recast/Crowd/Private/ProximityGrid.h"

#include "Tests/Runtime/NavMesh/Recast/Crowd/CrowdTestMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
// The vector starts at maxIds elements to serve as the buffer and is then cut to the number of ids
// returned.
std::vector<unsigned short> Query(const ProximityGrid& grid, float x, float z, float r, int maxIds = 64)
{
    std::vector<unsigned short> ids(static_cast<size_t>(maxIds));
    ids.resize(size_t(grid.QueryItems(x, z, r, ids.data(), maxIds)));
    return ids;
}

// Takes a copy, so the caller keeps the order in which the grid returned the ids.
std::vector<unsigned short> Sorted(std::vector<unsigned short> ids)
{
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Unit cells; ids 1 to 4 sit inside the cells around the corner (1, 1), id 5 spans all four,
// id 6 lies behind the opposite corner and id 7 two cells away.
void Fill(ProximityGrid& grid)
{
    grid.AddItem(1, 0.2f, 0.2f, 0.4f, 0.4f);
    grid.AddItem(2, 1.2f, 0.2f, 1.4f, 0.4f);
    grid.AddItem(3, 0.2f, 1.2f, 0.4f, 1.4f);
    grid.AddItem(4, 1.2f, 1.2f, 1.4f, 1.4f);
    // Stored in four cells, so a query that reads several of them meets id 5 more than once and
    // must return it once.
    grid.AddItem(5, 0.8f, 0.8f, 1.2f, 1.2f);
    // Belongs to cell (-1, -1): coordinates round down, not towards zero, or id 6 would share cell
    // (0, 0) with id 1.
    grid.AddItem(6, -0.6f, -0.6f, -0.4f, -0.4f);
    grid.AddItem(7, 2.2f, 0.2f, 2.4f, 0.4f);
}
}

TEST(ProximityGrid, ItemIsStoredOncePerCoveredCell)
{
    ProximityGrid grid;
    ASSERT_TRUE(grid.Init(64, 1.0f));
    grid.AddItem(9, 0.5f, 0.5f, 2.5f, 1.5f);
    // Counts stored entries, not items: x covers cells 0 to 2 and y cells 0 to 1, so one item
    // makes 3 * 2 = 6.
    EXPECT_EQ(grid.GetItemCount(), 6);
    for (int y = 0; y <= 1; ++y)
        for (int x = 0; x <= 2; ++x)
            EXPECT_EQ(grid.GetItemCountAt(x, y), 1) << x << "," << y;
    EXPECT_EQ(grid.GetItemCountAt(3, 1), 0);
    // Cell coordinates in the order min x, min y, max x, max y.
    const int* b = grid.GetBounds();
    EXPECT_EQ(b[0], 0);
    EXPECT_EQ(b[1], 0);
    EXPECT_EQ(b[2], 2);
    EXPECT_EQ(b[3], 1);

    grid.Clear();
    EXPECT_EQ(grid.GetItemCount(), 0);
    EXPECT_EQ(grid.GetItemCountAt(0, 0), 0);
    // An empty grid has inverted bounds, with the minimum above the maximum.
    EXPECT_EQ(grid.GetBounds()[0], 0xffff);
    EXPECT_EQ(grid.GetBounds()[2], -0xffff);
}

TEST(ProximityGrid, ItemsBeyondThePoolAreDropped)
{
    ProximityGrid grid;
    ASSERT_TRUE(grid.Init(4, 1.0f));
    // Needs six entries and gets four, which leaves none for item 2. The item stays findable in
    // the cells that were stored.
    grid.AddItem(1, 0.5f, 0.5f, 2.5f, 1.5f);
    grid.AddItem(2, 5.5f, 5.5f, 5.6f, 5.6f);
    EXPECT_EQ(grid.GetItemCount(), 4);
    EXPECT_TRUE(Query(grid, 5.5f, 5.5f, 0.1f).empty());
    EXPECT_EQ(Query(grid, 0.5f, 0.5f, 0.1f), std::vector<unsigned short>({ 1 }));
}

TEST(ProximityGrid, QueriesReturnTheCellAndTheNeighboursItIsNear)
{
    ProximityGrid grid;
    ASSERT_TRUE(grid.Init(64, 1.0f));
    Fill(grid);

    struct Case
    {
        const char* name;
        float x, z, r;
        std::vector<unsigned short> expected;
    };
    // A neighbour is read when the radius crosses the cell edge: 0.95 + 0.1 passes 1, while 0.5 +
    // 0.2 does not. Even radius 10 adds only the +x, +z and diagonal cells to the own cell at
    // (0.5, 0.5), so ids 6 and 7 stay out.
    const Case cases[] = {
        { "middle of a cell", 0.5f, 0.5f, 0.2f, { 1, 5 } },
        { "near the +x edge", 0.95f, 0.5f, 0.1f, { 1, 2, 5 } },
        { "near the -z edge", 0.5f, 0.05f, 0.1f, { 1, 5 } },
        { "near the corner", 0.95f, 0.95f, 0.1f, { 1, 2, 3, 4, 5 } },
        { "near the far corner", 0.05f, 0.05f, 0.1f, { 1, 5, 6 } },
        { "large radius", 0.5f, 0.5f, 10.0f, { 1, 2, 3, 4, 5 } },
    };
    for (const Case& cs : cases)
    {
        const std::vector<unsigned short> ids = Query(grid, cs.x, cs.z, cs.r);
        EXPECT_EQ(Sorted(ids), cs.expected) << cs.name;
        // Each id once, two cells away never.
        std::vector<unsigned short> unique = Sorted(ids);
        EXPECT_TRUE(std::adjacent_find(unique.begin(), unique.end()) == unique.end()) << cs.name;
    }
}

TEST(ProximityGrid, NearerSideCellComesFirst)
{
    ProximityGrid grid;
    ASSERT_TRUE(grid.Init(64, 1.0f));
    Fill(grid);
    // The own cell holds 5 and 1; room for one more decides which side cell is read first.
    const std::vector<unsigned short> zFirst = Query(grid, 0.92f, 0.95f, 0.1f, 3);
    ASSERT_EQ(zFirst.size(), 3u);
    EXPECT_EQ(zFirst[2], 3);
    // Here +x is nearer, 0.03 against 0.1, so cell (1, 0) adds id 2.
    const std::vector<unsigned short> xFirst = Query(grid, 0.97f, 0.9f, 0.1f, 3);
    ASSERT_EQ(xFirst.size(), 3u);
    EXPECT_EQ(xFirst[2], 2);
    // The own cell alone fills a buffer of 2.
    EXPECT_EQ(Sorted(Query(grid, 0.95f, 0.95f, 0.1f, 2)), std::vector<unsigned short>({ 1, 5 }));
}

TEST(ProximityGrid, LargeBuffersGiveTheSameAnswer)
{
    ProximityGrid grid;
    ASSERT_TRUE(grid.Init(2048, 1.0f));
    // 600 in the own cell and 600 across the corner: the second cell is gathered in a heap scratch list.
    for (unsigned short id = 0; id < 1200; ++id)
    {
        const float o = id < 600 ? 0.0f : 1.0f;
        grid.AddItem(id, o + 0.2f, o + 0.2f, o + 0.4f, o + 0.4f);
    }
    // The own cell gives 600 ids and the corner cell fills the other 500 places; its last 100 are
    // left out.
    const std::vector<unsigned short> ids = Query(grid, 0.95f, 0.95f, 0.1f, 1100);
    EXPECT_EQ(ids.size(), 1100u);
    std::vector<unsigned short> unique = Sorted(ids);
    EXPECT_TRUE(std::adjacent_find(unique.begin(), unique.end()) == unique.end());
}

TEST(ProximityGrid, InitRefusesBadArguments)
{
    ProximityGrid grid;
    EXPECT_FALSE(grid.Init(0, 1.0f));
    // The pool size has an upper limit as well as a lower one.
    EXPECT_FALSE(grid.Init(70000, 1.0f));
    EXPECT_FALSE(grid.Init(16, 0.0f));
    EXPECT_FALSE(grid.Init(16, -1.0f));
    bool ok;
    {
        TestAllocFailure noMemory(0);
        // These arguments are valid, so the failure comes from the allocation alone.
        ok = grid.Init(16, 1.0f);
    }
    EXPECT_FALSE(ok);
    // An uninitialised grid answers nothing.
    grid.AddItem(1, 0, 0, 1, 1);
    EXPECT_TRUE(Query(grid, 0.5f, 0.5f, 1.0f).empty());
}
