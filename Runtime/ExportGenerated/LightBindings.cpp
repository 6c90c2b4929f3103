/*
 * Implements the calls behind the managed Light class. An instance call first turns the managed
 * wrapper into a native Light, then reads or writes one property; if there is no native object, a
 * getter returns a zero or null default and a setter does nothing. Small templates generate the
 * plain accessors, while colours, object references and masks are converted by hand. Pixel light
 * count goes to the quality settings instead, and the light query filters the light manager's
 * list.
 */
#include "Runtime/ExportGenerated/LightBindings.h"

#include <vector>

#include "Runtime/Camera/Flare.h"
#include "Runtime/Camera/Light.h"
#include "Runtime/Camera/LightHooks.h"
#include "Runtime/Camera/LightManager.h"
#include "Runtime/Export/BindingUtility.h"
#include "Runtime/Graphics/Texture.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Misc/QualitySettings.h"
#include "Runtime/Scripting/ScriptingManager.h"

namespace
{
// Matches the 32 bits of a culling mask and bounds the shift in Light_GetLights.
const int kLightLayerCount = 32;

// May return null, and every caller tests for that before touching the light.
Light* LightOrRaise(MonoObject* self)
{
    return ScriptingWrapperToObjectOrRaise<Light>(self);
}

// The getter is a template argument, so each property gets its own instantiation. Value has to be
// the getter's exact return type, which is why the culling mask is read as UInt32 and cast
// afterwards.
template<class Value, Value (Light::*Get)() const>
Value LightValue(MonoObject* self)
{
    Light* light = LightOrRaise(self);
    // Value() is zero for the int, float and UInt32 types used here.
    return light != NULL ? (light->*Get)() : Value();
}

// Fits only setters that take their argument by value.
template<class Value, void (Light::*Set)(Value)>
void SetLightValue(MonoObject* self, Value value)
{
    if (Light* light = LightOrRaise(self))
        (light->*Set)(value);
}

// Shadow properties are reached through a pointer to a data member, since they are fields of
// ShadowSettings rather than accessors of Light.
template<float ShadowSettings::*Field>
float ShadowValue(MonoObject* self)
{
    Light* light = LightOrRaise(self);
    return light != NULL ? light->GetShadowSettings().*Field : 0.0f;
}

template<float ShadowSettings::*Field>
void SetShadowValue(MonoObject* self, float value)
{
    // Assigns straight into the light's own settings, so the value is stored exactly as given.
    if (Light* light = LightOrRaise(self))
        light->GetShadowSettings().*Field = value;
}
} // namespace

int Light_get_type(MonoObject* self) { return LightValue<int, &Light::GetType>(self); }
void Light_set_type(MonoObject* self, int value) { SetLightValue<int, &Light::SetType>(self, value); }

void Light_INTERNAL_get_color(MonoObject* self, ColorRGBAf* value)
{
    // Without a light, *value keeps whatever the caller put there.
    if (Light* light = LightOrRaise(self))
        *value = light->GetColor();
}

void Light_INTERNAL_set_color(MonoObject* self, const ColorRGBAf* value)
{
    if (Light* light = LightOrRaise(self))
        light->SetColor(*value);
}

float Light_get_intensity(MonoObject* self) { return LightValue<float, &Light::GetIntensity>(self); }
void Light_set_intensity(MonoObject* self, float value) { SetLightValue<float, &Light::SetIntensity>(self, value); }
float Light_get_range(MonoObject* self) { return LightValue<float, &Light::GetRange>(self); }
void Light_set_range(MonoObject* self, float value) { SetLightValue<float, &Light::SetRange>(self, value); }
float Light_get_spotAngle(MonoObject* self) { return LightValue<float, &Light::GetSpotAngle>(self); }
void Light_set_spotAngle(MonoObject* self, float value) { SetLightValue<float, &Light::SetSpotAngle>(self, value); }

MonoObject* Light_get_cookie(MonoObject* self)
{
    Light* light = LightOrRaise(self);
    return light != NULL ? ObjectToScriptingObject(light->GetCookie()) : NULL;
}

void Light_set_cookie(MonoObject* self, MonoObject* value)
{
    // The texture is converted without OrRaise, unlike self, so a null result is passed on to
    // SetCookie.
    if (Light* light = LightOrRaise(self))
        light->SetCookie(ScriptingWrapperToObject<Texture>(value));
}

MonoObject* Light_get_flare(MonoObject* self)
{
    Light* light = LightOrRaise(self);
    // The light stores its flare as an instance ID, so the ID is resolved to an object before
    // being wrapped.
    return light != NULL ? ObjectToScriptingObject(PPtr<Flare>(light->GetFlareInstanceID()).Resolve()) : NULL;
}

void Light_set_flare(MonoObject* self, MonoObject* value)
{
    Light* light = LightOrRaise(self);
    if (light == NULL)
        return;
    Flare* flare = ScriptingWrapperToObject<Flare>(value);
    // An ID of 0 stands for no flare, so assigning null clears the reference.
    light->SetFlareInstanceID(flare != NULL ? flare->GetInstanceID() : 0);
}

int Light_get_shadows(MonoObject* self) { return LightValue<int, &Light::GetShadowType>(self); }
void Light_set_shadows(MonoObject* self, int value) { SetLightValue<int, &Light::SetShadowType>(self, value); }
float Light_get_shadowStrength(MonoObject* self) { return ShadowValue<&ShadowSettings::m_Strength>(self); }
void Light_set_shadowStrength(MonoObject* self, float value) { SetShadowValue<&ShadowSettings::m_Strength>(self, value); }
float Light_get_shadowBias(MonoObject* self) { return ShadowValue<&ShadowSettings::m_Bias>(self); }
void Light_set_shadowBias(MonoObject* self, float value) { SetShadowValue<&ShadowSettings::m_Bias>(self, value); }
float Light_get_shadowSoftness(MonoObject* self) { return ShadowValue<&ShadowSettings::m_Softness>(self); }
void Light_set_shadowSoftness(MonoObject* self, float value) { SetShadowValue<&ShadowSettings::m_Softness>(self, value); }
float Light_get_shadowSoftnessFade(MonoObject* self) { return ShadowValue<&ShadowSettings::m_SoftnessFade>(self); }
void Light_set_shadowSoftnessFade(MonoObject* self, float value) { SetShadowValue<&ShadowSettings::m_SoftnessFade>(self, value); }

int Light_get_cullingMask(MonoObject* self)
{
    // The cast keeps the bit pattern: a mask with all 32 bits set reads as -1 in managed code.
    return (int)LightValue<UInt32, &Light::GetCullingMask>(self);
}

void Light_set_cullingMask(MonoObject* self, int value)
{
    // The reverse cast turns -1 back into 0xFFFFFFFF, which selects all 32 layers.
    SetLightValue<UInt32, &Light::SetCullingMask>(self, (UInt32)value);
}

int Light_get_renderMode(MonoObject* self) { return LightValue<int, &Light::GetRenderMode>(self); }
void Light_set_renderMode(MonoObject* self, int value) { SetLightValue<int, &Light::SetRenderMode>(self, value); }

int Light_get_pixelLightCount()
{
    // Reads the current quality level; no particular light is involved.
    return GetQualitySettings().GetCurrent().pixelLightCount;
}

void Light_set_pixelLightCount(int value)
{
    GetQualitySettings().SetPixelLightCount(value);
}

MonoArray* Light_GetLights(int type, int layer)
{
    std::vector<Object*> lights;
    LightManager* manager = GetLightManagerPtr();
    // The range test has to come before the shift, because shifting a 32-bit value by a negative
    // amount or by 32 or more is undefined. A bad layer or a missing manager leaves the list
    // empty.
    if (manager != NULL && layer >= 0 && layer < kLightLayerCount)
    {
        const UInt32 layerBit = 1u << layer;
        // A light has to match both filters. For layer 8 the bit is 0x100, so a light with mask
        // 0x1FF passes and one with mask 0xFF does not.
        for (Light& light : manager->GetAllLights())
            if (light.GetType() == type && (light.GetCullingMask() & layerBit) != 0)
                lights.push_back(&light);
    }
    return CreateScriptingObjectArray(lights, GetScriptingManager().ClassIDToScriptingClass(Light::GetClassIDStatic()));
}
