/*
 * Packs mesh channels, indices, skin weights and rotation curves into bit-packed arrays and
 * rebuilds them. Floats become fixed-width codes over one shared range, integers take the width of
 * their largest value, and each quaternion takes 32 bits. Compress and CompressAnimationCurve fill
 * these arrays, and Decompress and DecompressAnimationCurve reverse them, so both sides must agree
 * on item order and bit widths. The decoders check item counts and data sizes before they read,
 * because the bit readers do no bounds checks. Z components, the largest quaternion component and
 * some fourth skin weights are not stored but worked out from the rest, which relies on
 * unit-length input and on weights that add up to 31.
 */
#include "Runtime/Filters/Mesh/CompressedMesh.h"

#include <math.h>
#include <string.h>

#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Math/Vector4.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
// Decoded arrays are made from the counts, which cost no data at 0 bits.
const uint32_t kMaxCompressedItems = 1u << 24;

// Codes are laid down from the lowest bit up and may straddle bytes: 5 bits at bit 6 put their low
// 2 bits at the top of byte 0 and the other 3 at the bottom of byte 1. Bits are ORed in, so the
// buffer must be zeroed first and no position may be written twice.
void WriteBitCode(uint8_t* data, uint64_t bit, uint32_t code, int bits)
{
    while (bits > 0)
    {
        const int shift = int(bit & 7);
        const int n = 8 - shift < bits ? 8 - shift : bits;
        data[bit >> 3] |= uint8_t((code & ((1u << n) - 1)) << shift);
        code = n < 32 ? code >> n : 0;
        bits -= n;
        bit += uint64_t(n);
    }
}

// Mirrors WriteBitCode piece by piece, with done as the position of the next piece in the result.
// The caller must make sure that bit + bits lies inside the data.
uint32_t ReadBitCode(const uint8_t* data, uint64_t bit, int bits)
{
    uint32_t code = 0;
    int done = 0;
    while (done < bits)
    {
        const int shift = int(bit & 7);
        const int n = 8 - shift < bits - done ? 8 - shift : bits - done;
        code |= uint32_t((data[bit >> 3] >> shift) & ((1u << n) - 1)) << done;
        done += n;
        bit += uint64_t(n);
    }
    return code;
}

// The shift is done in 64 bits because 32 is a legal width, and shifting a 32-bit value by 32 is
// undefined.
uint64_t MaxCode(int bits)
{
    return (uint64_t(1) << bits) - 1;
}

// Rounds up to whole bytes: 3 items of 10 bits are 30 bits and take 4 bytes. IsValid compares
// against the same formula, so a change here makes stored arrays of the old size invalid.
size_t BitBytes(uint32_t items, int bits)
{
    return size_t((uint64_t(items) * uint64_t(bits) + 7) / 8);
}
} // namespace

// Each chunk is valuesPerChunk adjacent floats, and chunks start strideBytes apart, so a channel
// can be read straight out of interleaved vertices. All values share one m_Start and m_Range, so
// one far outlier coarsens the steps for the rest.
void PackedFloatVector::PackFloats(const float* source, int valuesPerChunk, int strideBytes, uint32_t chunkCount, int bitSize, bool widen)
{
    float lowest = INFINITY;
    float highest = -INFINITY;
    const uint8_t* base = reinterpret_cast<const uint8_t*>(source);
    for (uint32_t c = 0; c < chunkCount; ++c)
    {
        const float* chunk = reinterpret_cast<const float*>(base + size_t(c) * strideBytes);
        for (int k = 0; k < valuesPerChunk; ++k)
        {
            lowest = chunk[k] < lowest ? chunk[k] : lowest;
            highest = chunk[k] > highest ? chunk[k] : highest;
        }
    }
    if (chunkCount == 0 || valuesPerChunk == 0)
        lowest = highest = 0.0f;
    m_Range = highest - lowest;
    m_Start = lowest;
    // Widening keeps the step size about the same whatever the range: from 16 bits, a range of 4
    // gives 18 and a range of 0.25 gives 14. Without it the precision would depend on how far the
    // values spread.
    if (widen && m_Range != 0.0f)
        bitSize += int(ceilf(log2f(m_Range)));
    // A positive range needs at least one bit to stay decodable.
    if (m_Range != 0.0f && bitSize < 1)
        bitSize = 1;
    bitSize = bitSize < 0 ? 0 : (bitSize > 32 ? 32 : bitSize);
    m_BitSize = uint8_t(bitSize);
    m_NumItems = uint32_t(valuesPerChunk) * chunkCount;
    m_Data.assign(BitBytes(m_NumItems, m_BitSize), 0);

    // This is infinite when the range is 0, so the loop must skip such arrays before using it.
    // Their codes stay zero, and the common value survives in m_Start.
    const float scale = 1.0f / m_Range;
    const float maxCode = float(MaxCode(bitSize));
    uint64_t bit = 0;
    for (uint32_t c = 0; c < chunkCount; ++c)
    {
        const float* chunk = reinterpret_cast<const float*>(base + size_t(c) * strideBytes);
        for (int k = 0; k < valuesPerChunk; ++k, bit += m_BitSize)
        {
            if (m_Range == 0.0f)
                continue;
            float x = (chunk[k] - m_Start) * scale;
            // Written as a negated test so that a value that is not a number also ends up as 0.
            x = !(x >= 0.0f) ? 0.0f : (x > 1.0f ? 1.0f : x);
            // The code is truncated, not rounded: 0.5 at 8 bits is 127.5 and is stored as 127. At
            // 32 bits float(MaxCode) rounds up to 2^32, which does not fit a uint32_t, hence the
            // cap in the next step.
            const double code = double(x * maxCode);
            WriteBitCode(m_Data.data(), bit, code >= 4294967295.0 ? 0xFFFFFFFFu : uint32_t(code), m_BitSize);
        }
    }
}

// firstValue counts single floats, not chunks, and a negative chunkCount means as many whole
// chunks as the array holds. The range is not checked against m_NumItems here; callers must have
// checked the counts.
void PackedFloatVector::UnpackFloats(float* destination, int valuesPerChunk, int strideBytes, uint32_t firstValue, int chunkCount) const
{
    if (valuesPerChunk <= 0)
        return;
    uint32_t chunks = chunkCount < 0 ? m_NumItems / uint32_t(valuesPerChunk) : uint32_t(chunkCount);
    const float scale = float(MaxCode(m_BitSize)) * (1.0f / m_Range);
    uint64_t bit = uint64_t(firstValue) * m_BitSize;
    uint8_t* out = reinterpret_cast<uint8_t*>(destination);
    for (uint32_t c = 0; c < chunks; ++c)
    {
        float* chunk = reinterpret_cast<float*>(out + size_t(c) * strideBytes);
        for (int k = 0; k < valuesPerChunk; ++k, bit += m_BitSize)
        {
            // With no range the scale above is infinite, and the codes carry nothing.
            if (m_Range == 0.0f)
            {
                chunk[k] = m_Start;
                continue;
            }
            const uint32_t code = ReadBitCode(m_Data.data(), bit, m_BitSize);
            chunk[k] = float(code) / scale + m_Start;
        }
    }
}

bool PackedFloatVector::IsValid() const
{
    // The data size must match exactly, which is what lets the readers index by item without a
    // bounds check. The item limit is needed separately, since at 0 bits any count matches an
    // empty array.
    return m_BitSize <= 32 && m_NumItems <= kMaxCompressedItems && m_Data.size() == BitBytes(m_NumItems, m_BitSize);
}

template<class TransferFunction>
void PackedFloatVector::Transfer(TransferFunction& transfer)
{
    transfer.TransferWithTypeString(m_NumItems, "m_NumItems", "UInt32");
    transfer.Transfer(m_Range, "m_Range");
    transfer.Transfer(m_Start, "m_Start");
    transfer.Transfer(m_Data, "m_Data");
    transfer.Transfer(m_BitSize, "m_BitSize");
    transfer.Align();
}

// The width is that of the largest value: 5 needs 3 bits, so eight such items take 3 bytes. If all
// values are 0 the width is 0 and only the count is kept.
template<class T>
void PackedIntVector::PackInts(const T* source, uint32_t count)
{
    uint32_t largest = 0;
    for (uint32_t i = 0; i < count; ++i)
        largest = uint32_t(source[i]) > largest ? uint32_t(source[i]) : largest;
    int bits = 0;
    // The bits < 32 test comes first because shifting a 32-bit value by 32 is undefined.
    while (bits < 32 && (largest >> bits) != 0)
        bits++;
    m_BitSize = uint8_t(bits);
    m_NumItems = count;
    m_Data.assign(BitBytes(count, bits), 0);
    for (uint32_t i = 0; i < count && bits > 0; ++i)
        WriteBitCode(m_Data.data(), uint64_t(i) * bits, uint32_t(source[i]), bits);
}

// The destination must have room for m_NumItems values. Values wider than T lose their upper bits.
template<class T>
void PackedIntVector::UnpackInts(T* destination) const
{
    for (uint32_t i = 0; i < m_NumItems; ++i)
        destination[i] = T(Get(i));
}

// Random access works because all items have the same width. The index is not checked against
// m_NumItems.
uint32_t PackedIntVector::Get(uint32_t i) const
{
    return m_BitSize == 0 ? 0 : ReadBitCode(m_Data.data(), uint64_t(i) * m_BitSize, m_BitSize);
}

bool PackedIntVector::IsValid() const
{
    return m_BitSize <= 32 && m_NumItems <= kMaxCompressedItems && m_Data.size() == BitBytes(m_NumItems, m_BitSize);
}

// The template bodies are visible only here, so other sources can link against just these element
// types; another type needs its own line.
template void PackedIntVector::PackInts<uint32_t>(const uint32_t*, uint32_t);
template void PackedIntVector::PackInts<uint16_t>(const uint16_t*, uint32_t);
template void PackedIntVector::UnpackInts<uint32_t>(uint32_t*) const;
template void PackedIntVector::UnpackInts<uint16_t>(uint16_t*) const;

template<class TransferFunction>
void PackedIntVector::Transfer(TransferFunction& transfer)
{
    transfer.TransferWithTypeString(m_NumItems, "m_NumItems", "UInt32");
    transfer.Transfer(m_Data, "m_Data");
    transfer.Transfer(m_BitSize, "m_BitSize");
    transfer.Align();
}

// Stores three components and drops the one of largest magnitude, which unit length gives back.
// The layout is a 3-bit header, then 9 + 10 + 10 bits, exactly 32. The input must be normalized,
// as its length is not kept.
void PackedQuatVector::PackQuats(const Quaternionf* source, uint32_t count)
{
    m_NumItems = count;
    m_Data.assign(size_t(count) * 4, 0);
    for (uint32_t i = 0; i < count; ++i)
    {
        const float q[4] = { source[i].x, source[i].y, source[i].z, source[i].w };
        int largest = 0;
        for (int c = 1; c < 4; ++c)
        {
            if (fabsf(q[c]) > fabsf(q[largest]))
                largest = c;
        }
        uint64_t bit = uint64_t(i) * 32;
        // The low two header bits name the dropped component and the third holds its sign: a
        // negative y as the largest gives 1 + 4 = 5. The sign must be stored because the square
        // root in UnpackQuats yields only the magnitude.
        WriteBitCode(m_Data.data(), bit, uint32_t(largest + (q[largest] < 0.0f ? 4 : 0)), 3);
        bit += 3;
        for (int c = 0; c < 4; ++c)
        {
            if (c == largest)
                continue;
            // The component after the dropped one, wrapping from w to x, gets the 9-bit slot.
            // UnpackQuats repeats this choice, so the two must change together.
            const int bits = c == (largest + 1) % 4 ? 9 : 10;
            float x = (q[c] + 1.0f) * 0.5f;
            x = !(x >= 0.0f) ? 0.0f : (x > 1.0f ? 1.0f : x);
            WriteBitCode(m_Data.data(), bit, uint32_t(x * float(MaxCode(bits))), bits);
            bit += uint64_t(bits);
        }
    }
}

void PackedQuatVector::UnpackQuats(Quaternionf* destination) const
{
    for (uint32_t i = 0; i < m_NumItems; ++i)
    {
        uint64_t bit = uint64_t(i) * 32;
        const uint32_t header = ReadBitCode(m_Data.data(), bit, 3);
        bit += 3;
        const int largest = int(header & 3);
        float q[4];
        double sum = 0.0;
        for (int c = 0; c < 4; ++c)
        {
            if (c == largest)
                continue;
            const int bits = c == (largest + 1) % 4 ? 9 : 10;
            const uint32_t code = ReadBitCode(m_Data.data(), bit, bits);
            bit += uint64_t(bits);
            // Maps the code back from 0..max to -1..1. Truncation makes zero come back slightly
            // negative: in 9 bits it is stored as 255 and read as 255 / 255.5 - 1, about -0.002.
            q[c] = float(double(code) / (double(MaxCode(bits)) * 0.5) - 1.0);
            sum += double(q[c]) * double(q[c]);
        }
        // Quantized components can have squares that add up to slightly more than 1, so the
        // remainder is clamped before the root.
        const double rest = 1.0 - sum;
        q[largest] = float(sqrt(rest > 0.0 ? rest : 0.0));
        if (header & 4)
            q[largest] = -q[largest];
        destination[i] = Quaternionf(q[0], q[1], q[2], q[3]);
    }
}

bool PackedQuatVector::IsValid() const
{
    return m_NumItems <= kMaxCompressedItems && m_Data.size() == size_t(m_NumItems) * 4;
}

template<class TransferFunction>
void PackedQuatVector::Transfer(TransferFunction& transfer)
{
    transfer.TransferWithTypeString(m_NumItems, "m_NumItems", "UInt32");
    transfer.Transfer(m_Data, "m_Data");
    transfer.Align();
}

template<class TransferFunction>
void CompressedMesh::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(m_Vertices, "m_Vertices");
    transfer.Transfer(m_UV, "m_UV");
    transfer.Transfer(m_BindPoses, "m_BindPoses");
    transfer.Transfer(m_Normals, "m_Normals");
    transfer.Transfer(m_Tangents, "m_Tangents");
    transfer.Transfer(m_Weights, "m_Weights");
    transfer.Transfer(m_NormalSigns, "m_NormalSigns");
    transfer.Transfer(m_TangentSigns, "m_TangentSigns");
    transfer.Transfer(m_BoneIndices, "m_BoneIndices");
    transfer.Transfer(m_Triangles, "m_Triangles");
    transfer.Transfer(m_Colors, "m_Colors");
}

// A field is written only when its channel exists and is otherwise left as it was, so start from
// an empty CompressedMesh. Bind poses are not packed here, though Decompress restores them when
// m_BindPoses has values.
void CompressedMesh::Compress(Mesh& mesh, int)
{
    const VertexData& vd = mesh.GetVertexData();
    const uint32_t count = vd.GetVertexCount();

    StrideIterator<Vector3f> positions = vd.GetChannelIterator<Vector3f>(kShaderChannelVertex);
    // One range covers x, y and z together. For a mesh whose coordinates span 10 units, 20 bits
    // give steps of about 0.00001.
    if (!positions.IsNull())
        m_Vertices.PackFloats(&positions->x, 3, int(positions.stride), count, 20, false);

    const Mesh::IndexContainer& indexBuffer = mesh.GetIndexBuffer();
    std::vector<uint16_t> indices(indexBuffer.size() / 2);
    if (!indices.empty())
        memcpy(indices.data(), indexBuffer.data(), indices.size() * 2);
    m_Triangles.PackInts(indices.data(), uint32_t(indices.size()));

    StrideIterator<Vector2f> uv = vd.GetChannelIterator<Vector2f>(kShaderChannelTexCoord0);
    StrideIterator<Vector2f> uv2 = vd.GetChannelIterator<Vector2f>(kShaderChannelTexCoord1);
    if (!uv.IsNull() && !uv2.IsNull())
    {
        // The whole first set comes before the whole second set, not pairs per vertex. Decompress
        // tells one set from two by the item count, 2 or 4 floats per vertex, and starts the
        // second at value count * 2.
        std::vector<Vector2f> both(size_t(count) * 2);
        for (uint32_t i = 0; i < count; ++i)
        {
            both[i] = uv[i];
            both[count + i] = uv2[i];
        }
        m_UV.PackFloats(&both[0].x, 2, int(sizeof(Vector2f)), count * 2, 16, true);
    }
    else if (!uv.IsNull())
        m_UV.PackFloats(&uv->x, 2, int(uv.stride), count, 16, true);
    else if (!uv2.IsNull())
        LogStringMode("Mesh compression doesn't work on Meshes wich only have a UV1 channel but no UV0 channel. UVs will be dropped.", kError, mesh.GetInstanceID());

    StrideIterator<Vector3f> normals = vd.GetChannelIterator<Vector3f>(kShaderChannelNormal);
    if (!normals.IsNull())
    {
        // Only x and y are packed; z is rebuilt from unit length and its sign. A z of exactly 0
        // counts as negative, which is harmless because its magnitude is rebuilt near 0.
        m_Normals.PackFloats(&normals->x, 2, int(normals.stride), count, 8, false);
        std::vector<uint32_t> signs(count);
        for (uint32_t i = 0; i < count; ++i)
            signs[i] = normals[i].z > 0.0f ? 1 : 0;
        m_NormalSigns.PackInts(signs.data(), count);
    }

    StrideIterator<Vector4f> tangents = vd.GetChannelIterator<Vector4f>(kShaderChannelTangent);
    if (!tangents.IsNull())
    {
        m_Tangents.PackFloats(&tangents->x, 2, int(tangents.stride), count, 8, false);
        // Two signs per tangent, z then w. Only the sign of w is kept, so it comes back as 1 or
        // -1.
        std::vector<uint32_t> signs(size_t(count) * 2);
        for (uint32_t i = 0; i < count; ++i)
        {
            signs[i * 2] = tangents[i].z > 0.0f ? 1 : 0;
            signs[i * 2 + 1] = tangents[i].w > 0.0f ? 1 : 0;
        }
        m_TangentSigns.PackInts(signs.data(), uint32_t(signs.size()));
    }

    StrideIterator<ColorRGBA32> colors = vd.GetChannelIterator<ColorRGBA32>(kShaderChannelColor);
    if (!colors.IsNull())
    {
        // The four color bytes are packed as one integer, so colors are lossless, and the width
        // follows the largest word.
        std::vector<uint32_t> words(count);
        for (uint32_t i = 0; i < count; ++i)
            memcpy(&words[i], &colors[i], 4);
        m_Colors.PackInts(words.data(), count);
    }

    const Mesh::BoneInfluenceContainer& skin = mesh.GetSkin();
    if (!skin.empty())
    {
        std::vector<uint32_t> weights;
        std::vector<uint32_t> bones;
        for (const BoneInfluence& influence : skin)
        {
            // Finds the last slot in use, so that trailing zero weights are not stored. With all
            // weights zero it stays 0, and the first bone then receives the full weight.
            int last = 0;
            for (int j = 1; j < 4; ++j)
            {
                if (influence.weight[j] != 0.0f)
                    last = j;
            }
            int j = 0;
            uint32_t sum = 0;
            // Weights are stored in 31sts, at most three per vertex. Reaching 31 ends the vertex
            // early, and the decoder uses that same sum to find where the next vertex begins.
            for (; j <= last && j <= 2 && sum <= 30; ++j)
            {
                const float scaled = influence.weight[j] * 31.0f;
                const uint32_t q = scaled > 0.0f ? (scaled < 31.0f ? uint32_t(scaled) : 31u) : 0u;
                weights.push_back(q);
                bones.push_back(uint32_t(influence.boneIndex[j]));
                sum += q;
            }
            // If slots ran out first, the truncation loss goes to the last stored weight so the
            // sum reaches 31: 0.5 and 0.5 become 15 and 15, then 15 and 16. After three weights
            // below 31, only the fourth bone is stored: 0.4, 0.3, 0.2, 0.1 become 12, 9, 6, and
            // the decoder derives 4.
            if (j <= 2 && sum <= 30)
                weights.back() += 31 - sum;
            else if (j == 3 && sum <= 30)
                bones.push_back(uint32_t(influence.boneIndex[3]));
        }
        m_Weights.PackInts(weights.data(), uint32_t(weights.size()));
        m_BoneIndices.PackInts(bones.data(), uint32_t(bones.size()));
    }
}

// Ties the array lengths to each other, so Decompress can index by vertex without further checks.
// The bone index count is not covered, because it depends on the weight values; the skin loop
// checks it as it goes.
bool CompressedMesh::CountsFit(uint32_t vertexCount, uint64_t indexCount) const
{
    const PackedFloatVector* floats[] = { &m_Vertices, &m_UV, &m_BindPoses, &m_Normals, &m_Tangents };
    const PackedIntVector* ints[] = { &m_Weights, &m_NormalSigns, &m_TangentSigns, &m_BoneIndices, &m_Triangles, &m_Colors };
    for (const PackedFloatVector* v : floats)
    {
        if (!v->IsValid())
            return false;
    }
    for (const PackedIntVector* v : ints)
    {
        if (!v->IsValid())
            return false;
    }
    // Widened so that the multiplications below cannot wrap.
    const uint64_t v = vertexCount;
    return vertexCount <= Mesh::kMaxVertexCount && m_Vertices.m_NumItems == v * 3 && m_Triangles.m_NumItems == indexCount &&
           (m_UV.m_NumItems == 0 || m_UV.m_NumItems == v * 2 || m_UV.m_NumItems == v * 4) && m_BindPoses.m_NumItems % 16 == 0 &&
           (m_Normals.m_NumItems == 0 || (m_Normals.m_NumItems == v * 2 && m_NormalSigns.m_NumItems == v)) &&
           (m_Tangents.m_NumItems == 0 || (m_Tangents.m_NumItems == v * 2 && m_TangentSigns.m_NumItems == v * 2)) &&
           (m_Colors.m_NumItems == 0 || m_Colors.m_NumItems == v) && (m_Weights.m_NumItems == 0 || v != 0);
}

bool CompressedMesh::Decompress(Mesh& mesh)
{
    // The submeshes must already be in place, since their index counts decide whether the stored
    // triangles fit.
    uint64_t indexCount = 0;
    for (int s = 0; s < mesh.GetSubMeshCount(); ++s)
        indexCount += mesh.GetSubMesh(s).indexCount;
    // A remainder is dropped here but still rejected: 7 items give 2 vertices, and CountsFit then
    // compares 7 with 6. A failure at this point leaves the mesh unchanged, while one in the skin
    // loop comes after its geometry was replaced.
    const uint32_t count = m_Vertices.m_NumItems / 3;
    if (!CountsFit(count, indexCount))
        return false;

    mesh.m_IndexBuffer.resize_uninitialized(size_t(m_Triangles.m_NumItems) * 2);
    for (uint32_t i = 0; i < m_Triangles.m_NumItems; ++i)
    {
        const uint16_t index = uint16_t(m_Triangles.Get(i));
        memcpy(mesh.m_IndexBuffer.data() + size_t(i) * 2, &index, 2);
    }

    uint32_t channels = 0;
    channels |= m_Vertices.m_NumItems ? kVertexChannelMaskPosition : 0;
    channels |= m_Normals.m_NumItems ? kVertexChannelMaskNormal : 0;
    channels |= m_UV.m_NumItems ? kVertexChannelMaskTexCoord0 : 0;
    // Without the count test an empty mesh would match, as 0 equals 0 * 4, and would gain a second
    // UV channel.
    channels |= m_UV.m_NumItems == uint64_t(count) * 4 && count != 0 ? kVertexChannelMaskTexCoord1 : 0;
    channels |= m_Tangents.m_NumItems ? kVertexChannelMaskTangent : 0;
    channels |= m_Colors.m_NumItems ? kVertexChannelMaskColor : 0;
    mesh.m_Skin.clear();
    // This sets up the vertex layout for the channels just gathered, so the channel iterators must
    // be fetched after it.
    mesh.ResizeVertices(count, channels, nullptr);
    const VertexData& vd = mesh.m_VertexData;

    StrideIterator<Vector3f> positions = vd.GetChannelIterator<Vector3f>(kShaderChannelVertex);
    if (!positions.IsNull())
        m_Vertices.UnpackFloats(&positions->x, 3, int(positions.stride), 0, int(count));
    StrideIterator<Vector2f> uv = vd.GetChannelIterator<Vector2f>(kShaderChannelTexCoord0);
    if (!uv.IsNull())
        m_UV.UnpackFloats(&uv->x, 2, int(uv.stride), 0, int(count));
    StrideIterator<Vector2f> uv2 = vd.GetChannelIterator<Vector2f>(kShaderChannelTexCoord1);
    if (!uv2.IsNull())
        m_UV.UnpackFloats(&uv2->x, 2, int(uv2.stride), count * 2, int(count));

    if (m_BindPoses.m_NumItems != 0)
    {
        mesh.m_BindPose.resize_initialized(m_BindPoses.m_NumItems / 16);
        m_BindPoses.UnpackFloats(mesh.m_BindPose.data()->GetPtr(), 16, int(sizeof(Matrix4x4f)));
    }

    StrideIterator<Vector3f> normals = vd.GetChannelIterator<Vector3f>(kShaderChannelNormal);
    if (!normals.IsNull())
    {
        m_Normals.UnpackFloats(&normals->x, 2, int(normals.stride), 0, int(count));
        for (uint32_t i = 0; i < count; ++i)
        {
            Vector3f& n = normals[i];
            // Quantized x and y can be slightly too long for a unit vector. With 0.8 and 0.61 this
            // is -0.0121, so z becomes 0 and the pair is rescaled to about 0.795 and 0.606.
            const float zz = 1.0f - n.x * n.x - n.y * n.y;
            if (zz >= 0.0f)
                n.z = sqrtf(zz);
            else
            {
                n.z = 0.0f;
                const float length = sqrtf(n.x * n.x + n.y * n.y);
                n = length > 0.0f ? Vector3f(n.x / length, n.y / length, 0.0f) : n;
            }
            if (m_NormalSigns.Get(i) == 0)
                n.z = -n.z;
        }
    }

    StrideIterator<Vector4f> tangents = vd.GetChannelIterator<Vector4f>(kShaderChannelTangent);
    if (!tangents.IsNull())
    {
        m_Tangents.UnpackFloats(&tangents->x, 2, int(tangents.stride), 0, int(count));
        for (uint32_t i = 0; i < count; ++i)
        {
            Vector4f& t = tangents[i];
            const float zz = 1.0f - t.x * t.x - t.y * t.y;
            if (zz >= 0.0f)
                t.z = sqrtf(zz);
            else
            {
                t.z = 0.0f;
                const float length = sqrtf(t.x * t.x + t.y * t.y);
                if (length > 0.0f)
                {
                    t.x /= length;
                    t.y /= length;
                }
            }
            if (m_TangentSigns.Get(i * 2) == 0)
                t.z = -t.z;
            t.w = m_TangentSigns.Get(i * 2 + 1) == 1 ? 1.0f : -1.0f;
        }
    }

    StrideIterator<ColorRGBA32> colors = vd.GetChannelIterator<ColorRGBA32>(kShaderChannelColor);
    for (uint32_t i = 0; !colors.IsNull() && i < count; ++i)
    {
        const uint32_t word = m_Colors.Get(i);
        memcpy(colors[i].GetPtr(), &word, 4);
    }

    // Walks two streams with separate cursors, because a vertex uses one to three weights but may
    // use one bone more than that. Vertex boundaries are not stored; they follow from the running
    // sum and the slot.
    if (m_Weights.m_NumItems != 0)
    {
        mesh.m_Skin.resize_initialized(count, BoneInfluence());
        uint32_t bone = 0;
        uint32_t vertex = 0;
        uint32_t slot = 0;
        // 64 bits, because a stored weight may be up to 32 bits wide and adding it to a sum of up
        // to 30 could wrap.
        uint64_t sum = 0;
        for (uint32_t w = 0; w < m_Weights.m_NumItems && vertex < count; ++w)
        {
            if (bone >= m_BoneIndices.m_NumItems)
                return false;
            BoneInfluence& influence = mesh.m_Skin[vertex];
            const uint32_t q = m_Weights.Get(w);
            influence.weight[slot] = float(double(q) / 31.0);
            influence.boneIndex[slot] = SInt32(m_BoneIndices.Get(bone++));
            sum += q;
            slot++;
            if (sum > 30)
            {
                // The vertex is complete, so its remaining slots are cleared without consuming
                // anything from the streams.
                for (; slot < 4; ++slot)
                {
                    influence.weight[slot] = 0.0f;
                    influence.boneIndex[slot] = 0;
                }
            }
            else if (slot == 3)
            {
                // The fourth weight is implied but its bone is stored, so this read needs a bounds
                // check of its own.
                if (bone >= m_BoneIndices.m_NumItems)
                    return false;
                influence.weight[3] = float(double(31 - uint32_t(sum)) / 31.0);
                influence.boneIndex[3] = SInt32(m_BoneIndices.Get(bone++));
                slot = 4;
            }
            if (slot == 4)
            {
                vertex++;
                slot = 0;
                sum = 0;
            }
        }
    }
    return true;
}

template<class TransferFunction>
void CompressedAnimationCurve::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(m_Path, "m_Path");
    transfer.Transfer(m_Times, "m_Times");
    transfer.Transfer(m_Values, "m_Values");
    transfer.Transfer(m_Slopes, "m_Slopes");
    transfer.Transfer(m_PreInfinity, "m_PreInfinity");
    transfer.Transfer(m_PostInfinity, "m_PostInfinity");
}

// The Transfer bodies are visible only here, so each transfer class that other code uses must be
// listed; a new one needs a line in this macro.
#define INSTANTIATE_TRANSFERS(TYPE) \
    template void TYPE::Transfer<StreamWriteTransfer>(StreamWriteTransfer&); \
    template void TYPE::Transfer<StreamReadTransfer>(StreamReadTransfer&); \
    template void TYPE::Transfer<PPtrRemapTransfer>(PPtrRemapTransfer&); \
    template void TYPE::Transfer<TypeTreeTransfer>(TypeTreeTransfer&);
INSTANTIATE_TRANSFERS(PackedFloatVector)
INSTANTIATE_TRANSFERS(PackedIntVector)
INSTANTIATE_TRANSFERS(PackedQuatVector)
INSTANTIATE_TRANSFERS(CompressedMesh)
INSTANTIATE_TRANSFERS(CompressedAnimationCurve)
#undef INSTANTIATE_TRANSFERS

void CompressAnimationCurve(const RotationKeyCurve& curve, CompressedAnimationCurve& out)
{
    const std::vector<RotationKey>& keys = curve.keys;
    const uint32_t count = uint32_t(keys.size());
    float first = 0.0f;
    // Starts from 0, so only negative times shift the curve. Keys from -1 to 1 are stored as 0 to
    // 2 and decode as such, since the shift is not kept; a curve starting at 2 keeps its start.
    for (const RotationKey& key : keys)
        first = key.time < first ? key.time : first;
    std::vector<uint32_t> deltas(count);
    uint32_t previous = 0;
    for (uint32_t i = 0; i < count; ++i)
    {
        const float hundredths = (keys[i].time - first) * 100.0f;
        // Truncated; a time that is not a number or beyond the 32-bit steps gives 0 or the last step.
        const uint32_t code = hundredths > 0.0f ? (hundredths < 4294967040.0f ? uint32_t(hundredths) : 0xFFFFFFFFu) : 0u;
        // Differences keep the numbers small: times 0.25, 0.5 and 1 give codes 25, 50, 100 and
        // deltas 25, 25, 50, which fit in 6 bits. If a time goes backwards the subtraction wraps,
        // and the decoder's 32-bit sum wraps back to the right code.
        deltas[i] = code - previous;
        previous = code;
    }
    out.m_Times.PackInts(deltas.data(), count);

    std::vector<Quaternionf> values(count);
    for (uint32_t i = 0; i < count; ++i)
        values[i] = keys[i].value;
    out.m_Values.PackQuats(values.data(), count);

    // When each key's in and out slopes are equal they are stored once. Otherwise all out slopes
    // follow all in slopes, and the decoder recognizes this by 8 floats per key instead of 4.
    bool sameSlopes = true;
    std::vector<float> slopes;
    for (const RotationKey& key : keys)
    {
        slopes.insert(slopes.end(), { key.inSlope.x, key.inSlope.y, key.inSlope.z, key.inSlope.w });
        sameSlopes = sameSlopes && key.inSlope.x == key.outSlope.x && key.inSlope.y == key.outSlope.y && key.inSlope.z == key.outSlope.z &&
                     key.inSlope.w == key.outSlope.w;
    }
    if (!sameSlopes)
    {
        for (const RotationKey& key : keys)
            slopes.insert(slopes.end(), { key.outSlope.x, key.outSlope.y, key.outSlope.z, key.outSlope.w });
    }
    out.m_Slopes.PackFloats(slopes.data(), 1, int(sizeof(float)), uint32_t(slopes.size()), 6, false);
    out.m_PreInfinity = curve.preInfinity;
    out.m_PostInfinity = curve.postInfinity;
    out.m_Path = curve.path;
}

bool DecompressAnimationCurve(const CompressedAnimationCurve& in, RotationKeyCurve& curve)
{
    // Reset first, so a failed decode leaves an empty curve instead of the caller's old keys.
    curve = RotationKeyCurve();
    const uint32_t count = in.m_Times.m_NumItems;
    const uint64_t slopes = in.m_Slopes.m_NumItems;
    if (!in.m_Times.IsValid() || !in.m_Values.IsValid() || !in.m_Slopes.IsValid() || in.m_Values.m_NumItems != count ||
        (slopes != uint64_t(count) * 4 && slopes != uint64_t(count) * 8))
        return false;
    std::vector<Quaternionf> values(count);
    in.m_Values.UnpackQuats(values.data());
    std::vector<float> slopeValues(slopes);
    in.m_Slopes.UnpackFloats(slopeValues.data(), 1, int(sizeof(float)));
    curve.keys.resize(count);
    uint32_t running = 0;
    for (uint32_t i = 0; i < count; ++i)
    {
        RotationKey& key = curve.keys[i];
        running += in.m_Times.Get(i);
        // Multiplied in double because a large step count does not fit a float's 24-bit precision.
        key.time = float(double(running) * 0.01);
        key.value = values[i];
        const float* s = &slopeValues[size_t(i) * 4];
        key.inSlope = Quaternionf(s[0], s[1], s[2], s[3]);
        // Out slopes start after count groups of four: with 10 keys, those of key 3 begin at float
        // 52. If they were not stored, the key's in slopes serve for both.
        const float* o = slopes == uint64_t(count) * 8 ? &slopeValues[(size_t(count) + i) * 4] : s;
        key.outSlope = Quaternionf(o[0], o[1], o[2], o[3]);
    }
    curve.path = in.m_Path;
    curve.preInfinity = in.m_PreInfinity;
    curve.postInfinity = in.m_PostInfinity;
    return true;
}
