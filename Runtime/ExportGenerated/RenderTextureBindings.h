/*
 * Declares the native functions behind managed render textures. The first six work without an
 * instance: the enabled flag, the active texture and the temporary textures. The rest take the
 * managed wrapper as self in first place, and cover size, format and flags, then creation, release
 * and buffer access.
 */
#pragma once

#include <mono/utils/mono-publib.h>

#include "Runtime/Mono/MonoTypes.h"

// Both structs are used only through pointers below, so their definitions stay out of this header.
struct ScriptingRenderBuffer;
struct Vector2f;

// Native side of the internal calls of RenderTexture.

MonoBoolean RenderTexture_get_enabled();
void RenderTexture_set_enabled(MonoBoolean enabled);
MonoObject* RenderTexture_get_active();
void RenderTexture_set_active(MonoObject* texture);
// Hands out a texture that goes back through RenderTexture_ReleaseTemporary, which takes the same
// kind of wrapper. Format and read-write mode arrive as plain ints.
MonoObject* RenderTexture_GetTemporary(int width, int height, int depthBits, int format, int readWrite);
void RenderTexture_ReleaseTemporary(MonoObject* texture);
void RenderTexture_Internal_CreateRenderTexture(MonoObject* self);
int RenderTexture_Internal_GetWidth(MonoObject* self);
int RenderTexture_Internal_GetHeight(MonoObject* self);
void RenderTexture_Internal_SetWidth(MonoObject* self, int width);
void RenderTexture_Internal_SetHeight(MonoObject* self, int height);
int RenderTexture_get_depth(MonoObject* self);
void RenderTexture_set_depth(MonoObject* self, int bits);
int RenderTexture_get_format(MonoObject* self);
void RenderTexture_set_format(MonoObject* self, int format);
MonoBoolean RenderTexture_get_isCubemap(MonoObject* self);
void RenderTexture_set_isCubemap(MonoObject* self, MonoBoolean cubemap);
MonoBoolean RenderTexture_get_useMipMap(MonoObject* self);
void RenderTexture_set_useMipMap(MonoObject* self, MonoBoolean mipMap);
MonoBoolean RenderTexture_get_sRGB(MonoObject* self);
void RenderTexture_Internal_SetSRGBReadWrite(MonoObject* self, MonoBoolean sRGB);
MonoBoolean RenderTexture_get_isPowerOfTwo(MonoObject* self);
void RenderTexture_set_isPowerOfTwo(MonoObject* self, MonoBoolean powerOfTwo);
MonoBoolean RenderTexture_INTERNAL_CALL_Create(MonoObject* self);
MonoBoolean RenderTexture_INTERNAL_CALL_IsCreated(MonoObject* self);
void RenderTexture_INTERNAL_CALL_Release(MonoObject* self);
void RenderTexture_INTERNAL_CALL_DiscardContents(MonoObject* self);
// The two buffer getters return nothing and fill a ScriptingRenderBuffer the caller provides, so
// that struct's layout is shared with the managed side.
void RenderTexture_GetColorBuffer(MonoObject* self, ScriptingRenderBuffer* buffer);
void RenderTexture_GetDepthBuffer(MonoObject* self, ScriptingRenderBuffer* buffer);
void RenderTexture_Internal_GetTexelOffset(MonoObject* self, Vector2f* offset);
void RenderTexture_SetGlobalShaderProperty(MonoObject* self, MonoString* name);
