#include "Runtime/Camera/RenderLoops/VertexLitRenderLoop.h"

#include <algorithm>
#include <math.h>

#include "Runtime/Camera/BaseRenderer.h"
#include "Runtime/Camera/CullResults.h"
#include "Runtime/Camera/LightHooks.h"
#include "Runtime/Camera/ObjectRenderSetup.h"
#include "Runtime/Camera/RenderLoops/RenderBatchState.h"
#include "Runtime/Camera/RenderLoops/RenderPassSorter.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/LightmapSettings.h"
#include "Runtime/GfxDevice/VertexLitDrawing.h"
#include "Runtime/Shaders/IntShader.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Shader.h"
#include "Runtime/Shaders/ShaderTagValues.h"
#include "Runtime/Shaders/SubShader.h"

namespace
{
bool VertexLitPassWanted(UInt32 lightModeAndOptions, int options, bool hasLightmap, bool rgbmLightmaps)
{
    const UInt32 required = lightModeAndOptions & 0xFFFF;
    if ((required & (UInt32)options) != required)
        return false;
    switch ((int)((lightModeAndOptions >> 16) & 0xFF))
    {
    case kLightModeAlways: return true;
    case kLightModeVertex: return !hasLightmap;
    case kLightModeVertexLM: return hasLightmap && !rgbmLightmaps;
    case kLightModeVertexLMRGBM: return hasLightmap && rgbmLightmaps;
    default: return false;
    }
}

typedef RenderPassSorter<VertexLitRenderPassData, kVertexLitPassFirst, false, false> VertexLitPassSorter;

bool SameLightList(const VertexLitLightList* a, const VertexLitLightList* b)
{
    if (a == NULL || b == NULL || a->count != b->count)
        return false;
    for (int i = 0; i < a->count; i++)
        if (a->GetLights()[i] != b->GetLights()[i])
            return false;
    return true;
}

typedef RenderBatchState<VertexLitLightList, &SameLightList> VertexLitBatchState;
} // namespace

VertexLitRenderLoop::VertexLitRenderLoop(RenderLoop& context) : m_Context(&context), m_Objects(NULL)
{
    m_ObjectData.reserve(256);
}

const VertexLitLightList& VertexLitRenderLoop::GetLightList(int roIndex) const
{
    return *reinterpret_cast<const VertexLitLightList*>(m_LightData.At(m_ObjectData[roIndex].lightDataOffset));
}

void VertexLitRenderLoop::PerformRendering(RenderLoop& context, RenderObjectDataContainer& objects, bool opaqueStage, bool linearColorSpace)
{
    m_Context = &context;
    m_Objects = &objects;
    GetGfxDevice().ResetCachedStateObjects();
    m_ObjectData.resize_uninitialized(0);
    m_LightData.Clear();
    m_Scratch.Clear();
    m_Passes.resize_uninitialized(0);
    Prepare(objects);
    VertexLitPassSorter sorter = { objects.data(), opaqueStage };
    std::sort(m_Passes.begin(), m_Passes.end(), sorter);
    RenderPasses(linearColorSpace);
}

void VertexLitRenderLoop::Prepare(RenderObjectDataContainer& objects)
{
    const LightmapSettings* lightmaps = GetLightmapSettingsPtr();
    const bool rgbmLightmaps = false; // neither OpenGL ES device decodes RGBM lightmaps
    const int options = GetQualityPassOptions();
    const LightManager& lights = GetStageLightManager();
    for (size_t i = 0; i < objects.size(); i++)
    {
        ForwardObjectData& od = m_ObjectData.emplace_back();
        od.Reset();

        const RenderObjectData& ro = objects[i];
        Lumaform::IntShader* compiled = ro.shader != NULL ? ro.shader->GetCompiledShader() : NULL;
        if (compiled == NULL)
            continue;
        const VisibleNode& node = *ro.visibleNode;
        const bool hasLightmap = GetLightmapTextures(lightmaps, ro.lightmapIndex).first.m_ID != 0;
        const int subshader = compiled->GetRenderPathSubShader(hasLightmap ? Lumaform::kRenderPathVertexLightmaps : Lumaform::kRenderPathVertex);
        if (subshader < 0)
            continue;
        od.subshaderIndex = subshader;
        const LightObjectInfo info = GetStageLightObjectInfo(node);
        od.lightDataOffset = (UInt32)lights.SetupVertexLitObjectLights(info, hasLightmap, m_LightData, m_Scratch);
        od.invScale = node.invScale;
        od.lodFade = node.lodFade;

        const Lumaform::SubShader& sub = compiled->GetSubShader(subshader);
        int wanted = 0;
        for (int p = 0; p < sub.GetPassCount() && wanted < 2; p++)
            if (VertexLitPassWanted(sub.GetPass(p)->GetLightModeAndOptions(), options, hasLightmap, rgbmLightmaps))
                wanted++;
        bool first = true;
        for (int p = 0; p < sub.GetPassCount(); p++)
        {
            if (!VertexLitPassWanted(sub.GetPass(p)->GetLightModeAndOptions(), options, hasLightmap, rgbmLightmaps))
                continue;
            VertexLitRenderPassData& pass = m_Passes.emplace_back();
            pass.roIndex = (int)i;
            pass.data = (UInt32)(p & 0xFF);
            if (first)
                pass.data |= kVertexLitPassFirst;
            if (wanted >= 2)
                pass.data |= kVertexLitPassMulti;
            first = false;
        }
    }
}

void VertexLitRenderLoop::RenderPasses(bool linearColorSpace)
{
    GfxDevice& device = GetGfxDevice();
    RenderLoop& context = *m_Context;
    const LightmapSettings* lightmaps = GetLightmapSettingsPtr();
    device.SetViewMatrix(context.m_WorldToCamera);
    device.SetSRGBWrite(linearColorSpace && device.GetActiveRenderTexture() == NULL);
    SetVertexLitDrawing(true);

    RenderableQueueCursor cursor(context);
    int currentQueue = context.m_StageFirstQueue;
    const ColorRGBAf ambient = ColorInActiveSpace(GetRenderSettingsAmbientLight()) * 0.5f;
    VertexLitBatchState previous = {};
    previous.rendererType = -1;
    previous.lightmapIndex = -1;
    bool firstOfBatch = true;
    const ChannelAssigns* channels = NULL;

    for (size_t i = 0; i < m_Passes.size(); i++)
    {
        const VertexLitRenderPassData& pass = m_Passes[i];
        const RenderObjectData& ro = (*m_Objects)[pass.roIndex];
        const ForwardObjectData& od = m_ObjectData[pass.roIndex];
        const VisibleNode& node = *ro.visibleNode;
        BaseRenderer* renderer = node.renderer;
        const int passIndex = (int)(pass.data & 0xFF);

        if (ro.queueIndex > currentQueue)
        {
            m_BatchRenderer.Flush();
            SetVertexLitDrawing(false);
            cursor.RunUpTo(ro.queueIndex);
            SetVertexLitDrawing(true);
            currentQueue = ro.queueIndex;
        }

        VertexLitBatchState state;
        state.Set(ro, od, 0, passIndex, reinterpret_cast<const VertexLitLightList*>(m_LightData.At(od.lightDataOffset)));

        if (state.lightmapIndex != previous.lightmapIndex)
            device.ResetCachedStateObjects();
        const bool multiPass = (pass.data & kVertexLitPassMulti) != 0;
        firstOfBatch = (ro.staticBatchIndex == 0 && multiPass) || !state.SameAs(previous);
        if (firstOfBatch)
            m_BatchRenderer.Flush();
        previous = state;

        device.SetWorldMatrix(Matrix4x4f::identity);
        device.SetAmbient(ambient.GetPtr());
        SetObjectScaleAndLODFade(device, od.lodFade, od.invScale);

        if (renderer->ApplyCustomProperties(*ro.material, ro.shader, od.subshaderIndex))
        {
            m_BatchRenderer.Flush();
            previous.material = NULL;
            firstOfBatch = true;
        }
        else if (!firstOfBatch)
        {
            if (channels != NULL)
                m_BatchRenderer.Add(renderer, ro.subsetIndex, channels, node.worldMatrix, (int)node.transformType);
            continue;
        }

        SetupObjectLightmaps(lightmaps, ro.lightmapIndex, state.lightmapST, true);
        SetFixedFunctionLights(state.lights->count, state.lights->GetLights());
        channels = ro.material->SetPassWithShader(passIndex, ro.shader, od.subshaderIndex);
        if (channels != NULL)
            m_BatchRenderer.Add(renderer, ro.subsetIndex, channels, node.worldMatrix, (int)node.transformType);
    }
    m_BatchRenderer.Flush();
    SetVertexLitDrawing(false);
    device.SetSRGBWrite(false);
    device.SetViewMatrix(context.m_WorldToCamera);
    cursor.RunRemaining();
}
