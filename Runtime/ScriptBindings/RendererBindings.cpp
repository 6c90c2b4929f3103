/*
 * Gives scripts access to renderers, mesh filters and skinned mesh renderers: their materials,
 * meshes, bones, bounds and static batch data, and drawing on request. A call first turns the
 * wrapper into its native component with a lookup that raises on failure, after which getters
 * return null or a default and setters change nothing. Shared properties hand out the stored
 * reference, while the plain material and mesh getters go through the instantiating calls. Some
 * setters look the renderer up again between steps instead of holding on to an earlier pointer.
 */
#include "Runtime/ExportGenerated/RendererBindings.h"

#include <algorithm>
#include <vector>

#include "Runtime/Camera/Renderers/ApplyObjectMatrix.h"
#include "Runtime/Export/BindingUtility.h"
#include "Runtime/ScriptBindings/MaterialBindingState.h"
#include "Runtime/Camera/Renderers/SkinnedMeshRenderer.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Camera/Renderers/MeshFilter.h"
#include "Runtime/Camera/Renderers/Renderer.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Geometry/AABB.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Vector4.h"
#include "Runtime/Mono/ScriptingManager.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Shaders/Base/MaterialPropertyBlock.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{

Renderer* RendererOrRaise(MonoObject* self)
{
    return ScriptingWrapperToObjectOrRaise<Renderer>(self);
}

// Builds a reference from the wrapper's instance ID alone. The target is not resolved here, in
// contrast to the setters that convert the wrapper to an object pointer first.
template<class T>
PPtr<T> ReferenceByWrapperID(MonoObject* wrapper)
{
    PPtr<T> reference;
    reference.SetInstanceID(GetScriptingWrapperInstanceID(wrapper));
    return reference;
}

void SetFirstMaterial(MonoObject* self, MonoObject* material)
{
    Renderer* renderer = RendererOrRaise(self);
    if (renderer == NULL)
        return;
    // Makes sure slot 0 exists without dropping other slots: a count of 0 becomes 1, a count of 3
    // stays 3 and only the first material is replaced.
    renderer->SetMaterialCount(std::max(renderer->GetMaterialCount(), 1));
    renderer->SetMaterial(ReferenceByWrapperID<Vorna::Material>(material), 0);
}

void SetAllMaterials(MonoObject* self, MonoArray* materials)
{
    // The array is tested before the renderer, so a null array is the error reported even if the
    // wrapper is bad too.
    if (materials == NULL)
    {
        RaiseNullReferenceException("material array is null");
        return;
    }
    const int count = GetScriptingArrayLength(materials);
    Renderer* renderer = RendererOrRaise(self);
    if (renderer == NULL)
        return;
    // Sets the exact length, so the list can shrink: assigning 2 materials to a renderer with 5
    // slots leaves 2.
    renderer->SetMaterialCount(count);
    for (int i = 0; i < count; i++)
    {
        Vorna::Material* material = ScriptingWrapperToObject<Vorna::Material>(GetScriptingArrayElement(materials, (size_t)i));
        // Looked up again for every element, after the material has been converted, so a renderer
        // that went away in the meantime ends the loop instead of being used through an old
        // pointer.
        renderer = RendererOrRaise(self);
        if (renderer == NULL)
            return;
        renderer->SetMaterial(PPtr<Vorna::Material>(material), i);
    }
}

MeshFilter* MeshFilterOrRaise(MonoObject* self)
{
    return ScriptingWrapperToObjectOrRaise<MeshFilter>(self);
}
} // namespace

MonoObject* Renderer_get_lightProbeAnchor(MonoObject* self)
{
    Renderer* renderer = RendererOrRaise(self);
    return renderer != NULL ? ObjectToScriptingObject(renderer->GetLightProbeAnchor().Resolve()) : NULL;
}

void Renderer_set_lightProbeAnchor(MonoObject* self, MonoObject* value)
{
    if (Renderer* renderer = RendererOrRaise(self))
        renderer->SetLightProbeAnchor(ReferenceByWrapperID<Transform>(value));
}

MonoObject* Renderer_get_staticBatchRootTransform(MonoObject* self)
{
    Renderer* renderer = RendererOrRaise(self);
    return renderer != NULL ? ObjectToScriptingObject(renderer->GetStaticBatchRoot().Resolve()) : NULL;
}

void Renderer_set_staticBatchRootTransform(MonoObject* self, MonoObject* value)
{
    if (Renderer* renderer = RendererOrRaise(self))
        renderer->SetStaticBatchRoot(ReferenceByWrapperID<Transform>(value));
}

MonoBoolean Renderer_get_isPartOfStaticBatch(MonoObject* self)
{
    Renderer* renderer = RendererOrRaise(self);
    // Batch index 0 stands for not being in a static batch.
    return renderer != NULL ? BoolToScriptingBool(renderer->GetStaticBatchIndex() != 0) : 0;
}

void Renderer_SetSubsetIndex(MonoObject* self, int index, int subSetIndexForMaterial)
{
    Renderer* renderer = RendererOrRaise(self);
    if (renderer == NULL)
        return;
    // Grows the material list until the slot exists and never shrinks it: index 3 on a renderer
    // with 2 materials gives 4 slots, index 0 leaves 2.
    renderer->SetMaterialCount(std::max(renderer->GetMaterialCount(), index + 1));
    // The renderer is fetched again after the resize, for the same reason as in SetAllMaterials.
    if ((renderer = RendererOrRaise(self)) != NULL)
        renderer->SetSubsetIndex(index, subSetIndexForMaterial);
}

void Renderer_get_bounds(MonoObject* self, AABB* result)
{
    Renderer* renderer = RendererOrRaise(self);
    *result = renderer != NULL ? renderer->GetWorldAABB() : AABB();
}

MonoObject* Renderer_get_sharedMaterial(MonoObject* self)
{
    Renderer* renderer = RendererOrRaise(self);
    // Slot 0 may be read only if there is one, so a renderer without materials yields null.
    if (renderer == NULL || renderer->GetMaterialCount() == 0)
        return NULL;
    return ObjectToScriptingObject(renderer->GetMaterial(0).Resolve());
}

// Both setters store the given material itself in slot 0; the two properties differ only when they
// are read.
void Renderer_set_sharedMaterial(MonoObject* self, MonoObject* value) { SetFirstMaterial(self, value); }
void Renderer_set_material(MonoObject* self, MonoObject* value) { SetFirstMaterial(self, value); }

MonoObject* Renderer_get_material(MonoObject* self)
{
    Renderer* renderer = RendererOrRaise(self);
    // Goes through GetInstantiatedMaterial instead of the stored reference, so a read may create
    // an instance, which sharedMaterial does not do.
    return renderer != NULL ? ObjectToScriptingObject(renderer->GetInstantiatedMaterial(0, false)) : NULL;
}

MonoArray* Renderer_get_sharedMaterials(MonoObject* self)
{
    Renderer* renderer = RendererOrRaise(self);
    if (renderer == NULL)
        return NULL;
    return CreateScriptingObjectArrayFromPPtrs(renderer->GetMaterialArray(), Vorna::Material::GetClassIDStatic());
}

MonoArray* Renderer_get_materials(MonoObject* self)
{
    Renderer* renderer = RendererOrRaise(self);
    if (renderer == NULL)
        return NULL;
    std::vector<Object*> materials;
    // Asks for an instance for every slot, so reading the whole array can have the same effect on
    // each material that Renderer_get_material has on the first.
    for (int i = 0; i < renderer->GetMaterialCount(); i++)
        materials.push_back(renderer->GetInstantiatedMaterial(i, false));
    return CreateScriptingObjectArray(materials, GetScriptingManager().ClassIDToScriptingClass(Vorna::Material::GetClassIDStatic()));
}

void Renderer_set_sharedMaterials(MonoObject* self, MonoArray* value) { SetAllMaterials(self, value); }
void Renderer_set_materials(MonoObject* self, MonoArray* value) { SetAllMaterials(self, value); }

void Renderer_SetPropertyBlock(MonoObject* self, MonoObject* properties)
{
    Renderer* renderer = RendererOrRaise(self);
    if (renderer == NULL)
        return;
    // Null is a valid argument and removes the block set earlier.
    if (properties == NULL)
    {
        renderer->ClearPropertyBlock();
        return;
    }
    // A wrapper without a native block changes nothing, so the previous block stays in force.
    if (MaterialPropertyBlock* block = static_cast<MaterialPropertyBlock*>(ScriptingWrapperToNativePtr(properties)))
        renderer->SetPropertyBlock(*block);
}

void Renderer_Render(MonoObject* self, int material)
{
    // Drawing needs the channels remembered from the last material pass. This is tested before the
    // wrapper, so a missing SetPass is what gets logged even for a bad renderer.
    const ChannelAssigns* channels = GetRememberedPassChannels();
    if (channels == NULL)
    {
        LogStringMode("Render requires material.SetPass before!", kError);
        return;
    }
    Renderer* renderer = RendererOrRaise(self);
    if (renderer == NULL)
        return;
    GfxDevice& device = GetGfxDevice();
    // View and world are kept as copies, taken before the object's matrix is applied, and put back
    // after the draw. Otherwise later drawing by the script would continue with this renderer's
    // matrices.
    const Matrix4x4f view = device.GetViewMatrix();
    const Matrix4x4f world = device.GetWorldMatrix();
    const RendererTransformInfo& info = renderer->GetTransformInfo();
    ApplyObjectMatrix(info.worldMatrix, (int)info.transformType);
    renderer->Render(material, *channels);
    device.SetViewMatrix(view);
    device.SetWorldMatrix(world);
}

MonoObject* MeshFilter_get_sharedMesh(MonoObject* self)
{
    MeshFilter* filter = MeshFilterOrRaise(self);
    return filter != NULL ? ObjectToScriptingObject(filter->GetSharedMesh().Resolve()) : NULL;
}

void MeshFilter_set_sharedMesh(MonoObject* self, MonoObject* value)
{
    if (MeshFilter* filter = MeshFilterOrRaise(self))
        filter->SetSharedMesh(ReferenceByWrapperID<Mesh>(value));
}

MonoObject* MeshFilter_get_mesh(MonoObject* self)
{
    MeshFilter* filter = MeshFilterOrRaise(self);
    // Uses GetInstantiatedMesh, so a read may give the filter its own mesh, unlike sharedMesh.
    return filter != NULL ? ObjectToScriptingObject(filter->GetInstantiatedMesh()) : NULL;
}

void MeshFilter_set_mesh(MonoObject* self, MonoObject* value)
{
    // The wrapper is resolved to a mesh first and the reference is made from that object, whereas
    // the sharedMesh setter passes on only the ID.
    if (MeshFilter* filter = MeshFilterOrRaise(self))
        filter->SetSharedMesh(PPtr<Mesh>(ScriptingWrapperToObject<Mesh>(value)));
}

namespace
{
SkinnedMeshRenderer* SkinnedMeshRendererOrRaise(MonoObject* self)
{
    return ScriptingWrapperToObjectOrRaise<SkinnedMeshRenderer>(self);
}
} // namespace

MonoArray* SkinnedMeshRenderer_get_bones(MonoObject* self)
{
    SkinnedMeshRenderer* renderer = SkinnedMeshRendererOrRaise(self);
    return renderer != NULL ? CreateScriptingObjectArrayFromPPtrs(renderer->GetBones(), Transform::GetClassIDStatic()) : NULL;
}

void SkinnedMeshRenderer_set_bones(MonoObject* self, MonoArray* bones)
{
    SkinnedMeshRenderer::BoneArray references;
    const int count = GetScriptingArrayLength(bones);
    // One reference per array element, so the bone order and count are those of the script array.
    references.resize_initialized((size_t)count);
    for (int i = 0; i < count; i++)
        references[(size_t)i].SetInstanceID(GetScriptingWrapperInstanceID(GetScriptingArrayElement(bones, (size_t)i)));
    // The renderer is looked up only after the array has been read, so no pointer to it is held
    // during the conversion.
    if (SkinnedMeshRenderer* renderer = SkinnedMeshRendererOrRaise(self))
        renderer->SetBones(references);
}

MonoObject* SkinnedMeshRenderer_get_sharedMesh(MonoObject* self)
{
    SkinnedMeshRenderer* renderer = SkinnedMeshRendererOrRaise(self);
    // GetMesh already returns the object, so there is no Resolve step as in
    // MeshFilter_get_sharedMesh.
    return renderer != NULL ? ObjectToScriptingObject(renderer->GetMesh()) : NULL;
}

void SkinnedMeshRenderer_set_sharedMesh(MonoObject* self, MonoObject* mesh)
{
    if (SkinnedMeshRenderer* renderer = SkinnedMeshRendererOrRaise(self))
        renderer->SetMesh(ScriptingWrapperToObject<Mesh>(mesh));
}

