/*
 * Creates particle systems for tests and steps chosen ones directly. InitializeParticleTestEngine
 * has to run first, as it registers the classes and resets the seeds. The step functions pass the
 * given systems straight to UpdateAll, so a system is offered a step even when it isn't in the
 * update list.
 */
#include "Tests/Runtime/Graphics/ParticleSystem/ParticleTestSupport.h"

#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Graphics/ParticleSystem/Modules/InitialModule.h"
#include "Runtime/Threads/JobScheduler.h"

namespace
{
void RegisterParticleTestClasses()
{
    RegisterClass_Mesh();
    RegisterClass_ParticleSystem();
}

// Copies raw memory, so padding inside T would end up in the output too; an empty array adds
// nothing.
template<class T>
void AppendArray(std::vector<unsigned char>& out, const dynamic_array<T>& array)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(array.data());
    out.insert(out.end(), p, p + array.size() * sizeof(T));
}
} // namespace

void InitializeParticleTestEngine()
{
    InitializeGameObjectTestEngine(&RegisterParticleTestClasses);
    ResetParticleSeedCounters();
}

ParticleSystem* NewParticleSystem(CreatedGameObjects& objects, void (*configure)(ParticleSystem&), bool activate)
{
    Vorna::GameObject* go = objects.Add(NewGameObject("Particles", { 4, 198 }, false));
    ParticleSystem* system = go->QueryComponent<ParticleSystem>();
    if (configure != nullptr)
        configure(*system);
    // Without activation the caller can load data first and activate later.
    if (activate)
        go->Activate();
    return system;
}

void StepParticleSystems(const std::vector<ParticleSystem*>& systems, float dt, JobScheduler& scheduler)
{
    ParticleSystem::UpdateAll(systems.data(), systems.size(), dt, false, scheduler);
}

void StepParticleSystem(ParticleSystem& system, float dt)
{
    ParticleSystem* one = &system;
    ParticleSystem::UpdateAll(&one, 1, dt, false, InlineParticleScheduler());
}

JobScheduler& InlineParticleScheduler()
{
    // Built on first use and shared by all callers.
    static JobScheduler s_Scheduler(0, 4);
    return s_Scheduler;
}

// No lengths or separators are written; an unused optional array simply adds no bytes.
std::vector<unsigned char> ParticleStoreBytes(const ParticleStore& ps)
{
    std::vector<unsigned char> out;
    AppendArray(out, ps.position);
    AppendArray(out, ps.velocity);
    AppendArray(out, ps.animatedVelocity);
    AppendArray(out, ps.axisOfRotation);
    AppendArray(out, ps.rotation);
    AppendArray(out, ps.angularVelocity);
    AppendArray(out, ps.size);
    AppendArray(out, ps.color);
    AppendArray(out, ps.randomValue);
    AppendArray(out, ps.lifetime);
    AppendArray(out, ps.startLifetime);
    AppendArray(out, ps.emitAccumulator);
    return out;
}
