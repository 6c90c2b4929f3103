#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/GfxDevice/NullGfxDevice.h"
#include "Runtime/Math/Rect.h"

class Camera;
class RenderManager;
class RenderSettings;
class Shader;
namespace Vorna { class GameObject; class Material; }

// A null device that keeps its clears and ambient colours.
class CameraRecordingDevice : public NullGfxDevice
{
public:
    CameraRecordingDevice() : NullGfxDevice(kGfxRendererOpenGLES20) {}

    struct ClearCall
    {
        uint32_t flags;
        float color[4];
        int scissor[4];
    };

    void Clear(uint32_t flags, const float color[4], float depth, int stencil) override;
    void SetAmbient(const float ambient[4]) override;
    void ImmediateBegin(GfxPrimitiveType type) override;
    // Every fixed-function pass is usable, as on the player's devices.
    TextureCombinersHandle CreateTextureCombiners(int count, const TextureStage* stages, const Lumaform::PropertySheet* props,
                                                  bool hasVertexColorOrLighting, bool usesAddSpecular) override;

    std::vector<ClearCall> clears;
    float ambient[4] = { -1, -1, -1, -1 };
    int immediateBegins = 0;
};

// The player's class list with the camera, renderer and shader classes, a recording device as
// the global device, a render manager in slot 6, a time manager in slot 7 and render settings in
// slot 19; everything made through Make is destroyed afterwards.
class CameraTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A game object with a transform and a camera at the origin.
    Camera* MakeCamera(const char* name = "Camera");
    Object* Track(Object* object);
    Shader* MakeShader(const std::string& text);
    Vorna::Material* MakeMaterial(Shader* shader);
    void SetWindow(float width, float height);
    // Logged messages of the test, as "message".
    std::vector<std::string>& Logged();

    CameraRecordingDevice m_Device;
    RenderManager* m_Manager = nullptr;
    RenderSettings* m_Settings = nullptr;
    std::vector<SInt32> m_Made;
};

// The class list and hooks of the camera tests; once per binary.
void RegisterCameraTestClasses();
