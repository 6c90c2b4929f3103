#pragma once

#include <mono/utils/mono-publib.h>

#include "Runtime/Mono/MonoTypes.h"

class AABB;
class Matrix4x4f;

// Native side of the internal calls of Skybox and GeometryUtility.

MonoObject* Skybox_get_material(MonoObject* self);
void Skybox_set_material(MonoObject* self, MonoObject* material);

// Writes the matrix's six frustum planes into the first six elements; fewer than six raise
// ArgumentException and nothing is written.
void GeometryUtility_INTERNAL_CALL_Internal_ExtractPlanes(MonoArray* planes, const Matrix4x4f* worldToProjection);
MonoBoolean GeometryUtility_INTERNAL_CALL_TestPlanesAABB(MonoArray* planes, const AABB* bounds);

// The static-batching steps over VornaEngine.BatchMeshInstance and BatchSubMeshInstance records.
MonoObject* StaticBatchingUtility_InternalCombineVertices(MonoArray* meshes, MonoString* meshName);
void StaticBatchingUtility_InternalCombineIndices(MonoArray* subMeshes, MonoBoolean generateStrips, MonoObject** combinedMesh);
