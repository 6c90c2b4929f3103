/*
 * Skins meshes to their bones on the processor and draws the result from a vertex buffer owned by
 * each renderer. Visibility messages put a renderer on a shared list or take it off;
 * UpdateAllSkinnedMeshes walks that list, lets PrepareSkin fill a record per renderer and queues
 * the records on the graphics device. Render draws from the buffer and skins on the spot when the
 * list pass has not covered the renderer. Renderers with a cloth are skinned in a separate pass
 * into processor memory, handed to the cloth, and copied to the vertex buffer by
 * UploadSkinnedVertices. The pass arrays and the bone scratch buffer are shared statics, so these
 * steps must not overlap.
 */
#include "Runtime/Camera/Renderers/SkinnedMeshRenderer.h"

#include <string.h>

#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Filters/Mesh/MeshSkinning.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/Graphics/DrawUtil/DrawUtil.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Misc/QualitySettings.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/SerializedNames.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/GfxDevice/Types/ChannelAssigns.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{

typedef List<SkinnedMeshRenderer::SkinNode> SkinList;

// A function-local static is built on first use, so the list does not depend on the order in which
// static objects of different files are constructed.
SkinList& GetSkinList()
{
    static SkinList s_List;
    return s_List;
}

// Kept between frames so that a frame's pass allocates nothing but the bone matrices.
dynamic_array<SkinnedMeshRenderer*>& SkinnedThisPass()
{
    static dynamic_array<SkinnedMeshRenderer*> s_Renderers(kMemRenderer);
    return s_Renderers;
}

dynamic_array<SkinMeshInfo>& PassRecords()
{
    static dynamic_array<SkinMeshInfo> s_Records(kMemRenderer);
    return s_Records;
}

// One buffer serves all callers and grows but never shrinks. A returned pointer holds until a call
// asks for more matrices, and the next user overwrites the contents. UpdateTransformInfo and
// CalculateSkinningMatrices both write here, so neither may keep results in it across a call to
// the other.
Matrix4x4f* BoneScratch(size_t count)
{
    static dynamic_array<Matrix4x4f> s_Scratch(kMemRenderer);
    if (s_Scratch.size() < count)
        s_Scratch.resize_uninitialized(count);
    return s_Scratch.data();
}

SkinnedMeshRenderer* SkinnedReceiver(Object* receiver)
{
    return static_cast<SkinnedMeshRenderer*>(receiver);
}

void OnBecameVisibleMessage(Object* receiver, int, MessageData&)
{
    SkinnedReceiver(receiver)->HandleBecameVisible();
}

void OnBecameInvisibleMessage(Object* receiver, int, MessageData&)
{
    SkinnedReceiver(receiver)->HandleBecameInvisible();
}

void OnSkinnedMeshDeletedMessage(Object* receiver, int, MessageData&)
{
    SkinnedReceiver(receiver)->HandleMeshDeleted();
}

void OnSkinnedMeshModifiedMessage(Object* receiver, int, MessageData&)
{
    SkinnedReceiver(receiver)->HandleMeshModified();
}

// One axis with its minimum above its maximum is enough to make a box empty; a flat box, where
// both are equal, still counts as filled.
bool IsEmptyBox(const MinMaxAABB& box)
{
    return box.m_Min.x > box.m_Max.x || box.m_Min.y > box.m_Max.y || box.m_Min.z > box.m_Max.z;
}

// The skinning record's offsets for one interleaved stream in the fixed channel order; false when
// the vertex data is laid out otherwise.
bool FillVertexLayout(const VertexData& data, uint32_t mask, SkinMeshInfo& info)
{
    int sum = 0;
    int offsets[kShaderChannelCount];
    for (int c = 0; c < kShaderChannelCount; ++c)
    {
        // The offset is noted before the channel's size is added, and also for absent channels. So
        // normalOffset is where the data after the position begins even when the mesh has no
        // normals.
        offsets[c] = sum;
        if (c == kShaderChannelNormal)
            info.normalOffset = sum;
        if (c == kShaderChannelTangent)
            info.tangentOffset = sum;
        if (mask & (1u << c))
            sum += GetVertexChannelByteSize(c);
    }
    for (int c = 0; c < kShaderChannelCount; ++c)
    {
        if (!(mask & (1u << c)))
            continue;
        // A channel in another order, with padding, or in a separate stream differs in offset or
        // stride from the packed layout and ends the attempt.
        const ChannelInfo& channel = data.GetChannel(c);
        if (channel.offset != offsets[c] || channel.stride != uint32_t(sum))
            return false;
    }
    info.inStride = info.outStride = sum;
    // The copied range is what skinning leaves unchanged: the bytes between the normal and the
    // tangent. With a 12-byte position, a normal, 8 bytes of texture coordinates and a tangent,
    // the stride is 48 and normalOffset 12; copyOffset becomes 12 + 12 = 24 and copySize 48 - 12 -
    // 12 - 16 = 8.
    info.copyOffset = info.normalOffset;
    info.copySize = sum - info.normalOffset;
    info.hasNormals = (mask & (1u << kShaderChannelNormal)) != 0;
    if (info.hasNormals)
    {
        info.copyOffset += 12;
        info.copySize -= 12;
    }
    info.hasTangents = (mask & (1u << kShaderChannelTangent)) != 0;
    if (info.hasTangents)
        info.copySize -= 16;
    return true;
}
} // namespace

SkinnedMeshRenderer::SkinnedMeshRenderer(MemLabelId label, ObjectCreationMode mode)
    : Renderer(kRendererSkinnedMesh, label, mode)
    , m_CachedMesh(nullptr)
    , m_Bones(kMemRenderer)
    , m_AABB(AABB::zero)
    , m_Quality(0)
    , m_UpdateWhenOffscreen(0)
    , m_DirtyAABB(1)
    , m_SkinVisible(0)
    , m_SkinBuffer(nullptr)
    , m_CpuSkinBuffer(kMemRenderer)
    , m_ChannelMask(0)
    , m_MissingChannels(0)
    , m_MeshChanged(0)
    , m_NeedsSkin(0)
    , m_Cloth(nullptr)
    , m_MeshUserNode(this)
    , m_SkinNode(this)
{
}

SkinnedClothTarget::~SkinnedClothTarget()
{
    // The derived cloth is already destroyed here. SetCloth touches nothing of it but the
    // skinnedRenderer field and makes no virtual call, which keeps this call valid.
    if (skinnedRenderer != nullptr)
        skinnedRenderer->SetCloth(nullptr);
}

SkinnedMeshRenderer::~SkinnedMeshRenderer()
{
    // Breaks the link from this side, so a cloth that outlives the renderer does not call back
    // into it from its own destructor.
    SetCloth(nullptr);
    if (m_SkinBuffer != nullptr)
        GetGfxDevice().DeleteVBO(m_SkinBuffer);
    m_SkinBuffer = nullptr;
    m_MeshUserNode.remove_from_list();
    m_SkinNode.remove_from_list();
    // A destroyed renderer must not stay in the array the upload step walks.
    dynamic_array<SkinnedMeshRenderer*>& pass = SkinnedThisPass();
    // The entry is set to null instead of being erased, which keeps the other indices in place;
    // UploadSkinnedVertices skips nulls.
    for (size_t i = 0; i < pass.size(); ++i)
        if (pass[i] == this)
            pass[i] = nullptr;
}

// Keeps the two pointers in agreement: whenever m_Cloth is set, that cloth's skinnedRenderer
// points back here. Null detaches.
void SkinnedMeshRenderer::SetCloth(SkinnedClothTarget* cloth)
{
    if (cloth == m_Cloth)
        return;
    if (m_Cloth != nullptr)
        m_Cloth->skinnedRenderer = nullptr;
    // A cloth serves one renderer at a time. If renderer A holds it and B asks for it, A is
    // detached first, which also clears the cloth's back pointer, and then B is linked.
    if (cloth != nullptr && cloth->skinnedRenderer != nullptr)
        cloth->skinnedRenderer->SetCloth(nullptr);
    m_Cloth = cloth;
    if (cloth != nullptr)
        cloth->skinnedRenderer = this;
}

template<class TransferFunction>
void SkinnedMeshRenderer::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.SetVersion(2);
    transfer.Transfer(m_Quality, "m_Quality", kSimpleEditorMask);
    // The flag is a byte in memory but a bool in the data, so it passes through a local. Writing
    // it back is what stores a loaded value; when saving it changes nothing.
    bool updateWhenOffscreen = m_UpdateWhenOffscreen != 0;
    transfer.Transfer(updateWhenOffscreen, "m_UpdateWhenOffscreen", kSimpleEditorMask);
    m_UpdateWhenOffscreen = updateWhenOffscreen ? 1 : 0;
    transfer.Align();
    transfer.Transfer(m_Mesh, "m_Mesh");
    transfer.Transfer(m_Bones, "m_Bones", kHideInEditorMask);
    transfer.Transfer(m_RootBone, "m_RootBone");
    transfer.Transfer(m_AABB, "m_AABB");
    bool dirtyAABB = m_DirtyAABB != 0;
    transfer.Transfer(dirtyAABB, "m_DirtyAABB", kHideInEditorMask);
    m_DirtyAABB = dirtyAABB ? 1 : 0;
}

void SkinnedMeshRenderer::InitializeClass()
{
    RegisterFieldRename("SkinnedMeshRenderer", "m_LodMesh", "m_Mesh");
    RegisterFieldRename("SkinnedMeshRenderer", "m_Animation", "m_DisableAnimationWhenOffscreen");
    RegisterSkinMeshHooks();
}

void SkinnedMeshRenderer::CleanupClass()
{
    // The nodes are members of the renderers, so emptying the list means unlinking them one by
    // one; nothing is freed.
    while (!GetSkinList().empty())
        GetSkinList().front().remove_from_list();
    SkinnedThisPass().clear();
}

void SkinnedMeshRenderer::PostInitializeClass()
{
    // These callbacks cast the receiver without a check, which holds because they are registered
    // for this class ID.
    RegisterMessageCallback(GetClassIDStatic(), kBecameVisible, OnBecameVisibleMessage, 0);
    RegisterMessageCallback(GetClassIDStatic(), kBecameInvisible, OnBecameInvisibleMessage, 0);
    RegisterMessageCallback(GetClassIDStatic(), kDidDeleteMesh, OnSkinnedMeshDeletedMessage, 0);
    RegisterMessageCallback(GetClassIDStatic(), kDidModifyMesh, OnSkinnedMeshModifiedMessage, 0);
}

void SkinnedMeshRenderer::Reset()
{
    Super::Reset();
    m_Quality = 0;
    m_UpdateWhenOffscreen = 0;
    m_AABB = AABB::zero;
}

void SkinnedMeshRenderer::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    // Loading fills m_Mesh alone. The cached pointer, which skinning and drawing use, has to be
    // brought up to date here.
    UpdateCachedMesh();
    UpdateSkinListMembership(IsActive());
    SetTransformDirty();
}

void SkinnedMeshRenderer::Deactivate(int operation)
{
    Super::Deactivate(operation);
    // Passes false outright instead of asking IsActive, so the renderer leaves the list whatever
    // its state reads during deactivation.
    UpdateSkinListMembership(false);
}

Mesh* SkinnedMeshRenderer::GetMesh() const
{
    return m_Mesh.Resolve();
}

void SkinnedMeshRenderer::SetMesh(Mesh* mesh)
{
    m_Mesh = PPtr<Mesh>(mesh);
    UpdateCachedMesh();
}

// Resolves m_Mesh into the raw pointer the per-frame code uses. A real change marks the vertices
// and bounds as stale and moves the user node from the old mesh's list to the new one's. An
// unchanged pointer returns early; edits inside the same mesh are reported through
// HandleMeshModified.
void SkinnedMeshRenderer::UpdateCachedMesh()
{
    Mesh* mesh = m_Mesh.Resolve();
    if (mesh == m_CachedMesh)
        return;
    m_CachedMesh = mesh;
    m_MeshChanged = 1;
    MarkBoundsDirty();
    m_TransformDirty = 1;
    m_MeshUserNode.remove_from_list();
    if (mesh != nullptr)
        mesh->AddObjectUser(m_MeshUserNode);
}

void SkinnedMeshRenderer::SetBones(const BoneArray& bones)
{
    m_Bones = bones;
}

void SkinnedMeshRenderer::SetUpdateWhenOffscreen(bool update)
{
    m_UpdateWhenOffscreen = update ? 1 : 0;
    SetPendingUpdate(IsActive());
    MarkBoundsDirty();
}

void SkinnedMeshRenderer::SetLocalAABB(const AABB& box)
{
    m_AABB = box;
    // A box set explicitly counts as valid, so UpdateTransformInfo stops deriving one from the
    // bones.
    m_DirtyAABB = 0;
}

AABB SkinnedMeshRenderer::GetLocalAABB()
{
    if (m_TransformDirty || m_BoundsDirty)
    {
        UpdateTransformInfo();
        m_TransformDirty = 0;
        m_BoundsDirty = 0;
    }
    // With offscreen updates the box follows the current pose; otherwise it is the stored one. The
    // refresh above comes first because it may replace m_AABB as well.
    return m_UpdateWhenOffscreen ? m_TransformInfo.localAABB : m_AABB;
}

int SkinnedMeshRenderer::GetBonesPerVertex() const
{
    // A quality of 0 means that the current quality level decides; without a settings manager the
    // built-in default level does.
    if (m_Quality != 0)
        return m_Quality;
    if (const QualitySettings* settings = GetQualitySettingsPtr())
        return settings->GetCurrent().blendWeights;
    return QualitySettings::GetDefaultLevel(QualitySettings::kDefaultCurrentLevel).blendWeights;
}

Transform* SkinnedMeshRenderer::GetRootBoneTransform()
{
    if (Transform* root = m_RootBone.Resolve())
        return root;
    return GetEffectiveTransform();
}

bool SkinnedMeshRenderer::GetBoneWorldMatrices(Matrix4x4f* out, int count)
{
    bool any = false;
    for (int i = 0; i < count; ++i)
    {
        // The count may exceed the number of bones: the surplus entries become identity, just like
        // bones that do not resolve.
        Transform* bone = size_t(i) < m_Bones.size() ? m_Bones[i].Resolve() : nullptr;
        if (bone != nullptr)
        {
            out[i] = bone->GetLocalToWorldMatrix();
            any = true;
        }
        else
            out[i] = Matrix4x4f::identity;
    }
    return any;
}

bool SkinnedMeshRenderer::GetBoneLocalMatrices(const Matrix4x4f& worldToLocal, Matrix4x4f* out, int count)
{
    if (!GetBoneWorldMatrices(out, count))
        return false;
    for (int i = 0; i < count; ++i)
        MatrixProduct4x4(worldToLocal, out[i], out[i]);
    return true;
}

bool SkinnedMeshRenderer::CalculateSkinningMatrices(const Matrix4x4f& root, Matrix4x4f* out, int count)
{
    // The world matrices go to the shared scratch, so out must be a different buffer. The cached
    // mesh must exist and have count bind poses; PrepareSkin checks both before calling.
    Matrix4x4f* world = BoneScratch(size_t(count));
    if (!GetBoneWorldMatrices(world, count))
        return false;
    SkinMatrixProduct(root, world, m_CachedMesh->GetBindposes().data(), out, count);
    return true;
}

bool SkinnedMeshRenderer::BoneIndicesFit(Mesh& mesh, int boneCount) const
{
    // Both ends are checked because an index outside 0 to boneCount - 1 would make skinning read
    // past the matrix array.
    return mesh.GetMaxBoneIndex() < boneCount && mesh.GetMinBoneIndex() >= 0;
}

bool SkinnedMeshRenderer::CalculateBoneBounds(const Matrix4x4f* matrices, MinMaxAABB& out)
{
    Mesh* mesh = m_CachedMesh;
    const int count = int(m_Bones.size());
    if (mesh == nullptr || size_t(count) != mesh->GetBindposes().size() || !BoneIndicesFit(*mesh, count))
        return false;
    const Mesh::BoneBoundsContainer& boxes = mesh->GetBoneBounds();
    if (boxes.size() != size_t(count))
        return false;
    out = MinMaxAABB();
    for (int i = 0; i < count; ++i)
    {
        // A bone with an empty box adds nothing. Transforming such a box would turn its inverted
        // corners into points and stretch the result.
        if (IsEmptyBox(boxes[i]))
            continue;
        // The bone boxes are moved by the bone matrix without a bind pose, so they are expected in
        // each bone's own space. World matrices give a world box, root-relative matrices a local
        // one.
        const AABB moved = TransformAABBByMatrix(AABB(boxes[i]), matrices[i]);
        out.Encapsulate(moved.GetMin());
        out.Encapsulate(moved.GetMax());
    }
    return true;
}

// Fills the transform and both boxes by one of three routes: from the current pose when offscreen
// updates are on, from the stored box moved rigidly when the root has no scale, or from the stored
// box with the root's scale worked in.
void SkinnedMeshRenderer::UpdateTransformInfo()
{
    RendererTransformInfo& info = m_TransformInfo;
    Transform* root = GetRootBoneTransform();
    Vector3f position = Vector3f::zero;
    Quaternionf rotation = Quaternionf::identity();
    int bits = 0;
    if (root != nullptr)
        bits = root->GetPositionAndRotationWithTransformType(position, rotation);
    info.transformType = UInt32((bits & kOddNegativeScaleTransform) | (GetBonesPerVertex() != 1 ? kNonUniformScaleTransform : 0));
    // The world matrix carries no scale. PrepareSkin removes the root without its scale too, so
    // scale is already in the skinned vertices and would be applied twice if it stood here.
    info.worldMatrix.SetTR(position, rotation);
    info.invScale = 1.0f;

    const int count = int(m_Bones.size());
    Matrix4x4f* scratch = BoneScratch(size_t(count));
    MinMaxAABB box;
    if (m_UpdateWhenOffscreen && GetBoneWorldMatrices(scratch, count) && CalculateBoneBounds(scratch, box))
    {
        info.worldAABB = AABB(box);
        info.localAABB = InverseTransformAABB(info.worldAABB, position, rotation);
        return;
    }
    if (m_DirtyAABB)
    {
        // On success SetLocalAABB clears the dirty flag. On failure the box is zero and the flag
        // stays set, so the next update tries again, for instance once the bones resolve.
        const Matrix4x4f worldToLocal = root != nullptr ? root->GetWorldToLocalMatrix() : Matrix4x4f::identity;
        if (GetBoneLocalMatrices(worldToLocal, scratch, count) && CalculateBoneBounds(scratch, box))
            SetLocalAABB(AABB(box));
        else
            m_AABB = AABB::zero;
    }
    if ((bits & (kUniformScaleTransform | kNonUniformScaleTransform)) == 0 || root == nullptr)
    {
        info.localAABB = m_AABB;
        info.worldAABB = TransformAABB(m_AABB, position, rotation);
        return;
    }
    // The local box must fit the unscaled world matrix set above, so the scale goes into the box:
    // inverse(rotation and translation) * full matrix leaves the scale. With a root scaled by 2, a
    // stored extent of 1 becomes a local extent of 2.
    const Matrix4x4f scaled = root->GetLocalToWorldMatrix();
    info.worldAABB = TransformAABBByMatrix(m_AABB, scaled);
    Matrix4x4f inverse;
    inverse.SetTRInverse(position, rotation);
    Matrix4x4f local;
    MatrixProduct4x4(inverse, scaled, local);
    info.localAABB = TransformAABBByMatrix(m_AABB, local);
}

void SkinnedMeshRenderer::UpdateSkinListMembership(bool active)
{
    // A renderer is on the list while it is visible, enabled and active. The attachment checks
    // make repeated calls harmless, so any state change can simply call this again.
    const bool want = m_SkinVisible && m_Enabled && active;
    if (want && !m_SkinNode.is_attached())
        GetSkinList().push_back(m_SkinNode);
    else if (!want && m_SkinNode.is_attached())
        m_SkinNode.remove_from_list();
}

void SkinnedMeshRenderer::HandleBecameVisible()
{
    m_SkinVisible = 1;
    if (m_UpdateWhenOffscreen || m_RootBone.GetInstanceID() != 0)
        m_TransformDirty = 1;
    UpdateSkinListMembership(IsActive());
    // The list pass may already have run when the renderer comes into view. This flag makes Render
    // skin it at once instead of drawing an old pose.
    m_NeedsSkin = 1;
    // The first visible message can arrive without an invisible one before it, so the count is not
    // taken below 0.
    if (m_Cloth != nullptr && m_Cloth->sleepCount != 0)
        m_Cloth->sleepCount--;
}

void SkinnedMeshRenderer::HandleBecameInvisible()
{
    m_SkinVisible = 0;
    UpdateSkinListMembership(IsActive());
    if (m_Cloth != nullptr)
        m_Cloth->sleepCount++;
}

void SkinnedMeshRenderer::TransformChanged()
{
    // With a root bone or offscreen updates the bounds depend on more than this object's own
    // transform, so a new update is queued. The instance ID tells that a root bone is assigned
    // without resolving it.
    if (m_Enabled && IsActive() && (m_UpdateWhenOffscreen || m_RootBone.GetInstanceID() != 0))
    {
        SetPendingUpdate(true);
        SetTransformDirty();
    }
    UpdateSkinListMembership(IsActive());
    Super::TransformChanged();
}

// Checks the mesh against the bones, then fills the record with matrices, vertex layout and
// destination. On true the record carries allocated bone matrices for QueueSkinning; on false it
// holds none and must not be queued.
bool SkinnedMeshRenderer::PrepareSkin(SkinMeshInfo& info, uint32_t channels, int options)
{
    m_NeedsSkin = 0;
    Mesh* mesh = m_CachedMesh;
    if (mesh == nullptr || mesh->GetSkin().empty())
        return false;
    const int count = int(m_Bones.size());
    // The arrays are matched by index, bone i with bind pose i, so a differing count makes the
    // whole mesh unusable.
    if (size_t(count) != mesh->GetBindposes().size() || !BoneIndicesFit(*mesh, count))
    {
        LogStringMode("Number of bind poses doesn't match number of bones in skinned mesh.", kError, GetInstanceID());
        return false;
    }
    if (mesh->GetSkin().size() < mesh->GetVertexCount())
    {
        LogStringMode("Skinned mesh has fewer bone weights than vertices.", kError, GetInstanceID());
        return false;
    }

    Transform* root = GetRootBoneTransform();
    Matrix4x4f rootMatrix = Matrix4x4f::identity;
    // For the cloth only the root's position is removed, leaving vertices relative to the root but
    // along the world axes. The normal path removes rotation as well, matching the matrix from
    // UpdateTransformInfo.
    if (options & kSkinTranslationOnlyRoot)
        rootMatrix.SetTranslate(-(root != nullptr ? root->GetPosition() : Vector3f::zero));
    else if (root != nullptr)
        rootMatrix = root->GetInverseWorldMatrixWithoutScale();

    // From here on each failing exit has to free the matrices again.
    info.AllocateBoneMatrices(count);
    info.boneCount = count;
    info.bonesPerVertex = GetBonesPerVertex();
    info.vertexCount = int32_t(mesh->GetVertexCount());
    info.influences = mesh->GetSkinInfluences(info.bonesPerVertex);
    info.vertexData = nullptr;
    if (!CalculateSkinningMatrices(rootMatrix, info.boneMatrices, count))
    {
        info.FreeBoneMatrices();
        return false;
    }

    GfxDevice& device = GetGfxDevice();
    if (m_SkinBuffer != nullptr && !m_SkinBuffer->HasLostMark())
    {
        device.DeleteVBO(m_SkinBuffer);
        m_SkinBuffer = nullptr;
    }
    if (m_SkinBuffer == nullptr)
    {
        m_SkinBuffer = device.CreateVBO();
        m_SkinBuffer->SetMappedIndexBuffer(1);
        m_SkinBuffer->MarkBuffersLost();
    }

    info.vertexData = &mesh->GetVertexData();
    mesh->PrepareChannelsForDevice(channels);
    m_ChannelMask = mesh->GetAvailableChannels();
    // The mesh is copied into the renderer's own buffer after a mesh change or buffer loss, not on
    // each skinning. The copy also supplies the missing-channel mask that Render passes on.
    if (m_MeshChanged || m_SkinBuffer->IsVertexBufferLost())
    {
        mesh->CopyToVBO(m_ChannelMask, m_MissingChannels, *m_SkinBuffer);
        m_MeshChanged = 0;
    }

    // The layout is read after PrepareChannelsForDevice, so the offsets describe the vertex data
    // as that call left it.
    const VertexData& vertices = mesh->GetVertexData();
    info.inVertices = vertices.GetDataPtr();
    if (!FillVertexLayout(vertices, m_ChannelMask, info) || info.inVertices == nullptr || info.vertexCount == 0)
    {
        info.FreeBoneMatrices();
        return false;
    }
    if (options & kSkinCpuOutput)
    {
        // The record now points into this buffer. It must not be resized before the skinning has
        // finished and SendVerticesToCloth has read it.
        m_CpuSkinBuffer.resize_uninitialized(vertices.GetDataSize());
        info.outVertices = m_CpuSkinBuffer.data();
    }
    return true;
}

void SkinnedMeshRenderer::QueueSkinning(SkinMeshInfo& info, uint32_t job, int options)
{
    m_CachedMesh->SetPendingSkinJob(job);
    // Processor-side output already has its destination in outVertices, so no vertex buffer is
    // passed.
    GetGfxDevice().SkinMesh(info, (options & kSkinCpuOutput) ? nullptr : m_SkinBuffer);
}

void SkinnedMeshRenderer::UpdateAllSkinnedMeshes(bool mainPass)
{
    // The cloth pass differs in its destination and in the root handling; both options go
    // together.
    const int options = mainPass ? kSkinNoOptions : (kSkinCpuOutput | kSkinTranslationOnlyRoot);
    dynamic_array<SkinnedMeshRenderer*>& prepared = SkinnedThisPass();
    prepared.resize_uninitialized(0);
    prepared.reserve(8);
    dynamic_array<SkinMeshInfo>& records = PassRecords();
    records.resize_uninitialized(0);

    SkinList& list = GetSkinList();
    for (SkinList::iterator it = list.begin(); it != list.end(); ++it)
    {
        SkinnedMeshRenderer* renderer = it->GetData();
        // The comparison skips renderers of the other pass: with mainPass true those that have a
        // cloth, with false those that have none.
        if ((renderer->m_Cloth != nullptr) == mainPass)
            continue;
        SkinMeshInfo record;
        if (!renderer->PrepareSkin(record, renderer->m_ChannelMask, options))
            continue;
        // Both arrays grow together, so records[i] belongs to prepared[i]. The device is told the
        // number of jobs up front, so all preparation comes before BeginSkinning.
        records.push_back(record);
        prepared.push_back(renderer);
    }
    if (!prepared.empty())
    {
        GfxDevice& device = GetGfxDevice();
        const uint32_t job = device.GetSkinJobHandle();
        device.BeginSkinning(int(prepared.size()));
        for (size_t i = 0; i < prepared.size(); ++i)
            prepared[i]->QueueSkinning(records[i], job, options);
        device.EndSkinning();
        device.GetFrameIndex();
    }
    // Vertices go to the cloths after EndSkinning, because the queued work is what writes them.
    if (!mainPass)
        for (size_t i = 0; i < prepared.size(); ++i)
            prepared[i]->SendVerticesToCloth(records[i]);
    // The records are dropped, but the renderer array stays filled for UploadSkinnedVertices until
    // the next pass resets it.
    records.resize_uninitialized(0);
}

bool SkinnedMeshRenderer::SkinImmediately(uint32_t channels)
{
    GfxDevice& device = GetGfxDevice();
    const uint32_t job = device.GetSkinJobHandle();
    // The begin and end calls stay paired even when preparation fails; the result tells Render
    // whether there is anything to draw.
    device.BeginSkinning(1);
    SkinMeshInfo record;
    const bool prepared = PrepareSkin(record, channels, kSkinNoOptions);
    if (prepared)
        QueueSkinning(record, job, kSkinNoOptions);
    device.EndSkinning();
    device.GetFrameIndex();
    return prepared;
}

void SkinnedMeshRenderer::SendVerticesToCloth(const SkinMeshInfo& info)
{
    if (m_Cloth == nullptr)
        return;
    uint8_t* vertices = static_cast<uint8_t*>(info.outVertices);
    // The three pointers lead into one interleaved buffer, with the position at offset 0 and
    // outStride bytes from vertex to vertex.
    m_Cloth->SetSkinnedVertices(vertices, info.hasNormals ? vertices + info.normalOffset : nullptr,
                                info.hasTangents ? vertices + info.tangentOffset : nullptr, info.outStride);
}

void SkinnedMeshRenderer::UploadSkinnedVertices()
{
    dynamic_array<SkinnedMeshRenderer*>& prepared = SkinnedThisPass();
    for (size_t i = 0; i < prepared.size(); ++i)
    {
        SkinnedMeshRenderer* renderer = prepared[i];
        // Skips renderers destroyed since the pass and those without processor-side vertices or a
        // buffer to receive them.
        if (renderer == nullptr || renderer->m_CpuSkinBuffer.empty() || renderer->m_SkinBuffer == nullptr)
            continue;
        VertexUploadData mapped;
        if (!renderer->m_SkinBuffer->MapVertexStream(mapped))
            continue;
        memcpy(mapped.channelData[0], renderer->m_CpuSkinBuffer.data(), renderer->m_CpuSkinBuffer.size());
        renderer->m_SkinBuffer->UnmapVertexStream();
    }
}

void SkinnedMeshRenderer::Render(int subsetIndex, const ChannelAssigns& channels)
{
    Mesh* mesh = m_CachedMesh;
    if (mesh == nullptr)
        return;
    if (mesh->GetSkin().empty())
    {
        LogStringMode("SkinnedMeshRenderer requires a mesh with skinning information.", kError, GetInstanceID());
        return;
    }
    uint32_t requested = channels.GetSourceMap();
    if (m_Cloth != nullptr)
        requested |= 1u << kShaderChannelNormal;
    // The buffer can be drawn as it is when nothing asked for new skinning, the mesh is unchanged
    // and the vertices still exist. Otherwise the renderer is skinned now, and nothing is drawn if
    // that fails.
    const bool ready = !m_NeedsSkin && !m_MeshChanged && m_SkinBuffer != nullptr && !m_SkinBuffer->IsVertexBufferLost();
    if (!ready && !SkinImmediately(requested))
        return;
    if (m_CustomProperties != nullptr)
        GetGfxDevice().SetMaterialProperties(*m_CustomProperties);
    DrawMeshSubsetVBO(channels, *mesh, *m_SkinBuffer, m_MissingChannels, subsetIndex);
}

IMPLEMENT_CLASS_HAS_POSTINIT(SkinnedMeshRenderer)
IMPLEMENT_OBJECT_SERIALIZE(SkinnedMeshRenderer)
