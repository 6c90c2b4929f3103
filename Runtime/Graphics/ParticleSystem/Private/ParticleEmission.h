#pragma once

#include "Runtime/Graphics/ParticleSystem/ParticleSystem.h"

// A particle system's emission of new particles over a time span: room reserved in the store, and each
// new particle started by the initial and shape modules.
class ParticleEmission
{
public:
    explicit ParticleEmission(ParticleSystem& system);

    void EmitParticles(float t0, float t1, float dt, bool rateOn);
    size_t ReserveParticles(int count);
    void StartParticles(float spacing, float offset, const Vector3f& v, const Matrix4x4f& matrix, size_t first, float dt, float t,
                        int rateCount);

private:
    ParticleSystem& m_System;
};
