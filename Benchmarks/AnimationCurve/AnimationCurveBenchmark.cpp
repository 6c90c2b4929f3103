#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "Benchmarks/Support/BenchmarkRatio.h"
#include "Runtime/Animation/AnimationCurve.h"

namespace
{
const int kKeys = 64;
const int kTimes = 4096;

AnimationCurve MakeCurve()
{
    AnimationCurve curve;
    std::mt19937 random(7);
    std::uniform_real_distribution<float> value(-1.0f, 1.0f);
    for (int i = 0; i < kKeys; ++i)
    {
        Keyframe key(float(i), value(random));
        key.inSlope = key.outSlope = value(random);
        curve.AddKey(key);
    }
    return curve;
}

enum Pattern { kHit, kNeighbour, kSearch };

// Times that stay in one segment, step to the next segment on every call, or jump anywhere.
std::vector<float> MakeTimes(Pattern pattern)
{
    std::vector<float> times(kTimes);
    std::mt19937 random(11);
    std::uniform_real_distribution<float> anywhere(0.0f, float(kKeys - 1));
    for (int i = 0; i < kTimes; ++i)
    {
        if (pattern == kHit)
            times[i] = 5.0f + float(i) / float(kTimes);
        else if (pattern == kNeighbour)
            times[i] = float(i % (kKeys - 1)) + 0.5f;
        else
            times[i] = anywhere(random);
    }
    return times;
}

void BM_Evaluate(benchmark::State& state)
{
    const AnimationCurve curve = MakeCurve();
    const std::vector<float> times = MakeTimes(Pattern(state.range(0)));
    for (auto _ : state)
    {
        float sum = 0.0f;
        for (float t : times)
            sum += curve.Evaluate(t);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kTimes);
}

// The reference: one Hermite evaluation per time in a segment it finds as plainly as the pattern
// allows: the known segment for the hits, a step from the last segment for the neighbours, a
// binary search over the key times for the jumps.
void BM_PlainHermite(benchmark::State& state)
{
    const AnimationCurve curve = MakeCurve();
    const Pattern pattern = Pattern(state.range(0));
    const std::vector<float> times = MakeTimes(pattern);
    std::vector<float> keyTimes(kKeys);
    for (int k = 0; k < kKeys; ++k)
        keyTimes[k] = curve.GetKey(k).time;
    const int hitSegment = int(times[0]);
    for (auto _ : state)
    {
        float sum = 0.0f;
        int segment = 0;
        for (size_t i = 0; i < times.size(); ++i)
        {
            const float t = times[i];
            if (pattern == kHit)
                segment = hitSegment;
            else if (pattern == kNeighbour)
            {
                if (t < keyTimes[segment])
                    segment = 0;
                while (segment + 2 < kKeys && t >= keyTimes[segment + 1])
                    ++segment;
            }
            else
                segment = std::min(int(std::upper_bound(keyTimes.begin(), keyTimes.end(), t) - keyTimes.begin()) - 1, kKeys - 2);
            const Keyframe& l = curve.GetKey(segment);
            const Keyframe& r = curve.GetKey(segment + 1);
            const float dx = r.time - l.time;
            sum += HermiteInterpolate((t - l.time) / dx, l.value, dx * l.outSlope, dx * r.inSlope, r.value);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kTimes);
}
} // namespace

int main(int argc, char** argv)
{
    const char* names[] = { "hit", "neighbour", "search" };
    const double targets[] = { 1.0, 2.0, 4.0 };
    std::vector<BenchmarkRatio> ratios;
    for (int p = 0; p < 3; ++p)
    {
        benchmark::RegisterBenchmark("BM_Evaluate", BM_Evaluate)->ArgName("pattern")->Arg(p)->Repetitions(5)->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark("BM_PlainHermite", BM_PlainHermite)->ArgName("pattern")->Arg(p)->Repetitions(5)->ReportAggregatesOnly(true);
        const std::string args = "/pattern:" + std::to_string(p) + "/repeats:5";
        ratios.push_back({ std::string("cached Evaluate, ") + names[p] + " vs plain Hermite", "BM_Evaluate" + args, "BM_PlainHermite" + args, targets[p] });
    }
    // Each pattern's evaluations and its reference in turn, so that both see the same spells of a
    // shared host.
    return RunBenchmarksWithRatios(argc, argv, ratios, { "/pattern:0/", "/pattern:1/", "/pattern:2/" });
}
