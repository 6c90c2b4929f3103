/*
 * Declares the native functions that the script runtime calls for wind zones, trees and the three
 * terrain renderers. Calls on an object take its managed wrapper first, and other managed objects
 * also arrive as plain MonoObject pointers, so the compiler cannot tell a camera from a light or a
 * terrain. Parameter lists therefore have to agree in order and width with the managed
 * declarations, since Mono does not compare them when it makes the call.
 */
#pragma once

#include <mono/utils/mono-publib.h>

#include "Runtime/Math/Vector3.h"
#include "Runtime/Mono/MonoTypes.h"

// Native side of the internal calls of VornaEngine.WindZone, VornaEngine.Tree, VornaEngine.TerrainRenderer,
// VornaEngine.DetailRenderer and VornaEngine.TreeRenderer.

int WindZone_get_mode(MonoObject* self);
void WindZone_set_mode(MonoObject* self, int value);
float WindZone_get_radius(MonoObject* self);
void WindZone_set_radius(MonoObject* self, float value);
float WindZone_get_windMain(MonoObject* self);
void WindZone_set_windMain(MonoObject* self, float value);
float WindZone_get_windTurbulence(MonoObject* self);
void WindZone_set_windTurbulence(MonoObject* self, float value);
float WindZone_get_windPulseMagnitude(MonoObject* self);
void WindZone_set_windPulseMagnitude(MonoObject* self, float value);
float WindZone_get_windPulseFrequency(MonoObject* self);
void WindZone_set_windPulseFrequency(MonoObject* self, float value);

// A managed reference is returned here, so null is a normal result and not by itself a sign of
// failure.
MonoObject* Tree_get_data(MonoObject* self);
void Tree_set_data(MonoObject* self, MonoObject* value);

// The position comes by pointer because the managed side passes the struct by reference. Unlike
// the detail and tree renderer constructors, this one takes an instanceID ahead of the terrain
// data.
void TerrainRenderer_INTERNAL_CALL_TerrainRenderer(MonoObject* self, int instanceID, MonoObject* terrainData, const Vector3f* position, int lightmapIndex);
void TerrainRenderer_Dispose(MonoObject* self);
MonoObject* TerrainRenderer_get_terrainData(MonoObject* self);
void TerrainRenderer_set_terrainData(MonoObject* self, MonoObject* value);
int TerrainRenderer_get_lightmapIndex(MonoObject* self);
void TerrainRenderer_set_lightmapIndex(MonoObject* self, int value);
void TerrainRenderer_SetLightmapSize(MonoObject* self, int lightmapSize);
// Four parameters of the same type: swapping two of them still compiles, so keep the order left,
// top, right, bottom in both the declaration and the managed call.
void TerrainRenderer_SetNeighbors(MonoObject* self, MonoObject* left, MonoObject* top, MonoObject* right, MonoObject* bottom);
// The last parameter has to stay in the list even though it is named unused, because the managed
// caller passes six arguments after self counting none for it otherwise.
void TerrainRenderer_Internal_RenderStep1(MonoObject* self, MonoObject* camera, int maxLodLevel, float pixelError, float basemapDistance, int unused);
void TerrainRenderer_RenderStep2(MonoObject* self);
// Takes a camera like step 1, while step 2 takes only self. The flag is a MonoBoolean, the
// runtime's own boolean type, and not a C++ bool.
void TerrainRenderer_RenderStep3(MonoObject* self, MonoObject* camera, int layer, MonoBoolean castShadows);
void TerrainRenderer_ReloadAll(MonoObject* self);
void TerrainRenderer_ReloadBounds(MonoObject* self);
void TerrainRenderer_ReloadPrecomputedError(MonoObject* self);

void DetailRenderer_INTERNAL_CALL_DetailRenderer(MonoObject* self, MonoObject* terrainData, const Vector3f* position, int lightmapIndex);
void DetailRenderer_Dispose(MonoObject* self);
int DetailRenderer_get_lightmapIndex(MonoObject* self);
void DetailRenderer_set_lightmapIndex(MonoObject* self, int value);
void DetailRenderer_ReloadAllDetails(MonoObject* self);
void DetailRenderer_ReloadDirtyDetails(MonoObject* self);
// The two floats are separated by the integer layer; moving one of them changes how the arguments
// are passed, not just how they read.
void DetailRenderer_Render(MonoObject* self, MonoObject* camera, float viewDistance, int layer, float detailDensity);

void TreeRenderer_INTERNAL_CALL_TreeRenderer(MonoObject* self, MonoObject* terrainData, const Vector3f* position, int lightmapIndex);
void TreeRenderer_Cleanup(MonoObject* self);
int TreeRenderer_get_lightmapIndex(MonoObject* self);
void TreeRenderer_set_lightmapIndex(MonoObject* self, int value);
void TreeRenderer_ReloadTrees(MonoObject* self);
// The position is passed by pointer and is const, so it is input only; the radius and prototype
// index follow by value.
void TreeRenderer_INTERNAL_CALL_RemoveTrees(MonoObject* self, const Vector3f* position, float radius, int prototypeIndex);
// The tree is an untyped pointer, so the compiler checks neither its type nor its layout; both
// sides have to agree on the record.
void TreeRenderer_InjectTree(MonoObject* self, const void* tree);
void TreeRenderer_InvalidateImposters(MonoObject* self);
// parameters: the managed TreeRenderParameters record, read by the field offsets Mono gives.
void TreeRenderer_Render(MonoObject* self, const void* parameters);
// The light comes before the camera, and both are MonoObject pointers, so a swap would compile
// without a warning.
void TreeRenderer_RenderShadowCasters(MonoObject* self, MonoObject* light, MonoObject* camera, float distance, int maxFullDetailTrees, int layer);
