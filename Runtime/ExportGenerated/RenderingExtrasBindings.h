#pragma once

#include <mono/utils/mono-publib.h>

#include "Runtime/Mono/MonoTypes.h"

class AABB;
struct ColorRGBAf;
class Matrix4x4f;
struct Vector3f;

// Native side of the internal calls of LensFlare, Skybox and GeometryUtility.

MonoObject* LensFlare_get_flare(MonoObject* self);
void LensFlare_set_flare(MonoObject* self, MonoObject* flare);
void LensFlare_INTERNAL_get_color(MonoObject* self, ColorRGBAf* color);
void LensFlare_INTERNAL_set_color(MonoObject* self, const ColorRGBAf* color);
float LensFlare_get_brightness(MonoObject* self);
void LensFlare_set_brightness(MonoObject* self, float brightness);

MonoObject* Skybox_get_material(MonoObject* self);
void Skybox_set_material(MonoObject* self, MonoObject* material);

// Writes the matrix's six frustum planes into the first six elements; fewer than six raise
// ArgumentException and nothing is written.
void GeometryUtility_INTERNAL_CALL_Internal_ExtractPlanes(MonoArray* planes, const Matrix4x4f* worldToProjection);
MonoBoolean GeometryUtility_INTERNAL_CALL_TestPlanesAABB(MonoArray* planes, const AABB* bounds);

// The static-batching steps over VornaEngine.BatchMeshInstance and BatchSubMeshInstance records.
MonoObject* StaticBatchingUtility_InternalCombineVertices(MonoArray* meshes, MonoString* meshName);
void StaticBatchingUtility_InternalCombineIndices(MonoArray* subMeshes, MonoBoolean generateStrips, MonoObject** combinedMesh);

// Projector: plain members; the material is stored by its wrapper's instance ID.
float Projector_get_nearClipPlane(MonoObject* self);
void Projector_set_nearClipPlane(MonoObject* self, float value);
float Projector_get_farClipPlane(MonoObject* self);
void Projector_set_farClipPlane(MonoObject* self, float value);
float Projector_get_fieldOfView(MonoObject* self);
void Projector_set_fieldOfView(MonoObject* self, float value);
float Projector_get_aspectRatio(MonoObject* self);
void Projector_set_aspectRatio(MonoObject* self, float value);
MonoBoolean Projector_get_orthographic(MonoObject* self);
void Projector_set_orthographic(MonoObject* self, MonoBoolean value);
float Projector_get_orthographicSize(MonoObject* self);
void Projector_set_orthographicSize(MonoObject* self, float value);
int Projector_get_ignoreLayers(MonoObject* self);
void Projector_set_ignoreLayers(MonoObject* self, int value);
MonoObject* Projector_get_material(MonoObject* self);
void Projector_set_material(MonoObject* self, MonoObject* material);

// LightProbes (LightProbesBindings.cpp): a coefficients array must hold 27 floats per probe, the
// interpolation's output exactly 27.
int LightProbes_get_count(MonoObject* self);
int LightProbes_get_cellCount(MonoObject* self);
MonoArray* LightProbes_get_positions(MonoObject* self);
MonoArray* LightProbes_get_coefficients(MonoObject* self);
void LightProbes_set_coefficients(MonoObject* self, MonoArray* value);
void LightProbes_INTERNAL_CALL_GetInterpolatedLightProbe(MonoObject* self, const Vector3f* position, MonoObject* renderer, MonoArray* coefficients);

// OcclusionArea and OcclusionPortal (OcclusionBindings.cpp).
void OcclusionArea_INTERNAL_get_center(MonoObject* self, Vector3f* value);
void OcclusionArea_INTERNAL_set_center(MonoObject* self, const Vector3f* value);
void OcclusionArea_INTERNAL_get_size(MonoObject* self, Vector3f* value);
void OcclusionArea_INTERNAL_set_size(MonoObject* self, const Vector3f* value);
MonoBoolean OcclusionPortal_get_open(MonoObject* self);
void OcclusionPortal_set_open(MonoObject* self, MonoBoolean value);
