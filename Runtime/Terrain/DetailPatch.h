#pragma once

#include <vector>

#include "Runtime/Geometry/AABB.h"
#include "Runtime/Serialize/SerializeTraits.h"
#include "Runtime/Utilities/BaseTypes.h"

// The detail objects of one square of the terrain: per used layer, an object count per sample.
struct DetailPatch
{
    DECLARE_SERIALIZE_NO_PPTR(DetailPatch)

    DetailPatch() : dirty(false) {}

    AABB bounds;
    // Set while one layer write changes counts of this patch.
    bool dirty;
    std::vector<UInt8> layerIndices;
    std::vector<UInt8> numberOfObjects;
};
