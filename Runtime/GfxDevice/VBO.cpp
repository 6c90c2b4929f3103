/*
 * Measures vertex and index data and packs separate channel arrays into one interleaved buffer.
 * The non-null channel pointers become a bit mask, and the mask gives the stride through one table
 * of byte sizes. Sizing and copying share both steps, so a destination of GetVertexDataSize bytes
 * holds exactly what CopyVertexChannelsInterleaved writes.
 */
#include "Runtime/GfxDevice/VBO.h"

#include <string.h>

namespace
{
const int kChannelByteSizes[kShaderChannelCount] = {12, 12, 4, 8, 8, 16};
}

void StreamInfo::Reset(uint32_t mask, uint32_t alignment)
{
    channelMask = mask;
    offset = 0;
    stride = uint32_t(GetVertexStride(mask));
    align = alignment;
}

VertexUploadData::VertexUploadData()
{
    for (int i = 0; i < kShaderChannelCount; ++i)
    {
        channelData[i] = nullptr;
        channelStrides[i] = 0;
        channelFormats[i] = 0;
    }
    vertexSize = 0;
    vertexCount = 0;
    for (int s = 0; s < kMaxVertexStreams; ++s)
        streams[s] = StreamInfo{0, 0, 0, 16};
}

int GetVertexChannelByteSize(int channel)
{
    if (channel < 0 || channel >= kShaderChannelCount)
        return 0;
    return kChannelByteSizes[channel];
}

int GetVertexStride(uint32_t channelMask)
{
    int stride = 0;
    for (int i = 0; i < kShaderChannelCount; ++i)
    {
        // Position plus the first uv, mask 9, gives 12 + 8 = 20; bits past the last channel are
        // ignored.
        if (channelMask & (1u << i))
            stride += kChannelByteSizes[i];
    }
    return stride;
}

uint32_t GetVertexChannelMask(const VertexUploadData& data)
{
    uint32_t mask = 0;
    for (int i = 0; i < kShaderChannelCount; ++i)
    {
        if (data.channelData[i] != nullptr)
            mask |= 1u << i;
    }
    return mask;
}

size_t GetVertexDataSize(const VertexUploadData& data)
{
    return size_t(GetVertexStride(GetVertexChannelMask(data))) * data.vertexCount;
}

size_t GetIndexDataSize(const IndexUploadData& data)
{
    if (data.indices == nullptr)
        return 0;
    return size_t(data.indexCount) * data.indexSize;
}

int CopyVertexChannelsInterleaved(const VertexUploadData& data, void* destination)
{
    const uint32_t mask = GetVertexChannelMask(data);
    const int stride = GetVertexStride(mask);
    uint8_t* out = static_cast<uint8_t*>(destination);
    for (int i = 0; i < kShaderChannelCount; ++i)
    {
        if (!(mask & (1u << i)))
            continue;
        const size_t size = size_t(kChannelByteSizes[i]);
        // The channel's own stride wins, then the common one; with neither, the source is tightly
        // packed.
        const size_t step = data.channelStrides[i] != 0 ? data.channelStrides[i] : data.vertexSize != 0 ? data.vertexSize : size;
        const uint8_t* in = static_cast<const uint8_t*>(data.channelData[i]);
        // Each channel fills its slot in all vertices before the next one starts: with position
        // and colour, colour begins at byte 12 and repeats every 16.
        uint8_t* o = out;
        for (uint32_t v = 0; v < data.vertexCount; ++v)
        {
            memcpy(o, in, size);
            in += step;
            o += stride;
        }
        out += size;
    }
    return stride;
}
