#pragma once

#include "Runtime/Utilities/BaseTypes.h"

// Edge-mask bits of a terrain patch: a set bit draws that edge at full resolution, a clear bit
// stitches it to a neighbour one level coarser.
enum
{
    kPatchEdgeLeft = 1,
    kPatchEdgeRight = 2,
    kPatchEdgeTop = 4,
    kPatchEdgeBottom = 8,
    kPatchEdgeAll = 15,
};

// The shared strip over a patch's 17 x 17 vertices (vertex (x, y) is 17 * x + y) for mask & 15,
// built on first request and kept for the whole run.
const UInt16* GetPatchStrip(int mask, unsigned int& count);
// A new triangle list for the mask, which the caller deletes with delete[].
UInt16* BuildPatchTriangles(int mask, unsigned int& count);
