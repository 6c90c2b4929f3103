#pragma once

#include <stddef.h>

#include "Runtime/Camera/Renderers/Renderer.h"

class Mesh;
struct BatchInstance;

// Draws a mesh with one material slot per sub-mesh; a non-uniformly scaled transform draws a
// scaled private copy of the mesh.
class MeshRenderer : public Renderer
{
    REGISTER_DERIVED_CLASS(MeshRenderer, Renderer)
    DECLARE_OBJECT_SERIALIZE(MeshRenderer)

public:
    MeshRenderer(MemLabelId label, ObjectCreationMode mode);
    ~MeshRenderer() override;

    void AwakeAfterLoad(int awakeMode) override;
    void Deactivate(int operation) override;
    void UpdateLocalAABB() override;
    void Render(int subsetIndex, const ChannelAssigns& channels) override;
    int GetStaticBatchIndex() const override;

    PPtr<Mesh> GetSharedMesh() const { return m_MeshReference; }
    void SetSharedMesh(PPtr<Mesh> mesh);
    void UpdateCachedMesh();
    Mesh* GetCachedMesh() const { return m_CachedMesh; }
    // The mesh to draw: the cached mesh or its scaled copy; null without a mesh.
    Mesh* GetMeshUsedForRendering();
    // The scaled copy, when one exists.
    Mesh* GetScaledMesh() const;

    // Draws a run of collected objects, batching where allowed.
    static void RenderMultiple(const BatchInstance* instances, size_t count, const ChannelAssigns& channels);

    static void InitializeClass() {}
    static void CleanupClass() {}
    static void PostInitializeClass();

    // Message handlers.
    void OnTransformChanged(int changeMask);
    void OnMeshBoundsChanged();
    void OnMeshDeleted() { m_CachedMesh = nullptr; }
    void OnMeshChanged();

private:
    struct ScaledMesh
    {
        Matrix4x4f scale;
        Mesh* mesh;
    };
    void DestroyScaledMesh();

    ListNode<Object> m_MeshNode;
    Mesh* m_CachedMesh;
    PPtr<Mesh> m_MeshReference;
    ScaledMesh* m_ScaledMesh;
    UInt8 m_ScaledMeshDirty;
    UInt8 m_MeshWasModified;
};

int RegisterClass_MeshRenderer();

// World and local bounds of a game object from its renderer, else its mesh filter's mesh; a zero
// box and false when it has neither.
bool CalculateWorldAABB(Vorna::GameObject& gameObject, AABB& result);
bool CalculateLocalAABB(Vorna::GameObject& gameObject, AABB& result);
