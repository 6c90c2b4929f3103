#pragma once

#include "Runtime/Allocator/dynamic_array.h"
#include "Runtime/Camera/Lighting/LightManager.h"
#include "Runtime/Camera/RenderLoop.h"
#include "Runtime/Camera/RenderLoops/Private/ForwardObjectData.h"
#include "Runtime/Camera/RenderLoops/Private/StagePassRecord.h"
#include "Runtime/GfxDevice/BatchRendering.h"

class GfxDevice;
namespace Lumaform
{
class IntShader;
class SubShader;
}

// The light manager of the frame, or one without lights.
const LightManager& GetStageLightManager();
// The bounds, matrix, scale and layer of a visible node, as the light set-up reads them.
LightObjectInfo GetStageLightObjectInfo(const VisibleNode& node);

// What the forward and vertex-lit loops share: a record per object with its lights, a record per
// wanted pass, and the batcher that draws runs of equal state.
class BatchedStageRenderLoop : public StageRenderLoop
{
public:
    // Records the objects and their passes, sorts the passes and draws them.
    void PerformRendering(RenderLoop& context, RenderObjectDataContainer& objects, bool opaqueStage, bool linearColorSpace) final;

protected:
    explicit BatchedStageRenderLoop(RenderLoop& context);

    // The object and pass records of the stage's objects.
    virtual void Prepare() = 0;
    virtual void SortPasses(bool opaqueStage) = 0;
    virtual void RenderPasses(bool linearColorSpace) = 0;

    // Adds a reset record per object of the stage and calls prepare(index, object, record,
    // compiled shader) for each object that has a compiled shader (the others draw nothing).
    template<class Prepare>
    void PrepareObjects(Prepare prepare)
    {
        for (size_t i = 0; i < m_Objects->size(); i++)
        {
            ForwardObjectData* od;
            if (Lumaform::IntShader* compiled = AddObject(od))
                prepare((int)i, (*m_Objects)[i], *od, *compiled);
        }
    }
    // A record per pass of sub that the object draws under the quality options: with vertexLit the vertex-lit pass kinds (by
    // its lightmap), else the forward ones (additive only with additive lights); withLightMode
    // notes each pass's light mode in the record.
    void AddPasses(int roIndex, const Lumaform::SubShader& sub, int options, bool vertexLit, bool lightmapped,
                   bool hasAdditiveLights, bool withLightMode);
    const void* ObjectLights(const ForwardObjectData& od) const { return m_LightData.At(od.lightDataOffset); }
    // Calls draw(pass record, object, object record) for each pass in order; before the first pass
    // of a later queue, flushes the batch and runs the queues up to it (with vertexLitDrawing, off
    // for them).
    template<class Draw>
    void DrawPasses(RenderableQueueCursor& cursor, bool vertexLitDrawing, Draw draw)
    {
        int currentQueue = m_Context->m_StageFirstQueue;
        for (size_t i = 0; i < m_Passes.size(); i++)
        {
            const StagePassRecord& pass = m_Passes[i];
            const RenderObjectData& ro = (*m_Objects)[pass.roIndex];
            if (ro.queueIndex > currentQueue)
            {
                RunQueuesUpTo(cursor, ro.queueIndex, vertexLitDrawing);
                currentQueue = ro.queueIndex;
            }
            draw(pass, ro, m_ObjectData[pass.roIndex]);
        }
    }
    // The camera's view, and sRGB writes where linear and drawing to the screen.
    void BeginDrawing(GfxDevice& device, bool linearColorSpace) const;
    // sRGB writes off and the camera's view again.
    void EndDrawing(GfxDevice& device) const;

    RenderLoop* m_Context;
    RenderObjectDataContainer* m_Objects;
    dynamic_array<ForwardObjectData> m_ObjectData;
    LightDataBlock m_LightData;
    LightDataBlock m_Scratch;
    dynamic_array<StagePassRecord> m_Passes;
    BatchRenderer m_BatchRenderer;

private:
    void RunQueuesUpTo(RenderableQueueCursor& cursor, int queueIndex, bool vertexLitDrawing);
    // The reset record of the next object; its compiled shader, or NULL.
    Lumaform::IntShader* AddObject(ForwardObjectData*& outData);
};
