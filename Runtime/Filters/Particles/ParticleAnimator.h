/*
 * Holds the settings that change particles after they are emitted, while the particles themselves
 * stay with the emitter. ParticleEmitter::Update passes its own array and info into Update by
 * reference, after new particles have been emitted and before the world collider runs. For a
 * one-shot emitter that has run empty, the emitter first asks IsAutodestructArmed whether it may
 * fire again.
 */
#pragma once

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Filters/Particles/ParticleStruct.h"

// Ages, colours, pushes, turns, grows and moves the particles of the legacy emitter on its game
// object once per emitter step, and can destroy the game object when the emitter is done.
class ParticleAnimator : public Vorna::Component
{
    REGISTER_DERIVED_CLASS(ParticleAnimator, Vorna::Component)
    DECLARE_OBJECT_SERIALIZE(ParticleAnimator)

public:
    enum { kColorKeys = 5 };

    ParticleAnimator(MemLabelId label, ObjectCreationMode mode);

    void Update(ParticleArray& particles, ParticleEmitterInfo& info, float deltaTime);
    void UpdateParticles(ParticleArray& particles, ParticleEmitterInfo& info, float deltaTime) const;
    // When this returns true for an empty one-shot emitter, ParticleEmitter::Update skips
    // TimedEmit, so a finished shot is not fired again.
    bool IsAutodestructArmed(const ParticleEmitterInfo& info) const;

    void GetColorAnimation(ColorRGBAf* out) const;
    void SetColorAnimation(const ColorRGBAf* colors);
    // Points at the member array itself, kColorKeys entries long, so it must not be used after the
    // component is gone.
    const ColorRGBA32* GetColorAnimation32() const { return m_ColorAnimation; }

    bool GetDoesAnimateColor() const { return m_DoesAnimateColor; }
    void SetDoesAnimateColor(bool value) { m_DoesAnimateColor = value; }
    const Vector3f& GetWorldRotationAxis() const { return m_WorldRotationAxis; }
    void SetWorldRotationAxis(const Vector3f& value) { m_WorldRotationAxis = value; }
    const Vector3f& GetLocalRotationAxis() const { return m_LocalRotationAxis; }
    void SetLocalRotationAxis(const Vector3f& value) { m_LocalRotationAxis = value; }
    const Vector3f& GetRndForce() const { return m_RndForce; }
    void SetRndForce(const Vector3f& value) { m_RndForce = value; }
    const Vector3f& GetForce() const { return m_Force; }
    void SetForce(const Vector3f& value) { m_Force = value; }
    float GetDamping() const { return m_Damping; }
    void SetDamping(float value) { m_Damping = value; }
    float GetSizeGrow() const { return m_SizeGrow; }
    void SetSizeGrow(float value) { m_SizeGrow = value; }
    bool GetStopSimulation() const { return m_StopSimulation; }
    void SetStopSimulation(bool value) { m_StopSimulation = value; }
    // States 1 and 2 both read as true; use GetAutodestructState to tell them apart.
    bool GetAutodestruct() const { return m_Autodestruct != 0; }
    // 1 for true (an armed 2 included), 0 for false.
    void SetAutodestruct(bool value) { m_Autodestruct = value ? 1 : 0; }
    // 0 off, 1 on, 2 on and armed.
    int GetAutodestructState() const { return m_Autodestruct; }

    static void InitializeClass() {}
    static void CleanupClass() {}
    static void PostInitializeClass() {}

private:
    Vector3f m_WorldRotationAxis;
    Vector3f m_LocalRotationAxis;
    Vector3f m_RndForce;
    Vector3f m_Force;
    float m_Damping;
    float m_SizeGrow;
    ColorRGBA32 m_ColorAnimation[kColorKeys];
    // An integer and not a bool because it has a third, armed state.
    SInt32 m_Autodestruct;
    bool m_DoesAnimateColor;
    bool m_StopSimulation;
};

int RegisterClass_ParticleAnimator();
