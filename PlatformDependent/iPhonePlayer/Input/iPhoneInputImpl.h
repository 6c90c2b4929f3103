#pragma once

#include <cstddef>
#include <vector>

#include "Runtime/Input/DeviceInput.h"
#include "Runtime/Input/TouchMouseEvent.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Math/Vector3.h"

#include <memory>

class PropertyListValue;
class UITouch;
class UIView;
struct PlayerEntryPoints;
struct RemoteNotificationData;
struct UILocalNotification;

const int kMaxTouchCount = 16;

// The shell's touch and acceleration entries (and the keyboard's) go to this layer, and the
// script natives' device input reads it.
void InstallInputEntryPoints(PlayerEntryPoints& entries);

// Touches: 16 slots with per-frame phases. Main thread only.
void ProcessTouchSet(const std::vector<UITouch*>& changed, const std::vector<UITouch*>& all);
// Once per frame before the player loop; ends with the mouse emulation.
void AdvanceTouchPhases();
size_t GetTouchCount();
// The index-th touch visible this frame, in slot order; false when there are fewer.
bool GetTouch(unsigned index, Touch& touch);
// Slots following a touch that has neither ended nor been cancelled, whatever their frame.
size_t GetActiveTouchCount();
unsigned GetInputFrame();
void InitInput();
void ResetTouches();
void ShutdownInput();
// The GL view's multiple touch; false and nothing without a GL view.
bool IsMultiTouchEnabled();
void SetMultiTouchEnabled(bool enabled);
// The GL view: the first subview of the key window whose layer is a CAEAGLLayer; null without.
UIView* FindGLView();
// Starts orientation notifications if needed; the device's orientation number.
int GetDeviceOrientation();

// Acceleration: samples may come from any thread.
void AddAccelerationEvent(float x, float y, float z, double timestamp);
Vector3f GetAcceleration();
size_t GetAccelerationCount();
// Callers check the index.
Acceleration GetAccelerationEvent(size_t index);

// Gyroscope and device motion, read once per frame by ReadMotion. Main thread only.
void EnableGyroscope();
void SetGyroscopeEnabled(bool enabled);
void SetGyroscopeUpdateInterval(float seconds);
float GetGyroscopeUpdateInterval();
bool IsGyroscopeEnabled();
bool IsGyroscopeAvailable();
int GetMainGyroscope();
void ReadMotion();
Vector3f GetGyroRotationRate();
Vector3f GetGyroRotationRateUnbiased();
Vector3f GetGravity();
Vector3f GetUserAcceleration();
Quaternionf GetAttitude();
void StopAllMotionUpdates();
// As at program start: no manager, creation not tried, readings at rest.
void ResetMotionForTests();

typedef void (*QueueMouseEventHook)(const TouchMouseEvent& event);
// Where the emulated mouse's events go; null drops them.
void SetQueueMouseEventHook(QueueMouseEventHook hook);

// Mouse buttons 0-2 as keys 323-325 while fingers are down, the mouse position and delta, and
// the GUI mouse events. At the end of AdvanceTouchPhases.
void EmulateMouseFromTouches();

// Notifications the application received, oldest first. Main thread only.
void AddLocalNotification(const UILocalNotification& notification);
// From the payload's user-info dictionary.
void AddRemoteNotification(const PropertyListValue& userInfo);
size_t GetLocalNotificationCount();
size_t GetRemoteNotificationCount();
// A copy the caller owns; null for an index outside the list.
std::unique_ptr<UILocalNotification> CopyLocalNotification(size_t index);
std::unique_ptr<RemoteNotificationData> CopyRemoteNotification(size_t index);
void ClearLocalNotifications();
void ClearRemoteNotifications();
