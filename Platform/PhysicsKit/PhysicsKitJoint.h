#pragma once

#include <stdint.h>

class PhysicsKitActor;
class PhysicsKitScene;
class PhysicsKitJointBody;

enum PhysicsKitJointType
{
    kPhysicsKitJointRevolute,
    kPhysicsKitJointDistance,
    kPhysicsKitJointD6,
};

// Joint states.
enum
{
    kPhysicsKitJointSimulating = 1,
    kPhysicsKitJointBroken = 2,
};

// Revolute flags.
enum
{
    kPhysicsKitRevoluteLimitEnabled = 1,
    kPhysicsKitRevoluteMotorEnabled = 2,
    kPhysicsKitRevoluteSpringEnabled = 4,
};

// Distance flags.
enum
{
    kPhysicsKitDistanceMaxEnabled = 1,
    kPhysicsKitDistanceMinEnabled = 2,
    kPhysicsKitDistanceSpringEnabled = 4,
};

// D6 motions.
enum
{
    kPhysicsKitMotionLocked = 0,
    kPhysicsKitMotionLimited = 1,
    kPhysicsKitMotionFree = 2,
};

struct PhysicsKitJointLimit
{
    float value = 0.0f;
    float restitution = 0.0f;
    float hardness = 1.0f;
};

struct PhysicsKitJointLimitPair
{
    PhysicsKitJointLimit low;
    PhysicsKitJointLimit high;
};

struct PhysicsKitMotor
{
    float velTarget = 0.0f;
    float maxForce = 0.0f;
    int freeSpin = 0; // the motor drives but never brakes
};

// Drive types (bits).
enum
{
    kPhysicsKitDrivePosition = 1,
    kPhysicsKitDriveVelocity = 2,
};

// D6 flags.
enum
{
    kPhysicsKitD6SlerpDrive = 1,
};

struct PhysicsKitJointDrive
{
    int driveType = 0;
    float spring = 0.0f;
    float damping = 0.0f;
    float forceLimit = 3.402823e+38f;
};

struct PhysicsKitSpring
{
    float spring = 0.0f;
    float damper = 0.0f;
    float targetValue = 0.0f;
};

// One description for every kind; each kind reads the part named after it. Frames are given per
// actor in the actor's own frame; a null actor is the world, its frame in world space.
struct PhysicsKitJointDesc
{
    PhysicsKitJointType type = kPhysicsKitJointRevolute;
    PhysicsKitActor* actor[2] = { nullptr, nullptr };
    float localAnchor[2][3] = { { 0, 0, 0 }, { 0, 0, 0 } };
    float localAxis[2][3] = { { 0, 0, 1 }, { 0, 0, 1 } };
    float localNormal[2][3] = { { 1, 0, 0 }, { 1, 0, 0 } };
    float maxForce = 3.402823e+38f;
    float maxTorque = 3.402823e+38f;
    void* userData = nullptr;

    // Revolute about the axis.
    PhysicsKitJointLimitPair limit;
    PhysicsKitMotor motor;
    PhysicsKitSpring spring;
    uint32_t flags = 0;

    // Distance between the two anchors.
    float minDistance = 0.0f;
    float maxDistance = 0.0f;
    PhysicsKitSpring distanceSpring;
    uint32_t distanceFlags = 0;

    // D6: x, y, z along axis, normal and their cross product; then twist (axis), swing 1 (about the
    // normal) and swing 2. Swing limits are symmetric. The slerp drive is approximated by one
    // spring per angular axis towards the drive orientation; its force limit is not applied.
    int motions[6] = { kPhysicsKitMotionLocked, kPhysicsKitMotionLocked, kPhysicsKitMotionLocked,
                       kPhysicsKitMotionLocked, kPhysicsKitMotionLocked, kPhysicsKitMotionLocked };
    PhysicsKitJointLimitPair twistLimit;
    PhysicsKitJointLimit swing1Limit;
    PhysicsKitJointLimit swing2Limit;
    PhysicsKitJointDrive swingDrive;
    PhysicsKitJointDrive twistDrive;
    PhysicsKitJointDrive slerpDrive;
    float driveOrientation[4] = { 0, 0, 0, 1 }; // x, y, z, w of actor 0's frame in actor 1's
    float driveAngularVelocity[3] = { 0, 0, 0 };
    uint32_t d6Flags = 0;
    // Limited linear motions keep each axis within the linear limit's value either way. Linear
    // drives pull along each axis towards the drive position; projection is stored only.
    PhysicsKitJointLimit linearLimit;
    PhysicsKitJointDrive xDrive;
    PhysicsKitJointDrive yDrive;
    PhysicsKitJointDrive zDrive;
    float drivePosition[3] = { 0, 0, 0 };
    float driveLinearVelocity[3] = { 0, 0, 0 };
    int projectionMode = 0;
    float projectionDistance = 0.1f;
    float projectionAngle = 0.0872665f;
};

// Told of joints that broke during a step; true lets the kit release the joint itself.
class PhysicsKitUserNotify
{
public:
    virtual ~PhysicsKitUserNotify() {}
    virtual bool OnJointBreak(float breakingForce, class PhysicsKitJoint& joint) = 0;
};

// A joint of one scene between two actors or an actor and the world. Releasing one of its actors
// takes it out of the simulation; the scene's owner still releases it.
class PhysicsKitJoint
{
public:
    PhysicsKitJointType GetType() const;
    int GetState() const;
    void SaveToDesc(PhysicsKitJointDesc& desc) const;
    // Rebuilds the joint from the description; false (nothing changed) when the kit refuses it.
    bool LoadFromDesc(const PhysicsKitJointDesc& desc);
    void SetBreakable(float maxForce, float maxTorque);
    void* GetUserData() const;
    void SetUserData(void* data);

    // Revolute.
    void SetLimits(const PhysicsKitJointLimitPair& limits);
    void SetMotor(const PhysicsKitMotor& motor);
    void SetSpring(const PhysicsKitSpring& spring);
    void SetFlags(uint32_t flags);
    uint32_t GetFlags() const;
    // D6. A drive orientation is normalised; a zero one is the identity.
    void SetDriveOrientation(const float rotation[4]);
    void SetDriveAngularVelocity(const float velocity[3]);
    void SetDrivePosition(const float position[3]);
    void SetDriveLinearVelocity(const float velocity[3]);

    // Actor 0 relative to actor 1 about the axis, radians and radians per second.
    float GetAngle() const;
    float GetVelocity() const;

    // Null for a description the kit cannot use.
    static PhysicsKitJoint* Create(PhysicsKitScene& scene, const PhysicsKitJointDesc& desc);
    static void Release(PhysicsKitJoint* joint);
    static bool IsValid(const PhysicsKitJointDesc& desc);
    // Around each step of the scene: drives the kit's own forces, then breaks overloaded joints.
    static void BeforeStep(PhysicsKitScene& scene, float elapsed);
    static void AfterStep(PhysicsKitScene& scene, float elapsed);
    // The actor is going away: its joints leave the simulation.
    static void DetachActor(PhysicsKitScene& scene, const PhysicsKitActor& actor);
    // The scene is going away: its joints stay for their owners to release.
    static void OrphanAll(PhysicsKitScene& scene);

private:
    explicit PhysicsKitJoint(PhysicsKitJointBody* body) : m_Body(body) {}
    ~PhysicsKitJoint();
    PhysicsKitJointBody* m_Body;
};
