#pragma once

#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Math/Color.h"

class LightManager;
class Texture2D;
namespace Vorna { class Material; }

// The level's fog, ambient light, skybox, halo and flare strength, halo falloff and spot cookie,
// pushed into the device's built-in values and the global shader textures.
class RenderSettings : public LevelGameManager
{
    REGISTER_DERIVED_CLASS(RenderSettings, LevelGameManager)
    DECLARE_OBJECT_SERIALIZE(RenderSettings)

public:
    RenderSettings(MemLabelId label, ObjectCreationMode mode);
    ~RenderSettings() override;

    void Reset() override;
    void CheckConsistency() override;
    void AwakeAfterLoad(int awakeMode) override;

    static void InitializeClass();
    static void CleanupClass() {}

    void ApplyFog();
    void SetupAmbient() const;
    void ApplyHaloTexture();
    void UpdateAllLights();
    float CalcFogFactor(float distance) const;
    LightManager& GetLightManager() { return *m_LightManager; }
    // The spot cookie set in the level, else the built-in "Soft.psd" (looked up once the built-in
    // table exists, then remembered).
    Texture2D* GetSpotCookie() const;

    bool GetUseFog() const { return m_Fog; }
    void SetUseFog(bool fog);
    int GetFogMode() const { return m_FogMode; }
    void SetFogMode(int mode);
    float GetFogDensity() const { return m_FogDensity; }
    void SetFogDensity(float density);
    float GetLinearFogStart() const { return m_LinearFogStart; }
    void SetLinearFogStart(float start);
    float GetLinearFogEnd() const { return m_LinearFogEnd; }
    void SetLinearFogEnd(float end);
    const ColorRGBAf& GetFogColor() const { return m_FogColor; }
    void SetFogColor(const ColorRGBAf& color);
    const ColorRGBAf& GetAmbientLight() const { return m_AmbientLight; }
    void SetAmbientLight(const ColorRGBAf& color);
    float GetHaloStrength() const { return m_HaloStrength; }
    void SetHaloStrength(float strength);
    float GetFlareStrength() const { return m_FlareStrength; }
    void SetFlareStrength(float strength);
    Vorna::Material* GetSkyboxMaterial() const;
    void SetSkyboxMaterial(Vorna::Material* material);

private:
    LightManager* m_LightManager;
    ColorRGBAf m_AmbientLight;
    float m_HaloStrength;
    float m_FlareStrength;
    bool m_Fog;
    int m_FogMode;
    ColorRGBAf m_FogColor;
    float m_LinearFogStart;
    float m_LinearFogEnd;
    float m_FogDensity;
    PPtr<Texture2D> m_SpotCookie;
    mutable PPtr<Texture2D> m_BuiltinSpotCookie;
    mutable bool m_BuiltinSpotCookieLookedUp = false;
    PPtr<Texture2D> m_HaloTexture;
    PPtr<Vorna::Material> m_SkyboxMaterial;
};

// The level's fog mode while its fog is on, else 0.
int GetPublishedSceneFogMode();

RenderSettings& GetRenderSettings();
RenderSettings* GetRenderSettingsPtr();

// The lights re-run their halo and flare set-up; filled by the light component.
struct RenderSettingsLightHooks
{
    void (*updateAllLights)();
};
RenderSettingsLightHooks& GetRenderSettingsLightHooks();

int RegisterClass_RenderSettings();
