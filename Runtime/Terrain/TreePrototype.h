#pragma once

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Serialize/SerializeTraits.h"

class GameObject;

// One kind of tree: the prefab placed for it and how much wind bends it.
struct TreePrototype
{
    DECLARE_SERIALIZE(TreePrototype)

    TreePrototype() : bendFactor(1.0f) {}

    PPtr<GameObject> prefab;
    float bendFactor;
};
