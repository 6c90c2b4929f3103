#pragma once

#include "Runtime/Math/Color.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Utilities/BaseTypes.h"

class LightManager;
class Texture;

// What lights read of the level's render settings, which own the light manager; filled by the
// render settings. A null member reads as no manager, no cookie, 0 or black.
struct LightRenderSettingsHooks
{
    LightManager* (*getLightManager)();
    Texture* (*getSpotCookie)();
    float (*getHaloStrength)();
    float (*getFlareStrength)();
    ColorRGBAf (*getAmbientLight)();
};
LightRenderSettingsHooks& GetLightRenderSettingsHooks();

LightManager* GetLightManagerPtr();
Texture* GetRenderSettingsSpotCookie();
float GetRenderSettingsHaloStrength();
float GetRenderSettingsFlareStrength();
ColorRGBAf GetRenderSettingsAmbientLight();

// The halo and flare managers as lights use them; a null member does nothing (adds give 0 for a
// halo, -1 for a flare).
struct LightHaloFlareHooks
{
    int (*addHalo)();
    void (*updateHalo)(int handle, const Vector3f& position, const ColorRGBA32& color, float size, UInt32 layerMask);
    void (*deleteHalo)(int handle);
    int (*addFlare)();
    void (*updateFlare)(int handle, SInt32 flare, const Vector3f& position, bool directional, float brightness,
                        const ColorRGBAf& color, UInt32 layerMask, UInt32 ignoreLayers);
    void (*deleteFlare)(int handle);
};
LightHaloFlareHooks& GetLightHaloFlareHooks();
