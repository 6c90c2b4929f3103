#pragma once

#include "Runtime/Camera/RenderLoop.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Shaders/Assets/Shader.h"

// Orders a stage loop's pass records (PassData: roIndex and a word with the pass index in bits
// 0-7): queue; back to front when transparent; first passes of objects first; lightmap; static
// batch (descending with StaticBatchesDescending); material slot; shader (with CompareShaders);
// material; pass index; front to back when opaque; record.
template<class PassData, UInt32 FirstPassFlag, bool StaticBatchesDescending, bool CompareShaders>
struct RenderPassSorter
{
    const RenderObjectData* objects;
    bool opaque;

    bool operator()(const PassData& pa, const PassData& pb) const
    {
        const RenderObjectData& a = objects[pa.roIndex];
        const RenderObjectData& b = objects[pb.roIndex];
        if (a.queueIndex != b.queueIndex)
            return a.queueIndex < b.queueIndex;
        if (!opaque && a.distance != b.distance)
            return a.distance < b.distance;
        const bool firstA = (pa.data & FirstPassFlag) != 0, firstB = (pb.data & FirstPassFlag) != 0;
        if (firstA != firstB)
            return firstA;
        if (a.lightmapIndex != b.lightmapIndex)
            return a.lightmapIndex < b.lightmapIndex;
        if (a.staticBatchIndex != b.staticBatchIndex)
            return StaticBatchesDescending ? a.staticBatchIndex > b.staticBatchIndex : a.staticBatchIndex < b.staticBatchIndex;
        if (a.staticBatchIndex == 0 && a.materialIndex != b.materialIndex)
            return a.materialIndex < b.materialIndex;
        if (CompareShaders && a.shader != b.shader)
        {
            const SInt32 sa = a.shader != NULL ? a.shader->GetInstanceID() : 0, sb = b.shader != NULL ? b.shader->GetInstanceID() : 0;
            if (sa != sb)
                return sa < sb;
        }
        if (a.material != b.material)
        {
            const SInt32 ma = a.material->GetInstanceID(), mb = b.material->GetInstanceID();
            if (ma != mb)
                return ma < mb;
        }
        if ((pa.data & 0xFF) != (pb.data & 0xFF))
            return (pa.data & 0xFF) < (pb.data & 0xFF);
        if (opaque && a.distance != b.distance)
            return a.distance > b.distance;
        return pa.roIndex < pb.roIndex;
    }
};
