#pragma once

#include <stdint.h>
#include <string.h>

#include <random>
#include <vector>

#include "Runtime/Math/Matrix4x4.h"

// Scalar skinning written from the formulas, for comparison with the engine's routines; the test
// binary is built without floating-point contraction so each line keeps its order.
namespace SkinningReference
{

inline float RandomValue(std::mt19937& rng)
{
    // 1/16 to 4 with either sign: nothing comes near the denormals.
    std::uniform_real_distribution<float> magnitude(0.0625f, 4.0f);
    return (rng() & 1) ? magnitude(rng) : -magnitude(rng);
}

// Bone matrices in a 64-byte aligned block.
class AlignedBones
{
public:
    explicit AlignedBones(int count) : m_Storage(size_t(count) * 16 + 16)
    {
        uintptr_t p = reinterpret_cast<uintptr_t>(m_Storage.data());
        m_Bones = reinterpret_cast<Matrix4x4f*>((p + 63) & ~uintptr_t(63));
        m_Count = count;
    }
    Matrix4x4f* data() { return m_Bones; }
    Matrix4x4f& operator[](int i) { return m_Bones[i]; }
    int size() const { return m_Count; }
    void Randomize(std::mt19937& rng)
    {
        for (int i = 0; i < m_Count; ++i)
            for (int k = 0; k < 16; ++k)
                m_Bones[i][k] = RandomValue(rng);
    }

private:
    std::vector<float> m_Storage;
    Matrix4x4f* m_Bones;
    int m_Count;
};

// Influence records: an int32 index, or weights then indices for 2 and 4 bones.
inline std::vector<uint8_t> RandomInfluences(std::mt19937& rng, int bonesPerVertex, int vertexCount, int boneCount)
{
    const size_t size = bonesPerVertex == 1 ? 4 : 8 * size_t(bonesPerVertex);
    std::vector<uint8_t> out(size * size_t(vertexCount));
    std::uniform_real_distribution<float> weight(0.0625f, 1.0f);
    for (int v = 0; v < vertexCount; ++v)
    {
        uint8_t* record = out.data() + size * size_t(v);
        if (bonesPerVertex == 1)
        {
            const int32_t index = int32_t(rng() % uint32_t(boneCount));
            memcpy(record, &index, 4);
            continue;
        }
        for (int b = 0; b < bonesPerVertex; ++b)
        {
            const float w = weight(rng);
            const int32_t index = int32_t(rng() % uint32_t(boneCount));
            memcpy(record + 4 * b, &w, 4);
            memcpy(record + 4 * bonesPerVertex + 4 * b, &index, 4);
        }
    }
    return out;
}

inline void BlendMatrix(const Matrix4x4f* bones, int bonesPerVertex, const uint8_t* record, float* m)
{
    if (bonesPerVertex == 1)
    {
        int32_t index;
        memcpy(&index, record, 4);
        memcpy(m, bones[index].m_Data, 64);
        return;
    }
    float w[4];
    int32_t i[4];
    memcpy(w, record, 4 * size_t(bonesPerVertex));
    memcpy(i, record + 4 * bonesPerVertex, 4 * size_t(bonesPerVertex));
    for (int k = 0; k < 16; ++k)
    {
        float sum = w[0] * bones[i[0]][k];
        sum = sum + w[1] * bones[i[1]][k];
        if (bonesPerVertex == 4)
        {
            sum = sum + w[2] * bones[i[2]][k];
            sum = sum + w[3] * bones[i[3]][k];
        }
        m[k] = sum;
    }
}

// ((C0 x + C1 y) + C2 z) + C3.
inline void Point(const float* m, const float* v, float* out)
{
    for (int r = 0; r < 3; ++r)
    {
        float sum = m[r] * v[0];
        sum = sum + m[4 + r] * v[1];
        sum = sum + m[8 + r] * v[2];
        out[r] = sum + m[12 + r];
    }
}

// (C2 z + C3) + (C0 x + C1 y).
inline void PointHighFirst(const float* m, const float* v, float* out)
{
    for (int r = 0; r < 3; ++r)
    {
        const float high = m[8 + r] * v[2] + m[12 + r];
        const float low = m[r] * v[0] + m[4 + r] * v[1];
        out[r] = high + low;
    }
}

// ((C3 + C0 x) + C1 y) + C2 z.
inline void PointTranslationFirst(const float* m, const float* v, float* out)
{
    for (int r = 0; r < 3; ++r)
    {
        float sum = m[12 + r] + m[r] * v[0];
        sum = sum + m[4 + r] * v[1];
        out[r] = sum + m[8 + r] * v[2];
    }
}

// (C0 x + C1 y) + C2 z.
inline void Direction(const float* m, const float* v, float* out)
{
    for (int r = 0; r < 3; ++r)
    {
        float sum = m[r] * v[0];
        sum = sum + m[4 + r] * v[1];
        out[r] = sum + m[8 + r] * v[2];
    }
}

inline std::vector<uint8_t> RandomVertices(std::mt19937& rng, int vertexCount, int stride)
{
    std::vector<uint8_t> out(size_t(vertexCount) * size_t(stride));
    for (size_t k = 0; k + 4 <= out.size(); k += 4)
    {
        const float f = RandomValue(rng);
        memcpy(&out[k], &f, 4);
    }
    return out;
}

}
