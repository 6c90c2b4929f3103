#pragma once

#include <vector>

#include "Runtime/Math/Vector3.h"
#include "Runtime/Utilities/BaseTypes.h"

// What the report adaptors queue during a step. Objects are kept by instance ID and resolved
// at delivery, which may come after scripts destroyed them (records of zero-time steps).
struct TriggerRecord
{
    SInt32 status; // 1 enter, 2 leave, anything else stay
    SInt32 triggerCollider;
    SInt32 otherCollider;
};

struct ContactPointRecord
{
    SInt32 collider0;
    SInt32 collider1;
    Vector3f point;
    // Points from side 1 towards side 0; side 1 sees it negated.
    Vector3f normal;
};

struct CollisionRecord
{
    UInt32 events; // 2 start touch, 4 end touch, 8 touch
    UInt8 flipped; // 0 while delivered to side 0, 1 while delivered to side 1
    SInt32 rigidbody0;
    SInt32 rigidbody1;
    SInt32 collider0;
    SInt32 collider1;
    Vector3f normalForce;
    Vector3f frictionForce;
    Vector3f relativeVelocity; // actor 0's linear velocity minus actor 1's
    std::vector<ContactPointRecord> contacts;
};

struct BrokenJointRecord
{
    float breakingForce;
    SInt32 joint;
};
