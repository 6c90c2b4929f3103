#pragma once

#include <mono/utils/mono-publib.h>

#include "Runtime/Mono/MonoTypes.h"

struct ColorRGBAf;
struct Rectf;
struct Vector2f;
class Matrix4x4f;

// Native side of the internal calls of the event road of the immediate-mode GUI: GUI depth and
// clip texture, GUIUtility's state, the control-ID lists, the clip stack and the Event record.
// Calls taking an Event copy its record in, run on the copy and copy it back.

int GUI_get_depth();
void GUI_set_depth(int depth);
void GUI_InitializeGUIClipTexture();
MonoBoolean GUI_get_usePageScrollbars();
void GUI_InternalRepaintEditorWindow();

void IDList_ResetIdx(void* list);
int IDList_CalculateNextFromHintList(void* list, int hint);
void IDList_Internal_SkipToControlID(void* list, int id);

MonoBoolean GUIUtility_get_textFieldInput();
void GUIUtility_set_textFieldInput(MonoBoolean value);
void GUIUtility_SetKeyboardScriptInstanceID(int instanceID);
MonoBoolean GUIUtility_CurrentScriptHasKeyboardFocus();
void GUIUtility_SetMouseUsed(MonoBoolean used);
MonoBoolean GUIUtility_GetMouseUsed();
int GUIUtility_GetKeyboardDirection();
void GUIUtility_SetKeyboardDirection(int direction);
void GUIUtility_SetHasKeyboardControl(MonoBoolean value);
void GUIUtility_SetDidGUIWindowsEatLastEvent(MonoBoolean ate);
MonoObject* GUIUtility_GetInGameWindowsIDList();
// The game skin of the built-in resources at index 0; null for an index outside 0-2 or without a skin.
MonoObject* GUIUtility_Internal_LoadSkin(int skinIndex);
MonoString* GUIUtility_get_systemCopyBuffer();
void GUIUtility_set_systemCopyBuffer(MonoString* text);
void GUIUtility_Internal_ExitGUI();
void GUIUtility_UpdateUndoName();

void GUIClip_Begin(MonoObject* event, int type);
void GUIClip_End(int type);
void GUIClip_EndThroughException();
void GUIClip_INTERNAL_CALL_Push(MonoObject* event, int type, const Rectf* rect, const Vector2f* scrollOffset, const Vector2f* renderOffset, MonoBoolean resetOffset);
void GUIClip_Pop(MonoObject* event, int type);
void GUIClip_Reapply(MonoObject* event, int type);
void GUIClip_INTERNAL_CALL_SetMatrix(MonoObject* event, int type, const Matrix4x4f* matrix);
Matrix4x4f GUIClip_GetMatrix();
MonoBoolean GUIClip_get_enabled();
void GUIClip_set_enabled(MonoBoolean enabled);
void GUIClip_INTERNAL_GetAbsoluteMousePosition(Vector2f* result);
void GUIClip_INTERNAL_CALL_SetAbsoluteMousePosition(const Vector2f* position);
void GUIClip_INTERNAL_CALL_SetAbsoluteGUIScroll(const Vector2f* scroll);
void GUIClip_INTERNAL_CALL_SetGUIClipRect(const Rectf* rect);
Rectf GUIClip_get_visibleRect();
Rectf GUIClip_get_topmostRect();
Rectf GUIClip_INTERNAL_CALL_Clip_Rect_icall(const Rectf* rect);
Rectf GUIClip_INTERNAL_CALL_Unclip_Rect_icall(const Rectf* rect);
Vector2f GUIClip_INTERNAL_CALL_Clip_Vector2_icall(const Vector2f* point);
Vector2f GUIClip_INTERNAL_CALL_Unclip_Vector2_icall(const Vector2f* point);

void Event_CopyInternal(MonoObject* source, MonoObject* destination);
// Frees the old string; a null text gives null.
void* Event_ConvertStringToCString(void* old, MonoString* text);
MonoString* Event_ConvertCStringToString(void* text);

void GUI_Internal_SetEnabled(MonoBoolean enabled);
MonoObject* GUI_get_blendMaterial();
MonoObject* GUI_get_blitMaterial();
void GUI_INTERNAL_CALL_Internal_UpdateColors(const ColorRGBAf* color, const ColorRGBAf* backgroundColor, const ColorRGBAf* contentColor);

// The managed style's engine record is the pointer in its first field.
void GUIStyle_Init(MonoObject* self);
void GUIStyle_Cleanup(MonoObject* self);
void GUIStyle_Internal_ApplyToCache(MonoObject* self);
void GUIStyle_SetDefaultFont(MonoObject* font);
float GUIStyle_Internal_GetLineHeight(void* style);
void GUIStyle_Internal_CalcSize(void* style, MonoString* text, MonoObject* image, Vector2f* result);
float GUIStyle_Internal_CalcHeight(void* style, MonoString* text, MonoObject* image, float width);
void GUIStyle_Internal_CalcMinMaxWidth(void* style, MonoString* text, MonoObject* image, float* minWidth, float* maxWidth);
int GUIStyle_INTERNAL_CALL_Internal_GetCursorStringIndex(void* style, const Rectf* position, MonoString* text, MonoObject* image, const Vector2f* point);
void GUIStyle_INTERNAL_CALL_Internal_GetCursorPixelPosition(void* style, const Rectf* position, MonoString* text, MonoObject* image, int index, Vector2f* result);
// The managed draw records, laid out as the managed structs are.
struct GUIStyleDrawArguments
{
    MonoObject* image;
    void* style;
    float position[4];
};
struct GUIStyleSelectionArguments
{
    void* style;
    MonoObject* image;
    float position[4];
    int first;
    int last;
    float cursorColor[4];
    float selectionColor[4];
};
void GUIStyle_Internal_Draw(const GUIStyleDrawArguments* arguments, MonoString* text, MonoBoolean hover, MonoBoolean active, MonoBoolean on,
                            MonoBoolean keyboardFocus);
void GUIStyle_Internal_DrawWithTextSelection(const GUIStyleSelectionArguments* arguments, MonoString* text, MonoBoolean hover, MonoBoolean active,
                                             MonoBoolean on, MonoBoolean keyboardFocus, MonoBoolean composition);
void GUIStyle_INTERNAL_CALL_Internal_DrawCursor(void* style, const Rectf* position, MonoString* text, MonoObject* image, int index,
                                                const ColorRGBAf* cursorColor);
float GUIStyle_Internal_GetCursorFlashOffset();
MonoBoolean GUIStyle_Internal_AnyTouchesOnScreen();
float GUISettings_Internal_GetCursorFlashSpeed();

// The managed Event has the record's layout after its header; false (logged) when it has not.
bool CheckGUIEventLayout(MonoImage* engineImage);
