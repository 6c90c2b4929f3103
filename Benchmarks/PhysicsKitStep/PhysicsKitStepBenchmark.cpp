// The kit's step of a pile of 1,000 boxes against bare Bullet stepping the same pile, both in one
// process: the two piles step in turn, each step timed, so that the ratio does not move with the
// spells of a shared host (which move either side's own time by a quarter between rounds).

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "Benchmarks/Support/BenchmarkRatio.h"
#include "Platform/PhysicsKit/PhysicsKitMaterial.h"
#include "Platform/PhysicsKit/Reference/PhysicsKitReferencePile.h"
#include "Platform/PhysicsKit/PhysicsKitSDK.h"
#include "Platform/PhysicsKit/PhysicsKitScene.h"

namespace
{
const int kBoxes = 1000;
const int kSteps = 100;
const float kStep = 0.02f;
// Rounds, each a kit pile and a bare Bullet pile stepped side by side.
const int kRounds = 9;
const double kTarget = 1.10;

class SilentKitOutput : public PhysicsKitOutput
{
public:
    void ReportError(int, const char*, const char*, int) override {}
    void Print(const char*) override {}
};

struct KitPile
{
    SilentKitOutput output;
    std::unique_ptr<PhysicsKitSDK> sdk;
    PhysicsKitScene* scene = nullptr;

    KitPile()
    {
        sdk.reset(PhysicsKitSDK::Create(&output));
        scene = sdk->CreateScene();
        PhysicsKitMaterialDesc material;
        material.dynamicFriction = material.staticFriction = 0.6f;
        const int index = scene->CreateMaterial(material)->GetMaterialIndex();
        PhysicsKitShapeDesc floorShape;
        floorShape.dimensions[0] = floorShape.dimensions[2] = 50.0f;
        floorShape.materialIndex = index;
        PhysicsKitActorDesc floor;
        floor.position[1] = -0.5f;
        floor.shapes = &floorShape;
        floor.shapeCount = 1;
        scene->CreateActor(floor);
        PhysicsKitShapeDesc box;
        box.dimensions[0] = box.dimensions[1] = box.dimensions[2] = 0.25f;
        box.materialIndex = index;
        for (int i = 0; i < kBoxes; ++i)
        {
            PhysicsKitActorDesc desc;
            PhysicsKitPileBoxPosition(i, desc.position);
            desc.dynamic = true;
            desc.shapes = &box;
            desc.shapeCount = 1;
            scene->CreateActor(desc);
        }
    }
};

// Thread CPU time in nanoseconds.
double ThreadCpuNs()
{
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e9 + now.tv_nsec;
}

struct RoundTimes
{
    // Per round: the CPU time of the kit's 100 steps and of bare Bullet's, and their ratio.
    std::vector<double> kitNs, bulletNs, ratios;
};
RoundTimes gRounds;

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One iteration (a round): a fresh pile of the kit's and one of bare Bullet's fall and settle for
// two seconds side by side, each step of the one timed next to the same step of the other (which
// goes first changes each step), so that both see the same spells of a shared host down to a
// step's length (a host that slows the process for a second moves both sides alike). The round's
// ratio is the kit's time over Bullet's; the time reported is both sides'.
void BM_KitAndBareBulletPileSteps(benchmark::State& state)
{
    gRounds = RoundTimes();
    int round = 0;
    for (auto _ : state)
    {
        std::unique_ptr<KitPile> kitPile(new KitPile());
        std::unique_ptr<PhysicsKitReferencePile> bulletPile(new PhysicsKitReferencePile(kBoxes));
        double kit = 0, bullet = 0;
        for (int i = 0; i < kSteps; ++i)
        {
            for (int side = 0; side < 2; ++side)
            {
                const bool kitNow = ((i + round + side) % 2) == 0;
                const double start = ThreadCpuNs();
                if (kitNow)
                    kitPile->scene->Simulate(kStep);
                else
                    bulletPile->Step(kStep);
                (kitNow ? kit : bullet) += ThreadCpuNs() - start;
            }
        }
        round++;
        state.SetIterationTime((kit + bullet) / 1e9);
        gRounds.kitNs.push_back(kit);
        gRounds.bulletNs.push_back(bullet);
        gRounds.ratios.push_back(kit / bullet);
    }
    state.counters["kit_ms"] = Median(gRounds.kitNs) / 1e6;
    state.counters["bullet_ms"] = Median(gRounds.bulletNs) / 1e6;
    state.counters["ratio"] = Median(gRounds.ratios);
}
BENCHMARK(BM_KitAndBareBulletPileSteps)->Unit(benchmark::kMillisecond)->Iterations(kRounds)->Repetitions(1)->UseManualTime();
} // namespace

int main(int argc, char** argv)
{
    const int status = RunBenchmarksWithRatios(argc, argv, {});
    if (status != 0)
        return status;
    if (gRounds.ratios.empty())
    {
        std::printf("ratio kit step, 1000 piling boxes: not measured (filtered out or failed)\n");
        return 0;
    }
    // Judged on the median of the rounds' ratios; the ratio of each side's fastest round is printed
    // beside it for comparison.
    const double ratio = Median(gRounds.ratios);
    const bool meets = ratio <= kTarget;
    const double minKit = *std::min_element(gRounds.kitNs.begin(), gRounds.kitNs.end());
    const double minBullet = *std::min_element(gRounds.bulletNs.begin(), gRounds.bulletNs.end());
    std::printf("rounds (kit ms / Bullet ms):");
    for (size_t i = 0; i < gRounds.ratios.size(); ++i)
        std::printf(" %.0f/%.0f", gRounds.kitNs[i] / 1e6, gRounds.bulletNs[i] / 1e6);
    std::printf("\n");
    std::printf("ratio kit step, 1000 piling boxes: %.2f cpu (median of %zu rounds' ratios, %.2f-%.2f; medians: kit %.1f ms, Bullet %.1f ms "
                "cpu; fastest of each: %.2f; target <= %.2f on cpu: %s)\n",
                ratio, gRounds.ratios.size(), *std::min_element(gRounds.ratios.begin(), gRounds.ratios.end()),
                *std::max_element(gRounds.ratios.begin(), gRounds.ratios.end()), Median(gRounds.kitNs) / 1e6,
                Median(gRounds.bulletNs) / 1e6, minKit / minBullet, kTarget, meets ? "met" : "MISSED");
    std::printf("targets: %d met, %d missed\n", meets ? 1 : 0, meets ? 0 : 1);
    std::fflush(stdout);
    return 0;
}
