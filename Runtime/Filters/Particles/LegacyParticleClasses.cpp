/*
 * Fills the class list and then points the player loop's emitter callback at the static update, a
 * step also available alone.
 */
#include "Runtime/Filters/Particles/LegacyParticleClasses.h"

#include "Runtime/Filters/Particles/ParticleEmitter.h"
#include "Runtime/Misc/ClassLibraryLists.h"
#include "Runtime/Misc/PlayerLoopHooks.h"

void RegisterLegacyParticleClasses()
{
    RegisterLegacyParticleClassList();
    InstallLegacyParticleHooks();
}

void InstallLegacyParticleHooks()
{
    GetPlayerLoopHooks().updateParticleEmitters = &ParticleEmitter::UpdateAllParticleEmitters;
}
