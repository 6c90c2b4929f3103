/*
 * Builds a six-axis kit joint that holds its anchor and limits twist and swing, and keeps it in
 * step with the component's fields. Create fills a whole description; the setters for axes,
 * anchor, limits and drive store their value first, then patch a live joint's description through
 * UpdateLive. CalculateWorldFrame also leaves behind m_RotationOffset, which SetTargetRotation
 * uses to turn a target rotation into a drive orientation, so the frame has to be computed before
 * a target is set.
 */
#include "Runtime/Dynamics/CharacterJoint.h"

#include <algorithm>
#include <utility>

#include "Platform/PhysicsKit/PhysicsKitJoint.h"
#include "Runtime/Dynamics/Rigidbody.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Math/FloatMath.h"
#include "Runtime/Math/Matrix3x3.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

namespace CharacterJointDetail
{

// Degrees become radians: 180 gives about 3.1416, and the default high twist of 70 gives about
// 1.2217.
PhysicsKitJointLimit CharacterJointKitLimit(const SoftJointLimit& limit)
{
    PhysicsKitJointLimit kit;
    kit.value = limit.limit / 360.0f * 2.0f * kPI;
    kit.restitution = limit.bounciness;
    return kit;
}

PhysicsKitJointDrive CharacterJointKitDrive(const JointDrive& drive)
{
    PhysicsKitJointDrive kit;
    kit.driveType = drive.mode;
    kit.spring = drive.positionSpring;
    kit.damping = drive.positionDamper;
    kit.forceLimit = drive.maximumForce;
    return kit;
}

// The first three slots are the linear motions, the last three the angular ones. UpdateLive
// applies this again to a description read back from the kit, so a patched joint keeps its ball
// and socket form.
void CharacterJointLimitAngularMotions(PhysicsKitJointDesc& desc)
{
    for (int i = 0; i < 3; ++i)
    {
        desc.motions[i] = kPhysicsKitMotionLocked;
        desc.motions[3 + i] = kPhysicsKitMotionLimited;
    }
}
} // namespace CharacterJointDetail

using namespace CharacterJointDetail;

// The quoted names are the keys of the saved data, so renaming one loses the stored value. The
// rotation drive and both targets are not transferred, so saved data carries no values for them.
template<class TransferFunction>
void CharacterJoint::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_ConnectedBody, "m_ConnectedBody", TransferMetaFlags(2048));
    transfer.Transfer(m_Anchor, "m_Anchor", TransferMetaFlags(2048));
    transfer.Transfer(m_Axis, "m_Axis", TransferMetaFlags(2048));
    transfer.Transfer(m_SwingAxis, "m_SwingAxis");
    transfer.Transfer(m_LowTwistLimit, "m_LowTwistLimit");
    transfer.Transfer(m_HighTwistLimit, "m_HighTwistLimit");
    transfer.Transfer(m_Swing1Limit, "m_Swing1Limit");
    transfer.Transfer(m_Swing2Limit, "m_Swing2Limit");
    transfer.Transfer(m_BreakForce, "m_BreakForce");
    transfer.Transfer(m_BreakTorque, "m_BreakTorque");
}

IMPLEMENT_OBJECT_SERIALIZE(CharacterJoint)
IMPLEMENT_CLASS(CharacterJoint)

CharacterJoint::CharacterJoint(MemLabelId label, ObjectCreationMode mode)
    : Super(label, mode), m_TargetRotation(0, 0, 0, 1), m_TargetAngularVelocity(0, 0, 0), m_RotationOffset(0, 0, 0, 1), m_SwingAxis(0, 1, 0),
      m_RotationDrive{ 0, 0, 0, 0 }, m_LowTwistLimit{ 0, 0, 0, 0 }, m_HighTwistLimit{ 0, 0, 0, 0 }, m_Swing1Limit{ 0, 0, 0, 0 }, m_Swing2Limit{ 0, 0, 0, 0 }
{
}

void CharacterJoint::Reset()
{
    Super::Reset();
    m_RotationDrive.positionSpring = 50;
    m_RotationDrive.positionDamper = 5;
    m_RotationDrive.maximumForce = 20;
    m_LowTwistLimit = SoftJointLimit{ -20, 0, 0, 0 };
    m_HighTwistLimit = SoftJointLimit{ 70, 0, 0, 0 };
    m_Swing1Limit = SoftJointLimit{ 40, 0, 0, 0 };
    m_Swing2Limit = SoftJointLimit{ 0, 0, 0, 0 };
}

// Twist is signed and swing is not: a twist of 200 becomes 180, while a swing of -5 becomes 0. A
// low twist above the high one passes here and is put in order by WriteLimits.
void CharacterJoint::CheckConsistency()
{
    Super::CheckConsistency();
    m_LowTwistLimit.limit = std::min(180.0f, std::max(-180.0f, m_LowTwistLimit.limit));
    m_HighTwistLimit.limit = std::min(180.0f, std::max(-180.0f, m_HighTwistLimit.limit));
    m_Swing1Limit.limit = std::min(180.0f, std::max(0.0f, m_Swing1Limit.limit));
    m_Swing2Limit.limit = std::min(180.0f, std::max(0.0f, m_Swing2Limit.limit));
}

// Returns the joint frame in world space and, as a side effect, refreshes m_RotationOffset.
void CharacterJoint::CalculateWorldFrame(Vector3f& anchor, Vector3f& axis, Vector3f& normal)
{
    Transform& transform = *GetGameObject()->QueryComponent<Transform>();
    axis = m_Axis;
    // Compares the squared length, so an axis shorter than about 0.003 counts as zero and is
    // replaced by x, because it gives no usable direction to normalize.
    if (axis.x * axis.x + axis.y * axis.y + axis.z * axis.z < 0.00001f)
        axis = Vector3f(1, 0, 0);
    normal = m_SwingAxis;
    // The swing axis need not be perpendicular to the axis; this makes it so, and the cross
    // product below relies on that for a unit binormal.
    OrthoNormalize(&axis, &normal);
    anchor = transform.TransformPoint(m_Anchor);
    axis = transform.TransformDirection(axis);
    normal = transform.TransformDirection(normal);
    Vector3f binormal = Cross(axis, normal);
    Matrix3x3f rows(axis.x, axis.y, axis.z, normal.x, normal.y, normal.z, binormal.x, binormal.y, binormal.z);
    Quaternionf q;
    MatrixToQuaternion(rows, q);
    // With an unrotated object, axis x and normal y, the binormal is z, the matrix is the identity
    // and so is the offset.
    m_RotationOffset = q * Conjugate(transform.GetRotation());
}

void CharacterJoint::WriteLimits(PhysicsKitJointDesc& desc) const
{
    desc.twistLimit.low = CharacterJointKitLimit(m_LowTwistLimit);
    desc.twistLimit.high = CharacterJointKitLimit(m_HighTwistLimit);
    // A low of 30 and a high of -10 reach the kit as -10 and 30. The swap happens in the
    // description, so the fields still return what was set.
    if (desc.twistLimit.low.value > desc.twistLimit.high.value)
        std::swap(desc.twistLimit.low, desc.twistLimit.high);
    desc.swing1Limit = CharacterJointKitLimit(m_Swing1Limit);
    desc.swing2Limit = CharacterJointKitLimit(m_Swing2Limit);
}

void CharacterJoint::WriteDrives(PhysicsKitJointDesc& desc) const
{
    desc.swingDrive = desc.twistDrive = desc.slerpDrive = CharacterJointKitDrive(m_RotationDrive);
}

// The read-back comes first so that the fields written after it win over the values it brings in.
// Nothing is built when CanCreate refuses.
void CharacterJoint::Create()
{
    if (!CanCreate())
        return;
    PhysicsKitJointDesc desc;
    desc.type = kPhysicsKitJointD6;
    ReadBackLiveDesc(desc);
    CharacterJointLimitAngularMotions(desc);
    WriteLimits(desc);
    WriteDrives(desc);
    desc.d6Flags = kPhysicsKitD6SlerpDrive;
    desc.driveAngularVelocity[0] = m_TargetAngularVelocity.x;
    desc.driveAngularVelocity[1] = m_TargetAngularVelocity.y;
    desc.driveAngularVelocity[2] = m_TargetAngularVelocity.z;
    SetupLocalFrames(desc, 3);
    FinalizeJointDesc(desc, false);
    CreateOrLoad(desc);
    // The drive starts with the object's current rotation as its target, replacing any earlier
    // target. It comes last because SetTargetRotation does nothing until the joint exists.
    SetTargetRotation(GetGameObject()->QueryComponent<Transform>()->GetRotation());
}

// Without a joint this does nothing; the stored field is then picked up by the next Create. The
// patch reads members, so a setter must assign its field before calling.
template<class Patch>
void CharacterJoint::UpdateLive(Patch patch)
{
    if (m_Joint == nullptr)
        return;
    PhysicsKitJointDesc desc;
    m_Joint->SaveToDesc(desc);
    CharacterJointLimitAngularMotions(desc);
    patch(desc);
    m_Joint->LoadFromDesc(desc);
}

void CharacterJoint::SetAxis(const Vector3f& axis)
{
    m_Axis = axis;
    if (IsActive())
        UpdateLive([this](PhysicsKitJointDesc& desc) { SetupLocalFrames(desc, 1); });
}

void CharacterJoint::SetAnchor(const Vector3f& anchor)
{
    m_Anchor = anchor;
    if (IsActive())
        UpdateLive([this](PhysicsKitJointDesc& desc) { SetupLocalFrames(desc, 2); });
}

void CharacterJoint::SetSwingAxis(const Vector3f& axis)
{
    m_SwingAxis = axis;
    if (IsActive())
        UpdateLive([this](PhysicsKitJointDesc& desc) { SetupLocalFrames(desc, 1); });
}

// Rewrites both twist ends, since a new low value can change which of the two is the smaller.
void CharacterJoint::SetLowTwistLimit(const SoftJointLimit& limit)
{
    m_LowTwistLimit = limit;
    UpdateLive([this](PhysicsKitJointDesc& desc) { WriteLimits(desc); });
}

void CharacterJoint::SetHighTwistLimit(const SoftJointLimit& limit)
{
    m_HighTwistLimit = limit;
    UpdateLive([this](PhysicsKitJointDesc& desc) { WriteLimits(desc); });
}

void CharacterJoint::SetSwing1Limit(const SoftJointLimit& limit)
{
    m_Swing1Limit = limit;
    UpdateLive([this](PhysicsKitJointDesc& desc) { desc.swing1Limit = CharacterJointKitLimit(m_Swing1Limit); });
}

void CharacterJoint::SetSwing2Limit(const SoftJointLimit& limit)
{
    m_Swing2Limit = limit;
    UpdateLive([this](PhysicsKitJointDesc& desc) { desc.swing2Limit = CharacterJointKitLimit(m_Swing2Limit); });
}

void CharacterJoint::SetRotationDrive(const JointDrive& drive)
{
    m_RotationDrive = drive;
    UpdateLive([this](PhysicsKitJointDesc& desc) { WriteDrives(desc); });
}

// Without a joint the call returns before storing, so GetTargetRotation keeps the previous value.
void CharacterJoint::SetTargetRotation(const Quaternionf& rotation)
{
    if (m_Joint == nullptr)
        return;
    m_TargetRotation = NormalizeSafe(rotation);
    // Conjugating by the offset carries the inverse of the target into the joint's frame; an
    // identity target gives an identity drive.
    Quaternionf drive = m_RotationOffset * Conjugate(m_TargetRotation) * Conjugate(m_RotationOffset);
    m_Joint->SetDriveOrientation(drive.GetPtr());
}

// Unlike the target rotation this is stored even without a joint, and Create copies it into the
// description.
void CharacterJoint::SetTargetAngularVelocity(const Vector3f& velocity)
{
    m_TargetAngularVelocity = velocity;
    if (m_Joint != nullptr)
        m_Joint->SetDriveAngularVelocity(velocity.GetPtr());
}
