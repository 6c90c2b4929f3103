#pragma once

#include "Runtime/BaseClasses/BaseTypes.h"
#include "Runtime/Math/Vector3.h"

class Collider;

// The hit record of every ray, cast and sweep; scripts see the same fields in this order.
struct RaycastHit
{
    Vector3f point;
    Vector3f normal;
    UInt32 faceID;
    float distance;
    float u;
    float v;
    Collider* collider;
};
