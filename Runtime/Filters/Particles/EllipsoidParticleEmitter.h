/*
 * Declares the emitter whose shape is set by three radii and an inner limit; SetupParticles reads
 * both for each new particle, so a changed value affects later particles only.
 */
#pragma once

#include "Runtime/Filters/Particles/ParticleEmitter.h"

// Emits inside an ellipsoid (or a shell of it) around the emitter, in the transform's axes.
class EllipsoidParticleEmitter : public ParticleEmitter
{
    REGISTER_DERIVED_CLASS(EllipsoidParticleEmitter, ParticleEmitter)
    DECLARE_OBJECT_SERIALIZE(EllipsoidParticleEmitter)

public:
    EllipsoidParticleEmitter(MemLabelId label, ObjectCreationMode mode);

    void SetupParticles(ParticleArray& particles, const Vector3f& emitterVelocity, const Matrix3x3f& rotation, int firstIndex) override;

    const Vector3f& GetEllipsoid() const { return m_Ellipsoid; }
    void SetEllipsoid(const Vector3f& value) { m_Ellipsoid = value; }
    float GetMinEmitterRange() const { return m_MinEmitterRange; }
    void SetMinEmitterRange(float value) { m_MinEmitterRange = value; }

    static void InitializeClass() {}
    static void CleanupClass() {}
    static void PostInitializeClass() {}

private:
    // Radii along the local x, y and z axes, before rotation.
    Vector3f m_Ellipsoid;
    // From 0 for the whole volume to 1 for the surface alone; the setter does not clamp it.
    float m_MinEmitterRange;
};

int RegisterClass_EllipsoidParticleEmitter();
