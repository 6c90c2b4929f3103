/*
 * Declares a ball and socket joint together with the limit and drive structures that scripts and
 * saved data share with it. Values are kept in script units and converted when a kit description
 * is written, so the getters return what was stored and not what the kit holds.
 */
#pragma once

#include "Runtime/Dynamics/Joint.h"
#include "Runtime/Math/Quaternion.h"

// Degrees; laid out as the script structure of the same name.
struct SoftJointLimit
{
    static const char* GetTypeString() { return "SoftJointLimit"; }
    static constexpr bool MightContainPPtr() { return false; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(limit, "limit", 2048);
        transfer.Transfer(bounciness, "bounciness", 2048);
        transfer.Transfer(spring, "spring", 2048);
        transfer.Transfer(damper, "damper", 2048);
    }

    // First on purpose: Reset fills these structures by position, as in { -20, 0, 0, 0 }.
    float limit;
    float bounciness;
    float spring;
    float damper;
};

// One drive serves swing, twist and slerp alike, copied field by field into the kit's drive.
struct JointDrive
{
    static const char* GetTypeString() { return "JointDrive"; }
    static constexpr bool MightContainPPtr() { return false; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.SetVersion(2);
        transfer.Transfer(mode, "mode", 2048);
        transfer.Transfer(positionSpring, "positionSpring", 2048);
        transfer.Transfer(positionDamper, "positionDamper", 2048);
        transfer.Transfer(maximumForce, "maximumForce", 2048);
    }

    // Passed unconverted as the kit's drive type, so the numbers must be the kit's own.
    int mode;
    float positionSpring;
    float positionDamper;
    float maximumForce;
};

// A ball and socket: twist about the axis between two limits, swing within two more, and a
// rotation drive towards a target rotation.
class CharacterJoint : public Joint
{
    REGISTER_DERIVED_CLASS(CharacterJoint, Joint)
    DECLARE_OBJECT_SERIALIZE(CharacterJoint)

public:
    // Leaves limits and drive at zero; the working defaults come from Reset.
    CharacterJoint(MemLabelId label, ObjectCreationMode mode);

    void Reset() override;
    void CheckConsistency() override;
    void Create() override;
    void SetAxis(const Vector3f& axis) override;
    void SetAnchor(const Vector3f& anchor) override;
    // Also updates m_RotationOffset, so it is more than a query.
    void CalculateWorldFrame(Vector3f& anchor, Vector3f& axis, Vector3f& normal) override;
    virtual void SetSwingAxis(const Vector3f& axis);

    const Vector3f& GetSwingAxis() const { return m_SwingAxis; }
    const SoftJointLimit& GetLowTwistLimit() const { return m_LowTwistLimit; }
    void SetLowTwistLimit(const SoftJointLimit& limit);
    const SoftJointLimit& GetHighTwistLimit() const { return m_HighTwistLimit; }
    void SetHighTwistLimit(const SoftJointLimit& limit);
    const SoftJointLimit& GetSwing1Limit() const { return m_Swing1Limit; }
    void SetSwing1Limit(const SoftJointLimit& limit);
    const SoftJointLimit& GetSwing2Limit() const { return m_Swing2Limit; }
    void SetSwing2Limit(const SoftJointLimit& limit);
    const JointDrive& GetRotationDrive() const { return m_RotationDrive; }
    void SetRotationDrive(const JointDrive& drive);
    const Quaternionf& GetTargetRotation() const { return m_TargetRotation; }
    void SetTargetRotation(const Quaternionf& rotation);
    const Vector3f& GetTargetAngularVelocity() const { return m_TargetAngularVelocity; }
    void SetTargetAngularVelocity(const Vector3f& velocity);

private:
    void WriteLimits(PhysicsKitJointDesc& desc) const;
    void WriteDrives(PhysicsKitJointDesc& desc) const;
    // A live joint's description with the angular motions limited, patched and loaded again.
    template<class Patch>
    void UpdateLive(Patch patch);

    // Normalized when set; Create overwrites it with the object's current rotation.
    Quaternionf m_TargetRotation;
    Vector3f m_TargetAngularVelocity;
    // Derived from the joint frame and the transform's rotation, and not saved.
    Quaternionf m_RotationOffset;
    // May be at any angle to the axis, as CalculateWorldFrame orthogonalizes a copy.
    Vector3f m_SwingAxis;
    JointDrive m_RotationDrive;
    // May exceed the high limit; the two are ordered on their way to the kit.
    SoftJointLimit m_LowTwistLimit;
    SoftJointLimit m_HighTwistLimit;
    SoftJointLimit m_Swing1Limit;
    SoftJointLimit m_Swing2Limit;
};

int RegisterClass_CharacterJoint();
