/*
 * Attaches trigger, contact and broken-joint adaptors to a physics scene and later turns what they
 * queued into game object messages. Install hands each adaptor a reference to one of the record
 * vectors, so the vectors have to outlive the adaptors. Deliver empties the queues in a fixed
 * order: triggers, collisions, then broken joints. Records name objects by instance ID, and these
 * are resolved at delivery because a message handler may destroy what a later step needs.
 */
#include "Runtime/Dynamics/Private/PhysicsReports.h"

#include "Platform/PhysicsKit/PhysicsKitScene.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Dynamics/Collider.h"
#include "Runtime/Dynamics/Joint.h"
#include "Runtime/Dynamics/Private/BrokenJointMessage.h"
#include "Runtime/Dynamics/Private/ContactMessage.h"
#include "Runtime/Dynamics/Private/TriggerMessage.h"
#include "Runtime/Dynamics/Rigidbody.h"
#include "Runtime/Misc/GameObjectUtility.h"

PhysicsReports::PhysicsReports() = default;

// Detaches nothing from the scene, so Release has to run first, with the scene the adaptors were
// installed on.
PhysicsReports::~PhysicsReports() = default;

void PhysicsReports::Install(PhysicsKitScene* scene)
{
    // Installing twice on one scene first detaches the old adaptors, so it isn't left pointing at
    // freed ones. With a null scene, Install just drops the adaptors.
    Release(scene);
    if (scene == nullptr)
        return;
    m_TriggerMessage.reset(new TriggerMessage(m_TriggerRecords));
    m_ContactMessage.reset(new ContactMessage(m_CollisionRecords));
    scene->SetUserTriggerReport(m_TriggerMessage.get());
    scene->SetUserContactReport(m_ContactMessage.get());
    m_BrokenJointMessage.reset(new BrokenJointMessage(m_BrokenJointRecords));
    scene->SetUserNotify(m_BrokenJointMessage.get());
}

void PhysicsReports::Release(PhysicsKitScene* scene)
{
    if (scene != nullptr)
    {
        // A slot is cleared when it still holds this object's own adaptor; a report set by someone
        // else stays. This has to come before the resets below, which free the adaptors.
        if (scene->GetUserTriggerReport() == m_TriggerMessage.get())
            scene->SetUserTriggerReport(nullptr);
        if (scene->GetUserContactReport() == m_ContactMessage.get())
            scene->SetUserContactReport(nullptr);
        if (scene->GetUserNotify() == m_BrokenJointMessage.get())
            scene->SetUserNotify(nullptr);
    }
    m_TriggerMessage.reset();
    m_ContactMessage.reset();
    m_BrokenJointMessage.reset();
}

namespace PhysicsReportsDetail
{
// Gives null for ID 0, for an ID that no longer resolves and for an object of another class, so
// the cast is done after the class check.
template<class T>
T* ResolveAs(SInt32 instanceID)
{
    Object* object = instanceID != 0 ? Object::InstanceIDToObjectNoLock(instanceID) : nullptr;
    return object != nullptr && object->DerivesFromClassID(T::GetClassIDStatic()) ? static_cast<T*>(object) : nullptr;
}

const MessageIdentifier& TriggerMessageFor(int status)
{
    // 1 is enter and 2 is exit; any other status counts as stay.
    return status == 1 ? kEnterTrigger : (status == 2 ? kExitTrigger : kStayTrigger);
}

// The game object of the side's rigid body, or of its collider when it has none.
Vorna::GameObject* SideGameObject(SInt32 rigidbody, SInt32 collider)
{
    Rigidbody* body = ResolveAs<Rigidbody>(rigidbody);
    // A recorded body that is gone yields null, without falling back to the collider.
    if (rigidbody != 0)
        return body != nullptr ? body->GetGameObject() : nullptr;
    Collider* shape = ResolveAs<Collider>(collider);
    return shape != nullptr ? shape->GetGameObject() : nullptr;
}

void DeliverBrokenJoint(const BrokenJointRecord& record)
{
    Joint* joint = ResolveAs<Joint>(record.joint);
    if (joint != nullptr && joint->GetGameObject() != nullptr && joint->IsActive())
        joint->GetGameObject()->SendMessage(kJointBreak, MessageData::FromFloat(record.breakingForce).data, kMessageParameterFloat);
    // The break handler may have destroyed the joint, so it is looked up again. An inactive joint
    // gets no message but is still destroyed.
    joint = ResolveAs<Joint>(record.joint);
    if (joint != nullptr && joint->GetGameObject() != nullptr)
    {
        // The callback flag is down just for the destruction, then raised again because Deliver is
        // still running.
        SetInsidePhysicsCallback(0);
        DestroyObjectImmediate(joint);
        SetInsidePhysicsCallback(1);
    }
}
} // namespace PhysicsReportsDetail

void PhysicsReports::Deliver()
{
    using namespace PhysicsReportsDetail;
    int savedInside = IsInsidePhysicsCallback();
    SetInsidePhysicsCallback(1);
    std::vector<TriggerRecord> triggers;
    // Swapping keeps the loop valid if a handler queues more triggers; those wait for the next
    // Deliver.
    triggers.swap(m_TriggerRecords);
    for (const TriggerRecord& record : triggers)
    {
        const MessageIdentifier& message = TriggerMessageFor(record.status);
        Collider* trigger = ResolveAs<Collider>(record.triggerCollider);
        Collider* other = ResolveAs<Collider>(record.otherCollider);
        if (trigger == nullptr || other == nullptr || trigger->GetGameObject() == nullptr)
            continue;
        trigger->GetGameObject()->SendMessage(message, reinterpret_cast<intptr_t>(other), Collider::GetClassIDStatic());
        // The first message may have destroyed either collider, so both are resolved again before
        // the other side is told.
        trigger = ResolveAs<Collider>(record.triggerCollider);
        other = ResolveAs<Collider>(record.otherCollider);
        if (trigger == nullptr || other == nullptr)
            continue;
        Rigidbody* body = other->GetRigidbody();
        Vorna::GameObject* receiver = body != nullptr ? body->GetGameObject() : other->GetGameObject();
        if (receiver != nullptr)
            receiver->SendMessage(message, reinterpret_cast<intptr_t>(trigger), Collider::GetClassIDStatic());
    }
    std::vector<CollisionRecord> collisions;
    collisions.swap(m_CollisionRecords);
    const MessageIdentifier* messages[3] = { &kEnterCollision, &kExitCollision, &kStayCollision };
    const UInt32 bits[3] = { 2, 4, 8 };
    for (CollisionRecord& record : collisions)
        for (int m = 0; m < 3; ++m)
        {
            // One record can carry several events: 10 is 2 + 8, so it sends enter, then stay.
            if ((record.events & bits[m]) == 0)
                continue;
            // Both sides receive a pointer to the same record, and flipped tells which side is
            // being addressed. The pointer is valid only during this delivery.
            record.flipped = 0;
            if (Vorna::GameObject* side0 = SideGameObject(record.rigidbody0, record.collider0))
                side0->SendMessage(*messages[m], reinterpret_cast<intptr_t>(&record), kMessageParameterCollision);
            record.flipped = 1;
            if (Vorna::GameObject* side1 = SideGameObject(record.rigidbody1, record.collider1))
                side1->SendMessage(*messages[m], reinterpret_cast<intptr_t>(&record), kMessageParameterCollision);
        }
    std::vector<BrokenJointRecord> brokenJoints;
    brokenJoints.swap(m_BrokenJointRecords);
    for (const BrokenJointRecord& record : brokenJoints)
        DeliverBrokenJoint(record);
    SetInsidePhysicsCallback(savedInside);
}
