#pragma once

#include <stdint.h>

#include "Runtime/Camera/Renderers/Renderer.h"
#include "Runtime/Geometry/AABB.h"
#include "Runtime/Utilities/LinkedList.h"
#include "Runtime/Utilities/dynamic_array.h"

class Mesh;
class SkinnedMeshRenderer;
class VBO;
class Matrix4x4f;
struct SkinMeshInfo;

// What a skinned renderer asks of a cloth on its game object: the skinned vertices of each cloth
// pass, and a sleep count (the cloth sleeps while it is not 0) kept by visibility.
class SkinnedClothTarget
{
public:
    virtual ~SkinnedClothTarget();
    // normals and tangents are null when the mesh lacks them; all share the stride.
    virtual void SetSkinnedVertices(const void* positions, const void* normals, const void* tangents, int stride) = 0;
    int sleepCount = 0;
    // The renderer whose cloth this is: either of the two may be freed first.
    SkinnedMeshRenderer* skinnedRenderer = nullptr;
};

// Draws a mesh whose vertices follow bone transforms, skinned on the processor once per frame
// into a vertex buffer of its own.
class SkinnedMeshRenderer : public Renderer
{
    REGISTER_DERIVED_CLASS(SkinnedMeshRenderer, Renderer)
    DECLARE_OBJECT_SERIALIZE(SkinnedMeshRenderer)

public:
    typedef dynamic_array<PPtr<Transform> > BoneArray;
    typedef ListNode<SkinnedMeshRenderer> SkinNode;

    enum SkinOptions
    {
        kSkinNoOptions = 0,
        kSkinCpuOutput = 1,
        kSkinTranslationOnlyRoot = 2,
    };

    SkinnedMeshRenderer(MemLabelId label, ObjectCreationMode mode);
    ~SkinnedMeshRenderer() override;

    void AwakeAfterLoad(int awakeMode) override;
    void Reset() override;
    void Deactivate(int operation) override;
    void UpdateTransformInfo() override;
    void TransformChanged() override;
    void Render(int subsetIndex, const ChannelAssigns& channels) override;

    void HandleBecameVisible();
    void HandleBecameInvisible();
    void HandleMeshDeleted() { m_CachedMesh = nullptr; m_MeshUserNode.remove_from_list(); }
    void HandleMeshModified() { m_MeshChanged = 1; }

    Mesh* GetMesh() const;
    void SetMesh(Mesh* mesh);
    Mesh* GetCachedMesh() const { return m_CachedMesh; }
    const BoneArray& GetBones() const { return m_Bones; }
    void SetBones(const BoneArray& bones);
    PPtr<Transform> GetRootBone() const { return m_RootBone; }
    void SetRootBone(PPtr<Transform> root) { m_RootBone = root; }
    int GetQuality() const { return m_Quality; }
    void SetQuality(int quality) { m_Quality = quality; }
    bool GetUpdateWhenOffscreen() const { return m_UpdateWhenOffscreen != 0; }
    void SetUpdateWhenOffscreen(bool update);
    void SetLocalAABB(const AABB& box);
    AABB GetLocalAABB();
    bool IsAABBDirty() const { return m_DirtyAABB != 0; }
    int GetBonesPerVertex() const;
    Transform* GetRootBoneTransform();
    void SetCloth(SkinnedClothTarget* cloth);
    SkinnedClothTarget* GetCloth() const { return m_Cloth; }
    bool IsInSkinList() const { return m_SkinNode.is_attached(); }
    VBO* GetSkinBuffer() const { return m_SkinBuffer; }

    // Bone i's local-to-world matrix, the identity where it does not resolve; false when none does.
    bool GetBoneWorldMatrices(Matrix4x4f* out, int count);
    bool GetBoneLocalMatrices(const Matrix4x4f& worldToLocal, Matrix4x4f* out, int count);
    // out[i] = root * (bone world i * bind pose i); false when no bone resolves.
    bool CalculateSkinningMatrices(const Matrix4x4f& root, Matrix4x4f* out, int count);
    // The mesh's bone boxes moved by the matrices; false without a usable skin.
    bool CalculateBoneBounds(const Matrix4x4f* matrices, MinMaxAABB& out);

    bool PrepareSkin(SkinMeshInfo& info, uint32_t channels, int options);
    void QueueSkinning(SkinMeshInfo& info, uint32_t job, int options);
    bool SkinImmediately(uint32_t channels);
    void SendVerticesToCloth(const SkinMeshInfo& info);

    // The frame's skinning of the skin list: the main pass skins renderers without a cloth into
    // their buffers, the cloth pass those with one into their processor-side buffers.
    static void UpdateAllSkinnedMeshes(bool mainPass);
    // Copies the cloth pass's output into the skin buffers.
    static void UploadSkinnedVertices();

    static void InitializeClass();
    static void CleanupClass();
    static void PostInitializeClass();

private:
    void UpdateCachedMesh();
    void UpdateSkinListMembership(bool active);
    bool BoneIndicesFit(Mesh& mesh, int boneCount) const;

    PPtr<Mesh> m_Mesh;
    Mesh* m_CachedMesh;
    BoneArray m_Bones;
    PPtr<Transform> m_RootBone;
    AABB m_AABB;
    SInt32 m_Quality;
    UInt8 m_UpdateWhenOffscreen;
    UInt8 m_DirtyAABB;
    UInt8 m_SkinVisible;
    VBO* m_SkinBuffer;
    dynamic_array<UInt8> m_CpuSkinBuffer;
    uint32_t m_ChannelMask;
    uint32_t m_MissingChannels;
    UInt8 m_MeshChanged;
    UInt8 m_NeedsSkin;
    SkinnedClothTarget* m_Cloth;
    ListNode<Object> m_MeshUserNode;
    SkinNode m_SkinNode;
};

int RegisterClass_SkinnedMeshRenderer();
