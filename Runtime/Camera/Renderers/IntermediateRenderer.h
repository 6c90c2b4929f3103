#pragma once

#include <stddef.h>

#include "Runtime/Allocator/dynamic_array.h"
#include "Runtime/Camera/Renderers/BaseRenderer.h"
#include "Runtime/Camera/Renderers/SceneNode.h"
#include "Runtime/Utilities/LinkedList.h"

class Mesh;

// A one-frame renderer that draws one sub-mesh of a mesh with one material at a fixed world
// matrix; it carries its own scene node (which never asks for the will-render message). The
// memory comes from one pool shared by all of them.
class IntermediateRenderer : public BaseRenderer
{
public:
    IntermediateRenderer(const Matrix4x4f& matrix, Mesh* mesh, PPtr<Vorna::Material> material, int layer, bool castShadows,
                         bool receiveShadows, int subMeshIndex);
    IntermediateRenderer(const Matrix4x4f& matrix, Mesh* mesh, const AABB& localBounds, PPtr<Vorna::Material> material, int layer,
                         bool castShadows, bool receiveShadows, int subMeshIndex);
    ~IntermediateRenderer() override;

    static void* operator new(size_t size);
    static void operator delete(void* block);

    void Render(int subsetIndex, const ChannelAssigns& channels) override;
    void UpdateTransformInfo() override {}
    UInt32 GetLayer() const override { return m_Layer; }
    int GetMaterialCount() const override { return 1; }
    PPtr<Vorna::Material> GetMaterial(int) const override { return m_Material; }
    UInt32 GetLayerMask() const { return m_Layer < 32 ? 1u << m_Layer : 0u; }

    // Null once the mesh was destroyed.
    Mesh* GetMesh() const { return m_MeshNode.is_attached() ? m_Mesh : nullptr; }
    int GetSubMeshIndex() const { return m_SubMeshIndex; }
    const SceneNode& GetSceneNode() const { return m_Node; }
    SceneNode& GetSceneNode() { return m_Node; }
    // The renderer keeps its own copy.
    void SetPropertyBlock(const MaterialPropertyBlock& block);

    // Blocks handed out by the pool and not yet returned.
    static size_t GetPoolLiveCount();
    static size_t GetPoolBubbleCount();

private:
    void Initialize(const Matrix4x4f& matrix, Mesh* mesh, const AABB& localBounds, int layer, bool castShadows, bool receiveShadows,
                    int subMeshIndex);

    SceneNode m_Node;
    ListNode<IntermediateRenderer> m_MeshNode;
    PPtr<Vorna::Material> m_Material;
    Mesh* m_Mesh;
    SInt32 m_Layer;
    SInt32 m_SubMeshIndex;
};

typedef dynamic_array<IntermediateRenderer*> IntermediateRenderers;

// Deletes the renderers from the first index on and shrinks the list to it.
void ClearIntermediateRenderers(IntermediateRenderers& renderers, size_t firstIndex = 0);
