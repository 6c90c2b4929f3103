#pragma once

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Serialize/SerializeTraits.h"

namespace Vorna { class GameObject; }

// One kind of tree: the prefab placed for it and how much wind bends it.
struct TreePrototype
{
    DECLARE_SERIALIZE(TreePrototype)

    TreePrototype() : bendFactor(1.0f) {}

    PPtr<Vorna::GameObject> prefab;
    float bendFactor;
};
