#pragma once

#include <string>

#include "Tools/DataTool/TypeTreeJson.h"

class Mesh;

// A mesh described by its channels instead of its stored fields:
//   "vertices", "normals": [[x, y, z], ...]; "tangents": [[x, y, z, w], ...]; "uv", "uv2": [[u, v], ...];
//   "colors": [[r, g, b, a], ...] in 0-1, or "colors32" in 0-255; "boneWeights": [{"weight": [4 numbers],
//   "boneIndex": [4 integers]}, ...]; "bindposes": [[e00, e01, ... e33], ...] row by row;
//   "subMeshes": [{"triangles": [...]} or {"strip": [...]}, ...]; "compression": 0 to 3.
// They sit among the stored fields, which fill the rest of the mesh.
class MeshDescription
{
public:
    // Moves the channel keys out of the fields; an empty object when there are none.
    static Json TakeChannelKeys(Json& fields);
    // Builds the mesh through its own operations; the description's errors are thrown.
    static void Build(Mesh& mesh, const Json& channels, const std::string& where);
};
