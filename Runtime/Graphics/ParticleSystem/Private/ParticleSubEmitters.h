#pragma once

#include "Runtime/Graphics/ParticleSystem/ParticleSystem.h"

// A particle system's sub-emitters: the commands its particles' births, collisions and deaths queue
// during the update jobs, bounded per frame, and their emission into the sub-systems afterwards.
class ParticleSubEmitters
{
public:
    // The most commands one system may queue in a frame.
    static constexpr int kMaxCommandsPerSystem = 1024;

    explicit ParticleSubEmitters(ParticleSystem& system);

    int EstimateSubEmitterCommands(float dt, bool fixedTimeStep);
    // Queues the sub-emitter command of one particle's event, or none when no room is left.
    static int AddSubEmitterCommand(float& spacing, float& offset, const ParticleSystemSettings& roState, ParticleSystemRuntime& state,
                                    ParticleStore& ps, int kind, size_t index, float t, float dt, float length);
    void ProcessSubEmitterCommands(bool fixedTimeStep);

private:
    ParticleSystem& m_System;
};
