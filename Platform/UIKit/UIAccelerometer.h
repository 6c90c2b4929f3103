#pragma once

#include <memory>

// Linux has no accelerometer: while it has a delegate, the stand-in delivers what a device lying
// still on its back measures, gravity straight down (0, 0, -1), at its update interval; tests post
// other samples with PostAcceleration.

struct UIAcceleration
{
    double x;
    double y;
    double z;
    // Seconds on the main run loop's clock.
    double timestamp;
};

class UIAccelerometer;
class NSTimer;

class UIAccelerometerDelegate
{
public:
    virtual ~UIAccelerometerDelegate() = default;
    // accelerometer:didAccelerate:
    virtual void accelerometerDidAccelerate(UIAccelerometer& accelerometer, const UIAcceleration& acceleration) = 0;
};

class UIAccelerometer
{
public:
    static UIAccelerometer& sharedAccelerometer();
    // Not owned.
    UIAccelerometerDelegate* delegate() const { return m_Delegate; }
    void setDelegate(UIAccelerometerDelegate* delegate);
    // Seconds; values of 0 or less are ignored.
    double updateInterval() const { return m_UpdateInterval; }
    void setUpdateInterval(double interval);

    // Test control: a sample for the delegate, from the main run loop; from any thread.
    // timestamp < 0: the run loop's clock at delivery.
    static void PostAcceleration(double x, double y, double z, double timestamp = -1);
    // Test control: false stands for a device whose sensor delivers nothing (default true).
    void setDeliversRestingSamples(bool delivers);
    void reset();

private:
    UIAccelerometer() = default;
    // Starts, restarts or stops the resting samples to match the delegate and interval.
    void updateRestingTimer();

    UIAccelerometerDelegate* m_Delegate = nullptr;
    double m_UpdateInterval = 0.1;
    bool m_DeliversRestingSamples = true;
    std::shared_ptr<NSTimer> m_RestingTimer;
};
