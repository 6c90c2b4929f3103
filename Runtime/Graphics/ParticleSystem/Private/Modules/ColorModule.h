/*
 * Holds one gradient for a draw-time tint; Update takes the store as const, so its result goes to
 * the render arrays and not into the particles.
 */
#pragma once

#include "Runtime/Graphics/ParticleSystem/MinMaxGradient.h"
#include "Runtime/Graphics/ParticleSystem/Modules/ParticleSystemModule.h"

// Tints the drawn colour over the particle's life.
class ColorModule : public ParticleSystemModule
{
    DECLARE_PARTICLE_MODULE(ColorModule, false)
public:
    ColorModule();

    void Update(const ParticleStore& ps, ParticleRenderArrays& out) const;

    MinMaxGradient& GetGradient() { return m_Gradient; }

private:
    MinMaxGradient m_Gradient;
};
