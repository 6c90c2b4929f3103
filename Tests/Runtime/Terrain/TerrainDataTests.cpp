/*
 * Drives a terrain asset through its public calls and checks what its parts store, clamp, log and
 * announce. The fixture starts the engine with a small set of classes, builds a 33 x 33 terrain
 * and attaches game objects as users, whose watcher component records the change flags it is sent,
 * in order. The fixture cleans up game objects and solid textures; a terrain, mesh or manager made
 * by a test is destroyed by that test. Later tests read damaged bytes, query heights through
 * navigation and physics, and load on a second thread.
 */
#include <gtest/gtest.h>

#include <math.h>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Platform/PhysicsKit/PhysicsKitHeightField.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Dynamics/PhysicMaterial.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Camera/Renderers/MeshFilter.h"
#include "Runtime/Camera/Renderers/MeshRenderer.h"
#include "Runtime/Camera/Renderers/Renderer.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/NavMesh/HeightMeshQuery.h"
#include "Runtime/NavMesh/NavMesh.h"
#include "Runtime/NavMesh/NavMeshTerrainHooks.h"
#include "Runtime/Terrain/TerrainClasses.h"
#include "Runtime/Terrain/TerrainClasses.h"
#include "Runtime/Terrain/TerrainData.h"
#include "Tests/Runtime/BaseClasses/GameObjectTestSupport.h"
#include "Tests/Runtime/GfxDevice/ScopedNullGfxDevice.h"
#include "Tests/Runtime/Serialize/SerializeTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

namespace
{
// Keeps the flags of every OnTerrainChanged its game object receives.
class TerrainWatcher : public Vorna::Component
{
    REGISTER_DERIVED_CLASS_WITH_ID(TerrainWatcher, Vorna::Component, 218)
public:
    TerrainWatcher(MemLabelId label, ObjectCreationMode mode) : Vorna::Component(label, mode) {}
    static void InitializeClass() {}
    static void CleanupClass() {}
    static void PostInitializeClass()
    {
        // The callback is registered for this class's own ID, which is what makes the static_cast
        // of the receiver valid. The lambda captures nothing and reaches the component only
        // through that receiver.
        RegisterMessageCallback(
            GetClassIDStatic(), kTerrainChanged,
            [](Object* receiver, int, MessageData& data) { static_cast<TerrainWatcher*>(receiver)->flags.push_back(data.GetInt()); },
            kMessageParameterInt);
    }
    // One entry per message in arrival order, so a test can check both the number and the sequence
    // of changes. Tests clear it to leave setup changes out of the next comparison.
    std::vector<int> flags;
};

IMPLEMENT_CLASS_HAS_POSTINIT(TerrainWatcher)

void RegisterTerrainTestClasses()
{
    // Base classes are registered ahead of the classes derived from them: Texture before
    // Texture2D, Renderer before MeshRenderer.
    RegisterClass_Texture();
    RegisterClass_Texture2D();
    RegisterClass_TerrainData();
    RegisterClass_TerrainWatcher();
    RegisterClass_PhysicsManager();
    RegisterClass_PhysicMaterial();
    RegisterClass_Mesh();
    Vorna::RegisterClass_Material();
    RegisterClass_MeshFilter();
    RegisterClass_Renderer();
    RegisterClass_MeshRenderer();
}

// A mesh whose corners span the box, as one triangle list with uvs.
Mesh* NewTerrainTestMesh(const Vector3f& low, const Vector3f& high)
{
    // The caller owns the mesh and must destroy it, as the fixture does not track it.
    Mesh* mesh = static_cast<Mesh*>(Object::CreateObjectByClassID(Mesh::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    mesh->Reset();
    mesh->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
    // The four corners form one slanted quad. Its low edge lies at low.y and low.z and its high
    // edge at high.y and high.z, so the bounds equal the whole box although there are only four
    // vertices.
    const Vector3f corners[4] = { low, Vector3f(high.x, low.y, low.z), high, Vector3f(low.x, high.y, high.z) };
    const Vector2f uvs[4] = { Vector2f(0, 0), Vector2f(1, 0), Vector2f(1, 1), Vector2f(0, 1) };
    mesh->SetVertices(corners, 4);
    mesh->SetUVs(0, uvs, 4);
    // Two triangles share the diagonal from corner 0 to corner 2.
    const SInt32 triangles[6] = { 0, 1, 2, 0, 2, 3 };
    mesh->SetSubMeshTriangles(triangles, 6, 0, false);
    mesh->RecalculateBounds();
    return mesh;
}

// Fixture for the terrain tests. Each test gets a fresh instance, so its objects and texture IDs
// are not shared with other tests.
class TerrainDataTest : public ::testing::Test
{
protected:
    void SetUp() override { InitializeGameObjectTestEngine(&RegisterTerrainTestClasses); }

    // As the script constructor makes it.
    TerrainData* NewTerrain()
    {
        // Steps follow a fixed order: create, reset, size the heightmap, then awake. The caller
        // destroys the result.
        TerrainData* terrain = static_cast<TerrainData*>(Object::CreateObjectByClassID(ClassID(TerrainData), 0, kMemBaseObject, CreateAndRegister));
        terrain->Reset();
        // A resolution of 0 is raised to the smallest grid, 33 x 33. The tests that pass 33 * 33
        // heights without setting a resolution rely on this.
        terrain->GetHeightmap().SetResolution(0);
        terrain->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
        return terrain;
    }

    // The registered user is the game object, not the component. The game object belongs to
    // m_Objects, so the returned pointer holds until the fixture is torn down or the test destroys
    // the object itself.
    TerrainWatcher* NewUser(TerrainData& terrain)
    {
        Vorna::GameObject* gameObject = m_Objects.Add(NewGameObject("User", { TerrainWatcher::GetClassIDStatic() }));
        terrain.AddUser(gameObject);
        return gameObject->QueryComponent<TerrainWatcher>();
    }

    // Makes a square texture with one colour in every pixel, so a sample gives the same colour
    // wherever a layer's tiling puts it. The fixture destroys it.
    Texture2D* SolidTexture(int size, ColorRGBA32 color)
    {
        Texture2D* texture = CreateTexture2DObject();
        texture->InitTexture(size, size, kTexFormatRGBA32, 0, 1);
        std::vector<ColorRGBA32> pixels((size_t)size * size, color);
        texture->SetPixels32(0, pixels.data(), (int)pixels.size());
        m_Textures.push_back(texture->GetInstanceID());
        return texture;
    }

    void TearDown() override
    {
        // Looking the textures up by ID skips those that are already gone, where a stored pointer
        // would dangle.
        for (SInt32 id : m_Textures)
            if (Object* texture = InstanceIDToObject(id))
                DestroySingleObject(texture);
    }

    // Members are destroyed in reverse order, so the device declared first outlives the game
    // objects.
    ScopedNullGfxDevice m_Device;
    CreatedGameObjects m_Objects;
    std::vector<SInt32> m_Textures;
};

// Copies all of mip 0 and picks one pixel, row by row: in a texture 16 wide, (2, 3) is element 3 *
// 16 + 2 = 50. The coordinates are not checked against the size.
ColorRGBA32 PixelAt(Texture2D& texture, int x, int y)
{
    std::vector<ColorRGBA32> pixels((size_t)texture.GetDataWidth() * texture.GetDataHeight());
    texture.GetPixels32(0, pixels.data());
    return pixels[(size_t)y * texture.GetDataWidth() + x];
}
} // namespace

TEST_F(TerrainDataTest, AScriptMadeAssetHasTheSmallestGrid)
{
    TerrainData* terrain = NewTerrain();
    const Heightmap& heightmap = terrain->GetHeightmap();
    EXPECT_EQ(33, heightmap.GetWidth());
    EXPECT_EQ(33, heightmap.GetHeight());
    EXPECT_EQ(1, heightmap.GetLevels());
    EXPECT_EQ(5, heightmap.GetPatchCount());
    // The default size matches the grid: 33 samples span 32 cells, one unit each in x and z.
    EXPECT_EQ(Vector3f(32, 1, 32), heightmap.GetSize());
    DestroySingleObject(terrain);
}

TEST_F(TerrainDataTest, UsersHearEveryChangeWithItsFlag)
{
    TerrainData* terrain = NewTerrain();
    TerrainWatcher* watcher = NewUser(*terrain);
    // Adding the same game object twice keeps one entry, otherwise every flag below would arrive
    // twice.
    terrain->AddUser(watcher->GetGameObject());
    EXPECT_EQ(1u, terrain->GetUsers().size());

    std::vector<float> values(4, 0.5f);
    // The last argument selects a delayed change: false announces flag 1 and true announces flag
    // 4.
    terrain->GetHeightmap().SetHeights(0, 0, 2, 2, values.data(), false);
    terrain->GetHeightmap().SetHeights(0, 0, 2, 2, values.data(), true);
    terrain->GetHeightmap().SetSize(Vector3f(64, 10, 64));
    terrain->GetHeightmap().SetResolution(65);
    terrain->AwakeAfterLoad(kDidLoadFromDisk);
    // Five calls give six flags. The two height writes give 1 and 4, the size and the resolution
    // give 1 each, and the awake call gives 8 twice.
    EXPECT_EQ((std::vector<int>{ 1, 4, 1, 1, 8, 8 }), watcher->flags);

    // A destroyed user is skipped and kept.
    TerrainWatcher* gone = NewUser(*terrain);
    // The ID is taken before the object is destroyed, as it is the key for the lookup in the user
    // set afterwards.
    const SInt32 goneID = gone->GetGameObject()->GetInstanceID();
    DestroyGameObjectHierarchy(gone->GetGameObject());
    watcher->flags.clear();
    terrain->UpdateUsers(kTerrainTreeInstances);
    EXPECT_EQ((std::vector<int>{ 2 }), watcher->flags);
    EXPECT_EQ(1u, terrain->GetUsers().count(goneID));

    // The result is the number of users removed, so a second removal of the same object gives 0.
    EXPECT_EQ(1, terrain->RemoveUser(watcher->GetGameObject()));
    EXPECT_EQ(0, terrain->RemoveUser(watcher->GetGameObject()));
    EXPECT_FALSE(terrain->HasUser(watcher->GetGameObject()));
    // The user is added again because destroying the asset is itself announced, with flag 256, to
    // the users it still has.
    terrain->AddUser(watcher->GetGameObject());
    watcher->flags.clear();
    DestroySingleObject(terrain);
    EXPECT_EQ((std::vector<int>{ 256 }), watcher->flags);
}

TEST_F(TerrainDataTest, SplatLayersKeepOneAlphamapPerFourAndClampResolutions)
{
    TerrainData* terrain = NewTerrain();
    SplatDatabase& splats = terrain->GetSplatDatabase();
    // 8 is below the lower limit and becomes 16. The upper limit, 2048, is checked further down
    // with 5000.
    splats.SetAlphamapResolution(8);
    EXPECT_EQ(16, splats.GetAlphamapResolution());
    splats.SetBaseMapResolution(16);

    LogRecorder log;
    // An alphamap has four channels, one per layer, so five layers need two textures.
    std::vector<SplatPrototype> layers(5);
    splats.SetSplatPrototypes(layers);
    ASSERT_EQ(2, splats.GetAlphamapTextureCount());
    Texture2D* first = splats.GetAlphamapTexture(0);
    Texture2D* second = splats.GetAlphamapTexture(1);
    ASSERT_TRUE(first != NULL && second != NULL);
    // Layer 0 lives in the red channel of the first alphamap and starts at full weight. Later
    // alphamaps start at zero, so only layer 0 shows at first.
    EXPECT_EQ(ColorRGBA32(255, 0, 0, 0), PixelAt(*first, 3, 7));
    EXPECT_EQ(ColorRGBA32(0, 0, 0, 0), PixelAt(*second, 3, 7));
    // Summing the five messages checks the total, one for each layer without a texture.
    EXPECT_EQ(5u, log.Count("Terrain splat 0 is null.") + log.Count("Terrain splat 1 is null.") + log.Count("Terrain splat 2 is null.") +
                      log.Count("Terrain splat 3 is null.") + log.Count("Terrain splat 4 is null."));
    EXPECT_EQ(NULL, splats.GetAlphamapTexture(2));
    EXPECT_EQ(NULL, splats.GetAlphamapTexture(-1));

    const SInt32 secondID = second->GetInstanceID();
    // Four layers fit in one alphamap, so the second texture must be destroyed and not just
    // dropped from the list. The ID saved above shows this without touching the freed pointer.
    layers.resize(4);
    splats.SetSplatPrototypes(layers);
    EXPECT_EQ(1, splats.GetAlphamapTextureCount());
    EXPECT_EQ(NULL, InstanceIDToObject(secondID));

    // With the layers gone, the resolution calls run on an empty set and the base map has nothing
    // to blend.
    splats.SetSplatPrototypes({});
    splats.SetAlphamapResolution(5000);
    EXPECT_EQ(2048, splats.GetAlphamapResolution());
    splats.SetBaseMapResolution(5000);
    EXPECT_EQ(2048, splats.GetBaseMapResolution());
    splats.SetBaseMapResolution(8);
    EXPECT_EQ(16, splats.GetBaseMapResolution());
    // No layers: opaque white.
    ASSERT_NE(nullptr, splats.GetBasemap());
    EXPECT_EQ(ColorRGBA32(255, 255, 255, 255), PixelAt(*splats.GetBasemap(), 5, 9));
    DestroySingleObject(terrain);
}

TEST_F(TerrainDataTest, BaseMapWeightsEachLayerTexel)
{
    TerrainData* terrain = NewTerrain();
    SplatDatabase& splats = terrain->GetSplatDatabase();
    splats.SetAlphamapResolution(16);
    splats.SetBaseMapResolution(16);
    SplatPrototype layer;
    // Every texel of the layer is (200, 100, 50), so the expected base map does not depend on
    // tiling or filtering.
    layer.texture = PPtr<Texture2D>(SolidTexture(4, ColorRGBA32(200, 100, 50, 255)));
    splats.SetSplatPrototypes({ layer });
    // The first alphamap starts with layer 0 at full weight.
    EXPECT_EQ(ColorRGBA32(199, 99, 49, 0), PixelAt(*splats.GetBasemap(), 2, 3));

    // 128 / 255 is a weight that an 8-bit channel can hold exactly, so reading it back should
    // return it almost unchanged.
    std::vector<float> half(16 * 16, 128.0f / 255.0f);
    splats.SetAlphamaps(0, 0, 16, 16, half.data());
    EXPECT_TRUE(splats.IsBasemapDirty());
    // Writing weights only marks the base map dirty. GetBasemap still returns the old pixels until
    // a recalculation is asked for.
    EXPECT_EQ(ColorRGBA32(199, 99, 49, 0), PixelAt(*splats.GetBasemap(), 2, 3));
    // The result tells whether work was done, so a second call on a clean map gives false.
    EXPECT_TRUE(splats.RecalculateBasemapIfDirty());
    EXPECT_FALSE(splats.RecalculateBasemapIfDirty());
    // The weight scales the colour and the fraction is lost: 200 * 128 / 255 = 100.4 becomes 100,
    // and 50 * 128 / 255 = 25.1 becomes 25.
    EXPECT_EQ(ColorRGBA32(100, 50, 25, 0), PixelAt(*splats.GetBasemap(), 2, 3));

    std::vector<float> read(16 * 16, -1.0f);
    splats.GetAlphamaps(0, 0, 16, 16, read.data());
    // Element 37 is x 5, y 2, as 2 * 16 + 5 = 37 with a single layer.
    EXPECT_NEAR(128.0f / 255.0f, read[37], 1e-6f);

    // Stored tile sizes of zero or far past the terrain still give a base map.
    SplatPrototype flat = layer, huge = layer;
    flat.tileSize = Vector2f(0, 0);
    // Dividing the terrain's 32 units by 1e-30 gives about 3.2e31 repeats, far past the int range,
    // and 1e30 gives almost none.
    huge.tileSize = Vector2f(1e-30f, 1e30f);
    huge.tileOffset = Vector2f(-1e30f, 1e30f);
    splats.SetSplatPrototypes({ flat, huge });
    // Setting the layers recalculates the base map within the call, so it is not left dirty.
    EXPECT_FALSE(splats.IsBasemapDirty());
    DestroySingleObject(terrain);
}

TEST_F(TerrainDataTest, DetailResolutionCountsPatchesBeforeClampingSamples)
{
    struct Case
    {
        int resolution, perPatch, patches, samples;
    };
    // Patches are the resolution divided by the samples as asked for; only then are the samples
    // clamped. 1024 with 4 gives 256 patches, though the samples are then raised to 8. 100 / 2000
    // gives 0 patches, and a negative resolution is cut to 0.
    const Case cases[] = { { 1024, 16, 64, 16 }, { 1024, 4, 256, 8 }, { 100, 2000, 0, 1000 }, { -64, 8, 0, 8 } };
    TerrainData* terrain = NewTerrain();
    DetailDatabase& details = terrain->GetDetailDatabase();
    for (const Case& c : cases)
    {
        ASSERT_TRUE(details.SetDetailResolution(c.resolution, c.perPatch));
        EXPECT_EQ(c.patches, details.GetPatchCount()) << c.resolution << " " << c.perPatch;
        EXPECT_EQ(c.samples, details.GetPatchSamples());
        EXPECT_EQ((size_t)c.patches * c.patches, details.GetPatches().size());
    }
    // 100000 / 8 = 12500 is cut to the limit of 10000 patches per side.
    EXPECT_EQ(10000, DetailDatabase::ComputePatchCount(100000, 8));

    ASSERT_TRUE(details.SetDetailResolution(64, 8));
    LogRecorder log;
    // Zero samples would divide by zero, and the second call asks for 125000 patches per side.
    // Both are refused with a log entry, and the 8 x 8 grid from before stays in place.
    EXPECT_FALSE(details.SetDetailResolution(64, 0));
    EXPECT_FALSE(details.SetDetailResolution(1000000, 8));
    EXPECT_EQ(2u, log.Entries().size());
    EXPECT_EQ(8, details.GetPatchCount());
    EXPECT_EQ(64u, details.GetPatches().size());
    DestroySingleObject(terrain);
}

TEST_F(TerrainDataTest, DetailLayersClampCountsAndDropEmptySlots)
{
    TerrainData* terrain = NewTerrain();
    DetailDatabase& details = terrain->GetDetailDatabase();
    LogRecorder log;
    details.SetDetailPrototypes(std::vector<DetailPrototype>(4));
    std::vector<SInt32> one(1, 7);
    details.SetLayers(0, 0, 1, 1, 0, one.data());
    EXPECT_EQ(1u, log.Count("Terrain has zero detail resolution"));
    // Index 4 is one past the last of four prototypes. The index is checked before the resolution,
    // as these two calls add nothing to the zero-resolution count checked below.
    details.SetLayers(0, 0, 1, 1, 4, one.data());
    details.SetLayers(0, 0, 1, 1, -1, one.data());
    EXPECT_EQ(2u, log.Count("Detail index out of bounds in DetailDatabase.SetLayers"));
    EXPECT_EQ(0, details.GetSupportedLayers(0, 0, 1, 1, NULL));
    EXPECT_EQ(2u, log.Count("Terrain has zero detail resolution"));

    ASSERT_TRUE(details.SetDetailResolution(32, 8));
    // The user joins after the resolution is set, so its flags hold only what SetLayers sends.
    TerrainWatcher* watcher = NewUser(*terrain);
    // A 6 x 4 block from (-2, 5): only the 4 x 4 cells inside are written, across patches (0, 0) and (0, 1).
    std::vector<SInt32> block(24);
    for (size_t i = 0; i < block.size(); i++)
        block[i] = (int)i % 3 == 0 ? 300 : -5 + (int)i;
    // The block covers x -2 to 3 and y 5 to 8. With 8 samples per patch, rows 5 to 7 fall in patch
    // (0, 0) and row 8 in patch (0, 1).
    details.SetLayers(-2, 5, 6, 4, 3, block.data());
    EXPECT_EQ((std::vector<int>{ 16 }), watcher->flags);
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 4; x++)
            EXPECT_FALSE(details.IsPatchDirty(x, y));
    std::vector<SInt32> read(24, 0);
    details.GetLayer(-2, 5, 6, 4, 3, read.data());
    for (int j = 0; j < 4; j++)
    {
        for (int i = 0; i < 6; i++)
        {
            const int written = block[(size_t)(j * 6 + i)];
            // The first two columns lie at x -2 and -1, outside the grid, so the buffer keeps the
            // zeros it started with.
            const int expected = i < 2 ? 0 : std::min(std::max(written, 0), 255);
            EXPECT_EQ(expected, read[(size_t)(j * 6 + i)]) << i << " " << j;
        }
    }
    EXPECT_FALSE(details.IsPatchEmpty(0, 0));
    std::vector<SInt32> ones(4, 1);
    // Cell (20, 20) lies in patch (2, 2), since 20 / 8 = 2. Layers 1 and 3 now sit in different
    // patches, and the query merges them in ascending order.
    details.SetLayers(20, 20, 2, 2, 1, ones.data());
    SInt32 layers[4] = {};
    EXPECT_EQ(2, details.GetSupportedLayers(0, 0, 32, 32, layers));
    EXPECT_EQ(1, layers[0]);
    EXPECT_EQ(3, layers[1]);
    // Slots of prototypes that no longer exist are kept but not reported.
    details.SetDetailPrototypes(std::vector<DetailPrototype>(2));
    EXPECT_EQ(1, details.GetSupportedLayers(0, 0, 32, 32, layers));
    EXPECT_EQ(1, layers[0]);
    // Restoring four prototypes brings layer 3 back into the reports, as its counts were kept.
    details.SetDetailPrototypes(std::vector<DetailPrototype>(4));

    // Rectangles starting past the grid or reaching past the int range touch nothing outside.
    std::vector<SInt32> far(10, 9);
    details.SetLayers(40, 0, 10, 1, 3, far.data());
    // The marker -1 shows that cells outside the grid leave the output buffer untouched instead of
    // being filled with 0.
    std::vector<SInt32> beyond(10, -1);
    details.GetLayer(33, 0, 10, 1, 3, beyond.data());
    EXPECT_EQ(std::vector<SInt32>(10, -1), beyond);
    // 0x7FFFFFFA + 10 does not fit in an int, so a right edge computed without care would wrap
    // negative and defeat the clipping.
    details.SetLayers(0x7FFFFFFA, 0, 10, 1, 3, far.data());
    details.SetLayers(-0x7FFFFFF0, 0x7FFFFFF0, 10, 1, 3, far.data());
    EXPECT_EQ(2, details.GetSupportedLayers(0, 0, 32, 32, NULL));

    // Writing zeros over both patches that hold layer 3 drops its slot there, which leaves layer 1
    // in patch (2, 2) as the only one reported.
    std::vector<SInt32> zeros(64, 0);
    details.SetLayers(0, 0, 8, 8, 3, zeros.data());
    details.SetLayers(0, 8, 8, 8, 3, zeros.data());
    EXPECT_TRUE(details.IsPatchEmpty(0, 0));
    EXPECT_TRUE(details.IsPatchEmpty(0, 1));
    EXPECT_EQ(1, details.GetSupportedLayers(0, 0, 32, 32, NULL));
    DestroySingleObject(terrain);
}

TEST_F(TerrainDataTest, TreesAreValidatedPlacedAndRemoved)
{
    TerrainData* terrain = NewTerrain();
    TreeDatabase& trees = terrain->GetTreeDatabase();
    LogRecorder log;
    trees.SetTreePrototypes(std::vector<TreePrototype>(2));
    EXPECT_EQ(2u, log.Count("A tree couldn't be loaded because the prefab is missing"));
    TerrainWatcher* watcher = NewUser(*terrain);

    TreeInstance tree;
    tree.position = Vector3f(1.5f, 0.0f, -0.2f);
    tree.index = 7;
    // Pushing into the list bypasses all checks; UpdateTreeInstances then applies them. Position
    // is clamped to 0..1 per axis, and index 7 becomes 1, the last of two prototypes.
    trees.GetInstances().push_back(tree);
    trees.UpdateTreeInstances();
    EXPECT_EQ(Vector3f(1, 0, 0), trees.GetInstances()[0].position);
    EXPECT_EQ(1, trees.GetInstances()[0].index);

    std::vector<float> heights(33 * 33, 0.25f);
    terrain->GetHeightmap().SetHeights(0, 0, 33, 33, heights.data(), false);
    tree.position = Vector3f(0.5f, 0.9f, 0.5f);
    tree.index = 0;
    // AddTree replaces the given y of 0.9 with the terrain height under the tree, as a fraction of
    // the full height.
    trees.AddTree(tree);
    EXPECT_NEAR(0.25f, trees.GetInstances()[1].position.y, 1e-4f);

    watcher->flags.clear();
    // The tree at this spot uses prototype 0, so a removal limited to prototype 1 finds nothing
    // and sends no message.
    EXPECT_EQ(0, trees.RemoveTrees(Vector2f(0.5f, 0.5f), 0.1f, 1));
    EXPECT_TRUE(watcher->flags.empty());
    // The 2D position is x and z, and -1 matches any prototype. The radius of 0 still hits the
    // tree that was clamped to exactly (1, 0).
    EXPECT_EQ(1, trees.RemoveTrees(Vector2f(1.0f, 0.0f), 0.0f, -1));
    EXPECT_EQ((std::vector<int>{ 2 }), watcher->flags);
    ASSERT_EQ(1u, trees.GetInstances().size());
    EXPECT_EQ(0.5f, trees.GetInstances()[0].position.x);

    trees.SetTreePrototypes({});
    // With no prototypes left there is no valid index to clamp to, so the tree stays in the list
    // with -1.
    EXPECT_EQ(-1, trees.GetInstances()[0].index);
    trees.RemoveTreePrototype(0);
    EXPECT_EQ(1u, log.Count("only implemented in editor"));
    DestroySingleObject(terrain);
}

TEST_F(TerrainDataTest, StoredAssetRoundTripsAndBadRecordsLoadEmpty)
{
    TerrainData* terrain = NewTerrain();
    terrain->GetHeightmap().SetResolution(65);
    std::vector<float> ramp(65 * 65);
    // Each run of 65 samples rises from 0 to 1, so a shifted or swapped sample would show in the
    // comparison.
    for (size_t i = 0; i < ramp.size(); i++)
        ramp[i] = (float)(i % 65) / 64.0f;
    terrain->GetHeightmap().SetHeights(0, 0, 65, 65, ramp.data(), false);
    terrain->GetDetailDatabase().SetDetailPrototypes(std::vector<DetailPrototype>(1));
    terrain->GetDetailDatabase().SetDetailResolution(32, 16);
    std::vector<SInt32> counts(32 * 32, 2);
    terrain->GetDetailDatabase().SetLayers(0, 0, 32, 32, 0, counts.data());
    TreeInstance tree;
    tree.position = Vector3f(0.25f, 0.5f, 0.75f);
    terrain->GetTreeDatabase().GetInstances().push_back(tree);
    const dynamic_array<UInt8> good = WriteField(*terrain);

    TerrainData* read = static_cast<TerrainData*>(Object::CreateObjectByClassID(ClassID(TerrainData), 0, kMemBaseObject, CreateAndRegister));
    // Reading must use up exactly the bytes written; a smaller or larger count would mean that the
    // two directions disagree on the layout.
    EXPECT_EQ(good.size(), ReadField(*read, good));
    EXPECT_EQ(terrain->GetHeightmap().GetRawHeights(), read->GetHeightmap().GetRawHeights());
    EXPECT_EQ(4u, read->GetDetailDatabase().GetPatches().size());
    ASSERT_EQ(1u, read->GetTreeDatabase().GetInstances().size());
    EXPECT_EQ(Vector3f(0.25f, 0.5f, 0.75f), read->GetTreeDatabase().GetInstances()[0].position);

    LogRecorder log;
    // The fixed seed makes the damage repeat, so a failing round can be reproduced.
    std::mt19937 random(71);
    int emptied = 0;
    for (int round = 0; round < 300; round++)
    {
        dynamic_array<UInt8> bytes = DamagedBytes(random, good, round, 512);
        TerrainData* damaged = static_cast<TerrainData*>(Object::CreateObjectByClassID(ClassID(TerrainData), 0, kMemBaseObject, CreateAndRegister));
        ReadField(*damaged, bytes);
        const Heightmap& heightmap = damaged->GetHeightmap();
        // These must hold whatever was read: the samples fill the grid, the width is one the
        // heightmap itself would choose, and the patch list is square. The queries below index by
        // them.
        ASSERT_EQ((size_t)heightmap.GetWidth() * heightmap.GetHeight(), heightmap.GetRawHeights().size());
        ASSERT_EQ(Heightmap::GetAdjustedSize(heightmap.GetWidth()), heightmap.GetWidth());
        // The intact record is 65 wide, so a width of 33 is counted as a heightmap that was
        // replaced by the empty one.
        emptied += heightmap.GetWidth() == 33 ? 1 : 0;
        DetailDatabase& details = damaged->GetDetailDatabase();
        ASSERT_EQ((size_t)details.GetPatchCount() * details.GetPatchCount(), details.GetPatches().size());
        damaged->AwakeAfterLoad(kDidLoadFromDisk);
        std::vector<SInt32> out(64, 0);
        details.GetLayer(0, 0, 8, 8, 0, out.data());
        details.GetSupportedLayers(0, 0, 64, 64, NULL);
        std::vector<int> lod;
        damaged->GetHeightmap().ComputeDelayedLod(lod);
        // The volatile variable keeps the compiler from dropping a call whose result is not used.
        volatile float sink = damaged->GetHeightmap().GetInterpolatedHeight(0.3f, 0.6f);
        (void)sink;
        DestroySingleObject(damaged);
    }
    // Without at least one emptied heightmap the loop would not have reached the corrupt path, and
    // the rounds would prove little.
    EXPECT_GT(emptied, 0);
    bool named = false;
    for (const LogRecorder::Entry& entry : log.Entries())
        named = named || entry.message.find("has a corrupt heightmap") != std::string::npos;
    EXPECT_TRUE(named);
    DestroySingleObject(read);
    DestroySingleObject(terrain);
}

TEST_F(TerrainDataTest, NavigationHeightTakesTheHighestTerrainBelowTheRaisedPoint)
{
    TerrainData* low = NewTerrain();
    TerrainData* high = NewTerrain();
    std::vector<float> heights(33 * 33);
    // The ripple stays between 0.15 and 0.25, so with a size of 10 and an offset of 1 the low
    // surface lies between 2.5 and 3.5.
    for (size_t i = 0; i < heights.size(); i++)
        heights[i] = 0.2f + 0.05f * sinf((float)i * 0.37f);
    low->GetHeightmap().SetSize(Vector3f(64, 10, 64));
    low->GetHeightmap().SetHeights(0, 0, 33, 33, heights.data(), false);
    high->GetHeightmap().SetSize(Vector3f(32, 4, 32));
    std::vector<HeightmapData> maps(3);
    maps[0].terrainData = PPtr<Object>(low->GetInstanceID());
    maps[0].position = Vector3f(-10, 1, -10);
    maps[1].terrainData = PPtr<Object>(high->GetInstanceID());
    maps[1].position = Vector3f(0, 7, 0);
    // Not a terrain asset: skipped.
    maps[2].terrainData = PPtr<Object>(m_Objects.Add(NewGameObject("NotTerrain", {}))->GetInstanceID());
    InstallTerrainNavMeshHooks();
    HeightMeshQuery query;
    // The query gets the address of maps, so the vector has to stay alive and unchanged in place
    // while queries run.
    query.Init(NULL, &maps, 0.5f);

    // Point (5, 2.5) relative to the corner at (-10, -10) is (15, 12.5), divided by the terrain's
    // 64 units.
    const float u = 15.0f / 64.0f, v = 12.5f / 64.0f;
    const float lowHeight = 1.0f + low->GetHeightmap().GetInterpolatedHeight(u, v);
    float h = 0.0f;
    const float below[3] = { 5.0f, 6.0f, 2.5f };
    // The upper terrain is still flat at y 7. From y 6, even raised by 0.5, it is out of reach, so
    // the lower one answers.
    ASSERT_EQ(kNavSuccess, query.GetHeight(0, below, &h));
    EXPECT_FLOAT_EQ(lowHeight, h);
    // A quarter of the height 4 raises the upper surface to 7 + 1 = 8. From y 9 both terrains lie
    // below, and the higher one wins.
    high->GetHeightmap().SetHeights(0, 0, 33, 33, std::vector<float>(33 * 33, 0.25f).data(), false);
    const float above[3] = { 5.0f, 9.0f, 2.5f };
    ASSERT_EQ(kNavSuccess, query.GetHeight(0, above, &h));
    EXPECT_NEAR(8.0f, h, 1e-3f);
    // The terrains end at 54 and 32 in x and z, so (60, 60) is over neither.
    const float outside[3] = { 60.0f, 9.0f, 60.0f };
    EXPECT_EQ(kNavFailure, query.GetHeight(0, outside, &h));
    // The hooks are global, so they are emptied again before the terrains they look up are
    // destroyed.
    SetNavMeshTerrainHooks(NavMeshTerrainHooks{});
    DestroySingleObject(low);
    DestroySingleObject(high);
}

TEST_F(TerrainDataTest, TheKitHeightFieldFollowsTheSamples)
{
    PhysicsManager* manager =
        static_cast<PhysicsManager*>(Object::CreateObjectByClassID(PhysicsManager::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    // The manager has to be in place and awake before the terrain is made, as the height field is
    // created through the physics SDK it brings up.
    SetManager(ManagerTable::kPhysicsManager, manager);
    manager->AwakeAfterLoad(0);
    ASSERT_NE(nullptr, GetPhysicsSDK());
    // Counts are compared with this starting value, so fields left alive elsewhere in the process
    // do not matter.
    const int live = PhysicsKitHeightField::LiveCount();

    TerrainData* terrain = NewTerrain();
    Heightmap& heightmap = terrain->GetHeightmap();
    PhysicsKitHeightField* field = heightmap.GetExistingKitHeightField();
    ASSERT_NE(nullptr, field);
    EXPECT_EQ(live + 1, PhysicsKitHeightField::LiveCount());
    EXPECT_EQ(33u, field->GetRowCount());
    EXPECT_EQ(33u, field->GetColumnCount());

    // A 3 x 2 block at x 4, y 7: rows are x, columns y.
    std::vector<float> block = { 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f };
    heightmap.SetHeights(4, 7, 3, 2, block.data(), false);
    for (int j = 0; j < 2; j++)
        for (int i = 0; i < 3; i++)
            EXPECT_EQ(heightmap.GetRawHeights()[(size_t)(7 + j) + (size_t)(4 + i) * 33], field->GetHeight(4 + i, 7 + j)) << i << " " << j;
    EXPECT_EQ(0, field->GetHeight(3, 7));
    EXPECT_EQ(0, field->GetMaterialIndex(5, 8));

    heightmap.SetResolution(65);
    // A new resolution resizes the same field object in place, so pointers to it stay valid. Its
    // samples are reset: (5, 8) was inside the block written above and is 0 now.
    EXPECT_EQ(field, heightmap.GetExistingKitHeightField());
    EXPECT_EQ(65u, field->GetRowCount());
    EXPECT_EQ(0, field->GetHeight(5, 8));
    heightmap.RebuildKitHeightField();
    EXPECT_EQ(live + 1, PhysicsKitHeightField::LiveCount());

    // The terrain goes first, while the SDK that made its field still exists. The manager slot is
    // then cleared before the manager is destroyed, so it does not point at a dead object.
    DestroySingleObject(terrain);
    EXPECT_EQ(live, PhysicsKitHeightField::LiveCount());
    SetManager(ManagerTable::kPhysicsManager, NULL);
    DestroySingleObject(manager);
}

TEST_F(TerrainDataTest, PrototypeMeshesGiveTreeSizesAndRefuseTwoMaterialDetails)
{
    Mesh* mesh = NewTerrainTestMesh(Vector3f(-1, 0, -2), Vector3f(3, 4, 2));
    Vorna::GameObject* prefab = m_Objects.Add(NewGameObject("Bush", { MeshFilter::GetClassIDStatic(), MeshRenderer::GetClassIDStatic() }));
    prefab->QueryComponent<MeshFilter>()->SetSharedMesh(PPtr<Mesh>(mesh));
    TerrainData* terrain = NewTerrain();

    LogRecorder log;
    TreePrototype tree;
    tree.prefab = PPtr<Vorna::GameObject>(prefab);
    tree.bendFactor = 0.5f;
    terrain->GetTreeDatabase().SetTreePrototypes({ tree });
    ASSERT_EQ(1u, terrain->GetTreeDatabase().GetRenderRecords().size());
    const TreeRenderRecord& record = *terrain->GetTreeDatabase().GetRenderRecords()[0];
    EXPECT_EQ(mesh->GetInstanceID(), record.mesh.GetInstanceID());
    // The recorded width is more than the box's plain 4 units in x and z, while the height is
    // simply its y range from 0 to 4.
    EXPECT_NEAR(5.7f, record.treeWidth, 1e-5f);
    EXPECT_NEAR(4.0f, record.treeHeight, 1e-5f);
    EXPECT_NEAR(4.0f, record.treeVisibleHeight, 1e-5f);
    EXPECT_EQ(0.5f, record.bendFactor);

    // A detail mesh prototype needs exactly one material; two fail without a word.
    prefab->QueryComponent<MeshRenderer>()->SetMaterialCount(2);
    DetailPrototype detail;
    detail.prototype = PPtr<Vorna::GameObject>(prefab);
    detail.usePrototypeMesh = 1;
    // The log already holds entries from the tree setup, so silence is checked by comparing counts
    // before and after.
    const size_t logged = log.Entries().size();
    terrain->GetDetailDatabase().SetDetailPrototypes({ detail });
    EXPECT_EQ(logged, log.Entries().size());
    EXPECT_TRUE(terrain->GetDetailDatabase().GetDetailPrototypes()[0].vertices.empty());
    EXPECT_TRUE(terrain->GetDetailDatabase().GetDetailPrototypes()[0].triangles.empty());

    // A tree prefab whose renderer lost a material is logged and keeps no materials.
    terrain->GetTreeDatabase().RefreshPrototypes();
    // The count covers the whole test, so this message came only from the refresh and not from the
    // first setup, made before the material count was raised.
    EXPECT_EQ(1u, log.Count("The tree Bush couldn't be instanced because one of the materials is missing"));
    DestroySingleObject(terrain);
    DestroySingleObject(mesh);
}

TEST_F(TerrainDataTest, ALoadingThreadComputesTheBaseMapAndAwakeUploadsIt)
{
    TerrainData* terrain = static_cast<TerrainData*>(Object::CreateObjectByClassID(ClassID(TerrainData), 0, kMemBaseObject, CreateAndRegister));
    terrain->Reset();
    terrain->GetHeightmap().SetResolution(33);
    TerrainWatcher* watcher = NewUser(*terrain);
    SplatDatabase& splats = terrain->GetSplatDatabase();
    // The thread is joined at once, so nothing runs beside it. The test is about work done off the
    // main thread, not about races.
    std::thread loader([terrain] { terrain->ThreadAwake(); });
    loader.join();
    Texture2D* baseMap = splats.GetBasemap();
    ASSERT_NE(nullptr, baseMap);
    // An ID of 0 means that the texture is not registered as an object yet. AwakeAfterLoad does
    // that on the main thread.
    EXPECT_EQ(0, baseMap->GetInstanceID());
    EXPECT_FALSE(splats.IsBasemapDirty());

    watcher->flags.clear();
    terrain->AwakeAfterLoad(kDidLoadFromDisk | kDidLoadThreaded);
    EXPECT_EQ((std::vector<int>{ 8, 8 }), watcher->flags);
    // The texture computed by the loader is kept and registered, not replaced by a second one.
    ASSERT_EQ(baseMap, splats.GetBasemap());
    EXPECT_NE(0, baseMap->GetInstanceID());
    EXPECT_EQ(13, baseMap->GetHideFlags());
    EXPECT_EQ(ColorRGBA32(255, 255, 255, 255), PixelAt(*baseMap, 1, 1));

    // Unloading may take the base map first; the asset then leaves it alone.
    DestroySingleObject(baseMap);
    EXPECT_EQ(nullptr, splats.GetBasemap());
    DestroySingleObject(terrain);
}
