#pragma once

#include <vector>

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Serialize/SerializeTraits.h"
#include "Runtime/Utilities/BaseTypes.h"

namespace Vorna { class GameObject; }
class Texture2D;

// One kind of detail object (a mesh or a grass texture) scattered over a terrain.
struct DetailPrototype
{
    DECLARE_SERIALIZE(DetailPrototype)

    DetailPrototype();

    PPtr<Vorna::GameObject> prototype;
    PPtr<Texture2D> prototypeTexture;
    float minWidth;
    float maxWidth;
    float minHeight;
    float maxHeight;
    float noiseSpread;
    float bendFactor;
    ColorRGBAf healthyColor;
    ColorRGBAf dryColor;
    float lightmapFactor;
    SInt32 renderMode;
    SInt32 usePrototypeMesh;

    // Template geometry made from the prototype; not stored.
    std::vector<Vector3f> vertices;
    std::vector<Vector3f> normals;
    std::vector<Vector2f> uvs;
    std::vector<ColorRGBA32> colors;
    std::vector<UInt16> triangles;
};
