#pragma once

#include <mono/utils/mono-publib.h>

#include "Runtime/BaseClasses/BaseTypes.h"
#include "Runtime/Mono/MonoTypes.h"

// Native side of the internal calls of fonts and text meshes.

MonoObject* Font_get_material(MonoObject* self);
void Font_set_material(MonoObject* self, MonoObject* material);
MonoBoolean Font_HasCharacter(MonoObject* self, UInt16 character);
MonoArray* Font_get_fontNames(MonoObject* self);
void Font_set_fontNames(MonoObject* self, MonoArray* names);

MonoString* TextMesh_get_text(MonoObject* self);
void TextMesh_set_text(MonoObject* self, MonoString* text);
MonoObject* TextMesh_get_font(MonoObject* self);
void TextMesh_set_font(MonoObject* self, MonoObject* font);
float TextMesh_get_offsetZ(MonoObject* self);
void TextMesh_set_offsetZ(MonoObject* self, float value);
float TextMesh_get_characterSize(MonoObject* self);
void TextMesh_set_characterSize(MonoObject* self, float value);
float TextMesh_get_lineSpacing(MonoObject* self);
void TextMesh_set_lineSpacing(MonoObject* self, float value);
float TextMesh_get_tabSize(MonoObject* self);
void TextMesh_set_tabSize(MonoObject* self, float value);
int TextMesh_get_alignment(MonoObject* self);
void TextMesh_set_alignment(MonoObject* self, int value);
int TextMesh_get_anchor(MonoObject* self);
void TextMesh_set_anchor(MonoObject* self, int value);
int TextMesh_get_fontSize(MonoObject* self);
void TextMesh_set_fontSize(MonoObject* self, int value);
int TextMesh_get_fontStyle(MonoObject* self);
void TextMesh_set_fontStyle(MonoObject* self, int value);

// Screen overlays: GUI elements, the GUI layer, GUIText and GUITexture.
struct Rectf;
struct Vector2f;
struct Vector3f;
struct ColorRGBAf;
Rectf GUIElement_GetScreenRect(MonoObject* self, MonoObject* camera);
MonoBoolean GUIElement_INTERNAL_CALL_HitTest(MonoObject* self, const Vector3f* screenPosition, MonoObject* camera);
MonoObject* GUILayer_INTERNAL_CALL_HitTest(MonoObject* self, const Vector3f* screenPosition);
MonoString* GUIText_get_text(MonoObject* self);
void GUIText_set_text(MonoObject* self, MonoString* text);
MonoObject* GUIText_get_font(MonoObject* self);
void GUIText_set_font(MonoObject* self, MonoObject* font);
MonoObject* GUIText_get_material(MonoObject* self);
void GUIText_set_material(MonoObject* self, MonoObject* material);
void GUIText_Internal_GetPixelOffset(MonoObject* self, Vector2f* offset);
void GUIText_INTERNAL_CALL_Internal_SetPixelOffset(MonoObject* self, const Vector2f* offset);
int GUIText_get_alignment(MonoObject* self);
void GUIText_set_alignment(MonoObject* self, int value);
int GUIText_get_anchor(MonoObject* self);
void GUIText_set_anchor(MonoObject* self, int value);
float GUIText_get_lineSpacing(MonoObject* self);
void GUIText_set_lineSpacing(MonoObject* self, float value);
float GUIText_get_tabSize(MonoObject* self);
void GUIText_set_tabSize(MonoObject* self, float value);
int GUIText_get_fontSize(MonoObject* self);
void GUIText_set_fontSize(MonoObject* self, int value);
int GUIText_get_fontStyle(MonoObject* self);
void GUIText_set_fontStyle(MonoObject* self, int value);
void GUITexture_INTERNAL_get_color(MonoObject* self, ColorRGBAf* color);
void GUITexture_INTERNAL_set_color(MonoObject* self, const ColorRGBAf* color);
void GUITexture_INTERNAL_get_pixelInset(MonoObject* self, Rectf* inset);
void GUITexture_INTERNAL_set_pixelInset(MonoObject* self, const Rectf* inset);
MonoObject* GUITexture_get_texture(MonoObject* self);
void GUITexture_set_texture(MonoObject* self, MonoObject* texture);
