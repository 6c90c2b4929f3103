#pragma once

class DetailMeshSource;
class Mesh;
struct DetailPatch;
struct Vector3f;

enum
{
    kDetailBillboardGrass = 0,
    kDetailVertexLit = 1,
    kDetailWavingGrass = 2,
};

// Vertex cap of one patch mesh, so its indices stay 16-bit.
const int kDetailPatchMaxVertices = 50000;

// The vertices and indices the patch's instances of the render mode need at the density.
void CountPatchGeometry(const DetailMeshSource& source, const DetailPatch& patch, int renderMode, float density, int& vertexCount, int& indexCount);
// A new mesh of the instances of patch (x, y) in the render mode; null when there are none.
Mesh* BuildDetailPatchMesh(DetailMeshSource& source, int x, int y, const Vector3f& terrainSize, int renderMode, float density);
// Fills the mesh with at most vertexCount vertices and indexCount indices.
void FillDetailPatchMesh(DetailMeshSource& source, Mesh& mesh, int x, int y, const Vector3f& terrainSize, int renderMode, float density,
                         int vertexCount, int indexCount);
// Grows billboard bounds by the largest half width and height the corners reach.
void ExpandBillboardBounds(Mesh& mesh, float halfWidth, float height);
