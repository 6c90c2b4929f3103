#pragma once

#include "Runtime/Filters/Mesh/Mesh.h"

// A mesh's index buffer as sub-meshes: setting their triangle lists or strips, their count and vertex
// ranges, and reading their triangles back.
class MeshIndices
{
public:
    explicit MeshIndices(Mesh& mesh);

    bool SetSubMeshIndices(const void* indices, uint32_t count, int subMesh, int flags);
    bool SetSubMeshTriangles(const SInt32* indices, uint32_t count, int subMesh, bool strip);
    bool SetSubMeshTriangles16(const UInt16* indices, uint32_t count, int subMesh, bool strip);
    void ComputeSubMeshVertexRange(SubMesh& sub) const;
    void RecalculateSubMeshVertexRange(int subMesh);
    void SetSubMeshCount(int count);
    void GetTriangles(std::vector<UInt32>& out) const;
    bool GetSubMeshTriangles(int subMesh, std::vector<UInt32>& out) const;
    bool GetTriangleStrip(int subMesh, std::vector<UInt32>& out) const;
    bool GetTriangle(uint32_t triangle, UInt32 out[3]) const;

private:
    Mesh& m_Mesh;
};
