/*
 * Declares the native functions behind the script texture classes, as free functions at global
 * scope. Calls on an instance take the managed wrapper as self, while the global texture settings
 * take none. Colours, rectangles and vectors are only forward declared, which is enough for
 * pointers and even for by-value returns in a declaration.
 */
#pragma once

#include <mono/utils/mono-publib.h>

#include "Runtime/Mono/MonoTypes.h"

// Code that defines or calls a function returning ColorRGBAf by value needs the full type and must
// include its header itself.
struct ColorRGBAf;
struct Rectf;
struct Vector2f;

// Native side of the internal calls of Texture, Texture2D and Cubemap.

int Texture_GetNativeTextureID(MonoObject* self);
// The result comes back through texelSize, which is written only if the texture is found.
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

// self is the managed object that receives the new native texture, so a null self raises and
// nothing is created.
void Texture2D_Internal_Create(MonoObject* self, int width, int height, int format, MonoBoolean mipmap, MonoBoolean linear);
int Texture2D_get_format(MonoObject* self);
int Texture2D_get_mipmapCount(MonoObject* self);
// Can be null, so callers have to check before reading the array.
MonoArray* Texture2D_EncodeToPNG(MonoObject* self);
MonoBoolean Texture2D_LoadImage(MonoObject* self, MonoArray* data);
ColorRGBAf Texture2D_GetPixel(MonoObject* self, int x, int y);
ColorRGBAf Texture2D_GetPixelBilinear(MonoObject* self, float u, float v);
// The colour is const and passed by pointer, whereas GetPixel returns its colour by value; the
// managed declarations have to follow the same split.
void Texture2D_INTERNAL_CALL_SetPixel(MonoObject* self, int x, int y, const ColorRGBAf* color);
MonoArray* Texture2D_GetPixels(MonoObject* self, int x, int y, int blockWidth, int blockHeight, int mipLevel);
// The array sits between the block size and the mip level, unlike GetPixels, where mipLevel
// follows blockHeight directly.
void Texture2D_SetPixels(MonoObject* self, int x, int y, int blockWidth, int blockHeight, MonoArray* colors, int mipLevel);
MonoArray* Texture2D_GetPixels32(MonoObject* self, int mipLevel);
void Texture2D_SetPixels32(MonoObject* self, MonoArray* colors, int mipLevel);
void Texture2D_Apply(MonoObject* self, MonoBoolean updateMipmaps, MonoBoolean makeNoLongerReadable);
void Texture2D_INTERNAL_CALL_Compress(MonoObject* self, MonoBoolean highQuality);
MonoBoolean Texture2D_INTERNAL_CALL_Resize(MonoObject* self, int width, int height, int format, MonoBoolean mipmap);
MonoBoolean Texture2D_Internal_ResizeWH(MonoObject* self, int width, int height);
void Texture2D_INTERNAL_CALL_ReadPixels(MonoObject* self, const Rectf* source, int destX, int destY, MonoBoolean recalculateMipMaps);
MonoArray* Texture2D_PackTextures(MonoObject* self, MonoArray* textures, int padding, int maximumAtlasSize, MonoBoolean makeNoLongerReadable);

// A cubemap takes one size for both width and height, and its pixel calls carry a face index ahead
// of the coordinates.
void Cubemap_Internal_Create(MonoObject* self, int size, int format, MonoBoolean mipmap);
int Cubemap_get_format(MonoObject* self);
ColorRGBAf Cubemap_GetPixel(MonoObject* self, int face, int x, int y);
void Cubemap_INTERNAL_CALL_SetPixel(MonoObject* self, int face, int x, int y, const ColorRGBAf* color);
MonoArray* Cubemap_GetPixels(MonoObject* self, int face, int mipLevel);
// Here the face follows the array, while SetPixel has it directly after self; both are integers
// next to other integers, so a mix-up compiles.
void Cubemap_SetPixels(MonoObject* self, MonoArray* colors, int face, int mipLevel);
void Cubemap_Apply(MonoObject* self, MonoBoolean updateMipmaps);
