#pragma once

#include "Runtime/BaseClasses/BaseTypes.h"
#include "Runtime/Utilities/dynamic_array.h"

struct SceneCullingParameters;

// Chooses, per view, the active level of each level-of-detail group. Index 0 is a permanent
// placeholder: a scene node with group 0 belongs to no group.
class LODGroupManager
{
public:
    LODGroupManager();

    // The active-level mask per group for the view, valid until the next call.
    const UInt8* CalculateLODMasks(const SceneCullingParameters& parameters);
    // 0.999 when the renderer is not fading.
    float GetLODFade(UInt32 groupIndex, UInt32 rendererMask) const;
    int GetLODGroupCount() const { return int(m_ActiveMasks.size()); }

    void SetLODBias(float bias) { m_LODBias = bias; }
    float GetLODBias() const { return m_LODBias; }
    void SetMaximumLOD(int level) { m_MaximumLOD = level; }
    int GetMaximumLOD() const { return m_MaximumLOD; }

private:
    dynamic_array<UInt8> m_ActiveMasks;
    dynamic_array<float> m_Fades;
    float m_LODBias;
    int m_MaximumLOD;
};

LODGroupManager& GetLODGroupManager();
