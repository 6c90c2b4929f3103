#pragma once

#include "Runtime/Math/Vector3.h"
#include "Runtime/Utilities/BaseTypes.h"

namespace Vorna { class Component; }

// The hit record of every physics ray, cast and sweep; scripts see the same fields in this order.
// The collider is the component the hit shape belongs to; u and v are the barycentric pair.
struct RaycastHit
{
    Vector3f point;
    Vector3f normal;
    UInt32 faceID;
    float distance;
    float u;
    float v;
    Vorna::Component* collider;
};
