/*
 * Moves renderers in and out of the culling scene. Waking, or becoming enabled and renderable,
 * links a renderer into one shared pending list; ProcessChangedTransforms later unlinks it and
 * calls TransformChanged, which adds it to the scene if needed and fills its node. Removal and
 * layer changes skip the list and act at once, while a moved transform only sets dirty flags. The
 * other methods keep the material list, the subset indices, the static-batch root and the property
 * block in step with this.
 */
#include "Runtime/Camera/Renderers/Renderer.h"

#include <algorithm>
#include <math.h>

#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Camera/Renderers/VornaScene.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Shaders/Base/MaterialPropertyBlock.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

using Vorna::Material;

namespace
{
// A mask value, not a bit position: it is ANDed with the game object's supported-message mask.
const int kWillRenderObjectSupportBit = 16;

typedef List<Renderer::PendingNode> PendingList;

// Shared by all renderers and built on first use, so it exists whenever a renderer first links
// itself.
PendingList& PendingRenderers()
{
    static PendingList s_List;
    return s_List;
}

// Fallback root for renderers with subset indices whose own batch root does not resolve.
Transform* s_DefaultStaticBatchRoot = nullptr;

void OnTransformChanged(Object* receiver, int, MessageData&)
{
    static_cast<Renderer*>(receiver)->SetTransformDirty();
}

void OnLayersChanged(Object* receiver, int, MessageData&)
{
    static_cast<Renderer*>(receiver)->LayerChanged();
}

void SendToGameObject(Renderer& renderer, const MessageIdentifier& message)
{
    if (Vorna::GameObject* gameObject = renderer.GetGameObject())
        gameObject->SendMessage(message, 0, kMessageParameterNone);
}

bool IsFinite(const Vector3f& v)
{
    return isfinite(v.x) && isfinite(v.y) && isfinite(v.z);
}

void ReportMaterialIndex(Renderer& renderer, int index)
{
    LogStringMode(Format("Material index %d is out of range: the renderer has %d materials", index, renderer.GetMaterialCount()), kError, renderer.GetInstanceID());
}

// Stores a byte field as a bool. It writes the value back in both directions, so a byte of 2 is
// saved as true and becomes 1 in memory.
template<class TransferFunction>
void TransferByteAsBool(TransferFunction& transfer, UInt8& value, const char* name, int flags)
{
    bool flag = value != 0;
    transfer.Transfer(flag, name, flags);
    value = flag ? 1 : 0;
}
} // namespace

Renderer::Renderer(RendererType type, MemLabelId label, ObjectCreationMode mode)
    : Vorna::Component(label, mode)
    , BaseRenderer(type)
    , m_SceneHandle(kInvalidSceneHandle)
    , m_PendingNode(this)
    , m_CullingAnimation(nullptr)
    , m_LODGroup(nullptr)
    , m_Enabled(true)
    , m_Renderable(true)
    , m_UseLightProbes(false)
    , m_LastLightProbeCell(-1)
{
}

Renderer::~Renderer()
{
    // Both hold the renderer by raw pointer, so they are told before it is gone.
    if (m_CullingAnimation != nullptr)
        m_CullingAnimation->RemoveRenderer(this);
    if (m_LODGroup != nullptr)
        m_LODGroup->RemoveRenderer(this);
    // A renderer destroyed without being deactivated must not stay in the scene.
    if (m_SceneHandle != kInvalidSceneHandle)
    {
        // Unlike RemoveFromScene this raises no BecameInvisible, so no message goes out from a
        // renderer that is being destroyed.
        if (Vorna::Scene* scene = Vorna::GetScenePtr())
            scene->RemoveRenderer(m_SceneHandle);
        m_SceneHandle = kInvalidSceneHandle;
    }
    m_PendingNode.remove_from_list();
}

template<class TransferFunction>
void Renderer::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_Enabled, "m_Enabled", kHideInEditorMask);
    TransferByteAsBool(transfer, m_CastShadows, "m_CastShadows", kNoTransferFlags);
    TransferByteAsBool(transfer, m_ReceiveShadows, "m_ReceiveShadows", kNoTransferFlags);
    transfer.Transfer(m_LightmapIndex, "m_LightmapIndex", kHideInEditorMask);
    transfer.Transfer(m_LightmapST, "m_LightmapTilingOffset", kHideInEditorMask);
    transfer.Transfer(m_Materials, "m_Materials");
    transfer.Transfer(m_SubsetIndices, "m_SubsetIndices", kHideInEditorMask);
    transfer.Transfer(m_StaticBatchRoot, "m_StaticBatchRoot", kHideInEditorMask);
    transfer.Transfer(m_UseLightProbes, "m_UseLightProbes");
    transfer.Align();
    transfer.Transfer(m_LightProbeAnchor, "m_LightProbeAnchor");
}

void Renderer::InitializeClass()
{
}

void Renderer::PostInitializeClass()
{
    RegisterMessageCallback(GetClassIDStatic(), kTransformChanged, OnTransformChanged, kMessageParameterInt);
    RegisterMessageCallback(GetClassIDStatic(), kLayersChanged, OnLayersChanged, 0);
}

void Renderer::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    // After a load from disk the pending update alone settles membership. In other modes m_Enabled
    // may have changed on a live renderer, and SetRenderable takes it out of the scene at once if
    // needed.
    if ((awakeMode & kDidLoadFromDisk) == 0)
        SetRenderable(m_Renderable);
    // Queues a disabled renderer too, as long as it is active; TransformChanged then finds that it
    // does not belong in the scene.
    SetPendingUpdate(IsActive());
}

void Renderer::CheckConsistency()
{
    // Loaded data may hold subset indices and materials of different lengths; the resize below
    // brings them in line.
    Super::CheckConsistency();
    ResizeSubsetIndices();
}

void Renderer::Reset()
{
    Super::Reset();
}

void Renderer::ContextualReset()
{
    SetMaterialCount(1);
}

// Keeps the node's flag current while the renderer is in the scene. Outside it nothing is lost,
// since UpdateSceneNode reads the mask again on entry.
void Renderer::SupportedMessagesChanged(int mask)
{
    Vorna::Scene* scene = Vorna::GetScenePtr();
    if (m_SceneHandle != kInvalidSceneHandle && scene != nullptr && scene->IsValidHandle(m_SceneHandle))
        scene->GetNode(m_SceneHandle).needsWillRender = (mask & kWillRenderObjectSupportBit) != 0;
}

// Leaves the scene now rather than at the next walk, and unlinks so that the walk does not visit
// an inactive renderer.
void Renderer::Deactivate(int operation)
{
    Super::Deactivate(operation);
    RemoveFromScene();
    SetPendingUpdate(false);
}

void Renderer::BecameVisible()
{
    BaseRenderer::BecameVisible();
    // The animation hears of it before the game object's scripts do; BecameInvisible uses the
    // reverse order.
    if (m_CullingAnimation != nullptr)
        m_CullingAnimation->RendererBecameVisible();
    SendToGameObject(*this, kBecameVisible);
}

void Renderer::BecameInvisible()
{
    BaseRenderer::BecameInvisible();
    SendToGameObject(*this, kBecameInvisible);
    if (m_CullingAnimation != nullptr)
        m_CullingAnimation->RecomputeVisibility();
}

UInt32 Renderer::GetLayer() const
{
    const Vorna::GameObject* gameObject = GetGameObject();
    return gameObject != nullptr ? gameObject->GetLayer() : 0;
}

// Non-empty subset indices mark a static-batched renderer, which is placed by its batch root
// instead of its own transform. The first successful SetSubsetIndex call therefore also changes
// which transform is used.
Transform* Renderer::GetEffectiveTransform()
{
    if (m_SubsetIndices.empty())
    {
        Vorna::GameObject* gameObject = GetGameObject();
        return gameObject != nullptr ? gameObject->QueryComponent<Transform>() : nullptr;
    }
    if (Transform* root = m_StaticBatchRoot.Resolve())
        return root;
    return s_DefaultStaticBatchRoot;
}

Matrix4x4f Renderer::GetLocalToWorldMatrix()
{
    Transform* transform = GetEffectiveTransform();
    return transform != nullptr ? transform->GetLocalToWorldMatrix() : Matrix4x4f::identity;
}

Matrix4x4f Renderer::GetWorldToLocalMatrix()
{
    Transform* transform = GetEffectiveTransform();
    return transform != nullptr ? transform->GetWorldToLocalMatrix() : Matrix4x4f::identity;
}

void Renderer::UpdateTransformInfo()
{
    RendererTransformInfo& info = m_TransformInfo;
    Transform* transform = GetEffectiveTransform();
    // A scaled renderer's stored matrix has its scale split off, so the full one is taken again.
    if (m_TransformDirty || (info.transformType & (kUniformScaleTransform | kNonUniformScaleTransform)) != 0)
    {
        info.invScale = 1.0f;
        if (transform != nullptr)
            info.transformType = UInt32(transform->UpdateLocalToWorldMatrixCache(info.worldMatrix));
        else
        {
            info.worldMatrix.SetIdentity();
            info.transformType = kNoScaleTransform;
        }
    }
    if (m_BoundsDirty)
        UpdateLocalAABB();
    // The world box must be taken while the matrix still contains the scale, which the split below
    // strips out.
    info.worldAABB = TransformAABBByMatrix(info.localAABB, info.worldMatrix);
    if (transform != nullptr && (info.transformType & (kUniformScaleTransform | kNonUniformScaleTransform)) != 0)
    {
        Matrix4x4f scale;
        float uniformScale = 1.0f;
        const int bits = transform->GetWorldMatrixSplitScale(info.worldMatrix, scale, uniformScale);
        // A uniform scale of 2 gives 0.5; a zero scale gives 1 instead of a division by zero.
        info.invScale = uniformScale != 0.0f ? 1.0f / uniformScale : 1.0f;
        if (bits & kNonUniformScaleTransform)
        {
            // Refreshes the local box before the scale goes into it: a fresh extent of (1, 1, 1)
            // under a scale of (2, 1, 1) becomes (2, 1, 1).
            UpdateLocalAABB();
            info.localAABB = TransformAABBByMatrix(info.localAABB, scale);
        }
    }
}

// Without subset indices a material draws the submesh of its own number, and so does a material
// past their end. With indices {3, 5}, material 1 maps to 5 and material 2 to 2.
int Renderer::GetSubsetIndex(int materialIndex) const
{
    if (m_SubsetIndices.empty())
        return materialIndex;
    if (materialIndex < 0 || size_t(materialIndex) >= m_SubsetIndices.size())
        return materialIndex;
    return int(m_SubsetIndices[materialIndex]);
}

bool Renderer::ShouldBeInScene() const
{
    return m_Enabled && m_Renderable && IsActive();
}

void Renderer::SetEnabled(bool enabled)
{
    m_Enabled = enabled;
    // Passing the unchanged flag reuses the membership check in SetRenderable.
    SetRenderable(m_Renderable);
}

void Renderer::SetRenderable(bool renderable)
{
    m_Renderable = renderable;
    const bool should = ShouldBeInScene();
    const bool registered = m_SceneHandle != kInvalidSceneHandle;
    // A renderer that is queued but not yet added counts as unregistered. Disabling it returns
    // here with its node still linked, and TransformChanged later sees that it must stay out.
    if (should == registered)
        return;
    if (should)
    {
        // Joining is deferred to the next walk, while leaving, below, is immediate.
        SetPendingUpdate(true);
        return;
    }
    RemoveFromScene();
    SetPendingUpdate(false);
    // RemoveFromScene reaches the animation only when the renderer was visible; this call covers
    // the hidden one as well.
    if (m_CullingAnimation != nullptr)
        m_CullingAnimation->RecomputeVisibility();
}

// The flag is set even outside the scene, so the box is rebuilt at the next UpdateTransformInfo.
void Renderer::MarkBoundsDirty()
{
    m_BoundsDirty = 1;
    if (m_SceneHandle == kInvalidSceneHandle)
        return;
    if (Vorna::Scene* scene = Vorna::GetScenePtr())
        scene->SetDirtyAABB(m_SceneHandle);
}

void Renderer::SetTransformDirty()
{
    m_TransformDirty = 1;
    // A moved transform changes the world box, so the scene has to hear of it too.
    MarkBoundsDirty();
}

void Renderer::SetPendingUpdate(bool pending)
{
    // One node can sit in the list only once, so repeated requests cost nothing.
    if (pending == m_PendingNode.is_attached())
        return;
    if (pending)
        PendingRenderers().push_front(m_PendingNode);
    else
        m_PendingNode.remove_from_list();
}

void Renderer::ProcessChangedTransforms()
{
    // The walk takes the list as it is now; renderers linked meanwhile wait for the next call.
    PendingList walk;
    PendingList& pending = PendingRenderers();
    // Linking a node into walk takes it off the pending list, which is what ends this loop. The
    // order stays newest first, as SetPendingUpdate pushes to the front.
    while (!pending.empty())
        walk.push_back(pending.front());
    while (!walk.empty())
    {
        Renderer* renderer = walk.front().GetData();
        // Unlinked before the call, so that TransformChanged can queue the renderer again. Reading
        // the front afresh each round also lets a renderer deactivated or destroyed meanwhile drop
        // out of the walk.
        walk.front().remove_from_list();
        renderer->TransformChanged();
    }
}

void Renderer::TransformChanged()
{
    // Conditions may have changed since the renderer was queued, so they are tested again here.
    if (!ShouldBeInScene())
    {
        RemoveFromScene();
        return;
    }
    if (m_SceneHandle == kInvalidSceneHandle)
    {
        Vorna::Scene* scene = Vorna::GetScenePtr();
        if (scene == nullptr)
            return;
        m_SceneHandle = scene->AddRenderer(this);
    }
    UpdateSceneNode();
}

void Renderer::UpdateSceneNode()
{
    Vorna::Scene* scene = Vorna::GetScenePtr();
    if (m_SceneHandle == kInvalidSceneHandle || scene == nullptr || !scene->IsValidHandle(m_SceneHandle))
        return;
    scene->SetRendererAABB(m_SceneHandle, GetWorldAABB());
    SceneNode& node = scene->GetNode(m_SceneHandle);
    int supported = 0;
    if (Vorna::GameObject* gameObject = GetGameObject())
    {
        supported = gameObject->GetSupportedMessages();
        // A mask of -1 means it has not been worked out yet and is computed now.
        if (supported == -1)
            supported = gameObject->UpdateSupportedMessages();
    }
    node.needsWillRender = (supported & kWillRenderObjectSupportBit) != 0;
    node.layer = GetLayer();
    if (m_LODGroup != nullptr)
    {
        node.lodGroup = m_LODGroup->GetLODGroupIndex();
        node.lodMask = m_LODGroup->GetLODMask(this);
    }
    else
    {
        // Group 0 is the level-of-detail manager's placeholder, meaning no group.
        node.lodGroup = 0;
        node.lodMask = 0;
    }
}

void Renderer::RemoveFromScene()
{
    if (m_SceneHandle == kInvalidSceneHandle)
        return;
    // Must be read before the handle is cleared, because IsVisibleInScene is false without a
    // handle. BecameInvisible comes last, so its receivers already see the renderer outside the
    // scene.
    const bool wasVisible = IsVisibleInScene();
    if (Vorna::Scene* scene = Vorna::GetScenePtr())
        scene->RemoveRenderer(m_SceneHandle);
    m_SceneHandle = kInvalidSceneHandle;
    if (wasVisible)
        BecameInvisible();
}

void Renderer::LayerChanged()
{
    Vorna::Scene* scene = Vorna::GetScenePtr();
    if (m_SceneHandle != kInvalidSceneHandle && scene != nullptr && scene->IsValidHandle(m_SceneHandle))
        scene->GetNode(m_SceneHandle).layer = GetLayer();
}

// Negative and unchanged counts are ignored. New slots hold null references, and the subset
// indices follow the new length.
void Renderer::SetMaterialCount(int count)
{
    if (count < 0 || size_t(count) == m_Materials.size())
        return;
    m_Materials.resize_initialized(size_t(count), PPtr<Material>());
    ResizeSubsetIndices();
    MarkBoundsDirty();
}

bool Renderer::SetMaterial(PPtr<Material> material, int index)
{
    if (index < 0 || index >= GetMaterialCount())
    {
        ReportMaterialIndex(*this, index);
        return false;
    }
    m_Materials[index] = material;
    return true;
}

// An index past the end counts as a null material, and a new instance then grows the list: with
// one material, index 3 gives four slots, the two between them null. A negative index still
// returns an instance but stores it nowhere.
Material* Renderer::GetInstantiatedMaterial(int index, bool editMode)
{
    Material* material = index >= 0 && index < GetMaterialCount() ? m_Materials[index].Resolve() : nullptr;
    Material* instance = Material::InstantiateForRenderer(material, this, editMode);
    if (instance != material && index >= 0)
    {
        SetMaterialCount(std::max(GetMaterialCount(), index + 1));
        m_Materials[index] = instance;
    }
    return instance;
}

bool Renderer::SetSubsetIndex(int materialIndex, int subMeshIndex)
{
    if (materialIndex < 0 || materialIndex >= GetMaterialCount())
    {
        ReportMaterialIndex(*this, materialIndex);
        return false;
    }
    // The first override fills in the identity mapping, so the other materials keep their
    // submeshes: with three materials, setting index 1 to 5 gives {0, 5, 2}.
    if (m_SubsetIndices.empty())
    {
        m_SubsetIndices.resize_uninitialized(m_Materials.size());
        for (size_t i = 0; i < m_SubsetIndices.size(); ++i)
            m_SubsetIndices[i] = UInt32(i);
    }
    m_SubsetIndices[materialIndex] = UInt32(subMeshIndex);
    MarkBoundsDirty();
    return true;
}

bool Renderer::SetSubsetIndexGrowing(int materialIndex, int subMeshIndex)
{
    // A negative index goes straight on, to be reported and refused there.
    if (materialIndex < 0)
        return SetSubsetIndex(materialIndex, subMeshIndex);
    SetMaterialCount(std::max(GetMaterialCount(), materialIndex + 1));
    return SetSubsetIndex(materialIndex, subMeshIndex);
}

// Empty indices stay empty, since filling them would turn the renderer into a batched one.
// Shrinking cuts the tail; growing maps each new slot to its own number, so {4, 7} with three
// materials becomes {4, 7, 2}.
void Renderer::ResizeSubsetIndices()
{
    if (m_SubsetIndices.empty() || m_SubsetIndices.size() == m_Materials.size())
        return;
    const size_t old = m_SubsetIndices.size();
    m_SubsetIndices.resize_uninitialized(m_Materials.size());
    for (size_t i = old; i < m_SubsetIndices.size(); ++i)
        m_SubsetIndices[i] = UInt32(i);
    MarkBoundsDirty();
}

void Renderer::SetLightmapTilingOffset(const Vector4f& scaleOffset)
{
    if (!(m_LightmapST == scaleOffset))
        m_LightmapST = scaleOffset;
}

// Prefers the anchor, then the center of the box passed in, then the renderer's own bounds. An
// infinite or NaN box of its own yields the origin, so that no such position reaches the probe
// lookup.
Vector3f Renderer::GetLightProbeInterpolationPosition(const RendererTransformInfo* info)
{
    if (Transform* anchor = m_LightProbeAnchor.Resolve())
        return anchor->GetPosition();
    if (info != nullptr)
        return info->worldAABB.GetCenter();
    const AABB& bounds = GetWorldAABB();
    if (!IsFinite(bounds.GetCenter()) || !IsFinite(bounds.GetExtent()))
        return Vector3f(0.0f, 0.0f, 0.0f);
    return bounds.GetCenter();
}

// Created on first request and owned by the renderer; the reference lasts until SetPropertyBlock
// or ClearPropertyBlock deletes the block.
MaterialPropertyBlock& Renderer::GetCustomProperties()
{
    if (m_CustomProperties == nullptr)
        m_CustomProperties = new MaterialPropertyBlock();
    return *m_CustomProperties;
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block)
{
    delete m_CustomProperties;
    m_CustomProperties = new MaterialPropertyBlock(block);
}

void Renderer::ClearPropertyBlock()
{
    delete m_CustomProperties;
    m_CustomProperties = nullptr;
}

// Further calls keep the first root. If creation fails it stays null, and GetEffectiveTransform
// may then return null.
void Renderer::CreateDefaultStaticBatchRoot()
{
    if (s_DefaultStaticBatchRoot != nullptr)
        return;
    Object* object = Object::CreateObjectByClassID(Transform::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister);
    if (object == nullptr)
        return;
    s_DefaultStaticBatchRoot = static_cast<Transform*>(object);
    s_DefaultStaticBatchRoot->SetHideFlags(13);
    s_DefaultStaticBatchRoot->Reset();
}

void Renderer::DestroyDefaultStaticBatchRoot()
{
    if (s_DefaultStaticBatchRoot == nullptr)
        return;
    Transform* root = s_DefaultStaticBatchRoot;
    // Cleared before the destruction, so nothing that runs during it can pick up the dying root.
    s_DefaultStaticBatchRoot = nullptr;
    DestroySingleObject(root);
}

Transform* Renderer::GetDefaultStaticBatchRoot()
{
    return s_DefaultStaticBatchRoot;
}

IMPLEMENT_CLASS_HAS_POSTINIT(Renderer)
IMPLEMENT_OBJECT_SERIALIZE(Renderer)
