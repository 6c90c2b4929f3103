#include "Runtime/Filters/Mesh/Mesh.h"

#include <math.h>
#include <string.h>
#include <string>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Filters/Mesh/TriangleStripifier.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Math/Vector4.h"
#include "Runtime/Persistence/TransferUtility.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
void LogMeshError(const std::string& message, const Object* context)
{
    LogStringMode(message, kError, context ? context->GetInstanceID() : 0);
}

uint32_t CountNonDegenerateWindows(const UInt16* indices, uint32_t count)
{
    return CountStripTriangles(indices, count);
}
} // namespace

void Mesh::SetVertices(const Vector3f* vertices, uint32_t count)
{
    if (count >= 65536)
    {
        LogMeshError("Mesh.vertices is too large. A mesh may not have more than 65000 vertices.", this);
        return;
    }
    const uint32_t oldCount = m_VertexData.GetVertexCount();
    if (count < oldCount)
    {
        const UInt16* indices = reinterpret_cast<const UInt16*>(m_IndexBuffer.data());
        for (size_t i = 0; i < m_IndexBuffer.size() / 2; ++i)
        {
            if (indices[i] >= count)
            {
                LogMeshError("Mesh.vertices is too small. The supplied vertex array has less vertices than are referenced by the triangles array.",
                             this);
                return;
            }
        }
    }
    WaitForPendingSkinning();
    const uint32_t channels = m_VertexData.GetChannelMask();
    if (count != oldCount || !(channels & kVertexChannelMaskPosition))
    {
        ResizeVertices(count, channels | kVertexChannelMaskPosition);
        if (oldCount != 0 && count > oldCount)
            FillDefaultChannels(oldCount, count - oldCount, channels & ~kVertexChannelMaskPosition);
    }
    StrideIterator<Vector3f> p = m_VertexData.GetChannelIterator<Vector3f>(kShaderChannelVertex);
    for (uint32_t i = 0; i < count && vertices != nullptr; ++i)
        p[i] = vertices[i];
    SetChannelsDirty(kVertexChannelMaskPosition, false);
    if (count != oldCount)
        RecalculateBounds();
}

template<class T>
void Mesh::SetChannel(int channel, const T* data, uint32_t count, const char* name)
{
    WaitForPendingSkinning();
    if (data == nullptr)
        count = 0;
    const uint32_t bit = 1u << channel;
    if (count != 0 && count != m_VertexData.GetVertexCount())
    {
        LogMeshError(std::string("Mesh.") + name + " is out of bounds. The supplied array needs to be the same size as the Mesh.vertices array.", this);
        return;
    }
    if (count != 0)
    {
        if (!m_VertexData.HasChannel(channel))
            ChangeChannels(m_VertexData.GetChannelMask() | bit);
        StrideIterator<T> out = m_VertexData.GetChannelIterator<T>(channel);
        for (uint32_t i = 0; i < count; ++i)
            out[i] = data[i];
    }
    else
        ChangeChannels(m_VertexData.GetChannelMask() & ~bit);
    SetChannelsDirty(bit, false);
}

void Mesh::SetNormals(const Vector3f* normals, uint32_t count)
{
    SetChannel(kShaderChannelNormal, normals, count, "normals");
}

void Mesh::SetTangents(const Vector4f* tangents, uint32_t count)
{
    SetChannel(kShaderChannelTangent, tangents, count, "tangents");
}

void Mesh::SetUVs(int uvIndex, const Vector2f* uvs, uint32_t count)
{
    if (uvIndex == 0)
        SetChannel(kShaderChannelTexCoord0, uvs, count, "uv");
    else if (uvIndex == 1)
        SetChannel(kShaderChannelTexCoord1, uvs, count, "uv2");
}

void Mesh::SetColors(const ColorRGBAf* colors, uint32_t count)
{
    std::vector<ColorRGBA32> converted;
    if (colors != nullptr)
    {
        converted.reserve(count);
        for (uint32_t i = 0; i < count; ++i)
            converted.push_back(ColorRGBA32(colors[i]));
    }
    SetChannel(kShaderChannelColor, converted.empty() ? nullptr : converted.data(), uint32_t(converted.size()), "colors");
}

void Mesh::SetColors32(const ColorRGBA32* colors, uint32_t count)
{
    SetChannel(kShaderChannelColor, colors, count, "colors");
}

template<class T>
void Mesh::ExtractChannel(int channel, std::vector<T>& out) const
{
    out.clear();
    StrideIterator<T> in = m_VertexData.GetChannelIterator<T>(channel);
    if (in.IsNull())
        return;
    out.resize(m_VertexData.GetVertexCount());
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = in[i];
}

void Mesh::GetVertices(std::vector<Vector3f>& out) const { ExtractChannel(kShaderChannelVertex, out); }
void Mesh::GetNormals(std::vector<Vector3f>& out) const { ExtractChannel(kShaderChannelNormal, out); }
void Mesh::GetTangents(std::vector<Vector4f>& out) const { ExtractChannel(kShaderChannelTangent, out); }
void Mesh::GetUVs(int uvIndex, std::vector<Vector2f>& out) const
{
    if (uvIndex == 0 || uvIndex == 1)
        ExtractChannel(uvIndex == 0 ? kShaderChannelTexCoord0 : kShaderChannelTexCoord1, out);
    else
        out.clear();
}
void Mesh::GetColors32(std::vector<ColorRGBA32>& out) const { ExtractChannel(kShaderChannelColor, out); }

void Mesh::GetColors(std::vector<ColorRGBAf>& out) const
{
    std::vector<ColorRGBA32> colors;
    GetColors32(colors);
    out.clear();
    out.reserve(colors.size());
    for (const ColorRGBA32& c : colors)
        out.push_back(ColorRGBAf(c));
}

bool Mesh::SetSubMeshIndices(const void* indices, uint32_t count, int subMesh, int flags)
{
    if (indices == nullptr && count != 0)
    {
        LogMeshError("failed setting triangles. triangles is NULL", this);
        return false;
    }
    if (subMesh < 0 || subMesh >= GetSubMeshCount())
    {
        LogMeshError("Failed setting triangles. Submesh index is out of bounds.", this);
        return false;
    }
    const bool strip = (flags & kMeshIndicesStrip) != 0;
    if (!strip && count % 3 != 0)
    {
        LogMeshError("Failed setting triangles. The number of supplied triangle indices must be a multiple of 3.", this);
        return false;
    }
    const bool sixteen = (flags & kMeshIndices16Bit) != 0;
    const uint32_t vertexCount = m_VertexData.GetVertexCount();
    for (uint32_t i = 0; i < count; ++i)
    {
        const uint32_t index = sixteen ? static_cast<const UInt16*>(indices)[i] : static_cast<const UInt32*>(indices)[i];
        if (index >= vertexCount)
        {
            LogMeshError("Failed setting triangles. Some indices are referencing out of bounds vertices.", this);
            return false;
        }
    }
    WaitForPendingSkinning();

    SubMesh& sub = m_SubMeshes[subMesh];
    const size_t oldBytes = size_t(sub.indexCount) * 2;
    const size_t newBytes = size_t(count) * 2;
    if (newBytes > oldBytes)
    {
        const std::vector<UInt8> zeros(newBytes - oldBytes, 0);
        m_IndexBuffer.insert(m_IndexBuffer.begin() + sub.firstByte + oldBytes, zeros.data(), zeros.data() + zeros.size());
    }
    else if (newBytes < oldBytes)
        m_IndexBuffer.erase(m_IndexBuffer.begin() + sub.firstByte + newBytes, m_IndexBuffer.begin() + sub.firstByte + oldBytes);
    sub.indexCount = count;
    sub.isTriStrip = strip ? 1 : 0;
    for (int s = subMesh + 1; s < GetSubMeshCount(); ++s)
        m_SubMeshes[s].firstByte = m_SubMeshes[s - 1].firstByte + 2 * m_SubMeshes[s - 1].indexCount;

    UInt16* out = reinterpret_cast<UInt16*>(m_IndexBuffer.data() + sub.firstByte);
    if (sixteen && newBytes > 0)
        memcpy(out, indices, newBytes);
    else
    {
        for (uint32_t i = 0; i < count; ++i)
            out[i] = UInt16(static_cast<const UInt32*>(indices)[i]);
    }
    sub.triangleCount = strip ? CountNonDegenerateWindows(out, count) : count / 3;
    if (flags & kMeshIndicesWholeMeshRange)
    {
        sub.firstVertex = 0;
        sub.vertexCount = vertexCount;
        sub.localAABB = m_LocalAABB;
    }
    else
    {
        RecalculateSubMeshVertexRange(subMesh);
        UpdateSubMeshBounds(subMesh);
    }
    if (flags & kMeshIndicesRebuildCollision)
        m_CollisionData.MarkDirty();
    SetChannelsDirty(0, true);
    return true;
}

bool Mesh::SetSubMeshTriangles(const SInt32* indices, uint32_t count, int subMesh, bool strip)
{
    return SetSubMeshIndices(indices, count, subMesh, kMeshIndicesRebuildCollision | (strip ? kMeshIndicesStrip : 0));
}

bool Mesh::SetSubMeshTriangles16(const UInt16* indices, uint32_t count, int subMesh, bool strip)
{
    return SetSubMeshIndices(indices, count, subMesh, kMeshIndices16Bit | kMeshIndicesRebuildCollision | (strip ? kMeshIndicesStrip : 0));
}

void Mesh::ComputeSubMeshVertexRange(SubMesh& sub) const
{
    const UInt16* indices = reinterpret_cast<const UInt16*>(m_IndexBuffer.data() + sub.firstByte);
    if (sub.indexCount == 0)
    {
        sub.firstVertex = 0;
        sub.vertexCount = 0;
        return;
    }
    UInt16 lowest = 0xFFFF, highest = 0;
    for (uint32_t i = 0; i < sub.indexCount; ++i)
    {
        lowest = indices[i] < lowest ? indices[i] : lowest;
        highest = indices[i] > highest ? indices[i] : highest;
    }
    sub.firstVertex = lowest;
    sub.vertexCount = uint32_t(highest) - lowest + 1;
}

void Mesh::RecalculateSubMeshVertexRange(int subMesh)
{
    ComputeSubMeshVertexRange(m_SubMeshes[subMesh]);
}

void Mesh::SetSubMeshCount(int count)
{
    WaitForPendingSkinning();
    if (count < 0)
    {
        LogMeshError("Mesh.subMeshCount can not be negative.", this);
        return;
    }
    const int current = GetSubMeshCount();
    if (count == 0)
    {
        m_IndexBuffer.clear();
        m_SubMeshes.clear();
    }
    else if (count < current)
    {
        m_IndexBuffer.resize_uninitialized(m_SubMeshes[count].firstByte);
        m_SubMeshes.resize_uninitialized(size_t(count));
    }
    else if (count > current)
    {
        SubMesh added;
        added.firstByte = UInt32(m_IndexBuffer.size());
        m_SubMeshes.resize_initialized(size_t(count), added);
        RecalculateBounds();
    }
}

void Mesh::GetTriangles(std::vector<UInt32>& out) const
{
    out.clear();
    for (int s = 0; s < GetSubMeshCount(); ++s)
    {
        std::vector<UInt32> triangles;
        GetSubMeshTriangles(s, triangles);
        out.insert(out.end(), triangles.begin(), triangles.end());
    }
}

bool Mesh::GetSubMeshTriangles(int subMesh, std::vector<UInt32>& out) const
{
    out.clear();
    if (subMesh < 0 || subMesh >= GetSubMeshCount())
    {
        LogMeshError("Failed getting triangles. Submesh index is out of bounds.", this);
        return false;
    }
    const SubMesh& sub = m_SubMeshes[subMesh];
    const UInt16* indices = GetSubMeshIndices(subMesh);
    if (indices == nullptr || sub.indexCount == 0)
        return true;
    if (sub.isTriStrip)
        AppendStripAsTriangles(indices, sub.indexCount, out);
    else
        out.assign(indices, indices + sub.indexCount);
    return true;
}

bool Mesh::GetTriangleStrip(int subMesh, std::vector<UInt32>& out) const
{
    out.clear();
    if (subMesh < 0 || subMesh >= GetSubMeshCount())
    {
        LogMeshError("Failed getting triangles. Submesh index is out of bounds.", this);
        return false;
    }
    const UInt16* indices = GetSubMeshIndices(subMesh);
    if (m_SubMeshes[subMesh].isTriStrip && indices != nullptr)
        out.assign(indices, indices + m_SubMeshes[subMesh].indexCount);
    return true;
}

bool Mesh::GetTriangle(uint32_t triangle, UInt32 out[3]) const
{
    std::vector<UInt32> triangles;
    GetTriangles(triangles);
    if (triangle >= triangles.size() / 3)
        return false;
    for (int k = 0; k < 3; ++k)
        out[k] = triangles[size_t(triangle) * 3 + k];
    return true;
}

bool Mesh::SetBoneWeights(const BoneInfluence* weights, uint32_t count)
{
    WaitForPendingSkinning();
    ClearSkinCaches();
    if (weights == nullptr || count == 0)
    {
        m_Skin.clear();
        return true;
    }
    if (count != m_VertexData.GetVertexCount())
    {
        LogMeshError("Mesh.boneWeights is out of bounds. The supplied array needs to be the same size as the Mesh.vertices array.", this);
        return false;
    }
    m_Skin.assign(weights, weights + count);
    SetChannelsDirty(0, false);
    m_BoneBoundsCache.clear();
    return true;
}

void Mesh::SetBindposes(const Matrix4x4f* poses, uint32_t count)
{
    if (poses == nullptr || count == 0)
        m_BindPose.clear();
    else
        m_BindPose.assign(poses, poses + count);
}

void RecalculateVertexNormals(Vector3f* normals, const Vector3f* positions, uint32_t vertexCount, const UInt32* indices, uint32_t indexCount)
{
    for (uint32_t i = 0; i < vertexCount; ++i)
        normals[i] = Vector3f(0.0f, 0.0f, 0.0f);
    for (uint32_t t = 0; t + 2 < indexCount; t += 3)
    {
        const UInt32 i0 = indices[t], i1 = indices[t + 1], i2 = indices[t + 2];
        if (i0 >= vertexCount || i1 >= vertexCount || i2 >= vertexCount)
            continue;
        const Vector3f face = TriangleNormal(positions[i0], positions[i1], positions[i2]);
        normals[i0] = normals[i0] + face;
        normals[i1] = normals[i1] + face;
        normals[i2] = normals[i2] + face;
    }
    for (uint32_t i = 0; i < vertexCount; ++i)
    {
        const float squared = SqrMagnitude(normals[i]);
        if (squared > 0.0f)
            normals[i] = normals[i] * (1.0f / sqrtf(squared));
    }
}

void Mesh::RecalculateNormals()
{
    const uint32_t count = m_VertexData.GetVertexCount();
    if (count != 0 && m_VertexData.HasChannel(kShaderChannelVertex))
    {
        if (!m_VertexData.HasChannel(kShaderChannelNormal))
            ChangeChannels(m_VertexData.GetChannelMask() | kVertexChannelMaskNormal);
        std::vector<UInt32> triangles;
        GetTriangles(triangles);
        std::vector<Vector3f> positions;
        GetVertices(positions);
        std::vector<Vector3f> normals(count);
        RecalculateVertexNormals(normals.data(), positions.data(), count, triangles.data(), uint32_t(triangles.size()));
        StrideIterator<Vector3f> out = m_VertexData.GetChannelIterator<Vector3f>(kShaderChannelNormal);
        for (uint32_t i = 0; i < count; ++i)
            out[i] = normals[i];
    }
    SetChannelsDirty(kVertexChannelMaskNormal, false);
}

void Mesh::Optimize()
{
    RecalculateBounds();
    for (int s = 0; s < GetSubMeshCount(); ++s)
    {
        const SubMesh& sub = m_SubMeshes[s];
        if (sub.isTriStrip || sub.indexCount == 0)
            continue;
        std::vector<UInt32> triangles;
        GetSubMeshTriangles(s, triangles);
        std::vector<uint32_t> strip;
        if (Stripify(triangles.data(), uint32_t(triangles.size()), strip) == 1)
            SetSubMeshIndices(strip.data(), uint32_t(strip.size()), s, kMeshIndicesStrip | kMeshIndicesRebuildCollision);
    }
    SetChannelsDirty(0, true);
}

void Mesh::Clear(bool keepVertexLayout)
{
    WaitForPendingSkinning();
    m_CollisionData.Cleanup();
    const uint32_t formerChannels = m_VertexData.GetChannelMask();
    m_SubMeshes.clear();
    m_SubMeshes.push_back(SubMesh());
    m_IndexBuffer.clear();
    if (m_VertexData.GetVertexCount() != 0)
    {
        if (keepVertexLayout)
            ResizeVertices(0, formerChannels);
        else
        {
            VertexData empty;
            m_VertexData.Swap(empty);
        }
    }
    m_Skin.clear();
    m_ColorsInDeviceOrder = 0;
    ClearSkinCaches();
    SetChannelsDirty(formerChannels, true);
}

Mesh* CreateMeshInstance(Mesh* mesh, Object* owner)
{
    const SInt32 ownerID = owner != nullptr ? owner->GetInstanceID() : 0;
    if (mesh != nullptr && mesh->m_SourceInstanceID == ownerID)
        return mesh;
    if (!IsGamePlaying())
        LogMeshError("Instantiating mesh due to calling MeshFilter.mesh during edit mode. This will leak meshes. Please use MeshFilter.sharedMesh "
                     "instead.",
                     owner);
    Mesh* copy = static_cast<Mesh*>(Object::CreateObjectByClassID(Mesh::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    if (copy == nullptr)
        return nullptr;
    copy->Reset();
    if (mesh == nullptr)
    {
        copy->SetName(owner != nullptr ? owner->GetName() : "");
        copy->m_SourceInstanceID = ownerID;
        copy->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
        return copy;
    }
    CopySerializedState(*mesh, *copy);
    copy->SetName((std::string(mesh->GetName()) + " Instance").c_str());
    copy->m_SourceInstanceID = ownerID;
    return copy;
}
