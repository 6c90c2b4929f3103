/*
 * Turns each contact pair the kit reports into a CollisionRecord and queues it in m_Records.
 * Actors, shapes and colliders are reduced to instance IDs at once, so the queue holds no pointers
 * into the kit or the scene.
 */
#include "Runtime/Dynamics/Private/ContactMessage.h"

#include "Platform/PhysicsKit/PhysicsKitActor.h"
#include "Platform/PhysicsKit/PhysicsKitShape.h"
#include "Runtime/Dynamics/Collider.h"
#include "Runtime/Dynamics/Rigidbody.h"

namespace ContactMessageDetail
{
SInt32 IDOf(const Object* object)
{
    return object != nullptr ? object->GetInstanceID() : 0;
}

// userData is untyped, so the cast is right only if a Collider pointer was stored there. A missing
// shape or collider gives 0.
SInt32 ShapeColliderID(const PhysicsKitShape* shape)
{
    return shape != nullptr ? IDOf(static_cast<const Collider*>(shape->userData)) : 0;
}

} // namespace ContactMessageDetail

using namespace ContactMessageDetail;

void ContactMessage::OnContactNotify(const PhysicsKitContactPair& pair, uint32_t events)
{
    CollisionRecord record;
    record.events = events;
    record.flipped = 0;
    record.rigidbody0 = IDOf(static_cast<Rigidbody*>(pair.actors[0]->GetUserData()));
    record.rigidbody1 = IDOf(static_cast<Rigidbody*>(pair.actors[1]->GetUserData()));
    // The first shape's collider stands for the whole actor here; the contact points below name
    // the collider actually touched.
    record.collider0 = pair.actors[0]->GetShapeCount() > 0 ? ShapeColliderID(pair.actors[0]->GetShape(0)) : 0;
    record.collider1 = pair.actors[1]->GetShapeCount() > 0 ? ShapeColliderID(pair.actors[1]->GetShape(0)) : 0;
    record.normalForce = Vector3f(pair.sumNormalForce[0], pair.sumNormalForce[1], pair.sumNormalForce[2]);
    record.frictionForce = Vector3f(pair.sumFrictionForce[0], pair.sumFrictionForce[1], pair.sumFrictionForce[2]);
    // From before the contact was solved: scripts judge impacts by it.
    record.relativeVelocity = Vector3f(pair.velocities[0][0], pair.velocities[0][1], pair.velocities[0][2]) -
                              Vector3f(pair.velocities[1][0], pair.velocities[1][1], pair.velocities[1][2]);
    for (int i = 0; i < pair.pointCount; ++i)
    {
        const PhysicsKitContactPoint& point = pair.points[i];
        ContactPointRecord contact;
        // The flag is tested first so that a deleted shape's pointer is never followed.
        contact.collider0 = (point.flags & kPhysicsKitDeletedShape0) ? 0 : ShapeColliderID(point.shapes[0]);
        contact.collider1 = (point.flags & kPhysicsKitDeletedShape1) ? 0 : ShapeColliderID(point.shapes[1]);
        contact.point = Vector3f(point.point[0], point.point[1], point.point[2]);
        contact.normal = Vector3f(point.normal[0], point.normal[1], point.normal[2]);
        record.contacts.push_back(contact);
    }
    m_Records.push_back(record);
}
