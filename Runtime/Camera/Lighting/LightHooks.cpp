/*
 * Holds the function tables through which lights reach the render settings and the halo and flare
 * managers, and wraps each render settings call so that an unset pointer gives a neutral value.
 */
#include "Runtime/Camera/Lighting/LightHooks.h"

namespace
{
// Zero-initialised, so hooks not yet filled in read as null.
LightRenderSettingsHooks s_RenderSettingsHooks = {};
LightHaloFlareHooks s_HaloFlareHooks = {};
} // namespace

LightRenderSettingsHooks& GetLightRenderSettingsHooks()
{
    return s_RenderSettingsHooks;
}

// Has no wrappers like those below; callers test each member before calling it.
LightHaloFlareHooks& GetLightHaloFlareHooks()
{
    return s_HaloFlareHooks;
}

LightManager* GetLightManagerPtr()
{
    return s_RenderSettingsHooks.getLightManager != nullptr ? s_RenderSettingsHooks.getLightManager() : nullptr;
}

Texture* GetRenderSettingsSpotCookie()
{
    return s_RenderSettingsHooks.getSpotCookie != nullptr ? s_RenderSettingsHooks.getSpotCookie() : nullptr;
}

float GetRenderSettingsHaloStrength()
{
    return s_RenderSettingsHooks.getHaloStrength != nullptr ? s_RenderSettingsHooks.getHaloStrength() : 0.0f;
}

float GetRenderSettingsFlareStrength()
{
    return s_RenderSettingsHooks.getFlareStrength != nullptr ? s_RenderSettingsHooks.getFlareStrength() : 0.0f;
}

ColorRGBAf GetRenderSettingsAmbientLight()
{
    return s_RenderSettingsHooks.getAmbientLight != nullptr ? s_RenderSettingsHooks.getAmbientLight() : ColorRGBAf(0.0f, 0.0f, 0.0f, 0.0f);
}
