#pragma once

#include "Runtime/Math/Vector3.h"
#include "Runtime/Utilities/BaseTypes.h"

// The result record of every navigation query; laid out as the script record.
struct NavMeshHit
{
    Vector3f position;
    Vector3f normal;
    float distance;
    // The polygon flags of the polygon found.
    UInt32 mask;
    // A truth value, 0 or 1.
    int hit;
};

static_assert(sizeof(NavMeshHit) == 36, "NavMeshHit is the 36-byte script record");
