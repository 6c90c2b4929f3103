#pragma once

#include <stdint.h>

class Matrix4x4f;
class VertexData;

// One mesh's skinning: filled by its renderer, copied byte for byte by the device into a job.
// Keep it trivially copyable; the device frees the copy's bone matrices.
struct SkinMeshInfo
{
    int32_t bonesPerVertex;
    const void* influences;
    int32_t boneCount;
    const void* inVertices;
    void* outVertices;
    int32_t inStride;
    int32_t outStride;
    int32_t copyOffset;
    int32_t copySize;
    int32_t normalOffset;
    int32_t tangentOffset;
    uint8_t hasNormals;
    uint8_t hasTangents;
    int32_t vertexCount;
    const VertexData* vertexData;
    Matrix4x4f* boneMatrices;

    SkinMeshInfo();
    // boneCount matrices, 64-byte aligned, under the skinning label.
    void AllocateBoneMatrices(int count);
    void FreeBoneMatrices();
};

// The vector kernel when the layout allows, else the generic routines.
void DeformSkinnedMesh(SkinMeshInfo& info);
// False when the layout needs the generic routines; true when handled (a bone count per vertex
// other than 1, 2 or 4 writes nothing).
bool DeformSkinnedMeshOptimized(const SkinMeshInfo& info);
void DeformSkinnedMeshGeneric(const SkinMeshInfo& info);
// The device's job: runs DeformSkinnedMesh on its copy.
void* SkinMeshJob(void* info);

// Hands the record's size and handling to the device.
void RegisterSkinMeshHooks();
