/*
 * Declares the native functions behind managed renderers, mesh filters and skinned mesh renderers.
 * Every function takes the managed wrapper as self in first place, so an implementation has to
 * find the native object before it can act. Vectors and matrices pass through pointers, materials
 * and meshes as wrappers, and material lists and bones as managed arrays.
 */
#pragma once

#include <mono/utils/mono-publib.h>

#include "Runtime/Mono/MonoTypes.h"

struct Vector4f;
// Renderer_get_bounds returns this type by value. C++ allows that in a declaration with an
// incomplete type, but a file that defines or calls the function must include the full class
// first.
class AABB;
class Matrix4x4f;

// Native side of the internal calls of VornaEngine.Renderer and VornaEngine.MeshFilter. Asset
// setters "by wrapper ID" store the wrapper's instance ID without resolving it.

MonoBoolean Renderer_get_enabled(MonoObject* self);
void Renderer_set_enabled(MonoObject* self, MonoBoolean value);
MonoBoolean Renderer_get_castShadows(MonoObject* self);
void Renderer_set_castShadows(MonoObject* self, MonoBoolean value);
MonoBoolean Renderer_get_receiveShadows(MonoObject* self);
void Renderer_set_receiveShadows(MonoObject* self, MonoBoolean value);
MonoBoolean Renderer_get_useLightProbes(MonoObject* self);
void Renderer_set_useLightProbes(MonoObject* self, MonoBoolean value);
MonoObject* Renderer_get_lightProbeAnchor(MonoObject* self);
void Renderer_set_lightProbeAnchor(MonoObject* self, MonoObject* value);
MonoObject* Renderer_get_staticBatchRootTransform(MonoObject* self);
void Renderer_set_staticBatchRootTransform(MonoObject* self, MonoObject* value);
// The static batch flag and index have no setters in this header; the calls that write batch data
// are SetSubsetIndex and the batch root transform setter.
MonoBoolean Renderer_get_isPartOfStaticBatch(MonoObject* self);
int Renderer_get_staticBatchIndex(MonoObject* self);
void Renderer_SetSubsetIndex(MonoObject* self, int index, int subSetIndexForMaterial);
int Renderer_get_lightmapIndex(MonoObject* self);
void Renderer_set_lightmapIndex(MonoObject* self, int value);
// The four components travel together through one pointer: the getter writes to the caller's
// vector and the setter only reads it.
void Renderer_INTERNAL_get_lightmapTilingOffset(MonoObject* self, Vector4f* value);
void Renderer_INTERNAL_set_lightmapTilingOffset(MonoObject* self, const Vector4f* value);
MonoBoolean Renderer_get_isVisible(MonoObject* self);
// The box comes back by value here, while the skinned renderer's local bounds below go through a
// pointer. The managed declarations have to follow each form, because the two calling conventions
// are not interchangeable.
AABB Renderer_get_bounds(MonoObject* self);
void Renderer_INTERNAL_get_localToWorldMatrix(MonoObject* self, Matrix4x4f* value);
void Renderer_INTERNAL_get_worldToLocalMatrix(MonoObject* self, Matrix4x4f* value);
MonoObject* Renderer_get_sharedMaterial(MonoObject* self);
void Renderer_set_sharedMaterial(MonoObject* self, MonoObject* value);
void Renderer_set_material(MonoObject* self, MonoObject* value);
MonoObject* Renderer_get_material(MonoObject* self);
MonoArray* Renderer_get_sharedMaterials(MonoObject* self);
MonoArray* Renderer_get_materials(MonoObject* self);
void Renderer_set_sharedMaterials(MonoObject* self, MonoArray* value);
void Renderer_set_materials(MonoObject* self, MonoArray* value);
void Renderer_SetPropertyBlock(MonoObject* self, MonoObject* properties);
// Draws the material slot with the channels of the last Material.SetPass, at the renderer's place.
void Renderer_Render(MonoObject* self, int material);

MonoObject* MeshFilter_get_sharedMesh(MonoObject* self);
void MeshFilter_set_sharedMesh(MonoObject* self, MonoObject* value);
MonoObject* MeshFilter_get_mesh(MonoObject* self);
void MeshFilter_set_mesh(MonoObject* self, MonoObject* value);

// The bones cross as one whole managed array in both directions; there is no call here for
// changing a single bone.
MonoArray* SkinnedMeshRenderer_get_bones(MonoObject* self);
void SkinnedMeshRenderer_set_bones(MonoObject* self, MonoArray* bones);
MonoObject* SkinnedMeshRenderer_get_sharedMesh(MonoObject* self);
void SkinnedMeshRenderer_set_sharedMesh(MonoObject* self, MonoObject* mesh);
int SkinnedMeshRenderer_get_quality(MonoObject* self);
void SkinnedMeshRenderer_set_quality(MonoObject* self, int quality);
MonoBoolean SkinnedMeshRenderer_get_updateWhenOffscreen(MonoObject* self);
void SkinnedMeshRenderer_set_updateWhenOffscreen(MonoObject* self, MonoBoolean update);
void SkinnedMeshRenderer_INTERNAL_get_localBounds(MonoObject* self, AABB* bounds);
void SkinnedMeshRenderer_INTERNAL_set_localBounds(MonoObject* self, const AABB* bounds);
