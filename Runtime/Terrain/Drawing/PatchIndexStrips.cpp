/*
 * Builds the triangle strips that let terrain patches of different detail meet without cracks. For
 * a 4-bit edge mask, BuildPatchTriangles combines stitched borders, special corners and a regular
 * inner grid into a triangle list, and GetPatchStrip turns that list into a strip on first request
 * and keeps it in s_PatchStrips. The cache is filled without a lock, so calls need to come from
 * one thread at a time.
 */
#include "Runtime/Terrain/Drawing/Private/PatchIndexStrips.h"

#include <stdint.h>
#include <vector>

#include "Runtime/Filters/Mesh/TriangleStripifier.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
struct PatchStripEntry
{
    // Callers hold pointers into this vector, so it must not change once built is set.
    std::vector<UInt16> indices;
    bool built = false;
};

PatchStripEntry s_PatchStrips[16];

// The largest result is 17 * 16 + 16 = 288, which is why 16-bit indices are enough.
inline UInt16 PatchVertex(int x, int y)
{
    return UInt16(17 * x + y);
}

class PatchTriangleWriter
{
public:
    // The buffer stays the caller's and has to be large enough, since Add does not check for its
    // end.
    explicit PatchTriangleWriter(UInt16* out) : m_Out(out), m_Count(0) {}

    void Add(UInt16 a, UInt16 b, UInt16 c)
    {
        m_Out[m_Count++] = a;
        m_Out[m_Count++] = b;
        m_Out[m_Count++] = c;
    }
    unsigned int GetCount() const { return m_Count; }

private:
    UInt16* m_Out;
    unsigned int m_Count;
};

// Covers two cells of the border per step with three triangles that meet at the inner vertex i +
// 1. On the left edge at i = 2 the border runs straight from (0, 2) to (0, 4) and leaves out (0,
// 3), a vertex the coarser neighbour does not have.
void AddStitchedEdge(PatchTriangleWriter& out, int edge)
{
    // Runs from 2 to 14 along the edge; the two cells at either end are left to AddCorner.
    for (int i = 2; i <= 12; i += 2)
    {
        switch (edge)
        {
        case kPatchEdgeLeft:
            out.Add(PatchVertex(1, i), PatchVertex(0, i), PatchVertex(1, i + 1));
            out.Add(PatchVertex(0, i), PatchVertex(0, i + 2), PatchVertex(1, i + 1));
            out.Add(PatchVertex(0, i + 2), PatchVertex(1, i + 2), PatchVertex(1, i + 1));
            break;
        case kPatchEdgeRight:
            out.Add(PatchVertex(15, i), PatchVertex(15, i + 1), PatchVertex(16, i));
            out.Add(PatchVertex(16, i), PatchVertex(15, i + 1), PatchVertex(16, i + 2));
            out.Add(PatchVertex(16, i + 2), PatchVertex(15, i + 1), PatchVertex(15, i + 2));
            break;
        case kPatchEdgeTop:
            out.Add(PatchVertex(i, 16), PatchVertex(i + 1, 15), PatchVertex(i, 15));
            out.Add(PatchVertex(i + 1, 15), PatchVertex(i, 16), PatchVertex(i + 2, 16));
            out.Add(PatchVertex(i + 2, 16), PatchVertex(i + 2, 15), PatchVertex(i + 1, 15));
            break;
        default:
            out.Add(PatchVertex(i, 0), PatchVertex(i, 1), PatchVertex(i + 1, 1));
            out.Add(PatchVertex(i + 1, 1), PatchVertex(i + 2, 0), PatchVertex(i, 0));
            out.Add(PatchVertex(i + 2, 0), PatchVertex(i + 1, 1), PatchVertex(i + 2, 1));
            break;
        }
    }
}

// Vertices around one corner: k is the corner itself and c the inner vertex diagonal to it. e1 and
// e2 lie one and two steps along the column edge, r1 and r2 along the row edge, and i2 and j2 are
// the inner vertices next to c.
struct PatchCorner
{
    int k[2], c[2], e1[2], e2[2], r1[2], r2[2], i2[2], j2[2];
    int columnEdge, rowEdge;
    bool reversed;
};

// The order must match cornerEdges in BuildPatchTriangles. Two corners are mirror images of the
// others, so reversed swaps two vertices to keep the same winding.
const PatchCorner kPatchCorners[4] = {
    { { 0, 16 }, { 1, 15 }, { 0, 15 }, { 0, 14 }, { 1, 16 }, { 2, 16 }, { 2, 15 }, { 1, 14 }, kPatchEdgeLeft, kPatchEdgeTop, true },
    { { 16, 16 }, { 15, 15 }, { 16, 15 }, { 16, 14 }, { 15, 16 }, { 14, 16 }, { 14, 15 }, { 15, 14 }, kPatchEdgeRight, kPatchEdgeTop, false },
    { { 0, 0 }, { 1, 1 }, { 0, 1 }, { 0, 2 }, { 1, 0 }, { 2, 0 }, { 2, 1 }, { 1, 2 }, kPatchEdgeLeft, kPatchEdgeBottom, false },
    { { 16, 0 }, { 15, 1 }, { 16, 1 }, { 16, 2 }, { 15, 0 }, { 14, 0 }, { 14, 1 }, { 15, 2 }, kPatchEdgeRight, kPatchEdgeBottom, true },
};

void AddCorner(PatchTriangleWriter& out, const PatchCorner& corner, int mask)
{
    const UInt16 K = PatchVertex(corner.k[0], corner.k[1]), C = PatchVertex(corner.c[0], corner.c[1]);
    const UInt16 E1 = PatchVertex(corner.e1[0], corner.e1[1]), E2 = PatchVertex(corner.e2[0], corner.e2[1]);
    const UInt16 R1 = PatchVertex(corner.r1[0], corner.r1[1]), R2 = PatchVertex(corner.r2[0], corner.r2[1]);
    const UInt16 I2 = PatchVertex(corner.i2[0], corner.i2[1]), J2 = PatchVertex(corner.j2[0], corner.j2[1]);
    const bool columnFull = (mask & corner.columnEdge) != 0;
    const bool rowFull = (mask & corner.rowEdge) != 0;

    UInt16 triangles[4][3];
    int count = 0;
    auto add = [&](UInt16 a, UInt16 b, UInt16 c) {
        triangles[count][0] = a;
        triangles[count][1] = b;
        triangles[count][2] = c;
        ++count;
    };
    // A full edge uses the vertex one step from the corner (E1 or R1), a stitched one jumps to the
    // second (E2 or R2). The last branch is for two stitched edges, as the caller skips corners
    // with both edges full.
    if (columnFull && !rowFull)
    {
        add(C, K, E1);
        add(R2, C, I2);
        add(C, R2, K);
    }
    else if (!columnFull && rowFull)
    {
        add(J2, C, E2);
        add(C, K, E2);
        add(K, C, R1);
    }
    else
    {
        add(C, E2, J2);
        add(R2, C, I2);
        add(C, K, E2);
        add(C, R2, K);
    }
    for (int t = 0; t < count; ++t)
    {
        if (corner.reversed)
            out.Add(triangles[t][1], triangles[t][0], triangles[t][2]);
        else
            out.Add(triangles[t][0], triangles[t][1], triangles[t][2]);
    }
}
} // namespace

UInt16* BuildPatchTriangles(int mask, unsigned int& count)
{
    mask &= kPatchEdgeAll;
    // At most the full grid's 512 triangles.
    UInt16* indices = new UInt16[512 * 3];
    // Each stitched edge saves 8 triangles: mask 15 gives 512, mask 0 gives 72 for edges, 16 for
    // corners and 392 for the grid, 480 in all.
    PatchTriangleWriter out(indices);

    const int edges[4] = { kPatchEdgeLeft, kPatchEdgeRight, kPatchEdgeTop, kPatchEdgeBottom };
    for (int edge : edges)
        if ((mask & edge) == 0)
            AddStitchedEdge(out, edge);

    const int cornerEdges[4] = { kPatchEdgeLeft | kPatchEdgeTop, kPatchEdgeRight | kPatchEdgeTop, kPatchEdgeLeft | kPatchEdgeBottom,
                                 kPatchEdgeRight | kPatchEdgeBottom };
    for (int corner = 0; corner < 4; ++corner)
        if ((mask & cornerEdges[corner]) != cornerEdges[corner])
            AddCorner(out, kPatchCorners[corner], mask);

    // The grid reaches the border on full edges and stops one cell short on stitched ones, where
    // the strips above already cover that cell.
    const int xStart = (mask & kPatchEdgeLeft) ? 0 : 1;
    const int xEnd = (mask & kPatchEdgeRight) ? 16 : 15;
    const int yStart = (mask & kPatchEdgeBottom) ? 0 : 1;
    const int yEnd = (mask & kPatchEdgeTop) ? 16 : 15;
    for (int y = yStart; y < yEnd; ++y)
    {
        for (int x = xStart; x < xEnd; ++x)
        {
            // v + 1 is the next vertex in y, v + 17 the next in x and v + 18 the one diagonal to
            // v.
            const UInt16 v = PatchVertex(x, y);
            out.Add(v, UInt16(v + 1), UInt16(v + 18));
            out.Add(v, UInt16(v + 18), UInt16(v + 17));
        }
    }
    count = out.GetCount();
    return indices;
}

const UInt16* GetPatchStrip(int mask, unsigned int& count)
{
    PatchStripEntry& entry = s_PatchStrips[mask & kPatchEdgeAll];
    if (!entry.built)
    {
        unsigned int listCount = 0;
        UInt16* list = BuildPatchTriangles(mask, listCount);
        std::vector<uint32_t> list32(list, list + listCount);
        delete[] list;
        std::vector<uint32_t> strip;
        if (!Stripify(list32.data(), listCount, strip))
            ErrorString("Terrain patch triangles could not be made into one strip");
        // Narrowing back to 16 bits loses nothing, as the input vertices go no higher than 288.
        entry.indices.assign(strip.begin(), strip.end());
        // Set after a failed Stripify too, so a mask reports its error once and is not tried
        // again.
        entry.built = true;
    }
    count = unsigned(entry.indices.size());
    return entry.indices.data();
}
