/*
 * Sets up what the overlay tests share: class registration and layer hooks once per test program,
 * the built-in GUI shader for each test, and helpers that build overlay objects. The static
 * environment does the first part before any test runs; the fixture's SetUp and TearDown wrap
 * those of CameraTest. Each helper passes what it makes to Track.
 */
#include "Tests/Runtime/Camera/RenderLayers/RenderLayerTestSupport.h"

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderLayers/Flare.h"
#include "Runtime/Camera/RenderLayers/HaloManager.h"
#include "Runtime/Camera/RenderLayers/GUILayer.h"
#include "Runtime/Camera/RenderLayers/GUITexture.h"
#include "Runtime/Camera/RenderLayers/RenderLayerClasses.h"
#include "Runtime/Filters/Misc/Font.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Misc/RegisterAllClasses.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Tests/Runtime/Camera/RenderLayers/DrawGUITexture/GUITextureTestSupport.h"

namespace
{
unsigned WhiteTexel(int, int)
{
    return 0xFFFFFFFFu;
}

// The overlay classes must be listed before the camera tests' one registration.
class RenderLayerEnvironment : public testing::Environment
{
public:
    // Font is given its registration function before the render layer classes are registered; the
    // hooks follow once the classes are listed.
    void SetUp() override
    {
        SetClassRegistrationFunction(Font::GetClassIDStatic(), &RegisterClass_Font, &Font::RegisterClassRecord);
        RegisterRenderLayerClasses();
        InstallGUILayerHooks();
        InstallFlareHooks();
        InstallHaloHooks();
    }
};
testing::Environment* const s_Environment = testing::AddGlobalTestEnvironment(new RenderLayerEnvironment);
} // namespace

void RenderLayerTest::SetUp()
{
    CameraTest::SetUp();
    GUITextureTest::InstallBuiltinShader(MakeShader(GUITextureTest::BuiltinShaderText("Internal-GUITexture.shader")));
}

// Undoes the set-up in reverse. The texture limit is global, so a test that lowered texture
// resolution would otherwise affect the tests after it.
void RenderLayerTest::TearDown()
{
    GUITextureTest::UninstallBuiltinShader();
    Texture::SetMasterTextureLimit(0, false);
    CameraTest::TearDown();
}

// The component is looked up by name, and the list ends with a null pointer. The layer and
// position are set after the component exists.
Vorna::GameObject* RenderLayerTest::NewElement(const char* component, float x, float y, float z, int layer)
{
    const char* components[] = { "Transform", component, nullptr };
    Vorna::GameObject* gameObject = CreateGameObject("Element", components);
    Track(gameObject);
    gameObject->SetLayer(layer);
    gameObject->QueryComponent<Transform>()->SetPosition(Vector3f(x, y, z));
    return gameObject;
}

GUITexture* RenderLayerTest::NewGUITexture(Texture2D* texture, const Rectf& inset, float x, float y, float z, int layer)
{
    Vorna::GameObject* gameObject = NewElement("GUITexture", x, y, z, layer);
    // With x and y scale 0 the viewport adds nothing to the size, and the rectangle comes from the
    // pixel inset alone.
    gameObject->QueryComponent<Transform>()->SetLocalScale(Vector3f(0, 0, 1));
    GUITexture* element = gameObject->QueryComponent<GUITexture>();
    element->SetTexture(texture);
    element->SetPixelInset(inset);
    return element;
}

Texture2D* RenderLayerTest::WhiteTexture(int size)
{
    return static_cast<Texture2D*>(Track(GUITextureTest::MakeTexture(size, size, false, &WhiteTexel)));
}

// The GUILayer beside the camera is what makes it draw GUI elements.
Camera* RenderLayerTest::MakeGUICamera()
{
    static const char* const kComponents[] = { "Transform", "Camera", "GUILayer", nullptr };
    Vorna::GameObject* gameObject = CreateGameObject("GUICamera", kComponents);
    Track(gameObject);
    return gameObject->QueryComponent<Camera>();
}
