#pragma once

#include <vector>

#include "Runtime/Graphics/ParticleSystem/ParticleSystem.h"
#include "Tests/Runtime/BaseClasses/GameObjectTestSupport.h"

class JobScheduler;

// The engine-core classes, Mesh and ParticleSystem, with message tables; the seed counters back at 4919.
void InitializeParticleTestEngine();

// A system on a new game object with a transform; configure runs before the awake.
ParticleSystem* NewParticleSystem(CreatedGameObjects& objects, void (*configure)(ParticleSystem&) = nullptr, bool activate = true);

// One frame of the given systems with delta dt on the scheduler.
void StepParticleSystems(const std::vector<ParticleSystem*>& systems, float dt, JobScheduler& scheduler);
void StepParticleSystem(ParticleSystem& system, float dt);
// A scheduler without workers: jobs run at submission.
JobScheduler& InlineParticleScheduler();

// Every array of the store, byte for byte.
std::vector<unsigned char> ParticleStoreBytes(const ParticleStore& ps);
