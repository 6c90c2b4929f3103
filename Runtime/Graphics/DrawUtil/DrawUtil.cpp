/*
 * Draws meshes through a chain of three functions: the matrix version sets device state and calls
 * the sub-mesh version, which fetches the buffer and passes it to the VBO version, where the draw
 * call is made. The view and world matrices of the device are shared state, changed by the
 * outermost function alone.
 */
#include "Runtime/Graphics/DrawUtil/DrawUtil.h"

#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/Shaders/ShaderRuntimeHooks.h"

void DrawMeshSubsetVBO(const ChannelAssigns& channels, Mesh& mesh, VBO& vbo, uint32_t missingChannels, int subMeshIndex)
{
    // With 3 sub-meshes index 7 becomes 2; with none, last is -1, so the index ends up negative
    // and the next check returns before GetSubMesh.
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

void DrawMeshWithMatrix(const ChannelAssigns& channels, Mesh& mesh, const Matrix4x4f& matrix, int subMeshIndex, int transformType)
{
    GfxDevice& device = GetGfxDevice();
    // Saved by value, since the setters below overwrite the device's matrices.
    const Matrix4x4f savedView = device.GetViewMatrix();
    const Matrix4x4f savedWorld = device.GetWorldMatrix();
    const ShaderRuntimeHooks& hooks = GetShaderRuntimeHooks();
    // Either hook may be unset; without a camera the device's present view stays in use.
    Camera* camera = hooks.getCurrentCamera ? hooks.getCurrentCamera() : nullptr;
    if (camera && hooks.getWorldToCameraMatrix)
    {
        Matrix4x4f view;
        hooks.getWorldToCameraMatrix(camera, view);
        device.SetViewMatrix(view);
    }
    device.SetWorldMatrixAndType(matrix, transformType);
    if (subMeshIndex == -1)
    {
        for (int i = 0; i < mesh.GetSubMeshCount(); ++i)
            DrawMeshSubset(channels, mesh, i);
    }
    else
    {
        DrawMeshSubset(channels, mesh, subMeshIndex);
    }
    device.SetViewMatrix(savedView);
    device.SetWorldMatrix(savedWorld);
}
