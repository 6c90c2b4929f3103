#pragma once

// Linux has no accelerometer: samples come only from PostAcceleration.

struct UIAcceleration
{
    double x;
    double y;
    double z;
    // Seconds on the main run loop's clock.
    double timestamp;
};

class UIAccelerometer;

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
    void setDelegate(UIAccelerometerDelegate* delegate) { m_Delegate = delegate; }
    // Seconds; values of 0 or less are ignored.
    double updateInterval() const { return m_UpdateInterval; }
    void setUpdateInterval(double interval);

    // Test control: a sample for the delegate, from the main run loop; from any thread.
    // timestamp < 0: the run loop's clock at delivery.
    static void PostAcceleration(double x, double y, double z, double timestamp = -1);
    void reset();

private:
    UIAccelerometer() = default;
    UIAccelerometerDelegate* m_Delegate = nullptr;
    double m_UpdateInterval = 0.1;
};
