/*
 * Drives DetailRenderer with a camera over a small flat terrain and inspects its two results: the
 * patch cache of a render mode and the draws queued on the camera. The fixture builds the terrain
 * data; a test places the camera, calls Render and compares cache entries, meshes and draw
 * properties. Queued draws stay on the camera, so a test that counts them again clears them first.
 * Destroyed objects are recognised by instance IDs taken beforehand.
 */
#include "Runtime/Terrain/Drawing/DetailRenderer.h"

#include <vector>

#include <gtest/gtest.h>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/Renderers/IntermediateRenderer.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Shaders/Base/MaterialPropertyBlock.h"
#include "Runtime/Terrain/Drawing/DetailPatchMesh.h"
#include "Runtime/Terrain/TerrainClasses.h"
#include "Runtime/Terrain/TerrainData.h"
#include "Tests/Runtime/Camera/CameraTestSupport.h"

namespace
{
class DetailRendererTest : public CameraTest
{
protected:
    void SetUp() override
    {
        // The flag is static, so the terrain classes are registered once per process however many
        // tests run SetUp, and before the base fixture sets itself up.
        static bool s_Registered = false;
        if (!s_Registered)
            RegisterTerrainClasses();
        s_Registered = true;
        CameraTest::SetUp();
        m_Camera = MakeCamera();
        m_Camera->SetFar(1000.0f);
    }

    void TearDown() override
    {
        // The draws are reached through m_Camera, so they go before the base fixture tears down.
        ClearIntermediateRenderers(m_Camera->GetIntermediateRenderers());
        CameraTest::TearDown();
    }

    // 64 x 64 metres, flat at 5; details 32 x 32 in 4 x 4 patches, waving grass in every cell of the
    // patches listed.
    TerrainData* NewTerrain(std::initializer_list<std::pair<int, int> > filled)
    {
        TerrainData* terrain = static_cast<TerrainData*>(Track(Object::CreateObjectByClassID(ClassID(TerrainData), 0, kMemBaseObject, CreateAndRegister)));
        terrain->Reset();
        terrain->GetHeightmap().SetResolution(33);
        terrain->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
        terrain->GetHeightmap().SetSize(Vector3f(64.0f, 10.0f, 64.0f));
        std::vector<float> heights(33 * 33, 0.5f);
        terrain->GetHeightmap().SetHeights(0, 0, 33, 33, heights.data(), false);
        if (Texture2D* baseMap = terrain->GetSplatDatabase().GetBasemap())
            Track(baseMap);
        Texture2D* grass = static_cast<Texture2D*>(Track(CreateTexture2DObject()));
        grass->InitTexture(8, 8, kTexFormatRGBA32, 0, 1);
        std::vector<ColorRGBA32> pixels(64, ColorRGBA32(40, 200, 40, 255));
        grass->SetPixels32(0, pixels.data(), 64);
        DetailDatabase& details = terrain->GetDetailDatabase();
        DetailPrototype prototype;
        prototype.prototypeTexture = grass;
        prototype.renderMode = kDetailWavingGrass;
        prototype.usePrototypeMesh = 0;
        details.SetDetailPrototypes({ prototype });
        // 32 samples in patches of 8 give 4 x 4 patches of 16 metres a side. Layer 0, written
        // below, is the one prototype just set, with one instance per sample.
        EXPECT_TRUE(details.SetDetailResolution(32, 8));
        std::vector<SInt32> ones(64, 1);
        for (const auto& patch : filled)
            details.SetLayers(patch.first * 8, patch.second * 8, 8, 8, 0, ones.data());
        details.RefreshPrototypesIfDirty();
        if (Texture2D* atlas = details.GetAtlasTexture())
            Track(atlas);
        return terrain;
    }

    void PlaceCamera(const Vector3f& position) { m_Camera->GetGameObject()->QueryComponent<Transform>()->SetPosition(position); }

    IntermediateRenderers& Draws() { return m_Camera->GetIntermediateRenderers(); }

    static std::vector<float> Property(const IntermediateRenderer& renderer, const char* name)
    {
        // A missing block or property yields an empty vector, so callers assert the size before
        // they index.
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
};
} // namespace

TEST_F(DetailRendererTest, PatchesAroundTheCameraAreBuiltOnceDrawnAndDroppedOutOfReach)
{
    TerrainData* terrain = NewTerrain({ { 0, 0 }, { 1, 0 }, { 3, 3 } });
    DetailRenderer renderer(terrain, Vector3f(0.0f, 0.0f, 0.0f), 3);
    // Height 8 is 3 metres above the ground. Patch (1, 0) starts 4 metres away in x and in z,
    // which makes about 6.4 metres, within the draw distance of 10.
    PlaceCamera(Vector3f(12.0f, 8.0f, -4.0f));
    // Reach 2 from patch (1, 0): rows 0..2, so patch (3, 3) is not even looked at.
    renderer.Render(m_Camera, 10.0f, 0, 1.0f);

    const DetailRenderer::PatchCache& grass = renderer.GetCache(kDetailWavingGrass);
    ASSERT_EQ(2u, grass.size());
    // Keys are x + y * 4 in ascending order: 0 and 1 here, and 15 for patch (3, 3) further down.
    EXPECT_EQ(0, grass.begin()->first);
    EXPECT_EQ(1, (++grass.begin())->first);
    ASSERT_EQ(2u, Draws().size());
    for (IntermediateRenderer* draw : Draws())
    {
        EXPECT_EQ(renderer.GetMaterial(kDetailWavingGrass), (Vorna::Material*)draw->GetMaterial(0));
        EXPECT_EQ(3, draw->GetLightmapIndexInt());
        EXPECT_FALSE(draw->GetCastShadows());
        const std::vector<float> wave = Property(*draw, "_WaveAndDistance");
        ASSERT_EQ(4u, wave.size());
        EXPECT_FLOAT_EQ(terrain->GetDetailDatabase().GetWavingGrassAmount() * 6.0f, wave[2]);
        // The draw distance is passed as its square, 10 * 10, and in _CameraPosition as one over
        // that square.
        EXPECT_FLOAT_EQ(100.0f, wave[3]);
        const std::vector<float> camera = Property(*draw, "_CameraPosition");
        ASSERT_EQ(4u, camera.size());
        EXPECT_FLOAT_EQ(12.0f, camera[0]);
        EXPECT_FLOAT_EQ(1.0f / 100.0f, camera[3]);
    }
    Mesh* first = grass.begin()->second.mesh;
    ASSERT_NE(nullptr, first);

    ClearIntermediateRenderers(Draws());
    renderer.Render(m_Camera, 10.0f, 0, 1.0f);
    // The same mesh pointer shows that the second Render took the patch from the cache.
    EXPECT_EQ(first, renderer.GetCache(kDetailWavingGrass).begin()->second.mesh);

    // Patches (0, 0) and (1, 0) are out of reach: their entries go and their meshes with them; (3, 3)
    // is reached but too far to draw.
    const SInt32 firstID = first->GetInstanceID();
    ClearIntermediateRenderers(Draws());
    PlaceCamera(Vector3f(40.0f, 8.0f, 40.0f));
    renderer.Render(m_Camera, 1.0f, 0, 1.0f);
    // The pointer in first must not be followed any more, so destruction is checked by looking up
    // the ID.
    EXPECT_EQ(nullptr, InstanceIDToObject(firstID));
    EXPECT_TRUE(Draws().empty());
    ASSERT_EQ(1u, renderer.GetCache(kDetailWavingGrass).size());
    // Patch (3, 3) starts at 48 metres on both axes, 8 from the camera each way, so about 11.3
    // metres lie between them against a draw distance of 1.
    EXPECT_EQ(15, renderer.GetCache(kDetailWavingGrass).begin()->first);
    EXPECT_FALSE(renderer.GetCache(kDetailWavingGrass).begin()->second.visible);
}

TEST_F(DetailRendererTest, ZeroDensityPlacesNothingAndReloadDropsEveryMesh)
{
    TerrainData* terrain = NewTerrain({ { 0, 0 } });
    DetailRenderer renderer(terrain, Vector3f(0.0f, 0.0f, 0.0f), -1);
    PlaceCamera(Vector3f(4.0f, 8.0f, -4.0f));
    renderer.Render(m_Camera, 30.0f, 0, -2.0f);
    // The filled patch keeps an entry marked empty although the density placed nothing, while
    // patches without grass in reach get no entry at all.
    ASSERT_EQ(1u, renderer.GetCache(kDetailWavingGrass).size());
    EXPECT_TRUE(renderer.GetCache(kDetailWavingGrass).begin()->second.empty);
    EXPECT_TRUE(Draws().empty());

    // A second renderer starts with a cache of its own, without the entry marked empty above.
    DetailRenderer dense(terrain, Vector3f(0.0f, 0.0f, 0.0f), -1);
    dense.Render(m_Camera, 30.0f, 0, 5.0f);
    ASSERT_EQ(1u, dense.GetCache(kDetailWavingGrass).size());
    Mesh* mesh = dense.GetCache(kDetailWavingGrass).begin()->second.mesh;
    ASSERT_NE(nullptr, mesh);
    const SInt32 meshID = mesh->GetInstanceID();
    dense.ReloadAllDetails();
    EXPECT_EQ(nullptr, InstanceIDToObject(meshID));
    EXPECT_TRUE(dense.GetCache(kDetailWavingGrass).empty());
}

TEST_F(DetailRendererTest, TheLightmapIndexKeepsItsLowByteAndAGoneAssetDrawsNothing)
{
    TerrainData* terrain = NewTerrain({ { 0, 0 } });
    DetailRenderer renderer(terrain, Vector3f(0.0f, 0.0f, 0.0f), -1);
    // The index is kept in one byte: -1 becomes 255, and 300 becomes 300 - 256 = 44.
    EXPECT_EQ(255, renderer.GetLightmapIndex());
    renderer.SetLightmapIndex(300);
    EXPECT_EQ(44, renderer.GetLightmapIndex());
    PlaceCamera(Vector3f(4.0f, 8.0f, -4.0f));
    renderer.Render(m_Camera, 30.0f, 0, 1.0f);
    ASSERT_FALSE(renderer.GetCache(kDetailWavingGrass).empty());
    ClearIntermediateRenderers(Draws());
    DestroySingleObject(terrain);
    // With the terrain data destroyed, Render must queue nothing and give up its cached patches,
    // and ReloadDirtyDetails must cope as well. The material outlives the terrain data and goes
    // with Cleanup, so its ID is read before that.
    renderer.Render(m_Camera, 30.0f, 0, 1.0f);
    EXPECT_TRUE(Draws().empty());
    EXPECT_TRUE(renderer.GetCache(kDetailWavingGrass).empty());
    renderer.ReloadDirtyDetails();
    const SInt32 materialID = renderer.GetMaterial(0)->GetInstanceID();
    renderer.Cleanup();
    EXPECT_EQ(nullptr, InstanceIDToObject(materialID));
}
