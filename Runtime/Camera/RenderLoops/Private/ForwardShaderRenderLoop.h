#pragma once

#include "Runtime/Camera/RenderLoops/Private/BatchedStageRenderLoop.h"

// Draws one stage: a base pass with the main light, ambient, SH and vertex lights, one additive
// pass per further per-pixel light, vertex-lit fallbacks, and batches of equal render state.
class ForwardShaderRenderLoop : public BatchedStageRenderLoop
{
public:
    explicit ForwardShaderRenderLoop(RenderLoop& context);

private:
    void Prepare() override;
    void SortPasses(bool opaqueStage) override;
    void RenderPasses(bool linearColorSpace) override;
};
