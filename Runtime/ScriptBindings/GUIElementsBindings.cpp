#include "Runtime/ExportGenerated/GUIElementsBindings.h"

#include <string>
#include <vector>

#include "Runtime/Export/BindingUtility.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/HeldFrame.h"
#include "Runtime/Camera/RenderLayers/GUIElement.h"
#include "Runtime/Camera/RenderLayers/GUILayer.h"
#include "Runtime/Camera/RenderLayers/GUIText.h"
#include "Runtime/Camera/RenderLayers/GUITexture.h"
#include "Runtime/Graphics/Texture.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Rect.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Filters/Misc/Font.h"
#include "Runtime/Filters/Misc/TextMesh.h"
#include "Runtime/Misc/EngineSetup.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Shaders/Assets/Material.h"

namespace
{
} // namespace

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

void GUIElement_GetScreenRect(MonoObject* self, MonoObject* camera, Rectf* result)
{
    GUIElement* element = ScriptingWrapperToObjectOrRaise<GUIElement>(self);
    *result = element != NULL ? element->GetScreenRectForCamera(ScriptingWrapperToObject<Camera>(camera)) : Rectf();
}

MonoBoolean GUIElement_INTERNAL_CALL_HitTest(MonoObject* self, const Vector3f* screenPosition, MonoObject* camera)
{
    GUIElement* element = ScriptingWrapperToObjectOrRaise<GUIElement>(self);
    return BoolToScriptingBool(element != NULL && element->HitTest(*screenPosition, ScriptingWrapperToObject<Camera>(camera)));
}

MonoObject* GUILayer_INTERNAL_CALL_HitTest(MonoObject* self, const Vector3f* screenPosition)
{
    GUILayer* layer = ScriptingWrapperToObjectOrRaise<GUILayer>(self);
    return layer != NULL ? ObjectToScriptingObject(layer->HitTest(*screenPosition)) : NULL;
}

void GUILayer_HoldFrame(float depth)
{
    HeldFrame::Hold(depth);
}

void GUILayer_ReleaseFrame()
{
    HeldFrame::Release();
}

MonoString* GUIText_get_text(MonoObject* self)
{
    GUIText* text = ScriptingWrapperToObjectOrRaise<GUIText>(self);
    return text != NULL ? ScriptingStringFromStdString(text->GetText()) : NULL;
}

void GUIText_set_text(MonoObject* self, MonoString* value)
{
    if (GUIText* text = ScriptingWrapperToObjectOrRaise<GUIText>(self))
        text->SetText(ScriptingStringToStdString(value));
}

MonoObject* GUIText_get_material(MonoObject* self)
{
    GUIText* text = ScriptingWrapperToObjectOrRaise<GUIText>(self);
    if (text == NULL)
        return NULL;
    Vorna::Material* material = text->GetMaterial();
    if (material == NULL)
    {
        EngineSetupHooks& hooks = GetEngineSetupHooks();
        Object* builtin = hooks.getBuiltinResource != NULL ? hooks.getBuiltinResource(Vorna::Material::GetClassIDStatic(), "Font.mat") : NULL;
        material = CastByClassID<Vorna::Material>(builtin);
    }
    if (material == NULL)
        return NULL;
    // The text gets its own copy on the first read; later reads return that copy.
    Vorna::Material* instance = Vorna::Material::InstantiateForRenderer(material, text, true);
    if (instance != material)
        text->SetMaterial(instance);
    return ObjectToScriptingObject(instance);
}

void GUIText_Internal_GetPixelOffset(MonoObject* self, Vector2f* offset)
{
    GUIText* text = ScriptingWrapperToObjectOrRaise<GUIText>(self);
    *offset = text != NULL ? text->m_PixelOffset : Vector2f(0.0f, 0.0f);
}

void GUIText_INTERNAL_CALL_Internal_SetPixelOffset(MonoObject* self, const Vector2f* offset)
{
    if (GUIText* text = ScriptingWrapperToObjectOrRaise<GUIText>(self))
        text->m_PixelOffset = *offset;
}

namespace
{
template<class V, V GUIText::*Field>
V GUITextField(MonoObject* self)
{
    GUIText* text = ScriptingWrapperToObjectOrRaise<GUIText>(self);
    return text != NULL ? text->*Field : V();
}

template<class V, V GUIText::*Field, class A>
void SetGUITextField(MonoObject* self, A value)
{
    if (GUIText* text = ScriptingWrapperToObjectOrRaise<GUIText>(self))
        text->*Field = (V)value;
}
} // namespace

int GUIText_get_alignment(MonoObject* self) { return GUITextField<SInt16, &GUIText::m_Alignment>(self); }
void GUIText_set_alignment(MonoObject* self, int value) { SetGUITextField<SInt16, &GUIText::m_Alignment>(self, value); }
int GUIText_get_anchor(MonoObject* self) { return GUITextField<SInt16, &GUIText::m_Anchor>(self); }
void GUIText_set_anchor(MonoObject* self, int value) { SetGUITextField<SInt16, &GUIText::m_Anchor>(self, value); }
float GUIText_get_lineSpacing(MonoObject* self) { return GUITextField<float, &GUIText::m_LineSpacing>(self); }
void GUIText_set_lineSpacing(MonoObject* self, float value) { SetGUITextField<float, &GUIText::m_LineSpacing>(self, value); }
float GUIText_get_tabSize(MonoObject* self) { return GUITextField<float, &GUIText::m_TabSize>(self); }
void GUIText_set_tabSize(MonoObject* self, float value) { SetGUITextField<float, &GUIText::m_TabSize>(self, value); }
int GUIText_get_fontSize(MonoObject* self) { return GUITextField<int, &GUIText::m_FontSize>(self); }
void GUIText_set_fontSize(MonoObject* self, int value) { SetGUITextField<int, &GUIText::m_FontSize>(self, value); }
int GUIText_get_fontStyle(MonoObject* self) { return GUITextField<int, &GUIText::m_FontStyle>(self); }
void GUIText_set_fontStyle(MonoObject* self, int value) { SetGUITextField<int, &GUIText::m_FontStyle>(self, value); }

void GUITexture_INTERNAL_get_color(MonoObject* self, ColorRGBAf* color)
{
    GUITexture* texture = ScriptingWrapperToObjectOrRaise<GUITexture>(self);
    *color = texture != NULL ? texture->GetColor() : ColorRGBAf();
}

void GUITexture_INTERNAL_get_pixelInset(MonoObject* self, Rectf* inset)
{
    GUITexture* texture = ScriptingWrapperToObjectOrRaise<GUITexture>(self);
    *inset = texture != NULL ? texture->GetPixelInset() : Rectf();
}

