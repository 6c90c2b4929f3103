/*
 * Ties detail levels to renderers in the scene: a claimed renderer's scene node receives the
 * group's index and a bit mask of its levels, which the culler uses to look up the fade.
 * m_LODGroupIndex carries the state: -1 is unregistered, 0 is registered while disabled, other
 * values belong to the manager. Registering sets the index first and then claims the renderers;
 * unregistering releases the renderers first and then the index. Edits to the point or size go
 * through SyncManager, which does both in turn, while transform changes update the manager in
 * place.
 */
#include "Runtime/Camera/Renderers/LODGroup.h"

#include <math.h>

#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Camera/Renderers/Private/LODGroupManager.h"
#include "Runtime/Camera/Renderers/VornaScene.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

namespace
{
SceneNode* LODSceneNodeOf(Renderer& renderer)
{
    Vorna::Scene* scene = Vorna::GetScenePtr();
    const SceneHandle handle = renderer.GetSceneHandle();
    if (scene == nullptr || handle == kInvalidSceneHandle || !scene->IsValidHandle(handle))
        return nullptr;
    return &scene->GetNode(handle);
}

UInt32 LODLevelBit(size_t level)
{
    // Shifting a 32-bit value by 32 or more is undefined in C++, hence the 0. Level 3 gives 8.
    return level < 32 ? 1u << level : 0u;
}

void OnLODGroupTransformChanged(Object* receiver, int, MessageData& data)
{
    // The cast relies on PostInitializeClass registering this callback for LODGroup's class id,
    // with the int parameter that GetInt reads.
    static_cast<LODGroup*>(receiver)->OnTransformChanged(data.GetInt());
}
} // namespace

template<class TransferFunction>
void LODRenderer::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(renderer, "renderer");
}

template<class TransferFunction>
void LOD::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(screenRelativeHeight, "screenRelativeHeight");
    transfer.Transfer(renderers, "renderers");
}

LODGroup::LODGroup(MemLabelId label, ObjectCreationMode mode)
    : Vorna::Component(label, mode)
    , m_LocalReferencePoint(Vector3f::zero)
    , m_Size(1.0f)
    , m_LODGroupIndex(-1)
    , m_Enabled(true)
    , m_ScreenRelativeTransitionHeight(0.0f)
{
}

LODGroup::~LODGroup()
{
    UnregisterFromManager();
}

template<class TransferFunction>
void LODGroup::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_LocalReferencePoint, "m_LocalReferencePoint");
    transfer.Transfer(m_Size, "m_Size");
    transfer.Transfer(m_ScreenRelativeTransitionHeight, "m_ScreenRelativeTransitionHeight");
    transfer.Transfer(m_LODs, "m_LODs");
    transfer.Transfer(m_Enabled, "m_Enabled");
    transfer.Align();
}

void LODGroup::PostInitializeClass()
{
    RegisterMessageCallback(GetClassIDStatic(), kTransformChanged, &OnLODGroupTransformChanged, kMessageParameterInt);
}

void LODGroup::Reset()
{
    Super::Reset();
    m_LocalReferencePoint = Vector3f::zero;
    m_Size = 1.0f;
    m_ScreenRelativeTransitionHeight = 0.0f;
    m_LODs.clear();
}

void LODGroup::ContextualReset()
{
    Super::ContextualReset();
    // These are appended, so the list has to be empty beforehand to end up with exactly three
    // levels.
    m_LODs.push_back(LOD(0.6f));
    m_LODs.push_back(LOD(0.3f));
    m_LODs.push_back(LOD(0.1f));
}

void LODGroup::CheckConsistency()
{
    Super::CheckConsistency();
    if (m_LODs.size() > size_t(kMaximumLODLevels))
        m_LODs.resize(size_t(kMaximumLODLevels));
}

void LODGroup::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    // Loading may have replaced the levels, so the old claims go first; the renderers to release
    // come from the cached list, not from m_LODs.
    UnregisterFromManager();
    if (IsActive())
        RegisterWithManager();
    SyncManager();
}

void LODGroup::Deactivate(int operation)
{
    Super::Deactivate(operation);
    UnregisterFromManager();
}

Vector3f LODGroup::GetWorldReferencePoint() const
{
    const Vorna::GameObject* gameObject = GetGameObject();
    const Transform* transform = gameObject != nullptr ? const_cast<Vorna::GameObject*>(gameObject)->QueryComponent<Transform>() : nullptr;
    return transform != nullptr ? transform->TransformPoint(m_LocalReferencePoint) : m_LocalReferencePoint;
}

float LODGroup::GetWorldSpaceSize() const
{
    const Vorna::GameObject* gameObject = GetGameObject();
    const Transform* transform = gameObject != nullptr ? const_cast<Vorna::GameObject*>(gameObject)->QueryComponent<Transform>() : nullptr;
    if (transform == nullptr)
        return m_Size;
    const Vector3f scale = transform->GetWorldScaleLossy();
    // The largest absolute axis wins: scale (1, -3, 2) with an m_Size of 2 gives 6.
    float largest = fabsf(scale.x);
    if (fabsf(scale.y) > largest)
        largest = fabsf(scale.y);
    if (fabsf(scale.z) > largest)
        largest = fabsf(scale.z);
    return largest * m_Size;
}

void LODGroup::SetLocalReferencePoint(const Vector3f& point)
{
    m_LocalReferencePoint = point;
    SyncManager();
}

void LODGroup::SetSize(float size)
{
    m_Size = size;
    SyncManager();
}

void LODGroup::SetLODGroupIndex(int index)
{
    m_LODGroupIndex = index;
    // Scene nodes hold a copy of the index, so a change has to be pushed to each claimed renderer.
    for (Renderer* renderer : m_CachedRenderers)
    {
        if (SceneNode* node = LODSceneNodeOf(*renderer))
            node->lodGroup = GetLODGroupIndex();
    }
}

UInt32 LODGroup::GetLODMask(const Renderer* renderer) const
{
    UInt32 index = 0, mask = 0;
    GetLODGroupIndexAndMask(renderer, index, mask);
    return mask;
}

void LODGroup::GetLODGroupIndexAndMask(const Renderer* renderer, UInt32& index, UInt32& mask) const
{
    index = GetLODGroupIndex();
    mask = 0;
    if (renderer == nullptr)
        return;
    // Ids are compared, so the entries need not be resolved. A renderer listed in levels 0 and 2
    // gets 1 | 4 = 5; one not listed gets 0.
    const SInt32 instanceID = renderer->GetInstanceID();
    for (size_t level = 0; level < m_LODs.size(); ++level)
    {
        for (const LODRenderer& entry : m_LODs[level].renderers)
        {
            if (entry.renderer.GetInstanceID() == instanceID)
                mask |= LODLevelBit(level);
        }
    }
}

void LODGroup::RemoveFromCachedRenderers(Renderer* renderer)
{
    for (size_t i = 0; i < m_CachedRenderers.size(); ++i)
    {
        if (m_CachedRenderers[i] != renderer)
            continue;
        // The order of the list carries no meaning, so the last entry fills the gap. One match is
        // enough, because CacheRenderers adds a renderer only when it has no group yet. The
        // renderer's own group pointer and scene node are left untouched.
        m_CachedRenderers[i] = m_CachedRenderers.back();
        m_CachedRenderers.pop_back();
        return;
    }
}

void LODGroup::RegisterWithManager()
{
    // A disabled group still claims its renderers, with index 0. The index has to be set before
    // CacheRenderers, which copies it into the nodes.
    if (m_Enabled)
        GetLODGroupManager().AddLODGroup(*this, GetWorldReferencePoint(), GetWorldSpaceSize());
    else
        m_LODGroupIndex = 0;
    CacheRenderers();
}

void LODGroup::CacheRenderers()
{
    for (size_t level = 0; level < m_LODs.size(); ++level)
    {
        for (const LODRenderer& entry : m_LODs[level].renderers)
        {
            Renderer* renderer = entry.renderer.Resolve();
            if (renderer == nullptr)
                continue;
            RendererLODGroup* current = renderer->GetLODGroup();
            if (current == nullptr)
            {
                // On the first claim the mask is assigned, which drops older bits; a repeat within
                // this group adds its bit in the last branch, so levels 0 and 1 give 1 and then 3.
                renderer->SetLODGroup(this);
                if (SceneNode* node = LODSceneNodeOf(*renderer))
                {
                    node->lodGroup = GetLODGroupIndex();
                    node->lodMask = LODLevelBit(level);
                }
                m_CachedRenderers.push_back(renderer);
            }
            else if (current != this)
            {
                // The group that claimed the renderer first keeps it; this one only warns.
                const LODGroup* other = dynamic_cast<const LODGroup*>(current);
                WarningStringObject(Format("Renderer '%s' is registered with more than one LODGroup ('%s' and '%s').", renderer->GetName(),
                                           GetName(), other != nullptr ? other->GetName() : ""),
                                    renderer);
            }
            else if (SceneNode* node = LODSceneNodeOf(*renderer))
                node->lodMask |= LODLevelBit(level);
        }
    }
}

void LODGroup::UnregisterFromManager()
{
    if (m_LODGroupIndex == -1)
        return;
    for (Renderer* renderer : m_CachedRenderers)
    {
        renderer->SetLODGroup(nullptr);
        if (SceneNode* node = LODSceneNodeOf(*renderer))
        {
            node->lodGroup = 0;
            node->lodMask = 0;
        }
    }
    m_CachedRenderers.clear();
    // Index 0 was assigned without the manager, so there is nothing to remove from it.
    if (m_LODGroupIndex == 0)
        m_LODGroupIndex = -1;
    else
        GetLODGroupManager().RemoveLODGroup(*this);
}

void LODGroup::SyncManager()
{
    if (m_LODGroupIndex == -1)
        return;
    // Unregistering first matters: CacheRenderers treats renderers that already point to this
    // group as repeats and would leave outdated level bits in their masks.
    UnregisterFromManager();
    RegisterWithManager();
}

void LODGroup::OnTransformChanged(int changeMask)
{
    if (m_LODGroupIndex == -1)
        return;
    // The world size depends on the transform's scale alone, so a move or rotation needs just a
    // new reference point.
    if (changeMask & Transform::kScaleChanged)
        GetLODGroupManager().UpdateLODGroupParameters(m_LODGroupIndex, *this, GetWorldReferencePoint(), GetWorldSpaceSize());
    else
        GetLODGroupManager().SetWorldReferencePoint(m_LODGroupIndex, GetWorldReferencePoint());
}

IMPLEMENT_CLASS_HAS_POSTINIT(LODGroup)
IMPLEMENT_OBJECT_SERIALIZE(LODGroup)
