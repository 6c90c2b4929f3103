#include "Runtime/Filters/Mesh/Mesh.h"

#include <math.h>
#include <string.h>
#include <string>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Filters/Mesh/Private/MeshIndices.h"
#include "Runtime/Filters/Mesh/Private/MeshSkin.h"
#include "Runtime/Filters/Mesh/TriangleStripifier.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Math/Vector4.h"
#include "Runtime/Persistence/TransferUtility.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Filters/Mesh/Private/MeshErrors.h"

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

// The skin's and the sub-meshes' editing, done by the mesh's skin and index buffer.

bool Mesh::SetBoneWeights(const BoneInfluence* weights, uint32_t count)
{
    return MeshSkin(*this).SetBoneWeights(weights, count);
}

void Mesh::SetBindposes(const Matrix4x4f* poses, uint32_t count)
{
    MeshSkin(*this).SetBindposes(poses, count);
}

bool Mesh::SetSubMeshIndices(const void* indices, uint32_t count, int subMesh, int flags)
{
    return MeshIndices(*this).SetSubMeshIndices(indices, count, subMesh, flags);
}

bool Mesh::SetSubMeshTriangles(const SInt32* indices, uint32_t count, int subMesh, bool strip)
{
    return MeshIndices(*this).SetSubMeshTriangles(indices, count, subMesh, strip);
}

bool Mesh::SetSubMeshTriangles16(const UInt16* indices, uint32_t count, int subMesh, bool strip)
{
    return MeshIndices(*this).SetSubMeshTriangles16(indices, count, subMesh, strip);
}

void Mesh::RecalculateSubMeshVertexRange(int subMesh)
{
    MeshIndices(*this).RecalculateSubMeshVertexRange(subMesh);
}

void Mesh::SetSubMeshCount(int count)
{
    MeshIndices(*this).SetSubMeshCount(count);
}

void Mesh::GetTriangles(std::vector<UInt32>& out) const
{
    MeshIndices(const_cast<Mesh&>(*this)).GetTriangles(out);
}

bool Mesh::GetSubMeshTriangles(int subMesh, std::vector<UInt32>& out) const
{
    return MeshIndices(const_cast<Mesh&>(*this)).GetSubMeshTriangles(subMesh, out);
}

bool Mesh::GetTriangleStrip(int subMesh, std::vector<UInt32>& out) const
{
    return MeshIndices(const_cast<Mesh&>(*this)).GetTriangleStrip(subMesh, out);
}

bool Mesh::GetTriangle(uint32_t triangle, UInt32 out[3]) const
{
    return MeshIndices(const_cast<Mesh&>(*this)).GetTriangle(triangle, out);
}
