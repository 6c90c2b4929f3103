#pragma once

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <algorithm>
#include <vector>

#include "Runtime/GfxDevice/Types/GfxDeviceTypes.h"

// The immediate-mode vertices of one run as both GL ES devices collect them, each with Components
// texture coordinates for eight sets, and the vertex the next call adds.
template<int Components>
struct ImmediateBatchGLES
{
    struct Vertex
    {
        float position[3];
        float normal[3];
        uint8_t color[4];
        float texCoords[8][Components];
    };

    explicit ImmediateBatchGLES(size_t reserve) : mode(kPrimitiveTriangles)
    {
        memset(&current, 0, sizeof(current));
        vertices.reserve(reserve);
    }

    void SetTexCoord(int set, float x, float y, float z)
    {
        current.texCoords[set][0] = x;
        current.texCoords[set][1] = y;
        if constexpr (Components > 2)
            current.texCoords[set][2] = z;
    }

    static uint8_t ColorByte(float value) { return uint8_t(int(std::min(std::max(value, 0.0f), 1.0f) * 255.0f)); }

    std::vector<Vertex> vertices;
    Vertex current;
    int mode;
};
