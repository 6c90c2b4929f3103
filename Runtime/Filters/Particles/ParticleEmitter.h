/*
 * Declares the abstract base that owns the particle array and the info read by the animator,
 * collider and renderer. Emit and TimedEmit decide how many particles appear, and a derived kind
 * decides where, through SetupParticles and the two protected setup helpers. Membership of the
 * active list follows the component's active state, while the emit and enabled flags are tested
 * inside the update. Most setters only store a value, which later emissions or the next update
 * pick up.
 */
#pragma once

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Filters/Particles/ParticleStruct.h"
#include "Runtime/Utilities/LinkedList.h"

class Matrix3x3f;
class Rand;

// The particle-owning part of a legacy particle system: emits by rate or in shots, then hands
// its particles to the animator and the world collider on its game object and queues the renderer.
class ParticleEmitter : public Vorna::Component
{
    REGISTER_DERIVED_ABSTRACT_CLASS(ParticleEmitter, Vorna::Component)
    DECLARE_OBJECT_SERIALIZE(ParticleEmitter)

public:
    ParticleEmitter(MemLabelId label, ObjectCreationMode mode);
    // Leaves the active list, which holds a node inside this object.
    ~ParticleEmitter() override;

    void AwakeAfterLoad(int awakeMode) override;
    void Deactivate(int operation) override;

    // Fills particles [firstIndex, end) of a fresh emission.
    virtual void SetupParticles(ParticleArray& particles, const Vector3f& emitterVelocity, const Matrix3x3f& rotation, int firstIndex) = 0;

    static void UpdateAllParticleEmitters();
    static size_t GetActiveEmitterCount();

    // Runs one whole step: info, emission, animator, collider, renderer. It does nothing while the
    // emitter is inactive or disabled.
    void Update(float deltaTime);
    // Emits for one step by rate, or fires a one-shot when the array is empty, within the reserved
    // capacity.
    void TimedEmit(float deltaTime);
    // A count of zero or less emits nothing.
    void Emit(int count, float invDeltaTime);
    void EmitOne(const Vector3f& position, const Vector3f& velocity, float size, float energy, const ColorRGBA32& color,
                 float rotationDegrees, float angularVelocityDegrees);
    void ComputeEmitterVelocity(float invDeltaTime, Vector3f& velocity, Matrix3x3f& rotation);
    void ResetEmitterPos();
    void ClearParticles();
    // The caller provides room for count entries; a range outside the live particles logs an error
    // and writes nothing.
    void GetParticles(ScriptParticle* out, int first, int count) const;
    void SetParticles(const ScriptParticle* in, int count);
    void SetEmit(bool emit);
    bool IsEmitting() const { return m_Emit; }
    // Only stores the flag; the emitter stays in the active list and its particles stand still
    // while disabled.
    void SetEnabled(bool enabled) { m_Enabled = enabled; }
    bool GetEnabled() const { return m_Enabled; }
    void UpdateManagerState();
    bool IsInActiveList() const { return m_UpdateNode.is_attached(); }

    // Gives direct access, so changes made here do not update the bounds in m_Info. An index does
    // not identify a particle for long, because the renderer sorts this same array for sorted
    // billboards.
    ParticleArray& GetParticles() { return m_Particles; }
    const ParticleArray& GetParticles() const { return m_Particles; }
    int GetParticleCount() const { return int(m_Particles.size()); }
    ParticleEmitterInfo& GetInfo() { return m_Info; }
    const ParticleEmitterInfo& GetInfo() const { return m_Info; }

    float GetMinSize() const { return m_MinSize; }
    void SetMinSize(float value) { m_MinSize = value; }
    float GetMaxSize() const { return m_MaxSize; }
    void SetMaxSize(float value) { m_MaxSize = value; }
    float GetMinEnergy() const { return m_MinEnergy; }
    void SetMinEnergy(float value) { m_MinEnergy = value; }
    float GetMaxEnergy() const { return m_MaxEnergy; }
    void SetMaxEnergy(float value) { m_MaxEnergy = value; }
    float GetMinEmission() const { return m_MinEmission; }
    void SetMinEmission(float value) { m_MinEmission = value; }
    float GetMaxEmission() const { return m_MaxEmission; }
    void SetMaxEmission(float value) { m_MaxEmission = value; }
    float GetEmitterVelocityScale() const { return m_EmitterVelocityScale; }
    void SetEmitterVelocityScale(float value) { m_EmitterVelocityScale = value; }
    const Vector3f& GetWorldVelocity() const { return m_WorldVelocity; }
    void SetWorldVelocity(const Vector3f& value) { m_WorldVelocity = value; }
    const Vector3f& GetLocalVelocity() const { return m_LocalVelocity; }
    void SetLocalVelocity(const Vector3f& value) { m_LocalVelocity = value; }
    const Vector3f& GetTangentVelocity() const { return m_TangentVelocity; }
    void SetTangentVelocity(const Vector3f& value) { m_TangentVelocity = value; }
    const Vector3f& GetRndVelocity() const { return m_RndVelocity; }
    void SetRndVelocity(const Vector3f& value) { m_RndVelocity = value; }
    bool GetUseWorldSpace() const { return m_UseWorldSpace; }
    // Reaches the renderer with the next Update, which copies the flag into m_Info. Positions
    // already stored are not converted to the other space.
    void SetUseWorldSpace(bool value) { m_UseWorldSpace = value; }
    bool GetRndRotation() const { return m_RndRotation; }
    void SetRndRotation(bool value) { m_RndRotation = value; }
    float GetAngularVelocity() const { return m_AngularVelocity; }
    void SetAngularVelocity(float value) { m_AngularVelocity = value; }
    float GetRndAngularVelocity() const { return m_RndAngularVelocity; }
    void SetRndAngularVelocity(float value) { m_RndAngularVelocity = value; }
    bool GetOneShot() const { return m_OneShot; }
    void SetOneShot(bool value) { m_OneShot = value; }
    float GetEmissionFraction() const { return m_EmissionFraction; }
    const Vector3f& GetEmitterPosition() const { return m_EmitterPosition; }
    const Vector3f& GetPreviousEmitterPosition() const { return m_PreviousEmitterPosition; }

    static void InitializeClass() {}
    static void CleanupClass() {}
    static void PostInitializeClass() {}

protected:
    // Start energy drawn from the kind's generator, with this frame's time added for the first age step.
    void SetupEnergy(Rand& random, Particle& p) const;
    // Rotation, angular velocity, colour and size of a fresh particle, drawn in that order.
    void SetupRotationColorSize(Rand& random, Particle& p) const;

    // World position at the latest emission step, or zero when simulating in local space. Its
    // distance from m_PreviousEmitterPosition gives the inherited velocity.
    Vector3f m_EmitterPosition;
    Vector3f m_PreviousEmitterPosition;
    ParticleArray m_Particles;
    // Passed by reference to the animator and collider, and read by the renderer for bounds, size
    // and simulation space.
    ParticleEmitterInfo m_Info;
    // The part of a particle left over from the last step, added to the next one; one-shots do not
    // use it.
    float m_EmissionFraction;
    float m_MinSize, m_MaxSize;
    // Lifetimes in the same time unit as the step, which is why emission rate times energy gives
    // the live count.
    float m_MinEnergy, m_MaxEnergy;
    // Particles per second, or particles per shot when m_OneShot is set.
    float m_MinEmission, m_MaxEmission;
    // Share of the emitter's own speed given to new particles; used in world space only.
    float m_EmitterVelocityScale;
    Vector3f m_WorldVelocity;
    Vector3f m_LocalVelocity;
    Vector3f m_TangentVelocity;
    Vector3f m_RndVelocity;
    bool m_UseWorldSpace;
    bool m_RndRotation;
    // Degrees, drawn evenly to either side of m_AngularVelocity, and converted to radians when a
    // particle is set up.
    float m_RndAngularVelocity;
    float m_AngularVelocity;
    bool m_Enabled;
    bool m_Emit;
    bool m_OneShot;
    // Cleared by the first Emit, which resets the emitter positions at that moment.
    bool m_FirstFrame;
    // Link in the active list, attached while the emitter is active.
    ListNode<ParticleEmitter> m_UpdateNode;
};

int RegisterClass_ParticleEmitter();
