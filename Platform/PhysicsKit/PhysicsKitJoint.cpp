/*
 * Turns joint descriptions into Bullet constraints, keeps them aligned with their actors and
 * breaks them when overloaded. Setters change the stored description first and then push it onto
 * the constraint, so the description holds good even while no constraint exists. Revolute and D6
 * joints share Bullet's six-axis spring constraint; distance joints use a one-row constraint
 * defined here, or a plain force when sprung. BeforeStep must run ahead of the Bullet step, to
 * refresh frames and add forces, and AfterStep behind it, to read the feedback that step wrote.
 * Breaking, detaching an actor and orphaning remove the constraint, while the joint object lives
 * on until Release.
 */
#include "Platform/PhysicsKit/PhysicsKitJoint.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <btBulletDynamicsCommon.h>

#include "Platform/PhysicsKit/PhysicsKitActor.h"
#include "Platform/PhysicsKit/PhysicsKitScene.h"
#include "Platform/PhysicsKit/PhysicsKitWorld.h"

// The Bullet side of one kit joint. Bullet's body A is actor 0's, B actor 1's or the fixed body.
class PhysicsKitJointBody
{
public:
    // Null once OrphanAll has run; Release then skips the scene's list and LoadFromDesc refuses.
    PhysicsKitScene* scene = nullptr;
    PhysicsKitJointDesc desc;
    // Null while the joint is out of the simulation: after a break, a detached actor or OrphanAll.
    // The setters and the step functions test for this.
    std::unique_ptr<btTypedConstraint> constraint;
    // Bullet writes here through a raw pointer during the solve, so this must stay in place as
    // long as the constraint does.
    btJointFeedback feedback;
    int state = kPhysicsKitJointSimulating;
    // Mass frames the Bullet frames were made for; a change re-poses them.
    btTransform massFrame[2];
};

namespace PhysicsKitJointDetail
{
// A break threshold at or above this counts as unbreakable; it equals the description's defaults,
// so a joint left at them is skipped in AfterStep.
const float kJointLargestForce = 3.402823e+38f;

btVector3 JointVec(const float v[3])
{
    return btVector3(v[0], v[1], v[2]);
}

bool JointFinite(const float* v, int count)
{
    for (int i = 0; i < count; ++i)
        if (!std::isfinite(v[i]))
            return false;
    return true;
}

// A null actor maps to Bullet's shared static body, which lets a joint to the world use the same
// two-body constraints.
btRigidBody& JointBulletBody(PhysicsKitActor* actor)
{
    return actor != nullptr ? *actor->GetBody()->body : btTypedConstraint::getFixedBody();
}

btTransform JointMassFrameOf(PhysicsKitActor* actor)
{
    return actor != nullptr ? actor->GetBody()->massFrame : btTransform::getIdentity();
}

// The joint frame of one side: x along the axis, y along the normal, in the actor's frame.
btTransform JointActorFrame(const PhysicsKitJointDesc& desc, int side)
{
    // An axis shorter than about 1e-5 cannot be normalised, so x stands in for it.
    btVector3 axis = JointVec(desc.localAxis[side]);
    if (axis.length2() < 1e-10f)
        axis = btVector3(1, 0, 0);
    axis.normalize();
    btVector3 normal = JointVec(desc.localNormal[side]);
    // Removes the part of the normal that lies along the axis, so the basis comes out orthogonal.
    // With axis (0,0,1) and normal (1,0,1) this leaves (1,0,0), and the binormal becomes (0,1,0).
    normal -= axis * axis.dot(normal);
    if (normal.length2() < 1e-10f)
    {
        // A normal parallel to the axis leaves nothing after the projection, so any perpendicular
        // direction is taken.
        btVector3 unused;
        btPlaneSpace1(axis, normal, unused);
    }
    normal.normalize();
    btVector3 binormal = axis.cross(normal);
    // The constructor takes rows, so axis, normal and binormal end up as columns: the joint's x, y
    // and z. Limits and drives count their axes in this order.
    btMatrix3x3 basis(axis.x(), normal.x(), binormal.x(), axis.y(), normal.y(), binormal.y(), axis.z(), normal.z(), binormal.z());
    return btTransform(basis, JointVec(desc.localAnchor[side]));
}

btTransform JointBodyFrame(const PhysicsKitJointDesc& desc, int side)
{
    // Bullet places a body by its centre of mass, while descriptions use the actor's frame. With a
    // mass frame shifted by (0,1,0), an anchor at (0,3,0) becomes (0,2,0).
    return JointMassFrameOf(desc.actor[side]).inverse() * JointActorFrame(desc, side);
}

btVector3 JointWorldAnchor(const PhysicsKitJointDesc& desc, int side)
{
    return JointBulletBody(desc.actor[side]).getCenterOfMassTransform() * JointBodyFrame(desc, side).getOrigin();
}

// Keeps the distance between the anchors inside the band while no spring softens it.
class JointDistanceBandConstraint : public btTypedConstraint
{
public:
    // The pivots are in each body's centre-of-mass frame and stay fixed for the object's life, so
    // a moved mass frame calls for a new constraint.
    JointDistanceBandConstraint(btRigidBody& a, btRigidBody& b, const btVector3& pivotA, const btVector3& pivotB)
        : btTypedConstraint(CONTACT_CONSTRAINT_TYPE, a, b), m_PivotA(pivotA), m_PivotB(pivotB)
    {
    }

    // Bullet calls this before getInfo2 and the error measured here is reused there. With a band
    // of 1 to 3, a distance of 3.5 gives 0.5, 0.6 gives -0.4, and 2 gives 0 with no row to solve.
    void getInfo1(btConstraintInfo1* info) override
    {
        info->m_numConstraintRows = 0;
        info->nub = 6;
        m_Error = 0;
        btVector3 d = Delta();
        float distance = d.length();
        if ((m_Flags & kPhysicsKitDistanceMaxEnabled) && distance > m_Max)
            m_Error = distance - m_Max;
        else if ((m_Flags & kPhysicsKitDistanceMinEnabled) && distance < m_Min && distance > 1e-6f)
            m_Error = distance - m_Min;
        if (m_Error != 0)
        {
            info->m_numConstraintRows = 1;
            info->nub = 5;
        }
    }

    void getInfo2(btConstraintInfo2* info) override
    {
        btVector3 d = Delta();
        float distance = d.length();
        // Coinciding anchors have no direction to act along, and the division below would blow up.
        if (distance < 1e-6f)
            return;
        btVector3 n = d / distance;
        // Lever arms are rotated into world space but not translated, because the angular terms
        // are taken about each centre of mass.
        btVector3 rA = m_rbA.getCenterOfMassTransform().getBasis() * m_PivotA;
        btVector3 rB = m_rbB.getCenterOfMassTransform().getBasis() * m_PivotB;
        btVector3 angularA = rA.cross(n), angularB = rB.cross(n);
        for (int i = 0; i < 3; ++i)
        {
            info->m_J1linearAxis[i] = n[i];
            info->m_J1angularAxis[i] = angularA[i];
            if (info->m_J2linearAxis != nullptr)
                info->m_J2linearAxis[i] = -n[i];
            info->m_J2angularAxis[i] = -angularB[i];
        }
        // Turns the distance error into a correcting speed: steps per second times the share of
        // the error to remove per step. The row measures how fast the anchors close, so a positive
        // error asks them to approach.
        info->m_constraintError[0] = info->fps * info->erp * m_Error;
        // Past the far end the band only pulls, inside the near end it only pushes.
        info->m_lowerLimit[0] = m_Error > 0 ? 0 : -SIMD_INFINITY;
        info->m_upperLimit[0] = m_Error > 0 ? SIMD_INFINITY : 0;
    }

    // The Bullet base class demands these two; the band takes its settings from the fields below
    // instead.
    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }

    // World vector from A's anchor to B's, so a positive impulse along it moves A towards B.
    btVector3 Delta() const { return m_rbB.getCenterOfMassTransform() * m_PivotB - m_rbA.getCenterOfMassTransform() * m_PivotA; }

    btVector3 m_PivotA, m_PivotB;
    float m_Min = 0, m_Max = 0;
    // Zero switches both ends off, which is how a sprung joint leaves the work to BeforeStep.
    uint32_t m_Flags = 0;
    // Signed: positive beyond the maximum, negative inside the minimum, zero within the band.
    float m_Error = 0;
};

// Null for a distance joint and also when the constraint has been removed. The cast relies on a
// joint's type staying fixed after Create, which LoadFromDesc enforces.
btGeneric6DofSpring2Constraint* JointDof(PhysicsKitJointBody& b)
{
    return b.desc.type == kPhysicsKitJointDistance ? nullptr : static_cast<btGeneric6DofSpring2Constraint*>(b.constraint.get());
}

// Axes 0 to 2 are linear, 3 is the twist about the joint axis, 4 and 5 are the swings. Equal
// limits lock an axis and a low above the high frees it, so everything but axis 3 is locked here.
// It also runs on a live constraint, so it must switch features off as well as on.
void JointApplyRevoluteSettings(PhysicsKitJointBody& b)
{
    btGeneric6DofSpring2Constraint& c = *JointDof(b);
    const PhysicsKitJointDesc& d = b.desc;
    for (int i = 0; i < 3; ++i)
        c.setLimit(i, 0, 0);
    c.setLimit(4, 0, 0);
    c.setLimit(5, 0, 0);
    if (d.flags & kPhysicsKitRevoluteLimitEnabled)
    {
        c.setLimit(3, d.limit.low.value, d.limit.high.value);
        // Bullet holds one bounce value per axis, so the livelier end decides for both.
        c.setBounce(3, std::max(d.limit.low.restitution, d.limit.high.restitution));
    }
    else
        c.setLimit(3, 1, -1);
    bool motor = (d.flags & kPhysicsKitRevoluteMotorEnabled) != 0;
    c.enableMotor(3, motor);
    c.setTargetVelocity(3, d.motor.velTarget);
    c.setMaxMotorForce(3, d.motor.maxForce);
    bool spring = (d.flags & kPhysicsKitRevoluteSpringEnabled) != 0;
    c.enableSpring(3, spring);
    if (spring)
    {
        c.setStiffness(3, d.spring.spring);
        c.setDamping(3, d.spring.damper);
        c.setEquilibriumPoint(3, d.spring.targetValue);
    }
}

void JointNormaliseOrientation(float q[4])
{
    float length = std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3]);
    // The negated comparison also catches NaN, and the second test catches a length that
    // overflowed. Such input becomes the identity; (0,0,0,2) becomes (0,0,0,1).
    if (!(length > 1e-12f) || !std::isfinite(length))
    {
        q[0] = q[1] = q[2] = 0;
        q[3] = 1;
        return;
    }
    for (int i = 0; i < 4; ++i)
        q[i] /= length;
}

// The angles the constraint measures (rotation order x, y, z) of a rotation.
btVector3 JointEulerXYZ(const float q[4])
{
    // The order must match the RO_XYZ given to the constraint, or the spring targets would name
    // other angles. A quarter turn about x has m[1][2] = -1 and m[2][2] = 0, which gives atan2(1,
    // 0) = 1.5708 for x and 0 for the rest.
    btMatrix3x3 m(btQuaternion(q[0], q[1], q[2], q[3]));
    // Rounding can push the element just past 1, where asin returns NaN.
    float sy = std::max(-1.0f, std::min(1.0f, (float)m[0][2]));
    return btVector3(std::atan2(-m[1][2], m[2][2]), std::asin(sy), std::atan2(-m[0][1], m[0][0]));
}

void JointApplyD6Settings(PhysicsKitJointBody& b)
{
    btGeneric6DofSpring2Constraint& c = *JointDof(b);
    const PhysicsKitJointDesc& d = b.desc;
    // Motions other than free and locked are handled as limited, with the source of the limit
    // picked by axis.
    for (int i = 0; i < 6; ++i)
    {
        if (d.motions[i] == kPhysicsKitMotionFree)
            c.setLimit(i, 1, -1);
        else if (d.motions[i] == kPhysicsKitMotionLocked)
            c.setLimit(i, 0, 0);
        else if (i < 3)
        {
            // One value serves both directions and all three linear axes: 0.5 allows -0.5 to 0.5.
            c.setLimit(i, -d.linearLimit.value, d.linearLimit.value);
            c.setBounce(i, d.linearLimit.restitution);
        }
        else if (i == 3)
        {
            c.setLimit(3, d.twistLimit.low.value, d.twistLimit.high.value);
            c.setBounce(3, std::max(d.twistLimit.low.restitution, d.twistLimit.high.restitution));
        }
        else
        {
            const PhysicsKitJointLimit& swing = i == 4 ? d.swing1Limit : d.swing2Limit;
            c.setLimit(i, -swing.value, swing.value);
            c.setBounce(i, swing.restitution);
        }
    }
    const PhysicsKitJointDrive* linear[3] = { &d.xDrive, &d.yDrive, &d.zDrive };
    for (int axis = 0; axis < 3; ++axis)
    {
        const PhysicsKitJointDrive& drive = *linear[axis];
        // A spring on a locked axis would fight the lock, and one without stiffness would do
        // nothing, so both are left off.
        bool position = (drive.driveType & kPhysicsKitDrivePosition) && drive.spring > 0 && d.motions[axis] != kPhysicsKitMotionLocked;
        c.enableSpring(axis, position);
        if (position)
        {
            c.setStiffness(axis, drive.spring);
            c.setDamping(axis, drive.damping);
            c.setEquilibriumPoint(axis, d.drivePosition[axis]);
        }
        // Independent of the position bit: a drive with both bits runs spring and motor together.
        // The force limit caps the motor, not the spring.
        bool velocity = (drive.driveType & kPhysicsKitDriveVelocity) != 0 && d.motions[axis] != kPhysicsKitMotionLocked;
        c.enableMotor(axis, velocity);
        if (velocity)
        {
            c.setTargetVelocity(axis, d.driveLinearVelocity[axis]);
            c.setMaxMotorForce(axis, drive.forceLimit);
        }
    }
    float orientation[4] = { d.driveOrientation[0], d.driveOrientation[1], d.driveOrientation[2], d.driveOrientation[3] };
    JointNormaliseOrientation(orientation);
    btVector3 target = JointEulerXYZ(orientation);
    for (int axis = 0; axis < 3; ++axis)
    {
        // The slerp flag replaces the twist and swing drives on all three angular axes. Without
        // it, axis 0 follows the twist drive and axes 1 and 2 share the swing drive.
        const PhysicsKitJointDrive& drive = (d.d6Flags & kPhysicsKitD6SlerpDrive) ? d.slerpDrive : (axis == 0 ? d.twistDrive : d.swingDrive);
        bool position = (drive.driveType & kPhysicsKitDrivePosition) && drive.spring > 0 && d.motions[3 + axis] != kPhysicsKitMotionLocked;
        c.enableSpring(3 + axis, position);
        if (position)
        {
            c.setStiffness(3 + axis, drive.spring);
            c.setDamping(3 + axis, drive.damping);
            // Each axis pulls towards its own Euler angle, so a target that turns about several
            // axes is not approached along the shortest arc.
            c.setEquilibriumPoint(3 + axis, target[axis]);
        }
        bool velocity = (drive.driveType & kPhysicsKitDriveVelocity) != 0 && d.motions[3 + axis] != kPhysicsKitMotionLocked;
        c.enableMotor(3 + axis, velocity);
        if (velocity)
        {
            c.setTargetVelocity(3 + axis, d.driveAngularVelocity[axis]);
            c.setMaxMotorForce(3 + axis, drive.forceLimit);
        }
    }
}

void JointApplyDistanceSettings(PhysicsKitJointBody& b)
{
    JointDistanceBandConstraint& c = *static_cast<JointDistanceBandConstraint*>(b.constraint.get());
    // The constraint reads these fields afresh in getInfo1, so a change takes effect in the next
    // step without a rebuild.
    c.m_Min = b.desc.minDistance;
    c.m_Max = b.desc.maxDistance;
    // A spring makes both ends soft: the kit pulls with it instead.
    c.m_Flags = (b.desc.distanceFlags & kPhysicsKitDistanceSpringEnabled) ? 0 : b.desc.distanceFlags;
}

void JointApplySettings(PhysicsKitJointBody& b)
{
    if (b.desc.type == kPhysicsKitJointRevolute)
        JointApplyRevoluteSettings(b);
    else if (b.desc.type == kPhysicsKitJointD6)
        JointApplyD6Settings(b);
    else
        JointApplyDistanceSettings(b);
}

// Bullet does not solve islands that sleep, so a new limit or drive target would go unnoticed
// until something else woke the bodies.
void JointWakeActors(PhysicsKitJointBody& b)
{
    for (PhysicsKitActor* actor : b.desc.actor)
        if (actor != nullptr && actor->IsDynamic())
            actor->WakeUp();
}

void JointRemoveConstraint(PhysicsKitJointBody& b)
{
    if (b.constraint == nullptr)
        return;
    // The Bullet world keeps a raw pointer, so the constraint has to leave it before being freed.
    // The scene must therefore still be set while a constraint exists.
    if (b.scene != nullptr)
        b.scene->GetWorld()->world.removeConstraint(b.constraint.get());
    b.constraint.reset();
}

// Replaces any existing constraint from the current description. The scene must be set and the
// description already checked and normalised, since nothing is tested here.
void JointBuildConstraint(PhysicsKitJointBody& b)
{
    JointRemoveConstraint(b);
    btRigidBody& bodyA = JointBulletBody(b.desc.actor[0]);
    btRigidBody& bodyB = JointBulletBody(b.desc.actor[1]);
    btTransform frameA = JointBodyFrame(b.desc, 0), frameB = JointBodyFrame(b.desc, 1);
    for (int side = 0; side < 2; ++side)
        b.massFrame[side] = JointMassFrameOf(b.desc.actor[side]);
    if (b.desc.type == kPhysicsKitJointDistance)
        b.constraint.reset(new JointDistanceBandConstraint(bodyA, bodyB, frameA.getOrigin(), frameB.getOrigin()));
    else
        b.constraint.reset(new btGeneric6DofSpring2Constraint(bodyA, bodyB, frameA, frameB, RO_XYZ));
    // Without the feedback AfterStep would have no forces to compare with the break thresholds.
    b.constraint->setJointFeedback(&b.feedback);
    b.constraint->enableFeedback(true);
    JointApplySettings(b);
    // The second argument turns off collisions between the two jointed bodies.
    b.scene->GetWorld()->world.addConstraint(b.constraint.get(), true);
    JointWakeActors(b);
}
} // namespace PhysicsKitJointDetail

using namespace PhysicsKitJointDetail;

// Reached through Release, which first takes the joint off the scene's list; the destructor itself
// clears only the Bullet side.
PhysicsKitJoint::~PhysicsKitJoint()
{
    JointRemoveConstraint(*m_Body);
    delete m_Body;
}

// Comparisons are mostly written as negations so that NaN fails them too.
bool PhysicsKitJoint::IsValid(const PhysicsKitJointDesc& desc)
{
    // Covers one actor joined to itself and two null actors, world to world.
    if (desc.actor[0] == desc.actor[1])
        return false;
    // Two bodies that cannot move give the solver nothing to do, so at least one has to be
    // dynamic.
    bool dynamic = false;
    for (PhysicsKitActor* actor : desc.actor)
        if (actor != nullptr && actor->IsDynamic())
            dynamic = true;
    if (!dynamic)
        return false;
    if (desc.actor[0] != nullptr && desc.actor[1] != nullptr && &desc.actor[0]->GetScene() != &desc.actor[1]->GetScene())
        return false;
    // The two sides lie next to each other in memory, so six floats cover both.
    if (!JointFinite(&desc.localAnchor[0][0], 6) || !JointFinite(&desc.localAxis[0][0], 6) || !JointFinite(&desc.localNormal[0][0], 6))
        return false;
    if (!(desc.maxForce > 0) || !(desc.maxTorque > 0))
        return false;
    switch (desc.type)
    {
    case kPhysicsKitJointRevolute:
        // Crossed limits are accepted while the limit is off; SetFlags checks again when it is
        // turned on.
        if ((desc.flags & kPhysicsKitRevoluteLimitEnabled) && !(desc.limit.low.value <= desc.limit.high.value))
            return false;
        return std::isfinite(desc.motor.velTarget) && desc.motor.maxForce >= 0 && desc.spring.spring >= 0 && desc.spring.damper >= 0;
    case kPhysicsKitJointDistance:
        if (!(desc.minDistance >= 0) || !(desc.maxDistance >= 0) || !std::isfinite(desc.maxDistance))
            return false;
        // The order of the two distances matters only when both ends are active.
        if ((desc.distanceFlags & kPhysicsKitDistanceMinEnabled) && (desc.distanceFlags & kPhysicsKitDistanceMaxEnabled) &&
            desc.minDistance > desc.maxDistance)
            return false;
        return desc.distanceSpring.spring >= 0 && desc.distanceSpring.damper >= 0;
    case kPhysicsKitJointD6:
        if (!(desc.linearLimit.value >= 0) || !JointFinite(desc.drivePosition, 3) || !JointFinite(desc.driveLinearVelocity, 3))
            return false;
        if (desc.motions[3] == kPhysicsKitMotionLimited && !(desc.twistLimit.low.value <= desc.twistLimit.high.value))
            return false;
        if (!(desc.swing1Limit.value >= 0) || !(desc.swing2Limit.value >= 0))
            return false;
        // A zero quaternion passes here, because normalising turns it into the identity.
        return JointFinite(desc.driveOrientation, 4) && JointFinite(desc.driveAngularVelocity, 3);
    }
    return false;
}

PhysicsKitJoint* PhysicsKitJoint::Create(PhysicsKitScene& scene, const PhysicsKitJointDesc& desc)
{
    if (!IsValid(desc))
        return nullptr;
    // IsValid proves only that the actors agree with each other; they must also belong to the
    // scene that will hold the constraint.
    for (PhysicsKitActor* actor : desc.actor)
        if (actor != nullptr && &actor->GetScene() != &scene)
            return nullptr;
    PhysicsKitJointBody* body = new PhysicsKitJointBody;
    body->scene = &scene;
    body->desc = desc;
    // Has to precede the build, which derives the spring targets from the stored orientation.
    JointNormaliseOrientation(body->desc.driveOrientation);
    JointBuildConstraint(*body);
    PhysicsKitJoint* joint = new PhysicsKitJoint(body);
    scene.GetJoints().push_back(joint);
    return joint;
}

void PhysicsKitJoint::Release(PhysicsKitJoint* joint)
{
    if (joint == nullptr)
        return;
    // An orphaned joint has no list to leave. Otherwise it is taken out before the delete, so the
    // step loops do not meet a dangling pointer.
    if (PhysicsKitScene* scene = joint->m_Body->scene)
    {
        std::vector<PhysicsKitJoint*>& joints = scene->GetJoints();
        joints.erase(std::remove(joints.begin(), joints.end(), joint), joints.end());
    }
    delete joint;
}

PhysicsKitJointType PhysicsKitJoint::GetType() const
{
    return m_Body->desc.type;
}

// Only a break in AfterStep changes the state; a joint that lost an actor still reports simulating
// although it has no constraint.
int PhysicsKitJoint::GetState() const
{
    return m_Body->state;
}

// Gives the stored form: the drive orientation is normalised and a detached actor reads as null.
void PhysicsKitJoint::SaveToDesc(PhysicsKitJointDesc& desc) const
{
    desc = m_Body->desc;
}

bool PhysicsKitJoint::LoadFromDesc(const PhysicsKitJointDesc& desc)
{
    // The constraint class depends on the type, so that cannot change, and a broken joint cannot
    // be revived. One that lost an actor can return with a new description.
    if (desc.type != m_Body->desc.type || !IsValid(desc) || m_Body->scene == nullptr || m_Body->state != kPhysicsKitJointSimulating)
        return false;
    for (PhysicsKitActor* actor : desc.actor)
        if (actor != nullptr && &actor->GetScene() != m_Body->scene)
            return false;
    // Replaces everything, user data and break thresholds included.
    m_Body->desc = desc;
    JointNormaliseOrientation(m_Body->desc.driveOrientation);
    JointBuildConstraint(*m_Body);
    return true;
}

// AfterStep reads the thresholds from the description, so the constraint needs no update. If
// either value is not positive, both stay as they were.
void PhysicsKitJoint::SetBreakable(float maxForce, float maxTorque)
{
    if (!(maxForce > 0) || !(maxTorque > 0))
        return;
    m_Body->desc.maxForce = maxForce;
    m_Body->desc.maxTorque = maxTorque;
}

void* PhysicsKitJoint::GetUserData() const
{
    return m_Body->desc.userData;
}

void PhysicsKitJoint::SetUserData(void* data)
{
    m_Body->desc.userData = data;
}

void PhysicsKitJoint::SetLimits(const PhysicsKitJointLimitPair& limits)
{
    // Crossed limits are refused even while the limit flag is off, because Bullet would read them
    // as a free axis.
    if (m_Body->desc.type != kPhysicsKitJointRevolute || !(limits.low.value <= limits.high.value))
        return;
    m_Body->desc.limit = limits;
    // Without a constraint the values are still kept and show up in SaveToDesc.
    if (m_Body->constraint != nullptr)
    {
        JointApplySettings(*m_Body);
        JointWakeActors(*m_Body);
    }
}

void PhysicsKitJoint::SetMotor(const PhysicsKitMotor& motor)
{
    if (m_Body->desc.type != kPhysicsKitJointRevolute || !std::isfinite(motor.velTarget) || !(motor.maxForce >= 0))
        return;
    m_Body->desc.motor = motor;
    if (m_Body->constraint != nullptr)
    {
        // Also switches a free-spinning motor back on if its flag is set; the next BeforeStep
        // decides again.
        JointApplySettings(*m_Body);
        JointWakeActors(*m_Body);
    }
}

// The values take effect only while the spring flag is set; until then they are just stored.
void PhysicsKitJoint::SetSpring(const PhysicsKitSpring& spring)
{
    if (m_Body->desc.type != kPhysicsKitJointRevolute || !(spring.spring >= 0) || !(spring.damper >= 0))
        return;
    m_Body->desc.spring = spring;
    if (m_Body->constraint != nullptr)
    {
        JointApplySettings(*m_Body);
        JointWakeActors(*m_Body);
    }
}

void PhysicsKitJoint::SetDriveOrientation(const float rotation[4])
{
    if (m_Body->desc.type != kPhysicsKitJointD6 || !JointFinite(rotation, 4))
        return;
    std::copy(rotation, rotation + 4, m_Body->desc.driveOrientation);
    JointNormaliseOrientation(m_Body->desc.driveOrientation);
    if (m_Body->constraint != nullptr)
    {
        JointApplySettings(*m_Body);
        JointWakeActors(*m_Body);
    }
}

// Felt only on unlocked angular axes whose drive has the velocity bit.
void PhysicsKitJoint::SetDriveAngularVelocity(const float velocity[3])
{
    if (m_Body->desc.type != kPhysicsKitJointD6 || !JointFinite(velocity, 3))
        return;
    std::copy(velocity, velocity + 3, m_Body->desc.driveAngularVelocity);
    if (m_Body->constraint != nullptr)
    {
        JointApplySettings(*m_Body);
        JointWakeActors(*m_Body);
    }
}

// Felt only on unlocked linear axes whose drive has the position bit and a positive spring.
void PhysicsKitJoint::SetDrivePosition(const float position[3])
{
    if (m_Body->desc.type != kPhysicsKitJointD6 || !JointFinite(position, 3))
        return;
    std::copy(position, position + 3, m_Body->desc.drivePosition);
    if (m_Body->constraint != nullptr)
    {
        JointApplySettings(*m_Body);
        JointWakeActors(*m_Body);
    }
}

void PhysicsKitJoint::SetDriveLinearVelocity(const float velocity[3])
{
    if (m_Body->desc.type != kPhysicsKitJointD6 || !JointFinite(velocity, 3))
        return;
    std::copy(velocity, velocity + 3, m_Body->desc.driveLinearVelocity);
    if (m_Body->constraint != nullptr)
    {
        JointApplySettings(*m_Body);
        JointWakeActors(*m_Body);
    }
}

void PhysicsKitJoint::SetFlags(uint32_t flags)
{
    if (m_Body->desc.type != kPhysicsKitJointRevolute)
        return;
    // Limits of 1 and 0.5 may have been stored while the flag was off. Enabling them would free
    // the axis, so the bit is dropped, and GetFlags shows it cleared.
    if ((flags & kPhysicsKitRevoluteLimitEnabled) && !(m_Body->desc.limit.low.value <= m_Body->desc.limit.high.value))
        flags &= ~kPhysicsKitRevoluteLimitEnabled;
    m_Body->desc.flags = flags;
    if (m_Body->constraint != nullptr)
    {
        JointApplySettings(*m_Body);
        JointWakeActors(*m_Body);
    }
}

uint32_t PhysicsKitJoint::GetFlags() const
{
    return m_Body->desc.flags;
}

float PhysicsKitJoint::GetAngle() const
{
    btGeneric6DofSpring2Constraint* c = JointDof(*m_Body);
    if (c == nullptr || m_Body->desc.type != kPhysicsKitJointRevolute)
        return 0;
    // Bullet caches the angles, so they are recomputed from where the bodies are now.
    c->calculateTransforms();
    // Counts angular axes only, so 0 here is the axis that the limits and motor call 3.
    return c->getAngle(0);
}

float PhysicsKitJoint::GetVelocity() const
{
    btGeneric6DofSpring2Constraint* c = JointDof(*m_Body);
    if (c == nullptr || m_Body->desc.type != kPhysicsKitJointRevolute)
        return 0;
    c->calculateTransforms();
    // The first column of A's frame is the joint axis in world space. With A turning at 5 and B at
    // 2 about it, the result is 3.
    btVector3 axis = c->getCalculatedTransformA().getBasis().getColumn(0);
    return (c->getRigidBodyA().getAngularVelocity() - c->getRigidBodyB().getAngularVelocity()).dot(axis);
}

void PhysicsKitJoint::BeforeStep(PhysicsKitScene& scene, float elapsed)
{
    if (elapsed <= 0)
        return;
    for (PhysicsKitJoint* joint : scene.GetJoints())
    {
        PhysicsKitJointBody& b = *joint->m_Body;
        if (b.constraint == nullptr)
            continue;
        // Colliders added or removed since move the centre of mass under the frames.
        if (!(b.massFrame[0] == JointMassFrameOf(b.desc.actor[0])) || !(b.massFrame[1] == JointMassFrameOf(b.desc.actor[1])))
        {
            // The band's pivots are set at construction, so it is rebuilt; the six-axis constraint
            // takes new frames and keeps its settings.
            if (b.desc.type == kPhysicsKitJointDistance)
                JointBuildConstraint(b);
            else
            {
                JointDof(b)->setFrames(JointBodyFrame(b.desc, 0), JointBodyFrame(b.desc, 1));
                b.massFrame[0] = JointMassFrameOf(b.desc.actor[0]);
                b.massFrame[1] = JointMassFrameOf(b.desc.actor[1]);
            }
        }
        const PhysicsKitJointDesc& d = b.desc;
        if (d.type == kPhysicsKitJointRevolute && (d.flags & kPhysicsKitRevoluteMotorEnabled) && d.motor.freeSpin)
        {
            // The motor rests while the joint already turns faster in the wanted direction. With a
            // target of 10, a speed of 12 turns it off, while 8 or -12 leave it on. A target of 0
            // makes the product 0, so the motor stays on and holds.
            float velocity = joint->GetVelocity();
            bool overtaking = velocity * d.motor.velTarget > 0 && std::fabs(velocity) > std::fabs(d.motor.velTarget);
            JointDof(b)->enableMotor(3, !overtaking);
        }
        if (d.type == kPhysicsKitJointDistance && (d.distanceFlags & kPhysicsKitDistanceSpringEnabled))
        {
            btRigidBody& bodyA = JointBulletBody(d.actor[0]);
            btRigidBody& bodyB = JointBulletBody(d.actor[1]);
            btVector3 pA = JointWorldAnchor(d, 0), pB = JointWorldAnchor(d, 1);
            btVector3 delta = pB - pA;
            float distance = delta.length();
            // Same sign rule as the band constraint: positive when too far, negative when too
            // near.
            float excess = 0;
            if ((d.distanceFlags & kPhysicsKitDistanceMaxEnabled) && distance > d.maxDistance)
                excess = distance - d.maxDistance;
            else if ((d.distanceFlags & kPhysicsKitDistanceMinEnabled) && distance < d.minDistance)
                excess = distance - d.minDistance;
            // Inside the band there is no force at all, damping included.
            if (excess == 0 || distance < 1e-6f)
                continue;
            btVector3 n = delta / distance;
            btVector3 rA = pA - bodyA.getCenterOfMassPosition(), rB = pB - bodyB.getCenterOfMassPosition();
            // Speed at which the anchors part; negative while they close.
            float rate = n.dot(bodyB.getVelocityInLocalPoint(rB) - bodyA.getVelocityInLocalPoint(rA));
            // With spring 100, damper 10, an excess of 0.5 and a rate of 0.2, A is drawn towards B
            // with 100 * 0.5 + 10 * 0.2 = 52, and B gets the opposite.
            btVector3 pull = n * (d.distanceSpring.spring * excess + d.distanceSpring.damper * rate);
            if (d.actor[0] != nullptr && d.actor[0]->IsDynamic())
                bodyA.applyForce(pull, rA);
            if (d.actor[1] != nullptr && d.actor[1]->IsDynamic())
                bodyB.applyForce(-pull, rB);
        }
    }
}

void PhysicsKitJoint::AfterStep(PhysicsKitScene& scene, float elapsed)
{
    if (elapsed <= 0)
        return;
    // Bullet's own threshold is one impulse and knows no torque: the kit reads the feedback.
    std::vector<PhysicsKitJoint*> broken;
    std::vector<float> forces;
    for (PhysicsKitJoint* joint : scene.GetJoints())
    {
        PhysicsKitJointBody& b = *joint->m_Body;
        if (b.constraint == nullptr || b.state != kPhysicsKitJointSimulating)
            continue;
        // Skipped only if both thresholds are unlimited; one finite value is enough to need the
        // check.
        if (b.desc.maxForce >= kJointLargestForce && b.desc.maxTorque >= kJointLargestForce)
            continue;
        btVector3 force = b.feedback.m_appliedForceBodyA;
        btRigidBody& bodyA = b.constraint->getRigidBodyA();
        btVector3 arm = JointWorldAnchor(b.desc, 0) - bodyA.getCenterOfMassPosition();
        // The reported torque is about the centre of mass and includes what the force causes
        // through its lever arm. An arm of (1,0,0) and a force of (0,10,0) account for (0,0,10);
        // what remains is the torque carried by the joint itself.
        btVector3 torque = b.feedback.m_appliedTorqueBodyA - arm.cross(force);
        // With the world as actor 0, body A is the fixed body, so the load is read from B.
        if (b.desc.actor[0] == nullptr)
        {
            force = b.feedback.m_appliedForceBodyB;
            btRigidBody& bodyB = b.constraint->getRigidBodyB();
            torque = b.feedback.m_appliedTorqueBodyB - (JointWorldAnchor(b.desc, 1) - bodyB.getCenterOfMassPosition()).cross(force);
        }
        float forceMagnitude = force.length(), torqueMagnitude = torque.length();
        if (forceMagnitude > b.desc.maxForce || torqueMagnitude > b.desc.maxTorque)
        {
            broken.push_back(joint);
            forces.push_back(forceMagnitude);
        }
    }
    // A second pass, because Release erases from the scene's list and would upset the loop above.
    for (size_t i = 0; i < broken.size(); ++i)
    {
        PhysicsKitJoint* joint = broken[i];
        JointRemoveConstraint(*joint->m_Body);
        // Removed and marked before the callback, so the listener sees a joint already broken. It
        // is passed the force even when the torque caused the break.
        joint->m_Body->state = kPhysicsKitJointBroken;
        PhysicsKitUserNotify* notify = scene.GetUserNotify();
        // If the listener returns false, or there is none, the joint stays in the list as broken
        // until its owner releases it.
        if (notify != nullptr && notify->OnJointBreak(forces[i], *joint))
            Release(joint);
    }
}

// Must run while the actor's Bullet body still exists, since removing a constraint touches both of
// its bodies.
void PhysicsKitJoint::DetachActor(PhysicsKitScene& scene, const PhysicsKitActor& actor)
{
    for (PhysicsKitJoint* joint : scene.GetJoints())
    {
        PhysicsKitJointBody& b = *joint->m_Body;
        bool attached = false;
        for (PhysicsKitActor*& slot : b.desc.actor)
            if (slot == &actor)
            {
                // Null normally means the world, but no constraint is rebuilt here, so the joint
                // is not pinned to it.
                slot = nullptr;
                attached = true;
            }
        if (attached)
            JointRemoveConstraint(b);
    }
}

void PhysicsKitJoint::OrphanAll(PhysicsKitScene& scene)
{
    for (PhysicsKitJoint* joint : scene.GetJoints())
    {
        // Comes before the scene is cleared, because the removal reaches the Bullet world through
        // it.
        JointRemoveConstraint(*joint->m_Body);
        joint->m_Body->scene = nullptr;
        joint->m_Body->desc.actor[0] = joint->m_Body->desc.actor[1] = nullptr;
    }
    scene.GetJoints().clear();
}
