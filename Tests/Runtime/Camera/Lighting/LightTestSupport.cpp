/*
 * Builds the engine state the light tests run in: registered classes, a recording device, and
 * hooks that feed fixed render settings to the light code and log halo and flare requests as text.
 * SetUp wires this before each test and TearDown unhooks it afterwards. The hook lambdas capture
 * nothing, so they reach the running test's manager, ambient colour and call log through
 * file-level statics. The free functions give tests access to that state or build plain cull data
 * and object boxes.
 */
#include "Tests/Runtime/Camera/Lighting/LightTestSupport.h"

#include "Runtime/Camera/Lighting/LightHooks.h"
#include "Runtime/Camera/Lighting/LightProbes.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/CubemapTexture.h"
#include "Runtime/Graphics/LightmapSettings/LightmapSettings.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Transform/Transform.h"

namespace
{
// Points into the running fixture, so it is valid only between SetUp and TearDown.
LightManager* s_Manager = nullptr;
ColorRGBAf s_Ambient;
std::vector<std::string> s_HaloFlareCalls;
// Outlives a single test: the first SetUp creates it and TearDown leaves it in place.
Texture2D* s_SpotCookie = nullptr;

void RegisterLightTestClasses()
{
    RegisterClass_Behaviour();
    RegisterClass_Light();
    RegisterClass_Texture();
    RegisterClass_Texture2D();
    RegisterClass_Cubemap();
    RegisterClass_LightmapSettings();
    RegisterClass_LightProbes();
}

// %g drops trailing zeros, so (1.0, 2.0, 3.0) becomes "(1, 2, 3)", the form the expected call
// strings use.
std::string Describe(const Vector3f& v)
{
    char text[128];
    snprintf(text, sizeof(text), "(%g, %g, %g)", v.x, v.y, v.z);
    return text;
}
} // namespace

std::vector<std::string>& HaloFlareCalls()
{
    return s_HaloFlareCalls;
}

Texture* SpotCookieOfRenderSettings()
{
    return s_SpotCookie;
}

void SetAmbientOfRenderSettings(const ColorRGBAf& ambient)
{
    s_Ambient = ambient;
}

void LightTest::SetUp()
{
    InitializeGameObjectTestEngine(&RegisterLightTestClasses);
    SetGfxDevice(&m_Device);
    gGraphicsCaps.maxLights = 8;
    s_Manager = &m_Manager;
    // Ambient and the call log are statics, so values left by the previous test have to be cleared
    // here.
    s_Ambient = ColorRGBAf(0.0f, 0.0f, 0.0f, 0.0f);
    s_HaloFlareCalls.clear();
    if (s_SpotCookie == nullptr)
    {
        s_SpotCookie = static_cast<Texture2D*>(Object::CreateObjectByClassID(Texture2D::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
        s_SpotCookie->Reset();
        s_SpotCookie->InitTexture(4, 4, kTexFormatAlpha8, 0, 1);
    }
    LightRenderSettingsHooks& hooks = GetLightRenderSettingsHooks();
    hooks.getLightManager = [] { return s_Manager; };
    hooks.getSpotCookie = [] { return static_cast<Texture*>(s_SpotCookie); };
    hooks.getHaloStrength = [] { return 0.5f; };
    hooks.getFlareStrength = [] { return 0.75f; };
    hooks.getAmbientLight = [] { return s_Ambient; };
    LightHaloFlareHooks& halo = GetLightHaloFlareHooks();
    halo.addHalo = [] {
        s_HaloFlareCalls.push_back("addHalo");
        // The handles 7 and 3 are fixed and differ, so a logged update or delete shows which add
        // it belongs to.
        return 7;
    };
    halo.updateHalo = [](int handle, const Vector3f& position, const ColorRGBA32& color, float size, UInt32 layers) {
        char text[256];
        // The temporary string from Describe lives until the end of this statement, so its c_str()
        // stays valid for the call.
        snprintf(text, sizeof(text), "updateHalo %d %s (%d, %d, %d, %d) %g %u", handle, Describe(position).c_str(), color.r, color.g,
                 color.b, color.a, size, layers);
        s_HaloFlareCalls.push_back(text);
    };
    halo.deleteHalo = [](int handle) { s_HaloFlareCalls.push_back("deleteHalo " + std::to_string(handle)); };
    halo.addFlare = [] {
        s_HaloFlareCalls.push_back("addFlare");
        return 3;
    };
    halo.updateFlare = [](int handle, SInt32, const Vector3f& position, bool directional, float brightness, const ColorRGBAf& color,
                          UInt32 layers, UInt32 ignore) {
        char text[256];
        snprintf(text, sizeof(text), "updateFlare %d %s %d %g (%g, %g, %g) %u %u", handle, Describe(position).c_str(), directional ? 1 : 0,
                 brightness, color.r, color.g, color.b, layers, ignore);
        s_HaloFlareCalls.push_back(text);
    };
    halo.deleteFlare = [](int handle) { s_HaloFlareCalls.push_back("deleteFlare " + std::to_string(handle)); };
}

void LightTest::TearDown()
{
    // Assigning default-constructed hooks drops the lambdas before the fixture members they lead
    // to are destroyed.
    GetLightRenderSettingsHooks() = LightRenderSettingsHooks();
    GetLightHaloFlareHooks() = LightHaloFlareHooks();
    SetGfxDevice(nullptr);
    s_Manager = nullptr;
}

// Position, rotation and type are set before Activate, so the light is fully configured when its
// object becomes active. The object goes into m_Objects; the caller gets a plain pointer to the
// light.
Light* LightTest::NewLight(int type, const Vector3f& position, const Vector3f& euler)
{
    Vorna::GameObject* gameObject = m_Objects.Add(NewGameObject("Light", { Transform::GetClassIDStatic() }, false));
    Transform* transform = TransformOf(gameObject);
    transform->SetPosition(position);
    transform->SetRotation(EulerToQuaternion(euler * kDeg2Rad));
    Light* light = static_cast<Light*>(Object::CreateObjectByClassID(Light::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    light->Reset();
    light->SetType(type);
    gameObject->AddComponentInternal(light);
    gameObject->Activate();
    return light;
}

// Plane normals point inwards: a point is inside when normal · point + distance is at least 0.
// With extent 100, x = -100 gives 0 on the first plane, and z = 0.3 gives 0 on the near plane.
ShadowCullData BoxCullData(float extent, float nearDistance, float farDistance)
{
    ShadowCullData data = {};
    data.cameraPosition = Vector3f(0.0f, 0.0f, 0.0f);
    data.viewDirection = Vector3f(0.0f, 0.0f, 1.0f);
    data.lightCullPlanes[0] = Plane(1.0f, 0.0f, 0.0f, extent);
    data.lightCullPlanes[1] = Plane(-1.0f, 0.0f, 0.0f, extent);
    data.lightCullPlanes[2] = Plane(0.0f, 1.0f, 0.0f, extent);
    data.lightCullPlanes[3] = Plane(0.0f, -1.0f, 0.0f, extent);
    data.lightCullPlanes[4] = Plane(0.0f, 0.0f, 1.0f, -nearDistance);
    data.lightCullPlanes[5] = Plane(0.0f, 0.0f, -1.0f, farDistance);
    data.farClipDistance = farDistance;
    return data;
}

// The world box is the local box moved by the matrix translation, so the three must agree. Layer
// mask 1 is the bit of layer 0.
LightObjectInfo ObjectAt(const Vector3f& position, float halfSize)
{
    LightObjectInfo info;
    info.worldBox = AABB(position, Vector3f(halfSize, halfSize, halfSize));
    info.localBox = AABB(Vector3f(0.0f, 0.0f, 0.0f), Vector3f(halfSize, halfSize, halfSize));
    info.worldMatrix.SetTranslate(position);
    info.invScale = 1.0f;
    info.layerMask = 1;
    return info;
}
