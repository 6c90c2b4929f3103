#include "Platform/UIKit/UIAccelerometer.h"

#include "Platform/UIKit/NSRunLoop.h"

UIAccelerometer& UIAccelerometer::sharedAccelerometer()
{
    static UIAccelerometer* accelerometer = new UIAccelerometer;
    return *accelerometer;
}

void UIAccelerometer::setUpdateInterval(double interval)
{
    if (interval > 0)
        m_UpdateInterval = interval;
}

void UIAccelerometer::PostAcceleration(double x, double y, double z, double timestamp)
{
    NSRunLoop::mainRunLoop().performSelectorOnMainThread(
        [x, y, z, timestamp] {
            UIAccelerometer& accelerometer = sharedAccelerometer();
            const double when = timestamp < 0 ? NSRunLoop::mainRunLoop().now() : timestamp;
            if (UIAccelerometerDelegate* delegate = accelerometer.m_Delegate)
                delegate->accelerometerDidAccelerate(accelerometer, UIAcceleration{x, y, z, when});
        },
        false);
}

void UIAccelerometer::reset()
{
    m_Delegate = nullptr;
    m_UpdateInterval = 0.1;
}
