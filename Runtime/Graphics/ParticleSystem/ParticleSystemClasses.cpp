/*
 * Fills two hooks with captureless lambdas, so the player loop updates particles with the frame's
 * delta and engine setup with a delta it passes.
 */
#include "Runtime/Graphics/ParticleSystem/ParticleSystemClasses.h"

#include "Runtime/Graphics/ParticleSystem/ParticleSystem.h"
#include "Runtime/Misc/EngineSetup.h"
#include "Runtime/Misc/PlayerLoopHooks.h"
#include "Runtime/Threads/JobScheduler.h"

void InstallParticleSystemHooks()
{
    GetPlayerLoopHooks().updateParticleSystems = []() { ParticleSystem::UpdateAllParticleSystems(); };
    GetEngineSetupHooks().advanceParticles = [](float dt) { ParticleSystem::UpdateAllParticleSystems(dt, GetJobScheduler()); };
}
