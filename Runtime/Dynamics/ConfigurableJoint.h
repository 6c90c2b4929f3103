/*
 * Declares a joint component whose settings are plain members that are copied into a kit
 * descriptor when the joint is created or changed. Getters read the members and not the kit, so
 * they answer the same with or without a live joint. Motions, drives and limits can also be
 * reached by index, through a pointer table for motions and lookup functions for the other two.
 * The index orders given beside those accessors must agree with the tables in the source file.
 */
#pragma once

#include "Runtime/Dynamics/CharacterJoint.h"

// The kit's six-axis joint setting for setting: a motion, limits and drives per axis, drive
// targets, world-space axes and swapped bodies.
class ConfigurableJoint : public Joint
{
    REGISTER_DERIVED_CLASS(ConfigurableJoint, Joint)
    DECLARE_OBJECT_SERIALIZE(ConfigurableJoint)

public:
    ConfigurableJoint(MemLabelId label, ObjectCreationMode mode);

    void Reset() override;
    void Create() override;
    // Supplies the world-space anchor and axes, using the secondary axis as well as the main one.
    void CalculateWorldFrame(Vector3f& anchor, Vector3f& axis, Vector3f& normal) override;
    // Changes the frames and not the D6 settings, so it updates live frames where most setters
    // here rewrite the descriptor.
    virtual void SetSecondaryAxis(const Vector3f& axis);

    // Motions: 0 locked, 1 limited, 2 free; x, y, z, then angular x, y, z.
    int GetMotion(int index) const { return *m_Motions[index]; }
    void SetMotion(int index, int motion);
    const SoftJointLimit& GetLinearLimit() const { return m_LinearLimit; }
    void SetLinearLimit(const SoftJointLimit& limit);
    void SetLowAngularXLimit(const SoftJointLimit& limit);
    void SetHighAngularXLimit(const SoftJointLimit& limit);
    void SetAngularYLimit(const SoftJointLimit& limit);
    void SetAngularZLimit(const SoftJointLimit& limit);
    // Same effect as SetDrive with index 0.
    void SetXDrive(const JointDrive& drive);
    void SetSlerpDrive(const JointDrive& drive);
    int GetRotationDriveMode() const { return m_RotationDriveMode; }
    void SetRotationDriveMode(int mode);
    const Quaternionf& GetTargetRotation() const { return m_TargetRotation; }
    void SetTargetRotation(const Quaternionf& rotation);
    void SetTargetPosition(const Vector3f& position);
    void SetTargetVelocity(const Vector3f& velocity);
    void SetTargetAngularVelocity(const Vector3f& velocity);
    bool GetSwapBodies() const { return m_SwapBodies; }
    void SetSwapBodies(bool swap);
    bool GetConfiguredInWorldSpace() const { return m_ConfiguredInWorldSpace; }
    // Concerns the two axes only. Changing it discards the kit joint and, if the component is
    // active, creates another.
    void SetConfiguredInWorldSpace(bool world);

    // Drives: x, y, z, angular x, angular yz, slerp. Limits: linear, low and high angular x, angular y, z.
    const JointDrive& GetDrive(int index) const { return *DriveAt(index); }
    void SetDrive(int index, const JointDrive& drive);
    const SoftJointLimit& GetLimit(int index) const { return *LimitAt(index); }
    void SetLimit(int index, const SoftJointLimit& limit);
    int GetProjectionMode() const { return m_ProjectionMode; }
    void SetProjectionMode(int mode);
    float GetProjectionDistance() const { return m_ProjectionDistance; }
    void SetProjectionDistance(float distance);
    float GetProjectionAngle() const { return m_ProjectionAngle; }
    void SetProjectionAngle(float angle);
    const Vector3f& GetSecondaryAxis() const { return m_SecondaryAxis; }
    const Vector3f& GetTargetPosition() const { return m_TargetPosition; }
    const Vector3f& GetTargetVelocity() const { return m_TargetVelocity; }
    const Vector3f& GetTargetAngularVelocity() const { return m_TargetAngularVelocity; }

private:
    // Touches only D6 settings, never bodies or frames, so it can be applied over a descriptor
    // saved from a live joint.
    void SetupD6Desc(PhysicsKitJointDesc& desc) const;
    void UpdateKitJoint();
    // Both lookups return pointers into this object and never null; an index out of range yields
    // the first entry.
    const JointDrive* DriveAt(int index) const;
    const SoftJointLimit* LimitAt(int index) const;

    Vector3f m_SecondaryAxis;
    int m_XMotion, m_YMotion, m_ZMotion;
    int m_AngularXMotion, m_AngularYMotion, m_AngularZMotion;
    // Points at the six ints above, in index order. The addresses belong to this object, so a
    // memberwise copy would still point at the motions of its source.
    int* m_Motions[6];
    SoftJointLimit m_LinearLimit;
    SoftJointLimit m_LowAngularXLimit;
    SoftJointLimit m_HighAngularXLimit;
    SoftJointLimit m_AngularYLimit;
    SoftJointLimit m_AngularZLimit;
    Vector3f m_TargetPosition;
    Vector3f m_TargetVelocity;
    // m_XDrive has to stay declared ahead of the other drives: the constructor copies it into
    // them, and members are initialized in declaration order.
    JointDrive m_XDrive, m_YDrive, m_ZDrive;
    Quaternionf m_TargetRotation;
    Vector3f m_TargetAngularVelocity;
    // Tested only for zero or non-zero; non-zero turns on the kit's slerp drive.
    int m_RotationDriveMode;
    JointDrive m_AngularXDrive, m_AngularYZDrive, m_SlerpDrive;
    int m_ProjectionMode;
    float m_ProjectionDistance;
    // In degrees, unlike the kit's value, which is in radians.
    float m_ProjectionAngle;
    bool m_ConfiguredInWorldSpace;
    bool m_SwapBodies;
};

int RegisterClass_ConfigurableJoint();
