/*
 * Declares the speed-driven spin module, which pairs a curve with the speed range that indexes it.
 */
#pragma once

#include "Runtime/Graphics/ParticleSystem/Modules/ParticleSystemModule.h"
#include "Runtime/Math/Vector2.h"

// Angular velocity by the particle's speed mapped from a range onto [0, 1].
class RotationBySpeedModule : public ParticleSystemModule
{
    DECLARE_PARTICLE_MODULE(RotationBySpeedModule, false)
public:
    RotationBySpeedModule();

    void CheckConsistency() override;
    void Update(const ParticleSystemSettings& roState, const ParticleSystemRuntime& state, ParticleStore& ps, size_t from, size_t to) const;

    MinMaxCurve& GetCurve() { return m_Curve; }
    // Writes through this reference are unchecked until CheckConsistency runs.
    Vector2f& GetRange() { return m_Range; }

private:
    MinMaxCurve m_Curve;
    // Speed x maps to 0 and speed y to 1.
    Vector2f m_Range;
};
