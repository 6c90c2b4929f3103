/*
 * Connects the renderers and the culling scene to engine systems that reach them through tables of
 * function pointers. InstallRendererHooks stores the addresses of small adapters, or of static
 * members whose signature already fits, in the player loop, set-up, primitive, batching and
 * quality settings tables. Adapters that receive a generic object check its class before the cast,
 * and do nothing or give a neutral value when it does not fit. The two scene adapters look the
 * scene up on each call, so they may run while there is none.
 */
#include "Runtime/Camera/Renderers/RendererRegistration.h"

#include "Runtime/Camera/Renderers/ApplyObjectMatrix.h"
#include "Runtime/Camera/Renderers/Culler.h"
#include "Runtime/Camera/Renderers/LODGroup.h"
#include "Runtime/Camera/Renderers/Private/LODGroupManager.h"
#include "Runtime/Camera/Renderers/OcclusionArea.h"
#include "Runtime/Camera/Renderers/OcclusionPortal.h"
#include "Runtime/Camera/Renderers/VornaScene.h"
#include "Runtime/Camera/Renderers/SkinnedMeshRenderer.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Camera/Renderers/MeshFilter.h"
#include "Runtime/Camera/Renderers/MeshRenderer.h"
#include "Runtime/Camera/Renderers/Pipeline.h"
#include "Runtime/Camera/Renderers/Renderer.h"
#include "Runtime/GfxDevice/BatchRendering.h"
#include "Runtime/Misc/CreatePrimitive.h"
#include "Runtime/Misc/EngineSetup.h"
#include "Runtime/Misc/PlayerLoopHooks.h"
#include "Runtime/Misc/QualitySettings.h"
#include "Runtime/Shaders/Assets/Material.h"

namespace
{
void NotifySceneInvisible()
{
    if (Vorna::Scene* scene = Vorna::GetScenePtr())
        scene->NotifyInvisible();
}

void SceneEndFrame()
{
    if (Vorna::Scene* scene = Vorna::GetScenePtr())
        scene->ClearIntermediateRenderers();
}

// Tests the class ID before the cast, so callers may pass null or an object of another class and
// get null back.
Renderer* AsRendererObject(Object* object)
{
    return object != nullptr && object->DerivesFromClassID(Renderer::GetClassIDStatic()) ? static_cast<Renderer*>(object) : nullptr;
}

int RendererLightmapIndex(Object* object)
{
    Renderer* renderer = AsRendererObject(object);
    // An object that is not a renderer reads as one without a lightmap.
    return renderer != nullptr ? renderer->GetLightmapIndexInt() : kLightmapIndexNone;
}

void SetRendererLightmapIndex(Object* object, int index)
{
    if (Renderer* renderer = AsRendererObject(object))
        renderer->SetLightmapIndex(index);
}

void SetPrimitiveMesh(Vorna::Component* component, Object* mesh)
{
    // Anything but a mesh filter is left alone; the cast below relies on this check.
    if (component == nullptr || !component->DerivesFromClassID(MeshFilter::GetClassIDStatic()))
        return;
    static_cast<MeshFilter*>(component)->SetSharedMesh(PPtr<Mesh>(CastByClassID<Mesh>(mesh)));
}

void SetPrimitiveMaterial(Vorna::Component* component, int index, Object* material)
{
    if (Renderer* renderer = AsRendererObject(component))
        renderer->SetMaterial(PPtr<Vorna::Material>(CastByClassID<Vorna::Material>(material)), index);
}

int RendererKind(BaseRenderer* renderer)
{
    // Batches are drawn by MeshRenderer::RenderMultiple, so the batchable kind is given to plain
    // mesh renderers alone; a skinned renderer or null yields 0.
    return renderer != nullptr && renderer->GetRendererType() == kRendererMesh ? kBatchableRendererKind : 0;
}

void RenderRenderer(BaseRenderer* renderer, int subsetIndex, const ChannelAssigns& channels)
{
    renderer->Render(subsetIndex, channels);
}

void SetLODBias(float bias)
{
    GetLODGroupManager().SetLODBias(bias);
}

void SetMaximumLODLevel(int level)
{
    GetLODGroupManager().SetMaximumLOD(level);
}
} // namespace

void InstallRendererHooks()
{
    PlayerLoopHooks& loop = GetPlayerLoopHooks();
    loop.notifySceneInvisible = &NotifySceneInvisible;
    loop.processChangedTransforms = &Renderer::ProcessChangedTransforms;
    loop.sceneEndFrame = &SceneEndFrame;
    InstallOcclusionPortalHooks();
    loop.updateSkinnedMeshes = &SkinnedMeshRenderer::UpdateAllSkinnedMeshes;

    EngineSetupHooks& setup = GetEngineSetupHooks();
    setup.createDefaultTransform = &Renderer::CreateDefaultStaticBatchRoot;
    setup.destroyDefaultTransform = &Renderer::DestroyDefaultStaticBatchRoot;
    setup.flushCuller = &Culler::FlushAll;
    setup.processChangedTransforms = &Renderer::ProcessChangedTransforms;
    setup.getRendererLightmapIndex = &RendererLightmapIndex;
    setup.setRendererLightmapIndex = &SetRendererLightmapIndex;

    // The built-in resource look-up belongs to the resource manager and stays as it is.
    PrimitiveResourceHooks primitives = GetPrimitiveResourceHooks();
    // This table was fetched as a copy, so the two entries set here take effect through
    // SetPrimitiveResourceHooks below; the remaining entries go back as they came.
    primitives.setSharedMesh = &SetPrimitiveMesh;
    primitives.setMaterial = &SetPrimitiveMaterial;
    SetPrimitiveResourceHooks(primitives);

    // Unlike the tables edited in place through a reference, this one starts zeroed, so an entry
    // not assigned here is null when SetBatchRendererHooks receives it.
    BatchRendererHooks batching = {};
    batching.applyObjectMatrix = &ApplyObjectMatrix;
    batching.getRendererKind = &RendererKind;
    batching.render = &RenderRenderer;
    batching.renderSingle = &RenderRenderer;
    batching.drawMeshBatch = &MeshRenderer::RenderMultiple;
    SetBatchRendererHooks(batching);

    QualitySettingsHooks& quality = GetQualitySettingsHooks();
    quality.setLODBias = &SetLODBias;
    quality.setMaximumLODLevel = &SetMaximumLODLevel;
}
