/*
 * Gives new particles a start inside an ellipsoid that is swept along the emitter's path during
 * the frame. SetupParticles handles the tail of the array from firstIndex on, combining base class
 * helpers for energy, rotation, colour and size with its own position and velocity, and grows the
 * bounds in m_Info by each position.
 */
#include "Runtime/Filters/Particles/EllipsoidParticleEmitter.h"

#include <math.h>

#include "Runtime/Input/TimeManager.h"
#include "Runtime/Math/Matrix3x3.h"
#include "Runtime/Math/Random.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

namespace
{
Vector3f EllipsoidNormalizeSafe(const Vector3f& v)
{
    const float length = Magnitude(v);
    // Very short vectors become zero instead of being divided by a length near zero.
    return length > 0.00001f ? v / length : Vector3f::zero;
}
} // namespace

EllipsoidParticleEmitter::EllipsoidParticleEmitter(MemLabelId label, ObjectCreationMode mode)
    : Super(label, mode), m_Ellipsoid(1.0f, 1.0f, 1.0f), m_MinEmitterRange(0.0f)
{
}

template<class TransferFunction>
void EllipsoidParticleEmitter::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Align();
    transfer.Transfer(m_Ellipsoid, "m_Ellipsoid", kSimpleEditorMask);
    transfer.Transfer(m_MinEmitterRange, "m_MinEmitterRange");
}

IMPLEMENT_CLASS(EllipsoidParticleEmitter)
IMPLEMENT_OBJECT_SERIALIZE(EllipsoidParticleEmitter)

void EllipsoidParticleEmitter::SetupParticles(ParticleArray& particles, const Vector3f& emitterVelocity, const Matrix3x3f& rotation,
                                              int firstIndex)
{
    Rand& random = GetEllipsoidEmitterRandom();
    const float dt = GetTimeManager().GetDeltaTime();
    const Vector3f path = m_EmitterPosition - m_PreviousEmitterPosition;
    for (size_t i = size_t(firstIndex); i < particles.size(); ++i)
    {
        Particle& p = particles[i];
        SetupEnergy(random, p);
        // A random share of the frame's travel and of the emitter's path spreads the particles
        // out, so a fast emitter leaves no clumps at its frame positions.
        const float flight = RangedRandom(random, 0.0f, dt);
        const float along = Random01(random);
        p.position = m_PreviousEmitterPosition + flight * emitterVelocity + along * path;
        const Vector3f unit = RandomUnitVector(random);
        // The cube root makes the density even through the volume, so m_MinEmitterRange is a share
        // of volume, not of radius: 0.125 keeps r at 0.5 or more.
        const float r = powf(RangedRandom(random, m_MinEmitterRange, 1.0f), 0.33333334f);
        const Vector3f o = Scale(m_Ellipsoid, unit) * r;
        p.position += rotation.MultiplyVector3(o);
        p.velocity = emitterVelocity + rotation.MultiplyVector3(Scale(m_RndVelocity, RandomPointInsideUnitSphere(random)));
        SetupRotationColorSize(random, p);
        // Perpendicular to o in the xz plane, and zero when o lies on the y axis, where no such
        // direction exists.
        const Vector3f a = EllipsoidNormalizeSafe(Vector3f(o.z, 0.0f, -o.x));
        const Vector3f b = EllipsoidNormalizeSafe(Vector3f(o.x, 0.0f, -o.y));
        // Points outward from the centre, so a positive m_TangentVelocity.z pushes particles away
        // from it.
        const Vector3f c = EllipsoidNormalizeSafe(o);
        p.velocity += rotation.MultiplyVector3(m_TangentVelocity.x * a) + rotation.MultiplyVector3(m_TangentVelocity.y * b) +
                      rotation.MultiplyVector3(m_TangentVelocity.z * c);
        m_Info.bounds.Encapsulate(p.position);
    }
}
