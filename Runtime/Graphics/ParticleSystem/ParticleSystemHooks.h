#pragma once

#include "Runtime/Math/Vector3.h"

class ParticleSystem;
class ParticleSystemRendererInterface;

// What higher layers give the particle systems; a null member answers "none" (no renderer, zero gravity).
struct ParticleSystemHooks
{
    // The renderer of the system's game object.
    ParticleSystemRendererInterface* (*getRenderer)(ParticleSystem& system);
    // The physics gravity, read on the main thread before the jobs.
    Vector3f (*getGravity)();
};

ParticleSystemHooks& GetParticleSystemHooks();
