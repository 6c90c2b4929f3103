#pragma once

#include <stdint.h>

#include "Runtime/Math/Matrix4x4.h"

// What both GL ES devices keep of one texture unit.
struct GLESTextureUnit
{
    void Reset();

    int texID;          // -1 unknown
    int texGen;         // 0 none, 1 sphere map, 2 object linear, 3 eye linear, 4 cube reflection, 5 cube normal; -1 unknown
    Matrix4x4f matrix;
    float bias;
    uint8_t identityMatrix;
    uint8_t needsPosition;
    uint8_t needsNormal;
};
