/*
 * Gives scripts access to a terrain's heights, splat maps, detail layers and trees. Each call
 * resolves the managed wrapper to the native TerrainData, checks sizes against the maps or the
 * managed array where it copies blocks, and then works on the heightmap or one of the databases
 * the terrain owns. Prototypes are managed classes and are converted field by field by name, while
 * tree instances are copied as raw memory. That raw copy depends on equal layouts on both sides,
 * which the check at the end compares and logs.
 */
#include "Runtime/ExportGenerated/TerrainDataBindings.h"

#include <limits.h>
#include <stddef.h>
#include <string>
#include <vector>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Export/BindingUtility.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Terrain/TerrainData.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
const char kTerrainBindingsSource[] = "Runtime/ExportGenerated/iPhonePlayer-armv7/Terrains";

TerrainData* TerrainDataOrRaise(MonoObject* self)
{
    return ScriptingWrapperToObjectOrRaise<TerrainData>(self);
}

// Gives NULL while no MonoManager exists, so callers must be prepared for a missing class.
MonoClass* TerrainRecordClass(int index)
{
    MonoManager* manager = GetMonoManagerPtr();
    return manager != NULL ? manager->GetCommonClasses().GetClass(index) : NULL;
}

MonoClassField* TerrainRecordField(MonoObject* object, const char* name)
{
    return mono_class_get_field_from_name(mono_object_get_class(object), name);
}

// When the managed class has no such field, value keeps what it held before. The converters rely
// on this by resetting the native record first. Mono copies as many bytes as the managed field
// has, so T must have the same size; CheckTerrainRecordLayouts compares the managed sizes with the
// expected ones.
template<class T>
void GetTerrainRecordValue(MonoObject* object, const char* name, T& value)
{
    if (MonoClassField* field = TerrainRecordField(object, name))
        mono_field_get_value(object, field, &value);
}

template<class T>
void SetTerrainRecordValue(MonoObject* object, const char* name, const T& value)
{
    // Mono takes a non-const pointer but just reads from it when setting a value-type field, so
    // the const_cast changes nothing.
    if (MonoClassField* field = TerrainRecordField(object, name))
        mono_field_set_value(object, field, const_cast<T*>(&value));
}

// Reads an object field as an instance ID. A null reference and a missing field both give 0, the
// ID of no object.
SInt32 GetTerrainRecordReference(MonoObject* object, const char* name)
{
    MonoObject* reference = NULL;
    if (MonoClassField* field = TerrainRecordField(object, name))
        mono_field_get_value(object, field, &reference);
    return reference != NULL ? GetScriptingWrapperInstanceID(reference) : 0;
}

void SetTerrainRecordReference(MonoObject* object, const char* name, SInt32 instanceID)
{
    MonoClassField* field = TerrainRecordField(object, name);
    // For a reference field Mono expects the object itself as the argument, not the address of a
    // variable holding it. That is why this does not go through SetTerrainRecordValue.
    if (field != NULL)
        mono_field_set_value(object, field, InstanceIDToScriptingObject(instanceID));
}

void SplatToScripting(const SplatPrototype& splat, MonoObject* target)
{
    SetTerrainRecordReference(target, "m_Texture", splat.texture.GetInstanceID());
    SetTerrainRecordValue(target, "m_TileSize", splat.tileSize);
    SetTerrainRecordValue(target, "m_TileOffset", splat.tileOffset);
}

void SplatFromScripting(MonoObject* source, SplatPrototype& splat)
{
    // Starts from the defaults, so nothing from an earlier use of the record survives in a field
    // that the managed class lacks.
    splat = SplatPrototype();
    splat.texture = PPtr<Texture2D>(GetTerrainRecordReference(source, "m_Texture"));
    GetTerrainRecordValue(source, "m_TileSize", splat.tileSize);
    GetTerrainRecordValue(source, "m_TileOffset", splat.tileOffset);
}

void TreePrototypeToScripting(const TreePrototype& prototype, MonoObject* target)
{
    SetTerrainRecordReference(target, "m_Prefab", prototype.prefab.GetInstanceID());
    SetTerrainRecordValue(target, "m_BendFactor", prototype.bendFactor);
}

void TreePrototypeFromScripting(MonoObject* source, TreePrototype& prototype)
{
    prototype = TreePrototype();
    prototype.prefab = PPtr<Vorna::GameObject>(GetTerrainRecordReference(source, "m_Prefab"));
    GetTerrainRecordValue(source, "m_BendFactor", prototype.bendFactor);
}

// The writer and the reader below must use the same field names and native types. A name missing
// from the managed class is skipped without a message here, so a misspelling would lose the value;
// CheckTerrainRecordLayouts reports such a field.
void DetailPrototypeToScripting(const DetailPrototype& prototype, MonoObject* target)
{
    SetTerrainRecordReference(target, "m_Prototype", prototype.prototype.GetInstanceID());
    SetTerrainRecordReference(target, "m_PrototypeTexture", prototype.prototypeTexture.GetInstanceID());
    SetTerrainRecordValue(target, "m_HealthyColor", prototype.healthyColor);
    SetTerrainRecordValue(target, "m_DryColor", prototype.dryColor);
    SetTerrainRecordValue(target, "m_MinWidth", prototype.minWidth);
    SetTerrainRecordValue(target, "m_MaxWidth", prototype.maxWidth);
    SetTerrainRecordValue(target, "m_MinHeight", prototype.minHeight);
    SetTerrainRecordValue(target, "m_MaxHeight", prototype.maxHeight);
    SetTerrainRecordValue(target, "m_NoiseSpread", prototype.noiseSpread);
    SetTerrainRecordValue(target, "m_BendFactor", prototype.bendFactor);
    SetTerrainRecordValue(target, "m_RenderMode", prototype.renderMode);
    SetTerrainRecordValue(target, "m_UsePrototypeMesh", prototype.usePrototypeMesh);
}

void DetailPrototypeFromScripting(MonoObject* source, DetailPrototype& prototype)
{
    prototype = DetailPrototype();
    prototype.prototype = PPtr<Vorna::GameObject>(GetTerrainRecordReference(source, "m_Prototype"));
    prototype.prototypeTexture = PPtr<Texture2D>(GetTerrainRecordReference(source, "m_PrototypeTexture"));
    GetTerrainRecordValue(source, "m_HealthyColor", prototype.healthyColor);
    GetTerrainRecordValue(source, "m_DryColor", prototype.dryColor);
    GetTerrainRecordValue(source, "m_MinWidth", prototype.minWidth);
    GetTerrainRecordValue(source, "m_MaxWidth", prototype.maxWidth);
    GetTerrainRecordValue(source, "m_MinHeight", prototype.minHeight);
    GetTerrainRecordValue(source, "m_MaxHeight", prototype.maxHeight);
    GetTerrainRecordValue(source, "m_NoiseSpread", prototype.noiseSpread);
    GetTerrainRecordValue(source, "m_BendFactor", prototype.bendFactor);
    GetTerrainRecordValue(source, "m_RenderMode", prototype.renderMode);
    GetTerrainRecordValue(source, "m_UsePrototypeMesh", prototype.usePrototypeMesh);
}

// Tests whether the rectangle lies within the map, edges included. On a map 513 wide, x = 500 with
// width 13 passes because 500 <= 513 - 13, while width 14 fails against 499. The sizes are tested
// for being negative before the subtraction, and x + width is never formed, so large arguments
// cannot overflow. An empty rectangle may start right at the far edge.
bool TerrainRectangleInside(int x, int y, int width, int height, int mapWidth, int mapHeight)
{
    return x >= 0 && y >= 0 && width >= 0 && height >= 0 && x <= mapWidth - width && y <= mapHeight - height;
}

// The array's elements when it holds at least count of them; else an exception is pending.
template<class T>
T* TerrainArrayElements(MonoArray* array, long long count, const char* what)
{
    if (array == NULL)
    {
        RaiseNullReferenceException("(null)");
        return NULL;
    }
    T* elements = GetScriptingArrayStart<T>(array);
    // The count is 64 bits wide, so the length is widened too. A longer array is accepted, and
    // just the first count values matter to the caller.
    if (elements == NULL || (long long)GetScriptingArrayLength(array) < count)
    {
        RaiseSystemException("ArgumentException", "The %s array holds fewer than the %lld values the rectangle needs", what, count);
        return NULL;
    }
    return elements;
}

// Common path of both height setters. The rectangle is checked before the array, and the heightmap
// is written after both have passed, so a rejected call changes nothing. The number of values
// needed is width * height, for example 12 for a 4 x 3 block.
void SetTerrainHeights(MonoObject* self, int xBase, int yBase, int width, int height, MonoArray* heights, bool delayLod)
{
    TerrainData* terrain = TerrainDataOrRaise(self);
    if (terrain == NULL)
        return;
    Heightmap& heightmap = terrain->GetHeightmap();
    if (!TerrainRectangleInside(xBase, yBase, width, height, heightmap.GetWidth(), heightmap.GetHeight()))
    {
        RaiseSystemException("ArgumentException", "The heights rectangle (%d, %d, %d, %d) leaves the %d x %d heightmap", xBase, yBase, width, height,
                             heightmap.GetWidth(), heightmap.GetHeight());
        return;
    }
    const float* values = TerrainArrayElements<float>(heights, (long long)width * height, "heights");
    if (values == NULL)
        return;
    heightmap.SetHeights(xBase, yBase, width, height, values, delayLod);
    // Trees stand on the surface, so their positions are recomputed after the heights change. A
    // delayed call leaves this step out, along with the immediate level of detail work.
    if (!delayLod)
        terrain->GetTreeDatabase().RecalculateTreePositions();
}

// The class index selects the managed type of the array elements, and the converter fills one
// managed object from one native record. Both must belong to Record.
template<class Record>
MonoArray* TerrainRecordsToScripting(const std::vector<Record>& records, int classIndex, ScriptingRecordToObject<Record> converter)
{
    return CreateScriptingArrayWithConverter(records.data(), records.size(), TerrainRecordClass(classIndex), converter);
}
} // namespace

// The resolution is answered by the width function, so the two cannot disagree.
int TerrainData_get_heightmapResolution(MonoObject* self)
{
    return TerrainData_get_heightmapWidth(self);
}

void TerrainData_get_heightmapScale(MonoObject* self, Vector3f* result)
{
    TerrainData* terrain = TerrainDataOrRaise(self);
    *result = terrain != NULL ? terrain->GetHeightmap().GetScale() : Vector3f(0.0f, 0.0f, 0.0f);
}

float TerrainData_GetHeight(MonoObject* self, int x, int y)
{
    TerrainData* terrain = TerrainDataOrRaise(self);
    return terrain != NULL ? terrain->GetHeightmap().GetHeight(x, y) : 0.0f;
}

float TerrainData_GetInterpolatedHeight(MonoObject* self, float x, float y)
{
    TerrainData* terrain = TerrainDataOrRaise(self);
    return terrain != NULL ? terrain->GetHeightmap().GetInterpolatedHeight(x, y) : 0.0f;
}

void TerrainData_GetInterpolatedNormal(MonoObject* self, float x, float y, Vector3f* result)
{
    TerrainData* terrain = TerrainDataOrRaise(self);
    *result = terrain != NULL ? terrain->GetHeightmap().GetInterpolatedNormal(x, y) : Vector3f(0.0f, 0.0f, 0.0f);
}

float TerrainData_GetSteepness(MonoObject* self, float x, float y)
{
    TerrainData* terrain = TerrainDataOrRaise(self);
    return terrain != NULL ? terrain->GetHeightmap().GetSteepness(x, y) : 0.0f;
}

// The calculation is static and needs no terrain. The lookup is there so that a dead wrapper
// raises an exception, as in the other calls, and yields 0.
int TerrainData_GetAdjustedSize(MonoObject* self, int size)
{
    TerrainData* terrain = TerrainDataOrRaise(self);
    return terrain != NULL ? Heightmap::GetAdjustedSize(size) : 0;
}

MonoArray* TerrainData_GetHeights(MonoObject* self, int xBase, int yBase, int width, int height)
{
    const char* const outOfBounds = "Trying to access out-of-bounds terrain height information.";
    // The base is tested before the wrapper is resolved, so a negative base raises the bounds
    // exception even when the terrain is gone.
    if (xBase < 0 || yBase < 0)
    {
        RaiseVornaException("%s", outOfBounds);
        return NULL;
    }
    TerrainData* terrain = TerrainDataOrRaise(self);
    if (terrain == NULL)
        return NULL;
    const Heightmap& heightmap = terrain->GetHeightmap();
    // Written as subtractions so that huge sizes cannot overflow past the check.
    if (width < 0 || height < 0 || xBase > heightmap.GetWidth() - width || yBase > heightmap.GetHeight() - height)
    {
        RaiseVornaException("%s", outOfBounds);
        return NULL;
    }
    // Height is the first dimension, so scripts index the result as [y, x]. An empty rectangle
    // still returns an array, with the native copy skipped.
    MonoArray* array = CreateScriptingArray2D(mono_get_single_class(), (size_t)height, (size_t)width);
    float* out = array != NULL ? GetScriptingArrayStart<float>(array) : NULL;
    if (out != NULL && width > 0 && height > 0)
        heightmap.GetHeights(xBase, yBase, width, height, out);
    return array;
}

void TerrainData_Internal_SetHeights(MonoObject* self, int xBase, int yBase, int width, int height, MonoArray* heights)
{
    SetTerrainHeights(self, xBase, yBase, width, height, heights, false);
}

void TerrainData_Internal_SetHeightsDelayLOD(MonoObject* self, int xBase, int yBase, int width, int height, MonoArray* heights)
{
    SetTerrainHeights(self, xBase, yBase, width, height, heights, true);
}

// Companion to the delayed height setter: after a series of delayed writes, one call does the
// postponed level of detail work. The indices that the heightmap reports go back to the script as
// an int array.
MonoArray* TerrainData_ComputeDelayedLod(MonoObject* self)
{
    TerrainData* terrain = TerrainDataOrRaise(self);
    if (terrain == NULL)
        return NULL;
    std::vector<int> indices;
    terrain->GetHeightmap().ComputeDelayedLod(indices);
    return CreateScriptingValueArray(indices.data(), indices.size(), mono_get_int32_class());
}

namespace
{
// Resolves the user without raising, unlike the lookup of the terrain. A null user is passed on to
// the terrain as NULL.
Vorna::GameObject* TerrainUserObject(MonoObject* user)
{
    if (user == NULL)
        return NULL;
    return ScriptingWrapperToObject<Vorna::GameObject>(user);
}
}

void TerrainData_AddUser(MonoObject* self, MonoObject* user)
{
    if (TerrainData* terrain = TerrainDataOrRaise(self))
        terrain->AddUser(TerrainUserObject(user));
}

void TerrainData_RemoveUser(MonoObject* self, MonoObject* user)
{
    if (TerrainData* terrain = TerrainDataOrRaise(self))
        terrain->RemoveUser(TerrainUserObject(user));
}

// A failed terrain lookup gives false along with the raised exception, because the && stops before
// the user is resolved.
MonoBoolean TerrainData_HasUser(MonoObject* self, MonoObject* user)
{
    TerrainData* terrain = TerrainDataOrRaise(self);
    return BoolToScriptingBool(terrain != NULL && terrain->HasUser(TerrainUserObject(user)));
}

MonoArray* TerrainData_get_splatPrototypes(MonoObject* self)
{
    TerrainData* terrain = TerrainDataOrRaise(self);
    if (terrain == NULL)
        return NULL;
    return TerrainRecordsToScripting<SplatPrototype>(terrain->GetSplatDatabase().GetSplatPrototypes(), CommonScriptingClasses::kSplatPrototype,
                                                     SplatToScripting);
}

void TerrainData_set_splatPrototypes(MonoObject* self, MonoArray* value)
{
    TerrainData* terrain = TerrainDataOrRaise(self);
    if (terrain == NULL)
        return;
    std::vector<SplatPrototype> splats;
    // The vector is filled completely before the database sees it. If the conversion fails, the
    // terrain keeps its present prototypes.
    if (ScriptingArrayToVectorWithConverter<SplatPrototype>(value, splats, SplatFromScripting))
        terrain->GetSplatDatabase().SetSplatPrototypes(splats);
}

// Alphamaps are square, so width and height both come from the one resolution.
int TerrainData_get_alphamapWidth(MonoObject* self)
{
    return TerrainData_get_alphamapResolution(self);
}

int TerrainData_get_alphamapHeight(MonoObject* self)
{
    return TerrainData_get_alphamapResolution(self);
}

MonoObject* TerrainData_GetAlphamapTexture(MonoObject* self, int index)
{
    TerrainData* terrain = TerrainDataOrRaise(self);
    if (terrain == NULL)
        return NULL;
    Texture2D* texture = terrain->GetSplatDatabase().GetAlphamapTexture(index);
    // An index for which the database has no texture gives null to the script and raises nothing
    // here.
    return texture != NULL ? ObjectToScriptingObject(texture) : NULL;
}

MonoArray* TerrainData_GetAlphamaps(MonoObject* self, int x, int y, int width, int height)
{
    TerrainData* terrain = TerrainDataOrRaise(self);
    if (terrain == NULL)
        return NULL;
    SplatDatabase& splats = terrain->GetSplatDatabase();
    const int resolution = splats.GetAlphamapResolution();
    if (!TerrainRectangleInside(x, y, width, height, resolution, resolution))
    {
        RaiseSystemException("ArgumentException", "The alphamap rectangle (%d, %d, %d, %d) leaves the %d x %d alphamap", x, y, width, height, resolution,
                             resolution);
        return NULL;
    }
    // The splat count is the third dimension, so each map cell holds one weight per splat
    // prototype, indexed [y, x, layer]. Without prototypes the array has a zero dimension and the
    // copy below is skipped.
    const int layers = splats.GetSplatCount();
    MonoArray* array = CreateScriptingArray3D(mono_get_single_class(), (size_t)height, (size_t)width, (size_t)layers);
    float* out = array != NULL ? GetScriptingArrayStart<float>(array) : NULL;
    if (out != NULL && width > 0 && height > 0 && layers > 0)
        splats.GetAlphamaps(x, y, width, height, out);
    return array;
}

void TerrainData_Internal_SetAlphamaps(MonoObject* self, int x, int y, int width, int height, MonoArray* map)
{
    TerrainData* terrain = TerrainDataOrRaise(self);
    if (terrain == NULL)
        return;
    SplatDatabase& splats = terrain->GetSplatDatabase();
    const int resolution = splats.GetAlphamapResolution();
    if (!TerrainRectangleInside(x, y, width, height, resolution, resolution))
    {
        RaiseSystemException("ArgumentException", "The alphamap rectangle (%d, %d, %d, %d) leaves the %d x %d alphamap", x, y, width, height, resolution,
                             resolution);
        return;
    }
    // One weight is needed for each cell and layer: a 2 x 3 block with 4 splats takes 24 values.
    // The cast on the first factor makes the whole product 64 bits wide.
    const float* weights = TerrainArrayElements<float>(map, (long long)width * height * splats.GetSplatCount(), "alphamap");
    if (weights == NULL)
        return;
    splats.SetAlphamaps(x, y, width, height, weights);
}

MonoArray* TerrainData_get_detailPrototypes(MonoObject* self)
{
    TerrainData* terrain = TerrainDataOrRaise(self);
    if (terrain == NULL)
        return NULL;
    return TerrainRecordsToScripting<DetailPrototype>(terrain->GetDetailDatabase().GetDetailPrototypes(), CommonScriptingClasses::kDetailPrototype,
                                                      DetailPrototypeToScripting);
}

void TerrainData_set_detailPrototypes(MonoObject* self, MonoArray* value)
{
    TerrainData* terrain = TerrainDataOrRaise(self);
    if (terrain == NULL)
        return;
    std::vector<DetailPrototype> prototypes;
    if (ScriptingArrayToVectorWithConverter<DetailPrototype>(value, prototypes, DetailPrototypeFromScripting))
        terrain->GetDetailDatabase().SetDetailPrototypes(prototypes);
}

// Refreshes details and trees; splats are not touched by this call.
void TerrainData_RefreshPrototypes(MonoObject* self)
{
    if (TerrainData* terrain = TerrainDataOrRaise(self))
    {
        terrain->GetDetailDatabase().RefreshPrototypes();
        terrain->GetTreeDatabase().RefreshPrototypes();
    }
}

// Details use one square map, so height and resolution are both answered by the width.
int TerrainData_get_detailHeight(MonoObject* self)
{
    return TerrainData_get_detailWidth(self);
}

int TerrainData_get_detailResolution(MonoObject* self)
{
    return TerrainData_get_detailWidth(self);
}

MonoArray* TerrainData_GetDetailLayer(MonoObject* self, int xBase, int yBase, int width, int height, int layer)
{
    TerrainData* terrain = TerrainDataOrRaise(self);
    if (terrain == NULL)
        return NULL;
    // Sizes are cast to size_t for the array below, where a negative value would turn into an
    // enormous one.
    if (width < 0 || height < 0)
    {
        RaiseSystemException("ArgumentException", "The detail rectangle has a negative size (%d x %d)", width, height);
        return NULL;
    }
    MonoArray* array = CreateScriptingArray2D(mono_get_int32_class(), (size_t)height, (size_t)width);
    SInt32* out = array != NULL ? GetScriptingArrayStart<SInt32>(array) : NULL;
    if (out != NULL && width > 0 && height > 0)
        terrain->GetDetailDatabase().GetLayer(xBase, yBase, width, height, layer, out);
    return array;
}

void TerrainData_Internal_SetDetailLayer(MonoObject* self, int xBase, int yBase, int totalWidth, int totalHeight, int detailIndex, MonoArray* data)
{
    TerrainData* terrain = TerrainDataOrRaise(self);
    if (terrain == NULL)
        return;
    if (totalWidth < 0 || totalHeight < 0)
    {
        RaiseSystemException("ArgumentException", "The detail rectangle has a negative size (%d x %d)", totalWidth, totalHeight);
        return;
    }
    // The sizes have no upper limit at this point, so the product must be 64 bits wide: 65536 x
    // 65536 gives 4294967296, whereas 32 bits would wrap to 0 and let an empty array pass.
    const SInt32* values = TerrainArrayElements<SInt32>(data, (long long)totalWidth * totalHeight, "detail");
    if (values == NULL)
        return;
    // Comes after the array check, so a null array raises an exception even for an empty
    // rectangle.
    if (totalWidth == 0 || totalHeight == 0)
        return;
    terrain->GetDetailDatabase().SetLayers(xBase, yBase, totalWidth, totalHeight, detailIndex, values);
}

MonoArray* TerrainData_GetSupportedLayers(MonoObject* self, int xBase, int yBase, int totalWidth, int totalHeight)
{
    TerrainData* terrain = TerrainDataOrRaise(self);
    if (terrain == NULL)
        return NULL;
    // The first call, with no output buffer, just returns how many layers there are. The second
    // fills a buffer of that size, so both must be given the same rectangle. With a count of 0 the
    // second call is skipped and the script receives an empty array.
    const int count = terrain->GetDetailDatabase().GetSupportedLayers(xBase, yBase, totalWidth, totalHeight, NULL);
    std::vector<SInt32> layers((size_t)count);
    if (count > 0)
        terrain->GetDetailDatabase().GetSupportedLayers(xBase, yBase, totalWidth, totalHeight, layers.data());
    return CreateScriptingValueArray(layers.data(), layers.size(), mono_get_int32_class());
}

MonoArray* TerrainData_get_treePrototypes(MonoObject* self)
{
    TerrainData* terrain = TerrainDataOrRaise(self);
    if (terrain == NULL)
        return NULL;
    return TerrainRecordsToScripting<TreePrototype>(terrain->GetTreeDatabase().GetTreePrototypes(), CommonScriptingClasses::kTreePrototype,
                                                    TreePrototypeToScripting);
}

void TerrainData_set_treePrototypes(MonoObject* self, MonoArray* value)
{
    TerrainData* terrain = TerrainDataOrRaise(self);
    if (terrain == NULL)
        return;
    std::vector<TreePrototype> prototypes;
    if (ScriptingArrayToVectorWithConverter<TreePrototype>(value, prototypes, TreePrototypeFromScripting))
        terrain->GetTreeDatabase().SetTreePrototypes(prototypes);
}

// No converter is involved: the native records are handed over as a plain block of TreeInstance
// values. The managed struct must therefore match the native one byte for byte, which is what the
// offset comparison in CheckTerrainRecordLayouts covers.
MonoArray* TerrainData_get_treeInstances(MonoObject* self)
{
    TerrainData* terrain = TerrainDataOrRaise(self);
    if (terrain == NULL)
        return NULL;
    const std::vector<TreeInstance>& trees = terrain->GetTreeDatabase().GetInstances();
    return CreateScriptingValueArray(trees.data(), trees.size(), TerrainRecordClass(CommonScriptingClasses::kTreeInstance));
}

void TerrainData_set_treeInstances(MonoObject* self, MonoArray* value)
{
    TerrainData* terrain = TerrainDataOrRaise(self);
    if (terrain == NULL)
        return;
    const int length = GetScriptingArrayLength(value);
    const TreeInstance* trees = TerrainArrayElements<TreeInstance>(value, length, "tree instance");
    if (trees == NULL)
        return;
    // The new list replaces the old one entirely; nothing is merged. The assignment goes directly
    // into the database's own vector, so the update call must follow to let the database take note
    // of the change.
    terrain->GetTreeDatabase().GetInstances().assign(trees, trees + length);
    terrain->GetTreeDatabase().UpdateTreeInstances();
}

MonoBoolean TerrainData_HasTreeInstances(MonoObject* self)
{
    TerrainData* terrain = TerrainDataOrRaise(self);
    return BoolToScriptingBool(terrain != NULL && !terrain->GetTreeDatabase().GetInstances().empty());
}

// Passes back the database's result, or 0 when the terrain could not be resolved.
int TerrainData_INTERNAL_CALL_RemoveTrees(MonoObject* self, const Vector2f* position, float radius, int prototypeIndex)
{
    TerrainData* terrain = TerrainDataOrRaise(self);
    return terrain != NULL ? terrain->GetTreeDatabase().RemoveTrees(*position, radius, prototypeIndex) : 0;
}

// Runs from the managed constructor, so the wrapper exists before its native object does. The
// steps depend on their order: the object receives its instance ID and default state first, is
// then bound to the wrapper, and is awakened last, when it is complete.
void TerrainData_CUSTOM_ctor(MonoObject* self)
{
    if (self == NULL)
    {
        RaiseNullExceptionObject(self);
        return;
    }
    TerrainData* terrain = new (kMemBaseObject, kTerrainBindingsSource, __LINE__) TerrainData(kMemBaseObject, CreateAndRegister);
    Object::AllocateNewInstanceID(terrain);
    terrain->Reset();
    terrain->GetHeightmap().SetResolution(0);
    // Anything other than self as the result means the binding failed. The native object then has
    // no wrapper to own it and is destroyed here; the failure is logged, not raised as an
    // exception.
    if (AttachScriptingWrapper(self, terrain) != self)
    {
        ErrorString("The engine object of a new TerrainData could not be bound to it");
        DestroySingleObject(terrain);
        return;
    }
    terrain->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
}

namespace
{
// Always returns false, so a caller can log a mismatch and record it in one assignment.
bool TerrainLayoutError(const std::string& message)
{
    ErrorString("Terrain record layout check: " + message);
    return false;
}

// The fields are present with the given sizes, in this order.
bool CheckTerrainClassFields(MonoClass* klass, const char* className, const char* const* names, const int* sizes, int count)
{
    bool matches = true;
    // Lower than any field offset, so the first field found passes the order test.
    int previous = -1;
    for (int i = 0; i < count; i++)
    {
        MonoClassField* field = mono_class_get_field_from_name(klass, names[i]);
        if (field == NULL)
        {
            matches = TerrainLayoutError(std::string(className) + " has no field " + names[i]);
            // Goes on to the next name, so one run logs every mismatch. previous stays at the last
            // field that was found.
            continue;
        }
        int alignment = 0;
        const int size = mono_type_size(mono_field_get_type(field), &alignment);
        const int offset = (int)mono_field_get_offset(field);
        if (size != sizes[i])
            matches = TerrainLayoutError(std::string(className) + "." + names[i] + " is " + std::to_string(size) + " bytes, expected " +
                                         std::to_string(sizes[i]));
        if (offset <= previous)
            matches = TerrainLayoutError(std::string(className) + "." + names[i] + " is out of order");
        // Updated even after a mismatch, so each field is compared with the one just before it.
        // For offsets 8, 16, 12, 14 the third is reported and the fourth is not.
        previous = offset;
    }
    return matches;
}
} // namespace

// Compares the managed terrain types with what the bindings above expect and logs each difference;
// true means none was found. The prototype classes need matching field sizes and order, since they
// are accessed by name. TreeInstance is held to exact size and offsets because its arrays are
// copied whole.
bool CheckTerrainRecordLayouts(MonoImage* engineImage)
{
    if (engineImage == NULL)
        return TerrainLayoutError("no engine API image");
    bool matches = true;
    // References are as wide as a pointer, so the same tables serve 32-bit and 64-bit builds.
    const int ref = (int)sizeof(void*);
    {
        static const char* const names[] = { "m_Prefab", "m_BendFactor" };
        static const int sizes[] = { ref, 4 };
        MonoClass* klass = mono_class_from_name(engineImage, "VornaEngine", "TreePrototype");
        // The check stands to the left of && so that it runs even after an earlier mismatch; the
        // other way round, later classes would go unreported.
        matches = klass != NULL ? CheckTerrainClassFields(klass, "TreePrototype", names, sizes, 2) && matches : TerrainLayoutError("TreePrototype is missing");
    }
    {
        static const char* const names[] = { "m_Texture", "m_TileSize", "m_TileOffset" };
        static const int sizes[] = { ref, 8, 8 };
        MonoClass* klass = mono_class_from_name(engineImage, "VornaEngine", "SplatPrototype");
        matches = klass != NULL ? CheckTerrainClassFields(klass, "SplatPrototype", names, sizes, 3) && matches : TerrainLayoutError("SplatPrototype is missing");
    }
    {
        static const char* const names[] = { "m_Prototype", "m_PrototypeTexture", "m_HealthyColor", "m_DryColor", "m_MinWidth", "m_MaxWidth",
                                             "m_MinHeight", "m_MaxHeight", "m_NoiseSpread", "m_BendFactor", "m_RenderMode", "m_UsePrototypeMesh" };
        // The sizes run parallel to the names: two references, two four-float colors, then eight
        // 4-byte values. The last one, m_UsePrototypeMesh, is expected to take 4 bytes, not the
        // single byte of a bool.
        static const int sizes[] = { ref, ref, 16, 16, 4, 4, 4, 4, 4, 4, 4, 4 };
        MonoClass* klass = mono_class_from_name(engineImage, "VornaEngine", "DetailPrototype");
        matches = klass != NULL ? CheckTerrainClassFields(klass, "DetailPrototype", names, sizes, 12) && matches
                                : TerrainLayoutError("DetailPrototype is missing");
    }
    {
        MonoClass* klass = mono_class_from_name(engineImage, "VornaEngine", "TreeInstance");
        if (klass == NULL)
            return TerrainLayoutError("TreeInstance is missing");
        struct TreeField
        {
            const char* name;
            size_t offset;
        };
        static const TreeField fields[] = { { "m_Position", offsetof(TreeInstance, position) },       { "m_WidthScale", offsetof(TreeInstance, widthScale) },
                                            { "m_HeightScale", offsetof(TreeInstance, heightScale) }, { "m_Color", offsetof(TreeInstance, color) },
                                            { "m_LightmapColor", offsetof(TreeInstance, lightmapColor) }, { "m_Index", offsetof(TreeInstance, index) },
                                            { "m_CameraDistanceSquared", offsetof(TreeInstance, sortDistance) } };
        // This is the unboxed size, without an object header, and so the stride of the elements in
        // a managed array.
        const int size = mono_class_value_size(klass, NULL);
        if (size != (int)sizeof(TreeInstance))
            matches = TerrainLayoutError("TreeInstance is " + std::to_string(size) + " bytes, the engine's " + std::to_string(sizeof(TreeInstance)));
        for (const TreeField& field : fields)
        {
            MonoClassField* managed = mono_class_get_field_from_name(klass, field.name);
            // Mono's offset includes the object header, which array elements do not have, so it is
            // subtracted before comparing with offsetof. A missing field gives -1, which matches
            // no native offset and is therefore reported as well.
            const long offset = managed != NULL ? (long)mono_field_get_offset(managed) - (long)sizeof(MonoObject) : -1;
            if (offset != (long)field.offset)
                matches = TerrainLayoutError(std::string("TreeInstance.") + field.name + " is at " + std::to_string(offset) + ", the engine's at " +
                                             std::to_string(field.offset));
        }
    }
    return matches;
}
