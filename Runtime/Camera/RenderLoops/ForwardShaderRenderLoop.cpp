#include "Runtime/Camera/RenderLoops/ForwardShaderRenderLoop.h"

#include <algorithm>
#include <math.h>

#include "Runtime/Camera/ApplyObjectMatrix.h"
#include "Runtime/Camera/BaseRenderer.h"
#include "Runtime/Camera/CullResults.h"
#include "Runtime/Camera/Light.h"
#include "Runtime/Camera/LightHooks.h"
#include "Runtime/Camera/LightProbes.h"
#include "Runtime/Camera/ObjectRenderSetup.h"
#include "Runtime/Camera/RenderLoops/ForwardLightSetup.h"
#include "Runtime/Camera/RenderLoops/RenderBatchState.h"
#include "Runtime/Camera/RenderLoops/RenderPassSorter.h"
#include "Runtime/Camera/Shadows.h"
#include "Runtime/Filters/Renderer.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/LightmapSettings.h"
#include "Runtime/Misc/QualitySettings.h"
#include "Runtime/Shaders/IntShader.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Shader.h"
#include "Runtime/Shaders/ShaderTagValues.h"
#include "Runtime/Shaders/SubShader.h"

namespace
{
enum { kInitialBatchCapacity = 128 };

inline int PassIndexOf(UInt32 data)
{
    return (int)(data & 0xFF);
}

inline int LightModeOf(UInt32 data)
{
    return (int)((data >> 8) & 0xFF);
}

// With fallback the vertex-lit pass kinds; else the forward ones.
bool ForwardPassWanted(UInt32 lightModeAndOptions, int options, bool fallback, bool lightmapped, bool rgbmLightmaps, bool hasAdditiveLights)
{
    const UInt32 required = lightModeAndOptions & 0xFFFF;
    if ((required & (UInt32)options) != required)
        return false;
    const int mode = (int)((lightModeAndOptions >> 16) & 0xFF);
    if (fallback)
    {
        switch (mode)
        {
        case kLightModeVertex: return !lightmapped;
        case kLightModeVertexLM: return lightmapped && !rgbmLightmaps;
        case kLightModeVertexLMRGBM: return lightmapped && rgbmLightmaps;
        case kLightModeAlways: return true;
        default: return false;
        }
    }
    switch (mode)
    {
    case kLightModeAlways:
    case kLightModeForwardBase: return true;
    case kLightModeForwardAdd: return hasAdditiveLights;
    default: return false;
    }
}

typedef RenderPassSorter<ForwardRenderPassData, kForwardPassFirst, true, true> ForwardPassSorter;

bool SameLights(const ForwardLightData* a, const ForwardLightData* b)
{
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
    return fabsf(a->pixelFade - b->pixelFade) <= 1e-6f && fabsf(a->vertexFade - b->vertexFade) <= 1e-6f;
}

typedef RenderBatchState<ForwardLightData, &SameLights> ForwardBatchState;

} // namespace

const LightManager& GetStageLightManager()
{
    LightManager* manager = GetLightManagerPtr();
    if (manager != NULL)
        return *manager;
    static LightManager s_NoLights;
    return s_NoLights;
}

LightObjectInfo GetStageLightObjectInfo(const VisibleNode& node)
{
    LightObjectInfo info;
    info.worldBox = node.worldAABB;
    info.localBox = node.localAABB;
    info.worldMatrix = node.worldMatrix;
    info.invScale = node.invScale;
    info.layerMask = 1u << node.renderer->GetLayer();
    return info;
}

ForwardShaderRenderLoop::ForwardShaderRenderLoop(RenderLoop& context) : m_Context(&context), m_Objects(NULL)
{
}

const ForwardLightData& ForwardShaderRenderLoop::GetLightData(int roIndex) const
{
    return *reinterpret_cast<const ForwardLightData*>(m_LightData.At(m_ObjectData[roIndex].lightDataOffset));
}

void ForwardShaderRenderLoop::PerformRendering(RenderLoop& context, RenderObjectDataContainer& objects, bool opaqueStage,
                                               bool linearColorSpace)
{
    m_Context = &context;
    m_Objects = &objects;
    m_ObjectData.resize_uninitialized(0);
    m_LightData.Clear();
    m_Scratch.Clear();
    m_Passes.resize_uninitialized(0);
    Prepare(objects);
    SortPasses(opaqueStage);
    RenderPasses(linearColorSpace);
}

void ForwardShaderRenderLoop::Prepare(RenderObjectDataContainer& objects)
{
    const LightmapSettings* lightmapSettings = GetLightmapSettingsPtr();
    const bool dualLightmaps = lightmapSettings != NULL && lightmapSettings->GetLightmapsMode() == kDualLightmapsMode;
    const bool rgbmLightmaps = false; // neither OpenGL ES device decodes RGBM lightmaps
    const QualitySettings* quality = GetQualitySettingsPtr();
    const int pixelLightCount = quality != NULL ? quality->GetCurrent().pixelLightCount : 0;
    const int options = GetQualityPassOptions();
    const ColorRGBAf ambient = ColorInActiveSpace(GetRenderSettingsAmbientLight());
    const LightManager& lights = GetStageLightManager();
    const LightProbes* probes = GetLightProbes();
    if (probes != NULL && probes->GetTetrahedraSize() == 0)
        probes = NULL;

    for (size_t i = 0; i < objects.size(); i++)
    {
        ForwardObjectData& od = m_ObjectData.emplace_back();
        od.Reset();

        const RenderObjectData& ro = objects[i];
        Lumaform::IntShader* compiled = ro.shader != NULL ? ro.shader->GetCompiledShader() : NULL;
        if (compiled == NULL)
            continue;
        const VisibleNode& node = *ro.visibleNode;
        BaseRenderer* renderer = node.renderer;
        const bool lightmapped = renderer->IsLightmapped();
        bool fallback = false;
        bool noAdditivePasses = false;
        int subshader = compiled->GetRenderPathSubShader(Lumaform::kRenderPathForward);
        if (subshader >= 0)
            noAdditivePasses = !compiled->GetSubShader(subshader).HasForwardAddPass();
        else
        {
            subshader = compiled->GetRenderPathSubShader(lightmapped ? Lumaform::kRenderPathVertexLightmaps : Lumaform::kRenderPathVertex);
            fallback = true;
        }
        if (subshader < 0)
            continue;

        od.subshaderIndex = subshader;
        LightObjectInfo info = GetStageLightObjectInfo(node);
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
        const bool hasAdditiveLights = reinterpret_cast<const ForwardLightData*>(m_LightData.At(od.lightDataOffset))->pixelLightCount != 0;
        od.invScale = node.invScale;
        od.lodFade = node.lodFade;

        const Lumaform::SubShader& sub = compiled->GetSubShader(subshader);
        int wanted = 0;
        for (int p = 0; p < sub.GetPassCount() && wanted < 2; p++)
            if (ForwardPassWanted(sub.GetPass(p)->GetLightModeAndOptions(), options, fallback, lightmapped, rgbmLightmaps, hasAdditiveLights))
                wanted++;
        bool first = true;
        for (int p = 0; p < sub.GetPassCount(); p++)
        {
            const UInt32 word = sub.GetPass(p)->GetLightModeAndOptions();
            if (!ForwardPassWanted(word, options, fallback, lightmapped, rgbmLightmaps, hasAdditiveLights))
                continue;
            ForwardRenderPassData& pass = m_Passes.emplace_back();
            pass.roIndex = (int)i;
            pass.data = (UInt32)(p & 0xFF) | (((word >> 16) & 0xFF) << 8);
            if (first)
                pass.data |= kForwardPassFirst;
            if (wanted >= 2)
                pass.data |= kForwardPassMulti;
            first = false;
        }
    }
}

void ForwardShaderRenderLoop::SortPasses(bool opaqueStage)
{
    ForwardPassSorter sorter = { m_Objects->data(), opaqueStage };
    std::sort(m_Passes.begin(), m_Passes.end(), sorter);
}

void ForwardShaderRenderLoop::RenderPasses(bool linearColorSpace)
{
    GfxDevice& device = GetGfxDevice();
    RenderLoop& context = *m_Context;
    const LightmapSettings* lightmaps = GetLightmapSettingsPtr();
    ResetShadowKeywords();
    device.SetViewMatrix(context.m_WorldToCamera);
    device.SetSRGBWrite(linearColorSpace && device.GetActiveRenderTexture() == NULL);

    RenderableQueueCursor cursor(context);
    int currentQueue = context.m_StageFirstQueue;
    ColorRGBAf ambient = ColorInActiveSpace(GetRenderSettingsAmbientLight()) * 0.5f;

    ForwardBatchState previous = {};
    previous.rendererType = -1;
    int batchedCount = 0;
    const ChannelAssigns* channels = NULL;

    for (size_t i = 0; i < m_Passes.size(); i++)
    {
        const ForwardRenderPassData& pass = m_Passes[i];
        const RenderObjectData& ro = (*m_Objects)[pass.roIndex];
        const ForwardObjectData& od = m_ObjectData[pass.roIndex];
        const VisibleNode& node = *ro.visibleNode;
        BaseRenderer* renderer = node.renderer;
        const int passIndex = PassIndexOf(pass.data);
        const int lightMode = LightModeOf(pass.data);
        const ForwardLightData& lightData = *reinterpret_cast<const ForwardLightData*>(m_LightData.At(od.lightDataOffset));

        if (ro.queueIndex > currentQueue)
        {
            m_BatchRenderer.Flush();
            cursor.RunUpTo(ro.queueIndex);
            currentQueue = ro.queueIndex;
        }

        ForwardBatchState state;
        state.Set(ro, od, lightMode, passIndex, &lightData);

        const bool multiPass = (pass.data & kForwardPassMulti) != 0;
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
                const float weight = j == lightData.pixelLightCount - 1 ? lightData.pixelFade : 1.0f;
                SetupForwardAddLight(device, *lightData.GetLights()[j], weight);
                const ChannelAssigns* addChannels = ro.material->SetPassWithShader(passIndex, ro.shader, od.subshaderIndex);
                if (addChannels != NULL)
                {
                    ApplyObjectMatrix(node.worldMatrix, node.transformType);
                    renderer->Render(subsetIndex, *addChannels);
                }
            }
            continue;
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
                device.SetWorldMatrix(Matrix4x4f::identity);
                SetupObjectLightmaps(lightmaps, ro.lightmapIndex, state.lightmapST, true);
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
    }
    m_BatchRenderer.Flush();
    cursor.RunRemaining();
    device.SetSRGBWrite(false);
    device.SetViewMatrix(context.m_WorldToCamera);
    ResetShadowKeywords();
}
