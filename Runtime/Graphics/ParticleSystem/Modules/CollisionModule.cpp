/*
 * Bounces particles off planes, with optional loss of speed and lifetime, and kills those that end
 * up too old or too slow. UpdatePlanes first caches the plane equations in simulation space;
 * Update then reads only that cache, so it must be refreshed whenever the transforms move.
 * Particles meet the planes one after another, each plane seeing the positions and velocities left
 * by the one before.
 */
#include "Runtime/Graphics/ParticleSystem/Modules/CollisionModule.h"

#include <math.h>

#include "Runtime/Graphics/ParticleSystem/ParticleSystem.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

CollisionModule::CollisionModule()
    : ParticleSystemModule(false), m_Type(kPlaneCollision), m_Dampen(0.0f), m_Bounce(1.0f), m_EnergyLossOnCollision(0.0f), m_MinKillSpeed(0.0f),
      m_NumPlanes(0)
{
}

void CollisionModule::CheckConsistency()
{
    // Update scales by 1 - dampen, so values above 1 turn the reflected motion around, down to a
    // factor of -1 at 2.
    m_Dampen = clamp(m_Dampen, 0.0f, 2.0f);
    m_Bounce = clamp(m_Bounce, 0.0f, 2.0f);
    m_EnergyLossOnCollision = clamp(m_EnergyLossOnCollision, 0.0f, 1.0f);
}

void CollisionModule::SetPlane(int index, Transform* transform)
{
    if (index >= 0 && index < kMaxPlanes)
        m_PlaneTransforms[index] = transform;
}

void CollisionModule::UpdatePlanes(const ParticleSystemSettings& roState, const ParticleSystemRuntime& state)
{
    m_NumPlanes = 0;
    Matrix4x4f inverse;
    // The inverse is filled, and later used, only when particles are simulated in the emitter's
    // local space.
    if (roState.moveWithTransform)
        InvertMatrix4x4Affine(state.localToWorld, inverse);
    for (int i = 0; i < kMaxPlanes; ++i)
    {
        Transform* transform = m_PlaneTransforms[i].Resolve();
        if (transform == NULL)
            continue;
        Vector3f point = transform->GetPosition();
        Vector3f normal = RotateVectorByQuat(transform->GetRotation(), Vector3f(0.0f, 1.0f, 0.0f));
        if (roState.moveWithTransform)
        {
            point = inverse.MultiplyPoint3(point);
            normal = inverse.MultiplyVector3(normal);
        }
        float d = -Dot(normal, point);
        float invLength = 0.0f;
        normal = NormalizeRobust(normal, invLength);
        // d was computed with the unnormalized normal, so it needs the same scaling. Normal (0, 2,
        // 0) through a point at y = 3 gives d = -6, and after scaling by 0.5 the plane is (0, 1,
        // 0, -3).
        d *= invLength;
        // Planes are packed without gaps, so a cached index can differ from the transform's slot
        // when earlier slots are empty.
        m_Planes[m_NumPlanes++] = Vector4f(normal.x, normal.y, normal.z, d);
    }
}

static Vector3f ReflectOnPlane(const Vector3f& x, const Vector3f& m)
{
    return x - m * (2.0f * Dot(m, x));
}

void CollisionModule::Update(const ParticleSystemSettings& roState, ParticleSystemRuntime& state, ParticleStore& ps, size_t first, size_t& count, float dt) const
{
    if (m_Type != kPlaneCollision)
        return;
    const float b = 1.0f - m_Bounce;
    const float k = 1.0f - m_Dampen;
    const float minKillSqr = m_MinKillSpeed * m_MinKillSpeed;
    // Removals go through the store's real end: a range that ends early (one new particle) must
    // not cut the particles after it.
    size_t storeCount = ps.array_size();
    for (int p = 0; p < m_NumPlanes; ++p)
    {
        const Vector3f n(m_Planes[p].x, m_Planes[p].y, m_Planes[p].z);
        const float d = m_Planes[p].w;
        for (size_t i = first; i < count; ++i)
        {
            const Vector3f P = ps.position[i];
            const Vector3f V = ps.velocity[i] + ps.animatedVelocity[i];
            const Vector3f A = ps.animatedVelocity[i];
            const Vector3f previous = P - V * dt;
            const float now = Dot(n, P) + d;
            const float prev = Dot(n, previous) + d;
            // A hit is a change of side during this step, in either direction, so planes are
            // two-sided.
            if ((now >= 0.0f) == (prev >= 0.0f))
                continue;
            // The fraction of the way back from the current position to the crossing. Distances
            // now = -1 and prev = 3 give u = 0.25. The sum cannot be zero, since the two distances
            // lie on different sides of the test.
            const float u = fabsf(now) / (fabsf(now) + fabsf(prev));
            const Vector3f hit = P + (previous - P) * u;
            // The sign of m does not affect the result, because m enters each product below twice.
            const Vector3f m = now < 0.0f ? -n : n;
            const Vector3f R = ReflectOnPlane(P - hit, m) * k;
            const Vector3f W = ReflectOnPlane(V, m) * k;
            // Subtracting b times the normal part leaves that part scaled by bounce: 1 keeps it
            // whole, 0 makes the particle slide along the plane. Velocity gets the same treatment.
            ps.position[i] = hit + R - m * (b * Dot(m, R));
            ps.velocity[i] = W - m * (b * Dot(m, W)) - A;
            if (state.hasSubEmitter[kSubEmitterCollision] && state.HasCommandRoom())
            {
                float spacing = 0.0f, offset = 0.0f;
                ParticleSystem::AddSubEmitterCommand(spacing, offset, roState, state, ps, kSubEmitterCollision, i, 0.0f, 0.0001f, 1.0f);
            }
            // The loss is a share of the starting lifetime, not of what remains: 0.25 of a 4
            // second life costs 1 second per hit.
            ps.lifetime[i] -= m_EnergyLossOnCollision * ps.startLifetime[i];
            if (ps.lifetime[i] < 0.0f || SqrMagnitude(ps.velocity[i] + ps.animatedVelocity[i]) < minKillSqr)
            {
                ParticleSystem::KillParticle(roState, state, ps, i, storeCount);
                // Keeps the loop's end within the shortened store.
                if (count > storeCount)
                    count = storeCount;
            }
        }
    }
    ps.array_resize(storeCount);
}

template<class TransferFunction>
void CollisionModule::Transfer(TransferFunction& transfer)
{
    static const char* const kPlaneNames[kMaxPlanes] = { "plane0", "plane1", "plane2", "plane3", "plane4", "plane5" };
    TransferEnabled(transfer);
    transfer.Transfer(m_Type, "type");
    for (int i = 0; i < kMaxPlanes; ++i)
        transfer.Transfer(m_PlaneTransforms[i], kPlaneNames[i]);
    transfer.Transfer(m_Dampen, "dampen");
    transfer.Transfer(m_Bounce, "bounce");
    transfer.Transfer(m_EnergyLossOnCollision, "energyLossOnCollision");
    transfer.Transfer(m_MinKillSpeed, "minKillSpeed");
}

INSTANTIATE_PARTICLE_MODULE(CollisionModule)
