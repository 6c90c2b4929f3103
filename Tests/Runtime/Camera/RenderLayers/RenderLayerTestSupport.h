#pragma once

#include "Tests/Runtime/Camera/CameraTestSupport.h"

class Camera;
class GUIText;
class GUITexture;
class Texture2D;
namespace Vorna { class GameObject; }

// The camera test set-up with the screen-overlay classes and the cameras' GUI-layer step, and
// the built-in GUI texture shader from its source.
class RenderLayerTest : public CameraTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A game object with a transform and the named component at a viewport position and depth.
    Vorna::GameObject* NewElement(const char* component, float x, float y, float z, int layer = 0);
    GUITexture* NewGUITexture(Texture2D* texture, const Rectf& inset, float x = 0.5f, float y = 0.5f, float z = 0.0f, int layer = 0);
    Texture2D* WhiteTexture(int size);
    Camera* MakeGUICamera();
};
