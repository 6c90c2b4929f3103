#pragma once

#include <mono/utils/mono-publib.h>

#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Mono/MonoTypes.h"

// The natives of VornaEngine.Time: the time manager's clock; 0 without a time manager.
float Time_get_time();
float Time_get_timeSinceLevelLoad();
float Time_get_deltaTime();
float Time_get_fixedTime();
float Time_get_fixedDeltaTime();
void Time_set_fixedDeltaTime(float value);
float Time_get_maximumDeltaTime();
void Time_set_maximumDeltaTime(float value);
float Time_get_smoothDeltaTime();
float Time_get_timeScale();
// 100 or more (or not a number) is logged and the scale kept; 0 and negatives are stored.
void Time_set_timeScale(float value);
int Time_get_frameCount();
int Time_get_renderedFrameCount();
float Time_get_realtimeSinceStartup();
int Time_get_captureFramerate();
void Time_set_captureFramerate(int value);

// The natives of VornaEngine.Random over the scripts' generator.
int Random_get_seed();
void Random_set_seed(int seed);
float Random_CUSTOM_Range(float min, float max);
// The upper bound is exclusive; the span is taken as unsigned 32-bit.
int Random_CUSTOM_RandomRangeInt(int min, int max);
float Random_get_value();
Vector3f Random_get_insideUnitSphere();
Vector2f Random_CUSTOM_GetRandomUnitCircle();
Vector3f Random_get_onUnitSphere();
Quaternionf Random_get_rotation();

// The natives of VornaEngine.Input that read the input manager.
int Input_CUSTOM_mainGyroIndex_Internal();
// Codes 1 to 569; 0 is false; any other raises VornaException.
MonoBoolean Input_CUSTOM_GetKeyInt(int key);
MonoBoolean Input_CUSTOM_GetKeyString(MonoString* name);
MonoBoolean Input_CUSTOM_GetKeyUpInt(int key);
MonoBoolean Input_CUSTOM_GetKeyUpString(MonoString* name);
MonoBoolean Input_CUSTOM_GetKeyDownInt(int key);
MonoBoolean Input_CUSTOM_GetKeyDownString(MonoString* name);
float Input_CUSTOM_GetAxis(MonoString* axisName);
float Input_CUSTOM_GetAxisRaw(MonoString* axisName);
MonoBoolean Input_CUSTOM_GetButton(MonoString* buttonName);
MonoBoolean Input_CUSTOM_GetButtonDown(MonoString* buttonName);
MonoBoolean Input_CUSTOM_GetButtonUp(MonoString* buttonName);
MonoArray* Input_CUSTOM_GetJoystickNames();
// False for a button whose key code falls outside the key tables.
MonoBoolean Input_CUSTOM_GetMouseButton(int button);
MonoBoolean Input_CUSTOM_GetMouseButtonDown(int button);
MonoBoolean Input_CUSTOM_GetMouseButtonUp(int button);
void Input_CUSTOM_ResetInputAxes();
Vector3f Input_get_mousePosition();
MonoBoolean Input_get_anyKey();
MonoBoolean Input_get_anyKeyDown();
MonoString* Input_get_inputString();
MonoBoolean Input_get_eatKeyPressOnTextFieldFocus();
void Input_set_eatKeyPressOnTextFieldFocus(MonoBoolean value);
int Input_get_imeCompositionMode();
void Input_set_imeCompositionMode(int mode);
MonoString* Input_get_compositionString();
void Input_CUSTOM_INTERNAL_get_compositionCursorPos(Vector2f* value);
void Input_CUSTOM_INTERNAL_set_compositionCursorPos(const Vector2f* value);
MonoBoolean Input_get_imeIsSelected();

// The natives of VornaEngine.Input over the platform's touches, motion samples and view.
struct Touch;
struct Acceleration;
int Input_get_touchCount();
// An index outside the frame's touches raises VornaException "Index out of bounds.".
Touch Input_CUSTOM_GetTouch(int index);
int Input_get_accelerationEventCount();
// An index outside the frame's samples raises VornaException "Index out of bounds.".
Acceleration Input_CUSTOM_GetAccelerationEvent(int index);
Vector3f Input_get_acceleration();
MonoBoolean Input_get_multiTouchEnabled();
void Input_set_multiTouchEnabled(MonoBoolean value);
MonoBoolean Input_get_isGyroAvailable();
// The first call makes the OS start reporting the orientation.
int Input_get_deviceOrientation();

// VornaEngine.Gyroscope: there is one gyroscope, so the index is not read.
Vector3f Gyroscope_CUSTOM_rotationRate_Internal(int index);
Vector3f Gyroscope_CUSTOM_rotationRateUnbiased_Internal(int index);
Vector3f Gyroscope_CUSTOM_gravity_Internal(int index);
Vector3f Gyroscope_CUSTOM_userAcceleration_Internal(int index);
Quaternionf Gyroscope_CUSTOM_attitude_Internal(int index);
MonoBoolean Gyroscope_CUSTOM_getEnabled_Internal(int index);
void Gyroscope_CUSTOM_setEnabled_Internal(int index, MonoBoolean enabled);
float Gyroscope_CUSTOM_getUpdateInterval_Internal(int index);
// Clamped to a sixtieth of a second to one second.
void Gyroscope_CUSTOM_setUpdateInterval_Internal(int index, float interval);

// VornaEngine.Compass over the platform's heading updates.
float Compass_get_magneticHeading(MonoObject* self);
float Compass_get_trueHeading(MonoObject* self);
Vector3f Compass_get_rawVector(MonoObject* self);
double Compass_get_timestamp(MonoObject* self);
MonoBoolean Compass_get_enabled(MonoObject* self);
void Compass_set_enabled(MonoObject* self, MonoBoolean enabled);

// VornaEngine.LocationService over the platform's location updates.
struct LocationInfo;
MonoBoolean LocationService_get_isEnabledByUser(MonoObject* self);
int LocationService_get_status(MonoObject* self);
// The last fix even while updates are not running (with a console note then).
LocationInfo LocationService_get_lastData(MonoObject* self);
void LocationService_CUSTOM_Start(MonoObject* self, float desiredAccuracyInMeters, float updateDistanceInMeters);
void LocationService_CUSTOM_Stop(MonoObject* self);
