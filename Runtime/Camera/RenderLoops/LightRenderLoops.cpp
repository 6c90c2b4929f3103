/*
 * Connects the render-loop dispatch and the render settings to the lighting code through function
 * pointers. InstallLightRenderLoopHooks fills the tables; the callbacks then create stage loops,
 * bracket a camera's light culling, draw with a replacement shader and refresh the lights. Those
 * that need the light manager fetch it on each call and skip their light work when there is none.
 */
#include "Runtime/Camera/RenderLoops/LightRenderLoops.h"

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Camera/Lighting/LightHooks.h"
#include "Runtime/Camera/Lighting/LightManager.h"
#include "Runtime/Camera/RenderLoops/Private/ForwardShaderRenderLoop.h"
#include "Runtime/Camera/RenderLoops/Private/ReplacementRenderLoop.h"
#include "Runtime/Camera/RenderLoops/Private/VertexLitRenderLoop.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/RenderSettings.h"
#include "Runtime/Camera/RenderLoops/Private/ShadowCullSetup.h"
#include "Runtime/Camera/Lighting/Shadows.h"

namespace
{
// Light culling runs for one camera at a time.
ShadowCullData s_ShadowCullData;

// Returns a new heap object that nothing here keeps or deletes, so it passes to the caller.
StageRenderLoop* CreateForwardLoop(RenderLoop& context)
{
    return new ForwardShaderRenderLoop(context);
}

StageRenderLoop* CreateVertexLitLoop(RenderLoop& context)
{
    return new VertexLitRenderLoop(context);
}

void BeginLightCulling(RenderLoop& context, bool noCulling)
{
    // The shadow data must be filled for this camera before BeginCamera receives it.
    SetupShadowCullData(context.GetCamera(), context.m_CameraPosition, s_ShadowCullData);
    LightManager* manager = GetLightManagerPtr();
    if (manager != NULL)
        manager->BeginCamera(s_ShadowCullData, noCulling);
}

void EndLightCulling(RenderLoop&)
{
    LightManager* manager = GetLightManagerPtr();
    if (manager != NULL)
        manager->EndCamera();
}

void RenderWithReplacement(RenderLoop& context, VisibleNodes& nodes, Shader* shader, const std::string& tag)
{
    Camera* current = GetRenderManager().GetCurrentCamera();
    // The render manager's current camera takes precedence over the context's own, which serves
    // only when none is current.
    const Camera& camera = current != NULL ? *current : context.GetCamera();
    RenderSceneShaderReplacement(nodes, shader, tag, camera.GetWorldToCameraMatrix());
}

void UpdateAllLights()
{
    LightManager* manager = GetLightManagerPtr();
    if (manager == NULL)
        return;
    List<Light>& lights = manager->GetAllLights();
    for (List<Light>::iterator it = lights.begin(); it != lights.end(); ++it)
        it->RecomputeDerivedValues();
}
} // namespace

void InstallLightRenderLoopHooks()
{
    // These are plain assignments into shared tables, so a repeated call leaves the same result.
    RenderLoopHooks& loops = GetRenderLoopHooks();
    loops.createForwardLoop = &CreateForwardLoop;
    loops.createVertexLitLoop = &CreateVertexLitLoop;
    loops.beginLightCulling = &BeginLightCulling;
    loops.endLightCulling = &EndLightCulling;
    loops.renderWithReplacementShader = &RenderWithReplacement;

    GetRenderSettingsLightHooks().updateAllLights = &UpdateAllLights;
}
