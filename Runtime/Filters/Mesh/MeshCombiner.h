#pragma once

#include <stdint.h>
#include <string>
#include <vector>

#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Vector4.h"

class Mesh;
class Object;

// One input of CombineMeshes; instances without a mesh are skipped.
struct CombineInstance
{
    Mesh* mesh = nullptr;
    int subMeshIndex = 0;
    Matrix4x4f transform = Matrix4x4f::identity;
};

// One renderer's mesh for the static-batching vertex step.
struct StaticBatchVertexSource
{
    Mesh* mesh = nullptr;
    Object* renderer = nullptr;
    Matrix4x4f transform = Matrix4x4f::identity;
    // Scale x, scale y, offset x, offset y.
    Vector4f lightmapScaleOffset = Vector4f(1.0f, 1.0f, 0.0f, 0.0f);
};

// One sub-mesh of a static batch's combined mesh.
struct StaticBatchIndexSource
{
    Mesh* mesh = nullptr;
    int vertexOffset = 0;
    Object* gameObject = nullptr;
    int subMeshIndex = 0;
    // The source is mirrored: its winding is reversed.
    bool flip = false;
};

typedef std::vector<CombineInstance> CombineInstances;

// 16-bit indices reach this many vertices.
enum { kMaxCombinedVertexCount = 65535 };

// Writes the instances into output: one merged sub-mesh, or one per instance with a mesh.
// Refusals are logged and leave the output as it was.
void CombineMeshes(const CombineInstances& instances, Mesh& output, bool mergeSubMeshes, bool useMatrices);

// A new mesh named name with the world-space vertices of the sources, in source order; null
// (logged) when they would pass the vertex limit.
Mesh* CombineVerticesForStaticBatching(const std::vector<StaticBatchVertexSource>& sources, const std::string& name);

// Sub-mesh i of combined becomes source i's indices rebased by its vertex offset. A source
// without a mesh, naming a sub-mesh out of range or reaching past the combined vertices is
// logged and left empty.
void CombineIndicesForStaticBatching(const std::vector<StaticBatchIndexSource>& sources, bool generateStrips, Mesh& combined);
