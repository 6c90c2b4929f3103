/*
 * Starts the renderer test engine with a wider set of classes, so that tests can create wind zones
 * and trees. SetUp passes its own registration function to the engine before the base's SetUp
 * runs, and meshes made here join the list that the base class keeps.
 */
#include "Tests/Runtime/Terrain/Drawing/TerrainDrawingTestSupport.h"

#include "Runtime/Camera/Renderers/LODGroup.h"
#include "Runtime/Camera/Renderers/OcclusionArea.h"
#include "Runtime/Camera/Renderers/OcclusionPortal.h"
#include "Runtime/Camera/Renderers/VornaScene.h"
#include "Runtime/Camera/Renderers/SkinnedMeshRenderer.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Camera/Renderers/MeshFilter.h"
#include "Runtime/Camera/Renderers/Pipeline.h"
#include "Runtime/GameCode/Behaviour.h"
#include "Runtime/Misc/BuildSettings.h"
#include "Runtime/Misc/QualitySettings.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Terrain/Drawing/Tree.h"
#include "Runtime/Terrain/Drawing/WindZone.h"

namespace
{
// This set stands in for the base's own, so it has to name the renderer classes as well as the
// wind zone and tree.
void RegisterTerrainDrawingTestClasses()
{
    RegisterClass_Mesh();
    Vorna::RegisterClass_Material();
    RegisterClass_MeshFilter();
    RegisterClass_Renderer();
    RegisterClass_MeshRenderer();
    RegisterClass_SkinnedMeshRenderer();
    RegisterClass_QualitySettings();
    RegisterClass_Pipeline();
    Vorna::RegisterClass_Scene();
    RegisterClass_BuildSettings();
    RegisterClass_RenderProbe();
    RegisterClass_OcclusionPortal();
    RegisterClass_OcclusionArea();
    RegisterClass_LODGroup();
    RegisterClass_Behaviour();
    RegisterClass_WindZone();
    RegisterClass_Tree();
}
} // namespace

void TerrainDrawingTest::SetUp()
{
    // The first start-up of the process decides the classes; the base's own start-up is then skipped.
    InitializeGameObjectTestEngine(&RegisterTerrainDrawingTestClasses);
    RendererTestBase::SetUp();
}

Mesh* TerrainDrawingTest::NewEmptyMesh()
{
    Mesh* mesh = RendererTest::NewMesh(0, 0);
    // Joining m_Meshes hands the mesh over for clean-up, so a test must not destroy it itself.
    m_Meshes.push_back(mesh);
    return mesh;
}
