/*
 * Compares the particle depth sort with std::stable_sort on the same input. Each particle carries
 * its original index in its size, so a wrong order among equal depths is caught as well as a wrong
 * depth.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "Runtime/Filters/Particles/LegacyParticleSort.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Quaternion.h"

namespace
{
// Particles with few distinct depths, their original index in the size, shuffled or nearly sorted.
ParticleArray DepthParticles(int count, bool shuffled, std::mt19937& random)
{
    ParticleArray particles;
    particles.resize_initialized(size_t(count), Particle());
    for (int i = 0; i < count; ++i)
    {
        // Integer division gives seven neighbours in a row the same z, which creates the ties that
        // a stability check needs.
        particles[size_t(i)].position = Vector3f(0.5f, -1.0f, float(i / 7));
        particles[size_t(i)].size = float(i);
    }
    if (shuffled)
        std::shuffle(particles.begin(), particles.end(), random);
    else
        for (int i = 0; i + 1 < count; i += 50)
            std::swap(particles[size_t(i)], particles[size_t(i + 1)]);
    return particles;
}
} // namespace

TEST(LegacyParticleSort, GivesTheStableOrderOfTheDepthsWithoutTheTranslation)
{
    // The fixed seed repeats the same shuffles on each run.
    std::mt19937 random(62);
    Matrix4x4f view;
    view.SetTRS(Vector3f(3, 4, 5), AxisAngleToQuaternion(Vector3f(0, 1, 0), 0.3f), Vector3f(1, 1, 1));
    for (int count : { 0, 1, 2, 40, 3000 })
    {
        for (bool shuffled : { false, true })
        {
            ParticleArray particles = DepthParticles(count, shuffled, random);
            // The sort works in place, so the input is copied before it runs.
            std::vector<Particle> expected(particles.begin(), particles.end());
            const float* m = view.GetPtr();
            std::stable_sort(expected.begin(), expected.end(), [m](const Particle& a, const Particle& b) {
                // Elements 2, 6 and 10 form the matrix's z row. The translation in element 14
                // would add the same amount to both sides, so it is left out.
                return m[2] * a.position.x + m[6] * a.position.y + m[10] * a.position.z < m[2] * b.position.x + m[6] * b.position.y + m[10] * b.position.z;
            });
            SortLegacyParticlesByDepth(particles, view);
            ASSERT_EQ(expected.size(), particles.size());
            for (size_t i = 0; i < expected.size(); ++i)
                ASSERT_EQ(expected[i].size, particles[i].size) << count << " " << shuffled << " " << i;
        }
    }
}
