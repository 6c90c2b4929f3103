/*
 * Ties a game object to a single kit actor and keeps the settings a body needs while it has none.
 * Create and ReleaseActor govern the actor's life, and the inline getters read the cached state
 * directly. The raw actor and interpolation pointers can be obtained from outside, so code that
 * changes them here also affects their users. A list node embedded in each body lets it be linked
 * into a list without a separate allocation.
 */
#pragma once

#include <vector>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Utilities/LinkedList.h"

class PhysicsKitActor;
class Rigidbody;
// Stays an incomplete type in this header, which is enough for the references below. Code that
// reads a hit needs the full definition.
struct RaycastHit;

// One interpolated body's record in the physics manager's interpolation list.
struct RigidbodyInterpolationInfo : public ListElement
{
    Vector3f position;
    Quaternionf rotation;
    // This record and the body point at each other through raw pointers, and neither type clears
    // the other side by itself. Whoever frees one has to reset the pointer in the other.
    Rigidbody* body;
    UInt8 disabled; // pose set this frame
};

// Makes its game object a simulated body: one dynamic kit actor that the colliders of the
// hierarchy put their shapes on.
class Rigidbody : public Vorna::Component
{
    REGISTER_DERIVED_CLASS(Rigidbody, Vorna::Component)
    DECLARE_OBJECT_SERIALIZE(Rigidbody)

public:
    Rigidbody(MemLabelId label, ObjectCreationMode mode);
    ~Rigidbody() override;

    static void InitializeClass() {}
    static void PostInitializeClass();
    static void CleanupClass() {}

    void AwakeAfterLoad(int awakeMode) override;
    void CheckConsistency() override;
    void Reset() override;
    void SupportedMessagesChanged(int mask) override;
    void Deactivate(int operation) override;

    // An actor in the dynamics scene (true) or the inactive scene (false).
    void Create(bool active);
    void ReleaseActor(bool recreateColliders);
    void FetchPoseFromTransform();
    void UpdateMassDistribution();
    void TransformChanged(int changeMask);

    // A borrowed pointer that may be null, since a body can exist without an actor. Check it
    // before use.
    PhysicsKitActor* GetActor() const { return m_Actor; }
    bool IsInDynamicsScene() const { return m_InDynamicsScene != 0; }
    bool IsDrivenByTransform() const { return m_DrivenByTransform; }
    RigidbodyInterpolationInfo* GetInterpolationInfo() const { return m_InterpolationInfo; }
    // Returns the node itself, not a copy, so a caller can link or unlink this body through it.
    ListNode<Rigidbody>& GetDepthNode() { return m_DepthNode; }

    float GetMass() const;
    void SetMass(float mass);
    float GetDrag() const;
    void SetDrag(float drag);
    float GetAngularDrag() const;
    void SetAngularDrag(float drag);
    bool GetUseGravity() const;
    void SetUseGravity(bool use);
    bool GetIsKinematic() const;
    void SetIsKinematic(bool kinematic);
    int GetConstraints() const;
    void SetConstraints(int constraints);
    bool GetFreezeRotation() const;
    void SetFreezeRotation(bool freeze);
    Vector3f GetCenterOfMass() const;
    void SetCenterOfMass(const Vector3f& center);
    Vector3f GetWorldCenterOfMass() const;
    Vector3f GetInertiaTensor() const;
    void SetInertiaTensor(const Vector3f& tensor);
    Quaternionf GetInertiaTensorRotation() const;
    void SetInertiaTensorRotation(const Quaternionf& rotation);
    Vector3f GetVelocity() const;
    void SetVelocity(const Vector3f& velocity);
    Vector3f GetAngularVelocity() const;
    void SetAngularVelocity(const Vector3f& velocity);
    float GetMaxAngularVelocity() const;
    void SetMaxAngularVelocity(float value);
    int GetSolverIterationCount() const;
    void SetSolverIterationCount(int count);
    float GetSleepVelocity() const;
    void SetSleepVelocity(float value);
    float GetSleepAngularVelocity() const;
    void SetSleepAngularVelocity(float value);
    bool GetDetectCollisions() const;
    void SetDetectCollisions(bool detect);
    bool GetUseConeFriction() const;
    void SetUseConeFriction(bool use);
    int GetInterpolation() const { return m_Interpolate; }
    void SetInterpolation(int mode);
    int GetCollisionDetectionMode() const { return m_CollisionDetection; }
    void SetCollisionDetectionMode(int mode);
    Vector3f GetPosition() const;
    void SetPosition(const Vector3f& position);
    Quaternionf GetRotation() const;
    void SetRotation(const Quaternionf& rotation);
    void MovePosition(const Vector3f& position);
    void MoveRotation(const Quaternionf& rotation);

    void AddForce(const Vector3f& force, int mode);
    void AddRelativeForce(const Vector3f& force, int mode);
    void AddTorque(const Vector3f& torque, int mode);
    void AddRelativeTorque(const Vector3f& torque, int mode);
    void AddForceAtPosition(const Vector3f& force, const Vector3f& position, int mode);
    void AddExplosionForce(float force, const Vector3f& position, float radius, float upwardsModifier, int mode);
    Vector3f ClosestPointOnBounds(const Vector3f& position, float& squaredDistance);
    Vector3f GetPointVelocity(const Vector3f& worldPoint) const;
    Vector3f GetRelativePointVelocity(const Vector3f& localPoint) const;
    void SetDensity(float density);
    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    // Direction of unit length; an infinite distance sweeps 1e6.
    bool SweepTest(const Vector3f& direction, float distance, RaycastHit& hit);
    // Returns a reference to storage the caller does not own. Copy the hits if they have to last,
    // as nothing here promises that they survive another sweep.
    const std::vector<RaycastHit>& SweepTestAll(const Vector3f& direction, float distance);

private:
    void RefreshInterpolationInfo();
    void LeaveDepthList();

    ListNode<Rigidbody> m_DepthNode;
    PhysicsKitActor* m_Actor;
    float m_Mass;
    float m_Drag;
    float m_AngularDrag;
    // Held as a byte and compared with zero by IsInDynamicsScene, so any nonzero value reads as
    // true.
    UInt8 m_InDynamicsScene;
    UInt8 m_ImplicitMassProperties;
    bool m_UseGravity;
    bool m_IsKinematic;
    int m_Constraints;
    int m_CollisionDetection;
    // Kept apart from the requested mode above. GetCollisionDetectionMode returns the requested
    // one, so the two may differ without the caller seeing it.
    int m_AppliedCollisionDetection;
    // One byte behind an int interface: modes have to lie within 0 to 255, as 256 converted to
    // this type becomes 0.
    UInt8 m_Interpolate;
    bool m_DrivenByTransform;
    // Handed out unchecked by GetInterpolationInfo, so this must never be left pointing at a freed
    // record.
    RigidbodyInterpolationInfo* m_InterpolationInfo;
    // Settings kept without an actor.
    Vector3f m_KeptVelocity;
    Vector3f m_KeptAngularVelocity;
    float m_KeptMaxAngularVelocity;
    int m_KeptSolverIterations;
    float m_KeptSleepVelocity;
    float m_KeptSleepAngularVelocity;
};

int RegisterClass_Rigidbody();

// The velocity the audio code reads of a rigid body (class 54).
Vector3f GetRigidbodyVelocity(Vorna::Component& body);
