/*
 * Holds a level's fog, ambient, halo, flare, skybox and spot cookie settings and passes them on to
 * the renderer. Loading fills the fields through Transfer, and AwakeAfterLoad then publishes fog
 * and textures as shader values; the fog setters publish again through ApplyFog. Halo and flare
 * changes reach the lights through a hook table that other code fills in. The published fog mode
 * is kept in a file-level variable, so it can be read without the settings object.
 */
#include "Runtime/Camera/RenderSettings.h"

#include <math.h>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Camera/Lighting/LightManager.h"
#include "Runtime/Camera/ObjectRenderSetup.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/BuiltinTextures.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Misc/BuiltinResourceManager.h"
#include "Runtime/Serialize/SerializedNames.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Shaders/Base/BuiltinShaderParamNames.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Shaders/PropertySheet.h"

namespace
{
// Zeroed at start, so the update hook is NULL and UpdateAllLights does nothing until a function is
// stored through GetRenderSettingsLightHooks.
RenderSettingsLightHooks s_LightHooks = {};
// The fog mode published to the shaders: the level's mode while its fog is on, else 0.
int s_SceneFogMode = 0;

void SetBuiltinVector(GfxDevice& device, const char* name, const Vector4f& value)
{
    int index = -1;
    // A name that is not a built-in vector is ignored without an error.
    if (FindBuiltinVector(name, &index))
        device.GetBuiltinParamValues().SetVectorParam(index, value);
}

void SetGlobalTexture(const char* name, Texture2D* texture)
{
    if (Lumaform::PropertySheet* sheet = GetGlobalPropertySheet())
        {
        FastPropertyName property;
        property.Init(name);
        sheet->SetTexture(property, texture);
    }
}

float Clamp01(float value)
{
    return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
}
} // namespace

RenderSettingsLightHooks& GetRenderSettingsLightHooks()
{
    return s_LightHooks;
}

// Owns the light manager, which the destructor deletes. Reset gives the fields below their
// defaults before any data is loaded.
RenderSettings::RenderSettings(MemLabelId label, ObjectCreationMode mode) : Super(label, mode), m_LightManager(new LightManager())
{
    Reset();
}

RenderSettings::~RenderSettings()
{
    delete m_LightManager;
}

// Changes fields only; shaders keep the earlier values until AwakeAfterLoad or ApplyFog runs.
void RenderSettings::Reset()
{
    Super::Reset();
    m_AmbientLight = ColorRGBAf(0.2f, 0.2f, 0.2f, 1.0f);
    m_HaloStrength = 0.5f;
    m_FlareStrength = 1.0f;
    m_Fog = false;
    m_FogMode = 3;
    m_FogColor = ColorRGBAf(0.5f, 0.5f, 0.5f, 1.0f);
    m_LinearFogStart = 0.0f;
    m_LinearFogEnd = 300.0f;
    m_FogDensity = 0.01f;
    m_SpotCookie = PPtr<Texture2D>();
    m_HaloTexture = PPtr<Texture2D>();
    m_SkyboxMaterial = PPtr<Vorna::Material>();
}

template<class TransferFunction>
void RenderSettings::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_Fog, "m_Fog", kSimpleEditorMask);
    // The bool before this is smaller than the fields after it, so the stream is padded before the
    // colour.
    transfer.Align();
    transfer.Transfer(m_FogColor, "m_FogColor", kSimpleEditorMask);
    transfer.Transfer(m_FogMode, "m_FogMode", kSimpleEditorMask);
    transfer.Transfer(m_FogDensity, "m_FogDensity", kSimpleEditorMask);
    transfer.Transfer(m_LinearFogStart, "m_LinearFogStart", kSimpleEditorMask);
    transfer.Transfer(m_LinearFogEnd, "m_LinearFogEnd", kSimpleEditorMask);
    transfer.Transfer(m_AmbientLight, "m_AmbientLight", kSimpleEditorMask);
    transfer.Transfer(m_SkyboxMaterial, "m_SkyboxMaterial", kSimpleEditorMask);
    transfer.Transfer(m_HaloStrength, "m_HaloStrength");
    transfer.Transfer(m_FlareStrength, "m_FlareStrength");
    transfer.Transfer(m_HaloTexture, "m_HaloTexture");
    transfer.Transfer(m_SpotCookie, "m_SpotCookie");
}

IMPLEMENT_CLASS_HAS_INIT(RenderSettings)
IMPLEMENT_OBJECT_SERIALIZE(RenderSettings)

void RenderSettings::InitializeClass()
{
    // Lets data saved under the older field name load into m_AmbientLight; the new name must match
    // the one used in Transfer.
    RegisterFieldRename("RenderSettings", "m_Ambient", "m_AmbientLight");
}

int GetPublishedSceneFogMode()
{
    return s_SceneFogMode;
}

// Brings fog density and halo strength into 0 to 1, so a loaded density of 1.5 becomes 1. The
// other values are kept as they are.
void RenderSettings::CheckConsistency()
{
    Super::CheckConsistency();
    m_FogDensity = Clamp01(m_FogDensity);
    m_HaloStrength = Clamp01(m_HaloStrength);
}

void RenderSettings::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    // Without a graphics device there are no textures or shader values to set, but the fog mode is
    // still published for GetPublishedSceneFogMode.
    if (!IsGfxDevice())
    {
        s_SceneFogMode = m_Fog ? m_FogMode : 0;
        return;
    }
    // Must come before GetAttenuationTexture and ApplyHaloTexture, which use the built-in
    // textures.
    InitializeBuiltinTextures();
    SetGlobalTexture("_LightTextureB0", GetAttenuationTexture());
    ApplyFog();
    ApplyHaloTexture();
    GetGfxDevice().DisableLights(0);
    // Bit 0 of the awake mode suppresses the light update: mode 2 refreshes the lights, mode 3
    // does not.
    if ((awakeMode & 1) == 0)
        UpdateAllLights();
}

void RenderSettings::ApplyFog()
{
    // Set before the device check, so the mode stays current even without a device.
    s_SceneFogMode = m_Fog ? m_FogMode : 0;
    if (!IsGfxDevice())
        return;
    GfxDevice& device = GetGfxDevice();
    // Each scalar is copied into all four components, so a shader reads the same value from any of
    // them.
    SetBuiltinVector(device, "vorna_FogStart", Vector4f(m_LinearFogStart, m_LinearFogStart, m_LinearFogStart, m_LinearFogStart));
    SetBuiltinVector(device, "vorna_FogEnd", Vector4f(m_LinearFogEnd, m_LinearFogEnd, m_LinearFogEnd, m_LinearFogEnd));
    SetBuiltinVector(device, "vorna_FogDensity", Vector4f(m_FogDensity, m_FogDensity, m_FogDensity, m_FogDensity));
    // Converted to the active colour space here; m_FogColor itself keeps the value as it was set.
    const ColorRGBAf color = ColorInActiveSpace(m_FogColor);
    SetBuiltinVector(device, "vorna_FogColor", Vector4f(color.r, color.g, color.b, color.a));
}

void RenderSettings::SetupAmbient() const
{
    // The device gets half the converted colour: a component of 0.2 after conversion is sent as
    // 0.1.
    const ColorRGBAf ambient = ColorInActiveSpace(m_AmbientLight) * 0.5f;
    GetGfxDevice().SetAmbient(ambient.GetPtr());
}

void RenderSettings::ApplyHaloTexture()
{
    Texture2D* halo = m_HaloTexture.Resolve();
    // Without a halo texture of its own, the level uses the default spot cookie, so the shader
    // property is still given a texture.
    SetGlobalTexture("_HaloFalloff", halo != NULL ? halo : GetDefaultSpotCookie());
}

void RenderSettings::UpdateAllLights()
{
    if (s_LightHooks.updateAllLights)
        s_LightHooks.updateAllLights();
}

// Share of fog at a distance, from 0 for none towards 1, on a squared exponential curve: density
// 0.01 at distance 100 gives x = 1 and about 0.63. It reads the density but not the mode or the
// linear range.
float RenderSettings::CalcFogFactor(float distance) const
{
    if (!m_Fog)
        return 0.0f;
    const float x = distance * m_FogDensity;
    return 1.0f - expf(-(x * x));
}

Texture2D* RenderSettings::GetSpotCookie() const
{
    // The level's own cookie takes precedence over the built-in one.
    if (Texture2D* cookie = m_SpotCookie.Resolve())
        return cookie;
    // The built-in cookie is looked up once, and not before the resource manager is ready; until
    // then, later calls try again. The flag is set whatever the lookup returns, so a failed one is
    // not repeated and the result can be NULL.
    if (!m_BuiltinSpotCookieLookedUp && GetBuiltinResourceManager().IsReady())
    {
        m_BuiltinSpotCookieLookedUp = true;
        m_BuiltinSpotCookie = dynamic_cast<Texture2D*>(GetBuiltinResource(Texture2D::GetClassIDStatic(), "Soft.psd"));
    }
    return m_BuiltinSpotCookie.Resolve();
}

// The fog setters publish at once through ApplyFog, so a change needs no further call.
void RenderSettings::SetUseFog(bool fog) { m_Fog = fog; ApplyFog(); }
void RenderSettings::SetFogMode(int mode) { m_FogMode = mode; ApplyFog(); }
void RenderSettings::SetFogDensity(float density) { m_FogDensity = density; ApplyFog(); }
void RenderSettings::SetLinearFogStart(float start) { m_LinearFogStart = start; ApplyFog(); }
void RenderSettings::SetLinearFogEnd(float end) { m_LinearFogEnd = end; ApplyFog(); }
void RenderSettings::SetFogColor(const ColorRGBAf& color) { m_FogColor = color; ApplyFog(); }
void RenderSettings::SetAmbientLight(const ColorRGBAf& color) { m_AmbientLight = color; ApplyFog(); }
// Halo and flare strength are not shader values set here; the lights are told to update instead.
void RenderSettings::SetHaloStrength(float strength) { m_HaloStrength = strength; UpdateAllLights(); }
void RenderSettings::SetFlareStrength(float strength) { m_FlareStrength = strength; UpdateAllLights(); }

Vorna::Material* RenderSettings::GetSkyboxMaterial() const
{
    return m_SkyboxMaterial.Resolve();
}

void RenderSettings::SetSkyboxMaterial(Vorna::Material* material)
{
    m_SkyboxMaterial = material;
}

RenderSettings* GetRenderSettingsPtr()
{
    return static_cast<RenderSettings*>(GetManager(ManagerTable::kRenderSettings));
}

// Requires the settings manager to exist; GetRenderSettingsPtr is the form to test for NULL.
RenderSettings& GetRenderSettings()
{
    return *GetRenderSettingsPtr();
}
