#pragma once

#include <stdint.h>

class ChannelAssigns;
class Matrix4x4f;
class Mesh;
class VBO;

// Draws one sub-mesh from the mesh's buffer updated for the channels; indices past the last
// sub-mesh draw the last one, and a mesh without sub-meshes or indices draws nothing.
void DrawMeshSubset(const ChannelAssigns& channels, Mesh& mesh, int subMeshIndex);
// The same with a buffer already obtained from Mesh::GetUpdatedVBO.
void DrawMeshSubsetVBO(const ChannelAssigns& channels, Mesh& mesh, VBO& vbo, uint32_t missingChannels, int subMeshIndex);
// Draws every sub-mesh (-1) or one at the matrix, with the current camera's view; the device's
// view and world matrices are restored afterwards.
void DrawMeshWithMatrix(const ChannelAssigns& channels, Mesh& mesh, const Matrix4x4f& matrix, int subMeshIndex, int transformType);
