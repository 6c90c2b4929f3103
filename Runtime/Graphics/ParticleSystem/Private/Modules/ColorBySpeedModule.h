/*
 * Keeps a gradient and a range for a draw-time tint: Update takes the store as const and writes to
 * the render arrays. Edits made through GetGradient and GetRange run no CheckConsistency
 * themselves.
 */
#pragma once

#include "Runtime/Graphics/ParticleSystem/MinMaxGradient.h"
#include "Runtime/Graphics/ParticleSystem/Modules/ParticleSystemModule.h"
#include "Runtime/Math/Vector2.h"

// Tints the drawn colour by the particle's speed.
class ColorBySpeedModule : public ParticleSystemModule
{
    DECLARE_PARTICLE_MODULE(ColorBySpeedModule, false)
public:
    ColorBySpeedModule();

    void CheckConsistency() override;
    void Update(const ParticleStore& ps, ParticleRenderArrays& out) const;

    MinMaxGradient& GetGradient() { return m_Gradient; }
    Vector2f& GetRange() { return m_Range; }

private:
    MinMaxGradient m_Gradient;
    Vector2f m_Range;
};
