/*
 * Turns a sub-mesh's stored ranges into one draw call, after asking the mesh for a buffer updated
 * for the assigned source channels.
 */
#include "Runtime/Graphics/DrawUtil.h"

#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/GfxDevice/VBO.h"

void DrawMeshSubsetVBO(const ChannelAssigns& channels, Mesh& mesh, VBO& vbo, uint32_t missingChannels, int subMeshIndex)
{
    // With 3 sub-meshes index 7 becomes 2; with none, last is -1, so the index turns negative and
    // the next test returns.
    const int last = mesh.GetSubMeshCount() - 1;
    if (subMeshIndex > last)
        subMeshIndex = last;
    if (subMeshIndex < 0)
        return;
    const SubMesh& sub = mesh.GetSubMesh(subMeshIndex);
    vbo.DrawVBO(channels, sub.firstByte, sub.indexCount, sub.isTriStrip ? kPrimitiveTopologyTriangleStrip : kPrimitiveTopologyTriangles,
                sub.triangleCount, sub.firstVertex, sub.vertexCount, missingChannels);
}

void DrawMeshSubset(const ChannelAssigns& channels, Mesh& mesh, int subMeshIndex)
{
    uint32_t missing = 0;
    VBO* vbo = mesh.GetUpdatedVBO(channels.GetSourceMap(), missing);
    if (vbo != nullptr)
        DrawMeshSubsetVBO(channels, mesh, *vbo, missing, subMeshIndex);
}
