/*
 * Turns a stage's objects into vertex-lit passes and draws them in batches. Prepare picks a
 * subshader and a light list per object and records the passes, SortPasses orders them, and
 * RenderPasses compares each pass's state with the one before to decide whether it joins the
 * current batch. The steps share the pass list, the per-object data and the light data block, so
 * drawing depends on what Prepare stored there.
 */
#include "Runtime/Camera/RenderLoops/Private/VertexLitRenderLoop.h"

#include <algorithm>
#include <math.h>

#include "Runtime/Camera/Renderers/BaseRenderer.h"
#include "Runtime/Camera/Renderers/CullResults.h"
#include "Runtime/Camera/Lighting/LightHooks.h"
#include "Runtime/Camera/ObjectRenderSetup.h"
#include "Runtime/Camera/RenderLoops/Private/RenderBatchState.h"
#include "Runtime/Camera/RenderLoops/Private/RenderPassSorter.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/LightmapSettings/LightmapSettings.h"
#include "Runtime/GfxDevice/VertexLitDrawing.h"
#include "Runtime/Shaders/IntShader.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Shaders/Assets/Shader.h"
#include "Runtime/Shaders/Base/ShaderTagValues.h"
#include "Runtime/Shaders/SubShader.h"

namespace
{
typedef RenderPassSorter<StagePassRecord, kStagePassFirst, false, false> VertexLitPassSorter;

// Lists match when they hold the same lights in the same order. A missing list matches nothing,
// not even another missing one.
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

VertexLitRenderLoop::VertexLitRenderLoop(RenderLoop& context) : BatchedStageRenderLoop(context)
{
    m_ObjectData.reserve(256);
}

void VertexLitRenderLoop::SortPasses(bool opaqueStage)
{
    // The sorter looks objects up through m_Objects by the index in each record, so the object
    // list must be the one the passes were made from.
    VertexLitPassSorter sorter = { m_Objects->data(), opaqueStage };
    std::sort(m_Passes.begin(), m_Passes.end(), sorter);
}

void VertexLitRenderLoop::Prepare()
{
    GetGfxDevice().ResetCachedStateObjects();
    const LightmapSettings* lightmaps = GetLightmapSettingsPtr();
    const int options = GetQualityPassOptions();
    const LightManager& lights = GetStageLightManager();
    PrepareObjects([&](int i, const RenderObjectData& ro, ForwardObjectData& od, Lumaform::IntShader& compiled) {
        const VisibleNode& node = *ro.visibleNode;
        // The first lightmap texture decides: an ID of 0 counts as not lightmapped and selects the
        // plain vertex path.
        const bool hasLightmap = GetLightmapTextures(lightmaps, ro.lightmapIndex).first.m_ID != 0;
        const int subshader = compiled.GetRenderPathSubShader(hasLightmap ? Lumaform::kRenderPathVertexLightmaps : Lumaform::kRenderPathVertex);
        // An object whose shader lacks the wanted path adds no passes and so is not drawn by this
        // loop.
        if (subshader < 0)
            return;
        od.subshaderIndex = subshader;
        const LightObjectInfo info = GetStageLightObjectInfo(node);
        // The lights go into the shared block and the object keeps their offset, from which
        // RenderPasses gets the list back.
        od.lightDataOffset = (UInt32)lights.SetupVertexLitObjectLights(info, hasLightmap, m_LightData, m_Scratch);
        od.invScale = node.invScale;
        od.lodFade = node.lodFade;

        AddPasses(i, compiled.GetSubShader(subshader), options, true, hasLightmap, false, false);
    });
}

void VertexLitRenderLoop::RenderPasses(bool linearColorSpace)
{
    GfxDevice& device = GetGfxDevice();
    RenderLoop& context = *m_Context;
    const LightmapSettings* lightmaps = GetLightmapSettingsPtr();
    BeginDrawing(device, linearColorSpace);
    SetVertexLitDrawing(true);

    RenderableQueueCursor cursor(context);
    // Halved in the same way as in RenderSettings::SetupAmbient, so both paths give the device the
    // same ambient.
    const ColorRGBAf ambient = ColorInActiveSpace(GetRenderSettingsAmbientLight()) * 0.5f;
    VertexLitBatchState previous = {};
    previous.rendererType = -1;
    previous.lightmapIndex = -1;
    bool firstOfBatch = true;
    const ChannelAssigns* channels = NULL;

    DrawPasses(cursor, true, [&](const StagePassRecord& pass, const RenderObjectData& ro, const ForwardObjectData& od) {
        const VisibleNode& node = *ro.visibleNode;
        BaseRenderer* renderer = node.renderer;
        // The low byte is the pass index: data 0x02000001 is pass 1 of a multi-pass object, and
        // not its first pass.
        const int passIndex = (int)(pass.data & 0xFF);

        VertexLitBatchState state;
        state.Set(ro, od, 0, passIndex, static_cast<const VertexLitLightList*>(ObjectLights(od)));

        // Compared before previous is overwritten below; a new lightmap index drops the device's
        // cached state objects.
        if (state.lightmapIndex != previous.lightmapIndex)
            device.ResetCachedStateObjects();
        const bool multiPass = (pass.data & kStagePassMulti) != 0;
        // A multi-pass object outside a static batch starts a new batch for each of its passes,
        // even when the state is equal. Others start one when the state differs.
        firstOfBatch = (ro.staticBatchIndex == 0 && multiPass) || !state.SameAs(previous);
        // Draws already collected belong to the old state and must go out before the device is
        // changed for the new one.
        if (firstOfBatch)
            m_BatchRenderer.Flush();
        previous = state;

        device.SetWorldMatrix(Matrix4x4f::identity);
        device.SetAmbient(ambient.GetPtr());
        SetObjectScaleAndLODFade(device, od.lodFade, od.invScale);

        // Per-renderer properties change what the batch would draw with, so collected draws are
        // flushed and this pass gets its own setup. Clearing the remembered material keeps the
        // next pass from joining it.
        if (renderer->ApplyCustomProperties(*ro.material, ro.shader, od.subshaderIndex))
        {
            m_BatchRenderer.Flush();
            previous.material = NULL;
            firstOfBatch = true;
        }
        else if (!firstOfBatch)
        {
            // A joining pass reuses the channels from the batch's first pass. If that pass could
            // not be set, they are NULL and the whole batch is skipped.
            if (channels != NULL)
                m_BatchRenderer.Add(renderer, ro.subsetIndex, channels, node.worldMatrix, (int)node.transformType);
            return;
        }

        SetupObjectLightmaps(lightmaps, ro.lightmapIndex, state.lightmapST, true);
        SetFixedFunctionLights(state.lights->count, state.lights->GetLights());
        channels = ro.material->SetPassWithShader(passIndex, ro.shader, od.subshaderIndex);
        if (channels != NULL)
            m_BatchRenderer.Add(renderer, ro.subsetIndex, channels, node.worldMatrix, (int)node.transformType);
    });
    // The last batch is still pending here and needs vertex-lit drawing switched on, so the flush
    // comes first.
    m_BatchRenderer.Flush();
    SetVertexLitDrawing(false);
    EndDrawing(device);
    cursor.RunRemaining();
}
