#pragma once

#include "Platform/PhysicsKit/PhysicsKitForceMode.h"

#include <stdint.h>

class PhysicsKitScene;
class PhysicsKitShape;
class PhysicsKitActorBody;
struct PhysicsKitActorDesc;
struct PhysicsKitShapeDesc;
struct PhysicsKitRaycastHit;

// Body flags.
enum
{
    kPhysicsKitBodyDisableGravity = 1,
    kPhysicsKitBodyFrozenPositionX = 2,
    kPhysicsKitBodyFrozenPositionY = 4,
    kPhysicsKitBodyFrozenPositionZ = 8,
    kPhysicsKitBodyFrozenRotationX = 16,
    kPhysicsKitBodyFrozenRotationY = 32,
    kPhysicsKitBodyFrozenRotationZ = 64,
    kPhysicsKitBodyFrozen = 126,
    kPhysicsKitBodyKinematic = 128,
};

// Actor flags.
enum
{
    kPhysicsKitActorDisableCollision = 1,
    kPhysicsKitActorForceConeFriction = 32,
};

// A static or dynamic actor of one scene with its primitive shapes. Poses are the actor's own
// frame; the centre of mass may sit elsewhere in it.
class PhysicsKitActor
{
public:
    bool IsDynamic() const;
    bool IsSleeping() const;
    void GetGlobalPosition(float position[3]) const;
    void GetGlobalOrientation(float rotation[4]) const; // x, y, z, w
    void GetGlobalPose(float position[3], float rotation[4]) const;
    // Teleports.
    void SetGlobalPose(const float position[3], const float rotation[4]);
    void SetGlobalPosition(const float position[3]);
    void SetGlobalOrientation(const float rotation[4]);
    // Kinematic actors: reach this pose at the end of the next step, pushing what is in the way.
    void MoveGlobalPose(const float position[3], const float rotation[4]);
    void MoveGlobalPosition(const float position[3]);
    void MoveGlobalOrientation(const float rotation[4]);
    void GetLinearVelocity(float velocity[3]) const;
    // The linear velocity at the start of the last step (or zero step), before contacts were solved.
    void GetLinearVelocityBeforeStep(float velocity[3]) const;
    void SetLinearVelocity(const float velocity[3]);
    void GetAngularVelocity(float velocity[3]) const;
    void SetAngularVelocity(const float velocity[3]);
    void GetPointVelocity(const float point[3], float velocity[3]) const;
    int GetSolverIterationCount() const;
    void SetSolverIterationCount(int count);
    // Actor group 0..31 (contact-report pair flags).
    int GetGroup() const;
    void SetGroup(int group);
    void* GetUserData() const;
    void SetUserData(void* data);
    // Creation order within the scene.
    unsigned GetSerial() const;

    uint32_t GetBodyFlags() const;
    void RaiseBodyFlag(uint32_t flags);
    void ClearBodyFlag(uint32_t flags);
    bool ReadBodyFlag(uint32_t flag) const { return (GetBodyFlags() & flag) != 0; }
    uint32_t GetActorFlags() const;
    void RaiseActorFlag(uint32_t flags);
    void ClearActorFlag(uint32_t flags);

    float GetMass() const;
    void SetMass(float mass);
    // Spreads a total mass (or a density when the mass is 0) over the solid shapes and puts the
    // mass frame at their principal axes; without solid shapes mass 1 frame identity, inertia 1.
    void UpdateMassFromShapes(float density, float totalMass);
    void GetCMassLocalPosition(float position[3]) const;
    void SetCMassOffsetLocalPosition(const float position[3]);
    void GetCMassLocalOrientation(float rotation[4]) const;
    void SetCMassOffsetLocalOrientation(const float rotation[4]);
    void GetCMassGlobalPosition(float position[3]) const;
    void GetMassSpaceInertiaTensor(float inertia[3]) const;
    void SetMassSpaceInertiaTensor(const float inertia[3]);
    float GetLinearDamping() const;
    void SetLinearDamping(float damping);
    float GetAngularDamping() const;
    void SetAngularDamping(float damping);
    float GetMaxAngularVelocity() const;
    void SetMaxAngularVelocity(float value);
    float GetSleepLinearVelocity() const;
    void SetSleepLinearVelocity(float value);
    float GetSleepAngularVelocity() const;
    void SetSleepAngularVelocity(float value);

    void AddForce(const float force[3], int mode, bool wakeUp = true);
    void AddLocalForce(const float force[3], int mode, bool wakeUp = true);
    void AddTorque(const float torque[3], int mode, bool wakeUp = true);
    void AddLocalTorque(const float torque[3], int mode, bool wakeUp = true);
    void AddForceAtPos(const float force[3], const float position[3], int mode, bool wakeUp = true);
    // Awake, and kept awake for at least wakeCounter seconds; a slow body then sleeps after 0.4 s.
    void WakeUp(float wakeCounter = 0.4f);
    void PutToSleep();

    // Null with an error for a description the kit cannot use.
    PhysicsKitShape* CreateShape(const PhysicsKitShapeDesc& desc);
    // Drops the shape's pending trigger pairs and shape-pair flags.
    void ReleaseShape(PhysicsKitShape* shape);
    int GetShapeCount() const;
    PhysicsKitShape* GetShape(int index) const;
    int GetShapeMaterial(int shape) const;
    int GetShapeGroup(int shape) const;

    // Sweeps every solid shape along motion; hits of other actors, nearest first, at most
    // maxHits. Distances are fractions times the motion's length.
    int LinearSweep(const float motion[3], PhysicsKitRaycastHit* hits, int maxHits) const;

    PhysicsKitActorBody* GetBody() const { return m_Body; }
    // For passes over many actors, which miss on each: start loading the actor's record, and a
    // few actors later the Bullet body it leads to (what the step's passes and the pose read).
    void FetchRecord() const;
    void FetchBody() const;
    PhysicsKitScene& GetScene() const;

    // The scene's way of making actors; refused descriptions give null.
    static PhysicsKitActor* Create(PhysicsKitScene& scene, const PhysicsKitActorDesc& desc);
    // Before each step of the scene (or zero step, which only keeps every dynamic actor's
    // linear velocity at its start) and after each step.
    static void BeforeStep(PhysicsKitScene& scene, float elapsed);
    // The same before a step that takes time, joined with Bullet's first passes over the bodies:
    // for each body in turn its kinematic state and gravity, and with predictMotion its damping and
    // predicted pose, as Bullet's step would make them after the kit's pass.
    static void BeforeStepWithBullet(PhysicsKitScene& scene, float elapsed, bool predictMotion);
    static void AfterStep(PhysicsKitScene& scene, float elapsed);

private:
    friend class PhysicsKitScene;
    friend class PhysicsKitShape;
    explicit PhysicsKitActor(PhysicsKitActorBody* body) : m_Body(body) {}
    ~PhysicsKitActor();
    void RebuildCompound();
    // Adds or removes the body and keeps the count of the bodies Bullet moves.
    void AddBodyToWorld();
    void RemoveBodyFromWorld();
    void ApplyBodyFlags();
    void ApplyMassProperties();

    PhysicsKitActorBody* m_Body;
};
