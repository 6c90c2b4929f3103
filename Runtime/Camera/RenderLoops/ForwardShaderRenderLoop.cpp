/*
 * Draws a stage with forward lighting, or with vertex lighting for shaders that have no forward
 * subshader. Prepare picks each object's subshader, gathers its lights into m_LightData and
 * records its passes; SortPasses then brings passes of like state together. RenderPasses walks the
 * sorted records and compares each with the one before: equal state joins the running batch, while
 * a change flushes it and sets up lights, lightmaps and the shader pass again. Additive passes
 * bypass the batcher and draw once per pixel light.
 */
#include "Runtime/Camera/RenderLoops/Private/ForwardShaderRenderLoop.h"

#include <algorithm>
#include <math.h>

#include "Runtime/Camera/Renderers/ApplyObjectMatrix.h"
#include "Runtime/Camera/Renderers/BaseRenderer.h"
#include "Runtime/Camera/Renderers/CullResults.h"
#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Camera/Lighting/LightHooks.h"
#include "Runtime/Camera/Lighting/LightProbes.h"
#include "Runtime/Camera/ObjectRenderSetup.h"
#include "Runtime/Camera/Lighting/ForwardLightSetup.h"
#include "Runtime/Camera/RenderLoops/Private/RenderBatchState.h"
#include "Runtime/Camera/RenderLoops/Private/RenderPassSorter.h"
#include "Runtime/Camera/Lighting/Shadows.h"
#include "Runtime/Camera/Renderers/Renderer.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/LightmapSettings/LightmapSettings.h"
#include "Runtime/Misc/QualitySettings.h"
#include "Runtime/Shaders/IntShader.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Shaders/Assets/Shader.h"
#include "Runtime/Shaders/Base/ShaderTagValues.h"
#include "Runtime/Shaders/SubShader.h"

namespace
{
enum { kInitialBatchCapacity = 128 };

inline int PassIndexOf(UInt32 data)
{
    return (int)(data & 0xFF);
}

// Reads the byte that AddPasses fills only when withLightMode is true, as it is in Prepare.
inline int LightModeOf(UInt32 data)
{
    return (int)((data >> 8) & 0xFF);
}

// Static batches sort in descending order, so objects with batch index 0 come after those with a
// positive one. Comparing shaders before materials keeps passes of one shader together.
typedef RenderPassSorter<StagePassRecord, kStagePassFirst, true, true> ForwardPassSorter;

bool SameLights(const ForwardLightData* a, const ForwardLightData* b)
{
    // Two null records also count as different, so a state without lights never continues a batch.
    if (a == NULL || b == NULL)
        return false;
    if (a->mainLight != b->mainLight || a->pixelLightCount != b->pixelLightCount || a->vertexLightCount != b->vertexLightCount)
        return false;
    for (int i = 0; i < a->GetLightCount(); i++)
        if (a->GetLights()[i] != b->GetLights()[i])
            return false;
    for (int i = 0; i < kSHCoefficientFloats; i++)
        if (a->sh[i] != b->sh[i])
            return false;
    // Fades may differ by rounding: 0.5 and 0.5000005 match, 0.5 and 0.51 do not. The coefficients
    // above must be exactly equal.
    return fabsf(a->pixelFade - b->pixelFade) <= 1e-6f && fabsf(a->vertexFade - b->vertexFade) <= 1e-6f;
}

typedef RenderBatchState<ForwardLightData, &SameLights> ForwardBatchState;

} // namespace

ForwardShaderRenderLoop::ForwardShaderRenderLoop(RenderLoop& context) : BatchedStageRenderLoop(context)
{
}

void ForwardShaderRenderLoop::Prepare()
{
    const LightmapSettings* lightmapSettings = GetLightmapSettingsPtr();
    const bool dualLightmaps = lightmapSettings != NULL && lightmapSettings->GetLightmapsMode() == kDualLightmapsMode;
    const QualitySettings* quality = GetQualitySettingsPtr();
    const int pixelLightCount = quality != NULL ? quality->GetCurrent().pixelLightCount : 0;
    const int options = GetQualityPassOptions();
    const ColorRGBAf ambient = ColorInActiveSpace(GetRenderSettingsAmbientLight());
    const LightManager& lights = GetStageLightManager();
    const LightProbes* probes = GetLightProbes();
    // Probe data without tetrahedra has nothing to interpolate in, so it is treated like no
    // probes.
    if (probes != NULL && probes->GetTetrahedraSize() == 0)
        probes = NULL;

    PrepareObjects([&](int i, const RenderObjectData& ro, ForwardObjectData& od, Lumaform::IntShader& compiled) {
        const VisibleNode& node = *ro.visibleNode;
        BaseRenderer* renderer = node.renderer;
        const bool lightmapped = renderer->IsLightmapped();
        bool fallback = false;
        bool noAdditivePasses = false;
        int subshader = compiled.GetRenderPathSubShader(Lumaform::kRenderPathForward);
        if (subshader >= 0)
            noAdditivePasses = !compiled.GetSubShader(subshader).HasForwardAddPass();
        else
        {
            // Without a forward subshader the object falls back to a vertex-lit one, chosen by
            // whether it is lightmapped. The fallback flag also tells the light set-up and
            // AddPasses to use vertex lighting.
            subshader = compiled.GetRenderPathSubShader(lightmapped ? Lumaform::kRenderPathVertexLightmaps : Lumaform::kRenderPathVertex);
            fallback = true;
        }
        // The object keeps its reset record and gets no pass, so it draws nothing.
        if (subshader < 0)
            return;

        od.subshaderIndex = subshader;
        LightObjectInfo info = GetStageLightObjectInfo(node);
        // Declared outside the if because info keeps a pointer to it, which the light set-up below
        // reads.
        float probeCoefficients[27];
        Renderer* probed = probes != NULL && renderer->GetRendererType() != kRendererIntermediate ? dynamic_cast<Renderer*>(renderer) : NULL;
        if (probed != NULL && probed->GetUseLightProbes())
        {
            int startCell = -1;
            float weights[4];
            probes->GetInterpolatedLightProbe(probed->GetLightProbeInterpolationPosition(&node), &probed->GetLastLightProbeCell(), startCell,
                                              probeCoefficients, weights);
            info.probeCoefficients = probeCoefficients;
        }
        od.lightDataOffset = (UInt32)lights.SetupForwardObjectLights(info, lightmapped, dualLightmaps, fallback, pixelLightCount,
                                                                     noAdditivePasses, ambient, m_LightData, m_Scratch);
        // ObjectLights finds the light record through lightDataOffset, so the offset must be set
        // first. With no pixel lights, AddPasses leaves out the additive passes.
        const bool hasAdditiveLights = static_cast<const ForwardLightData*>(ObjectLights(od))->pixelLightCount != 0;
        od.invScale = node.invScale;
        od.lodFade = node.lodFade;

        AddPasses(i, compiled.GetSubShader(subshader), options, fallback, lightmapped, hasAdditiveLights, true);
    });
}

void ForwardShaderRenderLoop::SortPasses(bool opaqueStage)
{
    ForwardPassSorter sorter = { m_Objects->data(), opaqueStage };
    // std::sort does not keep the order of equal elements; the sorter settles ties by pass index,
    // distance and record index.
    std::sort(m_Passes.begin(), m_Passes.end(), sorter);
}

void ForwardShaderRenderLoop::RenderPasses(bool linearColorSpace)
{
    GfxDevice& device = GetGfxDevice();
    RenderLoop& context = *m_Context;
    const LightmapSettings* lightmaps = GetLightmapSettingsPtr();
    ResetShadowKeywords();
    BeginDrawing(device, linearColorSpace);

    RenderableQueueCursor cursor(context);
    ColorRGBAf ambient = ColorInActiveSpace(GetRenderSettingsAmbientLight()) * 0.5f;

    ForwardBatchState previous = {};
    // No real state matches this one, as its lights are null too, so the first pass always does a
    // full set-up.
    previous.rendererType = -1;
    int batchedCount = 0;
    // Lives outside the draw callback so that passes joining a batch reuse the channels its first
    // pass got. A NULL result therefore skips the whole run.
    const ChannelAssigns* channels = NULL;

    DrawPasses(cursor, false, [&](const StagePassRecord& pass, const RenderObjectData& ro, const ForwardObjectData& od) {
        const VisibleNode& node = *ro.visibleNode;
        BaseRenderer* renderer = node.renderer;
        const int passIndex = PassIndexOf(pass.data);
        const int lightMode = LightModeOf(pass.data);
        const ForwardLightData& lightData = *static_cast<const ForwardLightData*>(ObjectLights(od));

        ForwardBatchState state;
        state.Set(ro, od, lightMode, passIndex, &lightData);

        const bool multiPass = (pass.data & kStagePassMulti) != 0;
        // A batchedCount of 0 means that state must be set up. Three passes of equal state
        // followed by a different one give 0, 1, 2, 0, so the first and fourth do the set-up.
        // Additive passes, and passes of multi-pass objects outside a static batch, never join the
        // batch before them.
        if ((ro.staticBatchIndex == 0 && multiPass) || lightMode == kLightModeForwardAdd || !state.SameAs(previous))
        {
            m_BatchRenderer.Flush();
            batchedCount = 0;
        }
        else
            batchedCount++;
        previous = state;

        device.SetAmbient(ambient.GetPtr());
        SetObjectScaleAndLODFade(device, od.lodFade, od.invScale);

        // Custom properties belong to this object alone, so it starts a new batch. Clearing
        // previous.material makes the next pass differ even if it uses the same material.
        if (renderer->ApplyCustomProperties(*ro.material, ro.shader, od.subshaderIndex))
        {
            m_BatchRenderer.Flush();
            batchedCount = 0;
            previous.material = NULL;
        }

        const int subsetIndex = ro.subsetIndex;
        if (lightMode == kLightModeForwardAdd)
        {
            for (int j = 0; j < lightData.pixelLightCount; j++)
            {
                // Only the last pixel light is faded: three lights with a pixelFade of 0.4 get the
                // weights 1, 1 and 0.4.
                const float weight = j == lightData.pixelLightCount - 1 ? lightData.pixelFade : 1.0f;
                SetupForwardAddLight(device, *lightData.GetLights()[j], weight);
                // The pass is set again for each light, after that light's set-up, and the object
                // is drawn directly with its own matrix.
                const ChannelAssigns* addChannels = ro.material->SetPassWithShader(passIndex, ro.shader, od.subshaderIndex);
                if (addChannels != NULL)
                {
                    ApplyObjectMatrix(node.worldMatrix, node.transformType);
                    renderer->Render(subsetIndex, *addChannels);
                }
            }
            return;
        }

        if (batchedCount == 0)
        {
            switch (lightMode)
            {
            case kLightModeAlways:
                device.DisableLights(0);
                SetSHConstants(device, NULL);
                SetupObjectLightmaps(lightmaps, ro.lightmapIndex, state.lightmapST, false);
                break;
            case kLightModeVertex:
            case kLightModeVertexLM:
            case kLightModeVertexLMRGBM:
                // The world matrix is identity here because each object's own matrix goes to the
                // batcher in Add.
                device.SetWorldMatrix(Matrix4x4f::identity);
                SetupObjectLightmaps(lightmaps, ro.lightmapIndex, state.lightmapST, true);
                // Vertex lights follow the pixel lights in the array: with two pixel lights they
                // start at index 2.
                SetFixedFunctionLights(lightData.vertexLightCount, lightData.GetLights() + lightData.pixelLightCount);
                break;
            case kLightModeForwardBase:
                device.SetWorldMatrix(Matrix4x4f::identity);
                SetupForwardBaseLights(device, lightData);
                SetupObjectLightmaps(lightmaps, ro.lightmapIndex, state.lightmapST, false);
                break;
            default:
                break;
            }
            channels = ro.material->SetPassWithShader(passIndex, ro.shader, od.subshaderIndex);
        }
        if (channels != NULL)
            m_BatchRenderer.Add(renderer, subsetIndex, channels, node.worldMatrix, (int)node.transformType);
    });
    // The last batch is still pending and must be drawn before the remaining queues run.
    m_BatchRenderer.Flush();
    cursor.RunRemaining();
    EndDrawing(device);
    ResetShadowKeywords();
}
