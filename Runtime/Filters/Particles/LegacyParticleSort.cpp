#include "Runtime/Filters/Particles/LegacyParticleSort.h"

#include <stdint.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "Runtime/Math/Matrix4x4.h"

namespace
{
// Orders by key through one stable sort of (key, index) pairs, then moves the particles once.
void StableSortByKeys(ParticleArray& particles, std::vector<float>& keys)
{
    const size_t n = particles.size();
    static std::vector<std::pair<float, uint32_t> > s_Pairs;
    s_Pairs.resize(n);
    for (size_t i = 0; i < n; ++i)
        s_Pairs[i] = std::make_pair(keys[i], uint32_t(i));
    std::stable_sort(s_Pairs.begin(), s_Pairs.end(),
                     [](const std::pair<float, uint32_t>& a, const std::pair<float, uint32_t>& b) { return a.first < b.first; });
    static ParticleArray s_Sorted;
    s_Sorted.resize_uninitialized(n);
    for (size_t i = 0; i < n; ++i)
        s_Sorted[i] = particles[s_Pairs[i].second];
    for (size_t i = 0; i < n; ++i)
        particles[i] = s_Sorted[i];
}
} // namespace

void SortLegacyParticlesByDepth(ParticleArray& particles, const Matrix4x4f& view)
{
    const size_t n = particles.size();
    if (n < 2)
        return;
    const float* m = view.GetPtr();
    static std::vector<float> s_Keys;
    s_Keys.resize(n);
    for (size_t i = 0; i < n; ++i)
    {
        const Vector3f& p = particles[i].position;
        const float key = m[2] * p.x + m[6] * p.y + m[10] * p.z;
        // A NaN key would break the ordering the sort relies on.
        s_Keys[i] = key == key ? key : 0.0f;
    }
    // Particles keep their order from frame to frame: insertion moves the few that changed place,
    // and a budget of moves hands a badly shuffled array to the stable sort. Equal keys never swap.
    size_t budget = 4 * n;
    for (size_t i = 1; i < n; ++i)
    {
        for (size_t j = i; j > 0 && s_Keys[j - 1] > s_Keys[j]; --j)
        {
            if (budget-- == 0)
            {
                StableSortByKeys(particles, s_Keys);
                return;
            }
            std::swap(s_Keys[j - 1], s_Keys[j]);
            std::swap(particles[j - 1], particles[j]);
        }
    }
}
