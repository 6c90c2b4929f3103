/*
 * Declares the hinge component and the three value structures that scripts and stored data
 * exchange with it. Each structure lists its own fields for serialization, while the joint keeps
 * one of each beside a bool that switches it on. Values stay in degrees here and are converted
 * whenever they are sent to the kit.
 */
#pragma once

#include "Runtime/Dynamics/Joint.h"

// Angles in degrees; laid out as the script structures of the same names.
struct JointSpring
{
    static const char* GetTypeString() { return "JointSpring"; }
    // The fields are plain numbers with no object references; adding a reference would make this
    // answer wrong.
    static constexpr bool MightContainPPtr() { return false; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(spring, "spring", 2048);
        transfer.Transfer(damper, "damper", 2048);
        transfer.Transfer(targetPosition, "targetPosition", 2048);
    }

    float spring;
    float damper;
    float targetPosition;
};

// Target velocity is in degrees per second. The field order is part of the layout shared with
// scripts.
struct JointMotor
{
    static const char* GetTypeString() { return "JointMotor"; }
    static constexpr bool MightContainPPtr() { return false; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(targetVelocity, "targetVelocity", 2048);
        transfer.Transfer(force, "force");
        transfer.Transfer(freeSpin, "freeSpin", 256);
    }

    float targetVelocity;
    float force;
    int freeSpin;
};

// The third and sixth floats are not stored; they travel to the kit's limit ends unchanged.
struct JointLimits
{
    static const char* GetTypeString() { return "JointLimits"; }
    static constexpr bool MightContainPPtr() { return false; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        // Stored order is min, max, then the bounces, which differs from the field order below;
        // the two must not be aligned with each other.
        transfer.Transfer(min, "min", 2048);
        transfer.Transfer(max, "max", 2048);
        transfer.Transfer(minBounce, "minBounce", 2048);
        transfer.Transfer(maxBounce, "maxBounce", 2048);
    }

    float min;
    float minBounce;
    // Both hardness values start at 0 through the constructor's value initialization and change
    // only when limits are set as a whole.
    float minHardness;
    float max;
    float maxBounce;
    float maxHardness;
};

// Lets its body turn about one axis, with optional limits, motor and spring.
class HingeJoint : public Joint
{
    REGISTER_DERIVED_CLASS(HingeJoint, Joint)
    DECLARE_OBJECT_SERIALIZE(HingeJoint)

public:
    HingeJoint(MemLabelId label, ObjectCreationMode mode);

    void Create() override;

    const JointMotor& GetMotor() const { return m_Motor; }
    void SetMotor(const JointMotor& motor);
    const JointLimits& GetLimits() const { return m_Limits; }
    void SetLimits(const JointLimits& limits);
    const JointSpring& GetSpring() const { return m_Spring; }
    void SetSpring(const JointSpring& spring);
    bool GetUseLimits() const { return m_UseLimits; }
    void SetUseLimits(bool use);
    bool GetUseMotor() const { return m_UseMotor; }
    void SetUseMotor(bool use);
    bool GetUseSpring() const { return m_UseSpring; }
    void SetUseSpring(bool use);
    // Degrees and degrees per second; 0 without a kit joint.
    float GetAngle() const;
    float GetVelocity() const;

private:
    // Expects one of the kit's revolute enable flags and does nothing without a kit joint.
    void SetKitFlag(uint32_t flag, bool on);

    JointLimits m_Limits;
    JointSpring m_Spring;
    JointMotor m_Motor;
    // These three mirror the kit's enable flags and outlive the kit joint, so a new one starts
    // with the same parts switched on.
    bool m_UseLimits;
    bool m_UseMotor;
    bool m_UseSpring;
};

int RegisterClass_HingeJoint();
