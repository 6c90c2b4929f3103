/*
 * Checks how a terrain's texture layers become materials: one pass for every four layers, plus a
 * separate base map material. The fixture registers the texture and terrain classes, puts shaders
 * into the script mapper under the names the materials look up, and builds small terrains with a
 * chosen number of layers. Which shaders a test adds decides the result, since the first pass
 * shader's tags control whether layers are split into passes. Each test then asks SplatMaterials
 * for its materials and compares their shaders, textures, scales or lifetimes with the terrain.
 */
#include <stdlib.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Runtime/Misc/RegisterAllClasses.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Shaders/Assets/ScriptMapper.h"
#include "Runtime/Terrain/Drawing/Private/SplatMaterials.h"
#include "Runtime/Terrain/TerrainClasses.h"
#include "Runtime/Terrain/TerrainData.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Tests/Runtime/Shaders/Assets/ShaderAssetTestSupport.h"

using Vorna::Material;

namespace
{
FastPropertyName PropertyNamed(const char* name)
{
    FastPropertyName property;
    property.Init(name);
    return property;
}

// Reads a shader from the sample folder below VORNA_SOURCE_DIR. The text stays empty when the
// variable is not set.
std::string SampleTerrainShader(const char* file)
{
    std::string text;
    const char* source = getenv("VORNA_SOURCE_DIR");
    if (source != nullptr)
        ReadStringFromFile(&text, std::string(source) + "/Samples/Terrain/Shaders/" + file);
    return text;
}

class SplatMaterialsTest : public ShaderAssetTest
{
protected:
    void SetUp() override
    {
        // Class registration lasts for the whole process, so the static flag lets only the first
        // test do it. It comes before the base's SetUp so that the classes are already known when
        // that runs.
        static bool s_TerrainRegistered = false;
        if (!s_TerrainRegistered)
        {
            SetClassRegistrationFunction(Texture::GetClassIDStatic(), &RegisterClass_Texture, &Texture::RegisterClassRecord);
            SetClassRegistrationFunction(Texture2D::GetClassIDStatic(), &RegisterClass_Texture2D, &Texture2D::RegisterClassRecord);
            RegisterTerrainClasses();
        }
        s_TerrainRegistered = true;
        ShaderAssetTest::SetUp();
        // The base map material uses this shader, so it is there by default; the test for missing
        // shaders takes it out again.
        m_Diffuse = MakeShader("Shader \"Diffuse\" { Properties { _MainTex (\"Base\", 2D) = \"white\" {} } SubShader { Pass { Color (1,1,1,1) } } }");
        m_Mapper->AddShader(m_Diffuse, "Diffuse");
    }

    // Kept out of SetUp so that a test can register another shader under the first pass name, or
    // none at all.
    void AddSampleSplatShaders()
    {
        m_FirstPass = MakeShader(SampleTerrainShader("TerrainSplatFirstPass.shader"));
        m_AddPass = MakeShader(SampleTerrainShader("TerrainSplatAddPass.shader"));
        ASSERT_TRUE(m_FirstPass != nullptr && m_AddPass != nullptr);
        m_Mapper->AddShader(m_FirstPass, "Hidden/TerrainEngine/Splatmap/Lightmap-FirstPass");
        m_Mapper->AddShader(m_AddPass, "Hidden/TerrainEngine/Splatmap/Lightmap-AddPass");
    }

    // Builds a terrain with the given number of layers, each with its own 4 x 4 texture, and
    // appends those textures to m_Layers in layer order so that tests can compare by index.
    TerrainData* NewTerrain(int layers, const Vector3f& size)
    {
        TerrainData* terrain = static_cast<TerrainData*>(Track(Object::CreateObjectByClassID(ClassID(TerrainData), 0, kMemBaseObject, CreateAndRegister)));
        terrain->Reset();
        terrain->GetHeightmap().SetResolution(0);
        terrain->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
        terrain->GetHeightmap().SetSize(size);
        SplatDatabase& splats = terrain->GetSplatDatabase();
        splats.SetAlphamapResolution(16);
        splats.SetBaseMapResolution(16);
        std::vector<SplatPrototype> prototypes((size_t)layers);
        for (int i = 0; i < layers; ++i)
        {
            Texture2D* texture = static_cast<Texture2D*>(Track(CreateTexture2DObject()));
            texture->InitTexture(4, 4, kTexFormatRGBA32, 0, 1);
            std::vector<ColorRGBA32> pixels(16, ColorRGBA32(40 * i, 255 - 40 * i, 0, 255));
            texture->SetPixels32(0, pixels.data(), 16);
            prototypes[(size_t)i].texture = texture;
            m_Layers.push_back(texture);
        }
        splats.SetSplatPrototypes(prototypes);
        // Setting the prototypes decides how many control textures there are, so they can only be
        // collected afterwards.
        for (int i = 0; i < splats.GetAlphamapTextureCount(); ++i)
            Track(splats.GetAlphamapTexture(i));
        return terrain;
    }

    Shader* m_Diffuse = nullptr;
    Shader* m_FirstPass = nullptr;
    Shader* m_AddPass = nullptr;
    std::vector<Texture2D*> m_Layers;
};
} // namespace

TEST_F(SplatMaterialsTest, EachFourLayersMakeAPassAndLaterPassesAddOnTop)
{
    AddSampleSplatShaders();
    const FastPropertyName control = PropertyNamed("_Control");
    const FastPropertyName splat[4] = { PropertyNamed("_Splat0"), PropertyNamed("_Splat1"), PropertyNamed("_Splat2"), PropertyNamed("_Splat3") };

    struct Case
    {
        int layers;
        int passes;
    };
    // The pass count is the layer count divided by four and rounded up, but never below one: 5
    // layers need 2 passes and 0 layers still give 1.
    for (Case c : { Case{ 1, 1 }, Case{ 4, 1 }, Case{ 5, 2 }, Case{ 0, 1 } })
    {
        // NewTerrain appends, so without this the second case would compare its layers with the
        // first case's textures.
        m_Layers.clear();
        TerrainData* terrain = NewTerrain(c.layers, Vector3f(300.0f, 60.0f, 300.0f));
        SplatMaterials materials(terrain);
        int passes = 0;
        Material** pass = materials.GetSplatMaterials(passes);
        ASSERT_EQ(c.passes, passes) << c.layers;
        ASSERT_NE(nullptr, pass[0]);
        EXPECT_EQ(m_FirstPass, pass[0]->GetShader());
        // With no layers there is no control texture, and the single pass must leave the slot
        // null.
        EXPECT_EQ(c.layers > 0 ? terrain->GetSplatDatabase().GetAlphamapTexture(0) : nullptr, pass[0]->GetTexture(control)) << c.layers;
        // Walks all slots of all passes. With 5 layers, layer 4 lands in _Splat0 of the second
        // pass, and slots 5 to 7 must be null.
        for (int i = 0; i < 4 * passes; ++i)
        {
            Object* expected = i < c.layers ? m_Layers[(size_t)i] : nullptr;
            EXPECT_EQ(expected, pass[i / 4]->GetTexture(splat[i % 4])) << c.layers << " layer " << i;
        }
        if (passes == 2)
        {
            EXPECT_EQ(m_AddPass, pass[1]->GetShader());
            EXPECT_EQ(terrain->GetSplatDatabase().GetAlphamapTexture(1), pass[1]->GetTexture(control));
            // The second pass sits one queue step above its shader's own, while the first pass
            // keeps its shader's queue unchanged.
            EXPECT_EQ(m_AddPass->GetRenderQueue() + 1, pass[1]->GetRenderQueue());
            EXPECT_EQ(m_FirstPass->GetRenderQueue(), pass[0]->GetRenderQueue());
        }
        // The array ends with a null entry after the last pass.
        EXPECT_EQ(nullptr, pass[passes]);

        // A second call reuses the pass materials.
        Material* first = pass[0];
        materials.GetSplatMaterials(passes);
        EXPECT_EQ(first, materials.GetSplatMaterials(passes)[0]);
        // The ID is taken while the material still exists, because the pointer must not be used
        // after DestroyMaterials.
        const SInt32 firstID = first->GetInstanceID();
        materials.DestroyMaterials();
        EXPECT_EQ(nullptr, InstanceIDToObject(firstID));
    }
}

TEST_F(SplatMaterialsTest, TileSizeAndOffsetBecomeTheLayersScaleAndOffset)
{
    AddSampleSplatShaders();
    TerrainData* terrain = NewTerrain(2, Vector3f(300.0f, 60.0f, 120.0f));
    // This is a copy of the prototypes, so the changes reach the terrain only through
    // SetSplatPrototypes.
    std::vector<SplatPrototype> layers = terrain->GetSplatDatabase().GetSplatPrototypes();
    layers[1].tileSize = Vector2f(30.0f, 40.0f);
    layers[1].tileOffset = Vector2f(6.0f, 10.0f);
    terrain->GetSplatDatabase().SetSplatPrototypes(layers);
    SplatMaterials materials(terrain);
    int passes = 0;
    Material* pass = materials.GetSplatMaterials(passes)[0];
    const FastPropertyName splat0 = PropertyNamed("_Splat0"), splat1 = PropertyNamed("_Splat1");
    // The scale is the terrain size divided by the tile size. Layer 0 keeps its default tile of
    // 15, giving 300 / 15 = 20 and 120 / 15 = 8; the second value comes from the depth of 120, not
    // the height of 60.
    EXPECT_FLOAT_EQ(20.0f, pass->GetTextureScale(splat0).x);
    EXPECT_FLOAT_EQ(8.0f, pass->GetTextureScale(splat0).y);
    // For layer 1 the scale is 300 / 30 = 10 and 120 / 40 = 3.
    EXPECT_FLOAT_EQ(10.0f, pass->GetTextureScale(splat1).x);
    EXPECT_FLOAT_EQ(3.0f, pass->GetTextureScale(splat1).y);
    // The offset is divided by the tile size, not the terrain size: 6 / 30 = 0.2 and 10 / 40 =
    // 0.25.
    EXPECT_FLOAT_EQ(0.2f, pass->GetTextureOffset(splat1).x);
    EXPECT_FLOAT_EQ(0.25f, pass->GetTextureOffset(splat1).y);
}

TEST_F(SplatMaterialsTest, AFirstPassShaderWithoutTheSplatCountTagDrawsOnePass)
{
    Shader* untagged = MakeShader("Shader \"Untagged\" { Properties { _MainTex (\"Base\", 2D) = \"white\" {} } SubShader { Pass { Color (1,1,1,1) } } }");
    m_Mapper->AddShader(untagged, "Hidden/TerrainEngine/Splatmap/Lightmap-FirstPass");
    // Nine layers would take three passes with the sample shaders, so a single pass can only come
    // from the shader.
    TerrainData* terrain = NewTerrain(9, Vector3f(100.0f, 10.0f, 100.0f));
    SplatMaterials materials(terrain);
    int passes = 0;
    Material** pass = materials.GetSplatMaterials(passes);
    EXPECT_EQ(1, passes);
    // The one pass shows the terrain's base map instead of the separate layers, and its splat
    // slots stay empty.
    EXPECT_EQ(terrain->GetSplatDatabase().GetBasemap(), pass[0]->GetTexture(PropertyNamed("_MainTex")));
    EXPECT_EQ(nullptr, pass[0]->GetTexture(PropertyNamed("_Splat0")));
    EXPECT_EQ(nullptr, pass[1]);
}

TEST_F(SplatMaterialsTest, TheBaseMapMaterialIsRemadeOnceItsBaseMapIsGone)
{
    TerrainData* terrain = NewTerrain(1, Vector3f(100.0f, 10.0f, 100.0f));
    SplatMaterials materials(terrain);
    Material* basemap = materials.GetBasemapMaterial();
    ASSERT_NE(nullptr, basemap);
    EXPECT_EQ(m_Diffuse, basemap->GetShader());
    EXPECT_EQ(13, basemap->GetHideFlags());
    const FastPropertyName mainTex = PropertyNamed("_MainTex");
    Texture2D* map = terrain->GetSplatDatabase().GetBasemap();
    ASSERT_NE(nullptr, map);
    EXPECT_EQ(map, basemap->GetTexture(mainTex));
    // While the base map exists, the same material is returned again.
    EXPECT_EQ(basemap, materials.GetBasemapMaterial());

    // The old material is followed by ID, since its pointer is no longer valid once it has been
    // replaced and a new object could even get the same address.
    const SInt32 oldID = basemap->GetInstanceID();
    // Destroying the base map is what makes the cached material stale; the next GetBasemapMaterial
    // must then destroy it and make one for the regenerated map.
    DestroySingleObject(map);
    terrain->GetSplatDatabase().RegenerateBasemap(true);
    Material* remade = materials.GetBasemapMaterial();
    EXPECT_EQ(nullptr, InstanceIDToObject(oldID));
    Texture2D* newMap = terrain->GetSplatDatabase().GetBasemap();
    ASSERT_NE(nullptr, newMap);
    Track(newMap);
    EXPECT_EQ(newMap, remade->GetTexture(mainTex));
}

TEST_F(SplatMaterialsTest, MissingShadersStillGiveMaterials)
{
    TerrainData* terrain = NewTerrain(1, Vector3f(100.0f, 10.0f, 100.0f));
    // The sample splat shaders were not added either, so neither kind of material finds its shader
    // by name. Callers still get one pass and a base map material, never null.
    m_Mapper->RemoveShader(m_Diffuse);
    SplatMaterials materials(terrain);
    int passes = 0;
    EXPECT_NE(nullptr, materials.GetSplatMaterials(passes)[0]);
    EXPECT_EQ(1, passes);
    EXPECT_NE(nullptr, materials.GetBasemapMaterial());
}
