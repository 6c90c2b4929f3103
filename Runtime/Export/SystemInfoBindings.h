#pragma once

#include <mono/utils/mono-publib.h>

#include "Runtime/Mono/MonoTypes.h"

// VornaEngine.SystemInfo: fixed answers of a handheld, the device's facts (read once) and the
// graphics device's capabilities; the render-target answers are false or 0 while render textures
// are off.
MonoString* SystemInfo_get_operatingSystem();
MonoString* SystemInfo_get_processorType();
int SystemInfo_get_processorCount();
int SystemInfo_get_systemMemorySize();
int SystemInfo_get_graphicsMemorySize();
MonoString* SystemInfo_get_graphicsDeviceName();
MonoString* SystemInfo_get_graphicsDeviceVendor();
MonoString* SystemInfo_get_graphicsDeviceVersion();
int SystemInfo_get_graphicsDeviceVendorID();
int SystemInfo_get_graphicsDeviceID();
int SystemInfo_get_graphicsShaderLevel();
int SystemInfo_get_graphicsPixelFillrate();
MonoBoolean SystemInfo_get_supportsVertexPrograms();
MonoBoolean SystemInfo_get_supportsShadows();
MonoBoolean SystemInfo_get_supportsRenderTextures();
MonoBoolean SystemInfo_get_supportsImageEffects();
int SystemInfo_get_supportedRenderTargetCount();
// A format outside the device's render-texture formats is not supported.
MonoBoolean SystemInfo_CUSTOM_SupportsRenderTextureFormat(int format);
MonoString* SystemInfo_get_deviceUniqueIdentifier();
MonoString* SystemInfo_get_deviceName();
MonoString* SystemInfo_get_deviceModel();
MonoBoolean SystemInfo_get_supportsAccelerometer();
MonoBoolean SystemInfo_get_supportsLocationService();
MonoBoolean SystemInfo_get_supportsVibration();
MonoBoolean SystemInfo_get_supportsGyroscope();
int SystemInfo_get_deviceType();

// The natives of VornaEngine.PlayerPrefs over the OS user-defaults store. A read of a value of
// another kind answers the default.
MonoBoolean PlayerPrefs_CUSTOM_TrySetInt(MonoString* key, int value);
MonoBoolean PlayerPrefs_CUSTOM_TrySetFloat(MonoString* key, float value);
MonoBoolean PlayerPrefs_CUSTOM_TrySetSetString(MonoString* key, MonoString* value);
int PlayerPrefs_CUSTOM_GetInt(MonoString* key, int defaultValue);
float PlayerPrefs_CUSTOM_GetFloat(MonoString* key, float defaultValue);
MonoString* PlayerPrefs_CUSTOM_GetString(MonoString* key, MonoString* defaultValue);
MonoBoolean PlayerPrefs_CUSTOM_HasKey(MonoString* key);
void PlayerPrefs_CUSTOM_DeleteKey(MonoString* key);
void PlayerPrefs_CUSTOM_DeleteAll();
// A failed write is logged.
void PlayerPrefs_CUSTOM_Save();

// VornaEngine.Profiler: there is no profiler in this build; setters log that and change nothing.
MonoBoolean Profiler_get_supported();
MonoBoolean Profiler_get_enabled();
void Profiler_set_enabled(MonoBoolean value);
MonoBoolean Profiler_get_enableBinaryLog();
void Profiler_set_enableBinaryLog(MonoBoolean value);
MonoString* Profiler_get_logFile();
void Profiler_set_logFile(MonoString* value);
void Profiler_CUSTOM_AddFramesFromFile(MonoString* file);
void Profiler_CUSTOM_BeginSample(MonoString* name, MonoObject* targetObject);
void Profiler_CUSTOM_BeginSampleOnly(MonoString* name);
void Profiler_CUSTOM_EndSample();
unsigned Profiler_get_usedHeapSize();
int Profiler_CUSTOM_GetRuntimeMemorySize(MonoObject* object);

// VornaEngine.LayerMask: a layer outside 0 to 31 is logged and named "".
MonoString* LayerMask_CUSTOM_LayerToName(int layer);
int LayerMask_CUSTOM_NameToLayer(MonoString* layerName);

// VornaEngineInternal.Reproduction: always raises VornaException.
void Reproduction_CUSTOM_CaptureScreenshot();
