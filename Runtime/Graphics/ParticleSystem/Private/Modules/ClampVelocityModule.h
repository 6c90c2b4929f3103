#pragma once

#include "Runtime/Graphics/ParticleSystem/Modules/ParticleSystemModule.h"

// Limits the speed, per axis or as a magnitude, with a dampening of the excess.
class ClampVelocityModule : public ParticleSystemModule
{
    DECLARE_PARTICLE_MODULE(ClampVelocityModule, false)
public:
    ClampVelocityModule();

    void CheckConsistency() override;
    void Update(const ParticleSystemSettings& roState, const ParticleSystemRuntime& state, ParticleStore& ps, size_t from, size_t to, float dt) const;

    // sign(value) x (|value| > limit ? limit + (|value| - limit) (1 - dampen) : |value|), sign(0) = +1.
    static float Damp(float value, float limit, float dampen);

    MinMaxCurve& GetX() { return m_X; }
    MinMaxCurve& GetY() { return m_Y; }
    MinMaxCurve& GetZ() { return m_Z; }
    MinMaxCurve& GetMagnitude() { return m_Magnitude; }
    bool GetSeparateAxis() const { return m_SeparateAxis; }
    void SetSeparateAxis(bool value) { m_SeparateAxis = value; }
    float GetDampen() const { return m_Dampen; }
    void SetDampen(float value) { m_Dampen = value; }

private:
    MinMaxCurve m_X;
    MinMaxCurve m_Y;
    MinMaxCurve m_Z;
    MinMaxCurve m_Magnitude;
    bool m_SeparateAxis;
    float m_Dampen;
};
