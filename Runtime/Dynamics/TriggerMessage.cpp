/*
 * Queues each trigger event as a status and two instance IDs instead of collider pointers, with 0
 * for a shape that has no collider in its user data.
 */
#include "Runtime/Dynamics/Private/TriggerMessage.h"

#include "Platform/PhysicsKit/PhysicsKitShape.h"
#include "Runtime/Dynamics/Collider.h"

void TriggerMessage::OnTrigger(PhysicsKitShape& triggerShape, PhysicsKitShape& otherShape, int status)
{
    Collider* trigger = static_cast<Collider*>(triggerShape.userData);
    Collider* other = static_cast<Collider*>(otherShape.userData);
    m_Records.push_back(TriggerRecord{ status, trigger != nullptr ? trigger->GetInstanceID() : 0, other != nullptr ? other->GetInstanceID() : 0 });
}
