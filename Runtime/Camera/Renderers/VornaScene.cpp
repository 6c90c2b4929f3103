/*
 * Keeps the culling scene: parallel arrays of nodes, bounds and visibility bits, indexed by the
 * handle each renderer holds. For a camera, PrepareCameraCull runs before CullScene, which filters
 * nodes by frustum, occlusion, layer, detail level and distance, reports survivors to a callback
 * and notifies renderers that came into view. NotifyInvisible closes the frame by ageing the bits
 * and reporting those that left. Occlusion data needs its objects in the first slots in their own
 * order, which InitializeOcclusion arranges. Removal fills a gap with the last node, so it is
 * postponed while callbacks walk the arrays.
 */
#include "Runtime/Camera/Renderers/VornaScene.h"

#include <algorithm>
#include <string.h>

#include "Platform/OcclusionKit/OcclusionKit.h"
#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Camera/Renderers/CullResults.h"
#include "Runtime/Camera/Renderers/Private/LODGroupManager.h"
#include "Runtime/Camera/Renderers/Renderer.h"
#include "Runtime/Geometry/Intersection.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
// A node moves through these bits. Seen for the first time it is 1, and 5 once the message is
// sent; at the end of the frame it becomes 2. Seen again it is 3, which sends nothing; not seen it
// stays 2, gets the invisible message and drops to 0.
enum
{
    kVisibleThisFrame = 1,
    kVisibleLastFrame = 2,
    kBecameVisibleSent = 4,
};

OcclusionPortalHooks s_PortalHooks = {nullptr, nullptr};

// Index lists of a pass: on the stack below 2000 bytes, else on the heap.
class CullIndexBuffer
{
public:
    explicit CullIndexBuffer(int count)
    {
        // With 4-byte ints the local array has 1920 bytes. 476 indices need 1904 + 15 = 1919 and
        // stay on the stack; 477 go to the heap.
        if (size_t(count) * sizeof(int) + 15 < sizeof(m_Local))
            m_Indices = m_Local;
        else
        {
            m_Heap.resize_uninitialized(size_t(count));
            m_Indices = m_Heap.data();
        }
    }
    int* Get() { return m_Indices; }

private:
    alignas(16) int m_Local[480];
    dynamic_array<int> m_Heap;
    int* m_Indices;
};

// Intermediate renderers are not of class Renderer and hold no scene handle, so they give null
// here.
Renderer* AsRenderer(BaseRenderer* renderer)
{
    return renderer != nullptr && renderer->GetRendererType() != kRendererIntermediate ? static_cast<Renderer*>(renderer) : nullptr;
}

void MakeOcclusionCamera(const SceneCullingParameters& parameters, OcclusionCamera& camera, float* planes)
{
    // The first six planes are not copied; only those beyond them go in as extra planes. Eight
    // culling planes give two extra ones, taken from indices 6 and 7.
    camera.extraPlaneCount = parameters.cullingPlaneCount > 6 ? parameters.cullingPlaneCount - 6 : 0;
    for (int i = 0; i < camera.extraPlaneCount; ++i)
    {
        const Plane& plane = parameters.cullingPlanes[6 + i];
        planes[i * 4 + 0] = plane.normal.x;
        planes[i * 4 + 1] = plane.normal.y;
        planes[i * 4 + 2] = plane.normal.z;
        planes[i * 4 + 3] = plane.d;
    }
    // The camera refers to the caller's plane array without copying it, so that array must live
    // until the query has run.
    camera.extraPlanes = planes;
    memcpy(camera.worldToClip, parameters.worldToClipMatrix.m_Data, sizeof(camera.worldToClip));
    camera.position[0] = parameters.position.x;
    camera.position[1] = parameters.position.y;
    camera.position[2] = parameters.position.z;
}
} // namespace

void SetOcclusionPortalHooks(const OcclusionPortalHooks& hooks)
{
    s_PortalHooks = hooks;
}

namespace Vorna
{
Scene::Scene(MemLabelId label, ObjectCreationMode mode)
    : LevelGameManager(label, mode)
    , m_Query(nullptr)
    , m_GateStates(nullptr)
    , m_OcclusionData(nullptr)
    , m_QueryMode(1)
    , m_LockCount(0)
    , m_NeedsOcclusionRebuild(0)
{
}

Scene::~Scene()
{
    ClearIntermediateRenderers();
    OcclusionKit& kit = GetOcclusionKit();
    // The query is released first, since it was created from the data and was given the gate
    // array.
    if (m_Query != nullptr)
        kit.ReleaseQuery(m_Query);
    m_Query = nullptr;
    delete[] m_GateStates;
    m_GateStates = nullptr;
    if (m_OcclusionData != nullptr)
        kit.ReleaseData(m_OcclusionData);
    m_OcclusionData = nullptr;

    m_LockCount = 0;
    int leftBehind = 0;
    while (!m_Nodes.empty())
    {
        Renderer* renderer = AsRenderer(m_Nodes[0].renderer);
        const bool disabled = m_Nodes[0].disabled != 0;
        RemoveAtIndex(0);
        // Renderers still registered get an invalid handle so that they do not use this scene
        // later. Disabled nodes are left out because their removal was already requested.
        if (renderer != nullptr && !disabled)
        {
            renderer->SetSceneHandle(kInvalidSceneHandle);
            leftBehind++;
        }
    }
    if (leftBehind > 0)
        ErrorString("Scene is being destroyed while there are hidden renderers that are using it. This is likely an editor script creating "
                    "objects with hideFlags and leaving them enabled.");
}

template<class TransferFunction>
void Scene::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    dynamic_array<UInt8> data;
    // Saving copies the bytes back out of the occlusion kit, as the scene keeps no copy of its
    // own. Loading hands them to SetOcclusionData, which drops the old query and data first.
    if (transfer.IsWriting() && m_OcclusionData != nullptr)
    {
        OcclusionKit& kit = GetOcclusionKit();
        data.resize_uninitialized(kit.GetDataSize(m_OcclusionData));
        if (!data.empty())
            kit.CopyData(m_OcclusionData, data.data());
    }
    transfer.Transfer(data, "m_PVSData");
    if (transfer.IsReading())
        SetOcclusionData(data.data(), data.size());
    transfer.TransferWithTypeString(m_QueryMode, "m_QueryMode", "UInt32", kNoTransferFlags);
    transfer.Transfer(m_PVSObjectsArray, "m_PVSObjectsArray");
    transfer.Transfer(m_PVSPortalsArray, "m_PVSPortalsArray");
}

void Scene::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    // Matching occlusion objects to nodes needs the renderers' scene handles, so loading only sets
    // a flag and PrepareCameraCull does the work.
    m_NeedsOcclusionRebuild = 1;
}

// Appends the renderer to the three arrays and returns its index; storing that handle is up to the
// caller. A locked scene or a null renderer gives kInvalidSceneHandle. New nodes land behind the
// occlusion objects, so their order is not disturbed.
SceneHandle Scene::AddRenderer(BaseRenderer* renderer)
{
    if (m_LockCount > 0 || renderer == nullptr)
        return kInvalidSceneHandle;
    const AABB bounds = renderer->GetWorldAABB();
    SceneNode node;
    node.renderer = renderer;
    node.layer = renderer->GetLayer();
    const SceneHandle handle = SceneHandle(m_Nodes.size());
    m_Nodes.push_back(node);
    m_Bounds.push_back(bounds);
    m_Visibility.push_back(0);
    return handle;
}

// Removes in one of three ways: only marked while the scene is locked, turned into a placeholder
// inside the occlusion range, or really taken out. The renderer is returned in all three cases.
BaseRenderer* Scene::RemoveRenderer(SceneHandle handle)
{
    if (!IsValidHandle(handle))
    {
        ErrorString("Invalid SceneHandle");
        return nullptr;
    }
    BaseRenderer* renderer = m_Nodes[handle].renderer;
    if (m_LockCount > 0)
    {
        m_PendingRemoval.push_back(handle);
        m_Nodes[handle].disabled = 1;
        return renderer;
    }
    // The first slots must match the occlusion objects by index, so such a node stays, emptied,
    // until the query is torn down.
    if (handle < GetOcclusionObjectCount())
    {
        SceneNode& node = m_Nodes[handle];
        m_Visibility[handle] = 0;
        node.renderer = nullptr;
        node.dirtyAABB = 0;
        node.disabled = 0;
        return renderer;
    }
    RemoveAtIndex(handle);
    return renderer;
}

// Fills the gap with the last node so that the arrays stay dense, and tells the moved renderer its
// new handle. Removing index 1 of 5 puts node 4 into slot 1. Any other stored copy of the old
// handle is stale afterwards.
void Scene::RemoveAtIndex(int handle)
{
    const int last = int(m_Nodes.size()) - 1;
    if (handle != last)
    {
        m_Nodes[handle] = m_Nodes[last];
        m_Bounds[handle] = m_Bounds[last];
        m_Visibility[handle] = m_Visibility[last];
        // The dirty list stores indices, so a moved dirty node is entered again under its new one.
        // The old entry is skipped later by the range or flag check.
        if (m_Nodes[handle].dirtyAABB)
            m_DirtyAABBList.push_back(handle);
        TellHandle(handle);
    }
    m_Nodes.pop_back();
    m_Bounds.pop_back();
    m_Visibility.pop_back();
}

void Scene::TellHandle(int index)
{
    if (Renderer* renderer = AsRenderer(m_Nodes[index].renderer))
        renderer->SetSceneHandle(index);
}

void Scene::ApplyPendingRemovals()
{
    if (m_PendingRemoval.empty() || m_LockCount > 0)
        return;
    // Removal runs from the highest handle down. The last node moved into a gap is then never one
    // still waiting, and the lower handles stay correct. With 2, 5, 5 pending, 5 is removed once,
    // its duplicate skipped, then 2.
    std::sort(m_PendingRemoval.begin(), m_PendingRemoval.end());
    dynamic_array<SceneHandle> pending;
    pending.swap(m_PendingRemoval);
    for (size_t i = pending.size(); i-- > 0;)
    {
        if (i + 1 < pending.size() && pending[i] == pending[i + 1])
            continue;
        RemoveRenderer(pending[i]);
    }
}

bool Scene::IsRemovalPending(const BaseRenderer* renderer) const
{
    for (SceneHandle handle : m_PendingRemoval)
    {
        if (IsValidHandle(handle) && m_Nodes[handle].renderer == renderer)
            return true;
    }
    return false;
}

void Scene::SetRendererAABB(SceneHandle handle, const AABB& bounds)
{
    if (!IsValidHandle(handle))
        return;
    m_Bounds[handle] = bounds;
    // Clearing the flag is enough; the entry left in the dirty list is ignored by
    // UpdateDirtyBounds.
    m_Nodes[handle].dirtyAABB = 0;
}

void Scene::SetDirtyAABB(SceneHandle handle)
{
    // The flag keeps a node from being listed again and again before its bounds are refreshed.
    if (!IsValidHandle(handle) || m_Nodes[handle].dirtyAABB)
        return;
    m_DirtyAABBList.push_back(handle);
    m_Nodes[handle].dirtyAABB = 1;
}

void Scene::UpdateDirtyBounds()
{
    for (size_t i = 0; i < m_DirtyAABBList.size(); ++i)
    {
        const SceneHandle handle = m_DirtyAABBList[i];
        // Nodes may have been removed since they were listed, so an index can lie past the end or
        // refer to a node that is not dirty.
        if (!IsValidHandle(handle))
            continue;
        SceneNode& node = m_Nodes[handle];
        if (!node.dirtyAABB)
            continue;
        // A node waiting for its removal may point at a renderer that is gone.
        if (node.renderer != nullptr && !node.disabled)
            m_Bounds[handle] = node.renderer->GetWorldAABB();
        node.dirtyAABB = 0;
    }
    m_DirtyAABBList.clear();
}

int Scene::GetOcclusionObjectCount() const
{
    // Zero unless data and query both exist. RemoveRenderer relies on this to decide whether a
    // slot must be kept.
    return m_OcclusionData != nullptr && m_Query != nullptr ? GetOcclusionKit().GetObjectCount(m_OcclusionData) : 0;
}

bool Scene::IsLayerDistanceCulled(UInt32 layer, const AABB& bounds, const SceneCullingParameters& parameters)
{
    if (layer >= UInt32(kCullingLayerCount))
        return false;
    const float distance = parameters.layerCullDistances[layer];
    if (parameters.layerCull == kLayerCullPlanar)
    {
        // Moves the far plane to the layer's distance and tests the box against it, where reach is
        // half the box's size along the normal. With normal (0,0,-1), d 100 and z extent 5, a
        // centre at z 110 gives -10 + 5 < 0 and is culled; at 104 it gives -4 + 5 and stays.
        Plane far = parameters.cullingPlanes[kCullingPlaneFar];
        far.d = distance;
        const Vector3f& n = far.normal;
        const float reach = Abs(n.x) * bounds.m_Extent.x + Abs(n.y) * bounds.m_Extent.y + Abs(n.z) * bounds.m_Extent.z;
        return far.GetDistanceToPoint(bounds.m_Center) + reach < 0.0f;
    }
    if (parameters.layerCull == kLayerCullSpherical)
    {
        // A distance of 0 means no limit. Otherwise the box's centre alone decides: at distance
        // 50, a centre 60 away is culled (3600 > 2500) even if the box reaches nearer.
        if (distance == 0.0f)
            return false;
        return SqrMagnitude(bounds.m_Center - parameters.position) > distance * distance;
    }
    return false;
}

bool Scene::IsNodeVisible(const SceneNode& node, const AABB& bounds, const SceneCullingParameters& parameters)
{
    // The layer's range is checked before the shift, which would be undefined for a layer of 32 or
    // more.
    if (node.layer >= UInt32(kCullingLayerCount) || (parameters.cullingMask & (1u << node.layer)) == 0)
        return false;
    if (node.renderer == nullptr || node.disabled)
        return false;
    // A mask of 0 means the node belongs to no detail group and is not limited by one. Otherwise
    // one of its levels must be among those chosen for this camera.
    if (node.lodMask != 0)
    {
        if (parameters.lodMasks == nullptr || int(node.lodGroup) >= GetLODGroupManager().GetLODGroupCount() ||
            (parameters.lodMasks[node.lodGroup] & node.lodMask) == 0)
            return false;
    }
    return !IsLayerDistanceCulled(node.layer, bounds, parameters);
}

bool Scene::IsVisibleAABB(const SceneCullingParameters& parameters, const AABB& bounds)
{
    // Once a query has filled an occlusion buffer, the box is tested against that; without one,
    // against the culling planes alone.
    if (parameters.occlusionBuffer != nullptr)
    {
        const Vector3f minimum = bounds.GetMin();
        const Vector3f maximum = bounds.GetMax();
        const float lo[3] = {minimum.x, minimum.y, minimum.z};
        const float hi[3] = {maximum.x, maximum.y, maximum.z};
        return GetOcclusionKit().IsBoxVisible(static_cast<const OcclusionBuffer*>(parameters.occlusionBuffer), lo, hi);
    }
    return IntersectAABBPlaneBounds(bounds, parameters.cullingPlanes, parameters.cullingPlaneCount);
}

void Scene::CullScene(SceneCullingParameters& parameters, SceneCullingCallback callback, void* userData,
                      const IntermediateRenderers* cameraRenderers)
{
    // The masks come first because IsNodeVisible reads them for scene nodes and intermediate
    // renderers alike. Both they and the occlusion buffer belong to this one call and are cleared
    // from the parameters at the end.
    parameters.lodMasks = GetLODGroupManager().CalculateLODMasks(parameters);
    CullRenderers(parameters, callback, userData);
    CullAnimations(parameters);
    CullIntermediateRenderers(m_IntermediateRenderers, parameters, callback, userData);
    if (cameraRenderers != nullptr)
        CullIntermediateRenderers(*cameraRenderers, parameters, callback, userData);
    parameters.lodMasks = nullptr;
    if (parameters.occlusionBuffer != nullptr)
        GetOcclusionKit().ReleaseBuffer(static_cast<OcclusionBuffer*>(parameters.occlusionBuffer));
    parameters.occlusionBuffer = nullptr;
    // Renderers are notified last, when culling no longer uses the arrays or the buffer.
    NotifyBecameVisible();
}

void Scene::CullRenderers(SceneCullingParameters& parameters, SceneCullingCallback callback, void* userData)
{
    const int nodeCount = int(m_Nodes.size());
    const int objectCount = GetOcclusionObjectCount();
    CullIndexBuffer taken(nodeCount);
    int* indices = taken.Get();
    int count = 0;
    // Stale bounds are refreshed before any test reads them.
    UpdateDirtyBounds();

    if (m_Query != nullptr && parameters.useOcclusionCulling)
    {
        OcclusionKit& kit = GetOcclusionKit();
        CullIndexBuffer listed(nodeCount);
        float extraPlanes[4 * kMaxCullingPlanes];
        OcclusionCamera camera;
        MakeOcclusionCamera(parameters, camera, extraPlanes);
        OcclusionBuffer* buffer = kit.CreateBuffer();
        kit.AttachBuffer(m_Query, buffer);
        // Publishing the buffer switches IsVisibleAABB to occlusion tests, for the nodes below as
        // well as for the animations and intermediate renderers culled later.
        parameters.occlusionBuffer = buffer;
        int visible = kit.QueryVisibility(m_Query, m_QueryMode, reinterpret_cast<int32_t*>(listed.Get()), std::min(objectCount, nodeCount), camera);
        kit.DetachBuffer(m_Query);
        // The returned number is clamped to the size of the list before the loop reads it.
        visible = std::max(0, std::min(visible, std::min(objectCount, nodeCount)));
        const bool tested = kit.AreObjectsFrustumTested(m_Query);
        for (int i = 0; i < visible; ++i)
        {
            const int index = listed.Get()[i];
            if (index < 0 || index >= nodeCount)
                continue;
            // The query may not have tested the frustum itself; in that case the planes are tested
            // here.
            if (tested || IntersectAABBPlaneBounds(m_Bounds[index], parameters.cullingPlanes, parameters.cullingPlaneCount))
                indices[count++] = index;
        }
        // Nodes behind the occlusion objects are unknown to the query, so their boxes are tested
        // one by one against the buffer it filled.
        for (int i = objectCount; i < nodeCount; ++i)
        {
            if (IsVisibleAABB(parameters, m_Bounds[i]))
                indices[count++] = i;
        }
    }
    else
    {
        for (int i = 0; i < nodeCount; ++i)
        {
            if (IntersectAABBPlaneBounds(m_Bounds[i], parameters.cullingPlanes, parameters.cullingPlaneCount))
                indices[count++] = i;
        }
    }

    for (int i = 0; i < count; ++i)
    {
        const int index = indices[i];
        if (!IsNodeVisible(m_Nodes[index], m_Bounds[index], parameters))
            continue;
        // A callback that returns false rejects the node, which then does not count as visible
        // this frame.
        if (callback != nullptr && !callback(userData, m_Nodes[index], m_Bounds[index]))
            continue;
        m_Visibility[index] |= kVisibleThisFrame;
    }
}

void Scene::CullAnimations(const SceneCullingParameters& parameters)
{
    for (List<AnimationCullingEntry>::iterator i = m_Animations.begin(); i != m_Animations.end(); ++i)
    {
        AnimationCullingEntry& entry = *i;
        // An entry one camera has already seen stays visible for the following ones, so its
        // message is sent once until PrepareCameraCull resets it.
        if (entry.visible)
            continue;
        const UInt32 layer = entry.GetCullingLayer();
        if (layer >= UInt32(kCullingLayerCount) || (parameters.cullingMask & (1u << layer)) == 0)
            continue;
        const AABB bounds = entry.GetCullingWorldAABB();
        if (!IsVisibleAABB(parameters, bounds) || IsLayerDistanceCulled(layer, bounds, parameters))
            continue;
        entry.CullingBecameVisible();
        entry.visible = 1;
    }
}

void Scene::CullIntermediateRenderers(const IntermediateRenderers& renderers, SceneCullingParameters& parameters,
                                      SceneCullingCallback callback, void* userData)
{
    for (IntermediateRenderer* renderer : renderers)
    {
        if (renderer == nullptr)
            continue;
        const AABB& bounds = renderer->GetWorldAABB();
        if (!IsVisibleAABB(parameters, bounds) || !IsNodeVisible(renderer->GetSceneNode(), bounds, parameters))
            continue;
        // Intermediate renderers have no slot in the visibility array, so the callback's answer is
        // not used and no visibility messages follow.
        if (callback != nullptr)
            callback(userData, renderer->GetSceneNode(), bounds);
    }
}

void Scene::NotifyBecameVisible()
{
    LockRendererChanges(true);
    for (size_t i = 0; i < m_Nodes.size(); ++i)
    {
        // Equality with kVisibleThisFrame picks nodes seen now, not seen last frame and not yet
        // told. A second camera in the same frame finds the sent bit and stays silent.
        if (m_Visibility[i] != kVisibleThisFrame || m_Nodes[i].renderer == nullptr || m_Nodes[i].disabled)
            continue;
        m_Nodes[i].renderer->BecameVisible();
        m_Visibility[i] |= kBecameVisibleSent;
    }
    LockRendererChanges(false);
}

void Scene::NotifyInvisible()
{
    // Became-invisible handlers may add or destroy renderers: the arrays stay as they are until
    // the walk is over.
    LockRendererChanges(true);
    for (size_t i = 0; i < m_Nodes.size(); ++i)
    {
        // The value is exactly kVisibleLastFrame when the node was visible last frame and no
        // camera has seen it since.
        if (m_Visibility[i] == kVisibleLastFrame && m_Nodes[i].renderer != nullptr && !m_Nodes[i].disabled)
            m_Nodes[i].renderer->BecameInvisible();
    }
    // Ages the bits: seen this frame becomes seen last frame, and everything else, the sent bit
    // included, is cleared.
    for (size_t i = 0; i < m_Visibility.size(); ++i)
        m_Visibility[i] = (m_Visibility[i] & kVisibleThisFrame) ? kVisibleLastFrame : 0;
    LockRendererChanges(false);
    // Removals requested by the handlers were only marked; they are carried out now that the lock
    // is released.
    ApplyPendingRemovals();
}

void Scene::ClearVisibility()
{
    for (size_t i = 0; i < m_Visibility.size(); ++i)
        m_Visibility[i] = 0;
}

void Scene::PrepareCameraCull()
{
    if (m_NeedsOcclusionRebuild)
    {
        m_NeedsOcclusionRebuild = 0;
        InitializeOcclusion();
    }
    for (List<AnimationCullingEntry>::iterator i = m_Animations.begin(); i != m_Animations.end();)
    {
        AnimationCullingEntry& entry = *i;
        // The iterator advances before the handler runs, so an entry may unlink itself there. The
        // entry must still outlive the handler, as its visible field is written afterwards.
        ++i;
        if (!entry.visible)
            entry.CullingBecameInvisible();
        entry.visible = 0;
    }
}

void Scene::AddAnimation(AnimationCullingEntry& entry)
{
    entry.visible = 0;
    m_Animations.push_back(entry);
}

void Scene::ClearIntermediateRenderers()
{
    ::ClearIntermediateRenderers(m_IntermediateRenderers, 0);
}

void Scene::SetOcclusionData(const UInt8* bytes, size_t size)
{
    // The old data goes first, together with the query made from it. Empty input just leaves the
    // scene without occlusion data.
    DestroyOcclusionData();
    if (bytes != nullptr && size > 0)
        m_OcclusionData = GetOcclusionKit().CreateData(bytes, size);
}

void Scene::DestroyOcclusionData()
{
    CleanupOcclusionQuery();
    if (m_OcclusionData != nullptr)
        GetOcclusionKit().ReleaseData(m_OcclusionData);
    m_OcclusionData = nullptr;
}

void Scene::CleanupOcclusionQuery()
{
    OcclusionKit& kit = GetOcclusionKit();
    if (m_Query != nullptr)
        kit.ReleaseQuery(m_Query);
    m_Query = nullptr;
    delete[] m_GateStates;
    m_GateStates = nullptr;
    for (SceneNode& node : m_Nodes)
        node.pvsHandle = -1;
    // Without a query no node counts as an occlusion object, so placeholders really go.
    for (int i = 0; i < int(m_Nodes.size());)
    {
        // The index does not advance after a removal, because the last node has moved into this
        // slot and needs checking too.
        if (m_Nodes[i].renderer == nullptr && !m_Nodes[i].disabled)
            RemoveAtIndex(i);
        else
            ++i;
    }
}

void Scene::SwapNodes(int a, int b)
{
    std::swap(m_Nodes[a], m_Nodes[b]);
    std::swap(m_Bounds[a], m_Bounds[b]);
    std::swap(m_Visibility[a], m_Visibility[b]);
    // Dirty entries are stored by index, so both slots are listed again after the exchange.
    if (m_Nodes[a].dirtyAABB)
        m_DirtyAABBList.push_back(a);
    if (m_Nodes[b].dirtyAABB)
        m_DirtyAABBList.push_back(b);
    TellHandle(a);
    TellHandle(b);
}

void Scene::InitializeOcclusion()
{
    // Nodes must not move under renderer callbacks; the rebuild waits for the next camera.
    if (m_LockCount > 0)
    {
        m_NeedsOcclusionRebuild = 1;
        return;
    }
    UpdateDirtyBounds();
    CleanupOcclusionQuery();
    if (m_OcclusionData == nullptr)
        return;
    OcclusionKit& kit = GetOcclusionKit();
    const int objectCount = kit.GetObjectCount(m_OcclusionData);
    for (int i = 0; i < objectCount; ++i)
    {
        const int user = kit.GetObjectUserIndex(m_OcclusionData, i);
        int nodeIndex = -1;
        if (user >= 0 && user < int(m_PVSObjectsArray.size()))
        {
            Renderer* renderer = m_PVSObjectsArray[user].Resolve();
            const SceneHandle handle = renderer != nullptr ? renderer->GetSceneHandle() : kInvalidSceneHandle;
            // A renderer listed for two objects keeps the first one. The second finds pvsHandle
            // already set and gets a placeholder, as a node can stand at one index only.
            if (IsValidHandle(handle) && AsRenderer(m_Nodes[handle].renderer) == renderer && m_Nodes[handle].pvsHandle == -1)
                nodeIndex = handle;
        }
        // Objects without a usable renderer still get a node, so node and object indices agree.
        if (nodeIndex == -1)
        {
            nodeIndex = int(m_Nodes.size());
            m_Nodes.push_back(SceneNode());
            m_Bounds.push_back(AABB::zero);
            m_Visibility.push_back(0);
        }
        m_Nodes[nodeIndex].pvsHandle = i;
    }
    for (int i = 0; i < int(m_Nodes.size()); ++i)
    {
        // Sends each node to the slot named by its object index until slot i holds object i or an
        // unassigned node. With object indices 1, none, 0 for nodes A, B, C, slot 0 first trades A
        // for B, then slot 2 trades C for B, giving C, A, B.
        while (m_Nodes[i].pvsHandle != -1 && m_Nodes[i].pvsHandle != i)
            SwapNodes(m_Nodes[i].pvsHandle, i);
    }

    m_Query = kit.CreateQuery(m_OcclusionData);
    const int gateCount = kit.GetGateCount(m_OcclusionData);
    if (m_Query == nullptr || gateCount <= 0 || m_PVSPortalsArray.empty())
        return;
    // One bit per gate, rounded up to whole words: 33 gates take 2.
    const size_t words = (size_t(gateCount) + 31) / 32;
    m_GateStates = new UInt32[words];
    memset(m_GateStates, 0, words * sizeof(UInt32));
    // The array is handed over once and later changed in place by SetPortalState, so it must
    // outlive the query.
    kit.SetGateStates(m_Query, m_GateStates);
    for (int gate = 0; gate < gateCount; ++gate)
    {
        // Gate user indices continue after the objects: with 10 objects, index 12 is portal 2. An
        // index below 10 turns negative, wraps to a huge unsigned value and fails the range check.
        const unsigned portal = unsigned(kit.GetGateUserIndex(m_OcclusionData, gate) - int(m_PVSObjectsArray.size()));
        if (portal >= m_PVSPortalsArray.size())
            continue;
        Object* object = PPtr<Object>(m_PVSPortalsArray[portal].instanceID).Resolve();
        if (object == nullptr || !object->DerivesFromClassID(ClassID(OcclusionPortal)))
            continue;
        if (s_PortalHooks.setPortalIndex != nullptr)
            s_PortalHooks.setPortalIndex(object, gate);
        if (s_PortalHooks.isOpen != nullptr)
            OcclusionKit::SetGateState(m_GateStates, gate, s_PortalHooks.isOpen(object));
    }
}

void Scene::SetPortalState(int portalIndex, bool open)
{
    if (m_Query == nullptr)
        return;
    if (portalIndex < 0 || portalIndex >= GetOcclusionKit().GetGateCount(m_OcclusionData))
    {
        ErrorString("Invalid portal index");
        return;
    }
    // The array is missing when the data has no gates or the scene lists no portals; there is
    // nothing to record then.
    if (m_GateStates != nullptr)
        OcclusionKit::SetGateState(m_GateStates, portalIndex, open);
}

Scene* GetScenePtr()
{
    GameManager* manager = GetManager(ManagerTable::kScene);
    // The class is compared before the cast, so a manager of another class in the scene slot gives
    // null.
    return manager != nullptr && manager->GetClassID() == Scene::GetClassIDStatic() ? static_cast<Scene*>(manager) : nullptr;
}

Scene& GetScene()
{
    // Requires a registered scene; callers that may run without one use GetScenePtr and test the
    // result.
    return *GetScenePtr();
}

IMPLEMENT_CLASS(Scene)
IMPLEMENT_OBJECT_SERIALIZE(Scene)
} // namespace Vorna
