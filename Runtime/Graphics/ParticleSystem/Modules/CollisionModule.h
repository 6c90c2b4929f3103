#pragma once

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Graphics/ParticleSystem/Modules/ParticleSystemModule.h"
#include "Runtime/Math/Vector4.h"

class Transform;

// Bounces particles off up to six planes given by transforms (their up axes).
class CollisionModule : public ParticleSystemModule
{
    DECLARE_PARTICLE_MODULE(CollisionModule, true)
public:
    enum { kMaxPlanes = 6, kPlaneCollision = 0 };

    CollisionModule();

    void CheckConsistency() override;
    // Main thread: reads the plane transforms.
    void UpdatePlanes(const ParticleSystemSettings& roState, const ParticleSystemRuntime& state);
    // Particles [first, count); a removal moves the store's last particle into the slot, lowers
    // count when the range reached the end, and the store is cut to its new length.
    void Update(const ParticleSystemSettings& roState, ParticleSystemRuntime& state, ParticleStore& ps, size_t first, size_t& count, float dt) const;

    void SetPlane(int index, Transform* transform);
    int GetType() const { return m_Type; }
    void SetType(int type) { m_Type = type; }
    void SetDampen(float value) { m_Dampen = value; }
    void SetBounce(float value) { m_Bounce = value; }
    void SetEnergyLossOnCollision(float value) { m_EnergyLossOnCollision = value; }
    void SetMinKillSpeed(float value) { m_MinKillSpeed = value; }
    float GetDampen() const { return m_Dampen; }
    float GetBounce() const { return m_Bounce; }
    float GetEnergyLossOnCollision() const { return m_EnergyLossOnCollision; }
    int GetPlaneCount() const { return m_NumPlanes; }
    // (normal, d) of the cached plane.
    const Vector4f& GetCachedPlane(int index) const { return m_Planes[index]; }

private:
    int m_Type;
    PPtr<Transform> m_PlaneTransforms[kMaxPlanes];
    float m_Dampen;
    float m_Bounce;
    float m_EnergyLossOnCollision;
    float m_MinKillSpeed;

    Vector4f m_Planes[kMaxPlanes];
    int m_NumPlanes;
};
