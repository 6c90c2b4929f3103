#pragma once

#include <memory>

#include <btBulletDynamicsCommon.h>

class PhysicsKitHeightFieldShape;

// One shape's Bullet objects (seen only inside the kit).
class PhysicsKitShapeBody
{
public:
    std::unique_ptr<btConvexInternalShape> shape;
    // A height field's shape instead of the convex one, and the pose of Bullet's centred field
    // relative to the field's first sample.
    PhysicsKitHeightFieldShape* heightField = nullptr;
    btTransform fieldOffset = btTransform::getIdentity();
    btCollisionShape* GetCollisionShape() const;
    // Box half extents, sphere radius, capsule radius and cylinder height as given.
    float dimensions[3] = { 0, 0, 0 };
    // Pose in actor space.
    btTransform local = btTransform::getIdentity();
    // Index among the compound's children; -1 for a trigger.
    int childIndex = -1;
    // A trigger's stand-in in the world: found by queries, never part of a contact.
    std::unique_ptr<btCollisionObject> proxy;
};
