#pragma once

#include "Runtime/Input/DeviceInput.h"

class CLLocationManager;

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
