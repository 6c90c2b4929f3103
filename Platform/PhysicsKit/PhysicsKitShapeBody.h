#pragma once

#include <memory>

#include <btBulletDynamicsCommon.h>

class PhysicsKitHeightFieldShape;
#include "Platform/PhysicsKit/PhysicsKitWheel.h"

// One shape's Bullet objects (seen only inside the kit).
class PhysicsKitShapeBody
{
public:
    std::unique_ptr<btConvexInternalShape> shape;
    // A height field's shape instead of the convex one, and the pose of Bullet's centred field
    // relative to the field's first sample.
    PhysicsKitHeightFieldShape* heightField = nullptr;
    btTransform fieldOffset = btTransform::getIdentity();
    // A triangle-mesh shape (not convex) in place of shape.
    std::unique_ptr<btCollisionShape> concave;
    const class PhysicsKitMesh* mesh = nullptr;
    uint32_t meshFlags = 0;
    // A wheel shape's suspension and tires; such a shape never collides.
    std::unique_ptr<PhysicsKitWheel> wheel;

    // What collides: the height field's shape, the convex shape or the triangle mesh.
    btCollisionShape* Collision() const;
    // Box half extents, sphere radius, capsule radius and cylinder height as given.
    float dimensions[3] = { 0, 0, 0 };
    // Pose in actor space.
    btTransform local = btTransform::getIdentity();
    // Index among the compound's children; -1 for a trigger.
    int childIndex = -1;
    // A trigger's stand-in in the world: found by queries, never part of a contact.
    std::unique_ptr<btCollisionObject> proxy;
};
