/*
 * Declares the module that applies a force to particles, given by one curve per axis and
 * optionally randomized on every update.
 */
#pragma once

#include "Runtime/Graphics/ParticleSystem/Modules/ParticleSystemModule.h"
#include "Runtime/Math/Random.h"

// Accelerates particles; the force builds up in the velocity.
class ForceModule : public ParticleSystemModule
{
    DECLARE_PARTICLE_MODULE(ForceModule, false)
public:
    ForceModule();

    // Not const, because per-frame randomizing advances m_Random.
    void Update(const ParticleSystemSettings& roState, const ParticleSystemRuntime& state, ParticleStore& ps, size_t from, size_t to, float dt);

    // Callers that change a curve through these references must call its BuildCurves, or its
    // cached polynomials stay stale.
    MinMaxCurve& GetX() { return m_X; }
    MinMaxCurve& GetY() { return m_Y; }
    MinMaxCurve& GetZ() { return m_Z; }
    bool GetInWorldSpace() const { return m_InWorldSpace; }
    void SetInWorldSpace(bool value) { m_InWorldSpace = value; }
    bool GetRandomizePerFrame() const { return m_RandomizePerFrame; }
    void SetRandomizePerFrame(bool value) { m_RandomizePerFrame = value; }
    Rand& GetRandom() { return m_Random; }

private:
    MinMaxCurve m_X;
    MinMaxCurve m_Y;
    MinMaxCurve m_Z;
    bool m_InWorldSpace;
    bool m_RandomizePerFrame;
    // Seeded 0 at construction and never again.
    Rand m_Random;
};
