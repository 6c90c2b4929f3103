#pragma once

#include "Runtime/NavMesh/Recast/TiledNavMesh.h"

// The adding of one tile's data to a tiled navigation mesh: the data checked and laid out, the tile
// placed in its slot, and its links made inside it, to its neighbours and for its off-mesh
// connections.
class NavMeshTileLoader
{
public:
    explicit NavMeshTileLoader(TiledNavMesh& mesh);

    NavStatus AddTile(unsigned char* data, int dataSize, int flags, PolyRef lastRef, PolyRef* result);

    // The links of a tile being added.
    unsigned int AllocLink(NavMeshTile* tile);
    void ConnectIntLinks(NavMeshTile* tile);
    void BaseOffMeshLinks(NavMeshTile* tile);
    int FindConnectingPolys(const float* va, const float* vb, const NavMeshTile* tile, int side, PolyRef* con, float* conarea,
                            int maxcon) const;
    void ConnectExtLinks(NavMeshTile* tile, NavMeshTile* target, int side);
    void ConnectExtOffMeshLinks(NavMeshTile* tile, NavMeshTile* target, int side);

private:
    TiledNavMesh& m_Mesh;
};
