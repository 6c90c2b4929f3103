#pragma once

#include "Runtime/Camera/LightManager.h"
#include "Runtime/Camera/RenderLoops/ForwardShaderRenderLoop.h"
#include "Runtime/Camera/RenderLoops/RenderLoop.h"
#include "Runtime/GfxDevice/BatchRendering.h"
#include "Runtime/Utilities/dynamic_array.h"

// One pass of one render object; flags: bits 0-7 pass index, bit 16 the object's first pass,
// bit 17 the object uses two or more passes.
struct VertexLitRenderPassData
{
    int roIndex;
    UInt32 data;
};

enum
{
    kVertexLitPassFirst = 1u << 16,
    kVertexLitPassMulti = 1u << 17,
};

// Draws one stage with the vertex-lit subshaders: up to eight fixed-function lights and the
// lightmap per object, batches of equal render state.
class VertexLitRenderLoop : public StageRenderLoop
{
public:
    explicit VertexLitRenderLoop(RenderLoop& context);

    void PerformRendering(RenderLoop& context, RenderObjectDataContainer& objects, bool opaqueStage, bool linearColorSpace) override;

    const dynamic_array<VertexLitRenderPassData>& GetPasses() const { return m_Passes; }
    const VertexLitLightList& GetLightList(int roIndex) const;

private:
    void Prepare(RenderObjectDataContainer& objects);
    void RenderPasses(bool linearColorSpace);

    RenderLoop* m_Context;
    RenderObjectDataContainer* m_Objects;
    dynamic_array<ForwardObjectData> m_ObjectData;
    LightDataBlock m_LightData;
    LightDataBlock m_Scratch;
    dynamic_array<VertexLitRenderPassData> m_Passes;
    BatchRenderer m_BatchRenderer;
};
