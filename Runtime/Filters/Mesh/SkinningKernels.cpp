/*
 * Skins packed vertices with SSE, using a separate template instance for each mix of bone count,
 * channel set and copy block size. GetSkinVerticesVector turns the run-time values into one of
 * these instances. The kernel then blends the bone columns for a vertex, transforms its position
 * and directions, copies the rest and steps on. Input, output and influences are walked as tight
 * arrays, so the layout must match the chosen instance exactly.
 */
#include "Runtime/Filters/Mesh/SkinningKernels.h"

#include <stdint.h>
#include <string.h>
#include <xmmintrin.h>

#include "Runtime/Math/Matrix4x4.h"

namespace
{
struct SkinColumns
{
    __m128 c0, c1, c2, c3;
};

// The aligned loads fault on a matrix that is not on a 16-byte boundary. The index is not checked
// against the number of bones.
inline SkinColumns LoadBone(const Matrix4x4f* bones, int32_t index)
{
    const float* m = bones[index].m_Data;
    return {_mm_load_ps(m), _mm_load_ps(m + 4), _mm_load_ps(m + 8), _mm_load_ps(m + 12)};
}

inline void Accumulate(SkinColumns& sum, const SkinColumns& bone, float weight)
{
    const __m128 w = _mm_set1_ps(weight);
    sum.c0 = _mm_add_ps(sum.c0, _mm_mul_ps(bone.c0, w));
    sum.c1 = _mm_add_ps(sum.c1, _mm_mul_ps(bone.c1, w));
    sum.c2 = _mm_add_ps(sum.c2, _mm_mul_ps(bone.c2, w));
    sum.c3 = _mm_add_ps(sum.c3, _mm_mul_ps(bone.c3, w));
}

// Starts the blend from the first bone, so that Accumulate has a sum to add to and no zeroed
// columns are needed.
inline SkinColumns Weighted(const SkinColumns& bone, float weight)
{
    const __m128 w = _mm_set1_ps(weight);
    return {_mm_mul_ps(bone.c0, w), _mm_mul_ps(bone.c1, w), _mm_mul_ps(bone.c2, w), _mm_mul_ps(bone.c3, w)};
}

template<int Bones>
inline SkinColumns BlendBones(const Matrix4x4f* bones, const uint8_t* influence)
{
    if (Bones == 1)
    {
        int32_t index;
        memcpy(&index, influence, 4);
        return LoadBone(bones, index);
    }
    // The influence record holds all weights first and then all indices: with four bones, weights
    // in bytes 0 to 15 and indices in bytes 16 to 31. One bone has no weight at all, hence the
    // early return above.
    float weights[Bones];
    int32_t indices[Bones];
    memcpy(weights, influence, sizeof(weights));
    memcpy(indices, influence + sizeof(weights), sizeof(indices));
    SkinColumns m = Weighted(LoadBone(bones, indices[0]), weights[0]);
    for (int b = 1; b < Bones; ++b)
        Accumulate(m, LoadBone(bones, indices[b]), weights[b]);
    return m;
}

// Writes exactly 12 bytes, as two floats and then one. A full 16-byte store would run into the
// field that follows, or past the buffer on the last vertex. Neither store needs an aligned
// address.
inline void StoreXYZ(uint8_t* out, __m128 v)
{
    _mm_storel_pi(reinterpret_cast<__m64*>(out), v);
    _mm_store_ss(reinterpret_cast<float*>(out + 8), _mm_movehl_ps(v, v));
}

// Column c3 holds the translation and is left out for directions. The result is not normalised.
inline __m128 SkinDirection(const SkinColumns& m, const uint8_t* in)
{
    float v[3];
    memcpy(v, in, sizeof(v));
    const __m128 r = _mm_add_ps(_mm_mul_ps(m.c0, _mm_set1_ps(v[0])), _mm_mul_ps(m.c1, _mm_set1_ps(v[1])));
    return _mm_add_ps(r, _mm_mul_ps(m.c2, _mm_set1_ps(v[2])));
}

template<int Bones, int Channels, int CopyBytes>
void SkinVerticesVector(const Matrix4x4f* bones, const void* begin, const void* end, const void* influences, void* output)
{
    // The other two channel sets both include normals, so testing against positions alone is
    // enough.
    const bool normals = Channels != kSkinPositions;
    const bool tangents = Channels == kSkinPositionsNormalsTangents;
    // Bytes per influence record: 4 for a lone index, otherwise a 4-byte weight and a 4-byte index
    // per bone, which makes 16 for two bones and 32 for four.
    const int influenceSize = Bones == 1 ? 4 : 8 * Bones;
    const uint8_t* in = static_cast<const uint8_t*>(begin);
    const uint8_t* influence = static_cast<const uint8_t*>(influences);
    uint8_t* out = static_cast<uint8_t*>(output);
    // The body runs before the test, so the range must hold at least one vertex, and its length
    // must be a multiple of the packed vertex size.
    do
    {
        const SkinColumns m = BlendBones<Bones>(bones, influence);
        float p[3];
        memcpy(p, in, sizeof(p));
        const __m128 x = _mm_set1_ps(p[0]), y = _mm_set1_ps(p[1]), z = _mm_set1_ps(p[2]);
        __m128 position;
        // This variant adds the terms in another order, so its last bits can differ from those of
        // the general formula below.
        if (Bones == 1 && Channels == kSkinPositions)
            position = _mm_add_ps(_mm_add_ps(_mm_mul_ps(m.c2, z), m.c3), _mm_add_ps(_mm_mul_ps(m.c0, x), _mm_mul_ps(m.c1, y)));
        else
            position = _mm_add_ps(_mm_add_ps(_mm_add_ps(_mm_mul_ps(m.c0, x), _mm_mul_ps(m.c1, y)), _mm_mul_ps(m.c2, z)), m.c3);
        StoreXYZ(out, position);
        // The offset walks through the vertex as fields are handled. With normals, tangents and a
        // 16-byte copy block, the normal is at 12, the block at 24, the tangent at 40 and the next
        // vertex at 56.
        int offset = 12;
        if (normals)
        {
            StoreXYZ(out + offset, SkinDirection(m, in + offset));
            offset += 12;
        }
        memcpy(out + offset, in + offset, CopyBytes);
        offset += CopyBytes;
        if (tangents)
        {
            StoreXYZ(out + offset, SkinDirection(m, in + offset));
            // The tangent's fourth float passes through untransformed.
            memcpy(out + offset + 12, in + offset + 12, 4);
            offset += 16;
        }
        in += offset;
        out += offset;
        influence += influenceSize;
    } while (in < static_cast<const uint8_t*>(end));
}

template<int Bones>
SkinVerticesFunction SelectForBones(int channels, int copyBytes)
{
    // Any size other than 16 selects the 8-byte kernels, so the caller has to reject other sizes
    // first, as GetSkinVerticesVector does.
    const bool wide = copyBytes == 16;
    switch (channels)
    {
        case kSkinPositionsNormals:
            return wide ? SkinVerticesVector<Bones, kSkinPositionsNormals, 16> : SkinVerticesVector<Bones, kSkinPositionsNormals, 8>;
        case kSkinPositions:
            return wide ? SkinVerticesVector<Bones, kSkinPositions, 16> : SkinVerticesVector<Bones, kSkinPositions, 8>;
        case kSkinPositionsNormalsTangents:
            return wide ? SkinVerticesVector<Bones, kSkinPositionsNormalsTangents, 16>
                        : SkinVerticesVector<Bones, kSkinPositionsNormalsTangents, 8>;
        default:
            return nullptr;
    }
}
}

SkinVerticesFunction GetSkinVerticesVector(int bonesPerVertex, int channels, int copyBytes)
{
    if (copyBytes != 8 && copyBytes != 16)
        return nullptr;
    switch (bonesPerVertex)
    {
        case 1: return SelectForBones<1>(channels, copyBytes);
        case 2: return SelectForBones<2>(channels, copyBytes);
        case 4: return SelectForBones<4>(channels, copyBytes);
        default: return nullptr;
    }
}

// Has to agree with the offsets that SkinVerticesVector steps through. Positions with 8 copied
// bytes give 20; adding normals and tangents gives 12 + 12 + 8 + 16 = 48.
int GetSkinVertexStride(int channels, int copyBytes)
{
    return 12 + (channels != kSkinPositions ? 12 : 0) + copyBytes + (channels == kSkinPositionsNormalsTangents ? 16 : 0);
}
