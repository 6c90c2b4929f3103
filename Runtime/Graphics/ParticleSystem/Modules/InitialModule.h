#pragma once

#include "Runtime/Graphics/ParticleSystem/MinMaxGradient.h"
#include "Runtime/Graphics/ParticleSystem/Modules/ParticleSystemModule.h"
#include "Runtime/Math/Random.h"

// Start values of new particles and the per-step reset with gravity.
class InitialModule : public ParticleSystemModule
{
    DECLARE_PARTICLE_MODULE(InitialModule, false)
public:
    InitialModule();

    void CheckConsistency() override;
    void AwakeSeed(const ParticleSystemSettings& roState);
    // Particles fromIndex .. end of the store; t is the emission time in the cycle.
    void Start(const ParticleSystemSettings& roState, ParticleStore& ps, const Matrix4x4f& matrix, size_t fromIndex, float t);
    void Update(const ParticleSystemSettings& roState, const ParticleSystemRuntime& state, ParticleStore& ps, size_t from, size_t to, float dt) const;

    MinMaxCurve& GetLifeTimeCurve() { return m_Lifetime; }
    MinMaxCurve& GetSpeedCurve() { return m_Speed; }
    MinMaxCurve& GetSizeCurve() { return m_Size; }
    MinMaxCurve& GetRotationCurve() { return m_Rotation; }
    MinMaxGradient& GetColor() { return m_Color; }
    const MinMaxCurve& GetLifeTimeCurve() const { return m_Lifetime; }
    const MinMaxCurve& GetSpeedCurve() const { return m_Speed; }
    const MinMaxCurve& GetSizeCurve() const { return m_Size; }
    float GetGravityModifier() const { return m_GravityModifier; }
    void SetGravityModifier(float value) { m_GravityModifier = value; }
    float GetInheritVelocity() const { return m_InheritVelocity; }
    void SetInheritVelocity(float value) { m_InheritVelocity = value; }
    int GetMaxNumParticles() const { return m_MaxNumParticles; }
    void SetMaxNumParticles(int value) { m_MaxNumParticles = value; }
    Rand& GetRandom() { return m_Random; }

private:
    MinMaxCurve m_Lifetime;
    MinMaxCurve m_Speed;
    MinMaxGradient m_Color;
    MinMaxCurve m_Size;
    MinMaxCurve m_Rotation;
    float m_GravityModifier;
    float m_InheritVelocity;
    int m_MaxNumParticles;
    Rand m_Random;
};

// The counters seed 0 takes seeds from: each starts at 4919 and is raised before use.
uint32_t NextInitialModuleSeed();
uint32_t NextShapeModuleSeed();
// Both back to 4919 (tests).
void ResetParticleSeedCounters();
