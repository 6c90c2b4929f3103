/*
 * Draws meshes for game objects, one at a time or in batches, and keeps their bounds up to date.
 * The mesh reference is resolved into a cached pointer, and messages about the transform or the
 * mesh set dirty flags instead of doing work at once. GetMeshUsedForRendering settles those flags
 * when a mesh is needed, building a scaled copy if the transform scales unevenly. RenderMultiple
 * splits a list of entries into runs that can share a static or dynamic batch, and draws the rest
 * singly through DrawEntries.
 */
#include "Runtime/Camera/Renderers/MeshRenderer.h"

#include <math.h>

#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Camera/Renderers/ApplyObjectMatrix.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Camera/Renderers/MeshFilter.h"
#include "Runtime/GfxDevice/BatchRendering.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/Graphics/DrawUtil/DrawUtil.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Misc/BuildSettings.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/GfxDevice/Types/ChannelAssigns.h"

namespace
{
// Tolerance for each matrix element when deciding whether a scaled copy still fits.
const float kScaleEpsilon = 0.00001f;
const uint32_t kMaxStaticBatchIndices = 49152;
// Limits vertices times channels read: three channels allow 300 vertices, four allow 225.
const uint32_t kMaxDynamicBatchVertexComponents = 900;
const uint32_t kMaxDynamicBatchIndices = 32000;

MeshRenderer* Receiver(Object* receiver)
{
    return static_cast<MeshRenderer*>(receiver);
}

void OnTransformChangedMessage(Object* receiver, int, MessageData& data)
{
    Receiver(receiver)->OnTransformChanged(data.GetInt());
}

void OnMeshBoundsMessage(Object* receiver, int, MessageData&)
{
    Receiver(receiver)->OnMeshBoundsChanged();
}

void OnMeshDeleteMessage(Object* receiver, int, MessageData&)
{
    Receiver(receiver)->OnMeshDeleted();
}

void OnMeshModifiedMessage(Object* receiver, int, MessageData&)
{
    Receiver(receiver)->OnMeshChanged();
}

int CountBits(uint32_t mask)
{
    int count = 0;
    // Each pass clears the lowest set bit, so binary 1011 takes three passes and returns 3.
    for (; mask != 0; mask &= mask - 1)
        count++;
    return count;
}

// The sub-mesh a batch entry draws, clamped to the last one; null for a mesh without any.
const SubMesh* EntrySubMesh(const Mesh& mesh, int index)
{
    const int count = mesh.GetSubMeshCount();
    if (count == 0)
        return nullptr;
    return &mesh.GetSubMesh(index < 0 ? 0 : (index >= count ? count - 1 : index));
}

MeshRenderer* EntryRenderer(const BatchInstance& entry)
{
    return static_cast<MeshRenderer*>(entry.renderer);
}

// The unbatched path: each entry gets its own matrix and draw. Entries without a mesh, sub-meshes
// or vertex buffer are skipped, so callers need not filter a run first.
void DrawEntries(const BatchInstance* entries, size_t begin, size_t end, const ChannelAssigns& channels)
{
    const uint32_t sourceChannels = channels.GetSourceMap();
    for (size_t i = begin; i < end; ++i)
    {
        Mesh* mesh = EntryRenderer(entries[i])->GetMeshUsedForRendering();
        if (mesh == nullptr || mesh->GetSubMeshCount() == 0)
            continue;
        uint32_t missing = 0;
        VBO* vbo = mesh->GetUpdatedVBO(sourceChannels, missing);
        if (vbo == nullptr)
            continue;
        ApplyObjectMatrix(entries[i].xform, entries[i].xformType);
        DrawMeshSubsetVBO(channels, *mesh, *vbo, missing, entries[i].subsetIndex);
    }
}

bool DynamicBatchingEnabled()
{
    const BuildSettings* settings = GetBuildSettingsPtr();
    return settings != nullptr && settings->GetEnableDynamicBatching();
}
} // namespace

// The scaled mesh starts dirty so that the first request for a mesh looks at the transform's
// scale.
MeshRenderer::MeshRenderer(MemLabelId label, ObjectCreationMode mode)
    : Renderer(kRendererMesh, label, mode)
    , m_MeshNode(this)
    , m_CachedMesh(nullptr)
    , m_ScaledMesh(nullptr)
    , m_ScaledMeshDirty(1)
    , m_MeshWasModified(0)
{
}

MeshRenderer::~MeshRenderer()
{
    // The renderer owns the scaled copy, and its list node must leave the mesh's user list before
    // the node's memory goes away.
    DestroyScaledMesh();
    m_MeshNode.remove_from_list();
}

template<class TransferFunction>
void MeshRenderer::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
}

void MeshRenderer::PostInitializeClass()
{
    RegisterMessageCallback(GetClassIDStatic(), kTransformChanged, OnTransformChangedMessage, kMessageParameterInt);
    RegisterMessageCallback(GetClassIDStatic(), kDidModifyBounds, OnMeshBoundsMessage, 0);
    RegisterMessageCallback(GetClassIDStatic(), kDidDeleteMesh, OnMeshDeleteMessage, 0);
    RegisterMessageCallback(GetClassIDStatic(), kDidModifyMesh, OnMeshModifiedMessage, 0);
}

void MeshRenderer::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    UpdateCachedMesh();
}

void MeshRenderer::Deactivate(int operation)
{
    Super::Deactivate(operation);
}

void MeshRenderer::OnTransformChanged(int changeMask)
{
    // Moving or rotating leaves a scaled copy usable, so just a scale change asks for a new check.
    if (changeMask & Transform::kScaleChanged)
        m_ScaledMeshDirty = 1;
    SetTransformDirty();
}

void MeshRenderer::OnMeshBoundsChanged()
{
    m_TransformDirty = 1;
    MarkBoundsDirty();
}

void MeshRenderer::OnMeshChanged()
{
    // Both flags are needed: the dirty flag gets GetMeshUsedForRendering past its early return,
    // and the modified flag makes it rebuild the copy even when the scale is unchanged.
    m_MeshWasModified = 1;
    m_ScaledMeshDirty = 1;
    m_TransformDirty = 1;
    MarkBoundsDirty();
}

void MeshRenderer::SetSharedMesh(PPtr<Mesh> mesh)
{
    m_MeshReference = mesh;
    UpdateCachedMesh();
}

void MeshRenderer::UpdateCachedMesh()
{
    Mesh* mesh = m_MeshReference.Resolve();
    // Comparing resolved pointers makes repeated assignment of the same mesh cheap and keeps an
    // existing scaled copy.
    if (mesh == m_CachedMesh)
        return;
    m_CachedMesh = mesh;
    m_ScaledMeshDirty = 1;
    m_MeshWasModified = 1;
    m_TransformDirty = 1;
    MarkBoundsDirty();
    // The node can sit in one list at a time, so it leaves the old mesh's users before joining the
    // new one's. With a null mesh it stays unlinked.
    m_MeshNode.remove_from_list();
    if (mesh != nullptr)
        mesh->AddObjectUser(m_MeshNode);
}

Mesh* MeshRenderer::GetScaledMesh() const
{
    return m_ScaledMesh != nullptr ? m_ScaledMesh->mesh : nullptr;
}

void MeshRenderer::DestroyScaledMesh()
{
    if (m_ScaledMesh == nullptr)
        return;
    // The copy is an engine object and is destroyed as one, while the struct around it is plain
    // heap memory. Clearing the pointer afterwards makes a second call harmless.
    if (m_ScaledMesh->mesh != nullptr)
        DestroySingleObject(m_ScaledMesh->mesh);
    delete m_ScaledMesh;
    m_ScaledMesh = nullptr;
}

Mesh* MeshRenderer::GetMeshUsedForRendering()
{
    Mesh* mesh = m_CachedMesh;
    if (mesh == nullptr)
        return nullptr;
    // Reuses the earlier decision while nothing has changed. A renderer with subset indices stops
    // here too, so it never builds a scaled copy.
    if (!m_ScaledMeshDirty || !m_SubsetIndices.empty())
        return m_ScaledMesh != nullptr ? m_ScaledMesh->mesh : mesh;

    // Cleared before the work, so whichever return is taken below, the check is not repeated until
    // the scale or the mesh changes.
    m_ScaledMeshDirty = 0;
    Transform* transform = GetEffectiveTransform();
    if (transform == nullptr)
        return mesh;
    Matrix4x4f world;
    Matrix4x4f scale;
    float uniformScale = 1.0f;
    const int bits = transform->GetWorldMatrixSplitScale(world, scale, uniformScale);
    // Without uneven scale the original mesh will do, so a copy left from an earlier scale is
    // released. Clearing the modified flag is right here because no copy remains that could be
    // stale.
    if ((bits & kNonUniformScaleTransform) == 0)
    {
        DestroyScaledMesh();
        m_MeshWasModified = 0;
        return mesh;
    }
    if (m_ScaledMesh != nullptr && !m_MeshWasModified)
    {
        bool same = true;
        // The comparison is with the scale of the last build, not the last check, so small drifts
        // cannot add up unnoticed. A change from 2 to 2.000005 keeps the copy, while 2.0001
        // rebuilds it.
        for (int i = 0; i < 16 && same; ++i)
            same = fabsf(m_ScaledMesh->scale.m_Data[i] - scale.m_Data[i]) < kScaleEpsilon;
        if (same)
            return m_ScaledMesh->mesh;
    }
    if (m_ScaledMesh == nullptr)
    {
        // The copy object is created once and refilled on later scale changes. If creation fails,
        // the unscaled mesh is drawn instead.
        Object* object = Object::CreateObjectByClassID(Mesh::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister);
        if (object == nullptr)
            return mesh;
        Mesh* copy = static_cast<Mesh*>(object);
        copy->Reset();
        copy->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
        copy->SetHideFlags(13);
        m_ScaledMesh = new ScaledMesh;
        m_ScaledMesh->mesh = copy;
    }
    m_MeshWasModified = 0;
    // The scale is stored with the vertices made from it, since the next check relies on the two
    // matching.
    m_ScaledMesh->scale = scale;
    m_ScaledMesh->mesh->CopyTransformedFrom(*mesh, scale);
    return m_ScaledMesh->mesh;
}

void MeshRenderer::UpdateLocalAABB()
{
    AABB& local = m_TransformInfo.localAABB;
    if (m_CachedMesh == nullptr)
    {
        local = AABB::zero;
        return;
    }
    // Without subset indices the renderer draws the whole mesh, so the mesh's own bounds apply.
    // Otherwise just the sub-meshes behind its material slots count, which gives a tighter box
    // inside a combined mesh.
    if (m_SubsetIndices.empty())
    {
        local = m_CachedMesh->GetBounds();
        return;
    }
    const int subMeshCount = m_CachedMesh->GetSubMeshCount();
    // Must come before the clamps below, which would otherwise produce index -1.
    if (subMeshCount == 0)
    {
        local = m_CachedMesh->GetBounds();
        return;
    }
    const int materials = GetMaterialCount();
    if (materials == 1)
    {
        const int sub = GetSubsetIndex(0);
        // A subset index past the end falls back to the last sub-mesh: index 5 of 3 sub-meshes
        // reads number 2.
        local = m_CachedMesh->GetSubMesh(sub < subMeshCount ? sub : subMeshCount - 1).localAABB;
        return;
    }
    MinMaxAABB box;
    for (int i = 0; i < materials; ++i)
    {
        const int sub = GetSubsetIndex(i);
        const AABB& part = m_CachedMesh->GetSubMesh(sub < subMeshCount ? sub : subMeshCount - 1).localAABB;
        box.Encapsulate(part.GetMin());
        box.Encapsulate(part.GetMax());
    }
    // With no materials nothing was added to box, so a zero box is used in its place.
    local = materials > 0 ? AABB(box) : AABB::zero;
}

void MeshRenderer::Render(int subsetIndex, const ChannelAssigns& channels)
{
    Mesh* mesh = GetMeshUsedForRendering();
    if (mesh == nullptr)
        return;
    // Custom properties go to the device before the draw that is to use them.
    if (m_CustomProperties != nullptr)
        GetGfxDevice().SetMaterialProperties(*m_CustomProperties);
    DrawMeshSubset(channels, *mesh, subsetIndex);
}

int MeshRenderer::GetStaticBatchIndex() const
{
    // Renderers that share a combined mesh return the same instance ID and can therefore join one
    // static batch. Zero means the renderer takes no part in static batching.
    if (!m_SubsetIndices.empty() && m_CachedMesh != nullptr)
        return m_CachedMesh->GetInstanceID();
    return 0;
}

// Works greedily from entry i: it extends end while the following entries are compatible, draws
// the run from i up to end, then continues at end. Since end starts at i + 1, each round moves
// forward. Only neighbouring entries are merged, so the order of the list decides how well it
// batches.
void MeshRenderer::RenderMultiple(const BatchInstance* entries, size_t count, const ChannelAssigns& channels)
{
    GfxDevice& device = GetGfxDevice();
    const uint32_t sourceChannels = channels.GetSourceMap();
    size_t i = 0;
    while (i < count)
    {
        const BatchInstance& first = entries[i];
        MeshRenderer* renderer = EntryRenderer(first);
        const int staticIndex = renderer->GetStaticBatchIndex();
        const int transformType = first.xformType;
        Mesh* mesh = renderer->GetMeshUsedForRendering();
        const SubMesh* sub = mesh != nullptr ? EntrySubMesh(*mesh, first.subsetIndex) : nullptr;
        // A mesh without sub-meshes draws nothing.
        if (sub == nullptr)
        {
            ++i;
            continue;
        }
        const UInt32 topology = sub->isTriStrip;
        // The budget adds 1 index for the first entry and 3 for each later one. Entries of 36
        // indices cost 37 and then 39 each, so a static run holds at most 1260 of them (49138 of
        // 49152).
        uint32_t indices = sub->indexCount + 1;
        uint32_t vertices = sub->vertexCount;
        uint32_t missing = 0;
        VBO* vbo = mesh->GetUpdatedVBO(sourceChannels, missing);
        size_t end = i + 1;

        if (staticIndex != 0)
        {
            for (; end < count; ++end)
            {
                const BatchInstance& next = entries[end];
                MeshRenderer* nextRenderer = EntryRenderer(next);
                Mesh* nextMesh = nextRenderer->GetMeshUsedForRendering();
                const SubMesh* nextSub = nextMesh != nullptr ? EntrySubMesh(*nextMesh, next.subsetIndex) : nullptr;
                if (nextSub == nullptr)
                    break;
                uint32_t nextMissing = 0;
                VBO* nextVBO = nextMesh->GetUpdatedVBO(sourceChannels, nextMissing);
                if (nextVBO == nullptr)
                    break;
                indices += nextSub->indexCount + 3;
                // An entry joins only if it shares the mesh, vertex buffer, topology, transform
                // type and missing channels, because the run is submitted with a single set of
                // these.
                if (indices > kMaxStaticBatchIndices || nextRenderer->GetStaticBatchIndex() != staticIndex ||
                    nextSub->isTriStrip != topology || nextVBO != vbo || next.xformType != transformType || nextMissing != missing)
                    break;
            }
            IndexUploadData indexData;
            mesh->GetIndexUploadData(indexData);
            // Batching needs a vertex buffer, at least two entries and readable index data.
            // Failing one of these, the same run is drawn entry by entry.
            if (vbo != nullptr && end - i >= 2 && indexData.indices != nullptr)
            {
                device.BeginStaticBatching(channels, topology != 0);
                int triangles = 0;
                for (size_t k = i; k < end; ++k)
                {
                    // Reading sub-meshes from the first entry's mesh works because the run shares
                    // one static index and vertex buffer. The pointer is not null, as a mesh
                    // without sub-meshes was skipped above.
                    const SubMesh& part = *EntrySubMesh(*mesh, entries[k].subsetIndex);
                    device.StaticBatchMesh(part.firstVertex, part.vertexCount, indexData, part.firstByte, part.indexCount);
                    triangles += int(part.triangleCount);
                }
                // One matrix, that of the first entry, serves the whole static batch.
                device.EndStaticBatching(*vbo, first.xform, transformType, triangles, missing, mesh->GetVBOChannels());
                mesh->SetPendingSkinJob(uint32_t(device.GetFrameIndex()));
            }
            else
                DrawEntries(entries, i, end, channels);
            i = end;
            continue;
        }

        // Here end is still i + 1, so an entry that cannot start a dynamic batch is drawn alone
        // and the search resumes at the next one.
        if (vbo == nullptr || missing != 0 || !DynamicBatchingEnabled())
        {
            DrawEntries(entries, i, end, channels);
            i = end;
            continue;
        }
        const uint32_t readChannels = uint32_t(CountBits(sourceChannels));
        const uint32_t available = mesh->GetAvailableChannels();
        // With three channels read, 300 vertices give exactly 900 and pass, while 301 give 903 and
        // are drawn singly.
        if (readChannels * vertices > kMaxDynamicBatchVertexComponents || indices > kMaxDynamicBatchIndices)
        {
            DrawEntries(entries, i, end, channels);
            i = end;
            continue;
        }
        for (; end < count; ++end)
        {
            const BatchInstance& next = entries[end];
            MeshRenderer* nextRenderer = EntryRenderer(next);
            Mesh* nextMesh = nextRenderer->GetMeshUsedForRendering();
            const SubMesh* nextSub = nextMesh != nullptr ? EntrySubMesh(*nextMesh, next.subsetIndex) : nullptr;
            // All parts are filled using one channel set, so an entry with other available
            // channels ends the run.
            if (nextSub == nullptr || nextMesh->GetAvailableChannels() != available)
                break;
            uint32_t nextMissing = 0;
            if (nextMesh->GetUpdatedVBO(sourceChannels, nextMissing) == nullptr)
                break;
            vertices += nextSub->vertexCount;
            indices += nextSub->indexCount + 3;
            // The vertex limit applies to each entry by itself, whereas the index limit applies to
            // the running total. Static entries end the run, so that they can form a static batch
            // of their own in the next round.
            if (nextRenderer->GetStaticBatchIndex() != 0 || readChannels * nextSub->vertexCount > kMaxDynamicBatchVertexComponents ||
                indices > kMaxDynamicBatchIndices || nextSub->isTriStrip != topology || next.xformType != transformType ||
                nextMissing != missing)
                break;
        }
        // A run of one gains nothing from batching and takes the plain path.
        if (end - i < 2)
        {
            DrawEntries(entries, i, end, channels);
            i = end;
            continue;
        }
        const uint32_t skinJob = device.GetSkinJobHandle();
        device.BeginDynamicBatching(channels, available, vertices, indices, topology != 0);
        int triangles = 0;
        int lastType = transformType;
        for (size_t k = i; k < end; ++k)
        {
            Mesh* part = EntryRenderer(entries[k])->GetMeshUsedForRendering();
            if (part == nullptr)
                continue;
            const SubMesh& partSub = *EntrySubMesh(*part, entries[k].subsetIndex);
            VertexUploadData vertexData;
            uint32_t partMissing = 0;
            part->FillVertexUploadData(vertexData, available, partMissing);
            IndexUploadData indexData;
            part->GetIndexUploadData(indexData);
            part->SetPendingSkinJob(skinJob);
            // Each part is handed over with its own matrix, which lets differently placed objects
            // share one draw, unlike the static path.
            device.DynamicBatchMesh(entries[k].xform, vertexData, partSub.firstVertex, partSub.vertexCount, indexData, partSub.firstByte,
                                    partSub.indexCount);
            triangles += int(partSub.triangleCount);
            lastType = entries[k].xformType;
        }
        // Entries were matched by transform type, not by the amount of scale, so no single uniform
        // scale describes the batch. The type is changed to non-uniform and the inverse scale set
        // to 1 accordingly.
        if (lastType & kUniformScaleTransform)
            lastType = (lastType & ~kUniformScaleTransform) | kNonUniformScaleTransform;
        device.SetInverseScale(1.0f);
        device.EndDynamicBatching(lastType, triangles);
        device.GetFrameIndex();
        i = end;
    }
}

bool CalculateWorldAABB(Vorna::GameObject& gameObject, AABB& result)
{
    Renderer* renderer = gameObject.QueryComponent<Renderer>();
    // An inactive or unrenderable renderer is passed over in favour of the mesh filter.
    if (renderer != nullptr && renderer->IsActive() && renderer->IsRenderable())
    {
        result = renderer->GetWorldAABB();
        return true;
    }
    MeshFilter* filter = gameObject.QueryComponent<MeshFilter>();
    Mesh* mesh = filter != nullptr ? filter->GetSharedMesh().Resolve() : nullptr;
    Transform* transform = gameObject.QueryComponent<Transform>();
    if (mesh != nullptr && transform != nullptr)
    {
        // Mesh bounds are in the object's local space, so this fallback needs the transform to
        // bring them into the world.
        result = TransformAABBByMatrix(mesh->GetBounds(), transform->GetLocalToWorldMatrix());
        return true;
    }
    result = AABB::zero;
    return false;
}

bool CalculateLocalAABB(Vorna::GameObject& gameObject, AABB& result)
{
    Renderer* renderer = gameObject.QueryComponent<Renderer>();
    Transform* transform = gameObject.QueryComponent<Transform>();
    if (renderer != nullptr && renderer->IsActive() && renderer->IsRenderable() && transform != nullptr)
    {
        const RendererTransformInfo& info = renderer->GetTransformInfo();
        // The product applies right to left: the renderer's matrix takes its box to world space,
        // then the inverse object matrix brings it into local space. The two need not cancel out,
        // since the renderer's matrix can differ from the object's.
        result = TransformAABBByMatrix(info.localAABB, transform->GetWorldToLocalMatrix() * info.worldMatrix);
        return true;
    }
    MeshFilter* filter = gameObject.QueryComponent<MeshFilter>();
    Mesh* mesh = filter != nullptr ? filter->GetSharedMesh().Resolve() : nullptr;
    // No transform is required here, because the mesh bounds are already local.
    if (mesh != nullptr)
    {
        result = mesh->GetBounds();
        return true;
    }
    result = AABB::zero;
    return false;
}

IMPLEMENT_CLASS_HAS_POSTINIT(MeshRenderer)
IMPLEMENT_OBJECT_SERIALIZE(MeshRenderer)
