/*
 * Draws a small terrain through the engine and hands the resulting pixels to GL tests. A test
 * calls NewTerrain for the asset, DrawTerrainFrame to choose patches and render them, then
 * ReadFrame for the pixels. SetUp has to succeed first, because it fills the scene and shader
 * mapper slots of the manager table and adds the splat shaders under the terrain pass names. The
 * device, the camera and object tracking come from the template argument, so one scene can run on
 * different GL versions. The renderer outlives the frame so that a test can still read its patch
 * states.
 */
#pragma once

#include <math.h>
#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/Renderers/IntermediateRenderer.h"
#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Camera/RenderLoops/LightRenderLoops.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/Renderers/VornaScene.h"
#include "Runtime/Camera/Renderers/RendererRegistration.h"
#include "Runtime/GfxDevice/Types/GfxDeviceTypes.h"
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Misc/EngineSetup.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Shaders/Assets/ScriptMapper.h"
#include "Runtime/Terrain/SplatDatabase.h"
#include "Runtime/Terrain/SplatPrototype.h"
#include "Runtime/Terrain/TerrainClasses.h"
#include "Runtime/Terrain/TerrainData.h"
#include "Runtime/Terrain/Drawing/TerrainRenderer.h"
#include "Runtime/Utilities/FileUtilities.h"

namespace TerrainPictures
{
// 128 cells plus one closing sample. At 16 cells a patch side this gives 8 x 8 patches at the
// finest level, the 64 the tests count.
const int kGrid = 129;

// The text stays empty when VORNA_SOURCE_DIR is unset; SetUp turns an empty text into a fatal
// failure.
inline std::string SampleTerrainShaderText(const char* file)
{
    std::string text;
    const char* source = getenv("VORNA_SOURCE_DIR");
    if (source != nullptr)
        ReadStringFromFile(&text, std::string(source) + "/Samples/Terrain/Shaders/" + file);
    return text;
}
} // namespace TerrainPictures

// A 129 x 129 terrain with two splat layers under a sun, drawn through the render loops on the
// device of a camera fixture.
template<class DeviceTest>
class TerrainPicturesTest : public DeviceTest
{
protected:
    void SetUp() override
    {
        // A static in a member of a class template belongs to one instantiation, so the classes
        // are registered once for each DeviceTest type, not once per test.
        static bool s_Registered = false;
        if (!s_Registered)
            RegisterTerrainClasses();
        s_Registered = true;
        DeviceTest::SetUp();
        // A fatal failure inside the base SetUp returns only from that function, so it is checked
        // here before anything uses the device.
        if (this->HasFatalFailure())
            return;
        InstallRendererHooks();
        InstallLightRenderLoopHooks();
        // Unlike the mapper below, the scene is not given to Track, so TearDown destroys it.
        m_Scene = static_cast<Vorna::Scene*>(CreateDefaultManager(Vorna::Scene::GetClassIDStatic()));
        ASSERT_NE(nullptr, m_Scene);
        SetManager(ManagerTable::kScene, m_Scene);
        m_Mapper = static_cast<ScriptMapper*>(this->Track(Object::CreateObjectByClassID(ScriptMapper::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister)));
        SetManager(ManagerTable::kScriptMapper, m_Mapper);
        m_Mapper->AddShader(this->MakeShader("Shader \"Diffuse\" { Properties { _MainTex (\"Base\", 2D) = \"white\" {} } SubShader { Pass { Color (1,1,1,1) } } }"), "Diffuse");
        const std::string firstPass = TerrainPictures::SampleTerrainShaderText("TerrainSplatFirstPass.shader");
        const std::string addPass = TerrainPictures::SampleTerrainShaderText("TerrainSplatAddPass.shader");
        // After a fatal failure in SetUp googletest skips the test body but still runs TearDown,
        // which is why that checks the camera and the scene for null.
        ASSERT_FALSE(firstPass.empty() || addPass.empty()) << "VORNA_SOURCE_DIR";
        m_Mapper->AddShader(this->MakeShader(firstPass), "Hidden/TerrainEngine/Splatmap/Lightmap-FirstPass");
        m_Mapper->AddShader(this->MakeShader(addPass), "Hidden/TerrainEngine/Splatmap/Lightmap-AddPass");
    }

    void TearDown() override
    {
        // The camera is null until a frame is drawn. Its queued draws use the patch meshes of the
        // renderer, so they are cleared before the renderer goes.
        if (m_Camera != nullptr)
            ClearIntermediateRenderers(m_Camera->GetIntermediateRenderers());
        m_Renderer.reset();
        // Both slots are emptied before the scene is destroyed, so the table holds no pointer to a
        // dead object.
        SetManager(ManagerTable::kScriptMapper, nullptr);
        SetManager(ManagerTable::kScene, nullptr);
        if (m_Scene != nullptr)
            DestroySingleObject(m_Scene);
        DeviceTest::TearDown();
    }

    Texture2D* NewLayerTexture(ColorRGBA32 a, ColorRGBA32 b)
    {
        Texture2D* texture = static_cast<Texture2D*>(this->Track(CreateTexture2DObject()));
        texture->InitTexture(4, 4, kTexFormatRGBA32, 0, 1);
        std::vector<ColorRGBA32> pixels(16);
        // The lowest bits of column and row make a checkerboard: i = 1 is column 1, row 0 and
        // takes a; i = 5 is column 1, row 1 and takes b.
        for (int i = 0; i < 16; ++i)
            pixels[(size_t)i] = ((i & 1) ^ ((i >> 2) & 1)) != 0 ? a : b;
        texture->SetPixels32(0, pixels.data(), 16);
        texture->Apply(false, false);
        return texture;
    }

    // Rolling hills over 128 x 40 x 128; a grass layer with a rock layer blended in along x.
    TerrainData* NewTerrain()
    {
        TerrainData* terrain = static_cast<TerrainData*>(this->Track(Object::CreateObjectByClassID(ClassID(TerrainData), 0, kMemBaseObject, CreateAndRegister)));
        terrain->Reset();
        terrain->GetHeightmap().SetResolution(TerrainPictures::kGrid);
        terrain->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
        terrain->GetHeightmap().SetSize(Vector3f(128.0f, 40.0f, 128.0f));
        std::vector<float> heights(TerrainPictures::kGrid * TerrainPictures::kGrid);
        // Sine times cosine stays within -1 to 1, so the heights lie between 0.1 and 0.7. Rows
        // follow y: sample (3, 2) is at 2 x 129 + 3 = 261.
        for (int y = 0; y < TerrainPictures::kGrid; ++y)
            for (int x = 0; x < TerrainPictures::kGrid; ++x)
                heights[(size_t)(y * TerrainPictures::kGrid + x)] = 0.4f + 0.3f * sinf((float)x * 0.13f) * cosf((float)y * 0.09f);
        terrain->GetHeightmap().SetHeights(0, 0, TerrainPictures::kGrid, TerrainPictures::kGrid, heights.data(), false);
        SplatDatabase& splats = terrain->GetSplatDatabase();
        splats.SetAlphamapResolution(16);
        std::vector<SplatPrototype> prototypes(2);
        prototypes[0].texture = NewLayerTexture(ColorRGBA32(40, 170, 50, 255), ColorRGBA32(70, 200, 60, 255));
        prototypes[1].texture = NewLayerTexture(ColorRGBA32(150, 120, 90, 255), ColorRGBA32(200, 180, 150, 255));
        prototypes[0].tileSize = Vector2f(16.0f, 16.0f);
        prototypes[1].tileSize = Vector2f(32.0f, 32.0f);
        splats.SetSplatPrototypes(prototypes);
        // The two layer weights of a texel lie side by side and add up to 1. Texel (3, 1) uses
        // entries 38 and 39 with 0.8 grass and 0.2 rock; column 0 is pure grass, column 15 pure
        // rock.
        std::vector<float> weights(16 * 16 * 2);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
            {
                const float rock = (float)x / 15.0f;
                weights[(size_t)((y * 16 + x) * 2)] = 1.0f - rock;
                weights[(size_t)((y * 16 + x) * 2 + 1)] = rock;
            }
        splats.SetAlphamaps(0, 0, 16, 16, weights.data());
        // These textures come out of the splat database, so they are fetched once the weights are
        // set and then tracked like the objects created here.
        for (int i = 0; i < splats.GetAlphamapTextureCount(); ++i)
            this->Track(splats.GetAlphamapTexture(i));
        if (Texture2D* baseMap = splats.GetBasemap())
            this->Track(baseMap);
        return terrain;
    }

    // Draws the terrain at the pixel error through the engine's camera; the nodes drawn are returned.
    int DrawTerrainFrame(TerrainData* terrain, float pixelError)
    {
        Vorna::GameObject* sun = CreateGameObject("Sun", LightComponents());
        this->Track(sun);
        Light* light = sun->template QueryComponent<Light>();
        light->SetType(kLightDirectional);
        light->SetColor(ColorRGBAf(1.0f, 0.95f, 0.8f, 1.0f));
        light->SetIntensity(0.6f);
        sun->template QueryComponent<Transform>()->SetRotation(EulerToQuaternion(Vector3f(0.9f, 0.7f, 0.0f)));

        m_Camera = this->MakeCamera();
        Transform* eye = m_Camera->GetGameObject()->template QueryComponent<Transform>();
        // The eye is centred in x, 40 units outside the z = 0 edge and above the terrain's full
        // height of 40.
        eye->SetPosition(Vector3f(64.0f, 70.0f, -40.0f));
        eye->SetRotation(EulerToQuaternion(Vector3f(0.6f, 0.0f, 0.0f)));
        m_Renderer.reset(new TerrainRenderer(0, terrain, Vector3f(0.0f, 0.0f, 0.0f), -1));
        // The three steps run in this order and only queue patches on the camera; RenderCameras
        // below draws them. The splat distance of 10000 is far beyond the terrain, so drawn
        // patches take the splat pass instead of the base map.
        m_Renderer->RenderStep1(m_Camera, 0, pixelError, 10000.0f);
        m_Renderer->RenderStep2();
        m_Renderer->RenderStep3(m_Camera, 0, false);
        int drawn = 0;
        for (const TerrainRenderer::QuadTreeNode& node : m_Renderer->GetNodes())
            drawn += node.state == TerrainRenderer::kDrawn ? 1 : 0;
        this->m_Manager->RenderCameras();
        return drawn;
    }

    // The list ends with a null entry and is static, so the returned pointer stays valid after the
    // call.
    static const char* const* LightComponents()
    {
        static const char* const kComponents[] = { "Transform", "Light", nullptr };
        return kComponents;
    }

    // Reads the 128 x 128 frame with the bottom row first, so pixel (x, y) is at y x 128 + x and
    // index 0 is the bottom left corner.
    std::vector<uint32_t> ReadFrame()
    {
        std::vector<uint32_t> pixels(128 * 128);
        gGL.glReadPixels(0, 0, 128, 128, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    ScriptMapper* m_Mapper = nullptr;
    Vorna::Scene* m_Scene = nullptr;
    Camera* m_Camera = nullptr;
    // Owned here and replaced by the next DrawTerrainFrame, which ends the life of the nodes a
    // test took from the old one.
    std::unique_ptr<TerrainRenderer> m_Renderer;
};
