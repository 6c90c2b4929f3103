/*
 * Wraps one curve for draw-time scaling: Update gets a const store and puts its result in the
 * render arrays, leaving the stored sizes alone.
 */
#pragma once

#include "Runtime/Graphics/ParticleSystem/Modules/ParticleSystemModule.h"

// Scales the drawn size over the particle's life.
class SizeModule : public ParticleSystemModule
{
    DECLARE_PARTICLE_MODULE(SizeModule, false)
public:
    SizeModule();

    void Update(const ParticleStore& ps, ParticleRenderArrays& out) const;

    MinMaxCurve& GetCurve() { return m_Curve; }
    const MinMaxCurve& GetCurve() const { return m_Curve; }

private:
    MinMaxCurve m_Curve;
};
