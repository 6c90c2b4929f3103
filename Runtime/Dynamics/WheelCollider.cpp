/*
 * Keeps a wheel's settings in fields and mirrors them into the physics kit's wheel descriptor.
 * Create builds that descriptor from the fields; afterwards the setters, ScaleChanged and
 * AwakeAfterLoad write into the live one, found through GetKitWheel, and wake the actor. Fields
 * hold unscaled values, and the transform's scale is applied only on the way to the kit. Motor
 * torque, brake torque and steer angle have no field: without a live wheel their getters return 0
 * and their setters do nothing.
 */
#include "Runtime/Dynamics/WheelCollider.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Platform/PhysicsKit/PhysicsKitActor.h"
#include "Platform/PhysicsKit/PhysicsKitShape.h"
#include "Platform/PhysicsKit/PhysicsKitTypes.h"
#include "Platform/PhysicsKit/PhysicsKitWheel.h"
#include "Runtime/Dynamics/Rigidbody.h"
#include "Runtime/Camera/Renderers/MeshRenderer.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Math/FloatMath.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/LogAssert.h"

namespace WheelColliderDetail
{
// Lower bound for the scaled radius, the scaled travel and the mass. It keeps 1 / mass finite: a
// mass of 0 gives an inverse of about 100000.
const float kWheelMinimum = 0.00001f;

// memcpy gives the float exactly these bits; reading them through a cast float pointer would break
// the aliasing rules.
float WheelWakeCounter()
{
    const UInt32 bits = 0x3ECCCCCCu;
    float counter;
    memcpy(&counter, &bits, sizeof(counter));
    return counter;
}

WheelFrictionCurve MakeCurve(float a, float b, float c, float d, float e)
{
    WheelFrictionCurve curve;
    curve.extremumSlip = a, curve.extremumValue = b, curve.asymptoteSlip = c, curve.asymptoteValue = d, curve.stiffnessFactor = e;
    return curve;
}

// The two structs are separate types, so a member added to WheelFrictionCurve reaches the kit only
// if it is copied here too.
PhysicsKitTireFunctionDesc ToTire(const WheelFrictionCurve& c)
{
    PhysicsKitTireFunctionDesc t;
    t.extremumSlip = c.extremumSlip, t.extremumValue = c.extremumValue, t.asymptoteSlip = c.asymptoteSlip, t.asymptoteValue = c.asymptoteValue;
    t.stiffnessFactor = c.stiffnessFactor;
    return t;
}
} // namespace WheelColliderDetail

using namespace WheelColliderDetail;

// Calls Collider::Super instead of Super, which passes over Collider's own transfer step. That is
// why m_Enabled, which this class does not declare, is transferred here by hand.
template<class TransferFunction>
void WheelCollider::Transfer(TransferFunction& transfer)
{
    Collider::Super::Transfer(transfer);
    transfer.Transfer(m_Center, "m_Center");
    transfer.Transfer(m_Radius, "m_Radius", TransferMetaFlags(2048));
    transfer.Transfer(m_SuspensionDistance, "m_SuspensionDistance", TransferMetaFlags(2048));
    transfer.Transfer(m_SuspensionSpring, "m_SuspensionSpring", TransferMetaFlags(2048));
    transfer.Transfer(m_Mass, "m_Mass", TransferMetaFlags(2048));
    transfer.Transfer(m_ForwardFriction, "m_ForwardFriction");
    transfer.Transfer(m_SidewaysFriction, "m_SidewaysFriction");
    transfer.Transfer(m_Enabled, "m_Enabled", TransferMetaFlags(257));
    transfer.Align();
}

IMPLEMENT_OBJECT_SERIALIZE(WheelCollider)
IMPLEMENT_CLASS(WheelCollider)

WheelCollider::WheelCollider(MemLabelId label, ObjectCreationMode mode)
    : Super(label, mode), m_Center(0, 0, 0), m_Radius(1.0f), m_SuspensionDistance(0.1f), m_Mass(1.0f)
{
    m_SuspensionSpring.spring = 1;
    m_SuspensionSpring.damper = 0;
    m_SuspensionSpring.targetPosition = 0;
    // Differs from the curve in Reset, which has 20000 and 10000 with a stiffness of 1. The
    // products agree: 0.02 * 1000000 = 20000.
    m_ForwardFriction = m_SidewaysFriction = MakeCurve(1.0f, 0.02f, 2.0f, 0.01f, 1000000.0f);
}

// Writes the fields directly, so a live kit wheel keeps its old values until a later step such as
// AwakeAfterLoad or Create copies these over.
void WheelCollider::Reset()
{
    Super::Reset();
    m_Center = Vector3f(0, 0, 0);
    m_SuspensionSpring.spring = 1;
    m_SuspensionSpring.damper = 0;
    m_SuspensionSpring.targetPosition = 0;
    m_ForwardFriction = m_SidewaysFriction = MakeCurve(1, 20000, 2, 10000, 1);
    m_Radius = 1.0f;
    m_SuspensionDistance = 0.1f;
    m_Mass = 1.0f;
}

// Fits the wheel to the object's local bounds, or uses the default sizes when there are none.
// Going through the setters updates a live wheel at once. Mass and suspension spring stay as they
// are.
void WheelCollider::ContextualReset()
{
    AABB bounds;
    if (GetGameObject() != nullptr && CalculateLocalAABB(*GetGameObject(), bounds))
    {
        SetCenter(bounds.GetCenter());
        // An extent y of 0.5 gives a radius of 0.5 and a suspension travel of 0.05.
        SetRadius(bounds.GetExtent().y);
        SetSuspensionDistance(bounds.GetExtent().y * 0.1f);
    }
    else
    {
        SetCenter(Vector3f(0, 0, 0));
        SetRadius(1.0f);
        SetSuspensionDistance(0.1f);
    }
    SetForwardFriction(MakeCurve(1, 20000, 2, 10000, 1));
    SetSidewaysFriction(MakeCurve(1, 20000, 2, 10000, 1));
}

void WheelCollider::AwakeAfterLoad(int awakeMode)
{
    if (m_Shape != nullptr)
    {
        // The setters skip equal values: force each through.
        PhysicsKitWheel* wheel = GetKitWheel();
        wheel->desc.radius = GetScaledRadius();
        wheel->desc.suspensionTravel = GetScaledSuspensionDistance();
        wheel->desc.spring = m_SuspensionSpring.spring;
        wheel->desc.damper = m_SuspensionSpring.damper;
        wheel->desc.targetValue = m_SuspensionSpring.targetPosition;
        wheel->desc.longitudalTireForceFunction = ToTire(m_ForwardFriction);
        wheel->desc.lateralTireForceFunction = ToTire(m_SidewaysFriction);
        // A loaded mass has not passed through SetMass, so the lower bound is applied here as
        // well.
        wheel->desc.inverseWheelMass = 1.0f / std::max(kWheelMinimum, m_Mass);
        // Bit 8 is left out because the scaled sizes were written above; this refreshes the pose
        // and wakes the actor.
        TransformChanged(3);
    }
    Super::AwakeAfterLoad(awakeMode);
}

// Null means there is no live wheel; the setters then just store their field, and the next Create
// picks it up.
PhysicsKitWheel* WheelCollider::GetKitWheel() const
{
    return m_Shape != nullptr ? m_Shape->GetWheel() : nullptr;
}

// Only the y scale counts, and the sign is dropped: a radius of 0.5 under a y scale of -2 gives 1.
// A zero scale gives kWheelMinimum.
float WheelCollider::GetScaledRadius()
{
    return std::max(kWheelMinimum, std::fabs(GetColliderTransform().GetWorldScaleLossy().y * m_Radius));
}

float WheelCollider::GetScaledSuspensionDistance()
{
    return std::max(kWheelMinimum, std::fabs(GetColliderTransform().GetWorldScaleLossy().y * m_SuspensionDistance));
}

// Wakes the whole actor that carries the shape; without a shape it does nothing.
void WheelCollider::WakeUpWheel()
{
    if (m_Shape != nullptr)
        m_Shape->GetActor().WakeUp(WheelWakeCounter());
}

// Cleans up an existing shape first, even if no body is then found and creation is given up.
// Motor, brake and steer inputs are not copied into the new descriptor.
void WheelCollider::Create(Rigidbody* ignoreRigidbody)
{
    if (m_Shape != nullptr)
        Cleanup();
    PhysicsKitWheelDesc wheel;
    wheel.radius = GetScaledRadius();
    wheel.suspensionTravel = GetScaledSuspensionDistance();
    wheel.spring = m_SuspensionSpring.spring;
    wheel.damper = m_SuspensionSpring.damper;
    wheel.targetValue = m_SuspensionSpring.targetPosition;
    wheel.longitudalTireForceFunction = ToTire(m_ForwardFriction);
    wheel.lateralTireForceFunction = ToTire(m_SidewaysFriction);
    wheel.inverseWheelMass = 1.0f / std::max(kWheelMinimum, m_Mass);
    wheel.wheelFlags = 6;
    PhysicsKitShapeDesc desc;
    desc.type = kPhysicsKitShapeWheel;
    // Stores only the address, so the local wheel descriptor has to outlive the
    // CreateShapeFromDesc call.
    desc.wheel = &wheel;
    desc.dimensions[0] = wheel.radius;
    desc.materialIndex = 2;
    // Cleared ahead of the body check, so the flag is false even when no shape gets made.
    m_IsTrigger = false;
    if (FindAttachedRigidbody(ignoreRigidbody) == nullptr)
    {
        LogMessageString("WheelCollider requires an attached Rigidbody to function.", 0, __FILE__, __LINE__, kError, GetInstanceID());
        return;
    }
    CreateShapeFromDesc(desc, false, ignoreRigidbody);
}

// Recomputes both sizes from the unscaled fields, so repeated scale changes do not accumulate.
void WheelCollider::ScaleChanged()
{
    if (PhysicsKitWheel* wheel = GetKitWheel())
    {
        wheel->desc.radius = GetScaledRadius();
        wheel->desc.suspensionTravel = GetScaledSuspensionDistance();
        WakeUpWheel();
    }
}

bool WheelCollider::FetchPoseFromTransform(Transform& own, Transform& body, Vector3f& position, Quaternionf& rotation)
{
    return FetchPoseWithCenter(own, body, m_Center, position, rotation);
}

void WheelCollider::UpdateShapePose()
{
    UpdateShapePoseWithCenter(m_Center);
}

// Refreshes the pose, then the sizes if asked, then wakes the actor. Without a body the pose step
// is skipped, but the other two still run.
void WheelCollider::TransformChanged(int flags)
{
    if (m_Shape == nullptr)
        return;
    Rigidbody* body = GetRigidbody();
    if (body != nullptr)
    {
        Vector3f position;
        Quaternionf rotation;
        Transform& bodyTransform = *body->GetGameObject()->QueryComponent<Transform>();
        if (FetchPoseWithCenter(GetColliderTransform(), bodyTransform, m_Center, position, rotation))
            m_Shape->SetLocalPose(position.GetPtr(), rotation.GetPtr());
        else
            UpdateShapePoseWithCenter(m_Center);
    }
    // Callers that pass 3 do not set this bit and leave radius and travel alone.
    if (flags & 8)
        ScaleChanged();
    WakeUpWheel();
}

// The centre has no place in the wheel descriptor filled here; it reaches the kit through the
// shape's pose, hence TransformChanged.
void WheelCollider::SetCenter(const Vector3f& center)
{
    if (center == m_Center)
        return;
    m_Center = center;
    if (m_Shape != nullptr)
        TransformChanged(3);
}

// Stores the radius as given and sends the scaled one, so GetRadius returns what was set. An equal
// value returns early without waking the actor.
void WheelCollider::SetRadius(float radius)
{
    if (radius == m_Radius)
        return;
    m_Radius = radius;
    if (PhysicsKitWheel* wheel = GetKitWheel())
    {
        wheel->desc.radius = GetScaledRadius();
        WakeUpWheel();
    }
}

void WheelCollider::SetSuspensionDistance(float distance)
{
    if (distance == m_SuspensionDistance)
        return;
    m_SuspensionDistance = distance;
    if (PhysicsKitWheel* wheel = GetKitWheel())
    {
        wheel->desc.suspensionTravel = GetScaledSuspensionDistance();
        WakeUpWheel();
    }
}

void WheelCollider::SetSuspensionSpring(const JointSpring& spring)
{
    if (spring.spring == m_SuspensionSpring.spring && spring.damper == m_SuspensionSpring.damper && spring.targetPosition == m_SuspensionSpring.targetPosition)
        return;
    m_SuspensionSpring = spring;
    if (PhysicsKitWheel* wheel = GetKitWheel())
    {
        wheel->desc.spring = spring.spring;
        wheel->desc.damper = spring.damper;
        wheel->desc.targetValue = spring.targetPosition;
        WakeUpWheel();
    }
}

// The equality test sees the raw argument and the clamp follows it: setting 0 stores 0.00001, so
// m_Mass is above zero when it is inverted below.
void WheelCollider::SetMass(float mass)
{
    if (mass == m_Mass)
        return;
    m_Mass = std::max(kWheelMinimum, mass);
    if (PhysicsKitWheel* wheel = GetKitWheel())
    {
        wheel->desc.inverseWheelMass = 1.0f / m_Mass;
        WakeUpWheel();
    }
}

void WheelCollider::SetForwardFriction(const WheelFrictionCurve& curve)
{
    // The curve type defines only operator!=, so equality is written as its negation.
    if (!(curve != m_ForwardFriction))
        return;
    m_ForwardFriction = curve;
    if (PhysicsKitWheel* wheel = GetKitWheel())
    {
        wheel->desc.longitudalTireForceFunction = ToTire(curve);
        WakeUpWheel();
    }
}

void WheelCollider::SetSidewaysFriction(const WheelFrictionCurve& curve)
{
    if (!(curve != m_SidewaysFriction))
        return;
    m_SidewaysFriction = curve;
    if (PhysicsKitWheel* wheel = GetKitWheel())
    {
        wheel->desc.lateralTireForceFunction = ToTire(curve);
        WakeUpWheel();
    }
}

float WheelCollider::GetMotorTorque() const
{
    PhysicsKitWheel* wheel = GetKitWheel();
    return wheel != nullptr ? wheel->desc.motorTorque : 0;
}

// A NaN or infinite torque is dropped and the previous one kept, but the actor is woken either
// way.
void WheelCollider::SetMotorTorque(float torque)
{
    if (PhysicsKitWheel* wheel = GetKitWheel())
    {
        if (std::isfinite(torque))
            wheel->desc.motorTorque = torque;
        WakeUpWheel();
    }
}

float WheelCollider::GetBrakeTorque() const
{
    PhysicsKitWheel* wheel = GetKitWheel();
    return wheel != nullptr ? wheel->desc.brakeTorque : 0;
}

// Refuses negative values too: after 50, a call with -10 leaves 50 in place.
void WheelCollider::SetBrakeTorque(float torque)
{
    if (PhysicsKitWheel* wheel = GetKitWheel())
    {
        if (std::isfinite(torque) && torque >= 0)
            wheel->desc.brakeTorque = torque;
        WakeUpWheel();
    }
}

float WheelCollider::GetSteerAngle() const
{
    PhysicsKitWheel* wheel = GetKitWheel();
    return wheel != nullptr ? wheel->desc.steerAngle * 0.5f / kPI * 360.0f : 0;
}

// The kit holds radians: 90 / 360 * 2 * pi is about 1.5708, and GetSteerAngle reverses it. The
// angle is not wrapped or limited, so 450 is stored as about 7.854.
void WheelCollider::SetSteerAngle(float degrees)
{
    if (PhysicsKitWheel* wheel = GetKitWheel())
    {
        if (std::isfinite(degrees))
            wheel->desc.steerAngle = degrees / 360.0f * 2.0f * kPI;
        WakeUpWheel();
    }
}

// The contact shape serves as the grounded flag. GetGroundHit makes the same test, so it fills a
// hit just when this is true.
bool WheelCollider::IsGrounded() const
{
    PhysicsKitWheel* wheel = GetKitWheel();
    return wheel != nullptr && wheel->contactShape != nullptr;
}

// Converts radians per second to turns per minute and keeps the sign: 12.566 / 6.2832 * 60 is
// about 120.
float WheelCollider::GetRpm() const
{
    PhysicsKitWheel* wheel = GetKitWheel();
    return wheel != nullptr ? float(wheel->axleSpeed / 6.2831854820251465 * 60.0) : 0;
}

// On false the hit is left untouched, so its members must not be read.
bool WheelCollider::GetGroundHit(WheelGroundHit& hit) const
{
    PhysicsKitWheel* wheel = GetKitWheel();
    if (wheel == nullptr || wheel->contactShape == nullptr)
        return false;
    const PhysicsKitWheelContact& c = wheel->contact;
    hit.point = Vector3f(c.contactPoint[0], c.contactPoint[1], c.contactPoint[2]);
    hit.normal = Vector3f(c.contactNormal[0], c.contactNormal[1], c.contactNormal[2]);
    hit.forwardDir = Vector3f(c.longitudalDirection[0], c.longitudalDirection[1], c.longitudalDirection[2]);
    hit.sidewaysDir = Vector3f(c.lateralDirection[0], c.lateralDirection[1], c.lateralDirection[2]);
    hit.force = c.contactForce;
    hit.forwardSlip = c.longitudalSlip;
    hit.sidewaysSlip = c.lateralSlip;
    hit.collider = static_cast<Collider*>(wheel->contactShape->userData);
    return true;
}
