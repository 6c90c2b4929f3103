#pragma once

#include "Runtime/Math/Color.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Serialize/SerializeTraits.h"
#include "Runtime/Utilities/BaseTypes.h"

// One placed tree: its position normalised to the terrain, its scales, tints and prototype.
struct TreeInstance
{
    DECLARE_SERIALIZE_NO_PPTR(TreeInstance)

    TreeInstance() : position(0.0f, 0.0f, 0.0f), widthScale(0.0f), heightScale(0.0f), index(0), sortDistance(0.0f) {}

    Vector3f position;
    float widthScale;
    float heightScale;
    ColorRGBA32 color;
    ColorRGBA32 lightmapColor;
    SInt32 index;
    // Squared horizontal distance to the camera, written by the tree renderer; not stored.
    float sortDistance;
};
