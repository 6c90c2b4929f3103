/*
 * Stores the anisotropy direction and keeps one process-wide counter, raised on each material
 * change, which readers compare to notice stale copies.
 */
#include "Platform/PhysicsKit/PhysicsKitMaterial.h"

#include <atomic>

namespace
{
std::atomic<uint32_t> s_MaterialGeneration(0);
}

void PhysicsKitMaterial::SetDirOfAnisotropy(const float direction[3])
{
    // Copied component by component, with no normalising.
    for (int i = 0; i < 3; ++i)
        m_Desc.dirOfAnisotropy[i] = direction[i];
    Changed();
}

void PhysicsKitMaterial::Changed()
{
    s_MaterialGeneration.fetch_add(1, std::memory_order_relaxed);
}

uint32_t PhysicsKitMaterial::GetGeneration()
{
    return s_MaterialGeneration.load(std::memory_order_relaxed);
}
