#pragma once

#include <string>

#include "Tools/DataTool/TypeTreeJson.h"

// A NavMesh given as a grid instead of its tile bytes: "grid": {"cells": [x, z], "cellSize": s,
// "height": y, "origin": [x, y, z], "holes": [cell index, ...], "areas": [area per cell, ...],
// "offMeshLinks": [{"start": [x, y, z], "end": [x, y, z], "radius": r, "bidirectional": b}, ...]}.
// Cells are square walkable polygons of one tile; cell k * cells[0] + i lies at column i, row k.
class NavMeshDescription
{
public:
    // Replaces the "grid" key by the "m_MeshData" it describes; errors are thrown.
    static void ExpandGrid(Json& fields, const std::string& where);
};
