#pragma once

#include "Runtime/Allocator/dynamic_array.h"
#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/Camera/Renderers/IntermediateRenderer.h"
#include "Runtime/Camera/Renderers/SceneNode.h"
#include "Runtime/Geometry/AABB.h"
#include "Runtime/Utilities/LinkedList.h"

class Renderer;
struct OcclusionData;
struct OcclusionQuery;
struct SceneCullingParameters;

// An animation that culls by its bounds, linked into the scene. The animation owns it.
class AnimationCullingEntry : public ListElement
{
public:
    AnimationCullingEntry() : visible(0) {}
    virtual ~AnimationCullingEntry() {}

    virtual UInt32 GetCullingLayer() = 0;
    virtual AABB GetCullingWorldAABB() = 0;
    virtual void CullingBecameVisible() = 0;
    virtual void CullingBecameInvisible() = 0;

    UInt8 visible;
};

// What the scene asks of the occlusion portals its baked data lists.
struct OcclusionPortalHooks
{
    bool (*isOpen)(Object* portal);
    void (*setPortalIndex)(Object* portal, int index);
};
void SetOcclusionPortalHooks(const OcclusionPortalHooks& hooks);

// A reference to an occlusion portal, serialized as "PPtr<OcclusionPortal>".
struct OcclusionPortalReference
{
    OcclusionPortalReference() : instanceID(0) {}
    SInt32 instanceID;
    static const char* GetTypeString() { return "PPtr<OcclusionPortal>"; }
    static constexpr bool MightContainPPtr() { return true; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer) { transfer.TransferPPtr(instanceID); }
};

// Called for each node that passed the scene's tests; false drops it.
typedef bool (*SceneCullingCallback)(void* userData, const SceneNode& node, const AABB& bounds);

namespace Vorna
{
// The per-level registry of the renderers cameras can see, with the visibility bookkeeping.
class Scene : public LevelGameManager
{
    REGISTER_DERIVED_CLASS(Scene, LevelGameManager)
    DECLARE_OBJECT_SERIALIZE(Scene)

public:
    Scene(MemLabelId label, ObjectCreationMode mode);
    ~Scene() override;

    void AwakeAfterLoad(int awakeMode) override;

    // -1 while locked.
    SceneHandle AddRenderer(BaseRenderer* renderer);
    // The renderer that was at the handle, or null after "Invalid SceneHandle".
    BaseRenderer* RemoveRenderer(SceneHandle handle);
    void ApplyPendingRemovals();
    bool HasPendingRemovals() const { return !m_PendingRemoval.empty(); }
    // Whether the renderer's removal waits for the lock to end (it may be gone already).
    bool IsRemovalPending(const BaseRenderer* renderer) const;
    void SetRendererAABB(SceneHandle handle, const AABB& bounds);
    void SetDirtyAABB(SceneHandle handle);
    void UpdateDirtyBounds();
    void LockRendererChanges(bool lock) { m_LockCount += lock ? 1 : -1; }
    bool IsLocked() const { return m_LockCount > 0; }

    void CullScene(SceneCullingParameters& parameters, SceneCullingCallback callback, void* userData,
                   const IntermediateRenderers* cameraRenderers = nullptr);
    void NotifyInvisible();
    void ClearVisibility();
    void PrepareCameraCull();

    void AddAnimation(AnimationCullingEntry& entry);
    void AddIntermediateRenderer(IntermediateRenderer* renderer) { m_IntermediateRenderers.push_back(renderer); }
    void ClearIntermediateRenderers();
    const IntermediateRenderers& GetIntermediateRenderers() const { return m_IntermediateRenderers; }

    void SetPortalState(int portalIndex, bool open);
    // The gate-state buffer, one bit per gate; null without one.
    const UInt32* GetGateStates() const { return m_GateStates; }

    int GetNodeCount() const { return int(m_Nodes.size()); }
    SceneNode& GetNode(SceneHandle handle) { return m_Nodes[handle]; }
    const SceneNode& GetNode(SceneHandle handle) const { return m_Nodes[handle]; }
    const AABB& GetNodeBounds(SceneHandle handle) const { return m_Bounds[handle]; }
    UInt8 GetVisibilityByte(SceneHandle handle) const { return m_Visibility[handle]; }
    bool IsValidHandle(SceneHandle handle) const { return handle >= 0 && handle < int(m_Nodes.size()); }
    // Node i for i below this count is occlusion object i; 0 without data.
    int GetOcclusionObjectCount() const;
    bool HasOcclusionQuery() const { return m_Query != nullptr; }

    // Baked occlusion data and its object and portal tables.
    void SetOcclusionData(const UInt8* bytes, size_t size);
    dynamic_array<PPtr<Renderer> >& GetPVSObjects() { return m_PVSObjectsArray; }
    dynamic_array<OcclusionPortalReference>& GetPVSPortals() { return m_PVSPortalsArray; }
    void SetQueryMode(UInt32 mode) { m_QueryMode = mode; }
    void InitializeOcclusion();
    void CleanupOcclusionQuery();

    // Node visibility without occlusion: mask, renderer, disabled, levels of detail, layer distance.
    static bool IsNodeVisible(const SceneNode& node, const AABB& bounds, const SceneCullingParameters& parameters);
    static bool IsLayerDistanceCulled(UInt32 layer, const AABB& bounds, const SceneCullingParameters& parameters);
    static bool IsVisibleAABB(const SceneCullingParameters& parameters, const AABB& bounds);

private:
    void CullRenderers(SceneCullingParameters& parameters, SceneCullingCallback callback, void* userData);
    void CullAnimations(const SceneCullingParameters& parameters);
    void CullIntermediateRenderers(const IntermediateRenderers& renderers, SceneCullingParameters& parameters,
                                   SceneCullingCallback callback, void* userData);
    void NotifyBecameVisible();
    void DestroyOcclusionData();
    void SwapNodes(int a, int b);
    void TellHandle(int index);
    void RemoveAtIndex(int handle);

    IntermediateRenderers m_IntermediateRenderers;
    dynamic_array<SceneHandle> m_PendingRemoval;
    dynamic_array<PPtr<Renderer> > m_PVSObjectsArray;
    dynamic_array<OcclusionPortalReference> m_PVSPortalsArray;
    dynamic_array<SceneNode> m_Nodes;
    dynamic_array<AABB> m_Bounds;
    dynamic_array<UInt8> m_Visibility;
    dynamic_array<SceneHandle> m_DirtyAABBList;
    List<AnimationCullingEntry> m_Animations;
    OcclusionQuery* m_Query;
    UInt32* m_GateStates;
    OcclusionData* m_OcclusionData;
    UInt32 m_QueryMode;
    int m_LockCount;
    UInt8 m_NeedsOcclusionRebuild;
};

Scene& GetScene();
Scene* GetScenePtr();
int RegisterClass_Scene();
} // namespace Vorna

using Vorna::RegisterClass_Scene;
