#pragma once

#include <memory>

struct CLLocationCoordinate2D
{
    double latitude;
    double longitude;
};

struct CLLocation
{
    CLLocationCoordinate2D coordinate;
    double altitude;
    double horizontalAccuracy;
    double verticalAccuracy;
    // Seconds since 1970-01-01 UTC.
    double timestamp;
};

struct CLHeading
{
    double magneticHeading;
    // Negative when invalid.
    double trueHeading;
    double x, y, z;
    // Seconds since 1970-01-01 UTC.
    double timestamp;
};

const double kCLLocationAccuracyKilometer = 1000.0;

class CLLocationManager;

class CLLocationManagerDelegate
{
public:
    virtual ~CLLocationManagerDelegate() = default;
    virtual void locationManagerDidUpdateToLocation(CLLocationManager& manager, const CLLocation& location) = 0;
    virtual void locationManagerDidFailWithError(CLLocationManager& manager, int errorCode) = 0;
    virtual void locationManagerDidUpdateHeading(CLLocationManager& manager, const CLHeading& heading) = 0;
    virtual bool locationManagerShouldDisplayHeadingCalibration(CLLocationManager& manager) = 0;
};

// Linux has no location hardware: fixes, headings and failures come only from the test control
// (CoreLocationTestControl.h), on the main run loop, to managers whose updates of that kind run.
class CLLocationManager
{
public:
    CLLocationManager();
    ~CLLocationManager();
    CLLocationManager(const CLLocationManager&) = delete;
    CLLocationManager& operator=(const CLLocationManager&) = delete;

    // Not owned.
    void setDelegate(CLLocationManagerDelegate* delegate) { m_Delegate = delegate; }
    CLLocationManagerDelegate* delegate() const { return m_Delegate; }
    double desiredAccuracy() const { return m_DesiredAccuracy; }
    void setDesiredAccuracy(double metres) { m_DesiredAccuracy = metres; }
    double distanceFilter() const { return m_DistanceFilter; }
    void setDistanceFilter(double metres) { m_DistanceFilter = metres; }
    void startUpdatingLocation();
    void stopUpdatingLocation() { m_UpdatingLocation = false; }
    bool isUpdatingLocation() const { return m_UpdatingLocation; }
    void startUpdatingHeading() { m_UpdatingHeading = true; }
    void stopUpdatingHeading() { m_UpdatingHeading = false; }
    bool isUpdatingHeading() const { return m_UpdatingHeading; }
    // How many times location updates were started.
    int locationStartCount() const { return m_LocationStarts; }

    // Settings, default false: the machine has no location service and no compass.
    static bool locationServicesEnabled();
    static bool headingAvailable();

private:
    CLLocationManagerDelegate* m_Delegate = nullptr;
    double m_DesiredAccuracy = 0;
    double m_DistanceFilter = -1;
    bool m_UpdatingLocation = false;
    bool m_UpdatingHeading = false;
    int m_LocationStarts = 0;
};
