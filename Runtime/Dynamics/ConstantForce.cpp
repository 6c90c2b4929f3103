/*
 * Applies four stored vectors to the rigid body on the same game object at each fixed update. The
 * component's list node puts it among the fixed behaviours in AddToManager and takes it out again
 * in RemoveFromManager, and FixedUpdate does the work in between.
 */
#include "Runtime/Dynamics/ConstantForce.h"

#include "Runtime/Dynamics/Rigidbody.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

template<class TransferFunction>
void ConstantForce::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_Force, "m_Force");
    transfer.Transfer(m_RelativeForce, "m_RelativeForce");
    transfer.Transfer(m_Torque, "m_Torque");
    transfer.Transfer(m_RelativeTorque, "m_RelativeTorque");
}

IMPLEMENT_OBJECT_SERIALIZE(ConstantForce)
IMPLEMENT_CLASS(ConstantForce)

ConstantForce::ConstantForce(MemLabelId label, ObjectCreationMode mode)
    : Super(label, mode), m_Force(0, 0, 0), m_RelativeForce(0, 0, 0), m_Torque(0, 0, 0), m_RelativeTorque(0, 0, 0), m_FixedUpdateNode(this)
{
}

void ConstantForce::Reset()
{
    Super::Reset();
    m_Force = m_RelativeForce = m_Torque = m_RelativeTorque = Vector3f(0, 0, 0);
}

// The body is looked up on each call, so one added or removed later is noticed at the next step.
// Without a game object or body the step does nothing.
void ConstantForce::FixedUpdate()
{
    Vorna::GameObject* gameObject = GetGameObject();
    Rigidbody* body = gameObject != nullptr ? gameObject->QueryComponent<Rigidbody>() : nullptr;
    if (body == nullptr)
        return;
    body->AddForce(m_Force, 0);
    body->AddRelativeForce(m_RelativeForce, 0);
    body->AddTorque(m_Torque, 0);
    body->AddRelativeTorque(m_RelativeTorque, 0);
}

void ConstantForce::AddToManager()
{
    GetFixedBehaviourManager().AddBehaviour(m_FixedUpdateNode, -1);
}

// The node is a member of this component, so it must leave the list before the component is
// destroyed.
void ConstantForce::RemoveFromManager()
{
    m_FixedUpdateNode.remove_from_list();
}
