#pragma once

#include "Runtime/Graphics/ParticleSystem/Modules/ParticleSystemModule.h"

// How many particles a time window emits: a rate (per second or per distance) and up to four bursts.
class EmissionModule : public ParticleSystemModule
{
    DECLARE_PARTICLE_MODULE(EmissionModule, false)
public:
    enum { kEmissionTypeTime = 0, kEmissionTypeDistance = 1 };

    EmissionModule();

    void CheckConsistency() override;

    // (interval, fraction) is the caller's accumulator pair; rateCount is the part of the count
    // that came from the rate.
    static int CalculateEmission(float& interval, float& fraction, const ParticleEmissionData& data, const Vector3f& emitterVelocity,
                                 float t0, float t1, float dt, float length, int& rateCount);

    const ParticleEmissionData& GetEmissionData() const { return m_EmissionData; }
    ParticleEmissionData& GetEmissionData() { return m_EmissionData; }

private:
    ParticleEmissionData m_EmissionData;
};
