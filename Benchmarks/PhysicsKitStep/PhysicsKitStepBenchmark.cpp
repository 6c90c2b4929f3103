#include <benchmark/benchmark.h>

#include <memory>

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

// One iteration: a fresh pile falls and settles for two seconds.
void BM_KitPileStep(benchmark::State& state)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        std::unique_ptr<KitPile> pile(new KitPile());
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i)
            pile->scene->Simulate(kStep);
        state.PauseTiming();
        pile.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_KitPileStep)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BareBulletPileStep(benchmark::State& state)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        std::unique_ptr<PhysicsKitReferencePile> pile(new PhysicsKitReferencePile(kBoxes));
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i)
            pile->Step(kStep);
        state.PauseTiming();
        pile.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BareBulletPileStep)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

int main(int argc, char** argv)
{
    // The kit's piles and bare Bullet's in turn, so that both see the same spells of a shared host.
    return RunBenchmarksWithRatios(argc, argv, { { "kit step, 1000 piling boxes", "BM_KitPileStep/iterations:3", "BM_BareBulletPileStep/iterations:3", 1.1 } },
                                   { "PileStep" });
}
