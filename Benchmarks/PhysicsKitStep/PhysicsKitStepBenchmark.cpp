// The kit's step of a pile of 1,000 boxes against bare Bullet stepping the same pile, both in one
// process: the two piles step in turn, each step timed, so that the ratio does not move with the
// spells of a shared host (which move either side's own time by a quarter between rounds).

#include <benchmark/benchmark.h>

#include <memory>

#include "Benchmarks/Support/BenchmarkInTurn.h"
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

// The kit's pile and bare Bullet's, stepped in turn.
class KitAndBulletPiles : public SteppedPair
{
public:
    KitAndBulletPiles() : bulletPile(kBoxes) {}
    void StepMeasured() override { kitPile.scene->Simulate(kStep); }
    void StepReference() override { bulletPile.Step(kStep); }

private:
    KitPile kitPile;
    PhysicsKitReferencePile bulletPile;
};

InTurnRounds gRounds;

// One iteration (a round): a fresh pile of the kit's and one of bare Bullet's fall and settle for
// two seconds side by side, each step of the one timed next to the same step of the other, so that
// both see the same spells of a shared host down to a step's length (a host that slows the process
// for a second moves both sides alike). The round's ratio is the kit's time over Bullet's.
void BM_KitAndBareBulletPileSteps(benchmark::State& state)
{
    RunRoundsInTurn(state, gRounds, [] { return std::unique_ptr<SteppedPair>(new KitAndBulletPiles()); }, kSteps);
}
BENCHMARK(BM_KitAndBareBulletPileSteps)->Unit(benchmark::kMillisecond)->Iterations(kRounds)->Repetitions(1)->UseManualTime();
} // namespace

int main(int argc, char** argv)
{
    // Judged on the median of the rounds' ratios; the ratio of each side's fastest round is printed
    // beside it for comparison.
    AddInTurnRatio("kit step, 1000 piling boxes", &gRounds, kTarget);
    return RunBenchmarksWithRatios(argc, argv, {});
}
