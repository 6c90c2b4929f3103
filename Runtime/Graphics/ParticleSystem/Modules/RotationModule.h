/*
 * Declares the age-driven spin module, whose one setting of its own is a curve.
 */
#pragma once

#include "Runtime/Graphics/ParticleSystem/Modules/ParticleSystemModule.h"

// Angular velocity over the particle's life.
class RotationModule : public ParticleSystemModule
{
    DECLARE_PARTICLE_MODULE(RotationModule, false)
public:
    RotationModule();

    void Update(const ParticleSystemSettings& roState, const ParticleSystemRuntime& state, ParticleStore& ps, size_t from, size_t to) const;

    MinMaxCurve& GetCurve() { return m_Curve; }

private:
    // Read from 0 at birth to 1 when the lifetime runs out.
    MinMaxCurve m_Curve;
};
