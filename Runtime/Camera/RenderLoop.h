#pragma once

#include <map>
#include <string>

#include "Runtime/Allocator/dynamic_array.h"
#include "Runtime/Camera/ImageFilters.h"
#include "Runtime/Camera/Renderers/CullResults.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Vector3.h"

class Camera;
class Renderable;
class RenderLoop;
class Shader;
namespace Vorna { class Material; }

// One material slot of one visible node.
struct RenderObjectData
{
    Vorna::Material* material;
    SInt16 queueIndex;
    SInt16 subsetIndex;
    SInt16 materialIndex;
    SInt16 lightmapIndex;
    int staticBatchIndex;
    float distance;
    VisibleNode* visibleNode;
    Shader* shader;
};
typedef dynamic_array<RenderObjectData> RenderObjectDataContainer;

enum
{
    kQueueIndexMin = 0,
    kGeometryQueueIndexMax = 2500,
    kQueueIndexMax = 5000,
};

enum RenderingPath
{
    kRenderPathVertexLit = 0,
    kRenderPathForward = 1,
    kRenderPathPrePass = 2,
};

// A render path's loop over one stage's records: the forward and vertex-lit loops.
class StageRenderLoop
{
public:
    virtual ~StageRenderLoop() {}
    virtual void PerformRendering(RenderLoop& context, RenderObjectDataContainer& objects, bool opaqueStage,
                                  bool linearColorSpace) = 0;
};

// The loops and the light and replacement passes the dispatch runs; the light code fills them.
// A null loop factory or pass draws nothing there.
struct RenderLoopHooks
{
    StageRenderLoop* (*createForwardLoop)(RenderLoop& context);
    StageRenderLoop* (*createVertexLitLoop)(RenderLoop& context);
    // The shadow cull data, then light culling for the context's camera.
    void (*beginLightCulling)(RenderLoop& context, bool noCulling);
    void (*endLightCulling)(RenderLoop& context);
    void (*renderWithReplacementShader)(RenderLoop& context, VisibleNodes& nodes, Shader* shader, const std::string& tag);
};
RenderLoopHooks& GetRenderLoopHooks();

// One camera's render loop context, owned by the camera.
class RenderLoop
{
public:
    explicit RenderLoop(Camera& camera);
    ~RenderLoop();
    RenderLoop(const RenderLoop&) = delete;
    RenderLoop& operator=(const RenderLoop&) = delete;

    Camera& GetCamera() const { return *m_Camera; }
    // Made through the hooks on first use; null without a factory.
    StageRenderLoop* GetForwardLoop();
    StageRenderLoop* GetVertexLitLoop();

    Camera* m_Camera;
    Matrix4x4f m_WorldToCamera;
    Vector3f m_CameraPosition;
    bool m_SortByViewDepth;
    int m_StageFirstQueue;
    int m_StageEndQueue;
    RenderObjectDataContainer m_OpaqueObjects;
    RenderObjectDataContainer m_TransparentObjects;
    ImageFilters m_ImageFilters;

private:
    StageRenderLoop* m_ForwardLoop;
    StageRenderLoop* m_VertexLitLoop;
};

RenderLoop* CreateRenderLoop(Camera& camera);
void DeleteRenderLoop(RenderLoop* loop);
// The camera's visible nodes drawn through the loop of the render path, opaque stage, skybox,
// opaque-stage image filters, then transparent stage. False when a filter destroyed the camera.
bool DoRenderLoop(RenderLoop& loop, int renderPath, VisibleNodes& nodes);
void RenderWithReplacementShader(RenderLoop& loop, VisibleNodes& nodes, Shader* shader, const std::string& tag);
// After a camera rendered: the frame's grab textures go back to the temporary pool.
void CleanupAfterRenderLoop(RenderLoop& loop);

// The walk of the render manager's renderables within the current stage of a context, for the
// loops: calls those up to each drawn queue, then the rest of the stage.
class RenderableQueueCursor
{
public:
    explicit RenderableQueueCursor(const RenderLoop& context);
    // Before drawing an object of this queue: callbacks of an earlier stage are passed over,
    // those not above the queue are called.
    void RunUpTo(int queue);
    // At the end of the stage: the callbacks below the stage's end queue.
    void RunRemaining();

private:
    typedef std::multimap<int, Renderable*> Renderables;
    const Renderables* m_Renderables;
    Renderables::const_iterator m_Cursor;
    int m_FirstQueue;
    int m_EndQueue;
};
