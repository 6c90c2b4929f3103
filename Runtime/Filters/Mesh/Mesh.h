#pragma once

#include <stdint.h>
#include <vector>

#include "Runtime/Allocator/dynamic_array.h"
#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/Filters/Mesh/CollisionMeshData.h"
#include "Runtime/Filters/Mesh/VertexData.h"
#include "Runtime/Geometry/AABB.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Utilities/LinkedList.h"

class IntermediateRenderer;
class MessageIdentifier;
class VBO;
struct ColorRGBAf;
struct ColorRGBA32;
struct Vector2f;
struct Vector4f;

// One range of the index buffer drawn with one material.
struct SubMesh
{
    DECLARE_SERIALIZE_NO_PPTR(SubMesh)
public:
    SubMesh() : firstByte(0), indexCount(0), isTriStrip(0), triangleCount(0), firstVertex(0), vertexCount(0), localAABB(AABB::zero) {}

    UInt32 firstByte;
    UInt32 indexCount;
    UInt32 isTriStrip;
    UInt32 triangleCount; // non-degenerate triangles of a strip
    UInt32 firstVertex;
    UInt32 vertexCount;
    AABB localAABB;
};

// Four weights and the bind poses they select; 32 bytes in memory and in files.
struct BoneInfluence
{
    float weight[4];
    SInt32 boneIndex[4];
};

// The two strongest influences, weights renormalised to sum 1.
struct BoneInfluence2
{
    float weight[2];
    SInt32 boneIndex[2];
};

template<> struct SerializeTraits<BoneInfluence>
{
    typedef BoneInfluence value_type;
    static const char* GetTypeString(const void*) { return "BoneInfluence"; }
    static constexpr bool MightContainPPtr() { return false; }
    static constexpr bool AllowTransferOptimization() { return true; }
    template<class TransferFunction>
    static void Transfer(BoneInfluence& data, TransferFunction& transfer)
    {
        transfer.Transfer(data.weight[0], "weight[0]");
        transfer.Transfer(data.weight[1], "weight[1]");
        transfer.Transfer(data.weight[2], "weight[2]");
        transfer.Transfer(data.weight[3], "weight[3]");
        transfer.Transfer(data.boneIndex[0], "boneIndex[0]");
        transfer.Transfer(data.boneIndex[1], "boneIndex[1]");
        transfer.Transfer(data.boneIndex[2], "boneIndex[2]");
        transfer.Transfer(data.boneIndex[3], "boneIndex[3]");
    }
};

// Flags of Mesh::SetSubMeshIndices.
enum
{
    kMeshIndices16Bit = 0x01,
    kMeshIndicesStrip = 0x02,
    kMeshIndicesRebuildCollision = 0x04,
    kMeshIndicesWholeMeshRange = 0x10,
};

// The triangle-mesh asset (class ID 43): vertex channels, 16-bit indices in sub-meshes, skin,
// bind poses and bounds, mirrored into one device vertex buffer. The mesh keeps the data and its
// vertex channels; its sub-meshes' indices, its skin and its device mirror are worked on by classes
// of their own that it hands those jobs to.
class Mesh : public NamedObject
{
    REGISTER_DERIVED_CLASS(Mesh, NamedObject)
    DECLARE_OBJECT_SERIALIZE(Mesh)

public:
    typedef dynamic_array<UInt8> IndexContainer;
    typedef dynamic_array<SubMesh> SubMeshContainer;
    typedef dynamic_array<Matrix4x4f> MatrixContainer;
    typedef dynamic_array<BoneInfluence> BoneInfluenceContainer;
    typedef dynamic_array<MinMaxAABB> BoneBoundsContainer;
    typedef List<ListNode<Object> > UserList;

    enum { kMaxVertexCount = 65535 };

    Mesh(MemLabelId label, ObjectCreationMode mode);
    ~Mesh() override;

    void AwakeAfterLoad(int awakeMode) override;
    void ThreadAwake() override;
    bool IsGarbageCollectionLeaf() const override { return true; }
    int GetRuntimeMemorySize() const override { return 0; }

    // Data model and engine operations.
    const VertexData& GetVertexData() const { return m_VertexData; }
    uint32_t GetVertexCount() const { return m_VertexData.GetVertexCount(); }
    uint32_t GetAvailableChannels() const { return m_VertexData.GetChannelMask(); }
    int GetSubMeshCount() const { return int(m_SubMeshes.size()); }
    const SubMesh& GetSubMesh(int index) const { return m_SubMeshes[index]; }
    const IndexContainer& GetIndexBuffer() const { return m_IndexBuffer; }
    const BoneInfluenceContainer& GetSkin() const { return m_Skin; }
    const MatrixContainer& GetBindposes() const { return m_BindPose; }
    const AABB& GetBounds() const { return m_LocalAABB; }
    // Whole-buffer writers (the combiners); the caller marks the mesh dirty when done.
    IndexContainer& GetIndexBufferForWriting() { return m_IndexBuffer; }
    SubMeshContainer& GetSubMeshesForWriting() { return m_SubMeshes; }
    BoneInfluenceContainer& GetSkinForWriting() { return m_Skin; }
    MatrixContainer& GetBindposesForWriting() { return m_BindPose; }
    int GetMeshCompression() const { return m_MeshCompression; }
    void SetMeshCompression(int level) { m_MeshCompression = UInt8(level); }
    int GetMeshUsageFlags() const { return m_MeshUsageFlags; }
    void SetMeshUsageFlags(int flags) { m_MeshUsageFlags = flags; }
    SInt32 GetSourceInstanceID() const { return m_SourceInstanceID; }
    bool IsCollisionDataDirty() const { return m_CollisionData.IsDirty(); }
    CollisionMeshData& GetCollisionData() { return m_CollisionData; }

    // Returns the channels added.
    uint32_t ResizeVertices(uint32_t vertexCount, uint32_t channelMask, const StreamInfo* layout = nullptr);
    uint32_t ChangeChannels(uint32_t channelMask);
    void FillDefaultChannels(uint32_t firstVertex, uint32_t count, uint32_t channelMask);
    void SetChannelsDirty(uint32_t channelMask, bool indicesChanged);

    void SetBounds(const AABB& bounds);
    void RecalculateBounds();
    void CalculateBounds();
    void RecalculateSubMeshBounds(int subMesh);
    void UpdateSubMeshBounds(int subMesh);

    // 1: bone index per vertex (int), 2: BoneInfluence2, 4: BoneInfluence; null for none.
    const void* GetSkinInfluences(int bonesPerVertex);
    int GetMaxBoneIndex();
    // The smallest bone index of any influence (0 without skin).
    int GetMinBoneIndex();
    const BoneBoundsContainer& GetBoneBounds();
    void ClearSkinCaches();

    // Device users record what the device must finish before the mesh changes.
    void SetPendingSkinJob(uint32_t job) { m_PendingSkinJob = job; m_HasPendingSkinJob = 1; }
    void WaitForPendingSkinning();
    void CopyTransformedFrom(Mesh& source, const Matrix4x4f& matrix);

    // Users get "OnDidModifyMesh", "OnDidModifyMeshBounds" and "OnDidModifyMeshDelete".
    void AddObjectUser(ListNode<Object>& node) { m_ObjectUsers.push_back(node); }
    void RemoveObjectUser(ListNode<Object>& node) { node.remove_from_list(); }
    // One-frame renderers drawing this mesh; destruction unlinks them, so they forget the mesh.
    void AddIntermediateUser(ListNode<IntermediateRenderer>& node) { m_IntermediateUsers.push_back(node); }

    // Device buffer.
    VBO* GetUpdatedVBO(uint32_t requestedChannels, uint32_t& missingChannels);
    bool CopyToVBO(uint32_t channelMask, uint32_t& missingChannels, VBO& target);
    void PrepareChannelsForDevice(uint32_t channelMask);
    void FillVertexUploadData(VertexUploadData& data, uint32_t channelMask, uint32_t& missingChannels);
    void GetIndexUploadData(IndexUploadData& data) const;
    VBO* GetSharedVBO() const { return m_VBO; }
    uint32_t GetVBOChannels() const { return m_VBOChannels; }

    // Editing; every refusal logs its message and leaves the mesh unchanged.
    void SetVertices(const Vector3f* vertices, uint32_t count);
    void SetNormals(const Vector3f* normals, uint32_t count);
    void SetTangents(const Vector4f* tangents, uint32_t count);
    void SetUVs(int uvIndex, const Vector2f* uvs, uint32_t count);
    void SetColors(const ColorRGBAf* colors, uint32_t count);
    void SetColors32(const ColorRGBA32* colors, uint32_t count);
    // Vertex-count copies of a channel; empty when absent.
    void GetVertices(std::vector<Vector3f>& out) const;
    void GetNormals(std::vector<Vector3f>& out) const;
    void GetTangents(std::vector<Vector4f>& out) const;
    void GetUVs(int uvIndex, std::vector<Vector2f>& out) const;
    void GetColors(std::vector<ColorRGBAf>& out) const;
    void GetColors32(std::vector<ColorRGBA32>& out) const;
    // Copies uv into uv2 for the range (used by channel defaults).
    void CopyUVs(uint32_t firstVertex, uint32_t count);

    bool SetSubMeshIndices(const void* indices, uint32_t count, int subMesh, int flags);
    bool SetSubMeshTriangles(const SInt32* indices, uint32_t count, int subMesh, bool strip);
    bool SetSubMeshTriangles16(const UInt16* indices, uint32_t count, int subMesh, bool strip);
    void SetSubMeshCount(int count);
    void RecalculateSubMeshVertexRange(int subMesh);
    // Strips come back as lists without their degenerate triangles.
    void GetTriangles(std::vector<UInt32>& out) const;
    bool GetSubMeshTriangles(int subMesh, std::vector<UInt32>& out) const;
    bool GetTriangleStrip(int subMesh, std::vector<UInt32>& out) const;
    bool GetTriangle(uint32_t triangle, UInt32 out[3]) const;
    uint32_t GetTotalIndexCount() const { return uint32_t(m_IndexBuffer.size() / 2); }
    const UInt16* GetSubMeshIndices(int subMesh) const;
    // Every index below the vertex count.
    bool CheckIndices() const;

    bool SetBoneWeights(const BoneInfluence* weights, uint32_t count);
    void SetBindposes(const Matrix4x4f* poses, uint32_t count);
    void RecalculateNormals();
    void Optimize();
    void Clear(bool keepVertexLayout);

private:
    friend class CompressedMesh;
    friend class MeshDeviceBuffer;
    friend class MeshIndices;
    friend class MeshSkin;
    friend Mesh* CreateMeshInstance(Mesh* mesh, Object* owner);

    void NotifyUsers(const MessageIdentifier& message);
    template<class T> void SetChannel(int channel, const T* data, uint32_t count, const char* name);
    template<class T> void ExtractChannel(int channel, std::vector<T>& out) const;
    // Refuses what a loaded uncompressed mesh must not hold; true when it was valid.
    bool ValidateLoadedData();
    void ClearLoadedGeometry();

    VertexData m_VertexData;
    UInt8 m_MeshCompression;
    SInt32 m_MeshUsageFlags;
    IndexContainer m_IndexBuffer;
    SubMeshContainer m_SubMeshes;
    MatrixContainer m_BindPose;
    BoneBoundsContainer m_BoneBoundsCache;
    BoneInfluenceContainer m_Skin;
    dynamic_array<BoneInfluence2> m_Skin2Cache;
    dynamic_array<SInt32> m_Skin1Cache;
    SInt32 m_MaxBoneIndex;
    SInt32 m_MinBoneIndex;
    AABB m_LocalAABB;
    CollisionMeshData m_CollisionData;
    UserList m_ObjectUsers;
    List<ListNode<IntermediateRenderer> > m_IntermediateUsers;
    uint32_t m_PendingSkinJob;
    UInt8 m_HasPendingSkinJob;
    SInt32 m_SourceInstanceID;
    VBO* m_VBO;
    uint32_t m_VBOChannels;
    uint32_t m_VBOMissingChannels;
    UInt8 m_VerticesDirty;
    UInt8 m_IndicesDirty;
    UInt8 m_ColorsInDeviceOrder;
};

int RegisterClass_Mesh();

// The owner's own copy of a shared mesh: the mesh itself when it already is one, else a copy
// named "<source> Instance" (a new empty mesh without a source).
Mesh* CreateMeshInstance(Mesh* mesh, Object* owner);

// (b - a) x (c - a), not normalised.
Vector3f TriangleNormal(const Vector3f& a, const Vector3f& b, const Vector3f& c);
// Per-vertex sums of the normals of the triangles using them, normalised.
void RecalculateVertexNormals(Vector3f* normals, const Vector3f* positions, uint32_t vertexCount, const UInt32* indices, uint32_t indexCount);
