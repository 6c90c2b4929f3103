/*
 * Deforms the vertices of one mesh on the CPU from a SkinMeshInfo record. DeformSkinnedMesh first
 * offers the record to a vector kernel and falls back to a scalar loop when no kernel fits the
 * layout. The device reaches this code through the registered hooks: it sets the output pointer,
 * runs the job and frees the bone matrices without knowing the record's type.
 */
#include "Runtime/Filters/Mesh/MeshSkinning.h"

#include <string.h>
#include <type_traits>

#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Filters/Mesh/SkinningKernels.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Math/Matrix4x4.h"

static_assert(std::is_trivially_copyable<SkinMeshInfo>::value, "the device copies skin records byte for byte");

SkinMeshInfo::SkinMeshInfo()
{
    // Zeroing leaves boneMatrices null, so FreeBoneMatrices does nothing on a record that never
    // allocated. This works while the record stays trivially copyable.
    memset(static_cast<void*>(this), 0, sizeof(*this));
}

void SkinMeshInfo::AllocateBoneMatrices(int count)
{
    // The vector kernels load matrices with aligned instructions that need 16 bytes, which 64
    // covers. The old pointer is overwritten, so free any earlier block first.
    boneMatrices = static_cast<Matrix4x4f*>(VORNA_MALLOC_ALIGNED(kMemSkinning, size_t(count) * sizeof(Matrix4x4f), 64));
}

void SkinMeshInfo::FreeBoneMatrices()
{
    if (boneMatrices != nullptr)
        VORNA_FREE(kMemSkinning, boneMatrices);
    // Clearing the pointer makes a second call harmless, but just on this record. A byte copy
    // still holds the same address, so one of the two alone may free it.
    boneMatrices = nullptr;
}

// Returning false asks for the generic loop, so it must happen before anything is written.
bool DeformSkinnedMeshOptimized(const SkinMeshInfo& info)
{
    // The kernels come with copy blocks of 8 or 16 bytes. A copySize of 12 gives 3 words and goes
    // to the generic loop.
    const int words = info.copySize / 4;
    if (words != 2 && words != 4)
        return false;
    // There is no kernel for tangents without normals.
    if (info.hasTangents && !info.hasNormals)
        return false;
    if (info.bonesPerVertex != 1 && info.bonesPerVertex != 2 && info.bonesPerVertex != 4)
        return true;
    const int channels = info.hasTangents ? kSkinPositionsNormalsTangents : info.hasNormals ? kSkinPositionsNormals : kSkinPositions;
    const SkinVerticesFunction kernel = GetSkinVerticesVector(info.bonesPerVertex, channels, words * 4);
    const uint8_t* begin = static_cast<const uint8_t*>(info.inVertices);
    // The kernel advances by its own packed vertex size and does not see the strides, so inStride
    // has to match it: 12 + 12 + 8 = 32 for normals with an 8-byte copy block. The output is
    // packed the same way.
    kernel(info.boneMatrices, begin, begin + size_t(info.inStride) * size_t(info.vertexCount), info.influences, info.outVertices);
    return true;
}

namespace
{
// Writes the weighted sum of the vertex's bone matrices into m. Weights are used as given, so they
// should add up to one. The influences pointer must have the element type that bonesPerVertex
// implies.
void BlendBoneMatrix(const SkinMeshInfo& info, int vertex, float* m)
{
    const Matrix4x4f* bones = info.boneMatrices;
    if (info.bonesPerVertex == 1)
    {
        memcpy(m, bones[static_cast<const int32_t*>(info.influences)[vertex]].m_Data, 16 * sizeof(float));
        return;
    }
    if (info.bonesPerVertex == 2)
    {
        const BoneInfluence2& in = static_cast<const BoneInfluence2*>(info.influences)[vertex];
        const float* b0 = bones[in.boneIndex[0]].m_Data;
        const float* b1 = bones[in.boneIndex[1]].m_Data;
        for (int k = 0; k < 16; ++k)
            m[k] = in.weight[0] * b0[k] + in.weight[1] * b1[k];
        return;
    }
    const BoneInfluence& in = static_cast<const BoneInfluence*>(info.influences)[vertex];
    const float* b0 = bones[in.boneIndex[0]].m_Data;
    const float* b1 = bones[in.boneIndex[1]].m_Data;
    const float* b2 = bones[in.boneIndex[2]].m_Data;
    const float* b3 = bones[in.boneIndex[3]].m_Data;
    // The brackets fix the order of addition to that of the vector kernels, so that rounding
    // agrees.
    for (int k = 0; k < 16; ++k)
        m[k] = ((in.weight[0] * b0[k] + in.weight[1] * b1[k]) + in.weight[2] * b2[k]) + in.weight[3] * b3[k];
}

// The matrix is stored by columns, with the translation in elements 12 to 14. Copying the input to
// a local first allows unaligned data and an output that overlaps it.
void ApplyToPoint(const float* m, const uint8_t* in, uint8_t* out)
{
    float v[3], r[3];
    memcpy(v, in, sizeof(v));
    for (int row = 0; row < 3; ++row)
        r[row] = ((m[row] * v[0] + m[4 + row] * v[1]) + m[8 + row] * v[2]) + m[12 + row];
    memcpy(out, r, sizeof(r));
}

// Leaves out the translation, which must not affect a direction. The result is not normalised: a
// matrix that scales by 2 turns (0, 1, 0) into (0, 2, 0).
void ApplyToDirection(const float* m, const uint8_t* in, uint8_t* out)
{
    float v[3], r[3];
    memcpy(v, in, sizeof(v));
    for (int row = 0; row < 3; ++row)
        r[row] = (m[row] * v[0] + m[4 + row] * v[1]) + m[8 + row] * v[2];
    memcpy(out, r, sizeof(r));
}
}

void DeformSkinnedMeshGeneric(const SkinMeshInfo& info)
{
    if (info.bonesPerVertex != 1 && info.bonesPerVertex != 2 && info.bonesPerVertex != 4)
        return;
    const bool normals = info.hasNormals != 0;
    const bool tangents = normals && info.hasTangents;
    // Tangents without normals are not skinned; the input tangent is carried over.
    const bool copyTangent = !normals && info.hasTangents;
    // Rounds down to whole 4-byte words, so a copySize of 10 copies 8 bytes; zero or negative
    // sizes copy nothing.
    const size_t copyBytes = info.copySize > 0 ? size_t(info.copySize / 4) * 4 : 0;
    for (int v = 0; v < info.vertexCount; ++v)
    {
        const uint8_t* in = static_cast<const uint8_t*>(info.inVertices) + size_t(v) * size_t(info.inStride);
        uint8_t* out = static_cast<uint8_t*>(info.outVertices) + size_t(v) * size_t(info.outStride);
        float m[16];
        BlendBoneMatrix(info, v, m);
        ApplyToPoint(m, in, out);
        if (normals)
            ApplyToDirection(m, in + info.normalOffset, out + info.normalOffset);
        if (tangents)
        {
            ApplyToDirection(m, in + info.tangentOffset, out + info.tangentOffset);
            // The tangent's fourth float is no part of the direction and is carried over
            // unchanged.
            memcpy(out + info.tangentOffset + 12, in + info.tangentOffset + 12, 4);
        }
        else if (copyTangent)
        {
            memcpy(out + info.tangentOffset, in + info.tangentOffset, 16);
        }
        memcpy(out + info.copyOffset, in + info.copyOffset, copyBytes);
    }
}

void DeformSkinnedMesh(SkinMeshInfo& info)
{
    if (!DeformSkinnedMeshOptimized(info))
        DeformSkinnedMeshGeneric(info);
}

// The argument must point to a SkinMeshInfo. The bone matrices are not freed here; that is left to
// the FreeSkinBoneMatrices hook.
void* SkinMeshJob(void* info)
{
    DeformSkinnedMesh(*static_cast<SkinMeshInfo*>(info));
    return nullptr;
}

namespace
{
void SetSkinOutputVertices(SkinMeshInfo& info, void* vertices)
{
    info.outVertices = vertices;
}

void FreeSkinBoneMatrices(SkinMeshInfo& info)
{
    info.FreeBoneMatrices();
}
}

void RegisterSkinMeshHooks()
{
    // The initialiser is positional, so its order must follow the fields of SkinMeshHooks.
    SetSkinMeshHooks(SkinMeshHooks{sizeof(SkinMeshInfo), SetSkinOutputVertices, FreeSkinBoneMatrices, SkinMeshJob});
}
