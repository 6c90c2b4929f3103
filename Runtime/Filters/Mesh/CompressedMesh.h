#pragma once

#include <stdint.h>
#include <string>
#include <vector>

#include "Runtime/Math/Quaternion.h"
#include "Runtime/Serialize/SerializeTraits.h"

class Mesh;

// Codes of one width written one after another, least significant bit first.

// Floats quantised over [m_Start, m_Start + m_Range].
struct PackedFloatVector
{
    DECLARE_SERIALIZE_NO_PPTR(PackedBitVector)
public:
    PackedFloatVector() : m_NumItems(0), m_Range(0.0f), m_Start(0.0f), m_BitSize(0) {}

    // k values at the start of each of n chunks strideBytes apart; widen adds log2 of the range to the bits.
    void PackFloats(const float* source, int valuesPerChunk, int strideBytes, uint32_t chunkCount, int bitSize, bool widen);
    // chunkCount -1: all items.
    void UnpackFloats(float* destination, int valuesPerChunk, int strideBytes, uint32_t firstValue = 0, int chunkCount = -1) const;
    // Bit size at most 32 and exactly the bytes the items need.
    bool IsValid() const;

    uint32_t m_NumItems;
    float m_Range;
    float m_Start;
    std::vector<uint8_t> m_Data;
    uint8_t m_BitSize;
};

// Unsigned integers in as many bits as the largest needs.
struct PackedIntVector
{
    DECLARE_SERIALIZE_NO_PPTR(PackedBitVector)
public:
    PackedIntVector() : m_NumItems(0), m_BitSize(0) {}

    template<class T> void PackInts(const T* source, uint32_t count);
    template<class T> void UnpackInts(T* destination) const;
    bool IsValid() const;
    // Item i, masked to the bit size.
    uint32_t Get(uint32_t i) const;

    uint32_t m_NumItems;
    std::vector<uint8_t> m_Data;
    uint8_t m_BitSize;
};

// Unit quaternions in 32 bits: the largest component's index and sign, the other three quantised.
struct PackedQuatVector
{
    DECLARE_SERIALIZE_NO_PPTR(PackedBitVector)
public:
    PackedQuatVector() : m_NumItems(0) {}

    void PackQuats(const Quaternionf* source, uint32_t count);
    void UnpackQuats(Quaternionf* destination) const;
    bool IsValid() const;

    uint32_t m_NumItems;
    std::vector<uint8_t> m_Data;
};

// The quantised form of a mesh written when "m_MeshCompression" is not 0.
class CompressedMesh
{
    DECLARE_SERIALIZE_NO_PPTR(CompressedMesh)
public:
    void Compress(Mesh& mesh, int level);
    // False, with the mesh untouched past its index buffer, when the stored counts do not fit.
    bool Decompress(Mesh& mesh);

    PackedFloatVector m_Vertices;
    PackedFloatVector m_UV;
    PackedFloatVector m_BindPoses;
    PackedFloatVector m_Normals;
    PackedFloatVector m_Tangents;
    PackedIntVector m_Weights;
    PackedIntVector m_NormalSigns;
    PackedIntVector m_TangentSigns;
    PackedIntVector m_BoneIndices;
    PackedIntVector m_Triangles;
    PackedIntVector m_Colors;

private:
    bool CountsFit(uint32_t vertexCount, uint64_t indexCount) const;
};

// One key of a rotation curve.
struct RotationKey
{
    float time;
    Quaternionf value;
    Quaternionf inSlope;
    Quaternionf outSlope;
};

struct RotationKeyCurve
{
    std::string path;
    std::vector<RotationKey> keys;
    int preInfinity = 0;
    int postInfinity = 0;
};

// The packed rotation curve of animation clips.
struct CompressedAnimationCurve
{
    DECLARE_SERIALIZE_NO_PPTR(CompressedAnimationCurve)
public:
    std::string m_Path;
    PackedIntVector m_Times;
    PackedQuatVector m_Values;
    PackedFloatVector m_Slopes;
    int m_PreInfinity = 0;
    int m_PostInfinity = 0;
};

void CompressAnimationCurve(const RotationKeyCurve& curve, CompressedAnimationCurve& out);
// False, with the curve empty, when the stored counts disagree.
bool DecompressAnimationCurve(const CompressedAnimationCurve& in, RotationKeyCurve& curve);
