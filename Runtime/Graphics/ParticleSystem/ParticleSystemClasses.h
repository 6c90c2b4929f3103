#pragma once

// Puts ParticleSystem into the class list.
void RegisterParticleSystemClasses();
// The player loop's particle step and the update right after a level load.
void InstallParticleSystemHooks();
