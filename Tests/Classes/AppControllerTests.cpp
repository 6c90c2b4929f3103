#include "Classes/AppController.h"

#include "Tests/Classes/ShellTestSupport.h"

#include "Platform/EAGL/CADisplayLink.h"
#include "Platform/UIKit/UIDevice.h"

#include <array>
#include <vector>

namespace
{
using shelltest::ShellTest;

TEST(FramePacingTests, TargetRatesGiveTheDisplayRateAndInterval)
{
    struct Case
    {
        int target;
        int displayRate;
        int initialInterval;
        int runTimeInterval;
    };
    // Rates above 60 count as 60, and an interval is 60 divided by the rate without its fraction:
    // 20 gives 3, 30 gives 2 and 45 gives 1, since 60 / 45 is 1.33. For -1 and 0 the display rate
    // is 30, so the launch interval is 2, yet the run-time interval for the same targets is 1.
    const Case cases[] = {
        {-1, 30, 2, 1}, {0, 30, 2, 1}, {20, 20, 3, 3}, {30, 30, 2, 2},
        {45, 45, 1, 1}, {60, 60, 1, 1}, {100, 60, 1, 1}, {120, 60, 1, 1},
    };
    for (const Case& c : cases)
    {
        SetTargetFrameRate(c.target);
        EXPECT_EQ(c.displayRate, GetDisplayFrameRate()) << c.target;
        EXPECT_EQ(c.initialInterval, InitialDisplayLinkFrameInterval()) << c.target;
        EXPECT_EQ(c.runTimeInterval, DisplayLinkFrameIntervalForRate(c.target)) << c.target;
    }
    // The target rate outlives the test, so it goes back to -1 for whatever runs next.
    SetTargetFrameRate(-1);
}

TEST(FramePacingTests, PacingThreadSleepsForTheRestOfTheFrame)
{
    // A frame at 30 per second lasts 33.3 ms; with 10 ms already spent, 23.3 ms are left to sleep.
    EXPECT_DOUBLE_EQ(1.0 / 30 - 0.01, PacingSleepSeconds(30, 0.01));
    EXPECT_DOUBLE_EQ(0.0, PacingSleepSeconds(60, 1.0 / 60));
    // A frame that overran by at most a millisecond sleeps not at all, a longer one 1 ms.
    EXPECT_DOUBLE_EQ(0.0, PacingSleepSeconds(60, 1.0 / 60 + 0.0005));
    EXPECT_DOUBLE_EQ(0.001, PacingSleepSeconds(60, 0.5));
}

TEST_F(ShellTest, StartsThenRunsTwoFramesThenOnePerDisplayInterval)
{
    struct Case
    {
        int target;
        int interval;
    };
    // A target of -1 expects 2 here because launch uses the initial interval, not the run-time
    // interval of 1.
    for (const Case& c : {Case{-1, 2}, Case{20, 3}, Case{45, 1}, Case{120, 1}})
    {
        // The fixture was already set up once before the body began. Tearing it down and setting
        // it up again gives each case a new controller and engine counts that start from zero.
        TearDown();
        SetUp();
        SetTargetFrameRate(c.target);
        std::vector<double> frameTimes;
        // Times come from the run loop's own clock, which is what allows tolerances as small as
        // 1e-9 below.
        StopAfterFrame(8, [&](int) { frameTimes.push_back(NSRunLoop::mainRunLoop().now()); });
        testing::internal::CaptureStdout();
        EXPECT_EQ(0, RunApplication());
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(std::string::npos, out.find("-> applicationDidFinishLaunching()\n"));
        ASSERT_TRUE(engine.windowCreated);
        EXPECT_EQ(1, engine.initCount);
        EXPECT_EQ(1, engine.startFirstLevelCount);
        ASSERT_TRUE(controller->displayLink());
        EXPECT_EQ(c.interval, controller->displayLink()->frameInterval()) << c.target;
        ASSERT_EQ(8u, frameTimes.size());
        // The first level and two frames come a tenth of a second after launch.
        EXPECT_NEAR(0.1, frameTimes[0], 1e-9);
        EXPECT_NEAR(0.1, frameTimes[1], 1e-9);
        // Starting at index 3 leaves out the step from the two launch frames to the first one
        // paced by the display link. From there on a target of 20, for example, must give gaps of
        // 3 / 60 = 0.05 s.
        for (size_t i = 3; i < frameTimes.size(); ++i)
            EXPECT_NEAR(double(c.interval) / 60, frameTimes[i] - frameTimes[i - 1], 1e-6) << c.target;
        EXPECT_EQ(8, EAGLPresentedFrameCount(*shelltest::ShellLayer()));
    }
}

TEST_F(ShellTest, ScriptsChangingTheTargetRatePaceTheDisplayLink)
{
    StopAfterFrame(3, [](int frame) {
        if (frame == 3)
        {
            SetTargetFrameRate(20);
            EXPECT_EQ(3, AppController::current()->displayLink()->frameInterval());
            // Once frames are running, 0 gives interval 1 and not the 2 it would give at launch.
            SetTargetFrameRate(0);
            EXPECT_EQ(1, AppController::current()->displayLink()->frameInterval());
            SetTargetFrameRate(45);
        }
    });
    EXPECT_EQ(0, RunApplication());
    // The last rate set in the callback was 45, which gives interval 1.
    EXPECT_EQ(1, controller->displayLink()->frameInterval());
}

TEST_F(ShellTest, ResignAndBecomeActiveReachThePausePath)
{
    int framesWhilePaused = -1, presentsWhilePaused = -1, presentsAfterDirectPresent = -1;
    bool pausedFlag = false;
    StopAfterFrame(6, [&](int frame) {
        if (frame != 3)
            return;
        PostApplicationResignActive();
        // Half a second is 30 display refreshes at 60 Hz, so a loop that kept running would have
        // moved the frame count well past 3 by the time this block is called.
        NSRunLoop::mainRunLoop().performSelectorAfterDelay(
            [&] {
                pausedFlag = controller->isPaused();
                framesWhilePaused = engine.frames;
                presentsWhilePaused = EAGLPresentedFrameCount(*shelltest::ShellLayer());
                // A present called directly, outside the frame loop, must also be dropped while
                // paused; the count stays at 3.
                PresentMainSurface();
                presentsAfterDirectPresent = EAGLPresentedFrameCount(*shelltest::ShellLayer());
                PostApplicationMemoryWarning();
                // Frames come only after this, so without it the run would never get to frame 6,
                // where it stops.
                PostApplicationBecomeActive();
            },
            0.5);
    });
    testing::internal::CaptureStdout();
    EXPECT_EQ(0, RunApplication());
    const std::string out = testing::internal::GetCapturedStdout();
    // At launch becoming active resumes nothing.
    EXPECT_EQ((std::vector<bool>{true, false}), engine.pauseCalls);
    EXPECT_TRUE(pausedFlag);
    EXPECT_EQ(3, framesWhilePaused);
    EXPECT_EQ(3, presentsWhilePaused);
    EXPECT_EQ(3, presentsAfterDirectPresent);
    EXPECT_FALSE(controller->isPaused());
    // Six frames give six presents, which shows again that the direct present during the pause
    // added none.
    EXPECT_EQ(6, EAGLPresentedFrameCount(*shelltest::ShellLayer()));
    const size_t resign = out.find("-> applicationWillResignActive()\n");
    ASSERT_NE(std::string::npos, resign);
    // The first message belongs to the launch and precedes the resign. The next check searches
    // from the resign onwards, so it can only find the message of the resume.
    EXPECT_LT(out.find("-> applicationDidBecomeActive()\n"), resign);
    EXPECT_NE(std::string::npos, out.find("-> applicationDidBecomeActive()\n", resign));
    EXPECT_NE(std::string::npos, out.find("WARNING -> applicationDidReceiveMemoryWarning()\n", resign));
}

TEST_F(ShellTest, TerminateShutsThePlayerDown)
{
    // The limit lies far beyond frame 2, which leaves the terminate request to end the run.
    StopAfterFrame(1000, [](int frame) {
        if (frame == 2)
            PostApplicationTerminate();
    });
    testing::internal::CaptureStdout();
    EXPECT_EQ(0, RunApplication());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(1, engine.shutdownCount);
    EXPECT_NE(std::string::npos, out.find("-> applicationWillTerminate()\n"));
}

TEST_F(ShellTest, ABusyRunLoopSourceCannotStarveFrames)
{
    int polls = 0;
    int pending = 3;
    int deliveredBeforeFrame4 = -1;
    // The source returns true when it delivered something and false when it had nothing left.
    NSRunLoop::mainRunLoop().addInputSource([&] {
        ++polls;
        if (pending > 0)
        {
            --pending;
            return true;
        }
        return false;
    });
    StopAfterFrame(8, [&](int frame) {
        if (frame == 3)
            pending = 3;
        if (frame == 4)
        {
            // What is still pending after frame 4 must be 0: all three items queued after frame 3
            // were delivered in between, and without reaching the drain's limit.
            deliveredBeforeFrame4 = pending;
            EXPECT_FALSE(controller->lastDrainCapped());
            // About a billion deliveries are more than the run can get through, so frames 5 to 8
            // can come only if the drain gives up after kRunLoopDrainMaxSlices slices.
            pending = 1 << 30;
        }
    });
    EXPECT_EQ(0, RunApplication());
    EXPECT_EQ(0, deliveredBeforeFrame4);
    EXPECT_EQ(8, engine.frames);
    EXPECT_TRUE(controller->lastDrainCapped());
    EXPECT_EQ(kRunLoopDrainMaxSlices, controller->lastDrainSlices());
}

TEST_F(ShellTest, OldSystemsPaceFramesWithAThread)
{
    // The display link arrived with iOS 3.1, so a 3.0 system has to be paced by a thread instead.
    GetUIKitSettings().systemVersion = "3.0";
    // A thread sleeps in real time, so the run loop has to follow the real clock as well.
    NSRunLoop::mainRunLoop().useRealClock();
    SetTargetFrameRate(60);
    StopAfterFrame(6);
    EXPECT_EQ(0, RunApplication());
    EXPECT_EQ(nullptr, controller->displayLink());
    EXPECT_TRUE(controller->hasPacingThread());
    EXPECT_GE(engine.frames, 6);
    controller.reset();
}

TEST_F(ShellTest, AccelerometerWatchdogRegistersAgainEvery90Frames)
{
    // With resting samples on, a still device would deliver gravity and keep the watchdog quiet;
    // see the next test.
    UIAccelerometer::sharedAccelerometer().setDeliversRestingSamples(false);
    GetPlayerEntryPoints().getAccelerometerFrequency = [] { return 60; };
    // Long enough for the registrations at frames 91 and 181, and short of a third one 90 frames
    // later at 271.
    StopAfterFrame(185);
    testing::internal::CaptureStdout();
    EXPECT_EQ(0, RunApplication());
    const std::string out = testing::internal::GetCapturedStdout();
    size_t count = 0;
    for (size_t at = out.find("-> force accelerometer registration\n"); at != std::string::npos;
         at = out.find("-> force accelerometer registration\n", at + 1))
        ++count;
    // Frames 91 and 181.
    EXPECT_EQ(2u, count);
    EXPECT_EQ(controller.get(), UIAccelerometer::sharedAccelerometer().delegate());
    EXPECT_DOUBLE_EQ(1.0 / 60, UIAccelerometer::sharedAccelerometer().updateInterval());

    // A sample stops the watchdog.
    TearDown();
    SetUp();
    UIAccelerometer::sharedAccelerometer().setDeliversRestingSamples(false);
    GetPlayerEntryPoints().getAccelerometerFrequency = [] { return 60; };
    // The entry point's lambda captures nothing, so it hands the value out through a static.
    static float sampleX = 0;
    GetPlayerEntryPoints().queueAcceleration = [](float x, float, float, double) { sampleX = x; };
    // One sample after frame 10 comes well before frame 91, the first at which the watchdog would
    // register, and must keep it quiet for all 200 frames.
    StopAfterFrame(200, [](int frame) {
        if (frame == 10)
            UIAccelerometer::PostAcceleration(0.25, 0, -1);
    });
    testing::internal::CaptureStdout();
    EXPECT_EQ(0, RunApplication());
    EXPECT_EQ(std::string::npos, testing::internal::GetCapturedStdout().find("force accelerometer"));
    EXPECT_TRUE(controller->isAccelerometerActive());
    EXPECT_FLOAT_EQ(0.25f, sampleX);
}

TEST_F(ShellTest, ADeviceLyingStillDeliversGravityAndTheWatchdogStaysQuiet)
{
    GetPlayerEntryPoints().getAccelerometerFrequency = [] { return 30; };
    static std::vector<std::array<float, 3>> samples;
    // The static keeps its contents between runs of this test, so it is emptied first.
    samples.clear();
    GetPlayerEntryPoints().queueAcceleration = [](float x, float y, float z, double) { samples.push_back({x, y, z}); };
    StopAfterFrame(200);
    testing::internal::CaptureStdout();
    EXPECT_EQ(0, RunApplication());
    EXPECT_EQ(std::string::npos, testing::internal::GetCapturedStdout().find("force accelerometer"));
    EXPECT_TRUE(controller->isAccelerometerActive());
    ASSERT_FALSE(samples.empty());
    // At rest the only acceleration is gravity, one unit along negative z, and every sample has to
    // be exactly that.
    for (const std::array<float, 3>& sample : samples)
        EXPECT_EQ((std::array<float, 3>{0, 0, -1}), sample);
    EXPECT_DOUBLE_EQ(1.0 / 30, UIAccelerometer::sharedAccelerometer().updateInterval());
}

TEST_F(ShellTest, WithoutAccelerometerFrequencyNothingIsRegistered)
{
    StopAfterFrame(100);
    testing::internal::CaptureStdout();
    EXPECT_EQ(0, RunApplication());
    EXPECT_EQ(std::string::npos, testing::internal::GetCapturedStdout().find("force accelerometer"));
    EXPECT_EQ(nullptr, UIAccelerometer::sharedAccelerometer().delegate());
    // After 100 frames the counter stands at 90, the length of the watchdog's period, and still
    // nothing was registered because no frequency was asked for.
    EXPECT_EQ(90, controller->accelerometerWatchdog());
}
}
