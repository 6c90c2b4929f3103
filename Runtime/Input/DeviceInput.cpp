/*
 * Keeps the single table of device input functions, preset with functions that report no input, so
 * script natives can call any entry before the port layer replaces it.
 */
#include "Runtime/Input/DeviceInput.h"

namespace
{
size_t None() { return 0; }
bool NoTouch(unsigned, Touch&) { return false; }
bool No() { return false; }
void Ignore(bool) {}
int Zero() { return 0; }
Vector3f Rest() { return Vector3f(0.0f, 0.0f, 0.0f); }
Acceleration NoAcceleration(size_t) { return Acceleration(); }
float NoInterval() { return 0.0f; }
void IgnoreInterval(float) {}
// The identity rotation, since an all-zero quaternion is no rotation.
Quaternionf Upright() { return Quaternionf(0.0f, 0.0f, 0.0f, 1.0f); }
void IgnoreStart(float, float) {}
void Nothing() {}
LocationInfo NoLocation() { return LocationInfo(); }
HeadingData NoHeading() { return HeadingData(); }

// Entries are matched by position, so they must follow the member order of DeviceInputHooks
// exactly.
DeviceInputHooks gDeviceInputHooks = {
    None, NoTouch, No, Ignore, Zero,
    Rest, None, NoAcceleration,
    No, No, Ignore, NoInterval, IgnoreInterval, Rest, Rest, Rest, Rest, Upright,
    IgnoreStart, Nothing, Zero, No, NoLocation, Ignore, Zero, NoHeading,
};
} // namespace

// Returns the table itself, so assignments through the reference change it for all callers.
DeviceInputHooks& GetDeviceInputHooks()
{
    return gDeviceInputHooks;
}
