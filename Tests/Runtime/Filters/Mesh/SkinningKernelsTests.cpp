/*
 * Compares the vector skinning kernels with scalar formulas, bit for bit, over the combinations of
 * bone count, channel set and copied bytes in AllVariants. Each parameterized test looks up its
 * kernel from the variant, runs it on a packed vertex buffer and checks the output. Separate tests
 * work one blend through by hand and list requests for which no kernel exists.
 */
#include "Runtime/Filters/Mesh/SkinningKernels.h"

#include <gtest/gtest.h>

#include "Tests/Runtime/Filters/Mesh/SkinningReference.h"

using namespace SkinningReference;

namespace SkinningKernelsTest
{

// One kernel choice; channels is also the index into the name table of VariantName.
struct Variant
{
    int bones;
    int channels;
    int copyBytes;
};

// The test framework needs unique names without spaces or punctuation, so the name is built from
// the three parameters, as in Bones2PositionsCopy8.
std::string VariantName(const ::testing::TestParamInfo<Variant>& info)
{
    static const char* const kChannels[] = {"PositionsNormals", "Positions", "PositionsNormalsTangents"};
    return "Bones" + std::to_string(info.param.bones) + kChannels[info.param.channels] + "Copy" + std::to_string(info.param.copyBytes);
}

// Gives 3 * 3 * 2 = 18 variants.
std::vector<Variant> AllVariants()
{
    std::vector<Variant> out;
    for (int bones : {1, 2, 4})
        for (int channels : {kSkinPositionsNormals, kSkinPositions, kSkinPositionsNormalsTangents})
            for (int copy : {8, 16})
                out.push_back({bones, channels, copy});
    return out;
}

// The kernel formulas applied vertex by vertex.
void ReferenceSkin(const Variant& k, const Matrix4x4f* bones, const uint8_t* in, const uint8_t* influences, int count, uint8_t* out)
{
    const int stride = GetSkinVertexStride(k.channels, k.copyBytes);
    const size_t influenceSize = k.bones == 1 ? 4 : 8 * size_t(k.bones);
    for (int v = 0; v < count; ++v)
    {
        const uint8_t* i = in + size_t(v) * stride;
        uint8_t* o = out + size_t(v) * stride;
        float m[16], p[3], r[3];
        BlendMatrix(bones, k.bones, influences + influenceSize * v, m);
        memcpy(p, i, 12);
        // The one-bone, positions-only kernel adds its terms in another order. The comparison is
        // bitwise, so the reference has to round in the same way.
        if (k.bones == 1 && k.channels == kSkinPositions)
            PointHighFirst(m, p, r);
        else
            Point(m, p, r);
        memcpy(o, r, 12);
        // The offset walks the packed vertex: position at 0, normal at 12 if present, then the
        // copy block, then the tangent. With normals and 8 copied bytes the tangent starts at 32.
        int offset = 12;
        if (k.channels != kSkinPositions)
        {
            memcpy(p, i + offset, 12);
            Direction(m, p, r);
            memcpy(o + offset, r, 12);
            offset += 12;
        }
        memcpy(o + offset, i + offset, size_t(k.copyBytes));
        offset += k.copyBytes;
        if (k.channels == kSkinPositionsNormalsTangents)
        {
            memcpy(p, i + offset, 12);
            Direction(m, p, r);
            memcpy(o + offset, r, 12);
            memcpy(o + offset + 12, i + offset + 12, 4);
        }
    }
}

class SkinningKernel : public ::testing::TestWithParam<Variant>
{
};

TEST_P(SkinningKernel, EqualsTheScalarFormulasBitForBitAndWritesOnlyItsRange)
{
    const Variant k = GetParam();
    const SkinVerticesFunction kernel = GetSkinVerticesVector(k.bones, k.channels, k.copyBytes);
    // Stops here on null, since the kernel is called below.
    ASSERT_NE(nullptr, kernel);
    const int stride = GetSkinVertexStride(k.channels, k.copyBytes);
    for (int count : {1, 2, 37})
    {
        std::mt19937 rng(unsigned(count * 131 + k.bones * 7 + k.channels * 3 + k.copyBytes));
        AlignedBones bones(64);
        bones.Randomize(rng);
        const std::vector<uint8_t> in = RandomVertices(rng, count, stride);
        const std::vector<uint8_t> influences = RandomInfluences(rng, k.bones, count, bones.size());
        // One spare vertex filled with 0xA5 follows the real ones, so a kernel that writes beyond
        // its range fails the memcmp.
        std::vector<uint8_t> expected(size_t(count + 1) * stride, 0xA5), out(size_t(count + 1) * stride, 0xA5);
        ReferenceSkin(k, bones.data(), in.data(), influences.data(), count, expected.data());
        // No count is passed: the end pointer of the input tells the kernel where to stop.
        kernel(bones.data(), in.data(), in.data() + in.size(), influences.data(), out.data());
        EXPECT_EQ(0, memcmp(expected.data(), out.data(), out.size())) << count << " vertices";
    }
}

TEST_P(SkinningKernel, SumsInTheKernelsOrderAndKeepTangentW)
{
    const Variant k = GetParam();
    const int stride = GetSkinVertexStride(k.channels, k.copyBytes);
    AlignedBones bones(2);
    // Columns (3, 0, 0), (1e8, 0, 0), (-1e8, 0, 0), (3, 0, 0): the order of the sums decides x.
    for (int b = 0; b < 2; ++b)
    {
        bones[b].SetZero();
        bones[b][0] = 3.0f;
        bones[b][4] = 1e8f;
        bones[b][8] = -1e8f;
        bones[b][12] = 3.0f;
    }
    std::vector<float> in(size_t(stride) / 4, 1.0f);
    // The tangent comes last in the vertex, so the final float is its fourth component.
    if (k.channels == kSkinPositionsNormalsTangents)
        in.back() = -1.0f;
    const float w[4] = {1.0f, 0.0f, 0.0f, 0.0f};
    const int32_t i[4] = {1, 0, 1, 0};
    uint8_t influence[32];
    // Packs the weights first and the indices after them: at byte 8 for two bones, at byte 16 for
    // four. For one bone the record is the index alone, and the next copy lands behind it without
    // effect.
    memcpy(influence, k.bones == 1 ? static_cast<const void*>(i) : w, k.bones == 1 ? 4 : 4 * size_t(k.bones));
    memcpy(influence + 4 * k.bones, i, 4 * size_t(k.bones));
    std::vector<float> out(in.size(), 0.0f);
    const uint8_t* begin = reinterpret_cast<const uint8_t*>(in.data());
    GetSkinVerticesVector(k.bones, k.channels, k.copyBytes)(bones.data(), begin, begin + stride, influence, out.data());
    // The true sum would be 6. Left to right, 3 is lost against 1e8 and the last 3 survives,
    // giving 3; the one-bone, positions-only order loses both and gives 0.
    EXPECT_EQ(k.bones == 1 && k.channels == kSkinPositions ? 0.0f : 3.0f, out[0]);
    if (k.channels == kSkinPositionsNormalsTangents)
    {
        EXPECT_EQ(-1.0f, out.back());
    }
}

INSTANTIATE_TEST_SUITE_P(All, SkinningKernel, ::testing::ValuesIn(AllVariants()), VariantName);

// Bone 0 moves x by 2 at weight 0.75 and bone 1 by nothing, so x becomes 1 + 0.75 * 2 = 2.5.
TEST(SkinningKernels, TwoWeightedBonesBlendTheTranslation)
{
    AlignedBones bones(2);
    bones[0].SetTranslate(Vector3f(2, 0, 0));
    bones[1].SetIdentity();
    struct { float position[3]; float uv[2]; } vertex = {{1, 0, 0}, {0.25f, 0.5f}}, out = {};
    const struct { float w[2]; int32_t i[2]; } influence = {{0.75f, 0.25f}, {0, 1}};
    GetSkinVerticesVector(2, kSkinPositions, 8)(bones.data(), &vertex, &vertex + 1, &influence, &out);
    EXPECT_EQ(2.5f, out.position[0]);
    EXPECT_EQ(0.0f, out.position[1]);
    EXPECT_EQ(0.0f, out.position[2]);
    EXPECT_EQ(0.25f, out.uv[0]);
    EXPECT_EQ(0.5f, out.uv[1]);
}

// An unsupported combination yields null, so a caller has to test the result before calling it.
TEST(SkinningKernels, OnlyOneTwoAndFourBonesWithEightOrSixteenCopiedBytesHaveKernels)
{
    EXPECT_EQ(nullptr, GetSkinVerticesVector(3, kSkinPositions, 8));
    EXPECT_EQ(nullptr, GetSkinVerticesVector(0, kSkinPositions, 8));
    EXPECT_EQ(nullptr, GetSkinVerticesVector(2, kSkinPositions, 12));
    EXPECT_EQ(nullptr, GetSkinVerticesVector(2, 3, 8));
    // Strides are 12 + 8 = 20, 12 + 12 + 16 = 40, and 56 once a 16-byte tangent is added.
    EXPECT_EQ(20, GetSkinVertexStride(kSkinPositions, 8));
    EXPECT_EQ(40, GetSkinVertexStride(kSkinPositionsNormals, 16));
    EXPECT_EQ(56, GetSkinVertexStride(kSkinPositionsNormalsTangents, 16));
}

}
