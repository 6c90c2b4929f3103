#pragma once

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Math/Vector3.h"

class PhysicsKitJoint;
class Rigidbody;
struct PhysicsKitJointDesc;

// Base of every joint component: ties its game object's rigid body to a connected body or to
// the world through one kit joint that the kinds describe.
class Joint : public Vorna::Component
{
    REGISTER_DERIVED_ABSTRACT_CLASS(Joint, Vorna::Component)
    DECLARE_OBJECT_SERIALIZE(Joint)

public:
    Joint(MemLabelId label, ObjectCreationMode mode);
    ~Joint() override;

    static void InitializeClass() {}
    static void CleanupClass() {}

    void AwakeAfterLoad(int awakeMode) override;
    void CheckConsistency() override;
    void Reset() override;
    void Deactivate(int operation) override;

    virtual void SetAxis(const Vector3f& axis);
    virtual void SetAnchor(const Vector3f& anchor);
    virtual void CalculateWorldFrame(Vector3f& anchor, Vector3f& axis, Vector3f& normal);
    virtual void Create() = 0;

    const Vector3f& GetAxis() const { return m_Axis; }
    const Vector3f& GetAnchor() const { return m_Anchor; }
    Rigidbody* GetConnectedBody() const;
    void SetConnectedBody(Rigidbody* body);
    float GetBreakForce() const { return m_BreakForce; }
    void SetBreakForce(float force);
    float GetBreakTorque() const { return m_BreakTorque; }
    void SetBreakTorque(float torque);

    PhysicsKitJoint* GetKitJoint() const { return m_Joint; }
    // The kit broke the joint and releases it itself.
    void ForgetBrokenKitJoint() { m_Joint = nullptr; }
    void Cleanup();

protected:
    // The kit joint's description read back into desc while one lives (state 1).
    void ReadBackLiveDesc(PhysicsKitJointDesc& desc) const;
    void FinalizeJointDesc(PhysicsKitJointDesc& desc, bool swapBodies);
    void SetupLocalFrames(PhysicsKitJointDesc& desc, int which);
    // loadFromDesc on a live kit joint, else createJoint.
    void CreateOrLoad(const PhysicsKitJointDesc& desc);
    // SetAxis and SetAnchor of the kinds: a description of the kind's type read back, frames
    // recomputed, loaded.
    void UpdateLiveFrames(PhysicsKitJointDesc& desc, int which);
    // Neither the own game object's nor a live body: nothing to create.
    bool CanCreate();

    PhysicsKitJoint* m_Joint;
    Vector3f m_Anchor;
    Vector3f m_Axis;
    bool m_FramesComputed;
    float m_BreakForce;
    float m_BreakTorque;
    PPtr<Rigidbody> m_ConnectedBody;
};

int RegisterClass_Joint();
