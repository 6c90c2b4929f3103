/*
 * Ages, colours and moves the particles of an emitter, and can destroy the game object once they
 * are gone. Update decides whether anything runs, and UpdateParticles does the work for each
 * particle and rebuilds the bounds. Autodestruct is a small state held in m_Autodestruct: 0 is
 * off, 1 is on but no particles seen yet, and 2 is on with particles seen.
 */
#include "Runtime/Filters/Particles/ParticleAnimator.h"

#include <math.h>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Graphics/ParticleSystem/MinMaxGradient.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Math/Random.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

ParticleAnimator::ParticleAnimator(MemLabelId label, ObjectCreationMode mode)
    : Super(label, mode), m_WorldRotationAxis(Vector3f::zero), m_LocalRotationAxis(Vector3f::zero), m_RndForce(Vector3f::zero),
      m_Force(Vector3f::zero), m_Damping(1.0f), m_SizeGrow(0.0f), m_Autodestruct(0), m_DoesAnimateColor(true), m_StopSimulation(false)
{
    // White throughout, with alpha rising to full at the middle key and falling again.
    const UInt8 alphas[kColorKeys] = { 10, 180, 255, 180, 10 };
    for (int i = 0; i < kColorKeys; ++i)
        m_ColorAnimation[i] = ColorRGBA32(255, 255, 255, alphas[i]);
}

template<class TransferFunction>
void ParticleAnimator::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_DoesAnimateColor, "Does Animate Color?");
    transfer.Align();
    transfer.Transfer(m_ColorAnimation[0], "colorAnimation[0]", kSimpleEditorMask);
    transfer.Transfer(m_ColorAnimation[1], "colorAnimation[1]", kSimpleEditorMask);
    transfer.Transfer(m_ColorAnimation[2], "colorAnimation[2]", kSimpleEditorMask);
    transfer.Transfer(m_ColorAnimation[3], "colorAnimation[3]", kSimpleEditorMask);
    transfer.Transfer(m_ColorAnimation[4], "colorAnimation[4]", kSimpleEditorMask);
    transfer.Transfer(m_WorldRotationAxis, "worldRotationAxis");
    transfer.Transfer(m_LocalRotationAxis, "localRotationAxis");
    transfer.Transfer(m_SizeGrow, "sizeGrow", kSimpleEditorMask);
    transfer.Transfer(m_RndForce, "rndForce", kSimpleEditorMask);
    transfer.Transfer(m_Force, "force", kSimpleEditorMask);
    transfer.Transfer(m_Damping, "damping", kSimpleEditorMask);
    transfer.Transfer(m_StopSimulation, "stopSimulation", kHideInEditorMask);
    bool autodestruct = m_Autodestruct != 0;
    transfer.Transfer(autodestruct, "autodestruct");
    // The stream holds only on or off, so reading "on" must not put state 2 back to 1, which would
    // forget that particles were seen.
    if (transfer.IsReading())
    {
        if (!autodestruct)
            m_Autodestruct = 0;
        else if (m_Autodestruct == 0)
            m_Autodestruct = 1;
    }
}

IMPLEMENT_CLASS(ParticleAnimator)
IMPLEMENT_OBJECT_SERIALIZE(ParticleAnimator)

void ParticleAnimator::GetColorAnimation(ColorRGBAf* out) const
{
    // The caller's array must have room for kColorKeys entries.
    for (int i = 0; i < kColorKeys; ++i)
        ColorRGBA32ToColorRGBAf(out[i], m_ColorAnimation[i]);
}

void ParticleAnimator::SetColorAnimation(const ColorRGBAf* colors)
{
    for (int i = 0; i < kColorKeys; ++i)
        ColorRGBAfToColorRGBA32(m_ColorAnimation[i], colors[i]);
}

bool ParticleAnimator::IsAutodestructArmed(const ParticleEmitterInfo& info) const
{
    // In state 2 an empty array is enough. In state 1 the emitter must have emitted and stopped,
    // so an object whose emitter has not started yet survives.
    return m_Autodestruct != 0 && IsGamePlaying() && (m_Autodestruct == 2 || (info.hasEmitted && !info.isEmitting));
}

void ParticleAnimator::Update(ParticleArray& particles, ParticleEmitterInfo& info, float deltaTime)
{
    if (particles.empty())
    {
        if (IsAutodestructArmed(info))
            if (Vorna::GameObject* go = GetGameObject())
                DestroyObjectDelayed(go, -100.0f);
        return;
    }
    // Comes before the stop check, so particles count as seen even while the simulation is
    // stopped.
    if (m_Autodestruct == 1)
        m_Autodestruct = 2;
    if (m_StopSimulation)
        return;
    // Starts from an empty box, so the bounds cover only the particles that survive this step.
    info.bounds = MinMaxAABB();
    UpdateParticles(particles, info, deltaTime);
    info.maxParticleSize = info.maxEmitterSize;
    // Upper limit for the size over the longest life: a grow of 1 and a maxEnergy of 3 give a
    // factor of 8. Shrinking particles are largest at the start, so they need no factor.
    if (m_SizeGrow >= 0.0f)
        info.maxParticleSize *= powf(m_SizeGrow + 1.0f, info.maxEnergy);
}

void ParticleAnimator::UpdateParticles(ParticleArray& particles, ParticleEmitterInfo& info, float deltaTime) const
{
    Vorna::GameObject* go = const_cast<ParticleAnimator*>(this)->GetGameObject();
    Transform* transform = go != nullptr ? go->QueryComponent<Transform>() : nullptr;
    Vector3f omega;
    // Both axes are brought into the space the particles are simulated in before they are added.
    if (info.useWorldSpace)
        omega = deltaTime * (m_WorldRotationAxis + (transform != nullptr ? transform->TransformDirection(m_LocalRotationAxis) : m_LocalRotationAxis));
    else
        omega = deltaTime * ((transform != nullptr ? transform->InverseTransformDirection(m_WorldRotationAxis) : m_WorldRotationAxis) +
                             m_LocalRotationAxis);
    // The power makes the result independent of the frame rate: a damping of 0.5 halves the
    // velocity over one second, however many steps that takes.
    const float damp = powf(m_Damping, deltaTime);
    const float grow = powf(m_SizeGrow + 1.0f, deltaTime);
    const Vector3f r = m_RndForce * deltaTime;
    const Vector3f f = m_Force * deltaTime;
    ColorRGBA32 table[kColorKeys];
    // Reversed because energy counts down: a new particle is at the top of the table, which holds
    // the first colour key.
    for (int i = 0; i < kColorKeys; ++i)
        table[i] = m_ColorAnimation[kColorKeys - 1 - i];
    Rand& random = GetParticleAnimatorRandom();

    size_t i = 0;
    while (i < particles.size())
    {
        Particle& p = particles[i];
        p.energy -= deltaTime;
        if (p.energy <= 0.0f)
        {
            // The last particle fills the gap and i stays put, so the moved one is still updated
            // in this pass. Particle order is not kept.
            p = particles.back();
            particles.pop_back();
            continue;
        }
        if (m_DoesAnimateColor)
        {
            float t = p.energy * 4.0f / p.startEnergy;
            // Stays below 4 so that table[k + 1] is at most the last entry.
            if (t > 3.99999f)
                t = 3.99999f;
            // Written as a negation so that NaN, which fails every comparison, also becomes 0.
            if (!(t >= 0.0f))
                t = 0.0f;
            const int k = int(t);
            // Weight from 0 to 255 between the two keys: t = 2.5 gives k = 2 and w = 128.
            const int w = int((t - float(k)) * 255.0f + 0.5f);
            p.color = LerpColorRGBA32(table[k], table[k + 1], w);
        }
        // f and r already include the time step, so they are added unscaled. The position below
        // uses the updated velocity.
        p.velocity = p.velocity * damp + f;
        p.velocity += RandomPointInsideCube(random, r);
        // Adds a part at right angles to the velocity, which turns the particle's direction of
        // travel, not its sprite.
        p.velocity += Cross(omega, p.velocity);
        p.position += deltaTime * p.velocity;
        p.size *= grow;
        info.bounds.Encapsulate(p.position);
        p.rotation += deltaTime * p.angularVelocity;
        ++i;
    }
}
