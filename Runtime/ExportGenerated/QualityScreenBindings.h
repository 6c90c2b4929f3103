/*
 * Declares the native functions that managed code calls for quality levels, render settings,
 * lightmaps and the screen. None of them takes a self object, so they all act on settings held
 * elsewhere, not on an instance the caller passes. Plain values cross as int, float or
 * MonoBoolean, managed references as MonoObject or MonoArray pointers, and colours through
 * pointers to storage the caller supplies. Signatures must stay in step with the managed
 * declarations, because an internal call is bound by name and no compiler compares the two sides.
 */
#pragma once

#include <mono/utils/mono-publib.h>

#include "Runtime/Mono/MonoTypes.h"

// A forward declaration is enough because colours appear here only behind pointers; code that
// reads or writes one needs the full definition.
struct ColorRGBAf;

// The managed Resolution: the native record and a fourth word the managed struct carries.
struct ScriptingResolution
{
    // Field order and width are part of the contract with the managed struct, since
    // Screen_get_currentResolution returns this record by value. Reordering the fields would still
    // compile but swap the values scripts read.
    int width;
    int height;
    int refreshRate;
    // Brings the record to four ints, 16 bytes with a 4-byte int. Without it the native record
    // would be 12 bytes and no longer agree in size with the managed one.
    int reserved;
};

// Native side of the internal calls of QualitySettings, RenderSettings, LightmapSettings and Screen.

MonoArray* QualitySettings_get_names();
int QualitySettings_GetQualityLevel();
int QualitySettings_get_currentLevel();
// The flag travels as MonoBoolean, Mono's own boolean type, so an implementation converts it
// before using it as a C++ bool. The two step functions below take the same flag, while
// set_currentLevel takes only the index.
void QualitySettings_SetQualityLevel(int index, MonoBoolean applyExpensiveChanges);
void QualitySettings_set_currentLevel(int index);
void QualitySettings_IncreaseLevel(MonoBoolean applyExpensiveChanges);
void QualitySettings_DecreaseLevel(MonoBoolean applyExpensiveChanges);
int QualitySettings_get_pixelLightCount();
void QualitySettings_set_pixelLightCount(int value);
int QualitySettings_get_shadowProjection();
void QualitySettings_set_shadowProjection(int value);
int QualitySettings_get_shadowCascades();
void QualitySettings_set_shadowCascades(int value);
float QualitySettings_get_shadowDistance();
void QualitySettings_set_shadowDistance(float value);
int QualitySettings_get_blendWeights();
void QualitySettings_set_blendWeights(int value);
int QualitySettings_get_maximumLODLevel();
void QualitySettings_set_maximumLODLevel(int value);
float QualitySettings_get_lodBias();
void QualitySettings_set_lodBias(float value);
int QualitySettings_get_antiAliasing();
void QualitySettings_set_antiAliasing(int value);
int QualitySettings_get_vSyncCount();
void QualitySettings_set_vSyncCount(int value);
MonoBoolean QualitySettings_get_softVegetation();
void QualitySettings_set_softVegetation(MonoBoolean value);
int QualitySettings_get_anisotropicFiltering();
void QualitySettings_set_anisotropicFiltering(int value);
int QualitySettings_get_masterTextureLimit();
void QualitySettings_set_masterTextureLimit(int value);
int QualitySettings_get_maxQueuedFrames();
void QualitySettings_set_maxQueuedFrames(int value);
// Both colour spaces have a getter and no setter here, so scripts can read them through these
// calls but not change them.
int QualitySettings_get_desiredColorSpace();
int QualitySettings_get_activeColorSpace();

void RenderSettings_set_skybox(MonoObject* material);
MonoObject* RenderSettings_get_skybox();
void RenderSettings_set_flareStrength(float value);
float RenderSettings_get_flareStrength();
void RenderSettings_set_haloStrength(float value);
float RenderSettings_get_haloStrength();
// The setter reads the colour through a const pointer and the getter fills the caller's struct, so
// neither returns a colour by value. The fog colour pair follows the same pattern.
void RenderSettings_INTERNAL_set_ambientLight(const ColorRGBAf* value);
void RenderSettings_INTERNAL_get_ambientLight(ColorRGBAf* value);
void RenderSettings_set_fogEndDistance(float value);
float RenderSettings_get_fogEndDistance();
void RenderSettings_set_fogStartDistance(float value);
float RenderSettings_get_fogStartDistance();
void RenderSettings_set_fogDensity(float value);
float RenderSettings_get_fogDensity();
void RenderSettings_INTERNAL_set_fogColor(const ColorRGBAf* value);
void RenderSettings_INTERNAL_get_fogColor(ColorRGBAf* value);
void RenderSettings_set_fogMode(int value);
int RenderSettings_get_fogMode();
void RenderSettings_set_fog(MonoBoolean value);
MonoBoolean RenderSettings_get_fog();

int LightmapSettings_get_lightmapsMode();
void LightmapSettings_set_lightmapsMode(int value);
int LightmapSettings_get_bakedColorSpace();
void LightmapSettings_set_bakedColorSpace(int value);
MonoArray* LightmapSettings_get_lightmaps();
void LightmapSettings_set_lightmaps(MonoArray* value);
// The probe set of the current settings (LightProbesBindings.cpp).
MonoObject* LightmapSettings_get_lightProbes();
void LightmapSettings_set_lightProbes(MonoObject* value);

int Screen_get_width();
int Screen_get_height();
float Screen_get_dpi();
// Returned by value, unlike the colours above, which is why ScriptingResolution is fully defined
// in this header and must match the managed size exactly.
ScriptingResolution Screen_get_currentResolution();
MonoArray* Screen_get_resolutions();
void Screen_SetResolution(int width, int height, MonoBoolean fullscreen, int preferredRefreshRate);
MonoBoolean Screen_get_fullScreen();
void Screen_set_fullScreen(MonoBoolean value);
int Screen_get_orientation();
void Screen_set_orientation(int value);
MonoBoolean Screen_get_autorotateToPortrait();
MonoBoolean Screen_get_autorotateToPortraitUpsideDown();
MonoBoolean Screen_get_autorotateToLandscapeLeft();
MonoBoolean Screen_get_autorotateToLandscapeRight();
void Screen_set_autorotateToPortrait(MonoBoolean value);
void Screen_set_autorotateToPortraitUpsideDown(MonoBoolean value);
void Screen_set_autorotateToLandscapeLeft(MonoBoolean value);
void Screen_set_autorotateToLandscapeRight(MonoBoolean value);
int Screen_get_sleepTimeout();
void Screen_set_sleepTimeout(int value);
MonoBoolean Screen_get_showCursor();
void Screen_set_showCursor(MonoBoolean value);
MonoBoolean Screen_get_lockCursor();
void Screen_set_lockCursor(MonoBoolean value);
