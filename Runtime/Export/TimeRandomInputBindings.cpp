/*
 * Connects the script classes for time, random numbers, input and the device sensors to the
 * engine. Time and input calls fetch their manager anew each time and answer zero, false or empty
 * text, or ignore a set, while it does not exist. Random calls share the one generator from
 * GetScriptingRand(), so each draw affects the ones after it. Touch, acceleration, gyroscope,
 * compass and location calls go through the table from GetDeviceInputHooks(). Key queries pass
 * through a common check before they reach the input manager, and structures are returned through
 * a result pointer.
 */
#include "Runtime/Export/TimeRandomInputBindings.h"

#include <math.h>

#include "Runtime/Export/BindingUtility.h"
#include "Runtime/Input/DeviceInput.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Math/FloatMath.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Random.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Mono/ScriptingUtility.h"

namespace
{
// One past the highest key number accepted: 569 passes and 570 does not. Both the key and the
// mouse button checks use it.
const int kKeyCount = 570;
const float kMinFixedDeltaTime = 0.0001f;
const float kMaxFixedDeltaTime = 10.0f;

// The getter is a template argument, so each Time property below is one line and the null test
// stands in one place. T() is 0 for the int, float and double used here, which is what scripts
// read while there is no time manager.
template<class T, T (TimeManager::*Getter)() const>
T ReadTime()
{
    TimeManager* time = GetTimeManagerPtr();
    return time != NULL ? (time->*Getter)() : T();
}

// Picks which of the input manager's three queries ReadKey makes, so the lookups by code, name and
// mouse button need no copy for each query.
enum KeyState
{
    kHeld,
    kDown,
    kUp,
};

// Does no range check of its own; KeyByCode and MouseButton test the key before calling it. The
// default branch serves kUp, so a state added to the enum would be read as a key release until it
// gets its own case.
bool ReadKey(int key, KeyState state)
{
    InputManager* input = GetInputManagerPtr();
    if (input == NULL)
        return false;
    switch (state)
    {
        case kHeld: return input->GetKey(key);
        case kDown: return input->GetKeyDown(key);
        default: return input->GetKeyUp(key);
    }
}

MonoBoolean KeyByCode(int key, KeyState state)
{
    // Key 0 stands for no key and is answered quietly, ahead of the range test, so a script may
    // query an unassigned key without an exception.
    if (key == 0)
        return 0;
    if (key < 0 || key >= kKeyCount)
    {
        RaiseVornaException("Invalid KeyCode enum.");
        return 0;
    }
    return BoolToScriptingBool(ReadKey(key, state));
}

// StringToKey answers 0 for a name it does not know. That has to be caught here, because KeyByCode
// would take 0 as an unassigned key and quietly answer false. A known name then goes through the
// same range check as a numeric code.
MonoBoolean KeyByName(MonoString* name, KeyState state)
{
    // Kept in a local because the message below points into its characters through c_str().
    std::string text = ScriptingStringToStdString(name);
    int key = StringToKey(text);
    if (key == 0)
    {
        RaiseVornaException("Input Key named: %s is unknown", text.c_str());
        return 0;
    }
    return KeyByCode(key, state);
}

MonoBoolean MouseButton(int button, KeyState state)
{
    // The sum is made in long long because button is any int a script passes: adding the base to
    // 2147483647 would overflow an int. Once the range test has passed, the cast back to int loses
    // nothing. A button beyond the range answers false and raises nothing, unlike a bad key code.
    long long key = (long long)kMouseButtonKeyBase + button;
    if (key < 0 || key >= kKeyCount)
        return 0;
    return BoolToScriptingBool(ReadKey((int)key, state));
}
} // namespace

// The manager gives this as a double and the script gets a float, so fine steps fade as the value
// grows: near 100000 seconds neighbouring floats are about 0.008 seconds apart. The other double
// getters below narrow in the same way.
float Time_get_time() { return (float)ReadTime<double, &TimeManager::GetCurTime>(); }
float Time_get_timeSinceLevelLoad() { return (float)ReadTime<double, &TimeManager::GetTimeSinceLevelLoad>(); }
float Time_get_deltaTime() { return ReadTime<float, &TimeManager::GetDeltaTime>(); }
float Time_get_fixedTime() { return (float)ReadTime<double, &TimeManager::GetFixedTime>(); }
float Time_get_fixedDeltaTime() { return ReadTime<float, &TimeManager::GetFixedDeltaTime>(); }
float Time_get_maximumDeltaTime() { return ReadTime<float, &TimeManager::GetMaximumDeltaTime>(); }
float Time_get_smoothDeltaTime() { return ReadTime<float, &TimeManager::GetSmoothDeltaTime>(); }
float Time_get_timeScale() { return ReadTime<float, &TimeManager::GetTimeScale>(); }
int Time_get_frameCount() { return ReadTime<int, &TimeManager::GetFrameCount>(); }
int Time_get_renderedFrameCount() { return ReadTime<int, &TimeManager::GetRenderFrameCount>(); }
float Time_get_realtimeSinceStartup() { return (float)ReadTime<double, &TimeManager::GetRealtime>(); }
int Time_get_captureFramerate() { return ReadTime<int, &TimeManager::GetCaptureFramerate>(); }

void Time_set_fixedDeltaTime(float value)
{
    // Clamps to 0.0001 to 10 seconds before the manager sees the value: 0 is stored as 0.0001 and
    // 20 as 10, while 0.02 passes unchanged. The lower bound keeps the fixed step above zero. The
    // other setters below pass their value on as given.
    if (TimeManager* time = GetTimeManagerPtr())
        time->SetFixedDeltaTime(value < kMinFixedDeltaTime ? kMinFixedDeltaTime : value > kMaxFixedDeltaTime ? kMaxFixedDeltaTime : value);
}

void Time_set_maximumDeltaTime(float value)
{
    if (TimeManager* time = GetTimeManagerPtr())
        time->SetMaximumDeltaTime(value);
}

void Time_set_timeScale(float value)
{
    if (TimeManager* time = GetTimeManagerPtr())
        time->SetTimeScale(value);
}

void Time_set_captureFramerate(int value)
{
    if (TimeManager* time = GetTimeManagerPtr())
        time->SetCaptureFramerate(value);
}

int Random_get_seed()
{
    return (int)GetScriptingRand().x;
}

void Random_set_seed(int seed)
{
    // The cast keeps the bits, so negative seeds are usable too: -1 becomes 4294967295. Seeding
    // changes the shared generator, and so the results of every Random function here.
    GetScriptingRand().SetSeed((uint32_t)seed);
}

float Random_CUSTOM_Range(float min, float max)
{
    return RangedRandom(GetScriptingRand(), min, max);
}

int Random_CUSTOM_RandomRangeInt(int min, int max)
{
    // Same call as in the float version; the int arguments select the integer overload of
    // RangedRandom.
    return RangedRandom(GetScriptingRand(), min, max);
}

float Random_get_value()
{
    return Random01(GetScriptingRand());
}

void Random_get_onUnitSphere(Vector3f* result)
{
    *result = RandomUnitVector(GetScriptingRand());
}

void Random_get_insideUnitSphere(Vector3f* result)
{
    *result = RandomPointInsideUnitSphere(GetScriptingRand());
}

void Random_CUSTOM_GetRandomUnitCircle(Vector2f* result)
{
    *result = RandomPointInsideUnitCircle(GetScriptingRand());
}

void Random_get_rotation(Quaternionf* result)
{
    Rand& r = GetScriptingRand();
    Quaternionf q;
    // Each component is drawn in its own statement, which fixes the order x, y, z, w. As arguments
    // of one constructor call the draws could run in any order, and the same seed could give
    // different rotations on different compilers.
    q.x = RangedRandom(r, -1.0f, 1.0f);
    q.y = RangedRandom(r, -1.0f, 1.0f);
    q.z = RangedRandom(r, -1.0f, 1.0f);
    q.w = RangedRandom(r, -1.0f, 1.0f);
    q = NormalizeSafe(q);
    // A quaternion and its negation describe the same rotation, so the sign is chosen to make w
    // non-negative: (0.5, -0.5, 0.5, -0.5) becomes (-0.5, 0.5, -0.5, 0.5).
    if (q.w < 0.0f)
        q = Quaternionf(-q.x, -q.y, -q.z, -q.w);
    *result = q;
}

// The gyroscope functions further down take this index but ignore it, so there is a single
// gyroscope as far as scripts can tell.
int Input_CUSTOM_mainGyroIndex_Internal() { return 0; }
MonoBoolean Input_CUSTOM_GetKeyInt(int key) { return KeyByCode(key, kHeld); }
MonoBoolean Input_CUSTOM_GetKeyString(MonoString* name) { return KeyByName(name, kHeld); }
MonoBoolean Input_CUSTOM_GetKeyUpInt(int key) { return KeyByCode(key, kUp); }
MonoBoolean Input_CUSTOM_GetKeyUpString(MonoString* name) { return KeyByName(name, kUp); }
MonoBoolean Input_CUSTOM_GetKeyDownInt(int key) { return KeyByCode(key, kDown); }
MonoBoolean Input_CUSTOM_GetKeyDownString(MonoString* name) { return KeyByName(name, kDown); }
MonoBoolean Input_CUSTOM_GetMouseButton(int button) { return MouseButton(button, kHeld); }
MonoBoolean Input_CUSTOM_GetMouseButtonDown(int button) { return MouseButton(button, kDown); }
MonoBoolean Input_CUSTOM_GetMouseButtonUp(int button) { return MouseButton(button, kUp); }

float Input_CUSTOM_GetAxis(MonoString* axisName)
{
    InputManager* input = GetInputManagerPtr();
    return input != NULL ? input->GetAxis(ScriptingStringToStdString(axisName)) : 0.0f;
}

float Input_CUSTOM_GetAxisRaw(MonoString* axisName)
{
    InputManager* input = GetInputManagerPtr();
    return input != NULL ? input->GetAxisRaw(ScriptingStringToStdString(axisName)) : 0.0f;
}

MonoBoolean Input_CUSTOM_GetButton(MonoString* buttonName)
{
    InputManager* input = GetInputManagerPtr();
    return BoolToScriptingBool(input != NULL && input->GetButton(ScriptingStringToStdString(buttonName)));
}

MonoBoolean Input_CUSTOM_GetButtonDown(MonoString* buttonName)
{
    InputManager* input = GetInputManagerPtr();
    return BoolToScriptingBool(input != NULL && input->GetButtonDown(ScriptingStringToStdString(buttonName)));
}

MonoBoolean Input_CUSTOM_GetButtonUp(MonoString* buttonName)
{
    InputManager* input = GetInputManagerPtr();
    return BoolToScriptingBool(input != NULL && input->GetButtonUp(ScriptingStringToStdString(buttonName)));
}

MonoArray* Input_CUSTOM_GetJoystickNames()
{
    // An empty array and not null, so scripts can take its length or loop over it without a test.
    return mono_array_new(mono_domain_get(), mono_get_string_class(), 0);
}

void Input_CUSTOM_ResetInputAxes()
{
}

// The screen position has two coordinates; z is filled with 0 because the script property is a
// three-component vector.
void Input_get_mousePosition(Vector3f* result)
{
    InputManager* input = GetInputManagerPtr();
    if (input == NULL)
        *result = Vector3f();
    else
        *result = Vector3f(input->GetMousePosition().x, input->GetMousePosition().y, 0.0f);
}

MonoBoolean Input_get_anyKey()
{
    InputManager* input = GetInputManagerPtr();
    return BoolToScriptingBool(input != NULL && input->GetAnyKey());
}

MonoBoolean Input_get_anyKeyDown()
{
    InputManager* input = GetInputManagerPtr();
    return BoolToScriptingBool(input != NULL && input->GetAnyKeyDown());
}

MonoString* Input_get_inputString()
{
    InputManager* input = GetInputManagerPtr();
    // Without a manager an empty std::string is converted, so this case takes the same path as a
    // frame with no typed text.
    return ScriptingStringFromStdString(input != NULL ? input->GetInputString() : std::string());
}

MonoBoolean Input_get_eatKeyPressOnTextFieldFocus()
{
    InputManager* input = GetInputManagerPtr();
    return BoolToScriptingBool(input != NULL && input->GetEatKeyPressOnTextFieldFocus());
}

void Input_set_eatKeyPressOnTextFieldFocus(MonoBoolean value)
{
    if (InputManager* input = GetInputManagerPtr())
        input->SetEatKeyPressOnTextFieldFocus(ScriptingBoolToBool(value));
}

int Input_get_imeCompositionMode()
{
    InputManager* input = GetInputManagerPtr();
    return input != NULL ? input->GetIMECompositionMode() : 0;
}

void Input_set_imeCompositionMode(int mode)
{
    if (InputManager* input = GetInputManagerPtr())
        input->SetIMECompositionMode(mode);
}

MonoString* Input_get_compositionString()
{
    InputManager* input = GetInputManagerPtr();
    return ScriptingStringFromStdString(input != NULL ? input->GetCompositionString() : std::string());
}

void Input_CUSTOM_INTERNAL_get_compositionCursorPos(Vector2f* value)
{
    InputManager* input = GetInputManagerPtr();
    *value = input != NULL ? input->GetCompositionCursorPos() : Vector2f();
}

void Input_CUSTOM_INTERNAL_set_compositionCursorPos(const Vector2f* value)
{
    if (InputManager* input = GetInputManagerPtr())
        input->SetCompositionCursorPos(*value);
}

MonoBoolean Input_get_imeIsSelected()
{
    InputManager* input = GetInputManagerPtr();
    return BoolToScriptingBool(input != NULL && input->GetIMEIsSelected());
}

int Input_get_touchCount()
{
    return (int)GetDeviceInputHooks().getTouchCount();
}

// Fails in two ways: an index outside the current count, or a touch the hook cannot deliver. With
// two touches, 0 and 1 are accepted and 2 raises.
void Input_CUSTOM_GetTouch(int index, Touch* result)
{
    // Zeroed first so that the copy into result at the end has defined contents even when neither
    // check lets the hook fill it.
    Touch touch = {};
    if (index < 0 || (size_t)index >= GetDeviceInputHooks().getTouchCount())
        RaiseVornaException("Index out of bounds.");
    else if (!GetDeviceInputHooks().getTouch((unsigned)index, touch))
        RaiseVornaException("Internal error.");
    *result = touch;
}

int Input_get_accelerationEventCount()
{
    return (int)GetDeviceInputHooks().getAccelerationCount();
}

void Input_CUSTOM_GetAccelerationEvent(int index, Acceleration* result)
{
    if (index < 0 || (size_t)index >= GetDeviceInputHooks().getAccelerationCount())
    {
        // The result is given a default value and the function returns, so the hook is not asked
        // for an event that does not exist.
        RaiseVornaException("Index out of bounds.");
        *result = Acceleration();
        return;
    }
    *result = GetDeviceInputHooks().getAccelerationEvent((size_t)index);
}

void Input_set_multiTouchEnabled(MonoBoolean value)
{
    GetDeviceInputHooks().setMultiTouchEnabled(value != 0);
}

int Input_get_deviceOrientation()
{
    return GetDeviceInputHooks().getDeviceOrientation();
}

// The unnamed int is the gyroscope index, unused here and in the functions below: any index reads
// or sets the same device.
void Gyroscope_CUSTOM_rotationRate_Internal(int, Vector3f* result) { *result = GetDeviceInputHooks().getGyroRotationRate(); }
void Gyroscope_CUSTOM_rotationRateUnbiased_Internal(int, Vector3f* result) { *result = GetDeviceInputHooks().getGyroRotationRateUnbiased(); }
void Gyroscope_CUSTOM_gravity_Internal(int, Vector3f* result) { *result = GetDeviceInputHooks().getGravity(); }
void Gyroscope_CUSTOM_userAcceleration_Internal(int, Vector3f* result) { *result = GetDeviceInputHooks().getUserAcceleration(); }
void Gyroscope_CUSTOM_attitude_Internal(int, Quaternionf* result) { *result = GetDeviceInputHooks().getAttitude(); }
MonoBoolean Gyroscope_CUSTOM_getEnabled_Internal(int) { return BoolToScriptingBool(GetDeviceInputHooks().isGyroscopeEnabled()); }
void Gyroscope_CUSTOM_setEnabled_Internal(int, MonoBoolean enabled) { GetDeviceInputHooks().setGyroscopeEnabled(enabled != 0); }
float Gyroscope_CUSTOM_getUpdateInterval_Internal(int) { return GetDeviceInputHooks().getGyroscopeUpdateInterval(); }
void Gyroscope_CUSTOM_setUpdateInterval_Internal(int, float interval) { GetDeviceInputHooks().setGyroscopeUpdateInterval(interval); }

// Each compass getter asks for the last heading again, so values a script reads one after another
// are not tied to the same reading; the timestamp is fetched separately too.
float Compass_get_magneticHeading(MonoObject*) { return GetDeviceInputHooks().getLastHeading().magneticHeading; }
float Compass_get_trueHeading(MonoObject*) { return GetDeviceInputHooks().getLastHeading().trueHeading; }
void Compass_get_rawVector(MonoObject*, Vector3f* result) { *result = GetDeviceInputHooks().getLastHeading().raw; }
double Compass_get_timestamp(MonoObject*) { return GetDeviceInputHooks().getLastHeading().timestamp; }
// Reports whether the compass is running, not what was last set: any status other than
// kLocationServiceRunning reads as false, even after enabled was set to true.
MonoBoolean Compass_get_enabled(MonoObject*) { return BoolToScriptingBool(GetDeviceInputHooks().getCompassStatus() == kLocationServiceRunning); }
void Compass_set_enabled(MonoObject*, MonoBoolean enabled) { GetDeviceInputHooks().setCompassEnabled(enabled != 0); }

MonoBoolean LocationService_get_isEnabledByUser(MonoObject*) { return BoolToScriptingBool(GetDeviceInputHooks().isLocationEnabledByUser()); }
int LocationService_get_status(MonoObject*) { return GetDeviceInputHooks().getLocationStatus(); }
// Copies the last location as one structure, so its fields come from a single call, unlike the
// compass values.
void LocationService_get_lastData(MonoObject*, LocationInfo* result) { *result = GetDeviceInputHooks().getLastLocation(); }

void LocationService_CUSTOM_Start(MonoObject*, float desiredAccuracyInMeters, float updateDistanceInMeters)
{
    GetDeviceInputHooks().startLocation(desiredAccuracyInMeters, updateDistanceInMeters);
}

void LocationService_CUSTOM_Stop(MonoObject*) { GetDeviceInputHooks().stopLocation(); }
