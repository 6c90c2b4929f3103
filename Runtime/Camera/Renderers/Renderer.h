/*
 * Joins a component's serialized settings to the BaseRenderer interface and records whether the
 * renderer is in the culling scene. An invalid m_SceneHandle means it is outside, whatever the
 * enabled flags say, because joining waits for ProcessChangedTransforms. A derived class supplies
 * its bounds through UpdateLocalAABB and can extend TransformChanged. Many setters only store a
 * value; those that affect membership or bounds also queue the renderer or mark it dirty.
 */
#pragma once

#include "Runtime/Allocator/dynamic_array.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Camera/Renderers/BaseRenderer.h"
#include "Runtime/Camera/Renderers/SceneNode.h"
#include "Runtime/Utilities/LinkedList.h"

class MaterialPropertyBlock;
class Transform;
class Renderer;

// What a renderer asks of the animation that culls by its visibility and of the level-of-detail
// group that lists it; both are owned elsewhere.
class RendererCullingAnimation
{
public:
    virtual ~RendererCullingAnimation() {}
    virtual void RendererBecameVisible() = 0;
    // Asks for a fresh decision, as one renderer going out of view need not settle it for the
    // whole animation.
    virtual void RecomputeVisibility() = 0;
    // Called from the renderer's destructor, when its derived parts are already gone, so the
    // pointer should serve only to find the entry to drop.
    virtual void RemoveRenderer(Renderer* renderer) = 0;
};

class RendererLODGroup
{
public:
    virtual ~RendererLODGroup() {}
    virtual UInt32 GetLODGroupIndex() const = 0;
    // UpdateSceneNode copies the mask into the scene node, so a later change shows only after
    // another update.
    virtual UInt32 GetLODMask(const Renderer* renderer) const = 0;
    virtual void RemoveRenderer(Renderer* renderer) = 0;
};

// The component form of a renderer: serialized settings and the renderer's node in the scene.
class Renderer : public Vorna::Component, public BaseRenderer
{
    REGISTER_DERIVED_ABSTRACT_CLASS(Renderer, Vorna::Component)
    DECLARE_OBJECT_SERIALIZE(Renderer)

public:
    typedef dynamic_array<PPtr<Vorna::Material> > MaterialArray;
    // An intrusive node that points back to its renderer, so queuing allocates nothing.
    typedef ListNode<Renderer> PendingNode;

    Renderer(RendererType type, MemLabelId label, ObjectCreationMode mode);
    ~Renderer() override;

    void AwakeAfterLoad(int awakeMode) override;
    void CheckConsistency() override;
    void Reset() override;
    void ContextualReset() override;
    void SupportedMessagesChanged(int mask) override;
    void Deactivate(int operation) override;

    void BecameVisible() override;
    void BecameInvisible() override;
    UInt32 GetLayer() const override;
    void UpdateTransformInfo() override;
    // Overrides write the unscaled box to the transform info's local bounds. UpdateTransformInfo
    // may call this twice in one pass, the second time to apply a non-uniform scale to a fresh
    // box.
    virtual void UpdateLocalAABB() {}
    int GetMaterialCount() const override { return int(m_Materials.size()); }
    // The index is not checked; it must lie from 0 to below GetMaterialCount.
    PPtr<Vorna::Material> GetMaterial(int index) const override { return m_Materials[index]; }
    int GetSubsetIndex(int materialIndex) const override;
    // The pending-update step: scene membership and the node's fields.
    virtual void TransformChanged();

    void SetEnabled(bool enabled);
    bool GetEnabled() const { return m_Enabled; }
    void SetRenderable(bool renderable);
    bool IsRenderable() const { return m_Renderable; }
    bool ShouldBeInScene() const;
    // Tests the handle first, so a visible flag left set does not count outside the scene.
    bool IsVisibleInScene() const { return m_SceneHandle != kInvalidSceneHandle && IsVisibleFlag(); }
    bool IsInScene() const { return m_SceneHandle != kInvalidSceneHandle; }
    SceneHandle GetSceneHandle() const { return m_SceneHandle; }
    // Only stores the handle; nothing is added to the scene or removed from it.
    void SetSceneHandle(SceneHandle handle) { m_SceneHandle = handle; }
    void MarkBoundsDirty();
    void SetTransformDirty();
    void SetPendingUpdate(bool pending);
    bool IsPendingUpdate() const { return m_PendingNode.is_attached(); }
    void RemoveFromScene();
    void UpdateSceneNode();
    void LayerChanged();

    static void ProcessChangedTransforms();

    // Null only for a renderer without a game object and without a default static-batch root.
    Transform* GetEffectiveTransform();
    Matrix4x4f GetLocalToWorldMatrix();
    Matrix4x4f GetWorldToLocalMatrix();

    const MaterialArray& GetMaterialArray() const { return m_Materials; }
    void SetMaterialCount(int count);
    // False, with an error, for an index not below the material count.
    bool SetMaterial(PPtr<Vorna::Material> material, int index);
    Vorna::Material* GetInstantiatedMaterial(int index, bool editMode);
    bool SetSubsetIndex(int materialIndex, int subMeshIndex);
    // The script form: the material count first grows to at least materialIndex + 1.
    bool SetSubsetIndexGrowing(int materialIndex, int subMeshIndex);
    const dynamic_array<UInt32>& GetSubsetIndices() const { return m_SubsetIndices; }
    void ResizeSubsetIndices();
    // Has an effect only while there are subset indices, and marks nothing dirty by itself.
    void SetStaticBatchRoot(PPtr<Transform> root) { m_StaticBatchRoot = root; }
    PPtr<Transform> GetStaticBatchRoot() const { return m_StaticBatchRoot; }

    void SetLightmapTilingOffset(const Vector4f& scaleOffset);
    void SetCastShadows(bool cast) { m_CastShadows = cast; }
    void SetReceiveShadows(bool receive) { m_ReceiveShadows = receive; }
    void SetUseLightProbes(bool use) { m_UseLightProbes = use; }
    bool GetUseLightProbes() const { return m_UseLightProbes; }
    void SetLightProbeAnchor(PPtr<Transform> anchor) { m_LightProbeAnchor = anchor; }
    PPtr<Transform> GetLightProbeAnchor() const { return m_LightProbeAnchor; }
    // Returned by reference so that a caller can keep its last cell here between lookups; it
    // starts at -1 and is not serialized.
    int& GetLastLightProbeCell() { return m_LastLightProbeCell; }
    Vector3f GetLightProbeInterpolationPosition(const RendererTransformInfo* info);

    MaterialPropertyBlock& GetCustomProperties();
    void SetPropertyBlock(const MaterialPropertyBlock& block);
    void ClearPropertyBlock();

    // The destructor calls this pointer, so it must be set to null before the animation goes away.
    void SetCullingAnimation(RendererCullingAnimation* animation) { m_CullingAnimation = animation; }
    RendererCullingAnimation* GetCullingAnimation() const { return m_CullingAnimation; }
    // The scene node keeps its old group and mask until the next UpdateSceneNode. The lifetime
    // rule is that of the culling animation.
    void SetLODGroup(RendererLODGroup* group) { m_LODGroup = group; }
    RendererLODGroup* GetLODGroup() const { return m_LODGroup; }

    static void CreateDefaultStaticBatchRoot();
    static void DestroyDefaultStaticBatchRoot();
    static Transform* GetDefaultStaticBatchRoot();

    static void InitializeClass();
    static void CleanupClass() {}
    static void PostInitializeClass();

protected:
    SceneHandle m_SceneHandle;
    PendingNode m_PendingNode;
    MaterialArray m_Materials;
    // Either empty or kept at the length of m_Materials by ResizeSubsetIndices.
    dynamic_array<UInt32> m_SubsetIndices;
    PPtr<Transform> m_StaticBatchRoot;
    RendererCullingAnimation* m_CullingAnimation;
    RendererLODGroup* m_LODGroup;
    bool m_Enabled;
    // Starts true and is not serialized, unlike m_Enabled; both must be true for the renderer to
    // join the scene.
    bool m_Renderable;
    bool m_UseLightProbes;
    PPtr<Transform> m_LightProbeAnchor;
    int m_LastLightProbeCell;
};

int RegisterClass_Renderer();
