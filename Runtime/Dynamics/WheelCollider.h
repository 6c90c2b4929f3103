/*
 * Declares the wheel collider and the two plain structs it exchanges with callers: friction curves
 * go in, ground hits come out. The inline getters return settings as stored, without the
 * transform's scale. The torque, steering, speed and contact queries depend on a live kit wheel,
 * reached through GetKitWheel.
 */
#pragma once

#include "Runtime/Dynamics/Collider.h"
#include "Runtime/Dynamics/HingeJoint.h"

class PhysicsKitWheel;

// Describes a tire's response by two slip and value points, the extremum and the asymptote, plus a
// stiffness factor. There is no constructor, so a local curve holds indeterminate values until
// each member is set.
struct WheelFrictionCurve
{
    static const char* GetTypeString() { return "WheelFrictionCurve"; }
    // Holds as long as the members are plain floats; adding an object reference would mean
    // changing this answer.
    static constexpr bool MightContainPPtr() { return false; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(extremumSlip, "extremumSlip", 2048);
        transfer.Transfer(extremumValue, "extremumValue", 2048);
        transfer.Transfer(asymptoteSlip, "asymptoteSlip", 2048);
        transfer.Transfer(asymptoteValue, "asymptoteValue", 2048);
        transfer.Transfer(stiffnessFactor, "stiffnessFactor", 2048);
    }
    // Compares exactly, without a tolerance. A NaN member makes a curve differ even from itself,
    // so the friction setters would not skip it.
    bool operator!=(const WheelFrictionCurve& o) const
    {
        return extremumSlip != o.extremumSlip || extremumValue != o.extremumValue || asymptoteSlip != o.asymptoteSlip || asymptoteValue != o.asymptoteValue ||
               stiffnessFactor != o.stiffnessFactor;
    }

    float extremumSlip;
    float extremumValue;
    float asymptoteSlip;
    float asymptoteValue;
    float stiffnessFactor;
};

// A copy of one contact, filled by GetGroundHit; it does not follow later contacts.
struct WheelGroundHit
{
    Vector3f point;
    Vector3f normal;
    Vector3f forwardDir;
    Vector3f sidewaysDir;
    float force;
    float forwardSlip;
    float sidewaysSlip;
    // Taken from the touched shape's user data and not owned here. It can be null even when the
    // hit is valid.
    Collider* collider;
};

// A vehicle wheel on its rigid body's actor: a suspension ray with a spring, two tire curves,
// and the motor, brake and steer inputs that live only in the kit.
class WheelCollider : public Collider
{
    REGISTER_DERIVED_CLASS(WheelCollider, Collider)
    DECLARE_OBJECT_SERIALIZE(WheelCollider)

public:
    WheelCollider(MemLabelId label, ObjectCreationMode mode);

    void Reset() override;
    void ContextualReset() override;
    void AwakeAfterLoad(int awakeMode) override;
    void Create(Rigidbody* ignoreRigidbody) override;
    void ScaleChanged() override;
    bool FetchPoseFromTransform(Transform& own, Transform& body, Vector3f& position, Quaternionf& rotation) override;
    void UpdateShapePose() override;
    void TransformChanged(int flags) override;

    const Vector3f& GetCenter() const { return m_Center; }
    void SetCenter(const Vector3f& center);
    float GetRadius() const { return m_Radius; }
    void SetRadius(float radius);
    float GetSuspensionDistance() const { return m_SuspensionDistance; }
    void SetSuspensionDistance(float distance);
    const JointSpring& GetSuspensionSpring() const { return m_SuspensionSpring; }
    void SetSuspensionSpring(const JointSpring& spring);
    float GetMass() const { return m_Mass; }
    void SetMass(float mass);
    const WheelFrictionCurve& GetForwardFriction() const { return m_ForwardFriction; }
    void SetForwardFriction(const WheelFrictionCurve& curve);
    const WheelFrictionCurve& GetSidewaysFriction() const { return m_SidewaysFriction; }
    void SetSidewaysFriction(const WheelFrictionCurve& curve);

    float GetMotorTorque() const;
    void SetMotorTorque(float torque);
    float GetBrakeTorque() const;
    void SetBrakeTorque(float torque);
    // Degrees.
    float GetSteerAngle() const;
    void SetSteerAngle(float degrees);
    bool IsGrounded() const;
    float GetRpm() const;
    bool GetGroundHit(WheelGroundHit& hit) const;

    // Has the world y scale applied and is never below a small positive minimum, unlike GetRadius.
    float GetScaledRadius();
    float GetScaledSuspensionDistance();
    // Belongs to the current shape, so do not keep the pointer across Create, which cleans that
    // shape up.
    PhysicsKitWheel* GetKitWheel() const;

private:
    void WakeUpWheel();

    // These are the values that get serialized and from which Create rebuilds the kit wheel.
    Vector3f m_Center;
    JointSpring m_SuspensionSpring;
    WheelFrictionCurve m_ForwardFriction;
    WheelFrictionCurve m_SidewaysFriction;
    float m_Radius;
    float m_SuspensionDistance;
    float m_Mass;
};

int RegisterClass_WheelCollider();
