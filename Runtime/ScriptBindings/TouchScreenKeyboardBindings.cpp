#include "Runtime/ExportGenerated/HandheldGizmosLODBindings.h"

#include "PlatformDependent/iPhonePlayer/Input/KeyboardDelegate.h"
#include "Runtime/Export/BindingUtility.h"
#include "Runtime/Math/Rect.h"
#include "Runtime/Threads/MainThreadRelease.h"
#include "Runtime/Threads/Thread.h"

namespace
{
TouchScreenKeyboardData* KeyboardOf(MonoObject* self)
{
    ProcessPendingTouchScreenKeyboardReleases();
    return static_cast<TouchScreenKeyboardData*>(GetValueWrapperPointer(self));
}
}

void ProcessPendingTouchScreenKeyboardReleases()
{
    if (Thread::IsCurrentThread(Thread::mainThreadId))
        ProcessMainThreadReleases();
}

void TouchScreenKeyboard_InternalConstructorHelper(MonoObject* self, TouchScreenKeyboardConstructorArguments arguments)
{
    ProcessPendingTouchScreenKeyboardReleases();
    TouchScreenKeyboardData* data = CreateTouchScreenKeyboard(
        ScriptingStringToStdString(arguments.text), ScriptingStringToStdString(arguments.textPlaceholder),
        int(arguments.keyboardType), arguments.autocorrection != 0, arguments.multiline != 0, arguments.secure != 0,
        arguments.alert != 0);
    SetValueWrapperPointer(self, data);
}

void TouchScreenKeyboard_Destroy(MonoObject* self)
{
    TouchScreenKeyboardData* data = static_cast<TouchScreenKeyboardData*>(GetValueWrapperPointer(self));
    if (data == nullptr)
        return;
    SetValueWrapperPointer(self, nullptr);
    ProcessPendingTouchScreenKeyboardReleases();
    ReleaseOnMainThread([](void* record) { DestroyTouchScreenKeyboard(static_cast<TouchScreenKeyboardData*>(record)); }, data);
}

MonoString* TouchScreenKeyboard_get_text(MonoObject* self)
{
    return ScriptingStringFromStdString(GetTouchScreenKeyboardText(KeyboardOf(self)));
}

void TouchScreenKeyboard_set_text(MonoObject* self, MonoString* text)
{
    SetTouchScreenKeyboardText(KeyboardOf(self), ScriptingStringToStdString(text));
}

MonoBoolean TouchScreenKeyboard_get_active(MonoObject* self)
{
    return BoolToScriptingBool(GetTouchScreenKeyboardActive(KeyboardOf(self)));
}

void TouchScreenKeyboard_set_active(MonoObject* self, MonoBoolean active)
{
    SetTouchScreenKeyboardActive(KeyboardOf(self), ScriptingBoolToBool(active));
}

MonoBoolean TouchScreenKeyboard_get_done(MonoObject* self)
{
    return BoolToScriptingBool(GetTouchScreenKeyboardDone(KeyboardOf(self)));
}

int TouchScreenKeyboard_get_caret(MonoObject* self)
{
    return GetTouchScreenKeyboardCaret(KeyboardOf(self));
}
