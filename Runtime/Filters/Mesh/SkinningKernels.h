#pragma once

class Matrix4x4f;

// The channel sets of the skinning kernels.
enum SkinKernelChannels
{
    kSkinPositionsNormals = 0,
    kSkinPositions = 1,
    kSkinPositionsNormalsTangents = 2,
};

// Skins the packed vertices [begin, end) (position, normal, copy block, tangent as the variant
// has them) into output at the same offsets. influences: one bone index (int32), two weights and
// two indices, or four weights and four indices per vertex. Bone matrices 16-byte aligned; runs at
// least one vertex.
typedef void (*SkinVerticesFunction)(const Matrix4x4f* bones, const void* begin, const void* end, const void* influences,
                                     void* output);

// The kernel for 1, 2 or 4 bones, a channel set and a copy block of 8 or 16 bytes; null otherwise.
SkinVerticesFunction GetSkinVerticesVector(int bonesPerVertex, int channels, int copyBytes);
// The vertex stride of a variant: 12, + 12 with normals, + the copy block, + 16 with tangents.
int GetSkinVertexStride(int channels, int copyBytes);
