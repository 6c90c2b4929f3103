#pragma once

#include "Runtime/NavMesh/Recast/NavMeshTypes.h"

#include <utility>
#include <vector>

// Writes tile blobs and tile sets of square-polygon grids, for the data tool and the tests.
struct NavMeshGridLink
{
    float start[3];
    float end[3];
    float radius = 0.5f;
    bool bidirectional = true;
    unsigned char side = 0xff;
    unsigned int flags = 1;
    unsigned char area = 0;
    bool activated = true;
};

struct NavMeshGridTile
{
    int x = 0;
    int y = 0;
    int layer = 0;
    int cellsX = 2;
    int cellsZ = 2;
    float height = 0;
    // Cells are numbered k * cellsX + i (i along x, k along z); empty vectors mean defaults.
    std::vector<bool> holes;
    std::vector<unsigned char> areas;
    std::vector<unsigned int> flags;
    // Bit d: border edges facing direction d (0, 2, 4, 6) are portals.
    unsigned int portalDirs = 0x55;
    bool bvTree = true;
    // A second detail surface one unit above the polygons.
    bool raisedDetail = false;
    unsigned int tileFlags = 0;
    int linkCapacity = -1;
    std::vector<NavMeshGridLink> offMesh;
};

std::vector<unsigned char> WriteNavMeshGridTile(const NavMeshParams& params, const NavMeshGridTile& desc);

// Index of a cell's polygon in its tile, -1 for a hole.
int NavMeshGridCellPoly(const NavMeshGridTile& desc, int i, int k);
// Index of off-mesh link n's polygon in its tile.
int NavMeshGridLinkPoly(const NavMeshGridTile& desc, int n);

// Reference of tile slot index with the given salt, as a mesh initialised with params encodes it.
PolyRef NavMeshGridTileRef(const NavMeshParams& params, unsigned int salt, unsigned int tileIndex);

typedef std::vector<std::pair<PolyRef, std::vector<unsigned char>>> NavMeshTileEntries;
std::vector<unsigned char> WriteNavMeshTileSet(const NavMeshParams& params, const NavMeshTileEntries& entries);
