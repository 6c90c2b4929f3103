/*
 * Checks how accelerometer samples travel from a post, or from the simulated resting device,
 * through the main run loop to the delegate. The first test turns resting samples off to see
 * posted ones alone; the second leaves them on and counts them on the manual clock. The
 * accelerometer is shared and the delegates live on the stack, so each test ends with a reset that
 * clears the delegate.
 */
#include "Platform/UIKit/UIAccelerometer.h"
#include "Platform/UIKit/NSRunLoop.h"
#include "Platform/UIKit/UIKitTestControl.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
class SampleDelegate : public UIAccelerometerDelegate
{
public:
    std::vector<UIAcceleration> samples;
    void accelerometerDidAccelerate(UIAccelerometer& accelerometer, const UIAcceleration& a) override
    {
        EXPECT_EQ(&UIAccelerometer::sharedAccelerometer(), &accelerometer);
        samples.push_back(a);
    }
};

TEST(UIAccelerometerTests, PostedSamplesReachTheDelegateFromTheRunLoop)
{
    ResetUIKitForTests();
    NSRunLoop& loop = NSRunLoop::mainRunLoop();
    loop.useManualClock(7);
    UIAccelerometer& accelerometer = UIAccelerometer::sharedAccelerometer();
    accelerometer.setDeliversRestingSamples(false);
    SampleDelegate delegate;
    UIAccelerometer::PostAcceleration(1, 2, 3);
    // A run of zero seconds still delivers what is pending. This sample is used up with no
    // delegate set, so it does not turn up later among the two expected ones.
    loop.runInMode(kCFRunLoopDefaultMode, 0, true);
    EXPECT_TRUE(delegate.samples.empty());

    accelerometer.setDelegate(&delegate);
    accelerometer.setUpdateInterval(1.0 / 60);
    // An interval of zero is ignored and 1/60 stays in force.
    accelerometer.setUpdateInterval(0);
    EXPECT_DOUBLE_EQ(1.0 / 60, accelerometer.updateInterval());
    UIAccelerometer::PostAcceleration(0.5, -1, 0.25);
    // The fourth argument is the timestamp; the post above leaves it out and gets the loop's time,
    // 7.
    UIAccelerometer::PostAcceleration(0, 0, -1, 3.5);
    EXPECT_TRUE(delegate.samples.empty());
    loop.runInMode(kCFRunLoopDefaultMode, 0, true);
    ASSERT_EQ(2u, delegate.samples.size());
    EXPECT_EQ(-1, delegate.samples[0].y);
    EXPECT_EQ(7, delegate.samples[0].timestamp);
    EXPECT_EQ(3.5, delegate.samples[1].timestamp);
    ResetUIKitForTests();
    EXPECT_EQ(nullptr, accelerometer.delegate());
}

TEST(UIAccelerometerTests, ADeviceLyingStillDeliversGravityAtTheUpdateInterval)
{
    ResetUIKitForTests();
    NSRunLoop& loop = NSRunLoop::mainRunLoop();
    loop.useManualClock(10);
    UIAccelerometer& accelerometer = UIAccelerometer::sharedAccelerometer();
    SampleDelegate delegate;
    accelerometer.setDelegate(&delegate);
    accelerometer.setUpdateInterval(0.25);
    // From 10 to 11.1 the samples fall at 10.25, 10.5, 10.75 and 11.0, which makes four; 11.25
    // lies past the end.
    loop.runInMode(kCFRunLoopDefaultMode, 1.1, false);
    ASSERT_EQ(4u, delegate.samples.size());
    for (size_t i = 0; i < delegate.samples.size(); ++i)
    {
        EXPECT_EQ(0, delegate.samples[i].x);
        EXPECT_EQ(0, delegate.samples[i].y);
        EXPECT_EQ(-1, delegate.samples[i].z);
        EXPECT_DOUBLE_EQ(10.25 + 0.25 * i, delegate.samples[i].timestamp);
    }

    // Without a delegate nothing is measured; a sensor that delivers nothing stays silent.
    accelerometer.setDelegate(nullptr);
    loop.runInMode(kCFRunLoopDefaultMode, 1, false);
    accelerometer.setDeliversRestingSamples(false);
    // The delegate is back, so only the resting setting keeps this last run silent.
    accelerometer.setDelegate(&delegate);
    loop.runInMode(kCFRunLoopDefaultMode, 1, false);
    EXPECT_EQ(4u, delegate.samples.size());
    ResetUIKitForTests();
}
}
