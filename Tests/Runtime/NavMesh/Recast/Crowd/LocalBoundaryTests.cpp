/*
 * Checks how the set of wall segments near an agent is filled, sorted and emptied. The first tests
 * call AddSegment by hand to pin down order, capacity and ties; the later ones build a one-tile
 * mesh and let Update collect walls through a query and a filter. Update stores squared distances,
 * and the flag tells solid borders (1) from edges into polygons the filter refuses (0).
 */
#include "Runtime/NavMesh/Recast/Crowd/LocalBoundary.h"

#include "Runtime/NavMesh/Recast/NavMath.h"
#include "Runtime/NavMesh/Recast/NavMeshQuery.h"
#include "Tests/Runtime/NavMesh/Recast/Crowd/CrowdTestMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <vector>

TEST(LocalBoundary, KeepsTheNearestSegmentsInOrder)
{
    LocalBoundary boundary;
    EXPECT_EQ(boundary.GetSegmentCount(), 0);
    EXPECT_EQ(boundary.GetCenter()[0], FLT_MAX);

    const float dists[] = { 5, 11, 2, 9, 0.5f, 7, 12, 3, 8, 1, 10, 6 };
    for (float d : dists)
    {
        // The distance is repeated in s[0] and decides the flag, so a slot whose parts were mixed
        // up while shifting is noticed below.
        const float s[6] = { d, 0, 0, d, 0, 1 };
        boundary.AddSegment(d, s, d > 6 ? 1 : 0);
    }
    std::vector<float> sorted(dists, dists + 12);
    std::sort(sorted.begin(), sorted.end());
    // Twelve segments went in, so this also proves the capacity is at most 12 and keeps sorted[i]
    // in range.
    ASSERT_EQ(boundary.GetSegmentCount(), LocalBoundary::kMaxSegments);
    for (int i = 0; i < boundary.GetSegmentCount(); ++i)
    {
        const LocalBoundary::Segment& seg = boundary.GetSegment(i);
        EXPECT_EQ(seg.d, sorted[size_t(i)]);
        // The segment travels with its distance and flag.
        EXPECT_EQ(seg.s[0], seg.d);
        EXPECT_EQ(seg.flag, seg.d > 6 ? 1 : 0);
    }

    boundary.Reset();
    EXPECT_EQ(boundary.GetSegmentCount(), 0);
}

TEST(LocalBoundary, EqualDistanceGoesBeforeTheKeptOne)
{
    LocalBoundary boundary;
    const float a[6] = { 1, 0, 0, 1, 0, 1 };
    const float b[6] = { 2, 0, 0, 2, 0, 1 };
    const float c[6] = { 3, 0, 0, 3, 0, 1 };
    boundary.AddSegment(1.0f, a, 1);
    boundary.AddSegment(2.0f, b, 1);
    boundary.AddSegment(1.0f, c, 1);
    ASSERT_EQ(boundary.GetSegmentCount(), 3);
    // The third segment ties with the first and takes slot 0, pushing the others to 1 and 2; s[0]
    // tells which is which.
    EXPECT_EQ(boundary.GetSegment(0).s[0], 3.0f);
    EXPECT_EQ(boundary.GetSegment(1).s[0], 1.0f);
    EXPECT_EQ(boundary.GetSegment(2).s[0], 2.0f);
}

TEST(LocalBoundary, UpdateCollectsWallsWithinRange)
{
    // One polygon of 4 x 4 units with its four borders.
    TestTileDesc desc;
    desc.cellsX = 1;
    desc.cellsZ = 1;
    desc.portalDirs = 0;
    TestMesh mesh;
    ASSERT_TRUE(NavStatusSucceed(mesh.Add(desc)));
    TestQuery q(mesh);
    QueryFilter filter;
    LocalBoundary boundary;

    const float pos[3] = { 1, 0, 2 };
    boundary.Update(mesh.Cell(desc, 0, 0), pos, 10.0f, q.query, &filter);
    EXPECT_EQ(boundary.GetCenter()[0], 1.0f);
    ASSERT_EQ(boundary.GetSegmentCount(), 4);
    // The walls are 1, 2, 2 and 3 units from (1, 2), stored squared as 1, 4, 4 and 9.
    EXPECT_FLOAT_EQ(boundary.GetSegment(0).d, 1.0f);
    EXPECT_FLOAT_EQ(boundary.GetSegment(3).d, 9.0f);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(boundary.GetSegment(i).flag, 1);

    // Only the wall at x = 0 lies within 1.5.
    boundary.Update(mesh.Cell(desc, 0, 0), pos, 1.5f, q.query, &filter);
    // The next nearest walls, at z = 0 and z = 4, are 2 units away.
    ASSERT_EQ(boundary.GetSegmentCount(), 1);
    EXPECT_FLOAT_EQ(boundary.GetSegment(0).s[0], 0.0f);
    EXPECT_FLOAT_EQ(boundary.GetSegment(0).s[3], 0.0f);

    // Reference 0 empties it and moves the centre far away.
    boundary.Update(0, pos, 10.0f, q.query, &filter);
    EXPECT_EQ(boundary.GetSegmentCount(), 0);
    EXPECT_EQ(boundary.GetCenter()[0], FLT_MAX);
    EXPECT_EQ(boundary.GetCenter()[2], FLT_MAX);
}

TEST(LocalBoundary, PortalIntoARefusedPolygonIsAWallWithFlagZero)
{
    TestTileDesc desc;
    desc.cellsX = 2;
    desc.cellsZ = 1;
    // The filter below accepts flag 1 only, so the right cell is refused and the edge at x = 2
    // closes the left one.
    desc.flags = { 1, 2 };
    TestMesh mesh;
    ASSERT_TRUE(NavStatusSucceed(mesh.Add(desc)));
    TestQuery q(mesh);
    QueryFilter filter;
    filter.SetIncludeFlags(1);
    LocalBoundary boundary;

    const float pos[3] = { 1, 0, 2 };
    boundary.Update(mesh.Cell(desc, 0, 0), pos, 10.0f, q.query, &filter);
    ASSERT_EQ(boundary.GetSegmentCount(), 4);
    int portals = 0;
    for (int i = 0; i < boundary.GetSegmentCount(); ++i)
    {
        const LocalBoundary::Segment& seg = boundary.GetSegment(i);
        if (seg.flag == 0)
        {
            portals++;
            EXPECT_FLOAT_EQ(seg.s[0], 2.0f);
            EXPECT_FLOAT_EQ(seg.s[3], 2.0f);
        }
    }
    EXPECT_EQ(portals, 1);

    // With both polygons allowed the shared edge is no wall.
    filter.SetIncludeFlags(3);
    // The shorter range still takes in the shared edge, 1 unit away, but leaves out the borders at
    // z = 0 and z = 4. Those are 2 units away and have an end at x = 2, so they could trip the
    // check below.
    boundary.Update(mesh.Cell(desc, 0, 0), pos, 1.5f, q.query, &filter);
    for (int i = 0; i < boundary.GetSegmentCount(); ++i)
        EXPECT_NE(boundary.GetSegment(i).s[0], 2.0f);
}
