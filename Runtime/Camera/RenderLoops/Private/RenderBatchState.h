#pragma once

#include <math.h>

#include "Runtime/Camera/Renderers/BaseRenderer.h"
#include "Runtime/Camera/Renderers/CullResults.h"
#include "Runtime/Camera/ObjectRenderSetup.h"
#include "Runtime/Camera/RenderLoops/Private/ForwardObjectData.h"
#include "Runtime/Camera/RenderLoop.h"
#include "Runtime/Math/Vector4.h"

// What two consecutive pass records of a stage loop must share to be drawn with one pass set-up.
// Lights is the loop's light record of an object; SameLights compares two (false for a null one).
template<class Lights, bool (*SameLights)(const Lights*, const Lights*)>
struct RenderBatchState
{
    int rendererType;
    UInt32 transformType;
    float invScale;
    float lodFade;
    Vorna::Material* material;
    Shader* shader;
    int subshaderIndex;
    int lightMode;
    int passIndex;
    const Lights* lights;
    int lightmapIndex;
    Vector4f lightmapST;

    // The state of one pass of the record; a loop without light modes passes 0.
    void Set(const RenderObjectData& ro, const ForwardObjectData& od, int passLightMode, int pass, const Lights* objectLights)
    {
        const VisibleNode& node = *ro.visibleNode;
        rendererType = node.renderer->GetRendererType();
        transformType = node.transformType;
        invScale = od.invScale;
        lodFade = od.lodFade;
        material = ro.material;
        shader = ro.shader;
        subshaderIndex = od.subshaderIndex;
        lightMode = passLightMode;
        passIndex = pass;
        lights = objectLights;
        lightmapIndex = ro.lightmapIndex;
        lightmapST = GetRendererLightmapST(node.renderer->GetLightmapST(), ro.staticBatchIndex);
    }

    bool SameAs(const RenderBatchState& other) const
    {
        return rendererType == other.rendererType && transformType == other.transformType && material == other.material &&
               shader == other.shader && subshaderIndex == other.subshaderIndex && lightMode == other.lightMode &&
               passIndex == other.passIndex && SameLights(lights, other.lights) && fabsf(invScale - other.invScale) <= 1e-6f &&
               fabsf(lodFade - other.lodFade) <= 0.0625f && lightmapIndex == other.lightmapIndex && lightmapST == other.lightmapST;
    }
};
