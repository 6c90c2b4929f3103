#include "Runtime/GfxDevice/Private/TransformVertexKernels.h"

#include <gtest/gtest.h>

#include "Runtime/GfxDevice/BatchRendering.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Tests/Runtime/Filters/Mesh/SkinningReference.h"

using namespace SkinningReference;

namespace TransformVertexKernelsTest
{

// Source vertices: position 0, normal 12, a 20-byte run at 24 the copy reads, tangent 44; 64 bytes.
const int kSourceStride = 64;
const int kCopyAt = 24;
const int kTangentAt = 44;

int OutputStride(int index)
{
    const int group = index / 6;
    return 12 + (group >= 1 ? 12 : 0) + 4 * (index % 6) + (group == 2 ? 16 : 0);
}

void ReferenceTransform(int index, const Matrix4x4f& m, const uint8_t* in, int count, uint8_t* out)
{
    const int group = index / 6;
    const size_t copy = 4 * size_t(index % 6);
    for (int v = 0; v < count; ++v)
    {
        const uint8_t* i = in + size_t(v) * kSourceStride;
        float p[3], r[3];
        memcpy(p, i, 12);
        PointTranslationFirst(m.m_Data, p, r);
        memcpy(out, r, 12);
        out += 12;
        if (group >= 1)
        {
            memcpy(p, i + 12, 12);
            Direction(m.m_Data, p, r);
            memcpy(out, r, 12);
            out += 12;
        }
        memcpy(out, i + kCopyAt, copy);
        out += copy;
        if (group == 2)
        {
            memcpy(p, i + kTangentAt, 12);
            Direction(m.m_Data, p, r);
            memcpy(out, r, 12);
            memcpy(out + 12, i + kTangentAt + 12, 4);
            out += 16;
        }
    }
}

class TransformVertexKernel : public ::testing::TestWithParam<int>
{
};

TEST_P(TransformVertexKernel, EqualsTheScalarFormulasBitForBitAndWritesOnlyItsRecords)
{
    const int index = GetParam();
    const int stride = OutputStride(index);
    for (int count : {1, 3, 29})
    {
        std::mt19937 rng(unsigned(index * 97 + count));
        Matrix4x4f m;
        for (int k = 0; k < 16; ++k)
            m[k] = RandomValue(rng);
        const std::vector<uint8_t> in = RandomVertices(rng, count, kSourceStride);
        std::vector<uint8_t> expected(size_t(count + 1) * stride, 0x5A), out(expected.size(), 0x5A);
        ReferenceTransform(index, m, in.data(), count, expected.data());
        TransformVertexKernelTable[index](in.data(), in.data() + in.size(), in.data() + kCopyAt, m, out.data(), kSourceStride,
                                          in.data() + kTangentAt);
        EXPECT_EQ(0, memcmp(expected.data(), out.data(), out.size())) << count << " vertices";
    }
}

TEST_P(TransformVertexKernel, AddsTheTranslationFirstAndKeepsTangentW)
{
    const int index = GetParam();
    Matrix4x4f m;
    m.SetZero();
    m[0] = 3.0f;
    m[4] = 1e8f;
    m[8] = -1e8f;
    m[12] = 3.0f;
    std::vector<float> in(kSourceStride / 4, 1.0f);
    in[kTangentAt / 4 + 3] = -1.0f;
    std::vector<float> out(size_t(OutputStride(index)) / 4, 0.0f);
    const uint8_t* begin = reinterpret_cast<const uint8_t*>(in.data());
    TransformVertexKernelTable[index](begin, begin + kSourceStride, begin + kCopyAt, m, out.data(), kSourceStride, begin + kTangentAt);
    EXPECT_EQ(8.0f, out[0]);
    if (index >= 12)
    {
        EXPECT_EQ(-1.0f, out.back());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, TransformVertexKernel, ::testing::Range(0, int(kTransformVertexKernelCount)));

TEST(TransformVertexKernels, IndexFiveAppendsTwentyCopiedBytesToEachPosition)
{
    struct Source { float position[3]; uint8_t copy[20]; } in[2] = {{{1, 2, 3}, {}}, {{4, 5, 6}, {}}};
    for (int k = 0; k < 20; ++k)
    {
        in[0].copy[k] = uint8_t(k);
        in[1].copy[k] = uint8_t(100 + k);
    }
    uint8_t out[64 + 4];
    memset(out, 0xEE, sizeof(out));
    TransformVertexKernelTable[5](&in[0], &in[2], in[0].copy, Matrix4x4f::identity, out, int(sizeof(Source)), nullptr);
    float p[3];
    memcpy(p, out + 32, 12);
    EXPECT_EQ(Vector3f(4, 5, 6), Vector3f(p[0], p[1], p[2]));
    EXPECT_EQ(0, memcmp(out + 12, in[0].copy, 20));
    EXPECT_EQ(0, memcmp(out + 44, in[1].copy, 20));
    EXPECT_EQ(0xEE, out[64]);
}

// Positions at 1e8 scale show which routine ran: the kernels add the translation first.
float BatchedX(VertexUploadData& data)
{
    Matrix4x4f m;
    m.SetZero();
    m[0] = 3.0f;
    m[4] = 1e8f;
    m[8] = -1e8f;
    m[12] = 3.0f;
    uint8_t out[128] = {};
    TransformBatchVertices(out, m, data, 0, 1);
    float x;
    memcpy(&x, out, 4);
    return x;
}

TEST(TransformVertexKernels, BatchVerticesUseTheTableUnlessTheCopiedRunOrTangentsForbidIt)
{
    struct Vertex { float position[3]; float normal[3]; uint8_t color[4]; float uv[2]; float uv2[2]; float tangent[4]; };
    Vertex v = {{1, 1, 1}, {0, 1, 0}, {1, 2, 3, 4}, {0.5f, 0.25f}, {0.75f, 1}, {1, 0, 0, -1}};
    struct Case { bool normal, color, uv, uv2, tangent; float x; };
    const Case cases[] = {
        {false, false, false, false, false, 8.0f},
        {true, true, true, true, true, 8.0f},
        {true, false, false, true, false, 8.0f},
        {true, true, false, true, false, 3.0f}, // colour and uv2 without uv
        {false, false, true, false, true, 3.0f}, // tangents without normals
    };
    for (const Case& c : cases)
    {
        VertexUploadData data;
        data.vertexSize = sizeof(Vertex);
        data.vertexCount = 1;
        data.channelData[kShaderChannelVertex] = v.position;
        data.channelData[kShaderChannelNormal] = c.normal ? v.normal : nullptr;
        data.channelData[kShaderChannelColor] = c.color ? v.color : nullptr;
        data.channelData[kShaderChannelTexCoord0] = c.uv ? v.uv : nullptr;
        data.channelData[kShaderChannelTexCoord1] = c.uv2 ? v.uv2 : nullptr;
        data.channelData[kShaderChannelTangent] = c.tangent ? v.tangent : nullptr;
        EXPECT_EQ(c.x, BatchedX(data)) << c.normal << c.color << c.uv << c.uv2 << c.tangent;
    }
}

}
