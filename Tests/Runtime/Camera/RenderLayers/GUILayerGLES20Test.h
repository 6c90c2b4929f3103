/*
 * Supplies the fixture and helpers for tests that draw GUI textures through a camera and read the
 * pixels back. A test makes a camera and then elements on it, and renders all cameras. The
 * environment has to be added to the test program so that the classes and hooks are in place
 * before the fixture creates components.
 */
#pragma once

#include <gtest/gtest.h>

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderLayers/GUILayer.h"
#include "Runtime/Camera/RenderLayers/GUITexture.h"
#include "Runtime/Camera/RenderLayers/RenderLayerClasses.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Transform/Transform.h"
#include "Tests/Runtime/Camera/RenderLayers/DrawGUITexture/GUITextureGLES20Test.h"

// A red 4-texel rim around blue.
inline unsigned RimTexel(int x, int y)
{
    // Texels are packed with red in the highest byte and alpha in the lowest. The limits 4 and 28
    // fit a texture of 32 x 32.
    return x < 4 || y < 4 || x >= 28 || y >= 28 ? 0xFF0000FFu : 0x0000FFFFu;
}

// The overlay classes must be listed before the camera tests' one registration; a test program
// adds this environment once.
class GUILayerPicturesEnvironment : public testing::Environment
{
public:
    void SetUp() override
    {
        RegisterRenderLayerClasses();
        InstallGUILayerHooks();
    }
};

// Cameras drawing GUI textures through their GUI layers on the 128 x 128 Mesa pbuffer.
class GUILayerGLES20Test : public GUITextureGLES20Test
{
protected:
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
        // With no scale in x and y the inset alone gives the size. Around the centre (64, 64), an
        // inset of (-16, -16, 32, 32) covers pixels 48 to 79.
        transform->SetLocalScale(Vector3f(0, 0, 1));
        GUITexture* element = gameObject->QueryComponent<GUITexture>();
        element->SetTexture(texture);
        element->SetPixelInset(inset);
        element->SetColor(color);
        return element;
    }
};
