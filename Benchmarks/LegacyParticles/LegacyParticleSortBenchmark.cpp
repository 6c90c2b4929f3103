/*
 * Times the depth sort of legacy particles against std::stable_sort on the bare depth keys, for
 * nearly sorted and for shuffled input. MakeParticles uses a fixed seed, so both benchmarks start
 * from the same order. Each iteration restores that order with the clock stopped, then sorts with
 * it running. main registers both benchmarks for each input and pairs them by name.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "Benchmarks/Support/BenchmarkRatio.h"
#include "Runtime/Filters/Particles/LegacyParticleSort.h"
#include "Runtime/Math/Matrix4x4.h"

namespace
{
const int kParticles = 16250;

// Particles along the view axis, far to near; nearly sorted swaps one neighbour pair in a hundred.
ParticleArray MakeParticles(bool shuffled)
{
    ParticleArray particles;
    particles.resize_initialized(kParticles, Particle());
    for (int i = 0; i < kParticles; ++i)
        particles[size_t(i)].position = Vector3f(0.0f, 0.0f, float(i));
    std::mt19937 random(1234);
    if (shuffled)
        std::shuffle(particles.begin(), particles.end(), random);
    else
        for (int i = 0; i + 1 < kParticles; i += 100)
            std::swap(particles[size_t(i)], particles[size_t(i + 1)]);
    return particles;
}

void BM_LegacySort(benchmark::State& state)
{
    const ParticleArray original = MakeParticles(state.range(0) != 0);
    ParticleArray particles;
    for (auto _ : state)
    {
        state.PauseTiming();
        // The sort works in place, so without this refill every iteration after the first would be
        // given sorted particles.
        particles.assign(original.begin(), original.end());
        state.ResumeTiming();
        // The identity matrix leaves the positions as MakeParticles set them, with z as the one
        // coordinate that differs.
        SortLegacyParticlesByDepth(particles, Matrix4x4f::identity);
        benchmark::DoNotOptimize(particles.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kParticles);
}

// The reference: the same depth keys sorted on their own, without moving any particle.
void BM_StableSortKeys(benchmark::State& state)
{
    const ParticleArray original = MakeParticles(state.range(0) != 0);
    std::vector<float> keys;
    for (auto _ : state)
    {
        state.PauseTiming();
        // Clearing keeps the capacity, so the vector grows during the first iteration and is
        // reused afterwards.
        keys.clear();
        for (const Particle& p : original)
            keys.push_back(p.position.z);
        state.ResumeTiming();
        std::stable_sort(keys.begin(), keys.end());
        benchmark::DoNotOptimize(keys.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kParticles);
}
} // namespace

int main(int argc, char** argv)
{
    std::vector<BenchmarkRatio> ratios;
    for (int shuffled : { 0, 1 })
    {
        // Must match the name the library builds from ArgName, Arg and Repetitions, for example
        // BM_LegacySort/shuffled:1/repeats:5, because the ratios refer to results by name.
        const std::string arg = "/shuffled:" + std::to_string(shuffled) + "/repeats:5";
        benchmark::RegisterBenchmark("BM_LegacySort", BM_LegacySort)->ArgName("shuffled")->Arg(shuffled)->Repetitions(5)->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark("BM_StableSortKeys", BM_StableSortKeys)->ArgName("shuffled")->Arg(shuffled)->Repetitions(5)->ReportAggregatesOnly(true);
        // The shuffled pair is given 4.0 and the nearly sorted one 2.0.
        ratios.push_back({ std::string(shuffled ? "shuffled" : "nearly sorted") + " legacy particle sort vs std::stable_sort of the keys",
                           "BM_LegacySort" + arg, "BM_StableSortKeys" + arg, shuffled ? 4.0 : 2.0 });
    }
    return RunBenchmarksWithRatios(argc, argv, ratios);
}
