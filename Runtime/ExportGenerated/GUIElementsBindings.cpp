#include "Runtime/ExportGenerated/GUIElementsBindings.h"

#include <string>
#include <vector>

#include "Runtime/ExportGenerated/BindingUtility.h"
#include "Runtime/Filters/Misc/Font.h"
#include "Runtime/Filters/Misc/TextMesh.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Shaders/Material.h"

namespace
{
template<class Value, Value (TextMesh::*Get)() const>
Value TextMeshValue(MonoObject* self)
{
    TextMesh* textMesh = ScriptingWrapperToObjectOrRaise<TextMesh>(self);
    return textMesh != NULL ? (textMesh->*Get)() : Value();
}

template<class Value, void (TextMesh::*Set)(Value)>
void SetTextMeshValue(MonoObject* self, Value value)
{
    if (TextMesh* textMesh = ScriptingWrapperToObjectOrRaise<TextMesh>(self))
        (textMesh->*Set)(value);
}
} // namespace

MonoObject* Font_get_material(MonoObject* self)
{
    Font* font = ScriptingWrapperToObjectOrRaise<Font>(self);
    return font != NULL ? ObjectToScriptingObject(font->GetMaterial()) : NULL;
}

void Font_set_material(MonoObject* self, MonoObject* material)
{
    if (Font* font = ScriptingWrapperToObjectOrRaise<Font>(self))
        font->SetMaterial(ScriptingWrapperToObject<Vorna::Material>(material));
}

MonoBoolean Font_HasCharacter(MonoObject* self, UInt16 character)
{
    Font* font = ScriptingWrapperToObjectOrRaise<Font>(self);
    return BoolToScriptingBool(font != NULL && font->HasCharacter(character));
}

MonoArray* Font_get_fontNames(MonoObject* self)
{
    Font* font = ScriptingWrapperToObjectOrRaise<Font>(self);
    return font != NULL ? StringVectorToScriptingArray(font->GetFontNames()) : NULL;
}

void Font_set_fontNames(MonoObject* self, MonoArray* names)
{
    std::vector<std::string> list;
    const int count = names != NULL ? GetScriptingArrayLength(names) : 0;
    for (int i = 0; i < count; i++)
        list.push_back(ScriptingStringToStdString(mono_array_get(names, MonoString*, i)));
    if (Font* font = ScriptingWrapperToObjectOrRaise<Font>(self))
        font->SetFontNames(list);
}

MonoString* TextMesh_get_text(MonoObject* self)
{
    TextMesh* textMesh = ScriptingWrapperToObjectOrRaise<TextMesh>(self);
    return textMesh != NULL ? ScriptingStringFromStdString(textMesh->GetText()) : NULL;
}

void TextMesh_set_text(MonoObject* self, MonoString* text)
{
    if (TextMesh* textMesh = ScriptingWrapperToObjectOrRaise<TextMesh>(self))
        textMesh->SetText(ScriptingStringToStdString(text));
}

MonoObject* TextMesh_get_font(MonoObject* self)
{
    TextMesh* textMesh = ScriptingWrapperToObjectOrRaise<TextMesh>(self);
    return textMesh != NULL ? ObjectToScriptingObject(textMesh->GetFont()) : NULL;
}

void TextMesh_set_font(MonoObject* self, MonoObject* font)
{
    if (TextMesh* textMesh = ScriptingWrapperToObjectOrRaise<TextMesh>(self))
        textMesh->SetFont(ScriptingWrapperToObject<Font>(font));
}

float TextMesh_get_offsetZ(MonoObject* self) { return TextMeshValue<float, &TextMesh::GetOffsetZ>(self); }
void TextMesh_set_offsetZ(MonoObject* self, float value) { SetTextMeshValue<float, &TextMesh::SetOffsetZ>(self, value); }
float TextMesh_get_characterSize(MonoObject* self) { return TextMeshValue<float, &TextMesh::GetCharacterSize>(self); }
void TextMesh_set_characterSize(MonoObject* self, float value) { SetTextMeshValue<float, &TextMesh::SetCharacterSize>(self, value); }
float TextMesh_get_lineSpacing(MonoObject* self) { return TextMeshValue<float, &TextMesh::GetLineSpacing>(self); }
void TextMesh_set_lineSpacing(MonoObject* self, float value) { SetTextMeshValue<float, &TextMesh::SetLineSpacing>(self, value); }
float TextMesh_get_tabSize(MonoObject* self) { return TextMeshValue<float, &TextMesh::GetTabSize>(self); }
void TextMesh_set_tabSize(MonoObject* self, float value) { SetTextMeshValue<float, &TextMesh::SetTabSize>(self, value); }
int TextMesh_get_alignment(MonoObject* self) { return TextMeshValue<int, &TextMesh::GetAlignment>(self); }
void TextMesh_set_alignment(MonoObject* self, int value) { SetTextMeshValue<int, &TextMesh::SetAlignment>(self, value); }
int TextMesh_get_anchor(MonoObject* self) { return TextMeshValue<int, &TextMesh::GetAnchor>(self); }
void TextMesh_set_anchor(MonoObject* self, int value) { SetTextMeshValue<int, &TextMesh::SetAnchor>(self, value); }
int TextMesh_get_fontSize(MonoObject* self) { return TextMeshValue<int, &TextMesh::GetFontSize>(self); }
void TextMesh_set_fontSize(MonoObject* self, int value) { SetTextMeshValue<int, &TextMesh::SetFontSize>(self, value); }
int TextMesh_get_fontStyle(MonoObject* self) { return TextMeshValue<int, &TextMesh::GetFontStyle>(self); }
void TextMesh_set_fontStyle(MonoObject* self, int value) { SetTextMeshValue<int, &TextMesh::SetFontStyle>(self, value); }
