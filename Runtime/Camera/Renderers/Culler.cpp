/*
 * Turns a scene cull into a list of visible renderers in three steps: the callback records
 * renderer and fade, the will-render messages go out, and then placements are copied while
 * renderers awaiting removal are squeezed out. That order lets message handlers move or destroy
 * objects before their placement is stored. The constructor and destructor maintain a set of live
 * cullers through which FlushAll reaches their lists, and a shared counter tells a flush that a
 * cull or render is running.
 */
#include "Runtime/Camera/Renderers/Culler.h"

#include <set>

#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Camera/Renderers/Private/LODGroupManager.h"
#include "Runtime/Camera/Renderers/VornaScene.h"
#include "Runtime/Camera/Renderers/Renderer.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{

std::set<Culler*>& LiveCullers()
{
    static std::set<Culler*> s_Cullers;
    return s_Cullers;
}

// A counter and not a flag, since a will-render handler may cull another camera while this one is
// still busy.
int s_CullingInProgress = 0;

void ReportFlushDuringRendering()
{
    LogStringMode("Flushing Culler but we havent completed rendering. Are you setting material.shader inside of a Render call?", kError);
}

Renderer* ComponentRenderer(BaseRenderer* renderer)
{
    // Intermediate renderers derive from BaseRenderer directly, so casting one to Renderer would
    // be invalid; they yield null.
    return renderer != nullptr && renderer->GetRendererType() != kRendererIntermediate ? static_cast<Renderer*>(renderer) : nullptr;
}
} // namespace

SceneCullingParameters::SceneCullingParameters()
    : lodPosition(0.0f, 0.0f, 0.0f)
    , fieldOfView(60.0f)
    , orthoSize(5.0f)
    , cameraPixelHeight(0)
    , cullingPlaneCount(0)
    , cullingMask(0xFFFFFFFFu)
    , layerCull(kLayerCullNone)
    , isOrthographic(false)
    , useOcclusionCulling(false)
    , lodMasks(nullptr)
    , occlusionBuffer(nullptr)
    , position(0.0f, 0.0f, 0.0f)
{
    for (float& distance : layerCullDistances)
        distance = 0.0f;
    worldToClipMatrix.SetIdentity();
}

Culler::Culler()
    : m_Results(nullptr)
    , m_Busy(false)
{
    LiveCullers().insert(this);
}

Culler::~Culler()
{
    Flush();
    LiveCullers().erase(this);
}

int& Culler::CullingInProgress()
{
    return s_CullingInProgress;
}

bool Culler::CullCallback(void* userData, const SceneNode& node, const AABB&)
{
    Culler& culler = *static_cast<Culler*>(userData);
    // The placement part stays unfilled here; Cull copies it at the end, so nothing may read it
    // during the pass.
    VisibleNode& visible = culler.m_Results->emplace_back();
    visible.renderer = node.renderer;
    visible.lodFade = GetLODGroupManager().GetLODFade(node.lodGroup, node.lodMask);
    if (node.noWillRender == 0 && node.needsWillRender)
        culler.m_WillRender.push_back(node.renderer);
    return true;
}

void Culler::Cull(SceneCullingParameters& parameters, const IntermediateRenderers* cameraRenderers, VisibleNodes& visible)
{
    s_CullingInProgress++;
    // A refused call must leave m_Results alone, as the outer cull is still using it, and must
    // undo its own count.
    if (m_Busy)
    {
        LogStringMode("Recursive culling with the same camera is not possible", kError);
        s_CullingInProgress--;
        return;
    }
    // Results are appended to the list, and the pointer is kept after the cull so that Flush can
    // empty it later.
    m_Results = &visible;
    m_Busy = true;
    m_WillRender.clear();

    Vorna::Scene* scene = Vorna::GetScenePtr();
    if (parameters.cullingMask != 0 && scene != nullptr)
        scene->CullScene(parameters, &Culler::CullCallback, this, cameraRenderers);

    if (scene != nullptr && !m_WillRender.empty())
    {
        scene->LockRendererChanges(true);
        // The list is copied: a handler may cull this camera again, which refuses but must not touch it.
        dynamic_array<BaseRenderer*> willRender;
        willRender.swap(m_WillRender);
        for (BaseRenderer* renderer : willRender)
        {
            // A renderer destroyed by an earlier handler waits for its removal and gets nothing.
            if (scene->IsRemovalPending(renderer))
                continue;
            Renderer* component = ComponentRenderer(renderer);
            Vorna::GameObject* gameObject = component != nullptr ? component->GetGameObject() : nullptr;
            if (gameObject != nullptr)
                gameObject->SendMessage(kWillRenderObject, 0, kMessageParameterNone);
        }
        scene->LockRendererChanges(false);
    }

    const bool anyRemoved = scene != nullptr && scene->HasPendingRemovals();
    // Compacts in place and keeps the order: with four nodes and node 1 pending removal, nodes 2
    // and 3 move to slots 1 and 2 and the size becomes 3.
    size_t kept = 0;
    for (size_t i = 0; i < visible.size(); ++i)
    {
        VisibleNode& node = visible[i];
        if (anyRemoved && scene->IsRemovalPending(node.renderer))
            continue;
        node.SetTransformInfo(node.renderer->GetTransformInfo());
        if (kept != i)
            visible[kept] = node;
        kept++;
    }
    visible.resize_uninitialized(kept);

    m_Busy = false;
    s_CullingInProgress--;
}

void Culler::Flush()
{
    // The error is only a report; the list is cleared either way.
    if (s_CullingInProgress > 0 && m_Results != nullptr && !m_Results->empty())
        ReportFlushDuringRendering();
    if (m_Results != nullptr)
        m_Results->clear();
}

void Culler::FlushAll()
{
    // Unlike Flush, this reports even when the lists are empty.
    if (s_CullingInProgress > 0)
        ReportFlushDuringRendering();
    for (Culler* culler : LiveCullers())
    {
        if (culler->m_Results != nullptr)
            culler->m_Results->clear();
    }
    if (Vorna::Scene* scene = Vorna::GetScenePtr())
    {
        scene->NotifyInvisible();
        scene->ClearVisibility();
    }
}
