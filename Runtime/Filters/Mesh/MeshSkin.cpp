/*
 * Holds a mesh's bone weights and bind poses and derives from them what skinning asks for. The
 * four-bone weights in m_Skin are the source; the one- and two-bone forms, the bone index range
 * and the bounds per bone are built on first request and kept in the mesh. Setting weights waits
 * for pending skinning and drops the derived influences before anything else happens.
 */
#include "Runtime/Filters/Mesh/Private/MeshSkin.h"

#include "Runtime/Filters/Mesh/Mesh.h"

#include <stdio.h>
#include <string.h>
#include <string>

#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Filters/Mesh/CompressedMesh.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Matrix3x3.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Math/Vector4.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Filters/Mesh/Private/MeshErrors.h"

MeshSkin::MeshSkin(Mesh& mesh) : m_Mesh(mesh)
{
}

void MeshSkin::ClearSkinCaches()
{
    m_Mesh.m_Skin1Cache.clear();
    m_Mesh.m_Skin2Cache.clear();
    // A value of -1 marks the index range as unknown, and covers m_MinBoneIndex too, since
    // GetMaxBoneIndex computes both together.
    m_Mesh.m_MaxBoneIndex = -1;
}

// The element type behind the pointer depends on the argument: a bare bone index for 1,
// BoneInfluence2 for 2, BoneInfluence for 4. Null means no skin or another bone count. The memory
// belongs to the mesh and is lost as soon as the weights or caches are cleared.
const void* MeshSkin::GetSkinInfluences(int bonesPerVertex)
{
    if (m_Mesh.m_Skin.empty())
        return nullptr;
    if (bonesPerVertex == 4)
        return m_Mesh.m_Skin.data();
    if (bonesPerVertex == 1)
    {
        if (m_Mesh.m_Skin1Cache.empty())
        {
            m_Mesh.m_Skin1Cache.resize_uninitialized(m_Mesh.m_Skin.size());
            for (size_t i = 0; i < m_Mesh.m_Skin.size(); ++i)
                m_Mesh.m_Skin1Cache[i] = m_Mesh.m_Skin[i].boneIndex[0];
        }
        return m_Mesh.m_Skin1Cache.data();
    }
    if (bonesPerVertex == 2)
    {
        if (m_Mesh.m_Skin2Cache.empty())
        {
            m_Mesh.m_Skin2Cache.resize_uninitialized(m_Mesh.m_Skin.size());
            for (size_t i = 0; i < m_Mesh.m_Skin.size(); ++i)
            {
                const BoneInfluence& in = m_Mesh.m_Skin[i];
                BoneInfluence2& out = m_Mesh.m_Skin2Cache[i];
                // Dropping the last two bones would leave the weights short of one, so the first
                // two are rescaled. Weights 0.5, 0.3, 0.2 and 0 become 0.5 / 0.8 = 0.625 and 0.3 /
                // 0.8 = 0.375.
                const float sum = in.weight[0] + in.weight[1];
                // No weight on either bone: all of it on the first.
                out.weight[0] = sum != 0.0f ? in.weight[0] / sum : 1.0f;
                out.weight[1] = sum != 0.0f ? in.weight[1] / sum : 0.0f;
                out.boneIndex[0] = in.boneIndex[0];
                out.boneIndex[1] = in.boneIndex[1];
            }
        }
        return m_Mesh.m_Skin2Cache.data();
    }
    return nullptr;
}

int MeshSkin::GetMaxBoneIndex()
{
    if (m_Mesh.m_MaxBoneIndex >= 0)
        return m_Mesh.m_MaxBoneIndex;
    // Both ends start at 0, so the maximum is never negative and cannot be confused with the -1
    // marker, and an empty skin gives 0 for both. Weights are ignored here: indices 3, 1, 0 and -2
    // give 3 and -2 even where a weight is zero.
    SInt32 largest = 0;
    SInt32 smallest = 0;
    for (const BoneInfluence& influence : m_Mesh.m_Skin)
    {
        for (int j = 0; j < 4; ++j)
        {
            largest = influence.boneIndex[j] > largest ? influence.boneIndex[j] : largest;
            smallest = influence.boneIndex[j] < smallest ? influence.boneIndex[j] : smallest;
        }
    }
    m_Mesh.m_MaxBoneIndex = largest;
    m_Mesh.m_MinBoneIndex = smallest;
    return largest;
}

int MeshSkin::GetMinBoneIndex()
{
    // Called for its side effect: it fills m_MinBoneIndex unless the range is already known.
    GetMaxBoneIndex();
    return m_Mesh.m_MinBoneIndex;
}

// Bounds each bone's vertices in that bone's own space, by moving each position through the bone's
// bind pose. A vertex counts in full for each bone with a positive weight, however small.
const Mesh::BoneBoundsContainer& MeshSkin::GetBoneBounds()
{
    const size_t bones = m_Mesh.m_BindPose.size();
    // The cache counts as filled when it holds one box for each bind pose.
    if (m_Mesh.m_BoneBoundsCache.size() == bones)
        return m_Mesh.m_BoneBoundsCache;
    m_Mesh.m_BoneBoundsCache.clear();
    m_Mesh.m_BoneBoundsCache.resize_initialized(bones, MinMaxAABB());
    StrideIterator<Vector3f> p = m_Mesh.m_VertexData.GetChannelIterator<Vector3f>(kShaderChannelVertex);
    // Without positions the count is 0 and the boxes keep their initial value. The smaller of the
    // vertex and weight counts keeps both reads in range.
    size_t count = p.IsNull() ? 0 : m_Mesh.m_VertexData.GetVertexCount();
    count = count < m_Mesh.m_Skin.size() ? count : m_Mesh.m_Skin.size();
    for (size_t v = 0; v < count; ++v)
    {
        const BoneInfluence& influence = m_Mesh.m_Skin[v];
        for (int j = 0; j < 4; ++j)
        {
            const SInt32 bone = influence.boneIndex[j];
            // Indices outside the bind poses select no bone.
            if (influence.weight[j] > 0.0f && bone >= 0 && size_t(bone) < bones)
                m_Mesh.m_BoneBoundsCache[bone].Encapsulate(m_Mesh.m_BindPose[bone].MultiplyPoint3(p[v]));
        }
    }
    return m_Mesh.m_BoneBoundsCache;
}

// Null or zero weights remove the skin and count as success. A count that differs from the vertex
// count is refused and the old weights stay; their cleared caches are simply rebuilt on the next
// request.
bool MeshSkin::SetBoneWeights(const BoneInfluence* weights, uint32_t count)
{
    m_Mesh.WaitForPendingSkinning();
    ClearSkinCaches();
    if (weights == nullptr || count == 0)
    {
        m_Mesh.m_Skin.clear();
        return true;
    }
    if (count != m_Mesh.m_VertexData.GetVertexCount())
    {
        LogMeshError("Mesh.boneWeights is out of bounds. The supplied array needs to be the same size as the Mesh.vertices array.", &m_Mesh);
        return false;
    }
    m_Mesh.m_Skin.assign(weights, weights + count);
    m_Mesh.SetChannelsDirty(0, false);
    m_Mesh.m_BoneBoundsCache.clear();
    return true;
}

// Null or zero poses remove the bind poses, after which GetBoneBounds returns an empty container.
void MeshSkin::SetBindposes(const Matrix4x4f* poses, uint32_t count)
{
    if (poses == nullptr || count == 0)
        m_Mesh.m_BindPose.clear();
    else
        m_Mesh.m_BindPose.assign(poses, poses + count);
}
