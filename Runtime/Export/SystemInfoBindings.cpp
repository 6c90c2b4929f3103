/*
 * Answers script queries about the device, the graphics capabilities, stored preferences, the
 * profiler and layers by turning managed arguments into native values, asking an engine service
 * and converting the answer back. Hardware answers are constants, come from the device functions
 * or are read from the global gGraphicsCaps at each call, so that global has to be filled before
 * scripts ask. The render-target answers also depend on RenderTexture::IsEnabled(). The profiler
 * part keeps no state: its setters log an error and its sampling calls do nothing.
 */
#include "Runtime/Export/SystemInfoBindings.h"

#include "Platform/System/SystemInfo.h"
#include "Runtime/BaseClasses/Tags.h"
#include "Runtime/DeviceInfo/DeviceInfo.h"
#include "Runtime/Export/BindingUtility.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/RenderTexture/RenderTexture.h"
#include "Runtime/Input/DeviceInput.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/PlayerPrefs/PlayerPrefs.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
// Shared by the three profiler setters, so they log the same text. It logs and does not raise, so
// a script that tries to switch the profiler on keeps running.
void ReportNoProfiler()
{
    ErrorString("Profiler is not supported in this build");
}
} // namespace

MonoString* SystemInfo_get_operatingSystem() { return ScriptingStringFromStdString(GetOperatingSystem()); }
MonoString* SystemInfo_get_processorType() { return ScriptingStringFromStdString("ARMv7"); }
int SystemInfo_get_graphicsMemorySize() { return (int)gGraphicsCaps.videoMemoryMB; }
MonoString* SystemInfo_get_graphicsDeviceName() { return ScriptingStringFromStdString(gGraphicsCaps.rendererString); }
MonoString* SystemInfo_get_graphicsDeviceVendor() { return ScriptingStringFromStdString(gGraphicsCaps.vendorString); }
MonoString* SystemInfo_get_graphicsDeviceVersion() { return ScriptingStringFromStdString(gGraphicsCaps.versionString); }
int SystemInfo_get_graphicsDeviceVendorID() { return gGraphicsCaps.vendorID; }
int SystemInfo_get_graphicsDeviceID() { return gGraphicsCaps.rendererID; }
int SystemInfo_get_graphicsShaderLevel() { return gGraphicsCaps.shaderCaps; }
int SystemInfo_get_graphicsPixelFillrate() { return -1; }
MonoBoolean SystemInfo_get_supportsVertexPrograms() { return BoolToScriptingBool(gGraphicsCaps.hasVertexPrograms); }

MonoBoolean SystemInfo_get_supportsShadows()
{
    // Shadows need all three: render textures switched on, shader support for shadows, and a depth
    // format to render the shadow map into. A device with the first two but no depth format
    // answers false.
    return BoolToScriptingBool(RenderTexture::IsEnabled() && gGraphicsCaps.hasShaderShadows && gGraphicsCaps.supportsRenderTextureFormat[kRTFormatDepth]);
}

MonoBoolean SystemInfo_get_supportsRenderTextures() { return BoolToScriptingBool(RenderTexture::IsEnabled()); }

MonoBoolean SystemInfo_get_supportsImageEffects()
{
    // A npotLevel of 0 answers false even while render textures are on.
    return BoolToScriptingBool(RenderTexture::IsEnabled() && gGraphicsCaps.npotLevel > 0);
}

// The device's maxMRTs counts only while render textures are on: with 4 in the capabilities, a
// script reads 4 or, when they are off, 0.
int SystemInfo_get_supportedRenderTargetCount() { return RenderTexture::IsEnabled() ? gGraphicsCaps.maxMRTs : 0; }

MonoBoolean SystemInfo_CUSTOM_SupportsRenderTextureFormat(int format)
{
    // The format comes from script as a plain int and is used as an array index below, so it must
    // be tested first. The last accepted value is kRTFormatCount - 1; -1 and kRTFormatCount answer
    // false without touching the array.
    if (format < 0 || format >= kRTFormatCount)
        return 0;
    return BoolToScriptingBool(RenderTexture::IsEnabled() && gGraphicsCaps.supportsRenderTextureFormat[format]);
}

MonoString* SystemInfo_get_deviceUniqueIdentifier() { return ScriptingStringFromStdString(GetDeviceUniqueIdentifier()); }
MonoString* SystemInfo_get_deviceName() { return ScriptingStringFromStdString(GetDeviceName()); }
MonoString* SystemInfo_get_deviceModel() { return ScriptingStringFromStdString(GetDeviceModel()); }
MonoBoolean SystemInfo_get_supportsAccelerometer() { return 1; }
MonoBoolean SystemInfo_get_supportsLocationService() { return 1; }
MonoBoolean SystemInfo_get_supportsVibration() { return 1; }
MonoBoolean SystemInfo_get_supportsGyroscope() { return BoolToScriptingBool(GetDeviceInputHooks().isGyroscopeAvailable()); }
int SystemInfo_get_deviceType() { return 1; }

// Like the two setters after it, answers 1 as soon as the store call returns; the result carries
// nothing about what the store did.
MonoBoolean PlayerPrefs_CUSTOM_TrySetInt(MonoString* key, int value)
{
    PlayerPrefs::SetInt(ScriptingStringToStdString(key), value);
    return 1;
}

MonoBoolean PlayerPrefs_CUSTOM_TrySetFloat(MonoString* key, float value)
{
    PlayerPrefs::SetFloat(ScriptingStringToStdString(key), value);
    return 1;
}

MonoBoolean PlayerPrefs_CUSTOM_TrySetSetString(MonoString* key, MonoString* value)
{
    PlayerPrefs::SetString(ScriptingStringToStdString(key), ScriptingStringToStdString(value));
    return 1;
}

int PlayerPrefs_CUSTOM_GetInt(MonoString* key, int defaultValue)
{
    return PlayerPrefs::GetInt(ScriptingStringToStdString(key), defaultValue);
}

float PlayerPrefs_CUSTOM_GetFloat(MonoString* key, float defaultValue)
{
    return PlayerPrefs::GetFloat(ScriptingStringToStdString(key), defaultValue);
}

MonoString* PlayerPrefs_CUSTOM_GetString(MonoString* key, MonoString* defaultValue)
{
    // The default makes the round trip through std::string too, so the answer is converted from
    // native text and is not the defaultValue object handed back.
    return ScriptingStringFromStdString(PlayerPrefs::GetString(ScriptingStringToStdString(key), ScriptingStringToStdString(defaultValue)));
}

MonoBoolean PlayerPrefs_CUSTOM_HasKey(MonoString* key)
{
    return BoolToScriptingBool(PlayerPrefs::HasKey(ScriptingStringToStdString(key)));
}

void PlayerPrefs_CUSTOM_DeleteKey(MonoString* key)
{
    PlayerPrefs::DeleteKey(ScriptingStringToStdString(key));
}

// The getters answer 0 or null whatever a setter was given before, so setting enabled to true and
// reading it back gives false.
MonoBoolean Profiler_get_supported() { return 0; }
MonoBoolean Profiler_get_enabled() { return 0; }
void Profiler_set_enabled(MonoBoolean) { ReportNoProfiler(); }
MonoBoolean Profiler_get_enableBinaryLog() { return 0; }
void Profiler_set_enableBinaryLog(MonoBoolean) { ReportNoProfiler(); }
MonoString* Profiler_get_logFile() { return NULL; }
void Profiler_set_logFile(MonoString*) { ReportNoProfiler(); }
void Profiler_CUSTOM_AddFramesFromFile(MonoString*) {}
// Sampling calls are silent, unlike the setters: they can run many times a frame, and a log line
// for each would flood the log.
void Profiler_CUSTOM_BeginSample(MonoString*, MonoObject*) {}
void Profiler_CUSTOM_BeginSampleOnly(MonoString*) {}
void Profiler_CUSTOM_EndSample() {}
unsigned Profiler_get_usedHeapSize() { return 0; }
int Profiler_CUSTOM_GetRuntimeMemorySize(MonoObject*) { return 0; }

MonoString* LayerMask_CUSTOM_LayerToName(int layer)
{
    // The cast turns a negative layer into a huge one, -1 into 4294967295, so it falls outside 0
    // to 31 just as 32 does.
    return ScriptingStringFromStdString(LayerToName((UInt32)layer));
}

int LayerMask_CUSTOM_NameToLayer(MonoString* layerName)
{
    return NameToLayer(ScriptingStringToStdString(layerName));
}

void Reproduction_CUSTOM_CaptureScreenshot()
{
    RaiseVornaException("This method only works with internal development builds.");
}
