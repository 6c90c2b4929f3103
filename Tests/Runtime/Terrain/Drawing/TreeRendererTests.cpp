/*
 * Drives a TreeRenderer over a small terrain with one tree prototype and checks what it leaves
 * behind: draws queued on the camera, properties attached to those draws, global light colours,
 * billboard meshes and tree bins. The tests fill the tree database before constructing the
 * renderer, because the constructor already builds the bins from it. Render then queues its work
 * in the camera's intermediate renderers. That queue keeps its contents from one Render to the
 * next, so a test that renders repeatedly empties it in between.
 */
#include "Runtime/Terrain/Drawing/TreeRenderer.h"

#include <vector>

#include <gtest/gtest.h>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/Renderers/IntermediateRenderer.h"
#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Camera/Renderers/MeshFilter.h"
#include "Runtime/Camera/Renderers/MeshRenderer.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Math/Vector4.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Shaders/Base/MaterialPropertyBlock.h"
#include "Runtime/Shaders/PropertySheet.h"
#include "Runtime/Shaders/Assets/ScriptMapper.h"
#include "Runtime/Terrain/TerrainClasses.h"
#include "Runtime/Terrain/TerrainData.h"
#include "Runtime/Terrain/TreeDatabase.h"
#include "Tests/Runtime/Camera/CameraTestSupport.h"

namespace
{
class TreeRendererTest : public CameraTest
{
protected:
    void SetUp() override
    {
        // Function-local static, so the terrain classes are registered once per process although
        // SetUp runs before every test.
        static bool s_Registered = false;
        if (!s_Registered)
            RegisterTerrainClasses();
        s_Registered = true;
        CameraTest::SetUp();
        m_Camera = MakeCamera();
        // 5000 exceeds the largest tree distance used in these tests, 4000, so the far plane does
        // not cut trees off before the distance limits apply.
        m_Camera->SetFar(5000.0f);
        // Tests overwrite this global flag. Its value is kept here and put back in TearDown, so
        // one test's choice cannot reach the next.
        m_HadRenderTextures = gGraphicsCaps.hasRenderToTexture;
    }

    void TearDown() override
    {
        // Runs ahead of the base TearDown because it still needs m_Camera.
        ClearIntermediateRenderers(m_Camera->GetIntermediateRenderers());
        gGraphicsCaps.hasRenderToTexture = m_HadRenderTextures;
        CameraTest::TearDown();
    }

    // 256 x 50 x 256 with one prototype: a 2 x 4 x 2 box mesh with one material.
    TerrainData* NewTerrain()
    {
        TerrainData* terrain = static_cast<TerrainData*>(Track(Object::CreateObjectByClassID(ClassID(TerrainData), 0, kMemBaseObject, CreateAndRegister)));
        terrain->Reset();
        terrain->GetHeightmap().SetResolution(33);
        terrain->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
        terrain->GetHeightmap().SetSize(Vector3f(256.0f, 50.0f, 256.0f));
        // The base map may be null here, so it is handed to Track only when there is one.
        if (Texture2D* baseMap = terrain->GetSplatDatabase().GetBasemap())
            Track(baseMap);

        Mesh* mesh = static_cast<Mesh*>(Track(Object::CreateObjectByClassID(Mesh::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister)));
        mesh->Reset();
        mesh->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
        // Four corners of a single slanted quad, split into two triangles below. Its bounds run
        // from -1 to 1 in x and z and from 0 to 4 in y, which puts their centre at height 2.
        const Vector3f corners[4] = { Vector3f(-1, 0, -1), Vector3f(1, 0, -1), Vector3f(1, 4, 1), Vector3f(-1, 4, 1) };
        mesh->SetVertices(corners, 4);
        const SInt32 triangles[6] = { 0, 1, 2, 0, 2, 3 };
        mesh->SetSubMeshTriangles(triangles, 6, 0, false);
        mesh->RecalculateBounds();
        // The nullptr marks the end of the list and has to stay last.
        static const char* const kComponents[] = { "Transform", "MeshFilter", "MeshRenderer", nullptr };
        Vorna::GameObject* prefab = CreateGameObject("Bush", kComponents);
        Track(prefab);
        prefab->QueryComponent<MeshFilter>()->SetSharedMesh(PPtr<Mesh>(mesh));
        Vorna::Material* material = MakeMaterial(MakeShader("Shader \"Bark\" { Properties { _Color (\"Main\", Color) = (1,1,1,1) } SubShader { Pass { Color (1,1,1,1) } } }"));
        MeshRenderer* renderer = prefab->QueryComponent<MeshRenderer>();
        renderer->SetMaterialCount(1);
        renderer->SetMaterial(PPtr<Vorna::Material>(material), 0);
        TreePrototype prototype;
        prototype.prefab = PPtr<Vorna::GameObject>(prefab);
        prototype.bendFactor = 1.0f;
        terrain->GetTreeDatabase().SetTreePrototypes({ prototype });
        return terrain;
    }

    // Positions are fractions of the terrain size, not world units: x = 0.1 on the 256 wide
    // terrain stands at 25.6. A scale of 1 keeps the size of the prototype mesh.
    static TreeInstance TreeAt(float x, float z)
    {
        TreeInstance tree;
        tree.position = Vector3f(x, 0.0f, z);
        tree.widthScale = tree.heightScale = 1.0f;
        tree.color = tree.lightmapColor = ColorRGBA32(255, 255, 255, 255);
        return tree;
    }

    void PlaceCamera(const Vector3f& position) { m_Camera->GetGameObject()->QueryComponent<Transform>()->SetPosition(position); }
    IntermediateRenderers& Draws() { return m_Camera->GetIntermediateRenderers(); }

    // Copies the rows * cols floats of the named property: 1 for a scalar, 4 for a vector, 16 for
    // a matrix. A renderer without a block, or a block without the property, gives an empty
    // vector, so callers check the size before they index.
    static std::vector<float> Property(const IntermediateRenderer& renderer, const char* name)
    {
        FastPropertyName id;
        id.Init(name);
        const MaterialPropertyBlock* block = renderer.GetCustomPropertiesIfAny();
        if (block != nullptr)
            for (const MaterialPropertyBlock::Property& property : block->GetProperties())
                if (property.name == id.index)
                    return std::vector<float>(block->GetValue(property), block->GetValue(property) + property.rows * property.cols);
        return {};
    }

    Camera* m_Camera = nullptr;
    bool m_HadRenderTextures = false;
};
} // namespace

TEST_F(TreeRendererTest, DistancesAreClampedAndTheCrossFadeSquashesMeshTrees)
{
    gGraphicsCaps.hasRenderToTexture = true;
    TerrainData* terrain = NewTerrain();
    // Camera at (0, 2, 0); one tree 55 units along +z.
    terrain->GetTreeDatabase().GetInstances().push_back(TreeAt(0.0f, 55.0f / 256.0f));
    TreeRenderer renderer(terrain, Vector3f(0.0f, 0.0f, 0.0f), -1);
    ASSERT_TRUE(renderer.HasDatabase());
    // Height 2 is level with the middle of the 4 high tree, so the distance to its centre is
    // exactly 55 and no vertical offset skews the squash value.
    PlaceCamera(Vector3f(0.0f, 2.0f, 0.0f));

    // The mesh distance of 50 exceeds the billboard distance of 40 and is cut to 40. That leaves
    // no gap between the two, so the requested fade of 5 becomes 0.
    renderer.Render(*m_Camera, {}, 50.0f, 40.0f, 5.0f, 50, 0);
    EXPECT_FLOAT_EQ(40.0f, renderer.GetMeshTreeDistance());
    EXPECT_FLOAT_EQ(0.0f, renderer.GetCrossFadeLength());

    ClearIntermediateRenderers(Draws());
    // The gap of 60 - 50 = 10 caps the requested fade of 30. The tree at 55 is 5 units into those
    // 10, so it is still drawn as a mesh but flattened about halfway.
    renderer.Render(*m_Camera, {}, 50.0f, 60.0f, 30.0f, 50, 0);
    EXPECT_FLOAT_EQ(10.0f, renderer.GetCrossFadeLength());
    ASSERT_EQ(1u, Draws().size());
    const std::vector<float> squash = Property(*Draws()[0], "_SquashAmount");
    ASSERT_EQ(1u, squash.size());
    EXPECT_NEAR(0.52f, squash[0], 1e-4f);
    EXPECT_FALSE(Draws()[0]->GetCastShadows());
    // No wind zone: the bend is the identity.
    const std::vector<float> bend = Property(*Draws()[0], "_TerrainEngineBendTree");
    ASSERT_EQ(16u, bend.size());
    // Indices 0, 5, 10 and 15 form the diagonal of a 4 x 4 matrix, whether it is stored by rows or
    // by columns.
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(i % 5 == 0 ? 1.0f : 0.0f, bend[(size_t)i], 1e-6f) << i;
    EXPECT_EQ(std::vector<float>({ 0.0f, 0.0f, 0.0f, 0.0f }), Property(*Draws()[0], "_Wind"));

    // Without render textures the billboard distance collapses to the mesh distance.
    gGraphicsCaps.hasRenderToTexture = false;
    ClearIntermediateRenderers(Draws());
    // Same arguments as before, but the billboard limit is now 50 instead of 60, so the tree at 55
    // lies beyond both limits.
    renderer.Render(*m_Camera, {}, 50.0f, 60.0f, 30.0f, 50, 0);
    EXPECT_FLOAT_EQ(0.0f, renderer.GetCrossFadeLength());
    EXPECT_TRUE(Draws().empty());
}

TEST_F(TreeRendererTest, TwoLightsClearTheOtherLightColours)
{
    TerrainData* terrain = NewTerrain();
    terrain->GetTreeDatabase().GetInstances().push_back(TreeAt(0.1f, 0.1f));
    TreeRenderer renderer(terrain, Vector3f(0.0f, 0.0f, 0.0f), -1);
    static const char* const kLight[] = { "Transform", "Light", nullptr };
    std::vector<Light*> lights;
    for (int i = 0; i < 2; ++i)
    {
        Vorna::GameObject* go = CreateGameObject("Sun", kLight);
        Track(go);
        lights.push_back(go->QueryComponent<Light>());
    }
    FastPropertyName colors[4];
    const char* names[4] = { "_TerrainTreeLightColors0", "_TerrainTreeLightColors1", "_TerrainTreeLightColors2", "_TerrainTreeLightColors3" };
    for (int i = 0; i < 4; ++i)
    {
        colors[i].Init(names[i]);
        // All four slots start at 9, so a slot that Render leaves untouched shows up as 9 instead
        // of the expected 0.
        GetGlobalPropertySheet()->SetVector(colors[i], Vector4f(9.0f, 9.0f, 9.0f, 9.0f));
    }
    // The tree stands at x = z = 25.6, about 26 units from this camera and well inside the mesh
    // distance of 50.
    PlaceCamera(Vector3f(25.0f, 2.0f, 0.0f));
    renderer.Render(*m_Camera, lights, 50.0f, 100.0f, 5.0f, 50, 0);
    for (int i = 0; i < 4; ++i)
    {
        const Vector4f* value = GetGlobalPropertySheet()->GetVector(colors[i]);
        ASSERT_NE(nullptr, value);
        // Both lights are created alike, so the first one's colour times intensity serves as the
        // expectation for slots 0 and 1.
        const ColorRGBAf expected = lights[0]->GetColor() * lights[0]->GetIntensity();
        EXPECT_FLOAT_EQ(i < 2 ? expected.r : 0.0f, value->x) << i;
        EXPECT_FLOAT_EQ(i < 2 ? expected.a : 0.0f, value->w) << i;
    }
}

TEST_F(TreeRendererTest, LongBillboardListsAreDrawnInSeveralMeshes)
{
    gGraphicsCaps.hasRenderToTexture = true;
    TerrainData* terrain = NewTerrain();
    std::vector<TreeInstance>& instances = terrain->GetTreeDatabase().GetInstances();
    // Remainder and quotient by 200 lay the trees out in 200 columns and 100 rows: i = 4321 gives
    // column 121 and row 21, so x = 0.605 and z = 0.105.
    for (int i = 0; i < 20000; ++i)
        instances.push_back(TreeAt((float)(i % 200) / 200.0f, (float)(i / 200) / 200.0f));
    TreeRenderer renderer(terrain, Vector3f(0.0f, 0.0f, 0.0f), -1);
    // From z = -400 the whole grid, which covers z from 0 to about 127, lies ahead along +z and
    // far inside the limit of 4000.
    PlaceCamera(Vector3f(128.0f, 20.0f, -400.0f));
    // Every tree is a mesh candidate, and with none allowed as a mesh all become single billboards.
    renderer.Render(*m_Camera, {}, 4000.0f, 4000.0f, 0.0f, 0, 0);
    // A billboard takes 4 vertices, so 20000 trees make 80000. Two meshes are right as long as
    // kTreesPerBillboardMesh is at least 10000 and below 20000; a constant outside that range
    // needs another tree count here.
    ASSERT_EQ(2u, renderer.GetBillboardMeshes().size());
    EXPECT_EQ(4u * TreeRenderer::kTreesPerBillboardMesh, (unsigned)renderer.GetBillboardMeshes()[0]->GetVertexCount());
    EXPECT_EQ(4u * (20000 - TreeRenderer::kTreesPerBillboardMesh), (unsigned)renderer.GetBillboardMeshes()[1]->GetVertexCount());
    ASSERT_EQ(2u, Draws().size());
    EXPECT_EQ(renderer.GetBillboardMaterial(), (Vorna::Material*)Draws()[0]->GetMaterial(0));
}

TEST_F(TreeRendererTest, ARefusedInjectionRebuildsTheBins)
{
    TerrainData* terrain = NewTerrain();
    TreeDatabase& database = terrain->GetTreeDatabase();
    // All trees share one point, so no split of the area could separate them and the root stays a
    // leaf.
    for (int i = 0; i < 1000; ++i)
        database.GetInstances().push_back(TreeAt(0.5f, 0.5f));
    TreeRenderer renderer(terrain, Vector3f(0.0f, 0.0f, 0.0f), -1);
    ASSERT_NE(nullptr, renderer.GetRoot());
    ASSERT_TRUE(renderer.GetRoot()->IsLeaf());
    // Such a leaf refuses the tree, so the renderer builds its bins again from the database.
    TreeBinTerrain area;
    // Repeats the size that NewTerrain sets. The area holds a bare pointer to the prototypes, so
    // that vector must outlive the calls that use the area.
    area.size = Vector3f(256.0f, 50.0f, 256.0f);
    std::vector<TreeBinPrototype> prototypes(1);
    area.prototypes = &prototypes;
    std::unique_ptr<TreeBin> full = BuildTreeBins(database.GetInstances(), area);
    EXPECT_FALSE(InjectTreeIntoBins(*full, TreeAt(0.5f, 0.5f), area));
    // The order matters: the refused injection rebuilds from the database, so the tree has to be
    // in there already to be counted as number 1001.
    database.GetInstances().push_back(TreeAt(0.5f, 0.5f));
    renderer.InjectTree(database.GetInstances().back());
    ASSERT_NE(nullptr, renderer.GetRoot());
    EXPECT_EQ(1001u, renderer.GetRoot()->trees.size());

    database.GetInstances().clear();
    renderer.ReloadTrees();
    EXPECT_EQ(nullptr, renderer.GetRoot());
    // There is no root to inject into and the database is empty, so this tree, which was never
    // added to it, must not bring a root into being.
    renderer.InjectTree(TreeAt(0.2f, 0.2f));
    EXPECT_EQ(nullptr, renderer.GetRoot());
}

TEST_F(TreeRendererTest, ATerrainWithoutDrawableTreesDrawsNothing)
{
    TerrainData* terrain = NewTerrain();
    // The one instance is left without a prototype to draw. Rendering, injecting and reloading
    // must all cope with that state and queue nothing.
    terrain->GetTreeDatabase().SetTreePrototypes({});
    terrain->GetTreeDatabase().GetInstances().push_back(TreeAt(0.5f, 0.5f));
    TreeRenderer renderer(terrain, Vector3f(0.0f, 0.0f, 0.0f), -1);
    EXPECT_FALSE(renderer.HasDatabase());
    renderer.Render(*m_Camera, {}, 50.0f, 100.0f, 5.0f, 50, 0);
    renderer.InjectTree(TreeAt(0.5f, 0.5f));
    renderer.ReloadTrees();
    EXPECT_TRUE(Draws().empty());
}
