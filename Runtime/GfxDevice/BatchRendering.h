#pragma once

#include <stddef.h>
#include <stdint.h>

#include "Runtime/Allocator/dynamic_array.h"
#include "Runtime/Math/Matrix4x4.h"

class BaseRenderer;
class ChannelAssigns;
struct VertexUploadData;

// index count - 2 for strips, index count / 3 for lists.
int TriangleCountFromIndices(int indexCount, bool strip);

// Appends count indices at destination + indexCount and advances indexCount. Strips after the
// first are joined by repeating the last index and the new first one, and an odd-length strip
// gets its last index once more so the next starts with the same winding.
void CopyStaticBatchIndices(uint16_t* destination, uint32_t& indexCount, const uint16_t* source, uint32_t count, bool strip);

// Writes count indices of sourceIndices (from the byte offset) rebased by
// verticesInBatch - firstVertex, stitching strips as above; returns the indices written.
uint32_t CopyDynamicBatchIndices(uint16_t* destination, const void* sourceIndices, uint32_t firstIndexByte, uint32_t count,
                                 uint32_t firstVertex, uint32_t verticesInBatch, bool strip);

// Writes the vertices interleaved into world space: position as a point, normal and tangent xyz
// through the upper 3x3, colour and texture coordinates copied; returns vertexCount.
uint32_t TransformBatchVertices(void* destination, const Matrix4x4f& matrix, const VertexUploadData& data,
                                uint32_t firstVertex, uint32_t vertexCount);

// One object collected for a batch.
struct BatchInstance
{
    Matrix4x4f xform;
    BaseRenderer* renderer;
    int subsetIndex;
    int xformType;
};

// What batch collection asks of the renderers and render loops above the device.
struct BatchRendererHooks
{
    void (*applyObjectMatrix)(const Matrix4x4f& matrix, int transformType);
    int (*getRendererKind)(BaseRenderer* renderer); // 1 = batchable
    void (*render)(BaseRenderer* renderer, int subsetIndex, const ChannelAssigns& channels); // a direct draw
    void (*renderSingle)(BaseRenderer* renderer, int subsetIndex, const ChannelAssigns& channels); // one collected object
    void (*drawMeshBatch)(const BatchInstance* instances, size_t count, const ChannelAssigns& channels);
};
void SetBatchRendererHooks(const BatchRendererHooks& hooks);

enum { kBatchableRendererKind = 1 };

// Collects consecutive objects drawn with one pass set-up and draws them together.
class BatchCollector
{
public:
    BatchCollector() : m_ActiveChannels(nullptr) {}
    ~BatchCollector() {}

    void Add(BaseRenderer* renderer, int subsetIndex, const ChannelAssigns* channels, const Matrix4x4f& xform, int xformType);
    void Flush();

    size_t GetInstanceCount() const { return m_Instances.size(); }
    const ChannelAssigns* GetActiveChannels() const { return m_ActiveChannels; }

private:
    dynamic_array<BatchInstance> m_Instances;
    const ChannelAssigns* m_ActiveChannels;
};

// The name the renderers' batching code uses.
typedef BatchCollector BatchRenderer;
