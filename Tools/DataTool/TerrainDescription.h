#pragma once

#include <string>

#include "Tools/DataTool/TypeTreeJson.h"

// A TerrainData given by its height grid instead of the stored heightmap record:
// "heightmap": {"resolution": r, "size": [x, y, z], "heights": h} where h is one normalised
// height for every sample, or {"sine": [amplitude, frequency x, frequency z], "base": b} for
// b + amplitude * sin(fx * x) * cos(fz * z) over sample coordinates. Patch errors and bounds are
// computed as the engine does.
class TerrainDescription
{
public:
    // Replaces the "heightmap" key by the "m_Heightmap" record it describes; errors are thrown.
    static void ExpandHeightmap(Json& fields, const std::string& where);
};
