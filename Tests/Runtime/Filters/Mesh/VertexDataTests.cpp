/*
 * Checks how vertex data lays out its channels in streams, keeps them through resizes and reads
 * them back from serialized bytes. FillPattern gives each channel byte a value that depends on
 * vertex, channel and byte but not on its place in memory, so PatternKept can follow the bytes
 * after a layout change. The transfer tests write a valid block, patch fields at known byte
 * positions and check what the reader recomputes or refuses. The last test covers the routine that
 * transforms vertices into a packed output.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string.h>
#include <vector>

#include "Runtime/Filters/Mesh/VertexData.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Math/Vector4.h"
#include "Tests/Runtime/Serialize/SerializeTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

namespace
{
std::vector<int> Offsets(const VertexData& data)
{
    // Absent channels are skipped, so a position in the result is a rank among the present
    // channels and not a channel number.
    std::vector<int> offsets;
    for (int c = 0; c < kShaderChannelCount; ++c)
    {
        if (data.HasChannel(c))
            offsets.push_back(data.GetChannel(c).offset);
    }
    return offsets;
}

// Every byte of the block set from its vertex and channel.
void FillPattern(VertexData& data)
{
    for (int c = 0; c < kShaderChannelCount; ++c)
    {
        StrideIterator<uint8_t> it = data.GetChannelIterator<uint8_t>(c);
        // The iterator is null for a channel the data lacks, which ends the loop before the first
        // access.
        for (uint32_t v = 0; !it.IsNull() && v < data.GetVertexCount(); ++v)
        {
            // it[v] moves by the stream's stride and b by single bytes. Vertex 2, channel 1, byte
            // 3 gets 14 + 31 + 3 = 48; larger sums wrap at 256.
            for (int b = 0; b < GetVertexChannelByteSize(c); ++b)
                (&it[v])[b] = uint8_t(v * 7 + c * 31 + b);
        }
    }
}

bool PatternKept(const VertexData& data, uint32_t vertices, uint32_t channels)
{
    // There is no null check here: the channels asked for must be present, and vertices must not
    // exceed the vertex count.
    for (int c = 0; c < kShaderChannelCount; ++c)
    {
        if (!(channels & (1u << c)))
            continue;
        StrideIterator<uint8_t> it = data.GetChannelIterator<uint8_t>(c);
        for (uint32_t v = 0; v < vertices; ++v)
        {
            for (int b = 0; b < GetVertexChannelByteSize(c); ++b)
            {
                if ((&it[v])[b] != uint8_t(v * 7 + c * 31 + b))
                    return false;
            }
        }
    }
    return true;
}

VertexStreamLayout TwoStreamLayout()
{
    VertexStreamLayout layout = kDefaultVertexStreamLayout;
    // Bits 0, 1 and 5 go to stream 0 (12 + 12 + 16 = 40 bytes), bits 2, 3 and 4 to stream 1 (4 + 8
    // + 8 = 20 bytes). The masks share no channel and together make 0x3F.
    layout.streams[0].channelMask = 0x23;
    layout.streams[1].channelMask = 0x1C;
    return layout;
}
} // namespace

TEST(VertexData, NewAndEmptyDataHoldNothing)
{
    VertexData data;
    EXPECT_EQ(0u, data.GetDataSize());
    EXPECT_EQ(0u, data.GetChannelMask());
    // Stream 0 already describes the full default layout, 60 bytes a vertex, though no channel is
    // in use yet.
    EXPECT_EQ(63u, data.GetStream(0).channelMask);
    EXPECT_EQ(60u, data.GetStream(0).stride);
    EXPECT_TRUE(data.GetChannelIterator<Vector3f>(kShaderChannelVertex).IsNull());
    data.Resize(0, 0);
    EXPECT_EQ(0u, data.GetDataSize());
    EXPECT_TRUE(data.VertexChannelEnd<Vector3f>(kShaderChannelNormal).IsNull());
}

TEST(VertexData, DefaultLayoutInterleavesTheChannelsInOrder)
{
    struct Case
    {
        uint32_t mask;
        uint32_t stride;
        std::vector<int> offsets;
    };
    // A missing channel leaves no gap: 0x0B has bits 0, 1 and 3, so channel 3 follows at 24 and
    // the stride is 12 + 12 + 8 = 32.
    const Case cases[] = {
        { 0x0B, 32, { 0, 12, 24 } },
        { 0x3F, 60, { 0, 12, 24, 28, 36, 44 } },
        { 0x01, 12, { 0 } },
        { 0x24, 20, { 0, 4 } },
    };
    for (const Case& c : cases)
    {
        VertexData data;
        data.Resize(10, c.mask);
        EXPECT_EQ(c.stride, data.GetVertexSize()) << c.mask;
        EXPECT_EQ(c.stride * 10, data.GetDataSize()) << c.mask;
        EXPECT_EQ(c.offsets, Offsets(data)) << c.mask;
        // A channel that isn't present must report a stride of 0, not that of its stream.
        for (int ch = 0; ch < kShaderChannelCount; ++ch)
            EXPECT_EQ(data.HasChannel(ch) ? c.stride : 0u, data.GetChannel(ch).stride);
        EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(data.GetDataPtr()) % 32);
    }
}

TEST(VertexData, TwoStreamTemplatePlacesTheSecondStreamAfterTheFirst)
{
    VertexStreamLayout layout = TwoStreamLayout();
    VertexData data;
    // The return value is the whole block: 10 * 40 for the first stream plus 10 * 20 for the
    // second. 400 needs no padding.
    EXPECT_EQ(600u, data.ComputeStreams(layout.streams, 0x3F, 10));
    EXPECT_EQ(40u, data.GetStream(0).stride);
    EXPECT_EQ(0u, data.GetStream(0).offset);
    EXPECT_EQ(20u, data.GetStream(1).stride);
    EXPECT_EQ(400u, data.GetStream(1).offset);
    EXPECT_EQ(60u, data.GetVertexSize());

    // An odd count rounds the second stream up to its alignment.
    EXPECT_EQ(428u, data.ComputeStreams(layout.streams, 0x3F, 7));
    EXPECT_EQ(288u, data.GetStream(1).offset);
}

TEST(VertexData, GrowingKeepsEveryVertexByteForByte)
{
    VertexData data;
    data.Resize(100, 0x0B);
    FillPattern(data);
    data.Resize(150, 0x0B);
    EXPECT_EQ(150u, data.GetVertexCount());
    // Only the first 100 vertices are compared; the pattern was never written to the 50 new ones.
    EXPECT_TRUE(PatternKept(data, 100, 0x0B));
}

TEST(VertexData, ChangingChannelsKeepsTheSharedOnes)
{
    VertexData data;
    data.Resize(20, 0x0B);
    FillPattern(data);
    data.Resize(20, 0x0F);
    EXPECT_EQ(0x0Fu, data.GetChannelMask());
    // Colour now sits between normal and uv; the kept channels moved with their bytes.
    EXPECT_EQ((std::vector<int>{ 0, 12, 24, 28 }), Offsets(data));
    EXPECT_TRUE(PatternKept(data, 20, 0x0B));
    data.Resize(20, 0x01);
    EXPECT_TRUE(PatternKept(data, 20, 0x01));
    EXPECT_TRUE(data.GetChannelIterator<Vector3f>(kShaderChannelNormal).IsNull());
}

TEST(VertexData, MultiStreamResizeOfTheSameChannelsCopiesChannelByChannel)
{
    VertexStreamLayout layout = TwoStreamLayout();
    VertexData data;
    data.Resize(10, 0x3F, layout.streams);
    FillPattern(data);
    // The layout passed in is the data's own, so the resize must still read the old stream places
    // while it sets new ones. The second stream moves from 400 to 1200.
    data.Resize(30, 0x3F, data.GetStreams());
    EXPECT_EQ(30u * 40, data.GetStream(1).offset);
    EXPECT_TRUE(PatternKept(data, 10, 0x3F));
    // Shrinking moves the second stream the other way, to 4 * 40 = 160, and must still copy from
    // its old place.
    data.Resize(4, 0x3F, data.GetStreams());
    EXPECT_TRUE(PatternKept(data, 4, 0x3F));
}

TEST(VertexData, TransferRoundTripAndReadRecomputesTheLayout)
{
    VertexData data;
    data.Resize(5, 0x0B);
    FillPattern(data);
    // In order: channel mask, vertex count, four streams of four 32-bit fields, the data size,
    // then the data itself.
    dynamic_array<UInt8> bytes = WriteField(data);
    // 4 + 4 + 4 * 16 + 4 + 5 * 32
    EXPECT_EQ(236u, bytes.size());

    // Stored offsets and strides are ignored: they follow from the masks and alignments.
    dynamic_array<UInt8> tampered = bytes;
    const uint32_t bogus[2] = { 1000, 3 };
    // Skips the mask and count (8 bytes) and the channelMask of stream 0 (4 bytes), so the two
    // values land on its offset and stride.
    memcpy(tampered.data() + 8 + 4, bogus, sizeof(bogus));
    VertexData read;
    EXPECT_EQ(tampered.size(), ReadField(read, tampered));
    EXPECT_EQ((std::vector<int>{ 0, 12, 24 }), Offsets(read));
    EXPECT_EQ(32u, read.GetVertexSize());
    EXPECT_TRUE(PatternKept(read, 5, 0x0B));
    // Writing again gives the untampered bytes, which shows that the recomputed offset and stride
    // are what gets stored.
    EXPECT_EQ(AsInts(bytes), AsInts(WriteField(read)));
}

TEST(VertexData, ReadWithoutChannelMaskTakesTheStreamMasks)
{
    VertexData data;
    data.Resize(3, 0x05);
    dynamic_array<UInt8> bytes = WriteField(data);
    const uint32_t zero = 0;
    // With the first field at zero, the reader has only the masks in the stream records to tell
    // which channels exist.
    memcpy(bytes.data(), &zero, 4);
    const uint32_t streamMask = 0x05;
    memcpy(bytes.data() + 8, &streamMask, 4);
    VertexData read;
    ReadField(read, bytes);
    EXPECT_EQ(0x05u, read.GetChannelMask());
}

TEST(VertexData, ShortDataSizeIsRefused)
{
    VertexData data;
    data.Resize(8, 0x3F);
    dynamic_array<UInt8> bytes = WriteField(data);
    // Keep the stream whole but claim one vertex fewer of bytes.
    const SInt32 shorter = 7 * 60;
    // The data size sits after the mask, the count and the 64 bytes of stream records.
    memcpy(bytes.data() + 8 + 64, &shorter, 4);
    bytes.resize_uninitialized(8 + 64 + 4 + 7 * 60);
    LogRecorder log;
    VertexData read;
    // A refused block is still consumed to its end, so whatever follows it in a stream would be
    // read from the right position.
    EXPECT_EQ(bytes.size(), ReadField(read, bytes));
    EXPECT_EQ(1u, log.Count("Vertex data is refused: 8 vertices of channels 0x3F need 480 bytes, but \"m_DataSize\" is 420."));
    // Refusal leaves the data empty, with count and mask both zero, so no channel can be reached
    // through it.
    EXPECT_EQ(0u, read.GetVertexCount());
    EXPECT_EQ(0u, read.GetChannelMask());
    EXPECT_TRUE(read.GetChannelIterator<Vector3f>(kShaderChannelVertex).IsNull());

    // A larger block than the layout is kept as stored.
    dynamic_array<UInt8> longer = WriteField(data);
    const SInt32 more = 8 * 60 + 8;
    memcpy(longer.data() + 8 + 64, &more, 4);
    // The stream must really hold the 8 extra bytes that the raised size claims.
    longer.resize_initialized(longer.size() + 8, 0);
    VertexData kept;
    ReadField(kept, longer);
    EXPECT_EQ(488u, kept.GetDataSize());
    EXPECT_EQ(8u, kept.GetVertexCount());
}

TEST(VertexData, HugeCountsAreRefusedWithoutAllocating)
{
    VertexData data;
    data.Resize(1, 0x3F);
    dynamic_array<UInt8> bytes = WriteField(data);
    // At 60 bytes a vertex this count needs about 128.8 billion bytes, more than 32 bits can hold,
    // while the stored size remains 60.
    const uint32_t huge = 0x7FFFFFFF;
    memcpy(bytes.data() + 4, &huge, 4);
    LogRecorder log;
    VertexData read;
    ReadField(read, bytes);
    EXPECT_EQ(1u, log.Count("Vertex data is refused"));
    EXPECT_EQ(0u, read.GetVertexCount());
}

TEST(VertexData, TypeTreeNamesTheFields)
{
    VertexData data;
    TypeTree tree = FieldTree(data, "m_VertexData");
    EXPECT_EQ("VertexData", tree.m_Type);
    std::vector<std::string> names;
    for (const TypeTree& child : tree.m_Children)
        names.push_back(child.m_Name + ":" + child.m_Type);
    EXPECT_EQ((std::vector<std::string>{ "m_CurrentChannels:UInt32", "m_VertexCount:UInt32", "m_Streams[0]:StreamInfo", "m_Streams[1]:StreamInfo",
                                         "m_Streams[2]:StreamInfo", "m_Streams[3]:StreamInfo", "m_DataSize:TypelessData" }),
              names);
    std::vector<std::string> streamFields;
    // The first two children are the mask and the count, so the third is the first stream record.
    for (const TypeTree& child : std::next(tree.m_Children.begin(), 2)->m_Children)
        streamFields.push_back(child.m_Name + ":" + child.m_Type);
    EXPECT_EQ((std::vector<std::string>{ "channelMask:UInt32", "offset:UInt32", "stride:UInt32", "align:UInt32" }), streamFields);
}

TEST(VertexData, TransformVertexRangePacksTheChannelsInWorldSpace)
{
    // One interleaved stream of position, colour and uv2 (no uv: the generic routine).
    struct Vertex
    {
        Vector3f position;
        Vector3f normal;
        ColorRGBA32 color;
        Vector2f uv2;
        Vector4f tangent;
    };
    Vertex vertices[2] = {
        { Vector3f(1, 2, 3), Vector3f(0, 1, 0), ColorRGBA32(1, 2, 3, 4), Vector2f(0.5f, 0.25f), Vector4f(1, 0, 0, -1) },
        { Vector3f(-1, 0, 0), Vector3f(1, 0, 0), ColorRGBA32(5, 6, 7, 8), Vector2f(1, 2), Vector4f(0, 0, 1, 1) },
    };
    Matrix4x4f matrix;
    matrix.SetIdentity();
    matrix.Get(0, 3) = 10.0f;
    matrix.Get(0, 0) = 2.0f;
    // Each output vertex takes 12 + 4 + 8 = 24 bytes, as the null channels take no room. The
    // filler makes a byte left unwritten stand out.
    std::vector<uint8_t> out(2 * (12 + 4 + 8), 0xCD);
    TransformVertexRange(&vertices[0].position, nullptr, &vertices[0].color, nullptr, &vertices[0].uv2, nullptr, out.data(), matrix, 2,
                         sizeof(Vertex));
    float p[3];
    memcpy(p, out.data(), 12);
    // x is scaled, then moved: 2 * 1 + 10 = 12. For the second vertex, 24 bytes on, it is 2 * -1 +
    // 10 = 8.
    EXPECT_EQ(12.0f, p[0]);
    EXPECT_EQ(2.0f, p[1]);
    EXPECT_EQ(3.0f, p[2]);
    EXPECT_EQ(0, memcmp(out.data() + 12, &vertices[0].color, 4));
    EXPECT_EQ(0, memcmp(out.data() + 16, &vertices[0].uv2, 8));
    memcpy(p, out.data() + 24, 12);
    EXPECT_EQ(8.0f, p[0]);

    // Tangents without normals: xyz through the 3x3, w copied.
    std::vector<uint8_t> withTangents(2 * 28);
    TransformVertexRange(&vertices[0].position, nullptr, nullptr, nullptr, nullptr, &vertices[0].tangent, withTangents.data(), matrix, 2,
                         sizeof(Vertex));
    float t[4];
    memcpy(t, withTangents.data() + 12, 16);
    // 2 and not 12: the translation doesn't apply to a direction, and the result isn't normalized.
    EXPECT_EQ(2.0f, t[0]);
    EXPECT_EQ(-1.0f, t[3]);
}
