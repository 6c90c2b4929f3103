#include "Runtime/Camera/LODGroupManager.h"

#include "Runtime/Camera/CullResults.h"

namespace
{
const float kNotFading = 0.999f;

// The lower level of a cross-fade: the lowest set bit.
UInt32 LowestBit(UInt32 mask)
{
    return mask & (~mask + 1);
}
} // namespace

LODGroupManager::LODGroupManager()
    : m_LODBias(1.0f)
    , m_MaximumLOD(0)
{
    m_ActiveMasks.push_back(0);
    m_Fades.push_back(0.0f);
}

const UInt8* LODGroupManager::CalculateLODMasks(const SceneCullingParameters& parameters)
{
    // Every entry after the placeholder is a group; there are none in this player.
    for (size_t i = 1; i < m_ActiveMasks.size(); ++i)
    {
        m_ActiveMasks[i] = 0;
        m_Fades[i] = 0.0f;
    }
    return m_ActiveMasks.data();
}

float LODGroupManager::GetLODFade(UInt32 groupIndex, UInt32 rendererMask) const
{
    if (rendererMask == 0 || groupIndex >= m_ActiveMasks.size())
        return kNotFading;
    const UInt32 active = m_ActiveMasks[groupIndex];
    if ((active & rendererMask) == active)
        return kNotFading;
    const float fade = m_Fades[groupIndex];
    float value = (rendererMask & LowestBit(active)) != 0 ? fade : 1.0f - fade;
    if (value < 0.0f)
        value = 0.0f;
    if (value > kNotFading)
        value = kNotFading;
    return value;
}

LODGroupManager& GetLODGroupManager()
{
    static LODGroupManager s_Manager;
    return s_Manager;
}
