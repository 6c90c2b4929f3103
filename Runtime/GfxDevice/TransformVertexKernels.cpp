/*
 * Transforms interleaved vertices with SSE and writes them out as tightly packed records. One
 * template covers the combinations of normal, tangent and copied bytes, and the table at the end
 * exposes its 18 instances, so a caller picks one by index and runs a loop made for its layout.
 */
#include "Runtime/GfxDevice/Private/TransformVertexKernels.h"

#include <stdint.h>
#include <string.h>
#include <xmmintrin.h>

#include "Runtime/Math/Matrix4x4.h"

namespace
{
// Writes exactly 12 bytes, x and y first and then z moved down from the upper half. A full 16-byte
// store would run past the field and, at the last record, possibly past the output.
inline void StoreTransformedXYZ(uint8_t* out, __m128 v)
{
    _mm_storel_pi(reinterpret_cast<__m64*>(out), v);
    _mm_store_ss(reinterpret_cast<float*>(out + 8), _mm_movehl_ps(v, v));
}

// Leaves out the translation column, as a direction has no place. The result is not brought back
// to unit length.
inline __m128 TransformDirectionSSE(__m128 c0, __m128 c1, __m128 c2, const uint8_t* in)
{
    float v[3];
    memcpy(v, in, sizeof(v));
    const __m128 r = _mm_add_ps(_mm_mul_ps(c0, _mm_set1_ps(v[0])), _mm_mul_ps(c1, _mm_set1_ps(v[1])));
    return _mm_add_ps(r, _mm_mul_ps(c2, _mm_set1_ps(v[2])));
}

// A record takes 12 bytes, plus 12 with a normal, plus CopyBytes, plus 16 with a tangent: <2, 20>
// writes 60 bytes per vertex.
template<int Group, int CopyBytes>
void TransformVerticesVector(const void* begin, const void* end, const void* copySource, const Matrix4x4f& matrix, void* output,
                             int stride, const void* tangentSource)
{
    const float* m = matrix.m_Data;
    // The matrix is stored by columns, with the translation in c3. Unaligned loads make no demand
    // on its address.
    const __m128 c0 = _mm_loadu_ps(m), c1 = _mm_loadu_ps(m + 4), c2 = _mm_loadu_ps(m + 8), c3 = _mm_loadu_ps(m + 12);
    const uint8_t* in = static_cast<const uint8_t*>(begin);
    const uint8_t* copy = static_cast<const uint8_t*>(copySource);
    const uint8_t* tangent = static_cast<const uint8_t*>(tangentSource);
    uint8_t* out = static_cast<uint8_t*>(output);
    // The end is tested after the body, so an empty range would still process one vertex; callers
    // must pass at least one.
    do
    {
        float p[3];
        memcpy(p, in, sizeof(p));
        __m128 r = _mm_add_ps(c3, _mm_mul_ps(c0, _mm_set1_ps(p[0])));
        r = _mm_add_ps(r, _mm_mul_ps(c1, _mm_set1_ps(p[1])));
        r = _mm_add_ps(r, _mm_mul_ps(c2, _mm_set1_ps(p[2])));
        StoreTransformedXYZ(out, r);
        out += 12;
        if (Group >= 1)
        {
            StoreTransformedXYZ(out, TransformDirectionSSE(c0, c1, c2, in + 12));
            out += 12;
        }
        // The copy pointer moves by the vertex stride, not by CopyBytes. With CopyBytes 0 it is
        // never read.
        if (CopyBytes > 0)
        {
            memcpy(out, copy, CopyBytes);
            out += CopyBytes;
            copy += stride;
        }
        if (Group == 2)
        {
            StoreTransformedXYZ(out, TransformDirectionSSE(c0, c1, c2, tangent));
            // The fourth component is copied unchanged, since the matrix applies to xyz only.
            memcpy(out + 12, tangent + 12, 4);
            out += 16;
            tangent += stride;
        }
        in += stride;
    } while (in < static_cast<const uint8_t*>(end));
}
}

// The order must match the index 6 g + w: normals with three copied words give 6 + 3 = 9, which is
// <1, 12>.
const TransformVerticesFunction TransformVertexKernelTable[kTransformVertexKernelCount] = {
    TransformVerticesVector<0, 0>, TransformVerticesVector<0, 4>, TransformVerticesVector<0, 8>,
    TransformVerticesVector<0, 12>, TransformVerticesVector<0, 16>, TransformVerticesVector<0, 20>,
    TransformVerticesVector<1, 0>, TransformVerticesVector<1, 4>, TransformVerticesVector<1, 8>,
    TransformVerticesVector<1, 12>, TransformVerticesVector<1, 16>, TransformVerticesVector<1, 20>,
    TransformVerticesVector<2, 0>, TransformVerticesVector<2, 4>, TransformVerticesVector<2, 8>,
    TransformVerticesVector<2, 12>, TransformVerticesVector<2, 16>, TransformVerticesVector<2, 20>,
};
