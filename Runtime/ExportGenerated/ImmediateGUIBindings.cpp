/*
 * Connects the managed immediate-mode GUI to the engine's event manager, input manager, control-ID
 * lists and clip stack. Most functions fetch the current engine object, convert booleans or
 * strings and forward the call. Clip operations that may change the event go through one helper
 * that works on a copy of the event's record and writes it back afterwards. That sharing of
 * records depends on the managed Event and InputEvent having the same layout, which
 * CheckGUIEventLayout compares field by field.
 */
#include "Runtime/ExportGenerated/ImmediateGUIBindings.h"

#include <stddef.h>

#include <string>

#include "Runtime/ExportGenerated/BindingUtility.h"
#include "Runtime/GUI/GUIClip.h"
#include "Runtime/GUI/GUIEventManager.h"
#include "Runtime/GUI/GUISetup.h"
#include "Runtime/GUI/IDList.h"
#include "Runtime/GUI/InputEvent.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Rect.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
// Keeps the text between the setter and getter of systemCopyBuffer. It is native storage, so no
// managed string has to be kept alive for it.
std::string s_SystemCopyBuffer;

// The event's record is copied out, changed by the operation and copied back.
template<class Operation>
void WithEventCopy(MonoObject* event, Operation operation)
{
    InputEvent* record = GetManagedEventRecord(event);
    if (record == NULL)
    {
        InputEvent none;
        operation(none);
        return;
    }
    // The record is written back after the operation returns, through the pointer fetched above,
    // so an operation must not free or replace the event's record.
    InputEvent local(*record);
    operation(local);
    *record = local;
}

// Turns the opaque pointer held by the script into a list, and raises with the caller's message
// when there is none. Callers also test the result for null, so they do not rely on the raise to
// end the call.
IDList* ListOrRaise(void* record, const char* message)
{
    IDList* list = IDListFromRecord(record);
    if (list == NULL)
        RaiseSystemException("NullReferenceException", "%s", message);
    return list;
}

// Pairs a managed field name with the byte offset of its native counterpart, counted from the
// start of InputEvent.
struct EventField
{
    const char* name;
    size_t offset;
};

// The names are looked up as strings in the managed class, so renaming a field there needs the
// same change here. A field added to InputEvent needs its own row to have its offset compared.
const EventField kEventFields[] = {
    { "m_Type", offsetof(InputEvent, type) }, { "m_MousePosition", offsetof(InputEvent, mousePosition) },
    { "m_Delta", offsetof(InputEvent, delta) }, { "m_Button", offsetof(InputEvent, button) },
    { "m_Modifiers", offsetof(InputEvent, modifiers) }, { "m_Pressure", offsetof(InputEvent, pressure) },
    { "m_ClickCount", offsetof(InputEvent, clickCount) }, { "m_Character", offsetof(InputEvent, character) },
    { "m_KeyCode", offsetof(InputEvent, keyCode) }, { "m_CommandName", offsetof(InputEvent, commandName) },
};
} // namespace

// Without an event manager the depth reads 0 and setting it does nothing. The GUIUtility functions
// below that use the manager follow the same rule, with false for flags.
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

void GUI_InitializeGUIClipTexture()
{
    GUIClip::InitializeGUIClipTexture();
}

void IDList_ResetIdx(void* list)
{
    if (IDList* ids = ListOrRaise(list, "ResetIDx accessing GUI state from destroyed monobehaviour"))
        ids->ResetIdx();
}

int IDList_CalculateNextFromHintList(void* list, int hint)
{
    IDList* ids = ListOrRaise(list, "CalculateNextFromHintList accessing GUI state from destroyed monobehaviour");
    // With no list the result is 0, so the caller still gets a defined number.
    return ids != NULL ? ids->CalculateNextFromHintList(hint) : 0;
}

void IDList_Internal_SkipToControlID(void* list, int id)
{
    if (IDList* ids = ListOrRaise(list, "SkipToControlID accessing GUI state from destroyed monobehaviour"))
        ids->SkipToControlID(id);
}

MonoBoolean GUIUtility_get_textFieldInput()
{
    // This flag lives in the input manager and not in the GUI event manager, unlike the keyboard
    // and mouse state below.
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
    // Each read creates a new managed string, so two reads give equal but separate objects.
    return mono_string_new(mono_domain_get(), s_SystemCopyBuffer.c_str());
}

void GUIUtility_set_systemCopyBuffer(MonoString* text)
{
    // Null clears the buffer, so a later read gives an empty string and not null.
    s_SystemCopyBuffer = text != NULL ? ScriptingStringToStdString(text) : std::string();
}

// Neither this function nor UpdateUndoName has native work to do; the empty bodies give the
// managed calls a target.
void GUIUtility_Internal_ExitGUI()
{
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
    // Ending takes no event, so the copy and write-back of Begin, Push and Pop are not needed.
    GUIClip::End(type);
}

void GUIClip_EndThroughException()
{
    GUIClip::EndThroughException();
}

void GUIClip_INTERNAL_CALL_Push(MonoObject* event, int type, const Rectf* rect, const Vector2f* scrollOffset, const Vector2f* renderOffset, MonoBoolean resetOffset)
{
    // Capturing by reference is fine because the helper runs the lambda before it returns, while
    // the arguments are still alive.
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
    WithEventCopy(event, [&](InputEvent& copy) { GUIClip::SetMatrix(copy, type, *matrix); });
}

Matrix4x4f GUIClip_GetMatrix()
{
    return GUIClip::GetMatrix();
}

MonoBoolean GUIClip_get_enabled()
{
    // The clip state can be absent. The accessors that read it directly then give false, a zero
    // position or a default rectangle, and the setters drop the value.
    GUIClip::State* state = GUIClip::GetState();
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

void GUIClip_INTERNAL_CALL_SetGUIClipRect(const Rectf* rect)
{
    GUIClip::SetGUIClipRect(*rect);
}

Rectf GUIClip_get_visibleRect()
{
    GUIClip::State* state = GUIClip::GetState();
    return state != NULL ? state->visibleRect : Rectf();
}

Rectf GUIClip_get_topmostRect()
{
    return GUIClip::GetTopRect();
}

Rectf GUIClip_INTERNAL_CALL_Clip_Rect_icall(const Rectf* rect)
{
    // Clip and Unclip are overloaded on the argument type, so the rectangle and point entry points
    // differ just in what they dereference.
    return GUIClip::Clip(*rect);
}

Rectf GUIClip_INTERNAL_CALL_Unclip_Rect_icall(const Rectf* rect)
{
    return GUIClip::Unclip(*rect);
}

Vector2f GUIClip_INTERNAL_CALL_Clip_Vector2_icall(const Vector2f* point)
{
    return GUIClip::Clip(*point);
}

Vector2f GUIClip_INTERNAL_CALL_Unclip_Vector2_icall(const Vector2f* point)
{
    return GUIClip::Unclip(*point);
}

void Event_CopyInternal(MonoObject* source, MonoObject* destination)
{
    InputEvent* from = GetManagedEventRecord(source);
    InputEvent* to = GetManagedEventRecord(destination);
    if (from == NULL || to == NULL)
    {
        // When both events lack a record, the source is the one reported. Nothing is copied in
        // either case.
        RaiseNullExceptionObject(from == NULL ? source : destination);
        return;
    }
    *to = *from;
}

void* Event_ConvertStringToCString(void* old, MonoString* text)
{
    // The old string is released first, even when the new text is null, so the caller must replace
    // its stored pointer with the result.
    FreeEventString(static_cast<char*>(old));
    if (text == NULL)
        return NULL;
    // The converted std::string dies at the end of this statement, so the result has to be a copy
    // of its own. It is released when it comes back as the old string of a later call.
    return DuplicateEventString(ScriptingStringToStdString(text).c_str());
}

MonoString* Event_ConvertCStringToString(void* text)
{
    // The native string is read but not freed; it stays with its holder.
    return text != NULL ? mono_string_new(mono_domain_get(), static_cast<const char*>(text)) : NULL;
}

// Reports every mismatch it finds before returning false, so one run shows all differing fields. A
// missing class ends the check at once, since nothing can be compared.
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
    // Mono's instance size includes the object header, while InputEvent has none. With a 16-byte
    // header, an instance of 72 bytes has 56 bytes to compare.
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
            // A missing field has no offset to compare, so the loop moves on to the next row.
            continue;
        }
        // Field offsets are also counted from the object header: with a 16-byte header, a field at
        // 24 lies at 8 in the record. The signed types let a negative difference show up as such.
        const long offset = long(mono_field_get_offset(managed)) - long(sizeof(MonoObject));
        if (offset != long(field.offset))
        {
            ErrorString(label + "VornaEngine.Event." + field.name + " is at " + std::to_string(offset) + ", the engine's at " + std::to_string(field.offset));
            matches = false;
        }
    }
    return matches;
}
