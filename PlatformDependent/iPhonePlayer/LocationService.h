#pragma once

#include "Runtime/Math/Vector3.h"

class CLLocationManager;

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

// The device's position and compass over one OS location manager. Main thread only.
class LocationService
{
public:
    // Stores both, then starts updates unless they already run.
    static void Start(float desiredAccuracy, float distanceFilter);
    // Only while running.
    static void Stop();
    static int GetStatus();
    static bool IsEnabledByUser();
    // Prints a console note first when updates are not running.
    static LocationInfo GetLastData();

    static void SetCompassEnabled(bool enabled);
    static bool IsCompassEnabled();
    static int GetCompassStatus();
    static HeadingData GetLastHeading();

    // The OS location manager once made; null before.
    static const CLLocationManager* GetManager();

    // Back to the state at program start; the manager, once made, stays.
    static void ResetForTests();
};
