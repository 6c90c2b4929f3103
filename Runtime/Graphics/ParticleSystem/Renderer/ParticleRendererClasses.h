#pragma once

// Puts ParticleSystemRenderer into the class list and lets the systems find their renderers.
void RegisterParticleRendererClasses();
// Only the systems' look-up of their renderers.
void InstallParticleRendererHooks();
