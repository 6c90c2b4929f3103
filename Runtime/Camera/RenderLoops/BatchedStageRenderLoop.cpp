/*
 * Runs one render stage in three steps that a derived loop fills in: Prepare records objects,
 * lights and passes, SortPasses orders the pass records, and RenderPasses draws them. Object
 * records run parallel to the stage's objects, so the roIndex in a pass record finds both. Sorting
 * moves pass records only and leaves those indices valid. The free functions supply the lights and
 * object bounds that light set-up starts from.
 */
#include "Runtime/Camera/RenderLoops/Private/BatchedStageRenderLoop.h"

#include "Runtime/Camera/Renderers/BaseRenderer.h"
#include "Runtime/Camera/Renderers/CullResults.h"
#include "Runtime/Camera/Lighting/LightHooks.h"
#include "Runtime/Camera/ObjectRenderSetup.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/VertexLitDrawing.h"
#include "Runtime/Shaders/IntShader.h"
#include "Runtime/Shaders/Assets/Shader.h"
#include "Runtime/Shaders/Base/ShaderTagValues.h"
#include "Runtime/Shaders/SubShader.h"

namespace
{
// Neither OpenGL ES device decodes RGBM lightmaps.
const bool kRGBMLightmaps = false;

// The low 16 bits of the word are options that must all be on; bits 16-23 hold the light mode.
// With required 0x3 and options 0x1 the AND gives 0x1, so the pass is dropped, while required 0
// fits any options.
bool PassWanted(UInt32 lightModeAndOptions, int options, bool vertexLit, bool lightmapped, bool hasAdditiveLights)
{
    const UInt32 required = lightModeAndOptions & 0xFFFF;
    if ((required & (UInt32)options) != required)
        return false;
    const int mode = (int)((lightModeAndOptions >> 16) & 0xFF);
    if (vertexLit)
    {
        switch (mode)
        {
        case kLightModeAlways: return true;
        case kLightModeVertex: return !lightmapped;
        case kLightModeVertexLM: return lightmapped && !kRGBMLightmaps;
        case kLightModeVertexLMRGBM: return lightmapped && kRGBMLightmaps;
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
} // namespace

const LightManager& GetStageLightManager()
{
    LightManager* manager = GetLightManagerPtr();
    if (manager != NULL)
        return *manager;
    // Built on first use and kept until the program ends, so the returned reference stays valid.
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

BatchedStageRenderLoop::BatchedStageRenderLoop(RenderLoop& context) : m_Context(&context), m_Objects(NULL)
{
}

void BatchedStageRenderLoop::PerformRendering(RenderLoop& context, RenderObjectDataContainer& objects, bool opaqueStage,
                                              bool linearColorSpace)
{
    m_Context = &context;
    m_Objects = &objects;
    // Earlier records must go first, since AddObject takes the next object's index from the size
    // of m_ObjectData.
    m_ObjectData.resize_uninitialized(0);
    m_LightData.Clear();
    m_Scratch.Clear();
    m_Passes.resize_uninitialized(0);
    Prepare();
    SortPasses(opaqueStage);
    RenderPasses(linearColorSpace);
}

Lumaform::IntShader* BatchedStageRenderLoop::AddObject(ForwardObjectData*& outData)
{
    // The record count before the append is the object's index, so this must run once per object,
    // in order. outData points into the array and holds only until the next append, which may move
    // the records.
    const RenderObjectData& ro = (*m_Objects)[m_ObjectData.size()];
    outData = &m_ObjectData.emplace_back();
    outData->Reset();
    return ro.shader != NULL ? ro.shader->GetCompiledShader() : NULL;
}

void BatchedStageRenderLoop::AddPasses(int roIndex, const Lumaform::SubShader& sub, int options, bool vertexLit, bool lightmapped,
                                       bool hasAdditiveLights, bool withLightMode)
{
    int wanted = 0;
    // Counting stops at two, as only "one or several" matters. It comes before the recording loop
    // because the first record already carries the multi flag.
    for (int p = 0; p < sub.GetPassCount() && wanted < 2; p++)
        if (PassWanted(sub.GetPass(p)->GetLightModeAndOptions(), options, vertexLit, lightmapped, hasAdditiveLights))
            wanted++;
    bool first = true;
    for (int p = 0; p < sub.GetPassCount(); p++)
    {
        const UInt32 word = sub.GetPass(p)->GetLightModeAndOptions();
        if (!PassWanted(word, options, vertexLit, lightmapped, hasAdditiveLights))
            continue;
        StagePassRecord& pass = m_Passes.emplace_back();
        pass.roIndex = roIndex;
        // Pass 2 with light mode 5 becomes 2 | (5 << 8) = 0x502, before the flags are added.
        pass.data = (UInt32)(p & 0xFF);
        if (withLightMode)
            pass.data |= ((word >> 16) & 0xFF) << 8;
        if (first)
            pass.data |= kStagePassFirst;
        if (wanted >= 2)
            pass.data |= kStagePassMulti;
        first = false;
    }
}

void BatchedStageRenderLoop::RunQueuesUpTo(RenderableQueueCursor& cursor, int queueIndex, bool vertexLitDrawing)
{
    // The pending batch belongs to an earlier queue, so it must be drawn before the cursor moves
    // on.
    m_BatchRenderer.Flush();
    if (vertexLitDrawing)
        SetVertexLitDrawing(false);
    cursor.RunUpTo(queueIndex);
    if (vertexLitDrawing)
        SetVertexLitDrawing(true);
}

void BatchedStageRenderLoop::BeginDrawing(GfxDevice& device, bool linearColorSpace) const
{
    device.SetViewMatrix(m_Context->m_WorldToCamera);
    device.SetSRGBWrite(linearColorSpace && device.GetActiveRenderTexture() == NULL);
}

void BatchedStageRenderLoop::EndDrawing(GfxDevice& device) const
{
    device.SetSRGBWrite(false);
    device.SetViewMatrix(m_Context->m_WorldToCamera);
}
