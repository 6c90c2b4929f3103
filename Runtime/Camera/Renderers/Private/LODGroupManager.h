#pragma once

#include "Runtime/Allocator/dynamic_array.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Utilities/BaseTypes.h"

struct SceneCullingParameters;
class LODGroup;

// Chooses, per view, the active levels of each level-of-detail group and how far a cross-fade
// between two neighbouring levels has gone. Index 0 is a permanent placeholder: a scene node with
// group 0 belongs to no group.
class LODGroupManager
{
public:
    enum { kMaximumLevels = 8 };

    struct Record
    {
        Vector3f worldReferencePoint;
        float maxDistanceSqr;
        float distances[kMaximumLevels];
        int lodCount;
        float fadeDistance;
        LODGroup* group;
    };

    LODGroupManager();

    // Appends a record and gives the group its index.
    void AddLODGroup(LODGroup& group, const Vector3f& worldReferencePoint, float worldSize);
    void UpdateLODGroupParameters(int index, LODGroup& group, const Vector3f& worldReferencePoint, float worldSize);
    // The last record takes the group's place; its group learns the new index.
    void RemoveLODGroup(LODGroup& group);
    void SetWorldReferencePoint(int index, const Vector3f& point);

    // The active-level mask per group for the view, valid until the next call.
    const UInt8* CalculateLODMasks(const SceneCullingParameters& parameters);
    // 0.999 when the renderer is not fading.
    float GetLODFade(UInt32 groupIndex, UInt32 rendererMask) const;
    int GetLODGroupCount() const { return int(m_ActiveMasks.size()); }
    const Record& GetRecord(int index) const { return m_Records[index]; }
    float GetFade(int index) const { return m_Fades[index]; }

    void SetLODBias(float bias) { m_LODBias = bias; }
    float GetLODBias() const { return m_LODBias; }
    void SetMaximumLOD(int level) { m_MaximumLOD = level; }
    int GetMaximumLOD() const { return m_MaximumLOD; }

private:
    dynamic_array<UInt8> m_ActiveMasks;
    dynamic_array<float> m_Fades;
    dynamic_array<Record> m_Records;
    float m_LODBias;
    int m_MaximumLOD;
};

// 2 × the orthographic size, or 2 × tan(half the field of view).
float CalculateLODFactors(const SceneCullingParameters& parameters);

LODGroupManager& GetLODGroupManager();
