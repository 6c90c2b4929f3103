#pragma once

#include <memory>

struct CMRotationRate
{
    double x, y, z;
};

struct CMAcceleration
{
    double x, y, z;
};

struct CMQuaternion
{
    double x, y, z, w;
};

struct CMGyroData
{
    CMRotationRate rotationRate;
    double timestamp;
};

struct CMDeviceMotion
{
    CMQuaternion attitude;
    CMRotationRate rotationRate;
    CMAcceleration gravity;
    CMAcceleration userAcceleration;
    double timestamp;
};

// Linux has no motion sensors: a manager reports only what the test control posts, and has a
// gyroscope only when the test control says so (CoreMotionTestControl.h).
class CMMotionManager
{
public:
    // Null when the framework is absent (NSClassFromString("CMMotionManager") gives nil).
    static std::unique_ptr<CMMotionManager> create();
    ~CMMotionManager();
    CMMotionManager(const CMMotionManager&) = delete;
    CMMotionManager& operator=(const CMMotionManager&) = delete;

    bool isGyroAvailable() const;
    bool isGyroActive() const;
    bool isDeviceMotionActive() const;
    bool isAccelerometerActive() const;
    void startGyroUpdates();
    void stopGyroUpdates();
    void startDeviceMotionUpdates();
    void stopDeviceMotionUpdates();
    void stopAccelerometerUpdates();
    double gyroUpdateInterval() const;
    void setGyroUpdateInterval(double seconds);
    double deviceMotionUpdateInterval() const;
    void setDeviceMotionUpdateInterval(double seconds);

    // The latest sample while updates of its kind run; false without one.
    bool gyroData(CMGyroData& out) const;
    bool deviceMotion(CMDeviceMotion& out) const;

    struct Impl;

private:
    CMMotionManager();
    std::unique_ptr<Impl> m_Impl;
};
