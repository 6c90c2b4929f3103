/*
 * Checks the index lists and strips of a terrain patch of 17 x 17 vertices for all sixteen
 * combinations of full and stitched edges. ListTriangles turns the built list into triangles in a
 * canonical form, and the tests check their number, winding, total area and use of edge vertices.
 * The strips are then unrolled and compared with those same lists, so what is proved for the lists
 * holds for the strips too.
 */
#include "Runtime/Terrain/Drawing/Private/PatchIndexStrips.h"

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Filters/Mesh/TriangleStripifier.h"

namespace
{
typedef std::array<int, 3> PatchTriangle;

// The triangle rotated to start at its smallest index: the same triangle with the same winding
// compares equal whatever its first vertex.
PatchTriangle Canonical(int a, int b, int c)
{
    // Only rotations are applied, so winding survives: (5, 9, 2) becomes (2, 5, 9), while the
    // reversed (9, 5, 2) becomes (2, 9, 5) and stays different.
    if (b < a && b < c)
        return { b, c, a };
    if (c < a && c < b)
        return { c, a, b };
    return { a, b, c };
}

std::vector<PatchTriangle> ListTriangles(int mask)
{
    unsigned int count = 0;
    // The caller owns the array that BuildPatchTriangles returns, and the unique_ptr frees it.
    std::unique_ptr<UInt16[]> list(BuildPatchTriangles(mask, count));
    std::vector<PatchTriangle> triangles;
    // The count is of indices, not triangles. Writing i + 2 < count avoids the unsigned wrap that
    // count - 2 would have at zero.
    for (unsigned int i = 0; i + 2 < count; i += 3)
        triangles.push_back(Canonical(list[i], list[i + 1], list[i + 2]));
    return triangles;
}

// Positive when the triangle turns counter-clockwise seen from +y, with vertex 17 x + y at (x, 0, y).
int WindingFromAbove(const PatchTriangle& t)
{
    const int ax = t[0] / 17, az = t[0] % 17, bx = t[1] / 17, bz = t[1] % 17, cx = t[2] / 17, cz = t[2] % 17;
    const int ux = bx - ax, uz = bz - az, wx = cx - ax, wz = cz - az;
    // This is twice the signed area. Triangle (0, 1, 17) has corners (0, 0), (0, 1) and (1, 0) and
    // gives 1 * 1 - 0 * 0 = 1; swapping two corners gives -1.
    return uz * wx - ux * wz;
}

int FullEdges(int mask)
{
    return ((mask & 1) != 0) + ((mask & 2) != 0) + ((mask & 4) != 0) + ((mask & 8) != 0);
}
} // namespace

TEST(PatchIndexStrips, TriangleCountsFollowTheFullEdges)
{
    // A full patch has 16 * 16 cells of two triangles. Stitching an edge halves its 16 segments
    // and so saves 8 triangles, which leaves 512 - 4 * 8 = 480 with no full edge.
    EXPECT_EQ(512u, ListTriangles(kPatchEdgeAll).size());
    EXPECT_EQ(480u, ListTriangles(0).size());
    for (int mask = 0; mask < 16; ++mask)
        EXPECT_EQ(size_t(480 + 8 * FullEdges(mask)), ListTriangles(mask).size()) << "mask " << mask;
}

TEST(PatchIndexStrips, EveryTriangleFacesUpAndNoneRepeatsOrIsDegenerate)
{
    for (int mask = 0; mask < 16; ++mask)
    {
        std::vector<PatchTriangle> triangles = ListTriangles(mask);
        for (const PatchTriangle& t : triangles)
        {
            EXPECT_GT(WindingFromAbove(t), 0) << "mask " << mask << " triangle " << t[0] << " " << t[1] << " " << t[2];
            EXPECT_TRUE(t[0] != t[1] && t[1] != t[2] && t[0] != t[2]);
        }
        // The canonical form makes a repeated triangle collapse in the set even if it starts at
        // another vertex.
        std::set<PatchTriangle> unique(triangles.begin(), triangles.end());
        EXPECT_EQ(triangles.size(), unique.size()) << "mask " << mask;
    }
}

TEST(PatchIndexStrips, TrianglesCoverThePatchExactly)
{
    // Twice the area of the 16 x 16 cells, whatever the stitching.
    for (int mask = 0; mask < 16; ++mask)
    {
        // The areas are signed, but the winding test shows them all positive, so none can cancel
        // another in this sum.
        int doubledArea = 0;
        for (const PatchTriangle& t : ListTriangles(mask))
            doubledArea += WindingFromAbove(t);
        EXPECT_EQ(2 * 16 * 16, doubledArea) << "mask " << mask;
    }
}

TEST(PatchIndexStrips, StitchedEdgesUseOnlyEvenVerticesAndFullEdgesAll)
{
    // An edge is its mask bit, its first vertex and the step to the next one along it.
    struct Edge
    {
        int bit;
        int x0, y0, dx, dy;
    };
    const Edge edges[4] = { { kPatchEdgeLeft, 0, 0, 0, 1 }, { kPatchEdgeRight, 16, 0, 0, 1 }, { kPatchEdgeTop, 0, 16, 1, 0 }, { kPatchEdgeBottom, 0, 0, 1, 0 } };
    for (int mask = 0; mask < 16; ++mask)
    {
        std::set<int> used;
        for (const PatchTriangle& t : ListTriangles(mask))
            used.insert(t.begin(), t.end());
        for (const Edge& edge : edges)
        {
            for (int k = 0; k <= 16; ++k)
            {
                const int vertex = 17 * (edge.x0 + k * edge.dx) + (edge.y0 + k * edge.dy);
                // A stitched edge must skip its odd vertices: without the left bit, vertex 3 may
                // not be used. Corners have k of 0 or 16, both even, so the two edges meeting
                // there always agree.
                const bool expected = (mask & edge.bit) != 0 || k % 2 == 0;
                EXPECT_EQ(expected, used.count(vertex) == 1) << "mask " << mask << " edge " << edge.bit << " vertex " << k;
            }
        }
    }
}

TEST(PatchIndexStrips, StripDrawsExactlyTheListedTriangles)
{
    for (int mask = 0; mask < 16; ++mask)
    {
        unsigned int count = 0;
        const UInt16* strip = GetPatchStrip(mask, count);
        ASSERT_NE(nullptr, strip);
        ASSERT_GT(count, 0u);
        // A strip of n indices holds at most n - 2 triangles, so three times n is room enough for
        // the list.
        std::vector<UInt16> converted(size_t(count) * 3);
        const uint32_t written = ConvertStripToTriangleList(strip, count, converted.data());
        // A multiset keeps repeats, so a triangle drawn twice by the strip breaks the comparison,
        // as does a degenerate one, since the lists have none.
        std::multiset<PatchTriangle> fromStrip;
        for (uint32_t i = 0; i < written; i += 3)
            fromStrip.insert(Canonical(converted[i], converted[i + 1], converted[i + 2]));
        std::vector<PatchTriangle> listed = ListTriangles(mask);
        EXPECT_EQ(std::multiset<PatchTriangle>(listed.begin(), listed.end()), fromStrip) << "mask " << mask;
    }
}

TEST(PatchIndexStrips, StripsAreCachedAndTheMaskIsTakenModulo16)
{
    unsigned int count15 = 0, count31 = 0, again = 0;
    const UInt16* strip15 = GetPatchStrip(15, count15);
    EXPECT_EQ(strip15, GetPatchStrip(15, again));
    EXPECT_EQ(count15, again);
    // 31 modulo 16 is 15, so the very same cached array must come back, not just equal contents.
    EXPECT_EQ(strip15, GetPatchStrip(31, count31));
    EXPECT_EQ(count15, count31);
    EXPECT_NE(strip15, GetPatchStrip(0, again));
}
