/*
 * Connects script handles for terrain, detail and tree renderers to native renderer objects. A
 * constructor call allocates the native object and stores its pointer in the handle; later calls
 * fetch that pointer, test it and forward to the renderer. The handle owns the object until
 * Dispose or Cleanup deletes it and stores null, which is how a disposed handle is recognised.
 * Terrain data, cameras and lights are engine objects, looked up through their own wrappers.
 * TreeRenderer_Render also unpacks a managed record using field offsets read from Mono on first
 * use.
 */
#include "Runtime/ExportGenerated/TerrainRenderersBindings.h"

#include <string.h>

#include <algorithm>
#include <vector>

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Export/BindingUtility.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Terrain/Drawing/DetailRenderer.h"
#include "Runtime/Terrain/TerrainData.h"
#include "Runtime/Terrain/Drawing/TerrainRenderer.h"
#include "Runtime/Terrain/Drawing/TreeRenderer.h"
#include "Runtime/Terrain/Drawing/Tree.h"
#include "Runtime/Terrain/Drawing/WindZone.h"

namespace
{
} // namespace

MonoObject* Tree_get_data(MonoObject* self)
{
    // The tree's data reference is always empty in the player.
    ScriptingWrapperToObjectOrRaise<Tree>(self);
    return NULL;
}

void Tree_set_data(MonoObject* self, MonoObject* value)
{
    if (ScriptingWrapperToObjectOrRaise<Tree>(self) == NULL)
        return;
    GetScriptingWrapperInstanceID(value);
}

namespace
{
// The native renderer of a handle; null with NullReferenceException pending once it is disposed.
TerrainRenderer* TerrainRendererOrRaise(MonoObject* self)
{
    return static_cast<TerrainRenderer*>(ScriptingWrapperToNativePtr(self));
}

// Unwraps a neighbour handle without raising. A disposed handle also gives null, because
// TerrainRenderer_Dispose cleared its pointer.
TerrainRenderer* TerrainRendererArgument(MonoObject* handle)
{
    return handle != NULL ? static_cast<TerrainRenderer*>(GetValueWrapperPointer(handle)) : NULL;
}
} // namespace

void TerrainRenderer_INTERNAL_CALL_TerrainRenderer(MonoObject* self, int instanceID, MonoObject* terrainData, const Vector3f* position, int lightmapIndex)
{
    if (self == NULL)
    {
        // Raising leaves the exception pending and execution continues, so the return is what
        // keeps the code below from using the null handle.
        RaiseNullExceptionObject(self);
        return;
    }
    PPtr<TerrainData> data;
    // Terrain data is passed on as an instance ID, with 0 for a null argument, so a missing
    // terrain does not stop the renderer from being built.
    data.SetInstanceID(terrainData != NULL ? GetScriptingWrapperInstanceID(terrainData) : 0);
    SetValueWrapperPointer(self, new TerrainRenderer(instanceID, data, *position, lightmapIndex));
}

// Frees the native renderer. A second call finds a null pointer, so it raises and returns without
// deleting twice.
void TerrainRenderer_Dispose(MonoObject* self)
{
    TerrainRenderer* renderer = TerrainRendererOrRaise(self);
    if (renderer == NULL)
        return;
    renderer->Cleanup();
    delete renderer;
    // Clearing the pointer makes later calls on this handle take the null path instead of reaching
    // freed memory.
    SetValueWrapperPointer(self, NULL);
}

MonoObject* TerrainRenderer_get_terrainData(MonoObject* self)
{
    TerrainRenderer* renderer = TerrainRendererOrRaise(self);
    return renderer != NULL ? ObjectToScriptingObject(renderer->GetTerrainData()) : NULL;
}

void TerrainRenderer_set_terrainData(MonoObject* self, MonoObject* value)
{
    if (TerrainRenderer* renderer = TerrainRendererOrRaise(self))
    {
        PPtr<TerrainData> data;
        data.SetInstanceID(value != NULL ? GetScriptingWrapperInstanceID(value) : 0);
        renderer->SetTerrainData(data);
    }
}

// A disposed handle reads as 0; the pending exception, not the number, tells the script that the
// read failed.
int TerrainRenderer_get_lightmapIndex(MonoObject* self)
{
    TerrainRenderer* renderer = TerrainRendererOrRaise(self);
    return renderer != NULL ? renderer->GetLightmapIndex() : 0;
}

void TerrainRenderer_set_lightmapIndex(MonoObject* self, int value)
{
    if (TerrainRenderer* renderer = TerrainRendererOrRaise(self))
        renderer->SetLightmapIndex(value);
}

// The size is unused. The lookup still matters, as it raises when the renderer has been disposed.
void TerrainRenderer_SetLightmapSize(MonoObject* self, int)
{
    TerrainRendererOrRaise(self);
}

// Only self has to be live. At the terrain's edge a script can pass (null, top, right, null), and
// two neighbours reach the renderer while the other two stay null.
void TerrainRenderer_SetNeighbors(MonoObject* self, MonoObject* left, MonoObject* top, MonoObject* right, MonoObject* bottom)
{
    if (TerrainRenderer* renderer = TerrainRendererOrRaise(self))
        renderer->SetNeighbors(TerrainRendererArgument(left), TerrainRendererArgument(top), TerrainRendererArgument(right), TerrainRendererArgument(bottom));
}

// The three render steps arrive as separate script calls. Nothing here records which have run, so
// keeping their order is up to the caller. The last integer is unused.
void TerrainRenderer_Internal_RenderStep1(MonoObject* self, MonoObject* camera, int maxLodLevel, float pixelError, float basemapDistance, int)
{
    if (TerrainRenderer* renderer = TerrainRendererOrRaise(self))
        renderer->RenderStep1(ScriptingWrapperToObject<Camera>(camera), maxLodLevel, pixelError, basemapDistance);
}

// Takes no camera, so this step has to work from state the renderer already holds.
void TerrainRenderer_RenderStep2(MonoObject* self)
{
    if (TerrainRenderer* renderer = TerrainRendererOrRaise(self))
        renderer->RenderStep2();
}

void TerrainRenderer_RenderStep3(MonoObject* self, MonoObject* camera, int layer, MonoBoolean castShadows)
{
    if (TerrainRenderer* renderer = TerrainRendererOrRaise(self))
        renderer->RenderStep3(ScriptingWrapperToObject<Camera>(camera), layer, ScriptingBoolToBool(castShadows));
}

void TerrainRenderer_ReloadAll(MonoObject* self)
{
    if (TerrainRenderer* renderer = TerrainRendererOrRaise(self))
        renderer->ReloadAll();
}

void TerrainRenderer_ReloadBounds(MonoObject* self)
{
    if (TerrainRenderer* renderer = TerrainRendererOrRaise(self))
        renderer->ReloadBounds();
}

void TerrainRenderer_ReloadPrecomputedError(MonoObject* self)
{
    if (TerrainRenderer* renderer = TerrainRendererOrRaise(self))
        renderer->ReloadPrecomputedError();
}

// Follows the TerrainRenderer constructor, but passes no instance ID for the renderer itself.
void DetailRenderer_INTERNAL_CALL_DetailRenderer(MonoObject* self, MonoObject* terrainData, const Vector3f* position, int lightmapIndex)
{
    if (self == NULL)
    {
        RaiseNullExceptionObject(self);
        return;
    }
    PPtr<TerrainData> data;
    data.SetInstanceID(terrainData != NULL ? GetScriptingWrapperInstanceID(terrainData) : 0);
    SetValueWrapperPointer(self, new DetailRenderer(data, *position, lightmapIndex));
}

void DetailRenderer_Dispose(MonoObject* self)
{
    DetailRenderer* renderer = static_cast<DetailRenderer*>(ScriptingWrapperToNativePtr(self));
    if (renderer == NULL)
        return;
    // Cleanup needs the live object, so it comes before delete.
    renderer->Cleanup();
    delete renderer;
    SetValueWrapperPointer(self, NULL);
}

int DetailRenderer_get_lightmapIndex(MonoObject* self)
{
    DetailRenderer* renderer = static_cast<DetailRenderer*>(ScriptingWrapperToNativePtr(self));
    return renderer != NULL ? renderer->GetLightmapIndex() : 0;
}

void DetailRenderer_set_lightmapIndex(MonoObject* self, int value)
{
    if (DetailRenderer* renderer = static_cast<DetailRenderer*>(ScriptingWrapperToNativePtr(self)))
        renderer->SetLightmapIndex(value);
}

void DetailRenderer_ReloadAllDetails(MonoObject* self)
{
    if (DetailRenderer* renderer = static_cast<DetailRenderer*>(ScriptingWrapperToNativePtr(self)))
        renderer->ReloadAllDetails();
}

void DetailRenderer_ReloadDirtyDetails(MonoObject* self)
{
    if (DetailRenderer* renderer = static_cast<DetailRenderer*>(ScriptingWrapperToNativePtr(self)))
        renderer->ReloadDirtyDetails();
}

void DetailRenderer_Render(MonoObject* self, MonoObject* camera, float viewDistance, int layer, float detailDensity)
{
    if (DetailRenderer* renderer = static_cast<DetailRenderer*>(ScriptingWrapperToNativePtr(self)))
        renderer->Render(ScriptingWrapperToObject<Camera>(camera), viewDistance, layer, detailDensity);
}

namespace
{
TreeRenderer* TreeRendererOrRaise(MonoObject* self)
{
    return static_cast<TreeRenderer*>(ScriptingWrapperToNativePtr(self));
}

// Byte positions of the TreeRenderParameters fields. looked says the lookup was tried, valid that
// it found the class and the seven fields; the offsets may be used only when valid is true.
struct TreeRenderParameterOffsets
{
    bool looked = false;
    bool valid = false;
    long camera = 0, lights = 0, billboardStart = 0, viewDistance = 0, fadeLength = 0, maxFullDetailTrees = 0, layer = 0;
};

// Offsets of the record's fields inside its value, taken from Mono once.
const TreeRenderParameterOffsets& GetTreeRenderParameterOffsets(MonoObject* self)
{
    static TreeRenderParameterOffsets offsets;
    if (offsets.looked)
        return offsets;
    // Set before the search, so a failed lookup is remembered too: later calls return at once with
    // valid still false.
    offsets.looked = true;
    MonoImage* image = mono_class_get_image(mono_object_get_class(self));
    MonoClass* klass = mono_class_from_name(image, "VornaEngine", "TreeRenderParameters");
    if (klass == NULL)
        return offsets;
    struct Field
    {
        const char* name;
        long* offset;
    };
    const Field fields[] = { { "camera", &offsets.camera }, { "lights", &offsets.lights }, { "billboardStart", &offsets.billboardStart },
                             { "viewDistance", &offsets.viewDistance }, { "fadeLength", &offsets.fadeLength },
                             { "maxFullDetailTrees", &offsets.maxFullDetailTrees }, { "layer", &offsets.layer } };
    // Assumed true and withdrawn by a single missing field. A partial set stays unusable, because
    // TreeRenderer_Render checks valid.
    offsets.valid = true;
    for (const Field& field : fields)
    {
        // Mono counts field offsets from the start of a boxed object, header included, while
        // TreeRenderer_Render gets a pointer to the bare value. Subtracting the header corrects
        // this: with an 8-byte MonoObject, a reported offset of 12 becomes 4.
        MonoClassField* managed = mono_class_get_field_from_name(klass, field.name);
        if (managed == NULL)
            offsets.valid = false;
        else
            *field.offset = (long)mono_field_get_offset(managed) - (long)sizeof(MonoObject);
    }
    return offsets;
}

// Copies one field out of the raw record. T must match the managed field's type, since nothing
// checks it; memcpy avoids relying on the address being aligned for T.
template<class T>
T TreeParameter(const void* parameters, long offset)
{
    T value;
    memcpy(&value, static_cast<const char*>(parameters) + offset, sizeof(T));
    return value;
}
} // namespace

// Unlike the other two constructors, this one requires a live TerrainData. It is resolved before
// self is tested, so with both missing the terrain error is the one raised.
void TreeRenderer_INTERNAL_CALL_TreeRenderer(MonoObject* self, MonoObject* terrainData, const Vector3f* position, int lightmapIndex)
{
    TerrainData* terrain = ScriptingWrapperToObjectOrRaise<TerrainData>(terrainData);
    if (terrain == NULL)
        return;
    if (self == NULL)
    {
        RaiseNullExceptionObject(self);
        return;
    }
    SetValueWrapperPointer(self, new TreeRenderer(PPtr<TerrainData>(terrain), *position, lightmapIndex));
}

// Can be called repeatedly: this lookup does not raise, deleting null does nothing, and the
// pointer is cleared after the first call.
void TreeRenderer_Cleanup(MonoObject* self)
{
    if (self == NULL)
        return;
    delete static_cast<TreeRenderer*>(GetValueWrapperPointer(self));
    SetValueWrapperPointer(self, NULL);
}

int TreeRenderer_get_lightmapIndex(MonoObject* self)
{
    TreeRenderer* renderer = TreeRendererOrRaise(self);
    return renderer != NULL ? renderer->GetLightmapIndex() : 0;
}

void TreeRenderer_set_lightmapIndex(MonoObject* self, int value)
{
    if (TreeRenderer* renderer = TreeRendererOrRaise(self))
        renderer->SetLightmapIndex(value);
}

void TreeRenderer_ReloadTrees(MonoObject* self)
{
    if (TreeRenderer* renderer = TreeRendererOrRaise(self))
        renderer->ReloadTrees();
}

void TreeRenderer_INTERNAL_CALL_RemoveTrees(MonoObject* self, const Vector3f*, float, int)
{
    if (TreeRenderer* renderer = TreeRendererOrRaise(self))
        renderer->ReloadTrees();
}

void TreeRenderer_InjectTree(MonoObject* self, const TreeInstance* tree)
{
    TreeRenderer* renderer = TreeRendererOrRaise(self);
    if (renderer == NULL || tree == NULL)
        return;
    // The engine gets a native copy, not the script's own pointer. A null tree was already ignored
    // above without an exception.
    TreeInstance instance;
    memcpy(&instance, tree, sizeof(TreeInstance));
    renderer->InjectTree(instance);
}

void TreeRenderer_InvalidateImposters(MonoObject* self)
{
    if (TreeRenderer* renderer = TreeRendererOrRaise(self))
        renderer->InvalidateImposters();
}

void TreeRenderer_Render(MonoObject* self, const void* parameters)
{
    TreeRenderer* renderer = TreeRendererOrRaise(self);
    if (renderer == NULL || parameters == NULL)
        return;
    const TreeRenderParameterOffsets& offsets = GetTreeRenderParameterOffsets(self);
    if (!offsets.valid)
        return;
    MonoObject* cameraWrapper = TreeParameter<MonoObject*>(parameters, offsets.camera);
    MonoArray* lightArray = TreeParameter<MonoArray*>(parameters, offsets.lights);
    std::vector<Light*> lights;
    // Lights past kMaxLights are dropped, so the first entries of the array win; a null array
    // counts as no lights.
    const size_t count = lightArray != NULL ? std::min<size_t>(mono_array_length(lightArray), TreeRenderer::kMaxLights) : 0;
    for (size_t i = 0; i < count; ++i)
        lights.push_back(ScriptingWrapperToObject<Light>(GetScriptingArrayElement(lightArray, i)));
    // The camera is required, since Render takes it by reference. Failing here leaves an exception
    // pending and skips drawing.
    Camera* camera = ScriptingWrapperToObjectOrRaise<Camera>(cameraWrapper);
    if (camera == NULL)
        return;
    renderer->Render(*camera, lights, TreeParameter<float>(parameters, offsets.billboardStart), TreeParameter<float>(parameters, offsets.viewDistance),
                     TreeParameter<float>(parameters, offsets.fadeLength), TreeParameter<int>(parameters, offsets.maxFullDetailTrees),
                     TreeParameter<int>(parameters, offsets.layer));
}

// Checks the renderer, light and camera in that order and stops at the first that fails. The last
// three arguments are unused.
void TreeRenderer_RenderShadowCasters(MonoObject* self, MonoObject* light, MonoObject* camera, float, int, int)
{
    if (TreeRendererOrRaise(self) == NULL)
        return;
    if (ScriptingWrapperToObjectOrRaise<Light>(light) == NULL)
        return;
    ScriptingWrapperToObjectOrRaise<Camera>(camera);
}
