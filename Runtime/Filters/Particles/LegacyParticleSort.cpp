#include "Runtime/Filters/Particles/LegacyParticleSort.h"

#include <stdint.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "Runtime/Math/Matrix4x4.h"

void SortLegacyParticlesByDepth(ParticleArray& particles, const Matrix4x4f& view)
{
    const size_t n = particles.size();
    if (n < 2)
        return;
    const float* m = view.GetPtr();
    static std::vector<std::pair<float, uint32_t> > s_Keys;
    s_Keys.resize(n);
    bool sorted = true;
    for (size_t i = 0; i < n; ++i)
    {
        const Vector3f& p = particles[i].position;
        const float key = m[2] * p.x + m[6] * p.y + m[10] * p.z;
        // A NaN key would break the ordering the sort relies on.
        s_Keys[i].first = key == key ? key : 0.0f;
        s_Keys[i].second = uint32_t(i);
        if (i > 0 && s_Keys[i - 1].first > s_Keys[i].first)
            sorted = false;
    }
    if (sorted)
        return;
    std::stable_sort(s_Keys.begin(), s_Keys.end(),
                     [](const std::pair<float, uint32_t>& a, const std::pair<float, uint32_t>& b) { return a.first < b.first; });
    static ParticleArray s_Sorted;
    s_Sorted.resize_uninitialized(n);
    for (size_t i = 0; i < n; ++i)
        s_Sorted[i] = particles[s_Keys[i].second];
    for (size_t i = 0; i < n; ++i)
        particles[i] = s_Sorted[i];
}
