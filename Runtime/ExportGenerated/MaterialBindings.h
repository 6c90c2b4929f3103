/*
 * Declares the calls behind managed materials, property blocks and shaders, plus a few helpers for
 * other native code. Setting a material pass records its channel set, which later draw calls fetch
 * through the remembered-pass accessor, so a pass has to be set successfully before such a draw.
 * Material properties are addressed by name, while property blocks take integer IDs. Shader
 * functions without a self argument look up shaders or act on global shader state.
 */
#pragma once

#include <mono/utils/mono-publib.h>

#include "Runtime/Mono/MonoTypes.h"

class ChannelAssigns;
// This class and ColorRGBAf are also returned by value below. An incomplete type is allowed in
// such a declaration, but code that calls or defines those functions has to include the full type.
class Matrix4x4f;
class MaterialPropertyBlock;
struct ColorRGBAf;
struct Vector2f;

// The channel set of the last successful Material.SetPass, while the shader it came from still
// exists; null before one. Render and the immediate mesh draws need it.
const ChannelAssigns* GetRememberedPassChannels();
// Forgets the remembered pass (for tests and shutdown).
void ForgetRememberedPass();

// The property block a managed MaterialPropertyBlock holds; null with NullReferenceException
// pending for a null wrapper or one whose block was destroyed.
MaterialPropertyBlock* ScriptingWrapperToPropertyBlock(MonoObject* wrapper);

// Native side of the internal calls of Material, MaterialPropertyBlock and Shader.

void Material_Internal_CreateWithShader(MonoObject* self, MonoObject* shader);
// Creation calls return nothing; the new native material is tied to the managed object passed as
// self.
void Material_Internal_CreateWithMaterial(MonoObject* self, MonoObject* source);
void Material_Internal_CreateWithString(MonoObject* self, MonoString* contents);
MonoObject* Material_get_shader(MonoObject* self);
void Material_set_shader(MonoObject* self, MonoObject* shader);
int Material_get_renderQueue(MonoObject* self);
void Material_set_renderQueue(MonoObject* self, int queue);
int Material_get_passCount(MonoObject* self);
// The result tells whether the pass was set, and only a successful call updates what
// GetRememberedPassChannels returns. Callers should test it before drawing.
MonoBoolean Material_SetPass(MonoObject* self, int pass);
MonoBoolean Material_HasProperty(MonoObject* self, MonoString* name);
float Material_GetFloat(MonoObject* self, MonoString* name);
void Material_SetFloat(MonoObject* self, MonoString* name, float value);
ColorRGBAf Material_GetColor(MonoObject* self, MonoString* name);
void Material_INTERNAL_CALL_SetColor(MonoObject* self, MonoString* name, const ColorRGBAf* color);
Matrix4x4f Material_GetMatrix(MonoObject* self, MonoString* name);
void Material_INTERNAL_CALL_SetMatrix(MonoObject* self, MonoString* name, const Matrix4x4f* matrix);
MonoObject* Material_GetTexture(MonoObject* self, MonoString* name);
void Material_SetTexture(MonoObject* self, MonoString* name, MonoObject* texture);
// Scale, offset and pivot come back through the last argument, unlike the colour and matrix
// getters, which return by value.
void Material_Internal_GetTextureScale(MonoObject* self, MonoString* name, Vector2f* scale);
void Material_Internal_GetTextureOffset(MonoObject* self, MonoString* name, Vector2f* offset);
void Material_Internal_GetTexturePivot(MonoObject* self, MonoString* name, Vector2f* pivot);
void Material_INTERNAL_CALL_SetTextureScale(MonoObject* self, MonoString* name, const Vector2f* scale);
void Material_INTERNAL_CALL_SetTextureOffset(MonoObject* self, MonoString* name, const Vector2f* offset);
MonoString* Material_GetTag(MonoObject* self, MonoString* tag, MonoBoolean searchFallbacks, MonoString* defaultValue);
void Material_CopyPropertiesFromMaterial(MonoObject* self, MonoObject* other);
void Material_Lerp(MonoObject* self, MonoObject* start, MonoObject* end, float t);

void MaterialPropertyBlock_InitBlock(MonoObject* self);
// Ends the life of the block that InitBlock set up; from then on ScriptingWrapperToPropertyBlock
// yields null for this wrapper.
void MaterialPropertyBlock_DestroyBlock(MonoObject* self);
void MaterialPropertyBlock_Clear(MonoObject* self);
void MaterialPropertyBlock_AddFloat(MonoObject* self, int nameID, float value);
// Vectors and colours arrive as bare float pointers, so the number of elements is an agreement
// between both sides that the compiler cannot check.
void MaterialPropertyBlock_INTERNAL_CALL_AddVector(MonoObject* self, int nameID, const float* vector);
void MaterialPropertyBlock_INTERNAL_CALL_AddColor(MonoObject* self, int nameID, const float* color);
void MaterialPropertyBlock_INTERNAL_CALL_AddMatrix(MonoObject* self, int nameID, const Matrix4x4f* matrix);

MonoObject* Shader_Find(MonoString* name);
MonoObject* Shader_FindBuiltin(MonoString* name);
MonoBoolean Shader_get_isSupported(MonoObject* self);
int Shader_get_renderQueue(MonoObject* self);
int Shader_get_maximumLOD(MonoObject* self);
void Shader_set_maximumLOD(MonoObject* self, int lod);
int Shader_get_globalMaximumLOD();
void Shader_set_globalMaximumLOD(int lod);
void Shader_EnableKeyword(MonoString* keyword);
void Shader_DisableKeyword(MonoString* keyword);
// Maps a property name to an integer, the form in which the property block calls above take their
// nameID.
int Shader_PropertyToID(MonoString* name);
void Shader_SetGlobalFloat(MonoString* name, float value);
void Shader_INTERNAL_CALL_SetGlobalColor(MonoString* name, const ColorRGBAf* color);
void Shader_INTERNAL_CALL_SetGlobalMatrix(MonoString* name, const Matrix4x4f* matrix);
void Shader_SetGlobalTexture(MonoString* name, MonoObject* texture);
void Shader_SetGlobalTextureMatrixName(MonoString* name, MonoString* matrixName);
void Shader_SetGlobalTexGenMode(MonoString* name, int mode);
void Shader_WarmupAllShaders();
