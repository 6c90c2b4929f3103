/*
 * Gathers draw requests that share the same channel assignments so they can be drawn as one batch,
 * and provides the index and vertex copying needed to merge meshes. BatchCollector::Add queues
 * what can be batched and draws the rest at once; Flush sends the queue to the hooks. The hooks
 * are shared by all collectors, and a missing one skips its step. Queued instances wait for a
 * Flush or a change of channels, so the channels pointer must stay valid until then.
 */
#include "Runtime/GfxDevice/BatchRendering.h"

#include <string.h>

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/Private/TransformVertexKernels.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/GfxDevice/Types/ChannelAssigns.h"

namespace
{
BatchRendererHooks s_BatchHooks = {nullptr, nullptr, nullptr, nullptr, nullptr};

// Strips of a batch after the first are joined with degenerate triangles: the previous last
// index, then the new first one.
uint32_t WriteStitchedIndices(uint16_t* out, bool stitch, const uint16_t* source, uint32_t count, uint16_t offset)
{
    uint32_t written = 0;
    if (count == 0)
        return 0;
    if (stitch)
    {
        // Reads the index just before the output, so stitch may be set only when an earlier strip
        // ends right there.
        out[written] = out[-1];
        written++;
        out[written] = uint16_t(source[0] + offset);
        written++;
    }
    for (uint32_t i = 0; i < count; ++i)
        out[written + i] = uint16_t(source[i] + offset);
    written += count;
    // An odd strip repeats its last index, so the next one starts at an even position and keeps
    // its winding. Strip 0, 1, 2 writes 0, 1, 2, 2; a following 0, 1, 2, 3 with offset 3 adds 2,
    // 3, 3, 4, 5, 6. The output needs room for up to three indices more than count.
    if (count & 1)
    {
        out[written] = out[written - 1];
        written++;
    }
    return written;
}

// The kernels read one interleaved stream: normal right after the position, colour, uv and uv2
// back to back; anything else takes the per-channel loop.
TransformVerticesFunction SelectTransformKernel(const uint8_t* const* in, const size_t* step)
{
    const uint8_t* position = in[kShaderChannelVertex];
    const uint8_t* normal = in[kShaderChannelNormal];
    const uint8_t* color = in[kShaderChannelColor];
    const uint8_t* uv = in[kShaderChannelTexCoord0];
    const uint8_t* uv2 = in[kShaderChannelTexCoord1];
    const uint8_t* tangent = in[kShaderChannelTangent];
    // Combinations the table is not used for: no position, a tangent without a normal, or colour
    // and uv2 without the uv between them.
    if (position == nullptr || (tangent != nullptr && normal == nullptr) || (color != nullptr && uv2 != nullptr && uv == nullptr))
        return nullptr;
    if (normal != nullptr && normal != position + 12)
        return nullptr;
    if ((color != nullptr && uv != nullptr && uv != color + 4) || (uv != nullptr && uv2 != nullptr && uv2 != uv + 8))
        return nullptr;
    // A kernel gets a single stride, so the channels present must all step alike.
    for (int c = 0; c < kShaderChannelCount; ++c)
        if (in[c] != nullptr && step[c] != step[kShaderChannelVertex])
            return nullptr;
    // Number of 4-byte words copied unchanged, from 0 to 5. The table has six entries per group:
    // normal, colour and uv give 6 * 1 + 3 = 9.
    const int words = (color ? 1 : 0) + (uv ? 2 : 0) + (uv2 ? 2 : 0);
    const int group = tangent != nullptr ? 2 : normal != nullptr ? 1 : 0;
    return TransformVertexKernelTable[6 * group + words];
}

void TransformPoint(const Matrix4x4f& m, const float* in, float* out)
{
    Vector3f p = m.MultiplyPoint3(Vector3f(in[0], in[1], in[2]));
    out[0] = p.x; out[1] = p.y; out[2] = p.z;
}

void TransformDirection(const Matrix4x4f& m, const float* in, float* out)
{
    Vector3f v = m.MultiplyVector3(Vector3f(in[0], in[1], in[2]));
    out[0] = v.x; out[1] = v.y; out[2] = v.z;
}
}

// Each strip index after the second makes a triangle, so joining triangles count too: 10 indices
// give 8. As a list they give 3, the leftover index being dropped.
int TriangleCountFromIndices(int indexCount, bool strip)
{
    if (strip)
        return indexCount > 2 ? indexCount - 2 : 0;
    return indexCount / 3;
}

// Appends at indexCount and advances it by what was written, including joining indices. Anything
// already in the buffer counts as an earlier strip to join to.
void CopyStaticBatchIndices(uint16_t* destination, uint32_t& indexCount, const uint16_t* source, uint32_t count, bool strip)
{
    uint16_t* out = destination + indexCount;
    if (!strip)
    {
        memcpy(out, source, count * sizeof(uint16_t));
        indexCount += count;
        return;
    }
    indexCount += WriteStitchedIndices(out, indexCount > 0, source, count, 0);
}

uint32_t CopyDynamicBatchIndices(uint16_t* destination, const void* sourceIndices, uint32_t firstIndexByte, uint32_t count,
                                 uint32_t firstVertex, uint32_t verticesInBatch, bool strip)
{
    const uint16_t* source = reinterpret_cast<const uint16_t*>(static_cast<const uint8_t*>(sourceIndices) + firstIndexByte);
    // Moves indices from the mesh's numbering to the batch's, relying on 16-bit wrap-around. With
    // firstVertex 100 and 40 vertices in the batch the offset is 65476, and index 105 becomes 45.
    const uint16_t offset = uint16_t(verticesInBatch - firstVertex);
    if (!strip)
    {
        for (uint32_t i = 0; i < count; ++i)
            destination[i] = uint16_t(source[i] + offset);
        return count;
    }
    // Vertices already in the batch stand for an earlier strip, so destination must point right
    // after that strip's last index.
    return WriteStitchedIndices(destination, verticesInBatch > 0, source, count, offset);
}

// Writes vertices tightly packed in the order position, normal, colour, uv, uv2, tangent, leaving
// out absent channels. Position, normal and tangent go through the matrix. A kernel does the whole
// run when the layout suits it, otherwise the loop goes channel by channel. The position channel
// must be present, as the loop reads it without a check.
uint32_t TransformBatchVertices(void* destination, const Matrix4x4f& matrix, const VertexUploadData& data,
                                uint32_t firstVertex, uint32_t vertexCount)
{
    const uint8_t* in[kShaderChannelCount];
    size_t step[kShaderChannelCount];
    for (int c = 0; c < kShaderChannelCount; ++c)
    {
        // A channel's own stride where given: data of several streams steps each by its stream's.
        step[c] = data.channelStrides[c] != 0 ? data.channelStrides[c]
                  : data.vertexSize != 0      ? data.vertexSize
                                              : size_t(GetVertexChannelByteSize(c));
        // firstVertex is applied with each channel's own step, so both paths below count from
        // zero.
        in[c] = data.channelData[c] ? static_cast<const uint8_t*>(data.channelData[c]) + firstVertex * step[c] : nullptr;
    }
    if (vertexCount == 0)
        return 0;
    const TransformVerticesFunction kernel = SelectTransformKernel(in, step);
    if (kernel != nullptr)
    {
        // Start of the words copied unchanged: the first channel present of the three, or null
        // when there are none.
        const uint8_t* copySource = in[kShaderChannelColor]       ? in[kShaderChannelColor]
                                    : in[kShaderChannelTexCoord0] ? in[kShaderChannelTexCoord0]
                                                                  : in[kShaderChannelTexCoord1];
        const size_t stride = step[kShaderChannelVertex];
        const uint8_t* begin = in[kShaderChannelVertex];
        kernel(begin, begin + stride * vertexCount, copySource, matrix, destination, int(stride), in[kShaderChannelTangent]);
        return vertexCount;
    }
    uint8_t* out = static_cast<uint8_t*>(destination);
    for (uint32_t v = 0; v < vertexCount; ++v)
    {
        float* o = reinterpret_cast<float*>(out);
        TransformPoint(matrix, reinterpret_cast<const float*>(in[kShaderChannelVertex] + v * step[kShaderChannelVertex]), o);
        out += 12;
        if (in[kShaderChannelNormal])
        {
            TransformDirection(matrix, reinterpret_cast<const float*>(in[kShaderChannelNormal] + v * step[kShaderChannelNormal]),
                               reinterpret_cast<float*>(out));
            out += 12;
        }
        const int copied[3] = {kShaderChannelColor, kShaderChannelTexCoord0, kShaderChannelTexCoord1};
        for (int c : copied)
        {
            if (!in[c])
                continue;
            const size_t size = size_t(GetVertexChannelByteSize(c));
            memcpy(out, in[c] + v * step[c], size);
            out += size;
        }
        if (in[kShaderChannelTangent])
        {
            const float* t = reinterpret_cast<const float*>(in[kShaderChannelTangent] + v * step[kShaderChannelTangent]);
            float* ot = reinterpret_cast<float*>(out);
            TransformDirection(matrix, t, ot);
            // The fourth tangent component is carried over and not transformed.
            ot[3] = t[3];
            out += 16;
        }
    }
    return vertexCount;
}

void SetBatchRendererHooks(const BatchRendererHooks& hooks)
{
    s_BatchHooks = hooks;
}

void BatchCollector::Add(BaseRenderer* renderer, int subsetIndex, const ChannelAssigns* channels, const Matrix4x4f& xform, int xformType)
{
    // The queue shares one channels pointer, so instances queued under another must be drawn
    // before it is replaced.
    if (channels != m_ActiveChannels)
        Flush();
    m_ActiveChannels = channels;

    GfxDevice& device = GetGfxDevice();
    // Queuing needs a position channel in the target map, a renderer of the batchable kind, and no
    // texture generation that depends on position or normal. Without the kind hook nothing is
    // queued.
    const bool batchable = !device.IsPositionRequiredForTexGen() && !device.IsNormalRequiredForTexGen() &&
                           channels != nullptr && (channels->GetTargetMap() & (1u << kVertexCompVertex)) != 0 &&
                           s_BatchHooks.getRendererKind != nullptr &&
                           s_BatchHooks.getRendererKind(renderer) == kBatchableRendererKind;
    if (batchable)
    {
        BatchInstance& instance = m_Instances.emplace_back();
        instance.xform = xform;
        instance.renderer = renderer;
        instance.subsetIndex = subsetIndex;
        instance.xformType = xformType;
        return;
    }
    // Drawn immediately, without the queue. The matrix is set first, and null channels skip the
    // draw.
    if (s_BatchHooks.applyObjectMatrix)
        s_BatchHooks.applyObjectMatrix(xform, xformType);
    if (s_BatchHooks.render && channels != nullptr)
        s_BatchHooks.render(renderer, subsetIndex, *channels);
}

void BatchCollector::Flush()
{
    const size_t count = m_Instances.size();
    // A lone instance is cheaper to draw directly: its matrix is applied and the renderer called.
    // For larger batches the hook receives the instances with their matrices. The channels are not
    // null in either case, because Add never queues without them.
    if (count == 1)
    {
        const BatchInstance& instance = m_Instances[0];
        if (s_BatchHooks.applyObjectMatrix)
            s_BatchHooks.applyObjectMatrix(instance.xform, instance.xformType);
        if (s_BatchHooks.renderSingle)
            s_BatchHooks.renderSingle(instance.renderer, instance.subsetIndex, *m_ActiveChannels);
    }
    else if (count > 1 && s_BatchHooks.drawMeshBatch)
    {
        s_BatchHooks.drawMeshBatch(m_Instances.data(), count, *m_ActiveChannels);
    }
    // The queue is emptied even when a hook is missing, so no instance carries over to the next
    // batch.
    m_Instances.resize_uninitialized(0);
    m_ActiveChannels = nullptr;
}
