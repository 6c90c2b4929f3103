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
