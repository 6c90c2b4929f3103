/*
 * Keeps a mesh's geometry, bounds and serialised form consistent with each other, and hands
 * device-buffer and skin work to short-lived helper objects. On load, Transfer fills the
 * containers, directly or through CompressedMesh, then checks them; a mesh that fails is emptied
 * rather than kept half valid. AwakeAfterLoad then brings the device buffer up to date. An edit
 * goes in a fixed order: resize, write the channels, then SetChannelsDirty, which flags the
 * upload, drops derived data and messages the users. The users are told synchronously, so the data
 * has to be complete by then.
 */
#include "Runtime/Filters/Mesh/Mesh.h"

#include <stdio.h>
#include <string.h>
#include <string>

#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Filters/Mesh/CompressedMesh.h"
#include "Runtime/Filters/Mesh/Private/MeshDeviceBuffer.h"
#include "Runtime/Filters/Mesh/Private/MeshSkin.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Matrix3x3.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Math/Vector4.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{

// Lengths up to 1e-5, and NaN lengths, give the zero vector, so there is no division by zero or by
// a tiny number. (0, 3, 4) has length 5 and becomes (0, 0.6, 0.8).
Vector3f NormalizeSafeVector(const Vector3f& v)
{
    const float length = Magnitude(v);
    return length > 1e-5f ? v / length : Vector3f(0.0f, 0.0f, 0.0f);
}
} // namespace

// One function serves reading and writing, so the order and the names here are the stored layout.
// firstByte is an offset in bytes, whereas the counts are in elements.
template<class TransferFunction>
void SubMesh::Transfer(TransferFunction& transfer)
{
    transfer.TransferWithTypeString(firstByte, "firstByte", "UInt32");
    transfer.TransferWithTypeString(indexCount, "indexCount", "UInt32");
    transfer.TransferWithTypeString(isTriStrip, "isTriStrip", "UInt32");
    transfer.TransferWithTypeString(triangleCount, "triangleCount", "UInt32");
    transfer.TransferWithTypeString(firstVertex, "firstVertex", "UInt32");
    transfer.TransferWithTypeString(vertexCount, "vertexCount", "UInt32");
    transfer.Transfer(localAABB, "localAABB");
}

// A new mesh has one empty sub-mesh, the same state ClearLoadedGeometry restores. Both dirty flags
// start at 1, as they do after a read.
Mesh::Mesh(MemLabelId label, ObjectCreationMode mode)
    : NamedObject(label, mode), m_MeshCompression(0), m_MeshUsageFlags(0), m_IndexBuffer(0, kMemVertexData), m_SubMeshes(1, kMemGeometry),
      m_BindPose(0, kMemGeometry), m_BoneBoundsCache(0, kMemGeometry), m_Skin(0, kMemGeometry), m_Skin2Cache(0, kMemGeometry),
      m_Skin1Cache(0, kMemGeometry), m_MaxBoneIndex(-1), m_MinBoneIndex(0), m_LocalAABB(AABB::zero), m_PendingSkinJob(0),
      m_HasPendingSkinJob(0), m_SourceInstanceID(0), m_VBO(nullptr), m_VBOChannels(0), m_VBOMissingChannels(0), m_VerticesDirty(1),
      m_IndicesDirty(1), m_ColorsInDeviceOrder(0)
{
}

// The order matters: the device job is waited for before anything it may use goes away, and the
// users hear of the deletion while the mesh's data and their links still exist.
Mesh::~Mesh()
{
    WaitForPendingSkinning();
    NotifyUsers(kDidDeleteMesh);
    if (m_VBO != nullptr && IsGfxDevice())
        GetGfxDevice().DeleteVBO(m_VBO);
    m_VBO = nullptr;
    m_CollisionData.Cleanup();
    // The list holds nodes that the users handed in, so they are unlinked one by one and no node
    // is left pointing into a destroyed list.
    while (!m_ObjectUsers.empty())
        m_ObjectUsers.front().remove_from_list();
    m_IntermediateUsers.clear();
}

void Mesh::NotifyUsers(const MessageIdentifier& message)
{
    for (UserList::iterator i = m_ObjectUsers.begin(); i != m_ObjectUsers.end();)
    {
        Object* user = i->GetData();
        // Stepping on before the message is sent lets a user unlink its own node in reply without
        // breaking the walk.
        ++i;
        if (user == nullptr)
            continue;
        MessageData data = MessageData::FromObject(this, GetClassIDStatic());
        SendMessageToObject(*user, message, data);
    }
}

void Mesh::ThreadAwake()
{
    m_CollisionData.PrecookForUsage(*this);
}

void Mesh::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    m_CollisionData.AwakeFromLoad(awakeMode);
    // The buffer is created once and kept if the mesh awakes again. Without a graphics device the
    // pointer stays null.
    if (m_VBO == nullptr && IsGfxDevice())
        m_VBO = GetGfxDevice().CreateVBO();
    ClearSkinCaches();
    // All channels the mesh has are requested, so none should be missing and the output is not
    // looked at.
    uint32_t missing = 0;
    GetUpdatedVBO(m_VertexData.GetChannelMask(), missing);
}

// Blocks until the device has finished the recorded job. The flag is kept apart from the job
// number, so 0 is a usable number. With no device there is nothing to wait for and only the flag
// is cleared.
void Mesh::WaitForPendingSkinning()
{
    if (!m_HasPendingSkinJob)
        return;
    if (IsGfxDevice())
        GetGfxDevice().WaitForDeviceUse(m_PendingSkinJob);
    m_HasPendingSkinJob = 0;
}

// Returns only the channel bits that were added: with mask 0011 present and 0110 requested the
// result is 0100. A result of 0 therefore does not mean that nothing changed, since the count may
// differ or channels may have been dropped. Marking the mesh dirty and filling new channels are
// left to the caller.
uint32_t Mesh::ResizeVertices(uint32_t vertexCount, uint32_t channelMask, const StreamInfo* layout)
{
    const uint32_t current = m_VertexData.GetChannelMask();
    // With equal count and mask the present stream layout stays, even if the layout argument
    // describes another one.
    if (vertexCount == m_VertexData.GetVertexCount() && channelMask == current)
        return 0;
    WaitForPendingSkinning();
    m_VertexData.Resize(vertexCount, channelMask, layout);
    // A skin is either empty or has one record per vertex. Added records are all zero, and the
    // caches go because they are derived from the records; an empty skin stays empty.
    if (!m_Skin.empty() && m_Skin.size() != vertexCount)
    {
        m_Skin.resize_initialized(vertexCount, BoneInfluence());
        ClearSkinCaches();
    }
    return channelMask & ~current;
}

// Keeps the vertex count and lets VertexData choose the layout. Unlike ResizeVertices it messages
// the users itself, and only when the mask really changes.
uint32_t Mesh::ChangeChannels(uint32_t channelMask)
{
    const uint32_t current = m_VertexData.GetChannelMask();
    if (channelMask == current)
        return 0;
    WaitForPendingSkinning();
    m_VertexData.Resize(m_VertexData.GetVertexCount(), channelMask, nullptr);
    NotifyUsers(kDidModifyMesh);
    return channelMask & ~current;
}

// Writes defaults into a vertex range, touching only channels that are both requested and present,
// so the result of ResizeVertices can be passed as the mask.
void Mesh::FillDefaultChannels(uint32_t firstVertex, uint32_t count, uint32_t channelMask)
{
    const VertexData& vd = m_VertexData;
    channelMask &= vd.GetChannelMask();
    if (firstVertex >= vd.GetVertexCount())
        return;
    // Comparing with the remainder avoids overflow in firstVertex + count, and the return above
    // keeps the subtraction from wrapping. With 10 vertices, first 8 and count 5, two vertices are
    // filled.
    if (count > vd.GetVertexCount() - firstVertex)
        count = vd.GetVertexCount() - firstVertex;
    const Vector3f zero3(0.0f, 0.0f, 0.0f);
    if (channelMask & kVertexChannelMaskPosition)
    {
        StrideIterator<Vector3f> p = vd.GetChannelIterator<Vector3f>(kShaderChannelVertex);
        for (uint32_t i = 0; i < count; ++i)
            p[firstVertex + i] = zero3;
    }
    if (channelMask & kVertexChannelMaskNormal)
    {
        StrideIterator<Vector3f> n = vd.GetChannelIterator<Vector3f>(kShaderChannelNormal);
        for (uint32_t i = 0; i < count; ++i)
            n[firstVertex + i] = zero3;
    }
    if (channelMask & kVertexChannelMaskColor)
    {
        StrideIterator<ColorRGBA32> c = vd.GetChannelIterator<ColorRGBA32>(kShaderChannelColor);
        for (uint32_t i = 0; i < count; ++i)
            c[firstVertex + i] = ColorRGBA32(255, 255, 255, 255);
    }
    if (channelMask & kVertexChannelMaskTexCoord0)
    {
        StrideIterator<Vector2f> uv = vd.GetChannelIterator<Vector2f>(kShaderChannelTexCoord0);
        for (uint32_t i = 0; i < count; ++i)
            uv[firstVertex + i] = Vector2f(0.0f, 0.0f);
    }
    // Must come after the first UV set: when both sets are new, this copies the zeros just written
    // instead of unset memory. Without a first set the second becomes zero.
    if (channelMask & kVertexChannelMaskTexCoord1)
    {
        StrideIterator<Vector2f> uv2 = vd.GetChannelIterator<Vector2f>(kShaderChannelTexCoord1);
        StrideIterator<Vector2f> uv = vd.GetChannelIterator<Vector2f>(kShaderChannelTexCoord0);
        for (uint32_t i = 0; i < count; ++i)
            uv2[firstVertex + i] = uv.IsNull() ? Vector2f(0.0f, 0.0f) : uv[firstVertex + i];
    }
    if (channelMask & kVertexChannelMaskTangent)
    {
        StrideIterator<Vector4f> t = vd.GetChannelIterator<Vector4f>(kShaderChannelTangent);
        for (uint32_t i = 0; i < count; ++i)
            t[firstVertex + i] = Vector4f(0.0f, 0.0f, 0.0f, 0.0f);
    }
}

// Works through the default of the second UV set, which is a copy of the first. Does nothing when
// the mesh has no second set.
void Mesh::CopyUVs(uint32_t firstVertex, uint32_t count)
{
    FillDefaultChannels(firstVertex, count, kVertexChannelMaskTexCoord1);
}

void Mesh::SetChannelsDirty(uint32_t channelMask, bool indicesChanged)
{
    if (channelMask != 0)
        m_VerticesDirty = 1;
    if (indicesChanged)
        m_IndicesDirty = 1;
    // Collision data and bone bounds are dropped for new positions or indices only; a change of
    // colours or UVs keeps them.
    if ((channelMask & kVertexChannelMaskPosition) || indicesChanged)
    {
        m_CollisionData.MarkDirty();
        m_BoneBoundsCache.clear();
    }
    NotifyUsers(kDidModifyMesh);
}

void Mesh::SetBounds(const AABB& bounds)
{
    m_LocalAABB = bounds;
    NotifyUsers(kDidModifyBounds);
}

// Sends no message, which leaves that to RecalculateBounds or another caller. The mesh box takes
// in every vertex, the sub-mesh boxes only vertices their indices use, so an unused vertex can
// make the mesh box larger than all of them together.
void Mesh::CalculateBounds()
{
    StrideIterator<Vector3f> p = m_VertexData.GetChannelIterator<Vector3f>(kShaderChannelVertex);
    const uint32_t count = m_VertexData.GetVertexCount();
    if (p.IsNull() || count == 0)
        m_LocalAABB = AABB::zero;
    else
    {
        MinMaxAABB box;
        for (uint32_t i = 0; i < count; ++i)
            box.Encapsulate(p[i]);
        m_LocalAABB = AABB(box.GetCenter(), box.GetExtent());
    }
    for (int s = 0; s < GetSubMeshCount(); ++s)
        RecalculateSubMeshBounds(s);
}

void Mesh::RecalculateBounds()
{
    CalculateBounds();
    NotifyUsers(kDidModifyBounds);
}

// The sub-mesh must exist, because it is looked up before GetSubMeshIndices checks the number.
void Mesh::RecalculateSubMeshBounds(int subMesh)
{
    SubMesh& sub = m_SubMeshes[subMesh];
    StrideIterator<Vector3f> p = m_VertexData.GetChannelIterator<Vector3f>(kShaderChannelVertex);
    const UInt16* indices = GetSubMeshIndices(subMesh);
    MinMaxAABB box;
    bool any = false;
    for (uint32_t i = 0; indices != nullptr && !p.IsNull() && i < sub.indexCount; ++i)
    {
        // An index past the vertices is skipped, not read, so one bad index does not spoil the
        // box.
        if (indices[i] >= m_VertexData.GetVertexCount())
            continue;
        box.Encapsulate(p[indices[i]]);
        any = true;
    }
    // If no index contributed, the box was never filled and has no usable centre or extent, hence
    // the zero box.
    sub.localAABB = any ? AABB(box.GetCenter(), box.GetExtent()) : AABB::zero;
}

void Mesh::UpdateSubMeshBounds(int subMesh)
{
    RecalculateSubMeshBounds(subMesh);
    NotifyUsers(kDidModifyBounds);
}

// Null for a number out of range or an empty index buffer. Otherwise pair the pointer with the
// sub-mesh's indexCount, since for an empty last sub-mesh it can point to the buffer's end.
const UInt16* Mesh::GetSubMeshIndices(int subMesh) const
{
    if (subMesh < 0 || subMesh >= GetSubMeshCount() || m_IndexBuffer.empty())
        return nullptr;
    // The offset is added before the cast because it is in bytes: firstByte 12 leads to index 6,
    // not index 12.
    return reinterpret_cast<const UInt16*>(m_IndexBuffer.data() + m_SubMeshes[subMesh].firstByte);
}

void Mesh::CopyTransformedFrom(Mesh& source, const Matrix4x4f& matrix)
{
    const VertexData& sv = source.m_VertexData;
    const uint32_t count = sv.GetVertexCount();
    const uint32_t channels = sv.GetChannelMask();
    // Comes before the destination iterators are fetched, since resizing may replace the storage
    // they point into.
    ResizeVertices(count, channels, sv.GetStreams());
    const VertexData& dv = m_VertexData;

    StrideIterator<Vector3f> sp = sv.GetChannelIterator<Vector3f>(kShaderChannelVertex);
    StrideIterator<Vector3f> dp = dv.GetChannelIterator<Vector3f>(kShaderChannelVertex);
    for (uint32_t i = 0; !sp.IsNull() && i < count; ++i)
        dp[i] = matrix.MultiplyPoint3(sp[i]);

    // The inverse transpose keeps normals perpendicular to their surface under uneven scale. For a
    // scale of (2, 1, 1) the normal (1, 1, 0) turns into (0.5, 1, 0), about (0.45, 0.89, 0) once
    // normalised.
    Matrix3x3f normalMatrix(matrix);
    normalMatrix.InvertTranspose();
    StrideIterator<Vector3f> sn = sv.GetChannelIterator<Vector3f>(kShaderChannelNormal);
    StrideIterator<Vector3f> dn = dv.GetChannelIterator<Vector3f>(kShaderChannelNormal);
    for (uint32_t i = 0; !sn.IsNull() && i < count; ++i)
        dn[i] = NormalizeSafeVector(normalMatrix.MultiplyVector3(sn[i]));
    StrideIterator<Vector4f> st = sv.GetChannelIterator<Vector4f>(kShaderChannelTangent);
    StrideIterator<Vector4f> dt = dv.GetChannelIterator<Vector4f>(kShaderChannelTangent);
    for (uint32_t i = 0; !st.IsNull() && i < count; ++i)
    {
        const Vector4f& t = st[i];
        const Vector3f xyz = NormalizeSafeVector(normalMatrix.MultiplyVector3(Vector3f(t.x, t.y, t.z)));
        dt[i] = Vector4f(xyz.x, xyz.y, xyz.z, t.w);
    }

    m_IndexBuffer = source.m_IndexBuffer;
    m_SubMeshes = source.m_SubMeshes;
    // Replaces whatever the resize made of the old skin, so the record count again follows the
    // source.
    m_Skin = source.m_Skin;
    // Colours and UVs do not depend on the matrix and are copied as they are. The channel tables
    // of both sides are passed because the two layouts may differ.
    CopyVertexChannels(sv.GetDataPtr(), count, sv.GetChannels(), dv.GetDataPtr(), dv.GetChannels(),
                       channels & (kVertexChannelMaskColor | kVertexChannelMaskTexCoord0 | kVertexChannelMaskTexCoord1));
    // The colour bytes were copied unconverted, so the flag describing their order has to come
    // with them.
    m_ColorsInDeviceOrder = source.m_ColorsInDeviceOrder;
    m_LocalAABB = source.m_LocalAABB;
    SetChannelsDirty(channels, true);
    ClearSkinCaches();
}

// Swapping with a local hands it the old vertex storage, which is released on return. The result
// passes the tests of ValidateLoadedData: one sub-mesh at byte 0 with no indices, and an empty
// buffer.
void Mesh::ClearLoadedGeometry()
{
    VertexData empty;
    m_VertexData.Swap(empty);
    m_IndexBuffer.clear();
    m_SubMeshes.clear();
    m_SubMeshes.push_back(SubMesh());
    m_Skin.clear();
}

// The tests run in sequence and the first failure is the one reported; later tests are skipped, as
// they rely on the earlier ones. On failure the geometry is cleared, so callers may go on using
// the mesh.
bool Mesh::ValidateLoadedData()
{
    const uint32_t vertexCount = m_VertexData.GetVertexCount();
    const char* problem = nullptr;
    char detail[160] = "";
    uint64_t expected = 0;
    // Keeps each valid index within 16 bits: with 65535 vertices the largest is 65534.
    if (vertexCount > kMaxVertexCount)
    {
        problem = "the vertex count exceeds 65535";
        snprintf(detail, sizeof(detail), " (%u vertices)", vertexCount);
    }
    for (int s = 0; s < GetSubMeshCount() && problem == nullptr; ++s)
    {
        const SubMesh& sub = m_SubMeshes[s];
        // Computed in 64 bits, because an indexCount of 0x80000000 doubled in 32 bits would wrap
        // to 0 and pass.
        const uint64_t end = uint64_t(sub.firstByte) + 2 * uint64_t(sub.indexCount);
        // Sub-meshes must fill the buffer in order, without gaps or overlaps. With 6 and 3 indices
        // they cover bytes 0 to 12 and 12 to 18, so the second needs firstByte 12.
        if (sub.firstByte != expected || end > m_IndexBuffer.size())
        {
            problem = "a sub-mesh lies outside the index buffer";
            snprintf(detail, sizeof(detail), " (sub-mesh %d: bytes %u to %llu of %zu)", s, sub.firstByte, (unsigned long long)end,
                     m_IndexBuffer.size());
        }
        else if (sub.indexCount != 0 && uint64_t(sub.firstVertex) + sub.vertexCount > vertexCount)
        {
            // Only reached for sub-meshes with indices; the vertex range of an empty one is not
            // tested.
            problem = "a sub-mesh's vertex range exceeds the vertices";
            snprintf(detail, sizeof(detail), " (sub-mesh %d: vertices %u to %llu of %u)", s, sub.firstVertex,
                     (unsigned long long)sub.firstVertex + sub.vertexCount, vertexCount);
        }
        expected = end;
    }
    // Catches bytes left over after the last sub-mesh. In the example above the buffer must hold
    // exactly 18.
    if (problem == nullptr && expected != m_IndexBuffer.size())
    {
        problem = "the index buffer is not the sub-meshes' indices";
        snprintf(detail, sizeof(detail), " (%llu bytes in sub-meshes, %zu in the buffer)", (unsigned long long)expected, m_IndexBuffer.size());
    }
    if (problem == nullptr && !CheckIndices())
        problem = "an index refers past the vertices";
    if (problem == nullptr && !m_Skin.empty() && m_Skin.size() != vertexCount)
    {
        problem = "the skin does not have one record per vertex";
        snprintf(detail, sizeof(detail), " (%zu records, %u vertices)", m_Skin.size(), vertexCount);
    }
    if (problem == nullptr)
        return true;
    LogStringMode(std::string("Mesh data is refused: ") + problem + detail + ". The mesh \"" + GetName() + "\" is loaded empty.", kError, GetInstanceID());
    ClearLoadedGeometry();
    return false;
}

// Tests the whole buffer rather than one sub-mesh. An empty buffer passes, even with no vertices.
bool Mesh::CheckIndices() const
{
    const UInt16* indices = reinterpret_cast<const UInt16*>(m_IndexBuffer.data());
    const size_t count = m_IndexBuffer.size() / 2;
    const uint32_t vertexCount = m_VertexData.GetVertexCount();
    for (size_t i = 0; i < count; ++i)
    {
        UInt16 index;
        // The buffer is an array of bytes, and memcpy reads an index from it without relying on
        // alignment.
        memcpy(&index, indices + i, sizeof(index));
        if (index >= vertexCount)
            return false;
    }
    return true;
}

// The sub-meshes and the compression level go first, since on reading the level just read picks
// the branch below. Both branches transfer the same names in the same order, so the layout does
// not depend on the level.
template<class TransferFunction>
void Mesh::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.SetVersion(6);
    transfer.Transfer(m_SubMeshes, "m_SubMeshes");
    transfer.Transfer(m_MeshCompression, "m_MeshCompression");
    transfer.Align();

    if (m_MeshCompression == 0)
    {
        transfer.Transfer(m_IndexBuffer, "m_IndexBuffer");
        transfer.Transfer(m_Skin, "m_Skin");
        transfer.Transfer(m_BindPose, "m_BindPose");
        transfer.Transfer(m_VertexData, "m_VertexData");
    }
    else
    {
        IndexContainer indices(0, kMemVertexDataTemp);
        BoneInfluenceContainer skin(0, kMemVertexDataTemp);
        VertexData vertices;
        transfer.Transfer(indices, "m_IndexBuffer");
        transfer.Transfer(skin, "m_Skin");
        transfer.Transfer(m_BindPose, "m_BindPose");
        transfer.Transfer(vertices, "m_VertexData");
    }

    // Transferred at level 0 too, then empty. Packing has to precede the transfer and unpacking
    // has to follow it.
    CompressedMesh compressed;
    if (transfer.IsWriting() && m_MeshCompression != 0)
        compressed.Compress(*this, m_MeshCompression);
    transfer.Transfer(compressed, "m_CompressedMesh");
    bool decompressed = true;
    if (transfer.IsReading() && m_MeshCompression != 0)
        decompressed = compressed.Decompress(*this);

    transfer.Transfer(m_LocalAABB, "m_LocalAABB");
    transfer.TransferWithTypeString(m_MeshUsageFlags, "m_MeshUsageFlags", "int");

    if (transfer.IsReading())
    {
        m_ColorsInDeviceOrder = 0;
        // Whatever was derived from the previous contents no longer applies: the device copy must
        // be refilled, and the bone bounds and skin caches rebuilt on demand.
        m_VerticesDirty = 1;
        m_IndicesDirty = 1;
        m_BoneBoundsCache.clear();
        ClearSkinCaches();
        if (decompressed)
            ValidateLoadedData();
        else
        {
            LogStringMode(std::string("Mesh data is refused: the compressed mesh does not hold what its counts say. The mesh \"") +
                              GetName() + "\" is loaded empty.", kError, GetInstanceID());
            // A failed Decompress may already have replaced the index buffer, so the partial
            // result is cleared too.
            ClearLoadedGeometry();
        }
    }
}

IMPLEMENT_CLASS(Mesh)
IMPLEMENT_OBJECT_SERIALIZE(Mesh)

Vector3f TriangleNormal(const Vector3f& a, const Vector3f& b, const Vector3f& c)
{
    // The length is twice the triangle's area, so summing these weights larger triangles more.
    // (0,0,0), (1,0,0), (0,1,0) gives (0,0,1) for an area of 0.5; swapping two corners flips the
    // sign, and a degenerate triangle gives zero.
    return Cross(b - a, c - a);
}

// The device buffer's work, done by the mesh's device mirror.

VBO* Mesh::GetUpdatedVBO(uint32_t requestedChannels, uint32_t& missingChannels)
{
    // The helper lives for this one call, so anything that must last, such as the buffer pointer
    // and the dirty flags, is held in the mesh, which the helper reaches as a friend.
    return MeshDeviceBuffer(*this).GetUpdatedVBO(requestedChannels, missingChannels);
}

bool Mesh::CopyToVBO(uint32_t channelMask, uint32_t& missingChannels, VBO& target)
{
    return MeshDeviceBuffer(*this).CopyToVBO(channelMask, missingChannels, target);
}

void Mesh::PrepareChannelsForDevice(uint32_t channelMask)
{
    MeshDeviceBuffer(*this).PrepareChannelsForDevice(channelMask);
}

void Mesh::FillVertexUploadData(VertexUploadData& data, uint32_t channelMask, uint32_t& missingChannels)
{
    MeshDeviceBuffer(*this).FillVertexUploadData(data, channelMask, missingChannels);
}

void Mesh::GetIndexUploadData(IndexUploadData& data) const
{
    // The cast is there because the helper is built on a non-const mesh. This method stays truly
    // const only as long as the helper's call changes nothing.
    MeshDeviceBuffer(const_cast<Mesh&>(*this)).GetIndexUploadData(data);
}

// The skin's work, done by the mesh's skin.

void Mesh::ClearSkinCaches()
{
    // Needed after every direct change to m_Skin, including one made through GetSkinForWriting, or
    // the caches keep describing the old records.
    MeshSkin(*this).ClearSkinCaches();
}

const void* Mesh::GetSkinInfluences(int bonesPerVertex)
{
    return MeshSkin(*this).GetSkinInfluences(bonesPerVertex);
}

int Mesh::GetMaxBoneIndex()
{
    return MeshSkin(*this).GetMaxBoneIndex();
}

int Mesh::GetMinBoneIndex()
{
    return MeshSkin(*this).GetMinBoneIndex();
}

const Mesh::BoneBoundsContainer& Mesh::GetBoneBounds()
{
    // The helper is gone when this returns, so the reference has to name storage in the mesh. Take
    // it anew after an edit, as SetChannelsDirty clears m_BoneBoundsCache.
    return MeshSkin(*this).GetBoneBounds();
}
