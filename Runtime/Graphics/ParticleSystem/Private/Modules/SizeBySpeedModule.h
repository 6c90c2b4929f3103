/*
 * Pairs a curve with a range for draw-time scaling: Update reads a const store and writes to the
 * render arrays, so stored sizes stay as they are. GetCurve and GetRange give direct access,
 * without CheckConsistency.
 */
#pragma once

#include "Runtime/Graphics/ParticleSystem/Modules/ParticleSystemModule.h"
#include "Runtime/Math/Vector2.h"

// Scales the drawn size by the particle's speed.
class SizeBySpeedModule : public ParticleSystemModule
{
    DECLARE_PARTICLE_MODULE(SizeBySpeedModule, false)
public:
    SizeBySpeedModule();

    void CheckConsistency() override;
    void Update(const ParticleStore& ps, ParticleRenderArrays& out) const;

    MinMaxCurve& GetCurve() { return m_Curve; }
    const MinMaxCurve& GetCurve() const { return m_Curve; }
    Vector2f& GetRange() { return m_Range; }

private:
    MinMaxCurve m_Curve;
    Vector2f m_Range;
};
