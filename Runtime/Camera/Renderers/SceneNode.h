#pragma once

#include "Runtime/Utilities/BaseTypes.h"

class BaseRenderer;

// A renderer's registration in the culling scene: the index of its node; -1 for none.
typedef SInt32 SceneHandle;
enum { kInvalidSceneHandle = -1 };

struct SceneNode
{
    SceneNode()
        : renderer(nullptr), layer(0), pvsHandle(-1), lodGroup(0), lodMask(0), noWillRender(0), needsWillRender(0), dirtyAABB(0), disabled(0)
    {
    }

    // Null marks a placeholder for an occlusion object without a renderer.
    BaseRenderer* renderer;
    UInt32 layer;
    SInt32 pvsHandle;
    UInt32 lodGroup;
    UInt32 lodMask;
    UInt8 noWillRender;
    UInt8 needsWillRender;
    UInt8 dirtyAABB;
    // Removal was asked for while the scene was locked.
    UInt8 disabled;
};
