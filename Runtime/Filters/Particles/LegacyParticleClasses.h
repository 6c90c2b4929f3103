#pragma once

// Puts the legacy emitters, the animator, the world collider and the legacy renderer into the
// class list and lets the player loop update the emitters.
void RegisterLegacyParticleClasses();
// Only the player loop's emitter step.
void InstallLegacyParticleHooks();
