/*
 * Declares the collider component, whose settings are plain fields behind unchecked inline
 * accessors. Update is not virtual: it is called with the particle array and the emitter info of
 * the step, and it changes both in place.
 */
#pragma once

#include "Runtime/BaseClasses/BitField.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Filters/Particles/ParticleStruct.h"

// Bounces the particles of the legacy emitter on its game object off the physics colliders
// along their movement of each step, with optional collision messages to both game objects.
class WorldParticleCollider : public Vorna::Component
{
    REGISTER_DERIVED_CLASS(WorldParticleCollider, Vorna::Component)
    DECLARE_OBJECT_SERIALIZE(WorldParticleCollider)

public:
    WorldParticleCollider(MemLabelId label, ObjectCreationMode mode);

    void Reset() override;
    // Expects positions that already include this step's movement, and the same deltaTime that
    // moved them, since the path is rebuilt backwards from velocity times deltaTime. The array can
    // be shorter and in another order afterwards, so drop references into it.
    void Update(ParticleArray& particles, ParticleEmitterInfo& info, float deltaTime);

    float GetMinKillVelocity() const { return m_MinKillVelocity; }
    void SetMinKillVelocity(float value) { m_MinKillVelocity = value; }
    float GetBounceFactor() const { return m_BounceFactor; }
    void SetBounceFactor(float value) { m_BounceFactor = value; }
    float GetCollisionEnergyLoss() const { return m_CollisionEnergyLoss; }
    void SetCollisionEnergyLoss(float value) { m_CollisionEnergyLoss = value; }
    // Exposes the raw bits that Update passes to the raycast as its mask; 0xFFFFFFFF, the default,
    // has every bit set.
    UInt32 GetCollidesWith() const { return m_CollidesWith.m_Bits; }
    void SetCollidesWith(UInt32 mask) { m_CollidesWith.m_Bits = mask; }
    bool GetSendCollisionMessage() const { return m_SendCollisionMessage; }
    void SetSendCollisionMessage(bool value) { m_SendCollisionMessage = value; }

    static void InitializeClass() {}
    static void CleanupClass() {}
    static void PostInitializeClass() {}

private:
    float m_MinKillVelocity;
    float m_BounceFactor;
    float m_CollisionEnergyLoss;
    BitField m_CollidesWith;
    bool m_SendCollisionMessage;
};

int RegisterClass_WorldParticleCollider();
