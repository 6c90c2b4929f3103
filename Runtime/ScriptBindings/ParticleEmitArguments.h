#pragma once

// The argument block of VornaEngine.ParticleEmitter.Emit3 (InternalEmitParticleArguments).
struct ParticleEmitArguments
{
    float position[3];
    float velocity[3];
    float size;
    float energy;
    float color[4];
    float rotation;
    float angularVelocity;
};
