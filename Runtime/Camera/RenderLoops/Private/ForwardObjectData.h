#pragma once

#include "Runtime/Utilities/BaseTypes.h"

// What a stage loop keeps of one render object.
struct ForwardObjectData
{
    float invScale;
    float lodFade;
    UInt32 lightDataOffset;
    int subshaderIndex;

    // Before the object's subshader is chosen: none, no lights, full scale, almost no fade.
    void Reset()
    {
        invScale = 1.0f;
        lodFade = 0.999f;
        lightDataOffset = 0;
        subshaderIndex = -1;
    }
};
