#pragma once

#include <stddef.h>
#include <stdint.h>

#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/Serialize/SerializeTraits.h"

class Matrix4x4f;
struct ColorRGBA32;
struct Vector2f;
struct Vector3f;
struct Vector4f;

// The six vertex channels; the index is also the bit of every channel mask.
typedef ShaderChannel VertexChannel;
enum
{
    kVertexChannelMaskPosition = 1 << kShaderChannelVertex,
    kVertexChannelMaskNormal = 1 << kShaderChannelNormal,
    kVertexChannelMaskColor = 1 << kShaderChannelColor,
    kVertexChannelMaskTexCoord0 = 1 << kShaderChannelTexCoord0,
    kVertexChannelMaskTexCoord1 = 1 << kShaderChannelTexCoord1,
    kVertexChannelMaskTangent = 1 << kShaderChannelTangent,
    kVertexChannelMaskAll = 0x3F,
};

// A channel's place in the block: offset of vertex 0's element (-1 absent) and the step per vertex.
struct ChannelInfo
{
    int32_t offset;
    uint32_t stride;
};

// Four streams of which only the channel masks and alignments matter.
struct VertexStreamLayout
{
    StreamInfo streams[kMaxVertexStreams];
};

// Stream 0 holds every channel; all alignments 16.
extern const VertexStreamLayout kDefaultVertexStreamLayout;

template<> struct SerializeTraits<StreamInfo>
{
    typedef StreamInfo value_type;
    static const char* GetTypeString(const void*) { return "StreamInfo"; }
    static constexpr bool MightContainPPtr() { return false; }
    static constexpr bool AllowTransferOptimization() { return false; }
    template<class TransferFunction>
    static void Transfer(StreamInfo& data, TransferFunction& transfer)
    {
        transfer.TransferWithTypeString(data.channelMask, "channelMask", "UInt32");
        transfer.TransferWithTypeString(data.offset, "offset", "UInt32");
        transfer.TransferWithTypeString(data.stride, "stride", "UInt32");
        transfer.TransferWithTypeString(data.align, "align", "UInt32");
    }
};

// A channel's first element and the step to the next vertex's; null when the channel is absent.
template<class T>
struct StrideIterator
{
    StrideIterator() : ptr(nullptr), stride(0) {}
    StrideIterator(void* p, uint32_t s) : ptr(static_cast<uint8_t*>(p)), stride(s) {}
    T& operator*() const { return *reinterpret_cast<T*>(ptr); }
    T* operator->() const { return reinterpret_cast<T*>(ptr); }
    T& operator[](size_t i) const { return *reinterpret_cast<T*>(ptr + i * stride); }
    StrideIterator& operator++() { ptr += stride; return *this; }
    bool operator!=(const StrideIterator& o) const { return ptr != o.ptr; }
    bool IsNull() const { return ptr == nullptr; }
    uint8_t* ptr;
    uint32_t stride;
};

// The vertex block of a mesh: up to six channels in up to four streams, in one allocation of
// dataSize + 16 bytes aligned to 32.
class VertexData
{
    DECLARE_SERIALIZE_NO_PPTR(VertexData)

public:
    VertexData();
    ~VertexData();
    VertexData(const VertexData&) = delete;
    VertexData& operator=(const VertexData&) = delete;

    // Lays out the streams for the channels and vertex count; a null layout is the default one.
    // Returns the block size.
    uint32_t ComputeStreams(const StreamInfo* layout, uint32_t channelMask, uint32_t vertexCount);
    void ComputeChannels(uint32_t channelMask, ChannelInfo* channels) const;
    // The only change of the block's shape; channels kept in both sets keep their data.
    void Resize(uint32_t vertexCount, uint32_t channelMask, const StreamInfo* layout = nullptr);
    void Swap(VertexData& other);

    bool HasChannel(int channel) const { return (m_CurrentChannels & (1u << channel)) != 0; }
    uint32_t GetChannelMask() const { return m_CurrentChannels; }
    uint32_t GetVertexCount() const { return m_VertexCount; }
    uint32_t GetDataSize() const { return m_DataSize; }
    uint32_t GetVertexSize() const { return m_VertexSize; }
    uint8_t* GetDataPtr() const { return m_Data; }
    const StreamInfo* GetStreams() const { return m_Streams; }
    const StreamInfo& GetStream(int i) const { return m_Streams[i]; }
    const ChannelInfo* GetChannels() const { return m_Channels; }
    const ChannelInfo& GetChannel(int channel) const { return m_Channels[channel]; }
    // Streams holding at least one channel.
    int GetActiveStreamCount() const;

    template<class T>
    StrideIterator<T> GetChannelIterator(int channel) const
    {
        if (!HasChannel(channel) || m_Data == nullptr)
            return StrideIterator<T>();
        return StrideIterator<T>(m_Data + m_Channels[channel].offset, m_Channels[channel].stride);
    }
    template<class T>
    StrideIterator<T> VertexChannelEnd(int channel) const
    {
        StrideIterator<T> it = GetChannelIterator<T>(channel);
        if (!it.IsNull())
            it.ptr += size_t(it.stride) * m_VertexCount;
        return it;
    }

private:
    void FreeBlock();
    // Lays the streams out again from their masks and alignments; false when the block would
    // not fit 32 bits.
    bool LayOutStreams(const StreamInfo* layout, uint32_t channelMask, uint32_t vertexCount, uint64_t& size);

    StreamInfo m_Streams[kMaxVertexStreams];
    ChannelInfo m_Channels[kShaderChannelCount];
    uint32_t m_VertexSize;
    uint8_t* m_Data;
    uint32_t m_CurrentChannels;
    uint32_t m_VertexCount;
    uint32_t m_DataSize;
};

// Copies the channels of the mask, one channel after another, element by element.
void CopyVertexChannels(const uint8_t* source, uint32_t vertexCount, const ChannelInfo* sourceChannels, uint8_t* destination,
                        const ChannelInfo* destinationChannels, uint32_t channelMask);

// Packs the interleaved range into world space for batching (null channels are absent).
void TransformVertexRange(const Vector3f* positions, const Vector3f* normals, const ColorRGBA32* colors, const Vector2f* uv,
                          const Vector2f* uv2, const Vector4f* tangents, void* output, const Matrix4x4f& matrix,
                          uint32_t vertexCount, uint32_t stride);
