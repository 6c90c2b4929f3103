#pragma once

#include <vector>

#include "Runtime/Math/Color.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Math/Vector4.h"
#include "Runtime/Utilities/BaseTypes.h"

namespace Vorna { class GameObject; }

// What a cloth renderer asks of the cloth simulation on its game object: the render arrays
// (world-space vertices), how many of them to draw, whether they changed since the renderer last
// took them, a refresh of the arrays, and a sleep count (the cloth sleeps while it is not 0).
class ClothRenderSource
{
public:
    virtual ~ClothRenderSource() { DetachFromRenderer(); }

    // Arrays shorter than the positions count as missing; the renderer pads the colours.
    std::vector<Vector3f> positions;
    std::vector<Vector3f> normals;
    std::vector<Vector2f> uv;
    std::vector<Vector2f> uv2;
    std::vector<Vector4f> tangents;
    std::vector<ColorRGBA32> colors;
    std::vector<UInt16> indices;
    UInt32 vertexCount = 0;
    UInt32 indexCount = 0;
    UInt32 simulatedVertexCount = 0;
    bool hasNewData = false;
    int sleepCount = 0;
    // The drawing renderer's pointer to this cloth (ClothRenderer::SetCloth keeps it): either of
    // the two may be freed first.
    ClothRenderSource** rendererLink = nullptr;
    void DetachFromRenderer()
    {
        if (rendererLink != nullptr)
            *rendererLink = nullptr;
        rendererLink = nullptr;
    }

    // Connects a cloth to the cloth renderer on its game object, if it has one. Set by the first
    // cloth renderer made (null before: there is nothing to connect to), so that the physics
    // library never names the renderer's class.
    static inline void (*connectToRenderer)(ClothRenderSource& cloth, Vorna::GameObject& gameObject) = nullptr;

    // Brings the render arrays up to the simulation's last step.
    virtual void RefreshRenderData() = 0;
};
