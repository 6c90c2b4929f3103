#pragma once

#include <stdint.h>

class ChannelAssigns;
class Mesh;
class VBO;

// Draws one sub-mesh from the mesh's buffer updated for the channels; indices past the last
// sub-mesh draw the last one, and a mesh without sub-meshes or indices draws nothing.
void DrawMeshSubset(const ChannelAssigns& channels, Mesh& mesh, int subMeshIndex);
// The same with a buffer already obtained from Mesh::GetUpdatedVBO.
void DrawMeshSubsetVBO(const ChannelAssigns& channels, Mesh& mesh, VBO& vbo, uint32_t missingChannels, int subMeshIndex);
