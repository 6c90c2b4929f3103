#include <gtest/gtest.h>

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderLayers/GUILayer.h"
#include "Runtime/Camera/RenderLayers/GUITexture.h"
#include "Runtime/Camera/RenderLayers/RenderLayerClasses.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Tests/Runtime/Camera/CameraGLES20Test.h"
#include "Tests/Runtime/Camera/RenderLayers/DrawGUITexture/GUITextureTestSupport.h"

namespace
{
unsigned WhiteTexel(int, int)
{
    return 0xFFFFFFFFu;
}

// A red 4-texel rim around blue.
unsigned RimTexel(int x, int y)
{
    return x < 4 || y < 4 || x >= 28 || y >= 28 ? 0xFF0000FFu : 0x0000FFFFu;
}

// The overlay classes must be listed before the camera tests' one registration.
class GUILayerPicturesEnvironment : public testing::Environment
{
public:
    void SetUp() override
    {
        RegisterRenderLayerClasses();
        InstallGUILayerHooks();
    }
};
testing::Environment* const s_PicturesEnvironment = testing::AddGlobalTestEnvironment(new GUILayerPicturesEnvironment);

// Cameras drawing GUI textures through their GUI layers on the 128 x 128 Mesa pbuffer.
class GUILayerGLES20Test : public CameraGLES20Test
{
protected:
    void SetUp() override
    {
        CameraGLES20Test::SetUp();
        if (HasFatalFailure())
            return;
        GUITextureTest::InstallBuiltinShader(MakeShader(GUITextureTest::BuiltinShaderText("Internal-GUITexture.shader")));
    }
    void TearDown() override
    {
        GUITextureTest::UninstallBuiltinShader();
        CameraGLES20Test::TearDown();
    }

    Camera* BlackCamera(bool withGUILayer)
    {
        const char* withLayer[] = { "Transform", "Camera", "GUILayer", nullptr };
        const char* without[] = { "Transform", "Camera", nullptr };
        Vorna::GameObject* gameObject = CreateGameObject("Camera", withGUILayer ? withLayer : without);
        Track(gameObject);
        Camera* camera = gameObject->QueryComponent<Camera>();
        camera->SetClearFlags(Camera::kSolidColor);
        camera->SetBackgroundColor(ColorRGBAf(0, 0, 0, 1));
        return camera;
    }
    GUITexture* NewGUITexture(Texture2D* texture, const Rectf& inset, const ColorRGBAf& color)
    {
        const char* components[] = { "Transform", "GUITexture", nullptr };
        Vorna::GameObject* gameObject = CreateGameObject("Element", components);
        Track(gameObject);
        Transform* transform = gameObject->QueryComponent<Transform>();
        transform->SetPosition(Vector3f(0.5f, 0.5f, 0));
        transform->SetLocalScale(Vector3f(0, 0, 1));
        GUITexture* element = gameObject->QueryComponent<GUITexture>();
        element->SetTexture(texture);
        element->SetPixelInset(inset);
        element->SetColor(color);
        return element;
    }
    Texture2D* MakeTexture(int size, unsigned (*texel)(int, int))
    {
        Texture2D* texture = static_cast<Texture2D*>(Track(GUITextureTest::MakeTexture(size, size, false, texel)));
        texture->SetFilterMode(0);
        return texture;
    }
};
} // namespace

TEST_F(GUILayerGLES20Test, AWhiteTextureFillsExactlyItsInsetSquare)
{
    BlackCamera(true);
    NewGUITexture(MakeTexture(16, &WhiteTexel), Rectf(-16, -16, 32, 32), ColorRGBAf(1, 1, 1, 1));
    m_Manager->RenderCameras();
    for (int i = 48; i < 80; i += 31)
        for (int j = 48; j < 80; j += 5)
        {
            ExpectPixelNear(ReadPixelRGBA(i, j), 255, 255, 255, 255, 0);
            ExpectPixelNear(ReadPixelRGBA(j, i), 255, 255, 255, 255, 0);
        }
    for (const int edge : { 47, 80 })
    {
        ExpectPixelNear(ReadPixelRGBA(edge, 64), 0, 0, 0, 255, 0);
        ExpectPixelNear(ReadPixelRGBA(64, edge), 0, 0, 0, 255, 0);
    }
}

TEST_F(GUILayerGLES20Test, WithoutBordersARimScalesWithThePicture)
{
    BlackCamera(true);
    GUITexture* element = NewGUITexture(MakeTexture(32, &RimTexel), Rectf(-32, -32, 64, 64), ColorRGBAf(0.5f, 0.5f, 0.5f, 0.5f));
    (void)element;
    m_Manager->RenderCameras();
    // No borders: the rim scales with the picture to 8 pixels.
    ExpectPixelNear(ReadPixelRGBA(39, 64), 255, 0, 0, 255, 0);
    ExpectPixelNear(ReadPixelRGBA(41, 64), 0, 0, 255, 255, 0);
}

TEST_F(GUILayerGLES20Test, ACameraWithoutAGUILayerDrawsNoElements)
{
    BlackCamera(false);
    NewGUITexture(MakeTexture(16, &WhiteTexel), Rectf(-16, -16, 32, 32), ColorRGBAf(1, 1, 1, 1));
    m_Manager->RenderCameras();
    ExpectPixelNear(ReadPixelRGBA(64, 64), 0, 0, 0, 255, 0);
}
