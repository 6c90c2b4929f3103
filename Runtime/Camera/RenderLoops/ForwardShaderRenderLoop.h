#pragma once

#include "Runtime/Camera/LightManager.h"
#include "Runtime/Camera/RenderLoops/RenderLoop.h"
#include "Runtime/GfxDevice/BatchRendering.h"
#include "Runtime/Utilities/dynamic_array.h"

struct ForwardObjectData
{
    float invScale;
    float lodFade;
    UInt32 lightDataOffset;
    int subshaderIndex;

    // Before the object's subshader is chosen: none, no lights, full scale, almost no fade.
    void Reset()
    {
        invScale = 1.0f;
        lodFade = 0.999f;
        lightDataOffset = 0;
        subshaderIndex = -1;
    }
};

// The light manager of the frame, or one without lights.
const LightManager& GetStageLightManager();
// The bounds, matrix, scale and layer of a visible node, as the light set-up reads them.
LightObjectInfo GetStageLightObjectInfo(const VisibleNode& node);

// One pass of one render object; flags: bits 0-7 pass index, 8-15 light mode, bit 24 the
// object's first pass, bit 25 the object uses two or more passes.
struct ForwardRenderPassData
{
    int roIndex;
    UInt32 data;
};

enum
{
    kForwardPassFirst = 1u << 24,
    kForwardPassMulti = 1u << 25,
};

// Draws one stage: a base pass with the main light, ambient, SH and vertex lights, one additive
// pass per further per-pixel light, vertex-lit fallbacks, and batches of equal render state.
class ForwardShaderRenderLoop : public StageRenderLoop
{
public:
    explicit ForwardShaderRenderLoop(RenderLoop& context);

    void PerformRendering(RenderLoop& context, RenderObjectDataContainer& objects, bool opaqueStage, bool linearColorSpace) override;

    const dynamic_array<ForwardRenderPassData>& GetPasses() const { return m_Passes; }
    const dynamic_array<ForwardObjectData>& GetObjectData() const { return m_ObjectData; }
    const ForwardLightData& GetLightData(int roIndex) const;

private:
    void Prepare(RenderObjectDataContainer& objects);
    void SortPasses(bool opaqueStage);
    void RenderPasses(bool linearColorSpace);

    RenderLoop* m_Context;
    RenderObjectDataContainer* m_Objects;
    dynamic_array<ForwardObjectData> m_ObjectData;
    LightDataBlock m_LightData;
    LightDataBlock m_Scratch;
    dynamic_array<ForwardRenderPassData> m_Passes;
    BatchRenderer m_BatchRenderer;
};
