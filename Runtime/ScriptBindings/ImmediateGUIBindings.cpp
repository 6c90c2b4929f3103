/*
 * Carries the script GUI's calls to the native GUI: events, clipping, control IDs, keyboard focus,
 * copied text and styles. Managers and clip state may be absent; getters then give a neutral value
 * and setters do nothing. Clip calls that take an event work on a copy of its record, which is
 * written back afterwards. A managed style owns a native GUIStyle: Init creates it,
 * Internal_ApplyToCache fills it from the managed fields, measuring and drawing read it, and
 * Cleanup gives it up for deletion.
 */
#include "Runtime/ExportGenerated/ImmediateGUIBindings.h"

#include <stddef.h>

#include <string>

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Export/BindingUtility.h"
#include "Runtime/Filters/Misc/Font.h"
#include "Runtime/GUI/GUIClip.h"
#include "Runtime/GUI/GUIPictureQueue.h"
#include "Runtime/GUI/GUIEventManager.h"
#include "Runtime/GUI/GUISetup.h"
#include "Runtime/GUI/GUIStyle.h"
#include "Runtime/GUI/IDList.h"
#include "Runtime/GUI/InputEvent.h"
#include "Runtime/GUI/TextUtil.h"
#include "Runtime/Graphics/Texture.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Rect.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Misc/EngineSetup.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Threads/MainThreadRelease.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
// Stands in for a system clipboard as far as scripts can tell. The getter and setter touch nothing
// but this string, so the text is not exchanged with the device's pasteboard.
std::string s_SystemCopyBuffer;

// The event's record is copied out, changed by the operation and copied back.
template<class Operation>
void WithEventCopy(MonoObject* event, Operation operation)
{
    InputEvent* record = GetManagedEventRecord(event);
    if (record == NULL)
    {
        // Without a record the operation still runs, on a blank event whose changes are dropped. A
        // clip Push is then carried out like any other, and its Pop still has something to match.
        InputEvent none;
        operation(none);
        return;
    }
    InputEvent local(*record);
    operation(local);
    *record = local;
}

// Null comes back with the exception pending, so callers test the result before using the list.
// The message is passed through "%s", so a percent sign in it would not be read as a format.
IDList* ListOrRaise(void* record, const char* message)
{
    IDList* list = IDListFromRecord(record);
    if (list == NULL)
        RaiseSystemException("NullReferenceException", "%s", message);
    return list;
}

// Pairs a managed field name with the byte offset its native counterpart has in InputEvent.
struct EventField
{
    const char* name;
    size_t offset;
};

// CheckGUIEventLayout walks this table, so a member added to InputEvent is compared by offset only
// once it has an entry here.
const EventField kEventFields[] = {
    { "m_Type", offsetof(InputEvent, type) }, { "m_MousePosition", offsetof(InputEvent, mousePosition) },
    { "m_Delta", offsetof(InputEvent, delta) }, { "m_Button", offsetof(InputEvent, button) },
    { "m_Modifiers", offsetof(InputEvent, modifiers) }, { "m_Pressure", offsetof(InputEvent, pressure) },
    { "m_ClickCount", offsetof(InputEvent, clickCount) }, { "m_Character", offsetof(InputEvent, character) },
    { "m_KeyCode", offsetof(InputEvent, keyCode) }, { "m_CommandName", offsetof(InputEvent, commandName) },
};
} // namespace

int GUI_get_depth()
{
    GUIEventManager* manager = GetGUIEventManagerPtr();
    return manager != NULL ? manager->GetDepth() : 0;
}

void GUI_set_depth(int depth)
{
    if (GUIEventManager* manager = GetGUIEventManagerPtr())
        manager->SetDepth(depth);
}

// A trough click pages on a handheld; there is no editor window to repaint.
MonoBoolean GUI_get_usePageScrollbars()
{
    return 1;
}

void GUI_InternalRepaintEditorWindow()
{
}

void IDList_ResetIdx(void* list)
{
    if (IDList* ids = ListOrRaise(list, "ResetIDx accessing GUI state from destroyed monobehaviour"))
        ids->ResetIdx();
}

int IDList_CalculateNextFromHintList(void* list, int hint)
{
    IDList* ids = ListOrRaise(list, "CalculateNextFromHintList accessing GUI state from destroyed monobehaviour");
    // The 0 is a filler beside the pending exception, not a control ID that was worked out.
    return ids != NULL ? ids->CalculateNextFromHintList(hint) : 0;
}

void IDList_Internal_SkipToControlID(void* list, int id)
{
    if (IDList* ids = ListOrRaise(list, "SkipToControlID accessing GUI state from destroyed monobehaviour"))
        ids->SkipToControlID(id);
}

MonoBoolean GUIUtility_get_textFieldInput()
{
    InputManager* input = GetInputManagerPtr();
    return BoolToScriptingBool(input != NULL && input->GetTextFieldInput());
}

void GUIUtility_set_textFieldInput(MonoBoolean value)
{
    if (InputManager* input = GetInputManagerPtr())
        input->SetTextFieldInput(ScriptingBoolToBool(value));
}

void GUIUtility_SetKeyboardScriptInstanceID(int instanceID)
{
    if (GUIEventManager* manager = GetGUIEventManagerPtr())
        manager->SetKeyboardScriptInstanceID(instanceID);
}

MonoBoolean GUIUtility_CurrentScriptHasKeyboardFocus()
{
    GUIEventManager* manager = GetGUIEventManagerPtr();
    // The null test comes first and short-circuits, so a missing manager reads as no focus.
    return BoolToScriptingBool(manager != NULL && manager->CurrentScriptHasKeyboardFocus());
}

void GUIUtility_SetMouseUsed(MonoBoolean used)
{
    if (GUIEventManager* manager = GetGUIEventManagerPtr())
        manager->SetMouseUsed(ScriptingBoolToBool(used));
}

MonoBoolean GUIUtility_GetMouseUsed()
{
    GUIEventManager* manager = GetGUIEventManagerPtr();
    return BoolToScriptingBool(manager != NULL && manager->GetMouseUsed());
}

int GUIUtility_GetKeyboardDirection()
{
    GUIEventManager* manager = GetGUIEventManagerPtr();
    return manager != NULL ? manager->GetKeyboardDirection() : 0;
}

void GUIUtility_SetKeyboardDirection(int direction)
{
    if (GUIEventManager* manager = GetGUIEventManagerPtr())
        manager->SetKeyboardDirection(direction);
}

void GUIUtility_SetHasKeyboardControl(MonoBoolean value)
{
    if (GUIEventManager* manager = GetGUIEventManagerPtr())
        manager->SetHasKeyboardControl(ScriptingBoolToBool(value));
}

void GUIUtility_SetDidGUIWindowsEatLastEvent(MonoBoolean ate)
{
    if (GUIEventManager* manager = GetGUIEventManagerPtr())
        manager->SetDidWindowsEatLastEvent(ScriptingBoolToBool(ate));
}

MonoObject* GUIUtility_GetInGameWindowsIDList()
{
    return GetInGameWindowsManagedIDList();
}

MonoString* GUIUtility_get_systemCopyBuffer()
{
    // Each call makes a new managed string. The text is taken up to its first zero byte, as with
    // any C string.
    return mono_string_new(mono_domain_get(), s_SystemCopyBuffer.c_str());
}

void GUIUtility_set_systemCopyBuffer(MonoString* text)
{
    // Null empties the buffer, so the getter afterwards gives an empty string and not null.
    s_SystemCopyBuffer = text != NULL ? ScriptingStringToStdString(text) : std::string();
}

void GUIUtility_Internal_ExitGUI()
{
    // However the script's GUI ended, what it drew is on the screen.
    GUIPictureQueue::End();
}

void GUIUtility_UpdateUndoName()
{
}

void GUIClip_Begin(MonoObject* event, int type)
{
    WithEventCopy(event, [type](InputEvent& copy) { GUIClip::Begin(copy, type); });
}

void GUIClip_End(int type)
{
    // Takes no event, so unlike Begin there is no record to copy out and back.
    GUIClip::End(type);
}

void GUIClip_INTERNAL_CALL_Push(MonoObject* event, int type, const Rectf* rect, const Vector2f* scrollOffset, const Vector2f* renderOffset, MonoBoolean resetOffset)
{
    // Capturing by reference is sound because the operation runs before WithEventCopy returns,
    // while the pointers and arguments are still alive.
    WithEventCopy(event, [&](InputEvent& copy) { GUIClip::Push(copy, type, *rect, *scrollOffset, *renderOffset, ScriptingBoolToBool(resetOffset)); });
}

void GUIClip_Pop(MonoObject* event, int type)
{
    WithEventCopy(event, [type](InputEvent& copy) { GUIClip::Pop(copy, type); });
}

void GUIClip_Reapply(MonoObject* event, int type)
{
    WithEventCopy(event, [type](InputEvent& copy) { GUIClip::Reapply(copy, type); });
}

void GUIClip_INTERNAL_CALL_SetMatrix(MonoObject* event, int type, const Matrix4x4f* matrix)
{
    // The matrix is likewise read during the call; the event copy is passed too, so changes made
    // to it reach the managed event.
    WithEventCopy(event, [&](InputEvent& copy) { GUIClip::SetMatrix(copy, type, *matrix); });
}

MonoBoolean GUIClip_get_enabled()
{
    GUIClip::State* state = GUIClip::GetState();
    // A missing clip state reads as disabled, and the setter then has nothing to change.
    return BoolToScriptingBool(state != NULL && state->enabled);
}

void GUIClip_set_enabled(MonoBoolean enabled)
{
    if (GUIClip::State* state = GUIClip::GetState())
        state->enabled = ScriptingBoolToBool(enabled);
}

void GUIClip_INTERNAL_GetAbsoluteMousePosition(Vector2f* result)
{
    GUIClip::State* state = GUIClip::GetState();
    *result = state != NULL ? state->absoluteMousePosition : Vector2f(0.0f, 0.0f);
}

void GUIClip_INTERNAL_CALL_SetAbsoluteMousePosition(const Vector2f* position)
{
    if (GUIClip::State* state = GUIClip::GetState())
        state->absoluteMousePosition = *position;
}

void GUIClip_INTERNAL_CALL_SetAbsoluteGUIScroll(const Vector2f* scroll)
{
    if (GUIClip::State* state = GUIClip::GetState())
        state->absoluteGUIScroll = *scroll;
}

void GUIClip_get_visibleRect(Rectf* result)
{
    GUIClip::State* state = GUIClip::GetState();
    *result = state != NULL ? state->visibleRect : Rectf();
}

void Event_CopyInternal(MonoObject* source, MonoObject* destination)
{
    InputEvent* from = GetManagedEventRecord(source);
    InputEvent* to = GetManagedEventRecord(destination);
    // Both records are looked up before anything is written, so a failure leaves the destination
    // unchanged. If both are missing, the source is the one reported.
    if (from == NULL || to == NULL)
    {
        RaiseNullExceptionObject(from == NULL ? source : destination);
        return;
    }
    *to = *from;
}

// Swaps one native string for another. The caller gives up the old pointer and must store the
// returned one in its place. A null text still releases the old string and gives null, so the same
// call also serves to clear it.
void* Event_ConvertStringToCString(void* old, MonoString* text)
{
    // The finalizer lets go of the old text too: it is freed on the main thread.
    ReleaseOnMainThread([](void* record) { FreeEventString(static_cast<char*>(record)); }, old);
    if (text == NULL)
        return NULL;
    // The duplicate is needed because c_str() points into a temporary that is gone when this
    // statement ends.
    return DuplicateEventString(ScriptingStringToStdString(text).c_str());
}

MonoString* Event_ConvertCStringToString(void* text)
{
    // The managed string is a copy; the native text stays with its owner and is not freed here.
    return text != NULL ? mono_string_new(mono_domain_get(), static_cast<const char*>(text)) : NULL;
}

// Native code reads a managed Event as an InputEvent, so the size and field offsets of the two
// have to agree. A missing class ends the check at once; later mismatches are logged one by one
// and the check goes on, so a single run reports them together.
bool CheckGUIEventLayout(MonoImage* engineImage)
{
    const std::string label = "Record type layout check: ";
    MonoClass* klass = engineImage != NULL ? mono_class_from_name(engineImage, "VornaEngine", "Event") : NULL;
    if (klass == NULL)
    {
        ErrorString(label + "VornaEngine.Event is missing");
        return false;
    }
    bool matches = true;
    // The runtime's instance size includes the object header, which InputEvent does not have. With
    // a 16-byte header, a reported 72 bytes compare as 56.
    const int size = mono_class_instance_size(klass) - int(sizeof(MonoObject));
    if (size != int(sizeof(InputEvent)))
    {
        ErrorString(label + "VornaEngine.Event is " + std::to_string(size) + " bytes, the engine's " + std::to_string(sizeof(InputEvent)));
        matches = false;
    }
    for (const EventField& field : kEventFields)
    {
        MonoClassField* managed = mono_class_get_field_from_name(klass, field.name);
        if (managed == NULL)
        {
            ErrorString(label + "VornaEngine.Event has no field " + field.name);
            matches = false;
            // There is no offset to compare for a missing field, so the loop moves on to the next
            // entry.
            continue;
        }
        // Managed offsets also count the header, so a field reported at 24 is compared as 8 with a
        // 16-byte header. Signed arithmetic keeps an offset smaller than the header negative
        // instead of wrapping to a huge number.
        const long offset = long(mono_field_get_offset(managed)) - long(sizeof(MonoObject));
        if (offset != long(field.offset))
        {
            ErrorString(label + "VornaEngine.Event." + field.name + " is at " + std::to_string(offset) + ", the engine's at " + std::to_string(field.offset));
            matches = false;
        }
    }
    return matches;
}

namespace
{
// Entry i names the managed field that fills the native states[i], so the order here has to follow
// the native numbering.
const char* const kStateFieldNames[GUIStyle::kStateCount] = { "m_Normal", "m_Hover", "m_Active", "m_Focused",
                                                              "m_OnNormal", "m_OnHover", "m_OnActive", "m_OnFocused" };
// The managed offsets in native block order: border, margin, padding, overflow.
const char* const kOffsetFieldNames[4] = { "m_Border", "m_Margin", "m_Padding", "m_Overflow" };
// Internal_ApplyToCache uses fixed indices into this order: 0 left, 1 right, 2 top, 3 bottom.
const char* const kRectOffsetFieldNames[4] = { "m_Left", "m_Right", "m_Top", "m_Bottom" };

// A null class or an unknown name gives null, which ReadField takes as nothing to read. A field
// missing from the managed class therefore causes no failure.
MonoClassField* FieldOf(MonoClass* klass, const char* name)
{
    return klass != NULL ? mono_class_get_field_from_name(klass, name) : NULL;
}

// T must have the size of the managed field, because the runtime writes the field's full width to
// the address. When the object or the field is null the value keeps what it held, so callers set
// their default beforehand.
template<class T>
void ReadField(MonoObject* object, MonoClassField* field, T& value)
{
    if (object != NULL && field != NULL)
        mono_field_get_value(object, field, &value);
}

// The managed style's fields, looked up once by name.
struct ManagedStyleFields
{
    // Also the cache key: StyleFieldsOf compares it with the class of the style at hand.
    MonoClass* klass = NULL;
    MonoClassField* states[GUIStyle::kStateCount] = {};
    MonoClassField* offsets[4] = {};
    MonoClassField* font = NULL;
    MonoClassField* imagePosition = NULL;
    MonoClassField* alignment = NULL;
    MonoClassField* wordWrap = NULL;
    MonoClassField* clipping = NULL;
    MonoClassField* contentOffset = NULL;
    MonoClassField* clipOffset = NULL;
    MonoClassField* fixedWidth = NULL;
    MonoClassField* fixedHeight = NULL;
    MonoClassField* fontSize = NULL;
    MonoClassField* fontStyle = NULL;
    // The nested classes are not looked up by name; Fill derives them from the declared types of
    // the fields that hold them.
    MonoClass* stateClass = NULL;
    MonoClassField* background = NULL;
    MonoClassField* textColor = NULL;
    MonoClass* offsetClass = NULL;
    MonoClassField* offsetValues[4] = {};

    // Assigns every member anew, null where a lookup fails, so nothing found for an earlier class
    // remains after a refill.
    void Fill(MonoClass* styleClass)
    {
        klass = styleClass;
        for (int i = 0; i < GUIStyle::kStateCount; i++)
            states[i] = FieldOf(klass, kStateFieldNames[i]);
        for (int i = 0; i < 4; i++)
            offsets[i] = FieldOf(klass, kOffsetFieldNames[i]);
        font = FieldOf(klass, "m_Font");
        imagePosition = FieldOf(klass, "m_ImagePosition");
        alignment = FieldOf(klass, "m_Alignment");
        wordWrap = FieldOf(klass, "m_WordWrap");
        clipping = FieldOf(klass, "m_Clipping");
        contentOffset = FieldOf(klass, "m_ContentOffset");
        clipOffset = FieldOf(klass, "m_ClipOffset");
        fixedWidth = FieldOf(klass, "m_FixedWidth");
        fixedHeight = FieldOf(klass, "m_FixedHeight");
        fontSize = FieldOf(klass, "m_FontSize");
        fontStyle = FieldOf(klass, "m_FontStyle");
        // The declared type of the first state field stands for all of them, so background and
        // textColor can be read from any state only while the states share that class.
        stateClass = states[0] != NULL ? mono_class_from_mono_type(mono_field_get_type(states[0])) : NULL;
        background = FieldOf(stateClass, "m_Background");
        textColor = FieldOf(stateClass, "m_TextColor");
        // The same holds for the four offset blocks, whose class comes from the border field.
        offsetClass = offsets[0] != NULL ? mono_class_from_mono_type(mono_field_get_type(offsets[0])) : NULL;
        for (int i = 0; i < 4; i++)
            offsetValues[i] = FieldOf(offsetClass, kRectOffsetFieldNames[i]);
    }
};

// Keeps the fields of one class at a time. Styles of the same class reuse them, and a different
// class pointer causes a refill. The returned reference is to this shared copy, so it describes
// the class of the latest style passed in.
ManagedStyleFields& StyleFieldsOf(MonoObject* style)
{
    static ManagedStyleFields s_Fields;
    MonoClass* klass = mono_object_get_class(style);
    if (s_Fields.klass != klass)
        s_Fields.Fill(klass);
    return s_Fields;
}

// The record of a managed style; null, with NullReferenceException pending, for one made without its constructor.
GUIStyle* StyleRecordOrRaise(void* record)
{
    if (record == NULL)
        RaiseSystemException("NullReferenceException", "%s", "The GUIStyle has no engine record: it was made without its constructor");
    return static_cast<GUIStyle*>(record);
}

Texture* TextureOf(MonoObject* image)
{
    return ScriptingWrapperToObject<Texture>(image);
}
} // namespace

void GUIStyle_Init(MonoObject* self)
{
    if (self == NULL)
    {
        RaiseNullExceptionObject(self);
        return;
    }
    // The managed object holds the pointer to the new style from here on, and GUIStyle_Cleanup is
    // the matching release.
    SetValueWrapperPointer(self, new GUIStyle());
}

// Runs from the finalizer: the style is freed on the main thread.
void GUIStyle_Cleanup(MonoObject* self)
{
    // Null is ignored here, where Init raises: a finalizer has no script caller to receive the
    // exception.
    if (self == NULL)
        return;
    GUIStyle* style = static_cast<GUIStyle*>(GetValueWrapperPointer(self));
    // Cleared before the style is given up, so the managed object no longer points at it and a
    // second cleanup does not find the same style again.
    SetValueWrapperPointer(self, NULL);
    DeleteOnMainThread(style);
}

// Measuring and drawing read the native record, so a change to the managed fields takes effect
// there after this has run. Nested objects are followed one level down, into the states and the
// offset blocks.
void GUIStyle_Internal_ApplyToCache(MonoObject* self)
{
    if (self == NULL)
    {
        RaiseNullExceptionObject(self);
        return;
    }
    GUIStyle* style = StyleRecordOrRaise(GetValueWrapperPointer(self));
    if (style == NULL)
        return;
    const ManagedStyleFields& fields = StyleFieldsOf(self);
    for (int i = 0; i < GUIStyle::kStateCount; i++)
    {
        // Both references start as null on each pass, so a state without an object does not pick
        // up the background of the state before it.
        MonoObject* state = NULL;
        ReadField(self, fields.states[i], state);
        MonoObject* background = NULL;
        ReadField(state, fields.background, background);
        // An instance ID is stored and not a pointer, so a texture destroyed later leaves nothing
        // dangling in the style.
        style->states[i].background = GetScriptingWrapperInstanceID(background);
        // With no state object the native colour stays as it was, while the background ID above is
        // written in either case.
        ReadField(state, fields.textColor, style->states[i].textColor);
    }
    // The order has to match kOffsetFieldNames: index 2 is m_Padding there and padding here.
    RectOffset* blocks[4] = { &style->border, &style->margin, &style->padding, &style->overflow };
    for (int i = 0; i < 4; i++)
    {
        MonoObject* offset = NULL;
        ReadField(self, fields.offsets[i], offset);
        // A null offset object leaves all four native sides as they were.
        ReadField(offset, fields.offsetValues[0], blocks[i]->left);
        ReadField(offset, fields.offsetValues[1], blocks[i]->right);
        ReadField(offset, fields.offsetValues[2], blocks[i]->top);
        ReadField(offset, fields.offsetValues[3], blocks[i]->bottom);
    }
    MonoObject* font = NULL;
    ReadField(self, fields.font, font);
    // The font is held by ID for the same reason as the backgrounds.
    style->font = GetScriptingWrapperInstanceID(font);
    // This and the other direct reads write straight into the native members, whose sizes must
    // equal those of the managed fields.
    ReadField(self, fields.imagePosition, style->imagePosition);
    ReadField(self, fields.alignment, style->alignment);
    // The runtime writes a managed bool as one byte, so it is read into a MonoBoolean and then
    // turned into a C++ bool. If the field is not found this becomes false, whereas the fields
    // read directly keep their native value.
    MonoBoolean wordWrap = 0;
    ReadField(self, fields.wordWrap, wordWrap);
    style->wordWrap = wordWrap != 0;
    ReadField(self, fields.clipping, style->clipping);
    ReadField(self, fields.contentOffset, style->contentOffset);
    ReadField(self, fields.clipOffset, style->clipOffset);
    ReadField(self, fields.fixedWidth, style->fixedWidth);
    ReadField(self, fields.fixedHeight, style->fixedHeight);
    ReadField(self, fields.fontSize, style->fontSize);
    ReadField(self, fields.fontStyle, style->fontStyle);
}

void GUIStyle_SetDefaultFont(MonoObject* font)
{
    GUIStyleGlobals::SetDefaultFont(ScriptingWrapperToObject<Font>(font));
}

// The record is the native pointer itself, passed by the managed side, so no managed object is
// looked at. The measuring and drawing calls below work the same way and do nothing further when
// it is null.
float GUIStyle_Internal_GetLineHeight(void* record)
{
    GUIStyle* style = StyleRecordOrRaise(record);
    return style != NULL ? style->GetLineHeight() : 0.0f;
}

void GUIStyle_Internal_CalcSize(void* record, MonoString* text, MonoObject* image, Vector2f* result)
{
    GUIStyle* style = StyleRecordOrRaise(record);
    // The converted text is a temporary that lives until this statement ends, so the style can use
    // it during the call but must not keep a pointer into it.
    if (style != NULL && result != NULL)
        *result = style->CalcSize(UTF16String(text), TextureOf(image));
}

float GUIStyle_Internal_CalcHeight(void* record, MonoString* text, MonoObject* image, float width)
{
    GUIStyle* style = StyleRecordOrRaise(record);
    return style != NULL ? style->CalcHeight(UTF16String(text), TextureOf(image), width) : 0.0f;
}

void GUIStyle_Internal_CalcMinMaxWidth(void* record, MonoString* text, MonoObject* image, float* minWidth, float* maxWidth)
{
    GUIStyle* style = StyleRecordOrRaise(record);
    // Both outputs are written together or not at all.
    if (style == NULL || minWidth == NULL || maxWidth == NULL)
        return;
    style->CalcMinMaxWidth(UTF16String(text), TextureOf(image), *minWidth, *maxWidth);
}

int GUIStyle_INTERNAL_CALL_Internal_GetCursorStringIndex(void* record, const Rectf* position, MonoString* text, MonoObject* image, const Vector2f* point)
{
    GUIStyle* style = StyleRecordOrRaise(record);
    // As with the other getters, the 0 only accompanies a pending exception.
    return style != NULL ? style->GetCursorStringIndex(*position, UTF16String(text), TextureOf(image), *point) : 0;
}

void GUIStyle_INTERNAL_CALL_Internal_GetCursorPixelPosition(void* record, const Rectf* position, MonoString* text, MonoObject* image, int index, Vector2f* result)
{
    GUIStyle* style = StyleRecordOrRaise(record);
    if (style != NULL && result != NULL)
        *result = style->GetCursorPixelPosition(*position, UTF16String(text), TextureOf(image), index);
}

void GUIStyle_Internal_Draw(const GUIStyleDrawArguments* arguments, MonoString* text, MonoBoolean hover, MonoBoolean active, MonoBoolean on,
                            MonoBoolean keyboardFocus)
{
    GUIStyle* style = StyleRecordOrRaise(arguments->style);
    if (style == NULL)
        return;
    // The four numbers are x, y, width and height: 10, 20, 100, 30 covers 10 to 110 across and 20
    // to 50 down.
    const float* p = arguments->position;
    style->Draw(Rectf(p[0], p[1], p[2], p[3]), UTF16String(text), TextureOf(arguments->image), ScriptingBoolToBool(hover),
                ScriptingBoolToBool(active), ScriptingBoolToBool(on), ScriptingBoolToBool(keyboardFocus));
}

void GUIStyle_Internal_DrawWithTextSelection(const GUIStyleSelectionArguments* arguments, MonoString* text, MonoBoolean hover, MonoBoolean active,
                                             MonoBoolean on, MonoBoolean keyboardFocus, MonoBoolean composition)
{
    GUIStyle* style = StyleRecordOrRaise(arguments->style);
    if (style == NULL)
        return;
    const float* p = arguments->position;
    // Both colours arrive as four floats in the order red, green, blue, alpha.
    const float* cursor = arguments->cursorColor;
    const float* selection = arguments->selectionColor;
    style->DrawWithTextSelection(Rectf(p[0], p[1], p[2], p[3]), UTF16String(text), TextureOf(arguments->image), ScriptingBoolToBool(hover),
                                 ScriptingBoolToBool(active), ScriptingBoolToBool(on), ScriptingBoolToBool(keyboardFocus),
                                 ScriptingBoolToBool(composition), arguments->first, arguments->last,
                                 ColorRGBAf(cursor[0], cursor[1], cursor[2], cursor[3]),
                                 ColorRGBAf(selection[0], selection[1], selection[2], selection[3]));
}

void GUIStyle_INTERNAL_CALL_Internal_DrawCursor(void* record, const Rectf* position, MonoString* text, MonoObject* image, int index,
                                                const ColorRGBAf* cursorColor)
{
    GUIStyle* style = StyleRecordOrRaise(record);
    if (style != NULL)
        style->DrawCursor(*position, UTF16String(text), TextureOf(image), index, *cursorColor);
}

float GUIStyle_Internal_GetCursorFlashOffset()
{
    GUIEventManager* manager = GetGUIEventManagerPtr();
    // The offset is the time of the last input, so it moves on with new input and is not a
    // constant.
    return manager != NULL ? manager->GetLastInputTime() : 0.0f;
}

MonoBoolean GUIStyle_Internal_AnyTouchesOnScreen()
{
    GUIEventManager* manager = GetGUIEventManagerPtr();
    // Touches are judged by mouse button state: a button held down counts as a touch.
    return BoolToScriptingBool(manager != NULL && manager->AnyMouseButtonDown());
}

float GUISettings_Internal_GetCursorFlashSpeed()
{
    return 2.0f;
}

void GUI_INTERNAL_CALL_Internal_UpdateColors(const ColorRGBAf* color, const ColorRGBAf* backgroundColor, const ColorRGBAf* contentColor)
{
    // The three tints are globals and not part of a style, so they affect whichever style is drawn
    // next, until the next update.
    GUIStyleGlobals::SetColor(*color);
    GUIStyleGlobals::SetBackgroundColor(*backgroundColor);
    GUIStyleGlobals::SetContentColor(*contentColor);
}

MonoObject* GUIUtility_Internal_LoadSkin(int skinIndex)
{
    static PPtr<Object> s_Skins[3];
    // The slot refers to the skin without keeping it alive. Once the skin is gone it resolves to
    // null, and the next call loads it again.
    if (s_Skins[0].Resolve() == NULL)
    {
        EngineSetupHooks& hooks = GetEngineSetupHooks();
        Object* skin = NULL;
        // Without the hook the slot stays empty, and a later call tries again.
        if (hooks.getBuiltinResource != NULL)
        {
            // The skin's fields are read through its script, so the script comes first.
            hooks.getBuiltinResource(MonoScript::GetClassIDStatic(), "GUISkin");
            skin = hooks.getBuiltinResource(MonoBehaviour::GetClassIDStatic(), "GameSkin/GameSkin.guiskin");
        }
        s_Skins[0] = skin;
    }
    // Slot 0 is the one loaded above; the check keeps other indices inside the array of three.
    if (skinIndex < 0 || skinIndex > 2)
        return NULL;
    Object* skin = s_Skins[skinIndex].Resolve();
    // The cast below checks nothing at run time, so the class ID is tested first and an object of
    // another kind gives null.
    if (skin == NULL || !skin->DerivesFromClassID(MonoBehaviour::GetClassIDStatic()))
        return NULL;
    return static_cast<MonoBehaviour*>(skin)->GetInstance();
}
