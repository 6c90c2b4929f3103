#pragma once

class AABB;
class Heightmap;
class Mesh;

// A terrain as a patch mesh sees it: its heightmap (null while its asset does not resolve) and the
// terrains drawn beside it, whose heights continue its own across the shared edges.
class HeightmapNeighbors
{
public:
    enum Side { kLeft, kRight, kTop, kBottom };

    virtual ~HeightmapNeighbors() {}
    virtual const Heightmap* GetHeightmap() const = 0;
    virtual const HeightmapNeighbors* GetNeighbor(Side side) const = 0;
};

// Terrain-local bounds of patch (px, py) at level L.
AABB GetPatchBounds(const Heightmap& heightmap, int px, int py, int level);
// World height of sample (x, y), looked up in the neighbouring terrain past an edge that has one,
// clamped to the edge otherwise.
float GetNeighborAwareHeight(const Heightmap& heightmap, const HeightmapNeighbors* neighbors, int x, int y);
// The 289 positions, first texture coordinates and normals of patch (px, py) at level L.
void BuildPatchMesh(const Heightmap& heightmap, Mesh& mesh, int px, int py, int level, const HeightmapNeighbors* neighbors);
// The shared strip of the edge mask as the mesh's only sub-mesh.
void SetPatchIndices(Mesh& mesh, int edgeMask);
