#pragma once

#include "Runtime/Camera/RenderLoops/Private/BatchedStageRenderLoop.h"

// Draws one stage with the vertex-lit subshaders: up to eight fixed-function lights and the
// lightmap per object, batches of equal render state.
class VertexLitRenderLoop : public BatchedStageRenderLoop
{
public:
    explicit VertexLitRenderLoop(RenderLoop& context);

private:
    void Prepare() override;
    void SortPasses(bool opaqueStage) override;
    void RenderPasses(bool linearColorSpace) override;
};
