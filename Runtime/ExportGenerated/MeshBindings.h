/*
 * Declares the free functions through which Mono scripts reach a native mesh. Each takes the
 * managed object as its first argument. Vertex streams and indices cross as managed arrays, bounds
 * cross through a pointer, and flags cross as MonoBoolean. A signature here must agree in argument
 * order and width with the managed declaration bound to it, because the C++ compiler cannot check
 * one against the other.
 */
#pragma once

#include <mono/utils/mono-publib.h>

#include "Runtime/Mono/MonoTypes.h"

// A forward declaration is enough because this header names AABB only behind pointers; code that
// reads or fills one needs the full definition.
class AABB;

// Native side of the internal calls of VornaEngine.Mesh. Every getter returns a new array; a
// null array argument counts as an empty one.

void Mesh_Internal_Create(MonoObject* mono);
int Mesh_get_vertexCount(MonoObject* self);
MonoArray* Mesh_get_vertices(MonoObject* self);
void Mesh_set_vertices(MonoObject* self, MonoArray* value);
MonoArray* Mesh_get_normals(MonoObject* self);
void Mesh_set_normals(MonoObject* self, MonoArray* value);
MonoArray* Mesh_get_tangents(MonoObject* self);
void Mesh_set_tangents(MonoObject* self, MonoArray* value);
MonoArray* Mesh_get_uv(MonoObject* self);
void Mesh_set_uv(MonoObject* self, MonoArray* value);
MonoArray* Mesh_get_uv2(MonoObject* self);
void Mesh_set_uv2(MonoObject* self, MonoArray* value);
MonoArray* Mesh_get_colors(MonoObject* self);
void Mesh_set_colors(MonoObject* self, MonoArray* value);
MonoArray* Mesh_get_colors32(MonoObject* self);
void Mesh_set_colors32(MonoObject* self, MonoArray* value);
MonoArray* Mesh_get_boneWeights(MonoObject* self);
void Mesh_set_boneWeights(MonoObject* self, MonoArray* value);
MonoArray* Mesh_get_bindposes(MonoObject* self);
void Mesh_set_bindposes(MonoObject* self, MonoArray* value);
int Mesh_get_subMeshCount(MonoObject* self);
void Mesh_set_subMeshCount(MonoObject* self, int value);
MonoArray* Mesh_get_triangles(MonoObject* self);
void Mesh_set_triangles(MonoObject* self, MonoArray* value);
// The submesh index is a signed int, as a script passes it, so a negative number can arrive here.
MonoArray* Mesh_GetTriangles(MonoObject* self, int submesh);
void Mesh_SetTriangles(MonoObject* self, MonoArray* triangles, int submesh);
MonoArray* Mesh_GetTriangleStrip(MonoObject* self, int submesh);
void Mesh_SetTriangleStrip(MonoObject* self, MonoArray* triangles, int submesh);
void Mesh_SetTrianglesDontRebuildCollisionTriangles(MonoObject* self, MonoArray* triangles, MonoBoolean strip, int submesh);
// The box is written through the pointer, so the caller supplies the storage; the setter takes it
// as const and cannot change it.
void Mesh_INTERNAL_get_bounds(MonoObject* self, AABB* value);
void Mesh_INTERNAL_set_bounds(MonoObject* self, const AABB* value);
void Mesh_INTERNAL_CALL_RecalculateBounds(MonoObject* self);
void Mesh_INTERNAL_CALL_RecalculateNormals(MonoObject* self);
void Mesh_Optimize(MonoObject* self);
void Mesh_Clear(MonoObject* self, MonoBoolean keepVertexLayout);
// The entries are VornaEngine.CombineInstance records; a null array raises NullReferenceException.
void Mesh_CombineMeshes(MonoObject* self, MonoArray* combine, MonoBoolean mergeSubMeshes, MonoBoolean useMatrices);
