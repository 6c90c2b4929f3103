/*
 * Holds three velocity curves and the flag for the space they are given in; Update is const, so a
 * step changes the particle store and not the module, while the curve getters return references
 * for editing in place.
 */
#pragma once

#include "Runtime/Graphics/ParticleSystem/Modules/ParticleSystemModule.h"

// Adds a velocity recomputed every step (animated velocity).
class VelocityModule : public ParticleSystemModule
{
    DECLARE_PARTICLE_MODULE(VelocityModule, false)
public:
    VelocityModule();

    void Update(const ParticleSystemSettings& roState, const ParticleSystemRuntime& state, ParticleStore& ps, size_t from, size_t to) const;

    MinMaxCurve& GetX() { return m_X; }
    MinMaxCurve& GetY() { return m_Y; }
    MinMaxCurve& GetZ() { return m_Z; }
    bool GetInWorldSpace() const { return m_InWorldSpace; }
    void SetInWorldSpace(bool value) { m_InWorldSpace = value; }

private:
    MinMaxCurve m_X;
    MinMaxCurve m_Y;
    MinMaxCurve m_Z;
    bool m_InWorldSpace;
};
