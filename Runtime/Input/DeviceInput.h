#pragma once

#include <cstddef>

#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Math/Vector3.h"

// A touch as scripts receive it (32 bytes). Positions in pixels, origin at the bottom left.
struct Touch
{
    int fingerId;
    Vector2f position;
    Vector2f deltaPosition;
    float deltaTime;
    int tapCount;
    // 0 began, 1 moved, 2 stationary, 3 ended, 4 cancelled.
    int phase;
};

struct Acceleration
{
    Vector3f acc;
    float deltaTime;
};

// As scripts receive it.
struct LocationInfo
{
    // Seconds since 1970-01-01 UTC.
    double timestamp;
    float latitude;
    float longitude;
    float altitude;
    float horizontalAccuracy;
    float verticalAccuracy;
};

struct HeadingData
{
    float magneticHeading;
    float trueHeading;
    Vector3f raw;
    // Seconds since 1970-01-01 UTC.
    double timestamp;
};

// Statuses of location and compass.
enum
{
    kLocationServiceStopped = 0,
    kLocationServiceInitializing = 1,
    kLocationServiceRunning = 2,
    kLocationServiceFailed = 3,
};

// The device's touches, acceleration, motion, location and compass as the script natives read
// them. The port layer fills every member; until then there are no touches, every reading is zero
// and the location service stays stopped.
struct DeviceInputHooks
{
    size_t (*getTouchCount)();
    // The index-th touch visible this frame; false when there are fewer.
    bool (*getTouch)(unsigned index, Touch& touch);
    bool (*isMultiTouchEnabled)();
    void (*setMultiTouchEnabled)(bool enabled);
    int (*getDeviceOrientation)();

    Vector3f (*getAcceleration)();
    size_t (*getAccelerationCount)();
    // Callers check the index.
    Acceleration (*getAccelerationEvent)(size_t index);

    bool (*isGyroscopeAvailable)();
    bool (*isGyroscopeEnabled)();
    void (*setGyroscopeEnabled)(bool enabled);
    float (*getGyroscopeUpdateInterval)();
    void (*setGyroscopeUpdateInterval)(float seconds);
    Vector3f (*getGyroRotationRate)();
    Vector3f (*getGyroRotationRateUnbiased)();
    Vector3f (*getGravity)();
    Vector3f (*getUserAcceleration)();
    Quaternionf (*getAttitude)();

    void (*startLocation)(float desiredAccuracy, float distanceFilter);
    void (*stopLocation)();
    int (*getLocationStatus)();
    bool (*isLocationEnabledByUser)();
    LocationInfo (*getLastLocation)();
    void (*setCompassEnabled)(bool enabled);
    int (*getCompassStatus)();
    HeadingData (*getLastHeading)();
};
DeviceInputHooks& GetDeviceInputHooks();
