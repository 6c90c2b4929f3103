/*
 * Decides from visibility whether an Animation has to be advanced, using either the renderers
 * below its transform or a bounding box linked into the scene. The state lives in the Animation
 * itself: the culling type, the visible flag, the collected renderers and the scene node. A change
 * of type undoes the old type's registration before it makes the new one. The scene node passes
 * its visibility changes to the Animation, and the renderer path ends in SetVisible, which stores
 * the flag and, while the game is playing, registers the Animation with its manager.
 */
#include "Runtime/Animation/Private/AnimationCulling.h"

#include "Runtime/Animation/Animation.h"

#include <math.h>
#include <algorithm>
#include <limits>

#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationManager.h"
#include "Runtime/Animation/AnimationState.h"
#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Geometry/AABB.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/SerializedNames.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Persistence/TransferUtility.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"
#include "Runtime/Animation/Private/AnimationClock.h"

using AnimationClock::CurrentAnimationTime;

UInt32 AnimationSceneCulling::GetCullingLayer()
{
    // Layer 0 stands in when the component has no game object.
    Vorna::GameObject* gameObject = m_Animation->GetGameObject();
    return gameObject != NULL ? gameObject->GetLayer() : 0;
}

AABB AnimationSceneCulling::GetCullingWorldAABB()
{
    return m_Animation->GetWorldCullingBounds();
}

void AnimationSceneCulling::CullingBecameVisible()
{
    m_Animation->SetVisible(true);
}

void AnimationSceneCulling::CullingBecameInvisible()
{
    m_Animation->SetVisible(false);
}

AnimationCulling::AnimationCulling(Animation& animation) : m_Animation(animation)
{
}

void AnimationCulling::SetCullingType(int type)
{
    // Setting the current type again does nothing, so it does not collect the renderers anew.
    if (type == m_Animation.m_CullingType)
        return;
    // Leaving reads the old type and entering reads the new one, so the assignment has to stay
    // between the two calls.
    LeaveCullingType();
    m_Animation.m_CullingType = type;
    EnterCullingType();
}

void AnimationCulling::LeaveCullingType()
{
    // kCullAlways holds no registration, so it has nothing to undo here.
    if (m_Animation.m_CullingType == Animation::kCullBasedOnRenderers)
        ClearCullingRenderers();
    else if (m_Animation.m_CullingType == Animation::kCullBasedOnClipBounds || m_Animation.m_CullingType == Animation::kCullBasedOnUserBounds)
        m_Animation.m_SceneCulling.remove_from_list();
}

void AnimationCulling::EnterCullingType()
{
    if (m_Animation.m_CullingType == Animation::kCullBasedOnClipBounds || m_Animation.m_CullingType == Animation::kCullBasedOnUserBounds)
    {
        // The clip box is refreshed before linking, so the scene does not meet an outdated one on
        // its first query.
        if (m_Animation.m_CullingType == Animation::kCullBasedOnClipBounds)
            m_Animation.UpdateClipBounds();
        LinkSceneCulling();
    }
    else if (m_Animation.m_CullingType == Animation::kCullBasedOnRenderers && !m_Animation.m_States.empty())
    {
        SetupRendererCulling();
    }
}

void AnimationCulling::LinkSceneCulling()
{
    // A node that is already linked stays where it is, which makes repeated calls harmless.
    // Without a scene the node stays unlinked.
    if (m_Animation.m_SceneCulling.is_attached())
        return;
    if (Vorna::Scene* scene = Vorna::GetScenePtr())
        scene->AddAnimation(m_Animation.m_SceneCulling);
}

void AnimationCulling::SetVisible(bool visible)
{
    // The flag is stored even outside play, where nothing else happens.
    m_Animation.m_Visible = visible;
    if (!IsGamePlaying())
        return;
    // Registration is compared before and after, so that only a newly registered animation is
    // sampled at once. One that was registered already is not updated a second time from here.
    const bool wasRegistered = m_Animation.IsRegistered();
    m_Animation.AddToManager();
    if (m_Animation.IsRegistered() && !wasRegistered)
        m_Animation.UpdateAnimation(CurrentAnimationTime());
}

void AnimationCulling::CheckRendererVisibility()
{
    // One visible renderer is enough. An empty list counts as invisible.
    bool visible = false;
    for (Renderer* renderer : m_Animation.m_CullingRenderers)
        if (renderer->IsVisibleInScene())
            visible = true;
    SetVisible(visible);
}

void AnimationCulling::SetupRendererCulling()
{
    // Collection starts from an empty list, so renderers claimed earlier are released before the
    // hierarchy is walked again.
    ClearCullingRenderers();
    if (Transform* transform = static_cast<Transform*>(m_Animation.GetGameObject() != NULL ? m_Animation.GetGameObject()->QueryComponentExactType(ClassID(Transform)) : NULL))
        CollectCullingRenderers(*transform);
    // CollectCullingRenderers reports a conflict by changing the culling type, so the type is
    // tested again after the walk.
    if (m_Animation.m_CullingType == Animation::kCullBasedOnRenderers)
    {
        CheckRendererVisibility();
        return;
    }
    // The walk may have claimed some renderers before it met the conflict; they are given back
    // here.
    ClearCullingRenderers();
    LogStringMode(Format("Multiple visibility culling animations in the same hierarchy, animation culling for animation component in %s "
                            "will be turned off.",
                            m_Animation.GetName()), kLog, m_Animation.GetInstanceID());
    m_Animation.AddToManager();
}

void AnimationCulling::CollectCullingRenderers(Transform& transform)
{
    if (Vorna::GameObject* gameObject = transform.GetGameObject())
    {
        if (Renderer* renderer = static_cast<Renderer*>(gameObject->QueryComponentImplementation(ClassID(Renderer))))
        {
            // A renderer can point to one culling animation. If another one holds it, this
            // animation falls back to kCullAlways, and the renderer is not added, so the later
            // clearing leaves the other owner's pointer alone.
            if (renderer->GetCullingAnimation() != NULL)
            {
                m_Animation.m_CullingType = Animation::kCullAlways;
                return;
            }
            m_Animation.m_CullingRenderers.push_back(renderer);
            renderer->SetCullingAnimation(&m_Animation);
        }
    }
    // The type in the loop condition carries a conflict upwards: once a child sets kCullAlways,
    // the loops of all its ancestors stop too.
    for (int i = 0; i < transform.GetChildrenCount() && m_Animation.m_CullingType == Animation::kCullBasedOnRenderers; ++i)
        if (Transform* child = transform.GetChild(i))
            CollectCullingRenderers(*child);
}

void AnimationCulling::ClearCullingRenderers()
{
    // The list is the record of which renderers point back here, so their pointers are reset
    // before it is emptied.
    for (Renderer* renderer : m_Animation.m_CullingRenderers)
        renderer->SetCullingAnimation(NULL);
    m_Animation.m_CullingRenderers.clear();
}

void AnimationCulling::RendererBecameVisible()
{
    SetVisible(true);
}

void AnimationCulling::RecomputeVisibility()
{
    // A single renderer cannot prove invisibility, so the whole list is scanned.
    CheckRendererVisibility();
}

void AnimationCulling::RemoveRenderer(Renderer* renderer)
{
    // The last entry fills the gap, so the order of the list is not kept. A renderer that is not
    // listed is ignored.
    std::vector<Renderer*>::iterator found = std::find(m_Animation.m_CullingRenderers.begin(), m_Animation.m_CullingRenderers.end(), renderer);
    if (found == m_Animation.m_CullingRenderers.end())
        return;
    *found = m_Animation.m_CullingRenderers.back();
    m_Animation.m_CullingRenderers.pop_back();
}

AABB AnimationCulling::ComputeClipBounds()
{
    // Starts as an inverted box, so the first clip's corners replace both limits. Clips spanning
    // -1 to 2 and 0 to 5 on x merge to -1 to 5, returned as centre 2 and extent 3.
    Vector3f lo(INFINITY, INFINITY, INFINITY), hi(-INFINITY, -INFINITY, -INFINITY);
    for (const PPtr<AnimationClip>& reference : m_Animation.m_Animations)
    {
        AnimationClip* clip = reference.Resolve();
        if (clip == NULL)
            continue;
        const Vector3f corners[2] = { clip->m_Bounds.GetMin(), clip->m_Bounds.GetMax() };
        for (const Vector3f& corner : corners)
        {
            lo = Vector3f(std::min(lo.x, corner.x), std::min(lo.y, corner.y), std::min(lo.z, corner.z));
            hi = Vector3f(std::max(hi.x, corner.x), std::max(hi.y, corner.y), std::max(hi.z, corner.z));
        }
    }
    // The box is still inverted when no reference resolved to a clip.
    if (!(lo.x <= hi.x && lo.y <= hi.y && lo.z <= hi.z))
        return AABB::zero;
    return AABB((lo + hi) * 0.5f, (hi - lo) * 0.5f);
}

AABB AnimationCulling::GetLocalCullingBounds() const
{
    if (m_Animation.m_CullingType == Animation::kCullBasedOnClipBounds)
        return m_Animation.m_ClipBounds;
    if (m_Animation.m_CullingType == Animation::kCullBasedOnUserBounds)
        return m_Animation.m_UserAABB;
    return AABB::zero;
}

AABB AnimationCulling::GetWorldCullingBounds()
{
    // Types without a box of their own yield a zero box here.
    const AABB local = GetLocalCullingBounds();
    Transform* transform = m_Animation.GetGameObject() != NULL ? static_cast<Transform*>(m_Animation.GetGameObject()->QueryComponentExactType(ClassID(Transform))) : NULL;
    // Without a transform the local box is returned as the world box.
    if (transform == NULL)
        return local;
    return TransformAABBByMatrix(local, transform->GetLocalToWorldMatrix());
}

