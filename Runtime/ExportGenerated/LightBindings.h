/*
 * Declares the functions the managed Light class calls to read and change a native light. Instance
 * calls take the managed object first; the pixel light count pair and the light query take none,
 * because they concern the quality settings and the whole set of lights.
 */
#pragma once

#include "Runtime/Mono/MonoTypes.h"

// Used only through pointers here; code that touches the components needs Runtime/Math/Color.h.
struct ColorRGBAf;

// Native side of the internal calls of VornaEngine.Light.

int Light_get_type(MonoObject* self);
void Light_set_type(MonoObject* self, int value);
void Light_INTERNAL_get_color(MonoObject* self, ColorRGBAf* value);
void Light_INTERNAL_set_color(MonoObject* self, const ColorRGBAf* value);
float Light_get_intensity(MonoObject* self);
void Light_set_intensity(MonoObject* self, float value);
float Light_get_range(MonoObject* self);
void Light_set_range(MonoObject* self, float value);
float Light_get_spotAngle(MonoObject* self);
void Light_set_spotAngle(MonoObject* self, float value);
MonoObject* Light_get_cookie(MonoObject* self);
void Light_set_cookie(MonoObject* self, MonoObject* value);
MonoObject* Light_get_flare(MonoObject* self);
void Light_set_flare(MonoObject* self, MonoObject* value);
int Light_get_shadows(MonoObject* self);
void Light_set_shadows(MonoObject* self, int value);
float Light_get_shadowStrength(MonoObject* self);
void Light_set_shadowStrength(MonoObject* self, float value);
float Light_get_shadowBias(MonoObject* self);
void Light_set_shadowBias(MonoObject* self, float value);
float Light_get_shadowSoftness(MonoObject* self);
void Light_set_shadowSoftness(MonoObject* self, float value);
float Light_get_shadowSoftnessFade(MonoObject* self);
void Light_set_shadowSoftnessFade(MonoObject* self, float value);
// Bit n stands for layer n; the signed int carries the unsigned mask bit for bit.
int Light_get_cullingMask(MonoObject* self);
void Light_set_cullingMask(MonoObject* self, int value);
int Light_get_renderMode(MonoObject* self);
void Light_set_renderMode(MonoObject* self, int value);
int Light_get_pixelLightCount();
void Light_set_pixelLightCount(int value);
// Returns lights whose type equals type and whose mask contains layer, which has to be 0 to 31 to
// match anything.
MonoArray* Light_GetLights(int type, int layer);
