/*
 * Connects the script properties for quality, rendering, lightmaps and screen to the engine's
 * settings objects. No state is kept here: a settings object or manager is fetched by pointer
 * during the call that needs it, so it may appear or vanish between calls. When it is missing,
 * setters drop the value and getters return a fixed fallback, with no exception raised here. The
 * simple properties are single lines over small templates that take a pointer to a member, while
 * properties with clamping, range checks or records to fill have their own bodies.
 */
#include "Runtime/ExportGenerated/QualityScreenBindings.h"

#include <algorithm>
#include <vector>

#include "Runtime/Camera/RenderSettings.h"
#include "Runtime/Export/BindingUtility.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/LightmapSettings/LightmapSettings.h"
#include "Runtime/Graphics/Texture.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Misc/ProjectSettings.h"
#include "Runtime/Misc/QualitySettings.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Screen/ScreenManager.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

namespace
{
// Sides a resolution request may ask for.
const int kLargestScreenSide = 8192;

// Reads one field of the current quality level through a pointer to member, so a getter only has
// to name its field. Without settings it returns Value(), which is 0 for numbers and false for
// bool.
template<class Value>
Value CurrentQualityValue(Value QualitySetting::*field)
{
    QualitySettings* settings = GetQualitySettingsPtr();
    return settings != NULL ? settings->GetCurrent().*field : Value();
}

// Writes go through a method of QualitySettings and not straight into the field that the getters
// read. Value is deduced from both the setter and the argument, so the two types must agree
// exactly: a MonoBoolean has to become a bool before it is passed to a setter that takes bool.
template<class Value>
void SetQualityValue(void (QualitySettings::*set)(Value), Value value)
{
    if (QualitySettings* settings = GetQualitySettingsPtr())
        (settings->*set)(value);
}

// Moves relative to the current index. The sum is passed on without clamping, so a step of -1 from
// level 0 asks for index -1 and the valid range is left to SetCurrentIndex.
void StepQualityLevel(int step, bool applyExpensiveChanges)
{
    if (QualitySettings* settings = GetQualitySettingsPtr())
        settings->SetCurrentIndex(settings->GetCurrentIndex() + step, applyExpensiveChanges);
}

// Fits const getters without arguments. The getter has to return by value, because the fallback
// Value() cannot be formed for a reference type.
template<class Value>
Value RenderSettingsValue(Value (RenderSettings::*get)() const)
{
    RenderSettings* settings = GetRenderSettingsPtr();
    return settings != NULL ? (settings->*get)() : Value();
}

// Has the same exact type match between setter and argument as SetQualityValue; without render
// settings the value is dropped silently.
template<class Value>
void SetRenderSettingsValue(void (RenderSettings::*set)(Value), Value value)
{
    if (RenderSettings* settings = GetRenderSettingsPtr())
        (settings->*set)(value);
}

// Orientation mask bits: 1 portrait, 2 upside down, 4 landscape left, 8 landscape right.
MonoBoolean ScreenOrientationAllowed(int maskBit)
{
    ScreenManager* screen = GetScreenManagerPtr();
    // With no screen manager, no orientation counts as allowed.
    return BoolToScriptingBool(screen != NULL && screen->IsOrientationAllowed(maskBit));
}

// Takes the script boolean unconverted, so that the autorotate setters can hand over their
// argument as it came. Those setters pass one mask bit per call.
void SetScreenOrientationAllowed(int maskBit, MonoBoolean allowed)
{
    if (ScreenManager* screen = GetScreenManagerPtr())
        screen->SetAllowedOrientation(maskBit, ScriptingBoolToBool(allowed));
}
} // namespace

MonoArray* QualitySettings_get_names()
{
    QualitySettings* settings = GetQualitySettingsPtr();
    // Without settings an empty list goes through the same conversion, so both cases share one
    // path to the script array.
    return StringVectorToScriptingArray(settings != NULL ? settings->GetNames() : std::vector<std::string>());
}

int QualitySettings_GetQualityLevel()
{
    QualitySettings* settings = GetQualitySettingsPtr();
    // The fallback 0 is also an index a level can have, so a script cannot tell missing settings
    // from the first level.
    return settings != NULL ? settings->GetCurrentIndex() : 0;
}

void QualitySettings_SetQualityLevel(int index, MonoBoolean applyExpensiveChanges)
{
    if (QualitySettings* settings = GetQualitySettingsPtr())
        settings->SetCurrentIndex(index, ScriptingBoolToBool(applyExpensiveChanges));
}

// Assigning the property asks for the expensive changes every time, as it passes 1. A script that
// wants to avoid them has to call QualitySettings_SetQualityLevel with 0.
void QualitySettings_set_currentLevel(int index) { QualitySettings_SetQualityLevel(index, 1); }
void QualitySettings_IncreaseLevel(MonoBoolean applyExpensiveChanges) { StepQualityLevel(1, ScriptingBoolToBool(applyExpensiveChanges)); }
void QualitySettings_DecreaseLevel(MonoBoolean applyExpensiveChanges) { StepQualityLevel(-1, ScriptingBoolToBool(applyExpensiveChanges)); }

// The getters from here on read the current level only, so their results can change after a level
// switch without any setter being called. The setters pass their numbers on without a range check
// here.
int QualitySettings_get_pixelLightCount() { return CurrentQualityValue(&QualitySetting::pixelLightCount); }
void QualitySettings_set_pixelLightCount(int value) { SetQualityValue(&QualitySettings::SetPixelLightCount, value); }
int QualitySettings_get_shadowProjection() { return CurrentQualityValue(&QualitySetting::shadowProjection); }
void QualitySettings_set_shadowProjection(int value) { SetQualityValue(&QualitySettings::SetShadowProjection, value); }
int QualitySettings_get_shadowCascades() { return CurrentQualityValue(&QualitySetting::shadowCascades); }
void QualitySettings_set_shadowCascades(int value) { SetQualityValue(&QualitySettings::SetShadowCascades, value); }
float QualitySettings_get_shadowDistance() { return CurrentQualityValue(&QualitySetting::shadowDistance); }
void QualitySettings_set_shadowDistance(float value) { SetQualityValue(&QualitySettings::SetShadowDistance, value); }
int QualitySettings_get_blendWeights() { return CurrentQualityValue(&QualitySetting::blendWeights); }
void QualitySettings_set_blendWeights(int value) { SetQualityValue(&QualitySettings::SetBlendWeights, value); }
int QualitySettings_get_maximumLODLevel() { return CurrentQualityValue(&QualitySetting::maximumLODLevel); }
void QualitySettings_set_maximumLODLevel(int value) { SetQualityValue(&QualitySettings::SetMaximumLODLevel, value); }
float QualitySettings_get_lodBias() { return CurrentQualityValue(&QualitySetting::lodBias); }
void QualitySettings_set_lodBias(float value) { SetQualityValue(&QualitySettings::SetLODBias, value); }
int QualitySettings_get_antiAliasing() { return CurrentQualityValue(&QualitySetting::antiAliasing); }
void QualitySettings_set_antiAliasing(int value) { SetQualityValue(&QualitySettings::SetAntiAliasing, value); }
int QualitySettings_get_vSyncCount() { return CurrentQualityValue(&QualitySetting::vSyncCount); }
void QualitySettings_set_vSyncCount(int value) { SetQualityValue(&QualitySettings::SetVSyncCount, value); }
MonoBoolean QualitySettings_get_softVegetation() { return BoolToScriptingBool(CurrentQualityValue(&QualitySetting::softVegetation)); }
// The conversion is needed for the template as well as for the value: Value must be deduced as the
// same type from the setter and from the argument.
void QualitySettings_set_softVegetation(MonoBoolean value) { SetQualityValue(&QualitySettings::SetSoftVegetation, ScriptingBoolToBool(value)); }

// This limit is set through a static function of Texture, so it takes effect even when there are
// no quality settings.
void QualitySettings_set_masterTextureLimit(int value) { Texture::SetMasterTextureLimit(value, true); }

int QualitySettings_get_maxQueuedFrames()
{
    // The device is asked for only after IsGfxDevice, because GetGfxDevice returns a reference and
    // has no way to report a missing device.
    return IsGfxDevice() ? GetGfxDevice().GetMaxBufferedFrames() : 0;
}

void QualitySettings_set_maxQueuedFrames(int value)
{
    // Clamps to the range -1 to 10: the inner max raises -7 to -1, the outer min lowers 25 to 10,
    // and values such as 2 pass unchanged.
    if (IsGfxDevice())
        GetGfxDevice().SetMaxBufferedFrames(std::min(std::max(value, -1), 10));
}

int QualitySettings_get_desiredColorSpace()
{
    PlayerSettings* settings = GetPlayerSettingsPtr();
    return settings != NULL ? settings->GetDesiredColorSpace() : 0;
}

int QualitySettings_get_activeColorSpace()
{
    PlayerSettings* settings = GetPlayerSettingsPtr();
    // Takes the validated color space, whereas the desired one above is returned as the settings
    // hold it, so the two properties can differ.
    return settings != NULL ? settings->GetValidatedColorSpace() : 0;
}

void RenderSettings_set_skybox(MonoObject* material)
{
    // The wrapper is resolved to a Material pointer before the call; the helper deduces Value as
    // that pointer type from both arguments.
    SetRenderSettingsValue(&RenderSettings::SetSkyboxMaterial, ScriptingWrapperToObject<Vorna::Material>(material));
}

MonoObject* RenderSettings_get_skybox()
{
    RenderSettings* settings = GetRenderSettingsPtr();
    return settings != NULL ? ObjectToScriptingObject(settings->GetSkyboxMaterial()) : NULL;
}

void RenderSettings_set_flareStrength(float value) { SetRenderSettingsValue(&RenderSettings::SetFlareStrength, value); }
float RenderSettings_get_flareStrength() { return RenderSettingsValue(&RenderSettings::GetFlareStrength); }
void RenderSettings_set_haloStrength(float value) { SetRenderSettingsValue(&RenderSettings::SetHaloStrength, value); }
float RenderSettings_get_haloStrength() { return RenderSettingsValue(&RenderSettings::GetHaloStrength); }

// The color comes by pointer and is read only when render settings exist. The pointer itself is
// not checked, so the caller must supply a valid one.
void RenderSettings_INTERNAL_set_ambientLight(const ColorRGBAf* value)
{
    if (RenderSettings* settings = GetRenderSettingsPtr())
        settings->SetAmbientLight(*value);
}

void RenderSettings_INTERNAL_get_ambientLight(ColorRGBAf* value)
{
    // The result is written on both paths, so the caller's color never stays unset; without
    // settings it is a default constructed color.
    RenderSettings* settings = GetRenderSettingsPtr();
    *value = settings != NULL ? settings->GetAmbientLight() : ColorRGBAf();
}

// Start and end are stored independently and not compared here, so a script may assign them in
// either order, even if the start lies beyond the end for a moment.
void RenderSettings_set_fogEndDistance(float value) { SetRenderSettingsValue(&RenderSettings::SetLinearFogEnd, value); }
float RenderSettings_get_fogEndDistance() { return RenderSettingsValue(&RenderSettings::GetLinearFogEnd); }
void RenderSettings_set_fogStartDistance(float value) { SetRenderSettingsValue(&RenderSettings::SetLinearFogStart, value); }
float RenderSettings_get_fogStartDistance() { return RenderSettingsValue(&RenderSettings::GetLinearFogStart); }
void RenderSettings_set_fogDensity(float value) { SetRenderSettingsValue(&RenderSettings::SetFogDensity, value); }
float RenderSettings_get_fogDensity() { return RenderSettingsValue(&RenderSettings::GetFogDensity); }

void RenderSettings_INTERNAL_set_fogColor(const ColorRGBAf* value)
{
    if (RenderSettings* settings = GetRenderSettingsPtr())
        settings->SetFogColor(*value);
}

void RenderSettings_INTERNAL_get_fogColor(ColorRGBAf* value)
{
    // As with the ambient light, the output is filled even when there are no settings.
    RenderSettings* settings = GetRenderSettingsPtr();
    *value = settings != NULL ? settings->GetFogColor() : ColorRGBAf();
}

// The mode travels as a plain int and is not checked against the known modes here.
void RenderSettings_set_fogMode(int value) { SetRenderSettingsValue(&RenderSettings::SetFogMode, value); }
int RenderSettings_get_fogMode() { return RenderSettingsValue(&RenderSettings::GetFogMode); }
void RenderSettings_set_fog(MonoBoolean value) { SetRenderSettingsValue(&RenderSettings::SetUseFog, ScriptingBoolToBool(value)); }
MonoBoolean RenderSettings_get_fog() { return BoolToScriptingBool(RenderSettingsValue(&RenderSettings::GetUseFog)); }

int LightmapSettings_get_lightmapsMode()
{
    LightmapSettings* settings = GetLightmapSettingsPtr();
    return settings != NULL ? settings->GetLightmapsMode() : 0;
}

void LightmapSettings_set_lightmapsMode(int value)
{
    if (LightmapSettings* settings = GetLightmapSettingsPtr())
        settings->SetLightmapsMode(value);
}

int LightmapSettings_get_bakedColorSpace()
{
    LightmapSettings* settings = GetLightmapSettingsPtr();
    return settings != NULL ? settings->GetBakedColorSpace() : 0;
}

void LightmapSettings_set_bakedColorSpace(int)
{
}

int Screen_get_width()
{
    ScreenManager* screen = GetScreenManagerPtr();
    // Width and height both fall back to 0, which a script that divides one by the other for an
    // aspect ratio has to expect.
    return screen != NULL ? screen->GetWidth() : 0;
}

int Screen_get_height()
{
    ScreenManager* screen = GetScreenManagerPtr();
    return screen != NULL ? screen->GetHeight() : 0;
}

float Screen_get_dpi()
{
    ScreenManager* screen = GetScreenManagerPtr();
    return screen != NULL ? screen->GetDPI() : 0.0f;
}

// All four members are zeroed first, so the record is defined even without a screen manager. The
// fourth member is not assigned afterwards and stays 0, as it does in the records of
// Screen_get_resolutions.
void Screen_get_currentResolution(ScriptingResolution* result)
{
    *result = ScriptingResolution{ 0, 0, 0, 0 };
    if (ScreenManager* screen = GetScreenManagerPtr())
    {
        Resolution current = screen->GetCurrentResolution();
        result->width = current.width;
        result->height = current.height;
        result->refreshRate = current.refreshRate;
    }
}

MonoArray* Screen_get_resolutions()
{
    // The list is gathered in native records first and handed over as one block with its count.
    // Without a screen manager the list is empty, but the array creation below still runs.
    std::vector<ScriptingResolution> records;
    if (ScreenManager* screen = GetScreenManagerPtr())
        for (const Resolution& resolution : screen->GetResolutions())
            records.push_back(ScriptingResolution{resolution.width, resolution.height, resolution.refreshRate, 0});
    MonoManager* manager = GetMonoManagerPtr();
    MonoClass* resolutionClass = manager != NULL ? manager->GetCommonClasses().GetClass(CommonScriptingClasses::kResolution) : NULL;
    // The array needs the managed element class. When the Mono manager or the class is missing the
    // script gets null, which is different from an array with no entries.
    if (resolutionClass == NULL)
        return NULL;
    return CreateScriptingValueArray(records.data(), records.size(), resolutionClass);
}

void Screen_SetResolution(int width, int height, MonoBoolean fullscreen, int preferredRefreshRate)
{
    // Both sides must lie between 1 and 8192: 8192 x 1 passes, while 0 x 600 and 8193 x 600 are
    // logged and dropped, with no request made. The test comes before the manager lookup, so a bad
    // size is reported even when there is no screen manager.
    if (width < 1 || height < 1 || width > kLargestScreenSide || height > kLargestScreenSide)
    {
        LogStringMode(Format("Screen.SetResolution: %d x %d is outside the sides the screen accepts (1 to %d).", width, height, kLargestScreenSide), kError);
        return;
    }
    // Only the sides are checked here; the preferred refresh rate is passed on as given.
    if (ScreenManager* screen = GetScreenManagerPtr())
        screen->RequestResolution(width, height, ScriptingBoolToBool(fullscreen), preferredRefreshRate);
}

MonoBoolean Screen_get_fullScreen()
{
    ScreenManager* screen = GetScreenManagerPtr();
    return BoolToScriptingBool(screen != NULL && screen->IsFullscreen());
}

void Screen_set_fullScreen(MonoBoolean value)
{
    ScreenManager* screen = GetScreenManagerPtr();
    // A request is made only when the mode would change, so a script that assigns the same value
    // every frame causes no repeated requests. The script value is converted before the
    // comparison, so that bool is compared with bool.
    if (screen != NULL && ScriptingBoolToBool(value) != screen->IsFullscreen())
        screen->RequestFullScreen(ScriptingBoolToBool(value));
}

int Screen_get_orientation()
{
    ScreenManager* screen = GetScreenManagerPtr();
    return screen != NULL ? screen->GetScreenOrientation() : 0;
}

void Screen_set_orientation(int value)
{
    // Sets the requested orientation, while the getter reads the screen orientation, so a value
    // just assigned need not be what the getter returns next.
    if (ScreenManager* screen = GetScreenManagerPtr())
        screen->SetRequestedOrientation(value);
}

// The getter and the setter of one orientation must use the same mask bit; the bits 1, 2, 4 and 8
// do not overlap, so each property addresses its own orientation.
MonoBoolean Screen_get_autorotateToPortrait() { return ScreenOrientationAllowed(1); }
MonoBoolean Screen_get_autorotateToPortraitUpsideDown() { return ScreenOrientationAllowed(2); }
MonoBoolean Screen_get_autorotateToLandscapeLeft() { return ScreenOrientationAllowed(4); }
MonoBoolean Screen_get_autorotateToLandscapeRight() { return ScreenOrientationAllowed(8); }
void Screen_set_autorotateToPortrait(MonoBoolean value) { SetScreenOrientationAllowed(1, value); }
void Screen_set_autorotateToPortraitUpsideDown(MonoBoolean value) { SetScreenOrientationAllowed(2, value); }
void Screen_set_autorotateToLandscapeLeft(MonoBoolean value) { SetScreenOrientationAllowed(4, value); }
void Screen_set_autorotateToLandscapeRight(MonoBoolean value) { SetScreenOrientationAllowed(8, value); }

int Screen_get_sleepTimeout()
{
    ScreenManager* screen = GetScreenManagerPtr();
    // The fallback is -1 and not the 0 of the size getters, so a missing manager does not read as
    // a timeout of zero.
    return screen != NULL ? screen->GetSleepTimeout() : -1;
}

void Screen_set_sleepTimeout(int value)
{
    if (ScreenManager* screen = GetScreenManagerPtr())
        screen->SetSleepTimeout(value);
}

MonoBoolean Screen_get_showCursor()
{
    ScreenManager* screen = GetScreenManagerPtr();
    // The test is inverted compared with the other screen flags: without a manager the cursor
    // counts as shown.
    return BoolToScriptingBool(screen == NULL || screen->GetShowCursor());
}

void Screen_set_showCursor(MonoBoolean value)
{
    if (ScreenManager* screen = GetScreenManagerPtr())
        screen->SetShowCursor(ScriptingBoolToBool(value));
}

MonoBoolean Screen_get_lockCursor()
{
    ScreenManager* screen = GetScreenManagerPtr();
    // Without a manager the cursor counts as not locked.
    return BoolToScriptingBool(screen != NULL && screen->GetLockCursor());
}

void Screen_set_lockCursor(MonoBoolean value)
{
    if (ScreenManager* screen = GetScreenManagerPtr())
        screen->SetLockCursor(ScriptingBoolToBool(value));
}
