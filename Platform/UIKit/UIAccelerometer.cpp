#include "Platform/UIKit/UIAccelerometer.h"

#include "Platform/UIKit/NSRunLoop.h"

UIAccelerometer& UIAccelerometer::sharedAccelerometer()
{
    static UIAccelerometer* accelerometer = new UIAccelerometer;
    return *accelerometer;
}

void UIAccelerometer::setDelegate(UIAccelerometerDelegate* delegate)
{
    m_Delegate = delegate;
    updateRestingTimer();
}

void UIAccelerometer::setUpdateInterval(double interval)
{
    if (interval <= 0)
        return;
    m_UpdateInterval = interval;
    updateRestingTimer();
}

void UIAccelerometer::setDeliversRestingSamples(bool delivers)
{
    m_DeliversRestingSamples = delivers;
    updateRestingTimer();
}

void UIAccelerometer::updateRestingTimer()
{
    if (m_RestingTimer)
        m_RestingTimer->invalidate();
    m_RestingTimer.reset();
    if (!m_Delegate || !m_DeliversRestingSamples)
        return;
    NSRunLoop& loop = NSRunLoop::mainRunLoop();
    m_RestingTimer = loop.addTimer(loop.now() + m_UpdateInterval, m_UpdateInterval, [this](NSTimer&) {
        if (m_Delegate)
            m_Delegate->accelerometerDidAccelerate(*this, UIAcceleration{0, 0, -1, NSRunLoop::mainRunLoop().now()});
    });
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
    m_DeliversRestingSamples = true;
    updateRestingTimer();
}
