#pragma once

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Serialize/SerializeTraits.h"

class Texture2D;

// One texture layer of a terrain: the texture and how it tiles over the terrain.
struct SplatPrototype
{
    DECLARE_SERIALIZE(SplatPrototype)

    SplatPrototype() : tileSize(15.0f, 15.0f), tileOffset(0.0f, 0.0f) {}

    PPtr<Texture2D> texture;
    Vector2f tileSize;
    Vector2f tileOffset;
};
