#pragma once

#include "Runtime/BaseClasses/BaseTypes.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Math/Vector3.h"

namespace Vorna { class Component; }

// The closest hit of a physics ray; the collider is the component the hit shape belongs to.
struct RaycastHit
{
    Vector3f point;
    Vector3f normal;
    UInt32 faceID;
    float distance;
    Vector2f barycentricCoordinate;
    Vorna::Component* collider;
};
