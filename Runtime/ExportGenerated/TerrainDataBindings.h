/*
 * Declares the native functions behind managed terrain data: heights, splat and alpha maps,
 * details, grass and trees. Apart from the layout check at the end, every function takes the
 * managed wrapper as self in first place. Bulk data crosses as managed arrays, usually with a
 * window given by a base position and a size. TreeInstance records are shared in raw form, so
 * their layout has to agree with the managed struct.
 */
#pragma once

#include <mono/utils/mono-publib.h>

#include "Runtime/Mono/MonoTypes.h"

// Forward declarations suffice even for Vector3f, which some functions return by value, because
// nothing is defined here. Files that define or call those functions need the complete type.
struct ColorRGBAf;
struct TreeInstance;
struct Vector2f;
struct Vector3f;

// Native side of the internal calls of VornaEngine.TerrainData.

int TerrainData_get_heightmapWidth(MonoObject* self);
int TerrainData_get_heightmapResolution(MonoObject* self);
int TerrainData_get_heightmapHeight(MonoObject* self);
// Width and height of the heightmap have getters only; through these calls the grid is resized by
// its resolution alone.
void TerrainData_set_heightmapResolution(MonoObject* self, int value);
// Returned by value, whereas the size below is written through a pointer. The managed declaration
// of each has to use the same form.
Vector3f TerrainData_get_heightmapScale(MonoObject* self);
void TerrainData_INTERNAL_get_size(MonoObject* self, Vector3f* value);
void TerrainData_INTERNAL_set_size(MonoObject* self, const Vector3f* value);
// Takes whole sample indices, while the interpolated height, normal and steepness calls below take
// float coordinates. Mixing them up compiles, since C++ converts between int and float silently.
float TerrainData_GetHeight(MonoObject* self, int x, int y);
float TerrainData_GetInterpolatedHeight(MonoObject* self, float x, float y);
Vector3f TerrainData_GetInterpolatedNormal(MonoObject* self, float x, float y);
float TerrainData_GetSteepness(MonoObject* self, float x, float y);
int TerrainData_GetAdjustedSize(MonoObject* self, int size);
MonoArray* TerrainData_GetHeights(MonoObject* self, int xBase, int yBase, int width, int height);
// MonoArray does not reveal the element type or dimensions in the signature, so the window's width
// and height are passed next to the array and must describe the same block.
void TerrainData_Internal_SetHeights(MonoObject* self, int xBase, int yBase, int width, int height, MonoArray* heights);
// Has the same parameters as Internal_SetHeights, so swapping the two goes unnoticed by the
// compiler. The delayed LOD work has its own call, ComputeDelayedLod.
void TerrainData_Internal_SetHeightsDelayLOD(MonoObject* self, int xBase, int yBase, int width, int height, MonoArray* heights);
MonoArray* TerrainData_ComputeDelayedLod(MonoObject* self);
void TerrainData_AddUser(MonoObject* self, MonoObject* user);
void TerrainData_RemoveUser(MonoObject* self, MonoObject* user);
MonoBoolean TerrainData_HasUser(MonoObject* self, MonoObject* user);
MonoArray* TerrainData_get_splatPrototypes(MonoObject* self);
void TerrainData_set_splatPrototypes(MonoObject* self, MonoArray* value);
int TerrainData_get_alphamapLayers(MonoObject* self);
int TerrainData_get_alphamapResolution(MonoObject* self);
int TerrainData_get_alphamapWidth(MonoObject* self);
int TerrainData_get_alphamapHeight(MonoObject* self);
// The alphamap's width, height, layer count and texture count are read only here; the resolution
// is the one dimension with a setter.
void TerrainData_set_alphamapResolution(MonoObject* self, int value);
int TerrainData_get_baseMapResolution(MonoObject* self);
void TerrainData_set_baseMapResolution(MonoObject* self, int value);
int TerrainData_get_alphamapTextureCount(MonoObject* self);
MonoObject* TerrainData_GetAlphamapTexture(MonoObject* self, int index);
MonoArray* TerrainData_GetAlphamaps(MonoObject* self, int x, int y, int width, int height);
void TerrainData_Internal_SetAlphamaps(MonoObject* self, int x, int y, int width, int height, MonoArray* map);
void TerrainData_SetBasemapDirty(MonoObject* self, MonoBoolean dirty);
void TerrainData_RecalculateBasemapIfDirty(MonoObject* self);
MonoArray* TerrainData_get_detailPrototypes(MonoObject* self);
void TerrainData_set_detailPrototypes(MonoObject* self, MonoArray* value);
void TerrainData_RemoveDetailPrototype(MonoObject* self, int index);
void TerrainData_RefreshPrototypes(MonoObject* self);
int TerrainData_get_detailWidth(MonoObject* self);
int TerrainData_get_detailHeight(MonoObject* self);
int TerrainData_get_detailResolution(MonoObject* self);
int TerrainData_get_detailResolutionPerPatch(MonoObject* self);
// Sets the detail resolution and the patch resolution in one call, although each has its own
// getter, so a caller changing one must also supply the other.
void TerrainData_SetDetailResolution(MonoObject* self, int detailResolution, int resolutionPerPatch);
MonoArray* TerrainData_GetDetailLayer(MonoObject* self, int xBase, int yBase, int width, int height, int layer);
// Handles one layer at a time, chosen by detailIndex. The matching getter, GetDetailLayer, takes
// its layer as the last argument, while here the index comes before the data.
void TerrainData_Internal_SetDetailLayer(MonoObject* self, int xBase, int yBase, int totalWidth, int totalHeight, int detailIndex, MonoArray* data);
MonoArray* TerrainData_GetSupportedLayers(MonoObject* self, int xBase, int yBase, int totalWidth, int totalHeight);
void TerrainData_ResetDirtyDetails(MonoObject* self);
float TerrainData_get_wavingGrassStrength(MonoObject* self);
void TerrainData_set_wavingGrassStrength(MonoObject* self, float value);
float TerrainData_get_wavingGrassAmount(MonoObject* self);
void TerrainData_set_wavingGrassAmount(MonoObject* self, float value);
float TerrainData_get_wavingGrassSpeed(MonoObject* self);
void TerrainData_set_wavingGrassSpeed(MonoObject* self, float value);
void TerrainData_INTERNAL_get_wavingGrassTint(MonoObject* self, ColorRGBAf* value);
void TerrainData_INTERNAL_set_wavingGrassTint(MonoObject* self, const ColorRGBAf* value);
MonoArray* TerrainData_get_treePrototypes(MonoObject* self);
void TerrainData_set_treePrototypes(MonoObject* self, MonoArray* value);
void TerrainData_RemoveTreePrototype(MonoObject* self, int index);
MonoArray* TerrainData_get_treeInstances(MonoObject* self);
void TerrainData_set_treeInstances(MonoObject* self, MonoArray* value);
MonoBoolean TerrainData_HasTreeInstances(MonoObject* self);
// The tree is read through a const pointer straight from the managed struct, so a field added to
// TreeInstance on one side only would shift what the other side reads.
void TerrainData_AddTree(MonoObject* self, const TreeInstance* tree);
// The centre is a two-component vector, so the search area has no height. The int result is the
// only report the caller gets back.
int TerrainData_INTERNAL_CALL_RemoveTrees(MonoObject* self, const Vector2f* position, float radius, int prototypeIndex);
void TerrainData_RecalculateTreePositions(MonoObject* self);
void TerrainData_CUSTOM_ctor(MonoObject* self);

// The four terrain records scripts exchange match the engine's; logs each difference.
bool CheckTerrainRecordLayouts(MonoImage* engineImage);
