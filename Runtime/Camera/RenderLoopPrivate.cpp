/*
 * Draws one camera's visible nodes in two stages, split by render queue, with the skybox and the
 * opaque image filters between them. DoRenderLoop turns the nodes into one record per material
 * slot and hands each stage's list to a loop made through the hook table. Before each stage it
 * writes the queue bounds into the context. RenderableQueueCursor copies those bounds, so a
 * stage's loop can call the render manager's callbacks that belong between its own objects.
 */
#include "Runtime/Camera/RenderLoop.h"

#include "Runtime/Camera/Renderers/BaseRenderer.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/Renderable.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Math/ColorSpace.h"
#include "Runtime/Shaders/GrabTextures.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
// Starts with all entries null, and each use tests its entry first, so rendering works before the
// light code has filled the table.
RenderLoopHooks s_RenderLoopHooks = {};

// The records point into nodes, so the container must not be resized until both stages have run.
void BuildRenderObjects(RenderLoop& loop, VisibleNodes& nodes)
{
    const Matrix4x4f& m = loop.m_WorldToCamera;
    for (size_t n = 0; n < nodes.size(); ++n)
    {
        VisibleNode& node = nodes[n];
        BaseRenderer* renderer = node.renderer;
        const Vector3f& c = node.worldAABB.GetCenter();
        float distance;
        // Both measures are negative in front of the camera and fall with distance: 10 units
        // straight ahead gives -10 by view depth and -100 by squared distance. The sort offset is
        // subtracted, so a positive one makes an object count as farther away.
        if (loop.m_SortByViewDepth)
            distance = m[2] * c.x + m[6] * c.y + m[10] * c.z + m[14];
        else
            distance = -SqrMagnitude(c - loop.m_CameraPosition);
        distance -= renderer->GetSortDistanceOffset();
        const int staticBatchIndex = renderer->GetStaticBatchIndex();
        const int lightmapIndex = renderer->GetLightmapIndexInt();
        const int materialCount = renderer->GetMaterialCount();
        for (int i = 0; i < materialCount; ++i)
        {
            Vorna::Material* material = renderer->GetMaterial(i).Resolve();
            if (material == NULL)
                material = GetMissingMaterial();
            RenderObjectData data;
            data.material = material;
            data.queueIndex = (SInt16)material->GetRenderQueue();
            data.subsetIndex = (SInt16)renderer->GetSubsetIndex(i);
            data.materialIndex = (SInt16)i;
            data.lightmapIndex = (SInt16)lightmapIndex;
            data.staticBatchIndex = staticBatchIndex;
            data.distance = distance;
            data.visibleNode = &node;
            data.shader = material->GetShader();
            // Queue 2500 is still opaque and 2501 is transparent. The choice is made per slot, so
            // one node can appear in both lists.
            RenderObjectDataContainer& list = data.queueIndex <= kGeometryQueueIndexMax ? loop.m_OpaqueObjects : loop.m_TransparentObjects;
            list.push_back(data);
        }
    }
}

void RunStage(StageRenderLoop* stageLoop, RenderLoop& loop, RenderObjectDataContainer& objects, bool opaque, bool linear)
{
    if (stageLoop)
        stageLoop->PerformRendering(loop, objects, opaque, linear);
}
} // namespace

RenderLoopHooks& GetRenderLoopHooks()
{
    return s_RenderLoopHooks;
}

RenderLoop::RenderLoop(Camera& camera)
    : m_Camera(&camera), m_WorldToCamera(Matrix4x4f::identity), m_SortByViewDepth(false), m_StageFirstQueue(kQueueIndexMin),
      m_StageEndQueue(kQueueIndexMax), m_ForwardLoop(NULL), m_VertexLitLoop(NULL)
{
}

// The context owns both loops; deleting one that was never made does nothing.
RenderLoop::~RenderLoop()
{
    delete m_ForwardLoop;
    delete m_VertexLitLoop;
}

StageRenderLoop* RenderLoop::GetForwardLoop()
{
    // A loop is made once and then kept. While there is no factory the result is null, and the
    // next call tries again.
    if (m_ForwardLoop == NULL && s_RenderLoopHooks.createForwardLoop)
        m_ForwardLoop = s_RenderLoopHooks.createForwardLoop(*this);
    return m_ForwardLoop;
}

StageRenderLoop* RenderLoop::GetVertexLitLoop()
{
    if (m_VertexLitLoop == NULL && s_RenderLoopHooks.createVertexLitLoop)
        m_VertexLitLoop = s_RenderLoopHooks.createVertexLitLoop(*this);
    return m_VertexLitLoop;
}

RenderLoop* CreateRenderLoop(Camera& camera)
{
    return new RenderLoop(camera);
}

void DeleteRenderLoop(RenderLoop* loop)
{
    delete loop;
}

bool DoRenderLoop(RenderLoop& loop, int renderPath, VisibleNodes& nodes)
{
    Camera& camera = loop.GetCamera();
    loop.m_WorldToCamera = camera.GetWorldToCameraMatrix();
    loop.m_CameraPosition = camera.GetPosition();
    const int sortMode = camera.GetTransparencySortMode();
    // Mode 1 forces distance and mode 2 view depth; other modes follow the projection, with view
    // depth for orthographic cameras. Must be settled before BuildRenderObjects.
    loop.m_SortByViewDepth = sortMode == 1 ? false : (sortMode == 2 ? true : camera.GetOrthographic());
    // Last frame's records point to nodes of that frame and have to go before new ones are added.
    loop.m_OpaqueObjects.resize_uninitialized(0);
    loop.m_TransparentObjects.resize_uninitialized(0);
    if (s_RenderLoopHooks.beginLightCulling)
        s_RenderLoopHooks.beginLightCulling(loop, renderPath == kRenderPathPrePass);

    BuildRenderObjects(loop, nodes);
    const bool linear = GetActiveColorSpace() == kLinearColorSpace;

    // The bounds are half open: this stage covers 0 to 2500, the next 2501 to 4999. They must be
    // set before the loop runs, as its cursor copies them.
    loop.m_StageFirstQueue = kQueueIndexMin;
    loop.m_StageEndQueue = kGeometryQueueIndexMax + 1;
    if (renderPath == kRenderPathForward)
        RunStage(loop.GetForwardLoop(), loop, loop.m_OpaqueObjects, true, linear);
    else if (renderPath == kRenderPathPrePass)
        LogStringMode("Pre-pass rendering loop should never happen on this platform!", kError);
    else
        RunStage(loop.GetVertexLitLoop(), loop, loop.m_OpaqueObjects, true, linear);

    GfxDevice& device = GetGfxDevice();
    // The switch covers the skybox alone and is turned off afterwards in either colour space; the
    // stage loops get the linear flag as an argument.
    if (linear)
        device.SetSRGBWrite(true);
    camera.RenderSkybox();
    device.SetSRGBWrite(false);
    // False means the camera is gone, and the context belongs to it, so neither may be touched
    // after this.
    if (!loop.m_ImageFilters.RunStage(camera, camera.GetTargetTexture(), true))
        return false;

    loop.m_StageFirstQueue = kGeometryQueueIndexMax + 1;
    loop.m_StageEndQueue = kQueueIndexMax;
    if (renderPath == kRenderPathVertexLit)
        RunStage(loop.GetVertexLitLoop(), loop, loop.m_TransparentObjects, false, linear);
    else
        RunStage(loop.GetForwardLoop(), loop, loop.m_TransparentObjects, false, linear);

    if (s_RenderLoopHooks.endLightCulling)
        s_RenderLoopHooks.endLightCulling(loop);
    return true;
}

void RenderWithReplacementShader(RenderLoop& loop, VisibleNodes& nodes, Shader* shader, const std::string& tag)
{
    if (s_RenderLoopHooks.renderWithReplacementShader)
        s_RenderLoopHooks.renderWithReplacementShader(loop, nodes, shader, tag);
}

void CleanupAfterRenderLoop(RenderLoop&)
{
    ReleaseGrabTextures();
}

// Takes the bounds of the current stage, so each stage needs a new cursor. Without a render
// manager both Run methods do nothing.
RenderableQueueCursor::RenderableQueueCursor(const RenderLoop& context)
    : m_Renderables(NULL), m_FirstQueue(context.m_StageFirstQueue), m_EndQueue(context.m_StageEndQueue)
{
    if (RenderManager* manager = GetRenderManagerPtr())
    {
        m_Renderables = &manager->GetRenderables();
        m_Cursor = m_Renderables->begin();
    }
}

void RenderableQueueCursor::RunUpTo(int queue)
{
    if (m_Renderables == NULL)
        return;
    // A new cursor starts at the first callback, so the transparent stage must pass over those of
    // the opaque stage or they would run twice.
    while (m_Cursor != m_Renderables->end() && m_Cursor->first < m_FirstQueue)
        ++m_Cursor;
    // With callbacks at 2000 and 3000 in the transparent stage, RunUpTo(2900) passes over the
    // first and stops at the second, which RunUpTo(3000) then calls.
    while (m_Cursor != m_Renderables->end() && m_Cursor->first <= queue)
    {
        Renderable* renderable = m_Cursor->second;
        // Moves on before the call, so a renderable that removes itself while rendering does not
        // invalidate the cursor.
        ++m_Cursor;
        renderable->Render();
    }
}

void RenderableQueueCursor::RunRemaining()
{
    if (m_Renderables == NULL)
        return;
    while (m_Cursor != m_Renderables->end() && m_Cursor->first < m_FirstQueue)
        ++m_Cursor;
    // Continues where RunUpTo stopped, so nothing is called twice. The end queue itself is left to
    // the next stage.
    while (m_Cursor != m_Renderables->end() && m_Cursor->first < m_EndQueue)
    {
        Renderable* renderable = m_Cursor->second;
        ++m_Cursor;
        renderable->Render();
    }
}
