#include "Runtime/Filters/Mesh/MeshCombiner.h"

#include <math.h>
#include <algorithm>

#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Filters/Mesh/TriangleStripifier.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Matrix3x3.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{

void LogCombinerError(const std::string& message, const Object* context)
{
    LogStringMode(message, kError, context != nullptr ? context->GetInstanceID() : 0);
}

void LogTooManyCombinedVertices(uint64_t count, const Object* context)
{
    LogCombinerError("Cannot combine meshes into " + std::to_string(count) + " vertices: 16-bit indices reach at most 65535", context);
}

// The 3x3 part with its columns scaled to unit length: rotation and shear without the scale.
Matrix3x3f ColumnNormalized3x3(const Matrix4x4f& m)
{
    Matrix3x3f result(m);
    for (int column = 0; column < 3; ++column)
    {
        const float length = sqrtf(result.Get(0, column) * result.Get(0, column) + result.Get(1, column) * result.Get(1, column) +
                                   result.Get(2, column) * result.Get(2, column));
        if (length <= 0.0f)
            continue;
        for (int row = 0; row < 3; ++row)
            result.Get(row, column) /= length;
    }
    return result;
}

Vector3f NormalizedOrZero(const Vector3f& v)
{
    const float length = Magnitude(v);
    return length > 0.0f ? v / length : v;
}

bool IsSubMeshIndexValid(const Mesh& mesh, int subMesh)
{
    return subMesh >= 0 && subMesh < mesh.GetSubMeshCount();
}

const UInt16* SubMeshIndexData(const Mesh& mesh, int subMesh)
{
    return mesh.GetSubMeshIndices(subMesh);
}

// The source's channel of vertex i, or the default when it lacks the channel.
template<class T>
T ChannelOrDefault(const StrideIterator<T>& channel, uint32_t i, const T& fallback)
{
    return channel.IsNull() ? fallback : channel[i];
}
} // namespace

void CombineMeshes(const CombineInstances& instances, Mesh& output, bool mergeSubMeshes, bool useMatrices)
{
    output.ClearSkinCaches();

    uint32_t channels = 0;
    uint64_t vertexTotal = 0;
    uint32_t bindPoseTotal = 0;
    bool skinned = false;
    bool allStrips = true;
    uint32_t stripTotal = 0;
    int instancesWithMesh = 0;
    for (const CombineInstance& instance : instances)
    {
        Mesh* mesh = instance.mesh;
        if (mesh == nullptr)
            continue;
        if (mesh == &output)
        {
            LogCombinerError("Output mesh can't be the same as one of the input meshes!", &output);
            return;
        }
        ++instancesWithMesh;
        channels |= mesh->GetAvailableChannels();
        vertexTotal += mesh->GetVertexCount();
        if (!mesh->GetSkin().empty() && !mesh->GetBindposes().empty())
        {
            skinned = true;
            bindPoseTotal += uint32_t(mesh->GetBindposes().size());
        }
        if (!allStrips)
            continue;
        if (!IsSubMeshIndexValid(*mesh, instance.subMeshIndex))
        {
            LogCombinerError("Submesh index out of range: " + std::to_string(instance.subMeshIndex) + "!", &output);
            return;
        }
        const SubMesh& sub = mesh->GetSubMesh(instance.subMeshIndex);
        if (!sub.isTriStrip)
        {
            allStrips = false;
            continue;
        }
        if (sub.indexCount == 0)
            continue;
        if (stripTotal != 0)
            stripTotal += (stripTotal & 1) ? 3 : 2;
        stripTotal += sub.indexCount;
    }

    // Strips turned into lists, one per instance with a mesh, when the output is a list.
    std::vector<std::vector<UInt32> > lists;
    uint32_t listTotal = 0;
    if (!allStrips)
    {
        lists.reserve(size_t(instancesWithMesh));
        for (const CombineInstance& instance : instances)
        {
            Mesh* mesh = instance.mesh;
            if (mesh == nullptr)
                continue;
            if (!IsSubMeshIndexValid(*mesh, instance.subMeshIndex))
            {
                LogCombinerError("Submesh index out of range!", &output);
                return;
            }
            lists.emplace_back();
            const SubMesh& sub = mesh->GetSubMesh(instance.subMeshIndex);
            if (sub.isTriStrip)
                mesh->GetSubMeshTriangles(instance.subMeshIndex, lists.back());
            else
            {
                const UInt16* indices = SubMeshIndexData(*mesh, instance.subMeshIndex);
                if (indices != nullptr)
                    lists.back().assign(indices, indices + sub.indexCount);
            }
            listTotal += uint32_t(lists.back().size());
        }
    }

    if (vertexTotal > kMaxCombinedVertexCount)
    {
        LogTooManyCombinedVertices(vertexTotal, &output);
        return;
    }

    output.Clear(true);
    const uint32_t indexTotal = allStrips ? stripTotal : listTotal;
    Mesh::SubMeshContainer& subMeshes = output.GetSubMeshesForWriting();
    subMeshes.resize_initialized(mergeSubMeshes ? 1 : size_t(instancesWithMesh), SubMesh());
    output.ResizeVertices(uint32_t(vertexTotal), channels);
    if (mergeSubMeshes)
    {
        subMeshes[0].indexCount = indexTotal;
        subMeshes[0].isTriStrip = allStrips ? 1 : 0;
        subMeshes[0].triangleCount = allStrips ? 0 : indexTotal / 3;
    }
    Mesh::IndexContainer& indexBuffer = output.GetIndexBufferForWriting();
    indexBuffer.resize_initialized(size_t(indexTotal) * 2, 0);
    Mesh::BoneInfluenceContainer& skin = output.GetSkinForWriting();
    Mesh::MatrixContainer& bindPoses = output.GetBindposesForWriting();
    if (skinned)
    {
        skin.resize_initialized(size_t(vertexTotal), BoneInfluence());
        bindPoses.clear();
        bindPoses.reserve(bindPoseTotal);
    }

    const VertexData& target = output.GetVertexData();
    StrideIterator<Vector3f> outPositions = target.GetChannelIterator<Vector3f>(kShaderChannelVertex);
    StrideIterator<Vector3f> outNormals = target.GetChannelIterator<Vector3f>(kShaderChannelNormal);
    StrideIterator<Vector4f> outTangents = target.GetChannelIterator<Vector4f>(kShaderChannelTangent);
    StrideIterator<Vector2f> outUV0 = target.GetChannelIterator<Vector2f>(kShaderChannelTexCoord0);
    StrideIterator<Vector2f> outUV1 = target.GetChannelIterator<Vector2f>(kShaderChannelTexCoord1);
    StrideIterator<ColorRGBA32> outColors = target.GetChannelIterator<ColorRGBA32>(kShaderChannelColor);

    uint32_t vertexOffset = 0;
    for (const CombineInstance& instance : instances)
    {
        const Mesh* mesh = instance.mesh;
        if (mesh == nullptr)
            continue;
        const VertexData& source = mesh->GetVertexData();
        const uint32_t count = mesh->GetVertexCount();
        const Matrix3x3f rotation = ColumnNormalized3x3(instance.transform);
        StrideIterator<Vector3f> positions = source.GetChannelIterator<Vector3f>(kShaderChannelVertex);
        StrideIterator<Vector3f> normals = source.GetChannelIterator<Vector3f>(kShaderChannelNormal);
        StrideIterator<Vector4f> tangents = source.GetChannelIterator<Vector4f>(kShaderChannelTangent);
        StrideIterator<Vector2f> uv0 = source.GetChannelIterator<Vector2f>(kShaderChannelTexCoord0);
        StrideIterator<Vector2f> uv1 = source.GetChannelIterator<Vector2f>(kShaderChannelTexCoord1);
        StrideIterator<ColorRGBA32> colors = source.GetChannelIterator<ColorRGBA32>(kShaderChannelColor);
        for (uint32_t i = 0; i < count; ++i)
        {
            const uint32_t o = vertexOffset + i;
            if (!outPositions.IsNull())
            {
                const Vector3f p = ChannelOrDefault(positions, i, Vector3f(0.0f, 0.0f, 0.0f));
                outPositions[o] = useMatrices ? instance.transform.MultiplyPoint3(p) : p;
            }
            if (!outNormals.IsNull())
            {
                if (normals.IsNull())
                    outNormals[o] = Vector3f(0.0f, 1.0f, 0.0f);
                else
                    outNormals[o] = useMatrices ? rotation.MultiplyVector3(normals[i]) : normals[i];
            }
            if (!outTangents.IsNull())
            {
                if (tangents.IsNull())
                    outTangents[o] = Vector4f(1.0f, 0.0f, 0.0f, 1.0f);
                else if (useMatrices)
                {
                    const Vector4f t = tangents[i];
                    outTangents[o] = Vector4f(rotation.MultiplyVector3(Vector3f(t.x, t.y, t.z)), t.w);
                }
                else
                    outTangents[o] = tangents[i];
            }
            if (!outUV0.IsNull())
                outUV0[o] = ChannelOrDefault(uv0, i, Vector2f(0.0f, 0.0f));
            if (!outUV1.IsNull())
                outUV1[o] = ChannelOrDefault(uv1, i, Vector2f(0.0f, 0.0f));
            if (!outColors.IsNull())
                outColors[o] = ChannelOrDefault(colors, i, ColorRGBA32(255, 255, 255, 255));
        }
        if (skinned)
        {
            const Mesh::BoneInfluenceContainer& sourceSkin = mesh->GetSkin();
            const SInt32 boneOffset = SInt32(bindPoses.size());
            for (uint32_t i = 0; i < count; ++i)
            {
                BoneInfluence& out = skin[vertexOffset + i];
                if (i >= sourceSkin.size())
                {
                    out = BoneInfluence();
                    continue;
                }
                for (int k = 0; k < 4; ++k)
                {
                    out.weight[k] = sourceSkin[i].weight[k];
                    out.boneIndex[k] = sourceSkin[i].boneIndex[k] + boneOffset;
                }
            }
            const Mesh::MatrixContainer& sourcePoses = mesh->GetBindposes();
            if (!sourceSkin.empty())
                bindPoses.insert(bindPoses.end(), sourcePoses.begin(), sourcePoses.end());
        }
        vertexOffset += count;
    }

    UInt16* indices = reinterpret_cast<UInt16*>(indexBuffer.data());
    uint32_t written = 0;
    vertexOffset = 0;
    int subMeshSlot = 0;
    size_t listSlot = 0;
    for (const CombineInstance& instance : instances)
    {
        const Mesh* mesh = instance.mesh;
        if (mesh == nullptr)
            continue;
        const uint32_t offset = vertexOffset;
        vertexOffset += mesh->GetVertexCount();
        SubMesh* record = mergeSubMeshes ? nullptr : &subMeshes[subMeshSlot++];
        if (allStrips)
        {
            const SubMesh& sub = mesh->GetSubMesh(instance.subMeshIndex);
            const UInt16* strip = SubMeshIndexData(*mesh, instance.subMeshIndex);
            const uint32_t n = strip != nullptr ? sub.indexCount : 0;
            if (n > 0 && written > 0)
            {
                const UInt16 last = indices[written - 1];
                const UInt16 first = UInt16(offset + strip[0]);
                const bool odd = (written & 1) != 0;
                indices[written++] = last;
                indices[written++] = first;
                if (odd)
                    indices[written++] = first;
            }
            if (record != nullptr)
            {
                record->firstByte = written * 2;
                record->indexCount = n;
                record->isTriStrip = 1;
                record->triangleCount = n > 0 ? CountStripTriangles(strip, n) : 0;
                record->firstVertex = offset;
                record->vertexCount = mesh->GetVertexCount();
            }
            for (uint32_t k = 0; k < n; ++k)
                indices[written++] = UInt16(offset + strip[k]);
        }
        else
        {
            const std::vector<UInt32>& list = lists[listSlot++];
            if (record != nullptr)
            {
                record->firstByte = written * 2;
                record->indexCount = uint32_t(list.size());
                record->isTriStrip = 0;
                record->triangleCount = uint32_t(list.size()) / 3;
                record->firstVertex = offset;
                record->vertexCount = mesh->GetVertexCount();
            }
            for (UInt32 index : list)
                indices[written++] = UInt16(offset + index);
        }
    }
    if (mergeSubMeshes)
    {
        if (allStrips)
            subMeshes[0].triangleCount = written > 0 ? CountStripTriangles(indices, written) : 0;
        subMeshes[0].vertexCount = uint32_t(vertexTotal);
    }

    lists.clear();
    output.ClearSkinCaches();
    output.SetChannelsDirty(output.GetAvailableChannels(), true);
    output.RecalculateBounds();
}

Mesh* CombineVerticesForStaticBatching(const std::vector<StaticBatchVertexSource>& sources, const std::string& name)
{
    uint64_t total = 0;
    uint32_t channels = kVertexChannelMaskPosition;
    const Vector4f identityScaleOffset(1.0f, 1.0f, 0.0f, 0.0f);
    for (const StaticBatchVertexSource& source : sources)
    {
        if (source.mesh == nullptr)
            continue;
        total += source.mesh->GetVertexCount();
        const uint32_t available = source.mesh->GetAvailableChannels();
        channels |= available & (kVertexChannelMaskNormal | kVertexChannelMaskTangent | kVertexChannelMaskTexCoord0 | kVertexChannelMaskColor |
                                 kVertexChannelMaskTexCoord1);
        if (!(source.lightmapScaleOffset == identityScaleOffset))
            channels |= kVertexChannelMaskTexCoord1;
    }
    if (total > kMaxCombinedVertexCount)
    {
        LogTooManyCombinedVertices(total, nullptr);
        return nullptr;
    }

    const uint32_t n = uint32_t(total);
    std::vector<Vector3f> positions;
    std::vector<Vector3f> normals;
    std::vector<Vector4f> tangents;
    std::vector<Vector2f> uv0;
    std::vector<Vector2f> uv1;
    std::vector<ColorRGBA32> colors;
    positions.reserve(n);
    for (const StaticBatchVertexSource& source : sources)
    {
        const Mesh* mesh = source.mesh;
        if (mesh == nullptr)
            continue;
        const VertexData& data = mesh->GetVertexData();
        const uint32_t count = mesh->GetVertexCount();
        Matrix4x4f normalMatrix = Matrix4x4f::identity;
        if (channels & (kVertexChannelMaskNormal | kVertexChannelMaskTangent))
        {
            InvertMatrix4x4Affine(source.transform, normalMatrix);
            normalMatrix.Transpose();
        }
        const Vector4f& so = source.lightmapScaleOffset;
        const bool scaleUV2 = !(so == identityScaleOffset);
        StrideIterator<Vector3f> p = data.GetChannelIterator<Vector3f>(kShaderChannelVertex);
        StrideIterator<Vector3f> nrm = data.GetChannelIterator<Vector3f>(kShaderChannelNormal);
        StrideIterator<Vector4f> tan = data.GetChannelIterator<Vector4f>(kShaderChannelTangent);
        StrideIterator<Vector2f> t0 = data.GetChannelIterator<Vector2f>(kShaderChannelTexCoord0);
        StrideIterator<Vector2f> t1 = data.GetChannelIterator<Vector2f>(kShaderChannelTexCoord1);
        StrideIterator<ColorRGBA32> col = data.GetChannelIterator<ColorRGBA32>(kShaderChannelColor);
        for (uint32_t i = 0; i < count; ++i)
        {
            positions.push_back(source.transform.MultiplyPoint3(ChannelOrDefault(p, i, Vector3f(0.0f, 0.0f, 0.0f))));
            if (channels & kVertexChannelMaskNormal)
                normals.push_back(nrm.IsNull() ? Vector3f(0.0f, 1.0f, 0.0f) : NormalizedOrZero(normalMatrix.MultiplyVector3(nrm[i])));
            if (channels & kVertexChannelMaskTangent)
            {
                if (tan.IsNull())
                    tangents.push_back(Vector4f(0.0f, 0.0f, 1.0f, 0.0f));
                else
                {
                    const Vector4f t = tan[i];
                    tangents.push_back(Vector4f(NormalizedOrZero(normalMatrix.MultiplyVector3(Vector3f(t.x, t.y, t.z))), t.w));
                }
            }
            if (channels & kVertexChannelMaskTexCoord0)
                uv0.push_back(ChannelOrDefault(t0, i, Vector2f(0.0f, 0.0f)));
            if (channels & kVertexChannelMaskTexCoord1)
            {
                Vector2f uv = !t1.IsNull() ? t1[i] : ChannelOrDefault(t0, i, Vector2f(0.0f, 0.0f));
                if (scaleUV2)
                    uv = Vector2f(uv.x * so.x + so.z, uv.y * so.y + so.w);
                uv1.push_back(uv);
            }
            if (channels & kVertexChannelMaskColor)
                colors.push_back(ChannelOrDefault(col, i, ColorRGBA32(255, 255, 255, 255)));
        }
    }

    Mesh* mesh = static_cast<Mesh*>(Object::CreateObjectByClassID(Mesh::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    if (mesh == nullptr)
        return nullptr;
    mesh->Reset();
    mesh->AwakeAfterLoad(kDefaultAwakeFromLoad);
    mesh->Clear(true);
    mesh->ResizeVertices(n, channels);
    mesh->SetName(name.c_str());
    mesh->SetVertices(positions.data(), n);
    mesh->SetNormals(normals.data(), uint32_t(normals.size()));
    mesh->SetTangents(tangents.data(), uint32_t(tangents.size()));
    mesh->SetColors32(colors.data(), uint32_t(colors.size()));
    mesh->SetUVs(0, uv0.data(), uint32_t(uv0.size()));
    mesh->SetUVs(1, uv1.data(), uint32_t(uv1.size()));
    mesh->RecalculateBounds();
    return mesh;
}

void CombineIndicesForStaticBatching(const std::vector<StaticBatchIndexSource>& sources, bool generateStrips, Mesh& combined)
{
    bool strips = generateStrips;
    for (const StaticBatchIndexSource& source : sources)
    {
        if (!strips)
            break;
        if (source.mesh != nullptr && IsSubMeshIndexValid(*source.mesh, source.subMeshIndex) &&
            !source.mesh->GetSubMesh(source.subMeshIndex).isTriStrip)
            strips = false;
    }

    combined.SetSubMeshCount(0);
    combined.SetSubMeshCount(int(sources.size()));
    const uint32_t vertexCount = combined.GetVertexCount();
    std::vector<UInt32> indices;
    std::vector<UInt16> rebased;
    for (size_t i = 0; i < sources.size(); ++i)
    {
        const StaticBatchIndexSource& source = sources[i];
        const std::string label = "Static batch source " + std::to_string(i);
        if (source.mesh == nullptr)
        {
            LogCombinerError(label + " has no mesh", &combined);
            continue;
        }
        if (!IsSubMeshIndexValid(*source.mesh, source.subMeshIndex))
        {
            LogCombinerError(label + " names submesh " + std::to_string(source.subMeshIndex) + " of a mesh with " +
                                 std::to_string(source.mesh->GetSubMeshCount()) + " submeshes",
                             &combined);
            continue;
        }
        if (strips)
            source.mesh->GetTriangleStrip(source.subMeshIndex, indices);
        else
            source.mesh->GetSubMeshTriangles(source.subMeshIndex, indices);
        rebased.clear();
        rebased.reserve(indices.size() + 1);
        bool inRange = true;
        for (UInt32 index : indices)
        {
            const int64_t value = int64_t(index) + source.vertexOffset;
            if (value < 0 || value >= int64_t(vertexCount))
            {
                inRange = false;
                break;
            }
            rebased.push_back(UInt16(value));
        }
        if (!inRange)
        {
            LogCombinerError(label + " has indices past the combined mesh's " + std::to_string(vertexCount) + " vertices", &combined);
            continue;
        }
        if (source.flip && !rebased.empty())
        {
            if (strips)
                rebased.insert(rebased.begin(), rebased.front());
            else
                std::reverse(rebased.begin(), rebased.end());
        }
        combined.SetSubMeshIndices(rebased.data(), uint32_t(rebased.size()), int(i), kMeshIndices16Bit | (strips ? kMeshIndicesStrip : 0));
    }
}
