#pragma once

#include "Runtime/GameCode/Behaviour.h"
#include "Runtime/GameCode/BehaviourManager.h"
#include "Runtime/Math/Vector3.h"

// Pushes its game object's rigid body with fixed forces and torques every fixed step.
class ConstantForce : public Behaviour
{
    REGISTER_DERIVED_CLASS(ConstantForce, Behaviour)
    DECLARE_OBJECT_SERIALIZE(ConstantForce)

public:
    ConstantForce(MemLabelId label, ObjectCreationMode mode);

    void Reset() override;
    void FixedUpdate() override;
    void AddToManager() override;
    void RemoveFromManager() override;

    Vector3f m_Force;
    Vector3f m_RelativeForce;
    Vector3f m_Torque;
    Vector3f m_RelativeTorque;

private:
    BehaviourListNode m_FixedUpdateNode;
};

int RegisterClass_ConstantForce();
