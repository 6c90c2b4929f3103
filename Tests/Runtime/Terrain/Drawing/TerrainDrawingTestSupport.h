#pragma once

#include "Tests/Runtime/Camera/Renderers/RendererTestSupport.h"

class Mesh;

// The renderer test engine with the wind zone and tree classes registered as well.
class TerrainDrawingTest : public RendererTestBase
{
protected:
    void SetUp() override;
    // An empty mesh destroyed at the end of the test.
    Mesh* NewEmptyMesh();
};
