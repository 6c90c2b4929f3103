#pragma once

#include "Runtime/NavMesh/Recast/NavMeshTypes.h"

class TiledNavMesh;

// Reads a tile set ("MSET" header, then reference, size and blob per entry) into the mesh.
// Every blob is copied into its own allocation, which the mesh then owns.
NavStatus LoadNavMeshTileSet(TiledNavMesh* mesh, const unsigned char* data, int dataSize);
