/*
 * Gives scripts access to a light's flare and shadow settings, the current pixel light count, and
 * a search for lights by type and layer. The per-light calls resolve the wrapper first and fall
 * back to zero, NULL or no change. The search and the light count need no wrapper and read
 * engine-wide state.
 */
#include "Runtime/ExportGenerated/LightBindings.h"

#include <vector>

#include "Runtime/Camera/RenderLayers/Flare.h"
#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Camera/Lighting/LightHooks.h"
#include "Runtime/Camera/Lighting/LightManager.h"
#include "Runtime/Export/BindingUtility.h"
#include "Runtime/Graphics/Texture.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Misc/QualitySettings.h"
#include "Runtime/Mono/ScriptingManager.h"

namespace
{
// Matches the 32 bits of the culling mask and bounds the shift in Light_GetLights.
const int kLightLayerCount = 32;

Light* LightOrRaise(MonoObject* self)
{
    return ScriptingWrapperToObjectOrRaise<Light>(self);
}

template<float ShadowSettings::*Field>
float ShadowValue(MonoObject* self)
{
    Light* light = LightOrRaise(self);
    return light != NULL ? light->GetShadowSettings().*Field : 0.0f;
}

// The member pointer picks the field at compile time, and the write lands in the light's own
// settings.
template<float ShadowSettings::*Field>
void SetShadowValue(MonoObject* self, float value)
{
    if (Light* light = LightOrRaise(self))
        light->GetShadowSettings().*Field = value;
}
} // namespace

MonoObject* Light_get_flare(MonoObject* self)
{
    Light* light = LightOrRaise(self);
    // The light keeps an instance ID, not a pointer, so the flare is resolved anew on each read.
    return light != NULL ? ObjectToScriptingObject(PPtr<Flare>(light->GetFlareInstanceID()).Resolve()) : NULL;
}

void Light_set_flare(MonoObject* self, MonoObject* value)
{
    Light* light = LightOrRaise(self);
    if (light == NULL)
        return;
    // This lookup is the non-raising one: assigning null is allowed and stores ID 0.
    Flare* flare = ScriptingWrapperToObject<Flare>(value);
    light->SetFlareInstanceID(flare != NULL ? flare->GetInstanceID() : 0);
}

float Light_get_shadowStrength(MonoObject* self) { return ShadowValue<&ShadowSettings::m_Strength>(self); }
void Light_set_shadowStrength(MonoObject* self, float value) { SetShadowValue<&ShadowSettings::m_Strength>(self, value); }
float Light_get_shadowBias(MonoObject* self) { return ShadowValue<&ShadowSettings::m_Bias>(self); }
void Light_set_shadowBias(MonoObject* self, float value) { SetShadowValue<&ShadowSettings::m_Bias>(self, value); }
float Light_get_shadowSoftness(MonoObject* self) { return ShadowValue<&ShadowSettings::m_Softness>(self); }
void Light_set_shadowSoftness(MonoObject* self, float value) { SetShadowValue<&ShadowSettings::m_Softness>(self, value); }
float Light_get_shadowSoftnessFade(MonoObject* self) { return ShadowValue<&ShadowSettings::m_SoftnessFade>(self); }
void Light_set_shadowSoftnessFade(MonoObject* self, float value) { SetShadowValue<&ShadowSettings::m_SoftnessFade>(self, value); }

int Light_get_pixelLightCount()
{
    return GetQualitySettings().GetCurrent().pixelLightCount;
}

MonoArray* Light_GetLights(int type, int layer)
{
    std::vector<Object*> lights;
    LightManager* manager = GetLightManagerPtr();
    if (manager != NULL && layer >= 0 && layer < kLightLayerCount)
    {
        // Layer 3 gives 8, so a mask of 9 matches and a mask of 5 does not.
        const UInt32 layerBit = 1u << layer;
        for (Light& light : manager->GetAllLights())
            if (light.GetType() == type && (light.GetCullingMask() & layerBit) != 0)
                lights.push_back(&light);
    }
    // A missing manager or a layer outside 0 to 31 also arrives here, with an empty list.
    return CreateScriptingObjectArray(lights, GetScriptingManager().ClassIDToScriptingClass(Light::GetClassIDStatic()));
}
