#pragma once

#include "Runtime/Camera/BaseRenderer.h"
#include "Runtime/Camera/SceneNode.h"
#include "Runtime/Utilities/dynamic_array.h"

// A renderer drawn on request without a component; it carries its own scene node (which never
// asks for the will-render message) and is culled for the view it was made for.
class IntermediateRenderer : public BaseRenderer
{
public:
    explicit IntermediateRenderer(UInt32 layer);
    ~IntermediateRenderer() override {}

    UInt32 GetLayer() const override { return m_Node.layer; }
    const SceneNode& GetSceneNode() const { return m_Node; }
    SceneNode& GetSceneNode() { return m_Node; }

protected:
    SceneNode m_Node;
};

typedef dynamic_array<IntermediateRenderer*> IntermediateRenderers;
