#include "Tests/PlatformDependent/iPhonePlayer/Input/InputTestSupport.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "Platform/CoreMotion/CMMotionManager.h"
#include "Platform/CoreMotion/CoreMotionTestControl.h"

using namespace inputtest;

namespace
{
class AccelerationTest : public InputLayerTest
{
};

TEST_F(AccelerationTest, SamplesOfOneFrameFormItsListAndTheFirstHasNoDeltaTime)
{
    PlayerEntryPoints& entries = GetPlayerEntryPoints();
    entries.queueAcceleration(0.1f, 0.2f, 0.3f, 10.0);
    entries.queueAcceleration(0.4f, 0.5f, 0.6f, 10.0 + 1.0 / 60);
    AdvanceTouchPhases();
    ASSERT_EQ(2u, GetAccelerationCount());
    EXPECT_EQ(0, GetAccelerationEvent(0).deltaTime);
    EXPECT_FLOAT_EQ(0.1f, GetAccelerationEvent(0).acc.x);
    EXPECT_NEAR(1.0 / 60, GetAccelerationEvent(1).deltaTime, 1e-6);
    EXPECT_FLOAT_EQ(0.6f, GetAcceleration().z);

    // The next frame's first sample starts a new list; its delta time spans the gap.
    entries.queueAcceleration(0.7f, 0.8f, 0.9f, 10.0 + 3.0 / 60);
    ASSERT_EQ(1u, GetAccelerationCount());
    EXPECT_NEAR(2.0 / 60, GetAccelerationEvent(0).deltaTime, 1e-6);
    // A frame without samples keeps the last list.
    AdvanceTouchPhases();
    EXPECT_EQ(1u, GetAccelerationCount());
    ShutdownInput();
    EXPECT_EQ(0u, GetAccelerationCount());
    EXPECT_EQ(0, GetAcceleration().x);
}

// Samples from their own thread while frames advance on this one; run under ThreadSanitizer.
// Each sample carries its number in x and a time stamp 1/60 s after the previous one. A list is
// read by count and index, so the reading holds off the sensor (a sample arriving between the two
// reads may start the next frame's list); frame advances and samples still race freely. However
// the two threads are scheduled, a frame's list is a run of consecutive samples, each with the
// time since the one before, and a later frame's run starts where an earlier one started or
// after it; once the sensor stops, the list ends with its last sample.
TEST_F(AccelerationTest, SamplesFromAnotherThreadFormRunsOfConsecutiveSamplesInOrder)
{
    const int kSamples = 120;
    std::atomic<bool> done{false};
    std::mutex reading;
    PlayerEntryPoints& entries = GetPlayerEntryPoints();
    std::thread sensor([&] {
        for (int i = 0; i < kSamples; ++i)
        {
            {
                std::lock_guard<std::mutex> lock(reading);
                entries.queueAcceleration(float(i), 0, -1, 100.0 + i / 60.0);
            }
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        done = true;
    });
    auto readRun = [&reading](float& first, float& last) {
        std::lock_guard<std::mutex> lock(reading);
        const size_t count = GetAccelerationCount();
        for (size_t i = 0; i < count; ++i)
        {
            const Acceleration a = GetAccelerationEvent(i);
            if (i == 0)
                first = a.acc.x;
            else
                EXPECT_EQ(last + 1, a.acc.x) << "gap in a frame's list";
            last = a.acc.x;
            if (a.acc.x == 0)
                EXPECT_EQ(0, a.deltaTime);
            else
                EXPECT_NEAR(1.0 / 60, a.deltaTime, 1e-4) << "sample " << a.acc.x;
            EXPECT_EQ(-1, a.acc.z);
        }
        return count;
    };
    float previousFirst = -1;
    while (!done)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        AdvanceTouchPhases();
        float first = -1, last = -1;
        if (readRun(first, last) > 0)
        {
            EXPECT_LE(previousFirst, first);
            previousFirst = first;
        }
    }
    sensor.join();
    float first = -1, last = -1;
    ASSERT_GT(readRun(first, last), 0u);
    EXPECT_LE(previousFirst, first);
    EXPECT_EQ(float(kSamples - 1), last);
}

class GyroscopeTest : public InputLayerTest
{
protected:
    void SetUp() override
    {
        InputLayerTest::SetUp();
        ResetCoreMotionForTests();
        ResetMotionForTests();
    }
    void TearDown() override
    {
        ResetMotionForTests();
        ResetCoreMotionForTests();
        InputLayerTest::TearDown();
    }
};

struct IntervalCase
{
    float requested;
    float expected;
};

class GyroscopeIntervalTest : public GyroscopeTest, public ::testing::WithParamInterface<IntervalCase>
{
};

TEST_P(GyroscopeIntervalTest, IntervalIsClampedToASixtiethToOneSecond)
{
    SetGyroAvailable(true);
    EnableGyroscope();
    ASSERT_TRUE(IsGyroscopeEnabled());
    SetGyroscopeUpdateInterval(GetParam().requested);
    EXPECT_FLOAT_EQ(GetParam().expected, GetGyroscopeUpdateInterval());
}

INSTANTIATE_TEST_SUITE_P(Intervals, GyroscopeIntervalTest,
                         ::testing::Values(IntervalCase{0.001f, 1.0f / 60}, IntervalCase{5.0f, 1.0f},
                                           IntervalCase{0.25f, 0.25f}));

TEST_F(GyroscopeTest, ReadingsFollowTheSensorWhileUpdatesRun)
{
    SetGyroAvailable(true);
    SetGyroscopeUpdateInterval(0.5f);
    // Without a manager the request waits for the start.
    EXPECT_EQ(0, GetGyroscopeUpdateInterval());
    SetGyroscopeEnabled(true);
    EXPECT_TRUE(IsGyroscopeEnabled());
    EXPECT_TRUE(IsGyroscopeAvailable());
    EXPECT_FLOAT_EQ(0.5f, GetGyroscopeUpdateInterval());
    EXPECT_EQ(0, GetMainGyroscope());

    std::thread sensor([] {
        PostGyroData(CMGyroData{{1, 2, 3}, 5.0});
        PostDeviceMotion(CMDeviceMotion{{0.5, 0.5, 0.5, 0.5}, {4, 5, 6}, {0, 0, -1}, {0.1, 0.2, 0.3}, 5.0});
    });
    sensor.join();
    ReadMotion();
    EXPECT_EQ(Vector3f(1, 2, 3), GetGyroRotationRate());
    EXPECT_EQ(Vector3f(4, 5, 6), GetGyroRotationRateUnbiased());
    EXPECT_EQ(Vector3f(0, 0, -1), GetGravity());
    EXPECT_FLOAT_EQ(0.2f, GetUserAcceleration().y);
    EXPECT_FLOAT_EQ(0.5f, GetAttitude().w);

    // Turned off: the manager stays, the readings go back to rest.
    SetGyroscopeEnabled(false);
    EXPECT_TRUE(IsGyroscopeEnabled());
    ReadMotion();
    EXPECT_EQ(Vector3f(0, 0, 0), GetGyroRotationRate());
    EXPECT_EQ(1.0f, GetAttitude().w);
    EXPECT_EQ(0, GetAttitude().x);
}

TEST_F(GyroscopeTest, WithoutTheFrameworkNothingIsEnabled)
{
    SetCoreMotionPresent(false);
    SetGyroAvailable(true);
    EnableGyroscope();
    EXPECT_FALSE(IsGyroscopeEnabled());
    EXPECT_FALSE(IsGyroscopeAvailable());
    EXPECT_EQ(0, GetGyroscopeUpdateInterval());
}

TEST_F(GyroscopeTest, WithoutAGyroscopeTheManagerIsDroppedAndNeverTriedAgain)
{
    const int before = CreatedMotionManagerCount();
    const int live = LiveMotionManagerCount();
    EnableGyroscope();
    EXPECT_EQ(before + 1, CreatedMotionManagerCount());
    EXPECT_EQ(live, LiveMotionManagerCount());
    EXPECT_FALSE(IsGyroscopeEnabled());
    EXPECT_FALSE(IsGyroscopeAvailable());
    SetGyroAvailable(true);
    EnableGyroscope();
    EXPECT_EQ(before + 1, CreatedMotionManagerCount());
    ReadMotion();
    EXPECT_EQ(Vector3f(0, 0, 0), GetGravity());
    EXPECT_EQ(1.0f, GetAttitude().w);
}
}
