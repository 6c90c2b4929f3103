#pragma once

#include <mono/utils/mono-publib.h>

#include "Runtime/Mono/MonoTypes.h"

struct Vector2f;

// Native side of the internal calls of Texture and of Texture2D's creation, format, mip count,
// PNG encoding and image loading.

int Texture_GetNativeTextureID(MonoObject* self);
void Texture_Internal_GetTexelSize(MonoObject* self, Vector2f* texelSize);
float Texture_get_mipMapBias(MonoObject* self);
void Texture_set_mipMapBias(MonoObject* self, float bias);
int Texture_get_wrapMode(MonoObject* self);
void Texture_set_wrapMode(MonoObject* self, int mode);
int Texture_get_anisoLevel(MonoObject* self);
void Texture_set_anisoLevel(MonoObject* self, int level);
int Texture_get_filterMode(MonoObject* self);
void Texture_set_filterMode(MonoObject* self, int mode);
int Texture_Internal_GetWidth(MonoObject* self);
int Texture_Internal_GetHeight(MonoObject* self);
int Texture_get_anisotropicFiltering();
void Texture_set_anisotropicFiltering(int mode);
int Texture_get_masterTextureLimit();
void Texture_set_masterTextureLimit(int limit);

void Texture2D_Internal_Create(MonoObject* self, int width, int height, int format, MonoBoolean mipmap, MonoBoolean linear);
int Texture2D_get_format(MonoObject* self);
int Texture2D_get_mipmapCount(MonoObject* self);
MonoArray* Texture2D_EncodeToPNG(MonoObject* self);
MonoBoolean Texture2D_LoadImage(MonoObject* self, MonoArray* data);
