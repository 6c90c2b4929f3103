/*
 * Turns the OS location manager's callbacks into a stored position, a stored heading and two
 * status values that scripts poll. The manager and its delegate are made together on first need;
 * the delegate writes what arrives into the shared gState, and the getters read it from there
 * without asking the OS. Starting a service only marks it as initializing, and the first callback
 * with data marks it as running. One reported error marks both services as failed, and a later
 * position or heading sets its own service running again.
 */
#include "PlatformDependent/iPhonePlayer/Input/LocationService.h"

#include <cmath>

#include "Platform/CoreLocation/CLLocationManager.h"
#include "Runtime/Screen/ScreenManager.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
class LocationServiceDelegate;

// Everything except the two pointers goes back to these defaults in ResetForTests.
struct LocationServiceState
{
    LocationServiceDelegate* delegate = nullptr;
    CLLocationManager* manager = nullptr;
    int locationStatus = kLocationServiceStopped;
    int compassStatus = kLocationServiceStopped;
    float desiredAccuracy = float(kCLLocationAccuracyKilometer);
    float distanceFilter = 500.0f;
    LocationInfo lastLocation = {};
    HeadingData lastHeading = {};
};
LocationServiceState gState;

// Degrees to add to a heading for the current screen orientation. Without a screen manager
// orientation 1 is assumed, which gives 0.
float HeadingOffset()
{
    switch (GetScreenManagerPtr() ? GetScreenManagerPtr()->GetScreenOrientation() : 1)
    {
    case 2:
        return -180.0f;
    case 3:
        return -270.0f;
    case 4:
        return -90.0f;
    default:
        return 0.0f;
    }
}

float TurnHeading(double heading, float offset)
{
    // fmod keeps the sign of its argument, so 360 is added first: heading 10 with offset -270
    // gives 100, where 10 - 270 alone would give -260.
    return std::fmod(float(heading + 360.0 + offset), 360.0f);
}

class LocationServiceDelegate : public CLLocationManagerDelegate
{
public:
    void locationManagerDidUpdateToLocation(CLLocationManager&, const CLLocation& location) override
    {
        gState.locationStatus = kLocationServiceRunning;
        LocationInfo& info = gState.lastLocation;
        info.latitude = float(location.coordinate.latitude);
        info.longitude = float(location.coordinate.longitude);
        info.altitude = float(location.altitude);
        info.horizontalAccuracy = float(location.horizontalAccuracy);
        info.verticalAccuracy = float(location.verticalAccuracy);
        info.timestamp = location.timestamp;
    }
    void locationManagerDidFailWithError(CLLocationManager&, int) override
    {
        gState.locationStatus = kLocationServiceFailed;
        gState.compassStatus = kLocationServiceFailed;
    }
    void locationManagerDidUpdateHeading(CLLocationManager&, const CLHeading& heading) override
    {
        gState.compassStatus = kLocationServiceRunning;
        // The orientation is read at each callback, so a stored heading keeps the turn the screen
        // had when it arrived. The raw vector is stored unturned.
        const float offset = HeadingOffset();
        HeadingData& data = gState.lastHeading;
        data.magneticHeading = TurnHeading(heading.magneticHeading, offset);
        data.trueHeading = TurnHeading(heading.trueHeading, offset);
        data.raw = Vector3f(float(heading.x), float(heading.y), float(heading.z));
        data.timestamp = heading.timestamp;
    }
    // Refusing keeps the OS from showing its calibration panel over the application.
    bool locationManagerShouldDisplayHeadingCalibration(CLLocationManager&) override { return false; }
};

// The only place that makes the manager. The delegate is set before a caller can start updates, so
// no callback finds it unset.
CLLocationManager& GetLocationManager()
{
    if (!gState.manager)
    {
        gState.manager = new CLLocationManager;
        gState.delegate = new LocationServiceDelegate;
        gState.manager->setDelegate(gState.delegate);
    }
    return *gState.manager;
}
}

void LocationService::Start(float desiredAccuracy, float distanceFilter)
{
    gState.desiredAccuracy = desiredAccuracy;
    gState.distanceFilter = distanceFilter;
    // While running, the manager keeps the accuracy and filter it was started with. A call during
    // initialization passes the new ones on.
    if (gState.locationStatus == kLocationServiceRunning)
        return;
    CLLocationManager& manager = GetLocationManager();
    manager.setDesiredAccuracy(gState.desiredAccuracy);
    manager.setDistanceFilter(gState.distanceFilter);
    manager.startUpdatingLocation();
    gState.locationStatus = kLocationServiceInitializing;
}

void LocationService::Stop()
{
    if (gState.locationStatus != kLocationServiceRunning)
        return;
    GetLocationManager().stopUpdatingLocation();
    gState.locationStatus = kLocationServiceStopped;
}

const CLLocationManager* LocationService::GetManager()
{
    return gState.manager;
}

int LocationService::GetStatus()
{
    return gState.locationStatus;
}

bool LocationService::IsEnabledByUser()
{
    // Makes the manager as a side effect, so GetManager is not null afterwards.
    GetLocationManager();
    return CLLocationManager::locationServicesEnabled();
}

LocationInfo LocationService::GetLastData()
{
    // The note does not stop the read: the last stored position is returned, all zeros before the
    // first one.
    if (gState.locationStatus != kLocationServiceRunning)
        ConsolePrintf("Location service updates are not enabled. Check Handheld.locationServiceStatus before querying "
                      "last location.\n");
    return gState.lastLocation;
}

void LocationService::SetCompassEnabled(bool enabled)
{
    if (enabled && gState.compassStatus != kLocationServiceRunning)
    {
        CLLocationManager& manager = GetLocationManager();
        // Without heading support nothing starts and the status stays as it was.
        if (CLLocationManager::headingAvailable())
        {
            manager.startUpdatingHeading();
            gState.compassStatus = kLocationServiceInitializing;
        }
    }
    else if (!enabled && gState.compassStatus == kLocationServiceRunning)
    {
        GetLocationManager().stopUpdatingHeading();
        gState.compassStatus = kLocationServiceStopped;
    }
}

bool LocationService::IsCompassEnabled()
{
    // Still false while initializing, until the first heading arrives.
    return gState.compassStatus == kLocationServiceRunning;
}

int LocationService::GetCompassStatus()
{
    return gState.compassStatus;
}

HeadingData LocationService::GetLastHeading()
{
    return gState.lastHeading;
}

void LocationService::ResetForTests()
{
    if (gState.manager)
    {
        gState.manager->stopUpdatingLocation();
        gState.manager->stopUpdatingHeading();
    }
    LocationServiceState fresh;
    // The manager still points to the delegate, so both pointers are carried over. Dropping them
    // would make GetLocationManager build a second pair.
    fresh.manager = gState.manager;
    fresh.delegate = gState.delegate;
    gState = fresh;
}
