#pragma once

#include "Runtime/BaseClasses/BaseTypes.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Serialize/SerializeTraits.h"

class GameObject;
class Texture2D;

// One kind of detail object (a mesh or a grass texture) scattered over a terrain.
struct DetailPrototype
{
    DECLARE_SERIALIZE(DetailPrototype)

    DetailPrototype();

    PPtr<GameObject> prototype;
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
};
