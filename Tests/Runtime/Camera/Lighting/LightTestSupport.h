#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Camera/Lighting/LightManager.h"
#include "Runtime/Camera/Lighting/Shadows.h"
#include "Runtime/GfxDevice/NullGfxDevice.h"
#include "Runtime/Math/Quaternion.h"
#include "Tests/Runtime/BaseClasses/GameObjectTestSupport.h"

// A null device that keeps the fixed-function lights and ambient it is given.
class LightRecordingDevice : public NullGfxDevice
{
public:
    LightRecordingDevice() : NullGfxDevice(kGfxRendererOpenGLES20) {}
    void SetLight(int index, const VertexLightDesc& light) override { lights.push_back(std::make_pair(index, light)); }
    void DisableLights(int start) override { disabledFrom.push_back(start); }
    void SetAmbient(const float ambient[4]) override { lastAmbient = ColorRGBAf(ambient[0], ambient[1], ambient[2], ambient[3]); }

    std::vector<std::pair<int, VertexLightDesc> > lights;
    std::vector<int> disabledFrom;
    ColorRGBAf lastAmbient;
};

// What the halo and flare hooks were asked, one line per call.
std::vector<std::string>& HaloFlareCalls();

// A game-object test engine with lights and textures; a light manager as the level's, a spot
// cookie and ambient colour from the render-settings hooks, recording halo and flare hooks and
// a recording device with 8 lights.
class LightTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // An active game object with a transform and a light of the type at the position, turned by
    // the Euler angles in degrees.
    Light* NewLight(int type, const Vector3f& position = Vector3f(0.0f, 0.0f, 0.0f), const Vector3f& euler = Vector3f(0.0f, 0.0f, 0.0f));

    LightManager m_Manager;
    LightRecordingDevice m_Device;
    CreatedGameObjects m_Objects;
};

// Planes of the box x, y in [-extent, extent], z in [near, far] seen from the origin along +z.
ShadowCullData BoxCullData(float extent = 100.0f, float nearDistance = 0.3f, float farDistance = 1000.0f);

// A unit box at the position, layer 0, no scale.
LightObjectInfo ObjectAt(const Vector3f& position, float halfSize = 0.5f);

Texture* SpotCookieOfRenderSettings();
void SetAmbientOfRenderSettings(const ColorRGBAf& ambient);
