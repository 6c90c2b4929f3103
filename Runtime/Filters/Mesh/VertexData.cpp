/*
 * Keeps a mesh's vertices in one block divided into streams, and reshapes, swaps and serializes
 * that block. A layout gives each stream its channels and alignment; LayOutStreams derives offsets
 * and sizes from it, and ComputeChannels derives each channel's place from the streams. Resize and
 * the reading side of Transfer run these in that order before they allocate the block, because the
 * channel places depend on finished stream offsets. The copy and transform functions at the end
 * work on plain pointers and hold no state.
 */
#include "Runtime/Filters/Mesh/VertexData.h"

#include <stdio.h>
#include <string.h>
#include <string>

#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/GfxDevice/BatchRendering.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/LogAssert.h"

const VertexStreamLayout kDefaultVertexStreamLayout = {
    { { kVertexChannelMaskAll, 0, 0, 16 }, { 0, 0, 0, 16 }, { 0, 0, 0, 16 }, { 0, 0, 0, 16 } }
};

namespace
{
const size_t kVertexBlockPadding = 16;
const size_t kVertexBlockAlignment = 32;

// The padding is added in size_t, so a data size near the 32-bit limit does not wrap. Zero data
// bytes still ask for 16.
uint8_t* AllocateVertexBlock(uint32_t dataSize)
{
    return static_cast<uint8_t*>(VORNA_MALLOC_ALIGNED(kMemVertexData, size_t(dataSize) + kVertexBlockPadding, kVertexBlockAlignment));
}

void ResetChannels(ChannelInfo* channels)
{
    for (int i = 0; i < kShaderChannelCount; ++i)
        channels[i] = ChannelInfo{ -1, 0 };
}
} // namespace

VertexData::VertexData() : m_VertexSize(0), m_Data(nullptr), m_CurrentChannels(0), m_VertexCount(0), m_DataSize(0)
{
    for (int s = 0; s < kMaxVertexStreams; ++s)
        m_Streams[s] = kDefaultVertexStreamLayout.streams[s];
    // The layout constant leaves its stride at 0, so the stride for the full set of channels is
    // filled in here.
    m_Streams[0].stride = uint32_t(GetVertexStride(kVertexChannelMaskAll));
    ResetChannels(m_Channels);
}

VertexData::~VertexData()
{
    FreeBlock();
}

void VertexData::FreeBlock()
{
    if (m_Data != nullptr)
        VORNA_FREE(kMemVertexData, m_Data);
    m_Data = nullptr;
}

int VertexData::GetActiveStreamCount() const
{
    int count = 0;
    for (int s = 0; s < kMaxVertexStreams; ++s)
        count += m_Streams[s].channelMask != 0 ? 1 : 0;
    return count;
}

// Narrows each stream to the requested channels and places the non-empty ones one after another.
// m_Streams and m_VertexSize are rewritten even when the result is false; size then holds the full
// 64-bit total.
bool VertexData::LayOutStreams(const StreamInfo* layout, uint32_t channelMask, uint32_t vertexCount, uint64_t& size)
{
    // The layout may be m_Streams itself, and memcpy must not be given overlapping ranges.
    if (layout != m_Streams)
        memcpy(m_Streams, layout, sizeof(m_Streams));
    uint64_t running = 0;
    m_VertexSize = 0;
    bool fits = true;
    for (int s = 0; s < kMaxVertexStreams; ++s)
    {
        StreamInfo& stream = m_Streams[s];
        stream.Reset(channelMask & stream.channelMask, stream.align);
        if (stream.channelMask == 0)
            continue;
        const uint64_t align = stream.align != 0 ? stream.align : 1;
        // Rounds up by division, so the alignment need not be a power of two; 0 counts as 1. After
        // 36 bytes with alignment 16 the next stream starts at 48.
        const uint64_t offset = (running + align - 1) / align * align;
        running = offset + uint64_t(vertexCount) * stream.stride;
        stream.offset = uint32_t(offset);
        fits = fits && running <= UINT32_MAX;
        m_VertexSize += stream.stride;
    }
    size = running;
    return fits;
}

// Changes the streams and the vertex size but not the block, the channel mask or the vertex count;
// Resize brings those into line afterwards.
uint32_t VertexData::ComputeStreams(const StreamInfo* layout, uint32_t channelMask, uint32_t vertexCount)
{
    if (layout == nullptr)
        layout = kDefaultVertexStreamLayout.streams;
    // The layout is compared by address, so this shortcut serves a caller that passes this
    // object's own streams with the mask and count unchanged.
    if (layout == m_Streams && channelMask == m_CurrentChannels && vertexCount == m_VertexCount)
    {
        if (m_VertexSize == 0)
        {
            for (int s = 0; s < kMaxVertexStreams; ++s)
                m_VertexSize += m_Streams[s].channelMask != 0 ? m_Streams[s].stride : 0;
        }
        return m_DataSize;
    }
    uint64_t size = 0;
    LayOutStreams(layout, channelMask, vertexCount, size);
    return uint32_t(size);
}

void VertexData::ComputeChannels(uint32_t channelMask, ChannelInfo* channels) const
{
    ResetChannels(channels);
    for (int s = 0; s < kMaxVertexStreams; ++s)
    {
        const StreamInfo& stream = m_Streams[s];
        const uint32_t mask = channelMask & stream.channelMask;
        uint32_t inStream = 0;
        // Channels lie inside a stream in index order without gaps: one that follows channels of
        // 12 and 4 bytes starts 16 bytes into the stream. A channel that two streams hold gets its
        // place from the later one.
        for (int c = 0; c < kShaderChannelCount; ++c)
        {
            if (!(mask & (1u << c)))
                continue;
            channels[c].offset = int32_t(stream.offset + inStream);
            channels[c].stride = stream.stride;
            inStream += uint32_t(GetVertexChannelByteSize(c));
        }
    }
}

void VertexData::Resize(uint32_t vertexCount, uint32_t channelMask, const StreamInfo* layout)
{
    // A channel that no stream of the layout holds gets no place.
    const StreamInfo* streams = layout != nullptr ? layout : kDefaultVertexStreamLayout.streams;
    // Must come before ComputeStreams, which narrows the masks when the layout is this object's
    // own m_Streams. A request for 0x3F on streams that hold 0x03 becomes 0x03.
    channelMask &= streams[0].channelMask | streams[1].channelMask | streams[2].channelMask | streams[3].channelMask;
    const uint32_t dataSize = ComputeStreams(layout, channelMask, vertexCount);
    ChannelInfo channels[kShaderChannelCount];
    ComputeChannels(channelMask, channels);

    // In place only when no channel moves (one stream at offset 0, or nothing changed).
    if (m_Data != nullptr && channelMask == m_CurrentChannels && memcmp(channels, m_Channels, sizeof(channels)) == 0)
    {
        // Equal offsets and strides mean that the old vertices already lie where the new layout
        // expects them, so keeping the front of the block is enough.
        m_Data = static_cast<uint8_t*>(VORNA_REALLOC_ALIGNED(kMemVertexData, m_Data, size_t(dataSize) + kVertexBlockPadding, kVertexBlockAlignment));
    }
    else
    {
        uint8_t* block = AllocateVertexBlock(dataSize);
        if (m_Data != nullptr)
        {
            const uint32_t kept = m_VertexCount < vertexCount ? m_VertexCount : vertexCount;
            // Needs the old block together with the old m_Channels, so both are replaced after the
            // copy. Just the channels in both masks and the smaller vertex count are copied; added
            // vertices and new channels are not filled here.
            CopyVertexChannels(m_Data, kept, m_Channels, block, channels, channelMask & m_CurrentChannels);
            FreeBlock();
        }
        memcpy(m_Channels, channels, sizeof(channels));
        m_Data = block;
        m_CurrentChannels = channelMask;
    }
    m_DataSize = dataSize;
    m_VertexCount = vertexCount;
}

// Exchanges the raw bytes, including the ownership of the blocks: each destructor then frees the
// block it received. This relies on no member pointing into its own object.
void VertexData::Swap(VertexData& other)
{
    uint8_t buffer[sizeof(VertexData)];
    memcpy(buffer, this, sizeof(VertexData));
    memcpy(static_cast<void*>(this), &other, sizeof(VertexData));
    memcpy(static_cast<void*>(&other), buffer, sizeof(VertexData));
}

template<class TransferFunction>
void VertexData::Transfer(TransferFunction& transfer)
{
    uint32_t channels = m_CurrentChannels;
    transfer.TransferWithTypeString(channels, "m_CurrentChannels", "UInt32");
    uint32_t vertexCount = m_VertexCount;
    transfer.TransferWithTypeString(vertexCount, "m_VertexCount", "UInt32");
    transfer.Transfer(m_Streams[0], "m_Streams[0]");
    transfer.Transfer(m_Streams[1], "m_Streams[1]");
    transfer.Transfer(m_Streams[2], "m_Streams[2]");
    transfer.Transfer(m_Streams[3], "m_Streams[3]");

    uint64_t layoutSize = 0;
    bool layoutFits = true;
    // Reading trims the masks to known channels, then rebuilds the streams and channel places
    // before the bytes arrive. With vertices but an empty channel mask, the streams' masks decide;
    // a channel without a stream is dropped.
    if (transfer.IsReading())
    {
        for (int s = 0; s < kMaxVertexStreams; ++s)
            m_Streams[s].channelMask &= kVertexChannelMaskAll;
        channels &= kVertexChannelMaskAll;
        uint32_t streamChannels = 0;
        for (int s = 0; s < kMaxVertexStreams; ++s)
            streamChannels |= m_Streams[s].channelMask;
        if (vertexCount != 0 && channels == 0)
            channels = streamChannels;
        channels &= streamChannels;
        // Offsets and strides always follow from the masks and alignments, never from the file.
        layoutFits = LayOutStreams(m_Streams, channels, vertexCount, layoutSize);
        ComputeChannels(channels, m_Channels);
        m_CurrentChannels = channels;
        m_VertexCount = vertexCount;
    }

    SInt32 size = SInt32(m_DataSize);
    transfer.TransferTypelessSize(size, "m_DataSize");
    if (transfer.IsReading())
    {
        FreeBlock();
        m_DataSize = size > 0 ? uint32_t(size) : 0;
        m_Data = AllocateVertexBlock(m_DataSize);
        transfer.TransferTypelessBytes(size, m_Data);
        // A block larger than the layout is accepted, a smaller one is not, because the channel
        // places would reach past its end. The check comes after the bytes are read, so they have
        // been consumed from the transfer either way.
        if (!layoutFits || m_DataSize < layoutSize)
        {
            char message[200];
            snprintf(message, sizeof(message),
                     "Vertex data is refused: %u vertices of channels 0x%X need %llu bytes, but \"m_DataSize\" is %u. "
                     "The mesh is loaded without vertices.",
                     m_VertexCount, m_CurrentChannels, (unsigned long long)layoutSize, m_DataSize);
            ErrorString(message);
            VertexData empty;
            // Leaves this object in its constructed state, with no block and no vertices; the
            // refused block goes to the local object, whose destructor frees it. The message is
            // built first because it prints members that the swap replaces.
            Swap(empty);
        }
    }
    else
        transfer.TransferTypelessBytes(size, m_Data);
}

// The template's body is in this source file, so the transfer types that other sources use have to
// be instantiated here.
template void VertexData::Transfer<StreamWriteTransfer>(StreamWriteTransfer&);
template void VertexData::Transfer<StreamReadTransfer>(StreamReadTransfer&);
template void VertexData::Transfer<PPtrRemapTransfer>(PPtrRemapTransfer&);
template void VertexData::Transfer<TypeTreeTransfer>(TypeTreeTransfer&);

// The channels of the mask must be present on both sides, since an absent one has offset -1 and
// would point before the block. The two blocks must not overlap. Strides may differ, so data can
// move between interleaved and separate streams.
void CopyVertexChannels(const uint8_t* source, uint32_t vertexCount, const ChannelInfo* sourceChannels, uint8_t* destination,
                        const ChannelInfo* destinationChannels, uint32_t channelMask)
{
    for (int c = 0; c < kShaderChannelCount; ++c)
    {
        if (!(channelMask & (1u << c)))
            continue;
        const size_t size = size_t(GetVertexChannelByteSize(c));
        const uint8_t* in = source + sourceChannels[c].offset;
        uint8_t* out = destination + destinationChannels[c].offset;
        for (uint32_t k = 0; k < vertexCount; ++k)
            memcpy(out + size_t(k) * destinationChannels[c].stride, in + size_t(k) * sourceChannels[c].stride, size);
    }
}

void TransformVertexRange(const Vector3f* positions, const Vector3f* normals, const ColorRGBA32* colors, const Vector2f* uv,
                          const Vector2f* uv2, const Vector4f* tangents, void* output, const Matrix4x4f& matrix,
                          uint32_t vertexCount, uint32_t stride)
{
    VertexUploadData data;
    data.channelData[kShaderChannelVertex] = const_cast<Vector3f*>(positions);
    data.channelData[kShaderChannelNormal] = const_cast<Vector3f*>(normals);
    data.channelData[kShaderChannelColor] = const_cast<ColorRGBA32*>(colors);
    data.channelData[kShaderChannelTexCoord0] = const_cast<Vector2f*>(uv);
    data.channelData[kShaderChannelTexCoord1] = const_cast<Vector2f*>(uv2);
    data.channelData[kShaderChannelTangent] = const_cast<Vector4f*>(tangents);
    // A single step serves the six channels, so their pointers must lead into vertices interleaved
    // with this stride.
    data.vertexSize = stride;
    data.vertexCount = vertexCount;
    TransformBatchVertices(output, matrix, data, 0, vertexCount);
}
