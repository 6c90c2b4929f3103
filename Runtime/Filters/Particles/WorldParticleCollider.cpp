/*
 * Tests the movement of each particle in a step with a raycast and turns a hit into a bounce, an
 * energy loss and, if asked for, two messages. Update works in world space: particles kept
 * relative to the emitter are rotated and moved there for the test and brought back after the
 * bounce. It edits the particle array in place, removes particles that ran out of energy or speed,
 * and widens the shared bounds by the survivors of a hit.
 */
#include "Runtime/Filters/Particles/WorldParticleCollider.h"

#include <math.h>

#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/BaseClasses/RaycastHit.h"
#include "Runtime/Geometry/Ray.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Math/Matrix3x3.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

// The defaults of Reset here too, so that a collider never runs on unset fields.
WorldParticleCollider::WorldParticleCollider(MemLabelId label, ObjectCreationMode mode)
    : Super(label, mode), m_MinKillVelocity(0.0f), m_BounceFactor(0.5f), m_CollisionEnergyLoss(0.0f), m_CollidesWith(0xFFFFFFFFu),
      m_SendCollisionMessage(false)
{
}

template<class TransferFunction>
void WorldParticleCollider::Transfer(TransferFunction& transfer)
{
    // The order of the calls is the order of the fields in the data. The alignment step follows
    // the bool so that the float after it starts on an aligned offset.
    Super::Transfer(transfer);
    transfer.Transfer(m_BounceFactor, "m_BounceFactor");
    transfer.Transfer(m_CollisionEnergyLoss, "m_CollisionEnergyLoss");
    transfer.Transfer(m_CollidesWith, "m_CollidesWith");
    transfer.Transfer(m_SendCollisionMessage, "m_SendCollisionMessage");
    transfer.Align();
    transfer.Transfer(m_MinKillVelocity, "m_MinKillVelocity");
}

IMPLEMENT_CLASS(WorldParticleCollider)
IMPLEMENT_OBJECT_SERIALIZE(WorldParticleCollider)

void WorldParticleCollider::Reset()
{
    Super::Reset();
    m_MinKillVelocity = 0.0f;
    m_BounceFactor = 0.5f;
    m_CollisionEnergyLoss = 0.0f;
    m_CollidesWith.m_Bits = 0xFFFFFFFFu;
    m_SendCollisionMessage = false;
}

void WorldParticleCollider::Update(ParticleArray& particles, ParticleEmitterInfo& info, float deltaTime)
{
    GameManager* physics = GetManager(ManagerTable::kPhysicsManager);
    if (physics == nullptr)
        return;
    // Squared once here, so the loop can compare it with SqrMagnitude and needs no square root.
    // With the default of 0 the strict comparison removes no particle for its speed.
    const float kill = m_MinKillVelocity * m_MinKillVelocity;
    const bool local = !info.useWorldSpace;
    Matrix3x3f rotation = Matrix3x3f::identity;
    Vector3f translation = Vector3f::zero;
    Matrix4x4f world;
    world.SetIdentity();
    if (local)
    {
        Vorna::GameObject* go = GetGameObject();
        // Without a transform the matrix stays the identity, and local particles are treated as if
        // they were in world space.
        if (Transform* transform = go != nullptr ? go->QueryComponent<Transform>() : nullptr)
            world = transform->GetWorldMatrixWithoutScale();
        rotation = Matrix3x3f(world);
        translation = world.GetPosition();
    }
    // The matrix carries no scale, so its transpose is its inverse.
    Matrix3x3f inverseRotation = rotation;
    inverseRotation.Transpose();

    size_t i = 0;
    while (i < particles.size())
    {
        Particle& p = particles[i];
        const Vector3f d = local ? rotation.MultiplyVector3(deltaTime * p.velocity) : deltaTime * p.velocity;
        const Vector3f position = local ? world.MultiplyPoint3(p.position) : p.position;
        const float len = Magnitude(d);
        // Guards the division by len below; a particle that hardly moves is skipped and keeps its
        // place.
        if (len < 1e-5f)
        {
            ++i;
            continue;
        }
        RaycastHit hit;
        // The position is taken as the end of the step, so the ray starts one movement back. Half
        // the size is added so that the particle's rim counts: a movement of 0.2 and a size of 0.1
        // give a ray of 0.25.
        if (!physics->Raycast(Ray(position - d, d / len), len + 0.5f * p.size, hit, int(m_CollidesWith.m_Bits)))
        {
            ++i;
            continue;
        }
        Vector3f v = (local ? rotation.MultiplyVector3(p.velocity) : p.velocity) * m_BounceFactor;
        // Mirrors the already damped velocity at the surface: (4, -6, 0) with a factor of 0.5 is
        // (2, -3, 0), and a normal of (0, 1, 0) turns it into (2, 3, 0).
        v = v - 2.0f * Dot(v, hit.normal) * hit.normal;
        // Slightly more than half the size off the surface, so the particle does not rest exactly
        // in contact.
        const Vector3f q = hit.point + hit.normal * (0.51f * p.size);
        if (local)
        {
            p.position = inverseRotation.MultiplyVector3(q - translation);
            p.velocity = inverseRotation.MultiplyVector3(v);
        }
        else
        {
            p.velocity = v;
            p.position = q;
        }

        if (m_SendCollisionMessage && hit.collider != nullptr)
        {
            Vorna::GameObject* self = GetGameObject();
            Vorna::GameObject* other = hit.collider->GetGameObject();
            MessageData toSelf = MessageData::FromObject(other, Vorna::GameObject::GetClassIDStatic());
            SendMessageToGameObject(kParticleCollisionEvent, toSelf);
            if (other != nullptr)
            {
                MessageData toOther = MessageData::FromObject(self, Vorna::GameObject::GetClassIDStatic());
                hit.collider->SendMessageToGameObject(kParticleCollisionEvent, toOther);
            }
            // A handler may have replaced or shortened the array.
            if (i >= particles.size())
                break;
        }

        Particle& hitParticle = particles[i];
        hitParticle.energy -= m_CollisionEnergyLoss;
        if (hitParticle.energy <= 0.0f || SqrMagnitude(hitParticle.velocity) < kill)
        {
            // The last particle fills the gap, so the order changes and i stays put to test the
            // one moved in.
            hitParticle = particles.back();
            particles.pop_back();
            continue;
        }
        info.bounds.Encapsulate(hitParticle.position);
        ++i;
    }
}
