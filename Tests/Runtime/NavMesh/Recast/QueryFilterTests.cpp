/*
 * Checks which polygons a query filter lets through and what it charges for a step. A hand-made
 * tile stands in for a loaded mesh: one ground polygon and one off-mesh polygon, whose flags, area
 * and state the cases change before asking the filter again.
 */
#include "Runtime/NavMesh/Recast/QueryFilter.h"

#include "Runtime/NavMesh/Recast/TiledNavMesh.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
struct FilterFixture
{
    FilterFixture()
    {
        std::memset(&header, 0, sizeof(header));
        std::memset(polys, 0, sizeof(polys));
        std::memset(&con, 0, sizeof(con));
        std::memset(&tile, 0, sizeof(tile));
        // Off-mesh polygons start at index 1, so polys[1] pairs with record 1 - 1 = 0, which is
        // con.
        header.offMeshBase = 1;
        header.offMeshConCount = 1;
        // The tile points into this same object, so a copied fixture would still read the
        // original's data.
        tile.header = &header;
        tile.polys = polys;
        tile.offMeshCons = &con;
        polys[0].flags = 0x3;
        polys[0].SetArea(2);
        polys[1].flags = 0x1;
        polys[1].SetType(kPolyTypeOffMeshConnection);
        polys[1].OffMeshStateFlags() = kOffMeshActivated;
        con.costModifier = 4.0f;
    }
    NavMeshTileHeader header;
    NavMeshPoly polys[2];
    OffMeshConnection con;
    NavMeshTile tile;
};

TEST(QueryFilter, DefaultsAndLayerMask)
{
    QueryFilter filter;
    EXPECT_EQ(0xffffffffu, filter.GetIncludeFlags());
    EXPECT_EQ(0u, filter.GetExcludeFlags());
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(1.0f, filter.GetAreaCost(i));
    filter.SetAreaCost(3, 5.0f);
    filter.SetExcludeFlags(8);
    filter.ResetForLayerMask(0x10);
    EXPECT_EQ(0x10u, filter.GetIncludeFlags());
    EXPECT_EQ(0u, filter.GetExcludeFlags());
    EXPECT_EQ(1.0f, filter.GetAreaCost(3));
    // Index 40 lies past the 32 areas and reads as the default cost.
    EXPECT_EQ(1.0f, filter.GetAreaCost(40));
}

TEST(QueryFilter, PassFilterMatchesFlagsAndOffMeshActivation)
{
    FilterFixture f;
    QueryFilter filter;
    EXPECT_TRUE(filter.PassFilter(1, &f.tile, &f.polys[0]));
    filter.SetIncludeFlags(0x4);
    EXPECT_FALSE(filter.PassFilter(1, &f.tile, &f.polys[0]));
    filter.SetIncludeFlags(0x1);
    filter.SetExcludeFlags(0x2);
    // Flags 0x3 match the include mask 0x1, but one excluded bit is enough to refuse.
    EXPECT_FALSE(filter.PassFilter(1, &f.tile, &f.polys[0]));
    EXPECT_TRUE(filter.PassFilter(2, &f.tile, &f.polys[1]));
    // Assigning instead of or-ing drops the activated bit, so the polygon fails although its flags
    // still match.
    f.polys[1].OffMeshStateFlags() = kOffMeshOccupied;
    EXPECT_FALSE(filter.PassFilter(2, &f.tile, &f.polys[1]));
}

TEST(QueryFilter, StepCostUsesAreaCostOrTheOverride)
{
    FilterFixture f;
    QueryFilter filter;
    filter.SetAreaCost(2, 3.0f);
    const float a[3] = { 0, 0, 0 }, b[3] = { 3, 4, 0 };
    // The step is 5 long: 5 * 3 for area 2, 5 * 1 for the off-mesh polygon's area, then 5 * 4 once
    // the override bit makes costModifier count.
    EXPECT_FLOAT_EQ(15.0f, filter.GetCost(a, b, &f.tile, &f.polys[0]));
    EXPECT_FLOAT_EQ(5.0f, filter.GetCost(a, b, &f.tile, &f.polys[1]));
    f.polys[1].OffMeshStateFlags() |= kOffMeshCostOverride;
    EXPECT_FLOAT_EQ(20.0f, filter.GetCost(a, b, &f.tile, &f.polys[1]));
}
}
