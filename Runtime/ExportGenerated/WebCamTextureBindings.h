#pragma once

#include <mono/utils/mono-publib.h>

#include "Runtime/Mono/MonoTypes.h"

struct ColorRGBAf;

// Native side of the internal calls of VornaEngine.WebCamTexture.

void WebCamTexture_Internal_CreateWebCamTexture(MonoObject* self, MonoString* device, int requestedWidth, int requestedHeight,
                                                int requestedFPS);
MonoString* WebCamTexture_get_deviceName(MonoObject* self);
void WebCamTexture_set_deviceName(MonoObject* self, MonoString* name);
int WebCamTexture_get_requestedWidth(MonoObject* self);
void WebCamTexture_set_requestedWidth(MonoObject* self, int width);
int WebCamTexture_get_requestedHeight(MonoObject* self);
void WebCamTexture_set_requestedHeight(MonoObject* self, int height);
float WebCamTexture_get_requestedFPS(MonoObject* self);
void WebCamTexture_set_requestedFPS(MonoObject* self, float fps);
void WebCamTexture_INTERNAL_CALL_Play(MonoObject* self);
void WebCamTexture_INTERNAL_CALL_Pause(MonoObject* self);
void WebCamTexture_INTERNAL_CALL_Stop(MonoObject* self);
MonoBoolean WebCamTexture_get_isPlaying(MonoObject* self);
MonoBoolean WebCamTexture_get_didUpdateThisFrame(MonoObject* self);
ColorRGBAf WebCamTexture_GetPixel(MonoObject* self, int x, int y);
// Null when the block's element count overflows 32 bits.
MonoArray* WebCamTexture_GetPixels(MonoObject* self, int x, int y, int blockWidth, int blockHeight);
// Fills the given array (null: a new one of width x height); an array of another length is
// refused (logged) and null returned.
MonoArray* WebCamTexture_GetPixels32(MonoObject* self, MonoArray* colors);
// The managed WebCamDevice records, written by the field offsets the runtime gives.
MonoArray* WebCamTexture_get_devices();
