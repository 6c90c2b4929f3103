/*
 * Drives the kit's distance joint from four serialized fields. Create fills a joint descriptor and
 * hands it over, and each setter stores its field and then calls RefreshKitSpring, which edits the
 * live joint. Both routes pass the band through WriteDistances, so the kit gets it ordered. Before
 * a joint exists the setters only store.
 */
#include "Runtime/Dynamics/SpringJoint.h"

#include <algorithm>

#include "Platform/PhysicsKit/PhysicsKitJoint.h"
#include "Runtime/Dynamics/Rigidbody.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

// One template serves every transfer direction, so saved and loaded fields follow the same order.
template<class TransferFunction>
void SpringJoint::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_ConnectedBody, "m_ConnectedBody", TransferMetaFlags(2048));
    transfer.Transfer(m_Anchor, "m_Anchor", TransferMetaFlags(2048));
    transfer.Transfer(m_Spring, "m_Spring", TransferMetaFlags(2048));
    transfer.Transfer(m_Damper, "m_Damper", TransferMetaFlags(2048));
    transfer.Transfer(m_MinDistance, "m_MinDistance", TransferMetaFlags(2048));
    transfer.Transfer(m_MaxDistance, "m_MaxDistance", TransferMetaFlags(2048));
    transfer.Transfer(m_BreakForce, "m_BreakForce");
    transfer.Transfer(m_BreakTorque, "m_BreakTorque");
}

IMPLEMENT_OBJECT_SERIALIZE(SpringJoint)
IMPLEMENT_CLASS(SpringJoint)

SpringJoint::SpringJoint(MemLabelId label, ObjectCreationMode mode)
    : Super(label, mode), m_MinDistance(0), m_MaxDistance(0), m_Spring(0), m_Damper(0)
{
}

// Gives a band of 0 to 0.5, unlike the constructor, which leaves all four values at zero.
void SpringJoint::Reset()
{
    Super::Reset();
    m_MinDistance = 0.0f;
    m_MaxDistance = 0.5f;
    m_Spring = 2.0f;
    m_Damper = 0.2f;
}

// Orders the pair for the kit without touching the fields: a minimum of 3 and a maximum of 1 are
// sent as 1 and 3, while the getters still return 3 and 1.
void SpringJoint::WriteDistances(PhysicsKitJointDesc& desc) const
{
    desc.maxDistance = std::max(m_MinDistance, m_MaxDistance);
    desc.minDistance = std::min(m_MinDistance, m_MaxDistance);
}

void SpringJoint::RefreshKitSpring()
{
    if (m_Joint == nullptr)
        return;
    PhysicsKitJointDesc desc;
    // Starts from the joint's current state, since loading a fresh descriptor would overwrite its
    // other settings.
    m_Joint->SaveToDesc(desc);
    WriteDistances(desc);
    desc.distanceSpring.spring = m_Spring;
    desc.distanceSpring.damper = m_Damper;
    m_Joint->LoadFromDesc(desc);
}

void SpringJoint::Create()
{
    if (!CanCreate())
        return;
    PhysicsKitJointDesc desc;
    desc.type = kPhysicsKitJointDistance;
    // Comes before the writes below, so the fields win over whatever is read back from the live
    // joint.
    ReadBackLiveDesc(desc);
    SetupLocalFrames(desc, 3);
    desc.distanceSpring.spring = m_Spring;
    desc.distanceSpring.damper = m_Damper;
    WriteDistances(desc);
    // Or-ed in, so flag bits already in the descriptor survive.
    desc.distanceFlags |= kPhysicsKitDistanceMinEnabled | kPhysicsKitDistanceMaxEnabled | kPhysicsKitDistanceSpringEnabled;
    FinalizeJointDesc(desc, false);
    CreateOrLoad(desc);
}

void SpringJoint::SetSpring(float spring)
{
    m_Spring = spring;
    RefreshKitSpring();
}

void SpringJoint::SetDamper(float damper)
{
    m_Damper = damper;
    RefreshKitSpring();
}

void SpringJoint::SetMinDistance(float distance)
{
    m_MinDistance = distance;
    RefreshKitSpring();
}

void SpringJoint::SetMaxDistance(float distance)
{
    m_MaxDistance = distance;
    RefreshKitSpring();
}
