/*
 * Checks the CPU skinning entry points against scalar formulas and hand-computed vertices.
 * MakeInfo turns a channel layout into the offsets and sizes of a skinning record, and
 * ReferenceGeneric computes the expected bytes from that same record. The layout table drives the
 * comparison and also says which layouts the optimized routine must accept. Further tests pin the
 * order of float sums, the unsupported bone count, the missing normalisation and the job path
 * through a device.
 */
#include "Runtime/Filters/Mesh/MeshSkinning.h"

#include <gtest/gtest.h>

#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/GfxDevice/NullGfxDevice.h"
#include "Tests/Runtime/Filters/Mesh/SkinningReference.h"

using namespace SkinningReference;

namespace MeshSkinningTest
{

// A layout by channel sizes in the fixed order: position, normal, colour, uv, uv2, tangent.
struct Layout
{
    bool normal, color, uv, uv2, tangent;
};

// The record fields as the renderer derives them from the channels present.
SkinMeshInfo MakeInfo(const Layout& l, int bonesPerVertex, Matrix4x4f* bones, int boneCount, const void* influences,
                      const void* in, void* out, int vertexCount)
{
    // For position, normal, uv and tangent the loop gives normalOffset 12, tangentOffset 32 and a
    // stride of 48; the copy block then starts at 24 and holds 48 - 12 - 12 - 16 = 8 bytes.
    SkinMeshInfo info;
    const bool present[6] = {true, l.normal, l.color, l.uv, l.uv2, l.tangent};
    const int sizes[6] = {12, 12, 4, 8, 8, 16};
    int sum = 0;
    for (int c = 0; c < 6; ++c)
    {
        // The offset is taken before the channel's size is added, so it is set even when the
        // channel is absent. Without normals, normalOffset stays 12 and the copy block starts
        // right there.
        if (c == 1)
            info.normalOffset = sum;
        if (c == 5)
            info.tangentOffset = sum;
        if (present[c])
            sum += sizes[c];
    }
    info.copyOffset = info.normalOffset + (l.normal ? 12 : 0);
    info.copySize = sum - info.normalOffset - (l.normal ? 12 : 0) - (l.tangent ? 16 : 0);
    info.hasNormals = l.normal;
    info.hasTangents = l.tangent;
    info.inStride = info.outStride = sum;
    info.bonesPerVertex = bonesPerVertex;
    info.boneMatrices = bones;
    info.boneCount = boneCount;
    info.influences = influences;
    info.inVertices = in;
    info.outVertices = out;
    info.vertexCount = vertexCount;
    return info;
}

// The generic routines' formulas; the tangent of a layout without normals is carried over.
void ReferenceGeneric(const SkinMeshInfo& info, std::vector<uint8_t>& out)
{
    // A one-bone influence is a bare 4-byte index without a weight; otherwise each bone adds a
    // 4-byte weight and a 4-byte index, so two bones take 16 bytes and four take 32.
    const size_t influenceSize = info.bonesPerVertex == 1 ? 4 : 8 * size_t(info.bonesPerVertex);
    for (int v = 0; v < info.vertexCount; ++v)
    {
        const uint8_t* in = static_cast<const uint8_t*>(info.inVertices) + size_t(v) * info.inStride;
        uint8_t* o = out.data() + size_t(v) * info.outStride;
        float m[16], p[3], r[3];
        BlendMatrix(info.boneMatrices, info.bonesPerVertex, static_cast<const uint8_t*>(info.influences) + influenceSize * v, m);
        // Values go through local floats by memcpy because the buffers are plain bytes.
        memcpy(p, in, 12);
        Point(m, p, r);
        memcpy(o, r, 12);
        if (info.hasNormals)
        {
            memcpy(p, in + info.normalOffset, 12);
            Direction(m, p, r);
            memcpy(o + info.normalOffset, r, 12);
        }
        if (info.hasTangents)
        {
            memcpy(p, in + info.tangentOffset, 12);
            if (info.hasNormals)
                Direction(m, p, r);
            else
                memcpy(r, p, 12);
            memcpy(o + info.tangentOffset, r, 12);
            // The tangent's fourth component is copied as raw bytes and never transformed.
            memcpy(o + info.tangentOffset + 12, in + info.tangentOffset + 12, 4);
        }
        // Colour and uv sets pass through unchanged; the size is 0 for a layout that has none of
        // them.
        memcpy(o + info.copyOffset, in + info.copyOffset, size_t(info.copySize));
    }
}

// The optimized flag is the result expected from DeformSkinnedMeshOptimized.
struct Case
{
    const char* name;
    Layout layout;
    bool optimized;
};

// The accepted layouts have a copy block of 8 or 16 bytes, and tangents only together with
// normals. The refused ones break this: their copy blocks are 12, 4 and 20 bytes, then tangents
// stand without normals, and last the block is empty.
const Case kLayouts[] = {
    {"position normal uv tangent (48)", {true, false, true, false, true}, true},
    {"position uv uv2 (28)", {false, false, true, true, false}, true},
    {"position normal uv (32)", {true, false, true, false, false}, true},
    {"position normal colour uv", {true, true, true, false, false}, false},
    {"position colour", {false, true, false, false, false}, false},
    {"position normal colour uv uv2 tangent", {true, true, true, true, true}, false},
    {"position uv tangent, no normals", {false, false, true, false, true}, false},
    {"position normal tangent, no copy block", {true, false, false, false, true}, false},
};

// Runs 8 layouts with 1, 2 and 4 bones. The seed comes from the bone count and the table index, so
// a failing combination sees the same data when run again.
TEST(MeshSkinning, EachLayoutTakesItsPathAndMatchesTheFormulas)
{
    for (const Case& c : kLayouts)
        for (int bones : {1, 2, 4})
        {
            SCOPED_TRACE(std::string(c.name) + ", bones " + std::to_string(bones));
            std::mt19937 rng(unsigned(bones * 31 + int(&c - kLayouts)));
            AlignedBones matrices(8);
            matrices.Randomize(rng);
            const int count = 23;
            const std::vector<uint8_t> influences = RandomInfluences(rng, bones, count, matrices.size());
            // The vertex buffers cannot be sized before the stride is known, so this record has
            // null vertices and serves only for its inStride.
            SkinMeshInfo probe = MakeInfo(c.layout, bones, matrices.data(), 8, influences.data(), nullptr, nullptr, count);
            const std::vector<uint8_t> in = RandomVertices(rng, count, probe.inStride);
            // The 16 spare bytes keep the 0xC3 fill in both buffers, so a write past the last
            // vertex shows in the memcmp.
            std::vector<uint8_t> out(in.size() + 16, 0xC3), expected(out.size(), 0xC3);
            SkinMeshInfo info = MakeInfo(c.layout, bones, matrices.data(), 8, influences.data(), in.data(), out.data(), count);
            ReferenceGeneric(info, expected);

            // The optimized routine writes to the same output first; DeformSkinnedMesh then runs
            // over it, and its result is what gets compared.
            EXPECT_EQ(c.optimized, DeformSkinnedMeshOptimized(info));
            DeformSkinnedMesh(info);
            // Of the 24 combinations this leaves out just position uv uv2 with one bone, where
            // only the return value is checked.
            if (c.optimized && bones == 1 && !c.layout.normal)
                continue; // the one-bone positions-only kernels sum in their own order
            EXPECT_EQ(0, memcmp(expected.data(), out.data(), out.size()));
        }
}

// From left to right, 3 + 1e8 rounds to 1e8, subtracting 1e8 leaves 0, and adding 3 gives 3.
// Summed in pairs, (3 + 1e8) + (-1e8 + 3) would give 0, so the result shows the order used.
TEST(MeshSkinning, GenericRoutinesSumLikeTheMatrixPointTransform)
{
    AlignedBones bones(1);
    bones[0].SetZero();
    bones[0][0] = 3.0f;
    bones[0][4] = 1e8f;
    bones[0][8] = -1e8f;
    bones[0][12] = 3.0f;
    const int32_t index = 0;
    // Position and a colour: a 4-byte copy block, which only the generic routine serves.
    const float in[4] = {1.0f, 1.0f, 1.0f, 0.5f};
    float out[4] = {};
    SkinMeshInfo info = MakeInfo({false, true, false, false, false}, 1, bones.data(), 1, &index, in, out, 1);
    DeformSkinnedMesh(info);
    EXPECT_EQ(3.0f, out[0]);
    EXPECT_EQ(0.5f, out[3]);
}

TEST(MeshSkinning, ThreeBonesPerVertexWriteNothing)
{
    AlignedBones bones(2);
    bones[0].SetIdentity();
    bones[1].SetIdentity();
    const BoneInfluence influence[2] = {{{1, 0, 0, 0}, {0, 1, 0, 1}}, {{1, 0, 0, 0}, {1, 0, 1, 0}}};
    for (const Case& c : kLayouts)
    {
        // 32 floats are 128 bytes, enough for two vertices of the widest layout at 60 bytes each.
        // The -7 fill shows whether anything was written.
        std::vector<float> in(32, 1.0f), out(32, -7.0f);
        SkinMeshInfo info = MakeInfo(c.layout, 3, bones.data(), 2, influence, in.data(), out.data(), 2);
        DeformSkinnedMeshOptimized(info);
        EXPECT_EQ(std::vector<float>(32, -7.0f), out) << c.name;
        DeformSkinnedMesh(info);
        EXPECT_EQ(std::vector<float>(32, -7.0f), out) << c.name;
    }
}

// Skinned directions are not normalised: a scale of 2 turns the normal (0, 1, 0) into (0, 2, 0).
TEST(MeshSkinning, NormalsFollowTheBoneScaleAndTangentWStays)
{
    AlignedBones bones(1);
    bones[0].SetScale(Vector3f(2, 2, 2));
    const int32_t index = 0;
    // position, normal, uv, tangent
    const float in[12] = {1, 0, 0, 0, 1, 0, 0.5f, 0.5f, 1, 0, 0, -1};
    float out[12] = {};
    SkinMeshInfo info = MakeInfo({true, false, true, false, true}, 1, bones.data(), 1, &index, in, out, 1);
    DeformSkinnedMesh(info);
    const float expected[12] = {2, 0, 0, 0, 2, 0, 0.5f, 0.5f, 2, 0, 0, -1};
    EXPECT_EQ(0, memcmp(expected, out, sizeof(out)));
}

TEST(MeshSkinning, DeviceJobsSkinIntoCpuOutputAndFreeTheCopiesBoneMatrices)
{
    RegisterSkinMeshHooks();
    NullGfxDevice device;
    const int kMeshes = 5;
    std::vector<std::vector<float>> outputs(kMeshes, std::vector<float>(5, 0.0f));
    const float in[5] = {1, 2, 3, 0.25f, 0.75f};
    const int32_t index = 0;
    // The outputs are read only after EndSkinning, and the input, index and output arrays outlive
    // it because the records hold plain pointers to them.
    device.BeginSkinning(kMeshes);
    for (int i = 0; i < kMeshes; ++i)
    {
        SkinMeshInfo info = MakeInfo({false, false, true, false, false}, 1, nullptr, 1, &index, in, outputs[size_t(i)].data(), 1);
        // Replaces the null bone pointer with storage of the record's own, which the next check
        // requires to be 64-byte aligned.
        info.AllocateBoneMatrices(1);
        ASSERT_EQ(0u, reinterpret_cast<uintptr_t>(info.boneMatrices) % 64);
        info.boneMatrices[0].SetTranslate(Vector3f(float(i), 0, 0));
        EXPECT_TRUE(device.SkinMesh(info, nullptr));
    }
    device.EndSkinning();
    for (int i = 0; i < kMeshes; ++i)
    {
        EXPECT_EQ(1.0f + float(i), outputs[size_t(i)][0]);
        EXPECT_EQ(0.75f, outputs[size_t(i)][4]);
    }
    EXPECT_EQ(0u, device.GetPendingSkinJobCount());
    // The hooks are global, so they are cleared to keep later tests from running with them.
    SetSkinMeshHooks(SkinMeshHooks{0, nullptr, nullptr, nullptr});
}

}
