/*
 * Turns the component's settings, with angles in degrees, into a kit D6 joint and carries later
 * changes over to it. The members hold the lasting values: setters store first and then reach for
 * the kit joint, so a change made without one waits for the next Create. Motions, limits, drives
 * and projection travel through UpdateKitJoint, drive targets go straight to the joint, and
 * swapping bodies or changing axis space rebuilds it. Create and UpdateKitJoint share SetupD6Desc,
 * so both paths write the same settings.
 */
#include "Runtime/Dynamics/ConfigurableJoint.h"

#include <algorithm>
#include <utility>

#include "Platform/PhysicsKit/PhysicsKitJoint.h"
#include "Platform/PhysicsKit/PhysicsKitScene.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Dynamics/Rigidbody.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Math/FloatMath.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

namespace ConfigurableJointDetail
{

// A full turn of 360 degrees becomes 2 pi, so 90 gives 0.25 * 2 * pi, about 1.571.
float ConfigurableRadians(float degrees)
{
    return degrees / 360.0f * 2.0f * kPI;
}

// For angular limits alone: the linear limit is a distance and must not pass through the degree
// conversion.
PhysicsKitJointLimit ConfigurableAngularLimit(const SoftJointLimit& limit)
{
    PhysicsKitJointLimit kit;
    kit.value = ConfigurableRadians(limit.limit);
    kit.restitution = limit.bounciness;
    return kit;
}

PhysicsKitJointDrive ConfigurableDrive(const JointDrive& drive)
{
    PhysicsKitJointDrive kit;
    kit.driveType = drive.mode;
    kit.spring = drive.positionSpring;
    kit.damping = drive.positionDamper;
    kit.forceLimit = drive.maximumForce;
    return kit;
}

// The array is taken by reference with both sizes in its type, so only a full pair of
// three-component vectors, first index the side, is accepted.
template<class T>
void ConfigurableSwapSides(T (&values)[2][3])
{
    for (int i = 0; i < 3; ++i)
        std::swap(values[0][i], values[1][i]);
}
} // namespace ConfigurableJointDetail

using namespace ConfigurableJointDetail;

template<class TransferFunction>
void ConfigurableJoint::Transfer(TransferFunction& transfer)
{
    // The stored order is the order of these calls, and the strings are the names the values are
    // stored under, so neither can change without affecting existing data.
    Super::Transfer(transfer);
    transfer.Transfer(m_ConnectedBody, "m_ConnectedBody", TransferMetaFlags(2048));
    transfer.Transfer(m_Anchor, "m_Anchor", TransferMetaFlags(2048));
    transfer.Transfer(m_Axis, "m_Axis", TransferMetaFlags(2048));
    transfer.Transfer(m_SecondaryAxis, "m_SecondaryAxis");
    transfer.Transfer(m_XMotion, "m_XMotion");
    transfer.Transfer(m_YMotion, "m_YMotion");
    transfer.Transfer(m_ZMotion, "m_ZMotion");
    transfer.Transfer(m_AngularXMotion, "m_AngularXMotion");
    transfer.Transfer(m_AngularYMotion, "m_AngularYMotion");
    transfer.Transfer(m_AngularZMotion, "m_AngularZMotion");
    transfer.Transfer(m_LinearLimit, "m_LinearLimit");
    transfer.Transfer(m_LowAngularXLimit, "m_LowAngularXLimit");
    transfer.Transfer(m_HighAngularXLimit, "m_HighAngularXLimit");
    transfer.Transfer(m_AngularYLimit, "m_AngularYLimit");
    transfer.Transfer(m_AngularZLimit, "m_AngularZLimit");
    transfer.Transfer(m_TargetPosition, "m_TargetPosition");
    transfer.Transfer(m_TargetVelocity, "m_TargetVelocity");
    transfer.Transfer(m_XDrive, "m_XDrive");
    transfer.Transfer(m_YDrive, "m_YDrive");
    transfer.Transfer(m_ZDrive, "m_ZDrive");
    transfer.Transfer(m_TargetRotation, "m_TargetRotation");
    transfer.Transfer(m_TargetAngularVelocity, "m_TargetAngularVelocity");
    transfer.Transfer(m_RotationDriveMode, "m_RotationDriveMode");
    transfer.Transfer(m_AngularXDrive, "m_AngularXDrive");
    transfer.Transfer(m_AngularYZDrive, "m_AngularYZDrive");
    transfer.Transfer(m_SlerpDrive, "m_SlerpDrive");
    transfer.Transfer(m_ProjectionMode, "m_ProjectionMode");
    transfer.Transfer(m_ProjectionDistance, "m_ProjectionDistance");
    transfer.Transfer(m_ProjectionAngle, "m_ProjectionAngle");
    transfer.Transfer(m_ConfiguredInWorldSpace, "m_ConfiguredInWorldSpace");
    transfer.Transfer(m_SwapBodies, "m_SwapBodies");
    // The two bools just before can leave the stream off its alignment; this restores it ahead of
    // the floats.
    transfer.Align();
    transfer.Transfer(m_BreakForce, "m_BreakForce");
    transfer.Transfer(m_BreakTorque, "m_BreakTorque");
}

IMPLEMENT_OBJECT_SERIALIZE(ConfigurableJoint)
IMPLEMENT_CLASS(ConfigurableJoint)

ConfigurableJoint::ConfigurableJoint(MemLabelId label, ObjectCreationMode mode)
    : Super(label, mode), m_SecondaryAxis(0, 1, 0), m_XMotion(2), m_YMotion(2), m_ZMotion(2), m_AngularXMotion(2), m_AngularYMotion(2), m_AngularZMotion(2),
      m_Motions{ &m_XMotion, &m_YMotion, &m_ZMotion, &m_AngularXMotion, &m_AngularYMotion, &m_AngularZMotion }, m_LinearLimit{ 0, 0, 0, 0 },
      m_LowAngularXLimit{ 0, 0, 0, 0 }, m_HighAngularXLimit{ 0, 0, 0, 0 }, m_AngularYLimit{ 0, 0, 0, 0 }, m_AngularZLimit{ 0, 0, 0, 0 },
      m_TargetPosition(0, 0, 0), m_TargetVelocity(0, 0, 0), m_XDrive{ 0, 0, 0, 3.402823e+38f }, m_YDrive(m_XDrive), m_ZDrive(m_XDrive),
      m_TargetRotation(0, 0, 0, 1), m_TargetAngularVelocity(0, 0, 0), m_RotationDriveMode(0), m_AngularXDrive(m_XDrive), m_AngularYZDrive(m_XDrive),
      m_SlerpDrive(m_XDrive), m_ProjectionMode(0), m_ProjectionDistance(0.1f), m_ProjectionAngle(5), m_ConfiguredInWorldSpace(false), m_SwapBodies(false)
{
}

// Repeats the constructor's defaults for this class: six free motions, zero limits and drives,
// identity target rotation. It changes members only and sends nothing to a kit joint here.
void ConfigurableJoint::Reset()
{
    Super::Reset();
    m_SecondaryAxis = Vector3f(0, 1, 0);
    for (int* motion : m_Motions)
        *motion = 2;
    m_LinearLimit = m_LowAngularXLimit = m_HighAngularXLimit = m_AngularYLimit = m_AngularZLimit = SoftJointLimit{ 0, 0, 0, 0 };
    // The force limit is about the largest finite float, so a drive is in effect uncapped until a
    // smaller maximum is set.
    m_XDrive = m_YDrive = m_ZDrive = m_AngularXDrive = m_AngularYZDrive = m_SlerpDrive = JointDrive{ 0, 0, 0, 3.402823e+38f };
    m_RotationDriveMode = 0;
    m_ProjectionMode = 0;
    m_ProjectionDistance = 0.1f;
    m_ProjectionAngle = 5;
    m_ConfiguredInWorldSpace = false;
    m_SwapBodies = false;
    m_TargetPosition = m_TargetVelocity = m_TargetAngularVelocity = Vector3f(0, 0, 0);
    m_TargetRotation = Quaternionf(0, 0, 0, 1);
}

// Yields the anchor and two perpendicular directions in world space. The world-space flag concerns
// the two axes only; the anchor is taken as local to the transform in both cases.
void ConfigurableJoint::CalculateWorldFrame(Vector3f& anchor, Vector3f& axis, Vector3f& normal)
{
    Transform& transform = *GetGameObject()->QueryComponent<Transform>();
    axis = m_Axis;
    // Compares the squared length, so the cutoff is a length of about 0.0032: (0.003, 0, 0) gives
    // 0.000009 and is replaced by the x axis, while (0.004, 0, 0) gives 0.000016 and is kept. A
    // near-zero axis has no usable direction to normalize.
    if (axis.x * axis.x + axis.y * axis.y + axis.z * axis.z < 0.00001f)
        axis = Vector3f(1, 0, 0);
    normal = m_SecondaryAxis;
    // The axis goes first and keeps its direction; the secondary axis is bent to be perpendicular
    // to it.
    OrthoNormalize(&axis, &normal);
    anchor = transform.TransformPoint(m_Anchor);
    if (!m_ConfiguredInWorldSpace)
    {
        axis = transform.TransformDirection(axis);
        normal = transform.TransformDirection(normal);
    }
}

// Writes the D6 settings and leaves the bodies and local frames in the descriptor alone.
// UpdateKitJoint depends on that, as it fills the descriptor from the live joint and has only the
// settings replaced.
void ConfigurableJoint::SetupD6Desc(PhysicsKitJointDesc& desc) const
{
    desc.type = kPhysicsKitJointD6;
    // m_Motions lists x, y, z, then angular x, y, z, and its index is used unchanged as the kit's
    // motion index.
    for (int i = 0; i < 6; ++i)
        desc.motions[i] = *m_Motions[i];
    desc.linearLimit.value = m_LinearLimit.limit;
    desc.linearLimit.restitution = m_LinearLimit.bounciness;
    // Angular y goes to swing 1, angular z to swing 2 and angular x to twist, the same split the
    // angular drives follow below.
    desc.swing1Limit = ConfigurableAngularLimit(m_AngularYLimit);
    desc.swing2Limit = ConfigurableAngularLimit(m_AngularZLimit);
    desc.twistLimit.low = ConfigurableAngularLimit(m_LowAngularXLimit);
    desc.twistLimit.high = ConfigurableAngularLimit(m_HighAngularXLimit);
    // Keeps low at or below high whichever way round they were set. Low 30 and high -20 degrees
    // become low -0.349 and high 0.524 radians, each end taking its restitution along. The members
    // keep the order they were given.
    if (desc.twistLimit.low.value > desc.twistLimit.high.value)
        std::swap(desc.twistLimit.low, desc.twistLimit.high);
    desc.xDrive = ConfigurableDrive(m_XDrive);
    desc.yDrive = ConfigurableDrive(m_YDrive);
    desc.zDrive = ConfigurableDrive(m_ZDrive);
    desc.swingDrive = ConfigurableDrive(m_AngularYZDrive);
    desc.twistDrive = ConfigurableDrive(m_AngularXDrive);
    desc.slerpDrive = ConfigurableDrive(m_SlerpDrive);
    desc.projectionMode = m_ProjectionMode;
    desc.projectionDistance = m_ProjectionDistance;
    desc.projectionAngle = ConfigurableRadians(m_ProjectionAngle);
    // Any non-zero mode selects the slerp drive. The swing, twist and slerp drives are filled in
    // regardless, so changing the mode needs no other setting to be sent again.
    desc.d6Flags = m_RotationDriveMode != 0 ? kPhysicsKitD6SlerpDrive : 0;
    for (int i = 0; i < 3; ++i)
    {
        desc.driveAngularVelocity[i] = m_TargetAngularVelocity[i];
        desc.driveLinearVelocity[i] = m_TargetVelocity[i];
        desc.drivePosition[i] = m_TargetPosition[i];
    }
    for (int i = 0; i < 4; ++i)
        desc.driveOrientation[i] = m_TargetRotation.GetPtr()[i];
}

// Builds the kit joint, or reloads the one already there. The order matters: the live state is
// read back first, then the members overwrite the settings, and local frames are worked out only
// when no simulating joint supplied them.
void ConfigurableJoint::Create()
{
    if (!CanCreate())
        return;
    PhysicsKitJointDesc desc;
    desc.type = kPhysicsKitJointD6;
    // Noted before the descriptor is touched, as it decides below whether the frames are computed
    // afresh.
    bool readBack = m_Joint != nullptr && m_Joint->GetState() == kPhysicsKitJointSimulating;
    ReadBackLiveDesc(desc);
    SetupD6Desc(desc);
    FinalizeJointDesc(desc, m_SwapBodies);
    if (m_Joint == nullptr || !readBack)
    {
        SetupLocalFrames(desc, 3);
        // SetupLocalFrames fills the sides unswapped, so anchors, axes and normals trade places
        // here to match the swapped bodies requested from FinalizeJointDesc. Frames taken from a
        // simulating joint skip this, since a second exchange would undo the first.
        if (m_SwapBodies)
        {
            ConfigurableSwapSides(desc.localAnchor);
            ConfigurableSwapSides(desc.localAxis);
            ConfigurableSwapSides(desc.localNormal);
        }
    }
    if (m_Joint != nullptr)
    {
        m_Joint->LoadFromDesc(desc);
        // A joint that is not broken after loading is kept. A broken one is released, and the same
        // descriptor then creates its replacement.
        if (m_Joint->GetState() != kPhysicsKitJointBroken)
            return;
        GetDynamicsScene()->ReleaseJoint(m_Joint);
        m_Joint = nullptr;
    }
    m_Joint = GetDynamicsScene()->CreateJoint(desc);
}

// Round trip for a changed setting: save the live descriptor, overwrite its D6 part, load it back.
// What SetupD6Desc does not write returns as it was saved. Without a simulating joint nothing
// happens, and the member holds the value for Create.
void ConfigurableJoint::UpdateKitJoint()
{
    if (m_Joint == nullptr || m_Joint->GetState() != kPhysicsKitJointSimulating)
        return;
    PhysicsKitJointDesc desc;
    m_Joint->SaveToDesc(desc);
    SetupD6Desc(desc);
    m_Joint->LoadFromDesc(desc);
}

void ConfigurableJoint::SetSecondaryAxis(const Vector3f& axis)
{
    m_SecondaryAxis = axis;
    PhysicsKitJointDesc desc;
    UpdateLiveFrames(desc, 1);
}

// An index outside 0 to 5 is ignored. SetMotion(3, 1) writes m_AngularXMotion through the pointer
// table and makes angular x limited.
void ConfigurableJoint::SetMotion(int index, int motion)
{
    if (index < 0 || index >= 6)
        return;
    *m_Motions[index] = motion;
    UpdateKitJoint();
}

void ConfigurableJoint::SetLinearLimit(const SoftJointLimit& limit)
{
    m_LinearLimit = limit;
    UpdateKitJoint();
}

void ConfigurableJoint::SetLowAngularXLimit(const SoftJointLimit& limit)
{
    m_LowAngularXLimit = limit;
    UpdateKitJoint();
}

void ConfigurableJoint::SetHighAngularXLimit(const SoftJointLimit& limit)
{
    m_HighAngularXLimit = limit;
    UpdateKitJoint();
}

void ConfigurableJoint::SetAngularYLimit(const SoftJointLimit& limit)
{
    m_AngularYLimit = limit;
    UpdateKitJoint();
}

void ConfigurableJoint::SetAngularZLimit(const SoftJointLimit& limit)
{
    m_AngularZLimit = limit;
    UpdateKitJoint();
}

void ConfigurableJoint::SetXDrive(const JointDrive& drive)
{
    m_XDrive = drive;
    UpdateKitJoint();
}

void ConfigurableJoint::SetSlerpDrive(const JointDrive& drive)
{
    m_SlerpDrive = drive;
    UpdateKitJoint();
}

void ConfigurableJoint::SetRotationDriveMode(int mode)
{
    m_RotationDriveMode = mode;
    UpdateKitJoint();
}

// The four drive targets skip the descriptor round trip and call the joint directly, which spares
// a full save and load when they change often. The member is stored as well, because SetupD6Desc
// writes it again on each later update.
void ConfigurableJoint::SetTargetRotation(const Quaternionf& rotation)
{
    m_TargetRotation = rotation;
    if (m_Joint != nullptr)
        m_Joint->SetDriveOrientation(m_TargetRotation.GetPtr());
}

void ConfigurableJoint::SetTargetPosition(const Vector3f& position)
{
    m_TargetPosition = position;
    if (m_Joint != nullptr)
        m_Joint->SetDrivePosition(position.GetPtr());
}

void ConfigurableJoint::SetTargetVelocity(const Vector3f& velocity)
{
    m_TargetVelocity = velocity;
    if (m_Joint != nullptr)
        m_Joint->SetDriveLinearVelocity(velocity.GetPtr());
}

void ConfigurableJoint::SetTargetAngularVelocity(const Vector3f& velocity)
{
    m_TargetAngularVelocity = velocity;
    if (m_Joint != nullptr)
        m_Joint->SetDriveAngularVelocity(velocity.GetPtr());
}

// Frames depend on which body is which, and Create would keep those of a simulating joint, so the
// old joint is cleaned up first. An inactive component stays without a new one.
void ConfigurableJoint::SetSwapBodies(bool swap)
{
    m_SwapBodies = swap;
    Cleanup();
    if (IsActive())
        Create();
}

void ConfigurableJoint::SetConfiguredInWorldSpace(bool world)
{
    m_ConfiguredInWorldSpace = world;
    Cleanup();
    if (IsActive())
        Create();
}

// An index out of range falls back to the x drive, so the result is never null. SetDrive must
// therefore check the index itself, or a bad one would overwrite m_XDrive.
const JointDrive* ConfigurableJoint::DriveAt(int index) const
{
    const JointDrive* drives[6] = { &m_XDrive, &m_YDrive, &m_ZDrive, &m_AngularXDrive, &m_AngularYZDrive, &m_SlerpDrive };
    return drives[index >= 0 && index < 6 ? index : 0];
}

// Falls back to the linear limit for an index outside 0 to 4, so SetLimit makes its own range
// check before writing.
const SoftJointLimit* ConfigurableJoint::LimitAt(int index) const
{
    const SoftJointLimit* limits[5] = { &m_LinearLimit, &m_LowAngularXLimit, &m_HighAngularXLimit, &m_AngularYLimit, &m_AngularZLimit };
    return limits[index >= 0 && index < 5 ? index : 0];
}

// Casting const away is valid because DriveAt points into this object, which is not const here.
void ConfigurableJoint::SetDrive(int index, const JointDrive& drive)
{
    if (index < 0 || index >= 6)
        return;
    *const_cast<JointDrive*>(DriveAt(index)) = drive;
    UpdateKitJoint();
}

void ConfigurableJoint::SetLimit(int index, const SoftJointLimit& limit)
{
    if (index < 0 || index >= 5)
        return;
    *const_cast<SoftJointLimit*>(LimitAt(index)) = limit;
    UpdateKitJoint();
}

void ConfigurableJoint::SetProjectionMode(int mode)
{
    m_ProjectionMode = mode;
    UpdateKitJoint();
}

void ConfigurableJoint::SetProjectionDistance(float distance)
{
    m_ProjectionDistance = distance;
    UpdateKitJoint();
}

// The angle stays in degrees in the member and becomes radians in SetupD6Desc.
void ConfigurableJoint::SetProjectionAngle(float angle)
{
    m_ProjectionAngle = angle;
    UpdateKitJoint();
}
