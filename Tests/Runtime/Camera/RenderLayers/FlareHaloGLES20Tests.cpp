#include <gtest/gtest.h>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderLayers/Flare.h"
#include "Runtime/Camera/RenderLayers/HaloManager.h"
#include "Runtime/Camera/RenderLayers/RenderLayerClasses.h"
#include "Runtime/Camera/RenderLoops/LightRenderLoops.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/RenderSettings.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Runtime/Shaders/PropertySheet.h"
#include "Runtime/Shaders/Assets/Shader.h"
#include "Runtime/Graphics/BuiltinTextures.h"
#include "Tests/Runtime/Camera/CameraGLES20Test.h"
#include "Tests/Runtime/Camera/RenderLayers/DrawGUITexture/GUITextureTestSupport.h"

namespace
{
// The overlay classes must be listed before the camera tests' one registration.
class FlareHaloPicturesEnvironment : public testing::Environment
{
public:
    void SetUp() override
    {
        RegisterRenderLayerClasses();
        InstallFlareHooks();
        InstallHaloHooks();
        InstallLightRenderLoopHooks();
    }
};
testing::Environment* const s_FlareHaloEnvironment = testing::AddGlobalTestEnvironment(new FlareHaloPicturesEnvironment);

unsigned OpaqueBlack(int, int)
{
    return 0x000000FFu;
}

int Red(uint32_t pixel)
{
    return int(pixel & 255);
}

// Flares and halos drawn by a black camera at the origin looking along +z, on the Mesa pbuffer,
// at 60 captured frames per second.
class FlareHaloGLES20Test : public CameraGLES20Test
{
protected:
    void SetUp() override
    {
        CameraGLES20Test::SetUp();
        if (HasFatalFailure())
            return;
        CleanupFlareManager();
        // The halo material of an earlier test went with that test's shader.
        HaloManager::CleanupClass();
        GUITextureTest::InstallBuiltinShader(MakeShader(GUITextureTest::BuiltinShaderText("Internal-GUITexture.shader")));
        GUITextureTest::AddBuiltinResource("Internal-Flare.shader", MakeShader(GUITextureTest::BuiltinShaderText("Internal-Flare.shader")));
        GUITextureTest::AddBuiltinResource("Internal-Halo.shader", MakeShader(GUITextureTest::BuiltinShaderText("Internal-Halo.shader")));
        m_Time = static_cast<TimeManager*>(Track(Object::CreateObjectByClassID(TimeManager::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister)));
        SetManager(ManagerTable::kTimeManager, m_Time);
        m_Time->SetCaptureFramerate(60);
        m_Time->Update();
        m_Settings->AwakeAfterLoad(0);
        // A falloff whose colour channels are black: halos take only its alpha.
        FastPropertyName falloff;
        falloff.Init("_HaloFalloff");
        GetGlobalPropertySheet()->SetTexture(falloff, static_cast<Texture2D*>(Track(GUITextureTest::MakeTexture(16, 16, false, &OpaqueBlack))));
    }
    void TearDown() override
    {
        SetManager(ManagerTable::kHaloManager, nullptr);
        CleanupFlareManager();
        GUITextureTest::UninstallBuiltinShader();
        CameraGLES20Test::TearDown();
    }

    Camera* BlackCamera(bool flareLayer)
    {
        const char* withLayer[] = { "Transform", "Camera", "FlareLayer", nullptr };
        const char* without[] = { "Transform", "Camera", nullptr };
        Vorna::GameObject* gameObject = CreateGameObject("Camera", flareLayer ? withLayer : without);
        Track(gameObject);
        Camera* camera = gameObject->QueryComponent<Camera>();
        camera->SetClearFlags(Camera::kSolidColor);
        camera->SetBackgroundColor(ColorRGBAf(0, 0, 0, 1));
        return camera;
    }
    int CentreAfterFrame()
    {
        m_Time->Update();
        m_Manager->RenderCameras();
        return Red(ReadPixelRGBA(64, 64));
    }

    // The centre of a halo of colour 200 and size 1 two units in front of a black camera.
    int HaloCentre()
    {
        HaloManager* halos = static_cast<HaloManager*>(Track(Object::CreateObjectByClassID(HaloManager::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister)));
        SetManager(ManagerTable::kHaloManager, halos);
        halos->AwakeAfterLoad(0);
        Camera* camera = BlackCamera(false);
        const char* components[] = { "Transform", "Halo", nullptr };
        Vorna::GameObject* gameObject = static_cast<Vorna::GameObject*>(Track(CreateGameObject("Halo", components)));
        Halo* halo = gameObject->QueryComponent<Halo>();
        halo->SetColor(ColorRGBA32(200, 200, 200, 255));
        halo->SetSize(1);
        gameObject->QueryComponent<Transform>()->SetPosition(Vector3f(0, 0, 2));
        const int centre = CentreAfterFrame();
        DestroyObjectImmediate(gameObject);
        DestroyObjectImmediate(camera->GetGameObject());
        SetManager(ManagerTable::kHaloManager, nullptr);
        return centre;
    }

    TimeManager* m_Time = nullptr;
};
} // namespace

TEST_F(FlareHaloGLES20Test, AWhiteFlareAtTheViewCentreBrightensByATwentiethPerFrame)
{
    BlackCamera(true);
    Flare* flare = static_cast<Flare*>(Track(Object::CreateObjectByClassID(Flare::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister)));
    flare->Reset();
    flare->AwakeAfterLoad(0);
    flare->SetTexture(static_cast<Texture2D*>(Track(GUITextureTest::MakeTexture(16, 16, false, &GUITextureTest::White))));
    flare->GetElements()[0].m_Size = 50;
    flare->GetElements()[0].m_Zoom = false;
    const char* components[] = { "Transform", "LensFlare", nullptr };
    Vorna::GameObject* gameObject = CreateGameObject("Flare", components);
    Track(gameObject);
    gameObject->QueryComponent<Transform>()->SetPosition(Vector3f(0, 0, 10));
    gameObject->QueryComponent<LensFlare>()->SetFlare(flare);

    int previous = 0;
    for (int frame = 1; frame <= 20; ++frame)
    {
        const int centre = CentreAfterFrame();
        SCOPED_TRACE(frame);
        EXPECT_NEAR(13, centre - previous, 1);
        previous = centre;
    }
    EXPECT_EQ(255, previous);
    // Corners stay dark: the sprite is 2 x 0.25 units wide at 10 units.
    EXPECT_EQ(0, Red(ReadPixelRGBA(2, 2)));
}

TEST_F(FlareHaloGLES20Test, ACameraWithoutAFlareLayerDrawsNoFlares)
{
    BlackCamera(false);
    Flare* flare = static_cast<Flare*>(Track(Object::CreateObjectByClassID(Flare::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister)));
    flare->Reset();
    flare->SetTexture(static_cast<Texture2D*>(Track(GUITextureTest::MakeTexture(16, 16, false, &GUITextureTest::White))));
    flare->GetElements()[0].m_Size = 50;
    const char* components[] = { "Transform", "LensFlare", nullptr };
    Vorna::GameObject* gameObject = CreateGameObject("Flare", components);
    Track(gameObject);
    gameObject->QueryComponent<Transform>()->SetPosition(Vector3f(0, 0, 10));
    gameObject->QueryComponent<LensFlare>()->SetFlare(flare);
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(0, CentreAfterFrame());
}

TEST_F(FlareHaloGLES20Test, AHaloAtOneAndAHalfSizesIsHalfAsBrightAsAtTwo)
{
    HaloManager* halos = static_cast<HaloManager*>(Track(Object::CreateObjectByClassID(HaloManager::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister)));
    SetManager(ManagerTable::kHaloManager, halos);
    halos->AwakeAfterLoad(0);
    BlackCamera(false);
    const char* components[] = { "Transform", "Halo", nullptr };
    Vorna::GameObject* gameObject = CreateGameObject("Halo", components);
    Track(gameObject);
    Halo* halo = gameObject->QueryComponent<Halo>();
    halo->SetColor(ColorRGBA32(200, 200, 200, 255));
    halo->SetSize(1);
    Transform* transform = gameObject->QueryComponent<Transform>();

    transform->SetPosition(Vector3f(0, 0, 2));
    const int full = CentreAfterFrame();
    EXPECT_NEAR(200, full, 1);
    transform->SetPosition(Vector3f(0, 0, 1.5f));
    EXPECT_NEAR(full / 2.0, CentreAfterFrame(), 1.5);
    transform->SetPosition(Vector3f(0, 0, 1));
    EXPECT_EQ(0, CentreAfterFrame());
    transform->SetPosition(Vector3f(0, 0, -3));
    EXPECT_EQ(0, CentreAfterFrame());
}

TEST_F(FlareHaloGLES20Test, AHaloSamplesTheGlobalFalloffAtItsCentre)
{
    // The render settings' own default falloff (Alpha8, bright at the centre, dark at the edges),
    // as a level without a halo texture has.
    m_Settings->AwakeAfterLoad(0);
    ASSERT_NE(nullptr, GetDefaultSpotCookie());
    EXPECT_NEAR(200, HaloCentre(), 1);

    // A falloff lit only at its corner leaves the centre dark.
    Texture2D* corner = static_cast<Texture2D*>(Track(Object::CreateObjectByClassID(Texture2D::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister)));
    corner->Reset();
    corner->InitTexture(64, 64, kTexFormatAlpha8, 0, 1);
    memset(corner->GetRawImageData(), 0, 64 * 64);
    corner->GetRawImageData()[0] = 255;
    corner->UpdateImageData();
    FastPropertyName falloff;
    falloff.Init("_HaloFalloff");
    GetGlobalPropertySheet()->SetTexture(falloff, corner);
    EXPECT_EQ(0, HaloCentre());
}
