#pragma once

#include "Runtime/Geometry/Plane.h"
#include "Runtime/Math/Vector3.h"

class Camera;

// The camera being rendered as light culling sees it.
struct ShadowCullData
{
    Camera* camera;
    Vector3f cameraPosition;
    Vector3f viewDirection;
    // Left, right, bottom, top, near, far.
    Plane lightCullPlanes[6];
    // The camera's far clip plane distance.
    float farClipDistance;
};

// "SHADOWS_OFF" on, the other shadow keywords off in the global keyword set.
void ResetShadowKeywords();
