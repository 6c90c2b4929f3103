#include "Runtime/Dynamics/Private/BrokenJointMessage.h"

#include "Runtime/Dynamics/Joint.h"

bool BrokenJointMessage::OnJointBreak(float breakingForce, PhysicsKitJoint& joint)
{
    Joint* component = static_cast<Joint*>(joint.GetUserData());
    if (component == nullptr)
        return true;
    component->ForgetBrokenKitJoint();
    m_Records.push_back({ breakingForce, component->GetInstanceID() });
    return true;
}
