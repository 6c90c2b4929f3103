#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Benchmarks/Support/BenchmarkRatio.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Graphics/ParticleSystem/Modules/ForceModule.h"
#include "Runtime/Graphics/ParticleSystem/Modules/RotationModule.h"
#include "Runtime/Graphics/ParticleSystem/Modules/VelocityModule.h"
#include "Runtime/Graphics/ParticleSystem/ParticleSystem.h"
#include "Runtime/Graphics/ParticleSystem/ParticleSystemClasses.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Misc/EngineSetup.h"
#include "Runtime/Threads/JobScheduler.h"

namespace
{
const int kSystems = 100;
const int kParticles = 1000;
const float kFrame = 1.0f / 64.0f;

std::vector<ParticleSystem*> s_Systems;

// Long-lived particles, no emission: every frame steps the same 100,000 particles.
void MakeSystems()
{
    for (int s = 0; s < kSystems; ++s)
    {
        Vorna::GameObject* go = static_cast<Vorna::GameObject*>(Object::CreateObjectByClassID(Vorna::GameObject::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
        Transform* transform = static_cast<Transform*>(Object::CreateObjectByClassID(Transform::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
        ParticleSystem* system = static_cast<ParticleSystem*>(Object::CreateObjectByClassID(ParticleSystem::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
        transform->SetGameObjectInternal(go);
        go->AddComponentInternal(transform);
        system->SetGameObjectInternal(go);
        system->GetSettings().playOnAwake = false;
        system->GetEmissionModule().SetEnabled(false);
        system->GetInitialModule().GetLifeTimeCurve().scalar = 1e6f;
        system->GetInitialModule().SetMaxNumParticles(kParticles);
        system->GetVelocityModule().SetEnabled(true);
        system->GetForceModule().SetEnabled(true);
        system->GetRotationModule().SetEnabled(true);
        go->AddComponentInternal(system);
        go->Activate();
        system->Play();
        system->Emit(kParticles);
        ParticleSystem* one = system;
        JobScheduler inlineScheduler(0, 1);
        ParticleSystem::UpdateAll(&one, 1, kFrame, false, inlineScheduler);
        s_Systems.push_back(system);
    }
}

void BM_ParticleFrame(benchmark::State& state)
{
    JobScheduler scheduler(int(state.range(0)), 4);
    for (auto _ : state)
        ParticleSystem::UpdateAll(s_Systems.data(), s_Systems.size(), kFrame, false, scheduler);
    state.SetItemsProcessed(int64_t(state.iterations()) * kSystems * kParticles);
}

// The reference: one thread, the same per-particle work written as one loop over plain arrays.
struct PlainStore
{
    std::vector<Vector3f> position, velocity, animated;
    std::vector<float> rotation, angular, lifetime;
};

void BM_PlainArrays(benchmark::State& state)
{
    std::vector<PlainStore> stores(kSystems);
    for (PlainStore& p : stores)
    {
        p.position.assign(kParticles, Vector3f(0.0f, 0.0f, 0.0f));
        p.velocity.assign(kParticles, Vector3f(0.0f, 0.0f, 1.0f));
        p.animated.assign(kParticles, Vector3f(0.0f, 0.0f, 0.0f));
        p.rotation.assign(kParticles, 0.0f);
        p.angular.assign(kParticles, 0.0f);
        p.lifetime.assign(kParticles, 1e6f);
    }
    const Vector3f velocity(1.0f, 1.0f, 1.0f), force(1.0f, 1.0f, 1.0f);
    for (auto _ : state)
    {
        for (PlainStore& p : stores)
        {
            for (int i = 0; i < kParticles; ++i)
            {
                p.animated[i] = velocity;
                p.velocity[i] += force * kFrame;
                p.angular[i] = 1.0f;
                p.lifetime[i] -= kFrame;
                p.position[i] += (p.velocity[i] + p.animated[i]) * kFrame;
                p.rotation[i] += p.angular[i] * kFrame;
            }
        }
        benchmark::DoNotOptimize(stores.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kSystems * kParticles);
}
} // namespace

int main(int argc, char** argv)
{
    RegisterParticleSystemClasses();
    InitializeEngine();
    InitializeEngineGraphics();
    MakeSystems();
    std::vector<BenchmarkRatio> ratios;
    for (int workers : { 0, 1, 7 })
    {
        benchmark::RegisterBenchmark("BM_ParticleFrame", BM_ParticleFrame)->ArgName("workers")->Arg(workers)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
        ratios.push_back({ "particle frame on " + std::to_string(workers) + " workers vs plain arrays", "BM_ParticleFrame/workers:" + std::to_string(workers) + "/repeats:5/real_time",
                           "BM_PlainArrays/repeats:5/real_time", 8.0 });
    }
    benchmark::RegisterBenchmark("BM_PlainArrays", BM_PlainArrays)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
    // The workers' speed-up: at most a third of the time on 0 workers, given eight cores.
    ratios.push_back({ "particle frame on 7 workers vs on 0 (" + std::to_string(BenchmarkCoreCount()) + " cores)",
                       "BM_ParticleFrame/workers:7/repeats:5/real_time", "BM_ParticleFrame/workers:0/repeats:5/real_time", 1.0 / 3.0 });
    // Seven workers and the main thread.
    ratios.back().minCores = 8;
    return RunBenchmarksWithRatios(argc, argv, ratios);
}
