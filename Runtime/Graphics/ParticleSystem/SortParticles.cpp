/*
 * Reorders the particle store by an integer key computed per particle. Distances or lifetimes are
 * scaled and truncated to int, the keys are sorted with their original indices, and the resulting
 * permutation is applied to the store by swapping whole elements.
 */
#include "Runtime/Graphics/ParticleSystem/SortParticles.h"

#include <algorithm>
#include <vector>

#include "Runtime/Graphics/ParticleSystem/ParticleStore.h"
#include "Runtime/Math/Matrix4x4.h"

namespace
{
struct ParticleSortKey
{
    int index;
    int key;
};

// NaN compares as 0 and the product is kept inside int before truncation.
int ParticleSortKeyOf(float value)
{
    if (!(value == value))
        return 0;
    // 2147483520 is the largest float below 2^31, so anything above it would overflow the cast.
    if (value >= 2147483520.0f)
        return 2147483647;
    if (value <= -2147483648.0f)
        return -2147483647 - 1;
    return int(value);
}
} // namespace

void SortParticles(ParticleStore& ps, const Matrix4x4f& m, int sortMode)
{
    if (sortMode < kParticleSortByDistance || sortMode > kParticleSortYoungestFirst)
        return;
    const size_t n = ps.array_size();
    std::vector<ParticleSortKey> keys(n);
    // The translation is left out: it would add the same amount for each particle.
    const Vector3f row(m[2], m[6], m[10]);
    for (size_t i = 0; i < n; ++i)
    {
        float value;
        if (sortMode == kParticleSortByDistance)
            value = Dot(row, ps.position[i]) * 40000.0f;
        else if (sortMode == kParticleSortOldestFirst)
            value = ps.lifetime[i] * -40000.0f;
        else
            value = ps.lifetime[i] * 40000.0f;
        keys[i].index = int(i);
        keys[i].key = ParticleSortKeyOf(value);
    }
    // Stability keeps particles with equal keys in their present order, so they do not flicker.
    std::stable_sort(keys.begin(), keys.end(), [](const ParticleSortKey& a, const ParticleSortKey& b) { return a.key < b.key; });
    // keys[j].index is the particle that belongs at j; follow each cycle with swaps.
    std::vector<int> source(n);
    for (size_t j = 0; j < n; ++j)
        source[j] = keys[j].index;
    // With source {2, 0, 1}, elements A B C become C B A after swap(0, 2), then C A B after
    // swap(2, 1).
    for (size_t start = 0; start < n; ++start)
    {
        size_t j = start;
        while (size_t(source[j]) != start)
        {
            const size_t from = size_t(source[j]);
            ps.element_swap(j, from);
            source[j] = int(j);
            j = from;
        }
        source[j] = int(j);
    }
}
