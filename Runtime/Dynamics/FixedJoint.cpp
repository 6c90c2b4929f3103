/*
 * Builds a D6 joint with every motion locked, so the two sides keep their relative pose. Create
 * also serves an existing joint, whose frames are then left as read back.
 */
#include "Runtime/Dynamics/FixedJoint.h"

#include "Platform/PhysicsKit/PhysicsKitJoint.h"
#include "Runtime/Dynamics/Rigidbody.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

template<class TransferFunction>
void FixedJoint::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_ConnectedBody, "m_ConnectedBody", TransferMetaFlags(2048));
    transfer.Transfer(m_BreakForce, "m_BreakForce");
    transfer.Transfer(m_BreakTorque, "m_BreakTorque");
}

IMPLEMENT_OBJECT_SERIALIZE(FixedJoint)
IMPLEMENT_CLASS(FixedJoint)

FixedJoint::FixedJoint(MemLabelId label, ObjectCreationMode mode) : Super(label, mode)
{
}

void FixedJoint::Create()
{
    if (!CanCreate())
        return;
    PhysicsKitJointDesc desc;
    desc.type = kPhysicsKitJointD6;
    ReadBackLiveDesc(desc);
    // Locking comes after the read-back so that it overrides whatever motions the descriptor holds
    // by then.
    for (int& motion : desc.motions)
        motion = kPhysicsKitMotionLocked;
    FinalizeJointDesc(desc, false);
    // A new kit joint holds the poses the bodies have now.
    if (m_Joint == nullptr)
        SetupLocalFrames(desc, 3);
    CreateOrLoad(desc);
}
