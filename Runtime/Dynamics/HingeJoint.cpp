/*
 * Drives a kit revolute joint from limits, motor and spring settings kept in degrees. The
 * conversion helpers are shared by Create, which sends everything, and by the setters, which send
 * one part to an existing joint. Switching a part on or off changes only its flag bit, so its
 * values stay in place. Angle and velocity are read from the kit and turned back into degrees.
 */
#include "Runtime/Dynamics/HingeJoint.h"

#include <utility>

#include "Platform/PhysicsKit/PhysicsKitJoint.h"
#include "Runtime/Dynamics/Rigidbody.h"
#include "Runtime/Math/FloatMath.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

namespace HingeJointDetail
{

float HingeToRadians(float degrees)
{
    return degrees / 360.0f * 2.0f * kPI;
}

// Inverse of HingeToRadians: 1.571 * 0.5 / pi is about 0.25, times 360 gives 90.
float HingeToDegrees(float radians)
{
    return radians * 0.5f / kPI * 360.0f;
}

PhysicsKitMotor HingeKitMotor(const JointMotor& motor)
{
    PhysicsKitMotor kit;
    kit.velTarget = HingeToRadians(motor.targetVelocity);
    kit.maxForce = motor.force;
    kit.freeSpin = motor.freeSpin;
    return kit;
}

PhysicsKitSpring HingeKitSpring(const JointSpring& spring)
{
    PhysicsKitSpring kit;
    kit.spring = spring.spring;
    kit.damper = spring.damper;
    kit.targetValue = HingeToRadians(spring.targetPosition);
    return kit;
}

PhysicsKitJointLimitPair HingeKitLimits(const JointLimits& limits)
{
    PhysicsKitJointLimitPair kit;
    kit.low.value = HingeToRadians(limits.min);
    kit.low.restitution = limits.minBounce;
    kit.low.hardness = limits.minHardness;
    kit.high.value = HingeToRadians(limits.max);
    kit.high.restitution = limits.maxBounce;
    kit.high.hardness = limits.maxHardness;
    // Whole ends are exchanged, so bounce and hardness stay with their angle. With min 45,
    // minBounce 0.2 and max -10, low becomes -0.175 and high becomes 0.785 with restitution 0.2.
    if (kit.low.value > kit.high.value)
        std::swap(kit.low, kit.high);
    return kit;
}
} // namespace HingeJointDetail

using namespace HingeJointDetail;

template<class TransferFunction>
void HingeJoint::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_ConnectedBody, "m_ConnectedBody", TransferMetaFlags(2048));
    transfer.Transfer(m_Anchor, "m_Anchor", TransferMetaFlags(2048));
    transfer.Transfer(m_Axis, "m_Axis", TransferMetaFlags(2048));
    transfer.Transfer(m_UseSpring, "m_UseSpring");
    // Each bool is followed by an align so that the structure after it starts on a boundary.
    transfer.Align();
    transfer.Transfer(m_Spring, "m_Spring");
    transfer.Transfer(m_UseMotor, "m_UseMotor");
    transfer.Align();
    transfer.Transfer(m_Motor, "m_Motor");
    transfer.Transfer(m_UseLimits, "m_UseLimits");
    transfer.Align();
    transfer.Transfer(m_Limits, "m_Limits");
    transfer.Transfer(m_BreakForce, "m_BreakForce");
    transfer.Transfer(m_BreakTorque, "m_BreakTorque");
}

IMPLEMENT_OBJECT_SERIALIZE(HingeJoint)
IMPLEMENT_CLASS(HingeJoint)

HingeJoint::HingeJoint(MemLabelId label, ObjectCreationMode mode)
    : Super(label, mode), m_Limits(), m_Spring(), m_Motor(), m_UseLimits(false), m_UseMotor(false), m_UseSpring(false)
{
}

// Settings are written after the read-back so that the members win. The local frames are worked
// out on each call, for an existing joint too.
void HingeJoint::Create()
{
    if (!CanCreate())
        return;
    PhysicsKitJointDesc desc;
    desc.type = kPhysicsKitJointRevolute;
    ReadBackLiveDesc(desc);
    SetupLocalFrames(desc, 3);
    desc.motor = HingeKitMotor(m_Motor);
    desc.limit = HingeKitLimits(m_Limits);
    desc.spring = HingeKitSpring(m_Spring);
    // Built from the three bools alone, so flags set earlier through SetKitFlag agree with the
    // members.
    desc.flags = (m_UseLimits ? kPhysicsKitRevoluteLimitEnabled : 0) | (m_UseMotor ? kPhysicsKitRevoluteMotorEnabled : 0) |
                 (m_UseSpring ? kPhysicsKitRevoluteSpringEnabled : 0);
    FinalizeJointDesc(desc, false);
    CreateOrLoad(desc);
}

void HingeJoint::SetMotor(const JointMotor& motor)
{
    m_Motor = motor;
    if (m_Joint != nullptr)
        m_Joint->SetMotor(HingeKitMotor(m_Motor));
}

void HingeJoint::SetLimits(const JointLimits& limits)
{
    m_Limits = limits;
    if (m_Joint != nullptr)
    {
        m_Joint->SetLimits(HingeKitLimits(m_Limits));
        m_Joint->SetMotor(HingeKitMotor(m_Motor));
    }
}

void HingeJoint::SetSpring(const JointSpring& spring)
{
    m_Spring = spring;
    if (m_Joint != nullptr)
        m_Joint->SetSpring(HingeKitSpring(m_Spring));
}

// Changes one bit and keeps the rest: turning the motor off leaves limits and spring as they were.
// Without a joint the caller's bool is enough, as Create reads it.
void HingeJoint::SetKitFlag(uint32_t flag, bool on)
{
    if (m_Joint == nullptr)
        return;
    uint32_t flags = m_Joint->GetFlags();
    m_Joint->SetFlags(on ? (flags | flag) : (flags & ~flag));
}

void HingeJoint::SetUseLimits(bool use)
{
    m_UseLimits = use;
    SetKitFlag(kPhysicsKitRevoluteLimitEnabled, use);
}

void HingeJoint::SetUseMotor(bool use)
{
    m_UseMotor = use;
    SetKitFlag(kPhysicsKitRevoluteMotorEnabled, use);
}

void HingeJoint::SetUseSpring(bool use)
{
    m_UseSpring = use;
    SetKitFlag(kPhysicsKitRevoluteSpringEnabled, use);
}

float HingeJoint::GetAngle() const
{
    return m_Joint != nullptr ? HingeToDegrees(m_Joint->GetAngle()) : 0.0f;
}

float HingeJoint::GetVelocity() const
{
    return m_Joint != nullptr ? HingeToDegrees(m_Joint->GetVelocity()) : 0.0f;
}
