#include "Runtime/ExportGenerated/iOSServicesBindings.h"

#include "Runtime/DeviceInfo/DeviceInfo.h"
#include "Runtime/Export/BindingUtility.h"
#include "Runtime/Export/TimeRandomInputBindings.h"
#include "Runtime/ExportGenerated/HandheldGizmosLODBindings.h"
#include "Runtime/Input/DeviceInput.h"
#include "Runtime/Math/Rect.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Screen/ScreenManager.h"

MonoString* iPhoneSettings_get_name() { return ScriptingStringFromStdString(GetDeviceName()); }
MonoString* iPhoneSettings_get_model() { return ScriptingStringFromStdString(GetDeviceModel()); }
MonoString* iPhoneSettings_get_systemName() { return ScriptingStringFromStdString(GetSystemName()); }
MonoString* iPhoneSettings_get_systemVersion() { return ScriptingStringFromStdString(GetSystemVersion()); }
MonoString* iPhoneSettings_get_uniqueIdentifier() { return ScriptingStringFromStdString(GetDeviceUniqueIdentifier()); }
MonoBoolean iPhoneSettings_get_screenCanDarken() { return BoolToScriptingBool(GetScreenCanDarken()); }
void iPhoneSettings_set_screenCanDarken(MonoBoolean value) { SetScreenCanDarken(ScriptingBoolToBool(value)); }

int iPhoneSettings_get_screenOrientation()
{
    ScreenManager* screen = GetScreenManagerPtr();
    return screen != NULL ? screen->GetScreenOrientation() : 0;
}

// The orientation setting start-up fills from the player settings; the shell serves it after a frame.
void iPhoneSettings_set_screenOrientation(int orientation)
{
    if (ScreenManager* screen = GetScreenManagerPtr())
        screen->SetRequestedOrientation(orientation);
}

MonoBoolean iPhoneSettings_get_verticalOrientation()
{
    return BoolToScriptingBool(iPhoneSettings_get_screenOrientation() == 1);
}

void iPhoneSettings_set_verticalOrientation(MonoBoolean value)
{
    iPhoneSettings_set_screenOrientation(ScriptingBoolToBool(value) ? 1 : 3);
}

MonoBoolean iPhoneSettings_get_locationServiceEnabledByUser() { return BoolToScriptingBool(GetDeviceInputHooks().isLocationEnabledByUser()); }

// The old touch and acceleration calls read the same events as Input's, with its range checks.
void iPhoneInput_GetTouch(int index, Touch* result) { Input_CUSTOM_GetTouch(index, result); }
void iPhoneInput_GetAccelerationEvent(int index, Acceleration* result) { Input_CUSTOM_GetAccelerationEvent(index, result); }

void iPhoneKeyboard_iPhoneKeyboard_InternalConstructorHelper(MonoObject* self, TouchScreenKeyboardConstructorArguments arguments)
{
    TouchScreenKeyboard_InternalConstructorHelper(self, arguments);
}

void iPhoneKeyboard_Destroy(MonoObject* self) { TouchScreenKeyboard_Destroy(self); }
MonoString* iPhoneKeyboard_get_text(MonoObject* self) { return TouchScreenKeyboard_get_text(self); }
void iPhoneKeyboard_set_text(MonoObject* self, MonoString* text) { TouchScreenKeyboard_set_text(self, text); }
MonoBoolean iPhoneKeyboard_get_active(MonoObject* self) { return TouchScreenKeyboard_get_active(self); }
void iPhoneKeyboard_set_active(MonoObject* self, MonoBoolean active) { TouchScreenKeyboard_set_active(self, active); }
MonoBoolean iPhoneKeyboard_get_done(MonoObject* self) { return TouchScreenKeyboard_get_done(self); }
