/*
 * Stores one path in a fixed array of polygons; a new path starts out invalid and empty.
 */
#pragma once

#include "Runtime/NavMesh/Recast/NavMeshTypes.h"
#include "Runtime/Math/Vector3.h"

// A computed polygon path, owned by a script NavMeshPath object.
struct NavMeshPath
{
    enum
    {
        kMaxPolygons = 256,
        kStatusComplete = 0,
        kStatusPartial = 1,
        kStatusInvalid = 2,
    };

    NavMeshPath() : stamp(0), status(kStatusInvalid), polygonCount(0), sourcePosition(0.0f, 0.0f, 0.0f), targetPosition(0.0f, 0.0f, 0.0f) {}

    unsigned int stamp;
    int status;
    PolyRef polygons[kMaxPolygons];
    // Only this many leading entries of polygons have meaning; the constructor does not fill the
    // array.
    int polygonCount;
    Vector3f sourcePosition;
    Vector3f targetPosition;
};
