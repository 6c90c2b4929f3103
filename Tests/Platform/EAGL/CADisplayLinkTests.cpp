/*
 * Checks when a display link fires, using a run loop whose clock is set by hand so that every
 * expected time is exact. Each test adds a link to the main loop, runs the loop for a stretch of
 * 60 Hz refreshes, and compares the fires with refresh numbers counted from the clock's start. The
 * loop is shared by the whole process, so the fixture resets it around each test. Stretches often
 * end half a refresh late, which keeps rounding from deciding whether the last refresh counts.
 */
#include "Platform/EAGL/CADisplayLink.h"
#include "Platform/UIKit/NSRunLoop.h"
#include "Platform/UIKit/UIKitTestControl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
class CADisplayLinkTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetUIKitForTests();
        // Refresh n falls at 10 + n/60, the base of the expected stamps below.
        loop.useManualClock(10);
    }
    void TearDown() override { ResetUIKitForTests(); }
    void RunFor(double seconds) { loop.runInMode(kCFRunLoopDefaultMode, seconds, false); }
    NSRunLoop& loop = NSRunLoop::mainRunLoop();
};

TEST_F(CADisplayLinkTests, FiresOnEveryIntervalthRefresh)
{
    for (int interval : {1, 2, 3})
    {
        // gtest has run this once already; running it again puts the clock back to 10 for each
        // interval.
        SetUp();
        std::vector<double> stamps;
        std::unique_ptr<CADisplayLink> link =
            CADisplayLink::displayLinkWithTarget([&](CADisplayLink& l) { stamps.push_back(l.timestamp()); });
        link->setFrameInterval(interval);
        ASSERT_TRUE(link->addToRunLoop(loop, kCFRunLoopDefaultMode));
        RunFor(1.0 + 0.5 / 60);
        // Over 60 refreshes, interval 3 gives 20 stamps, the first at 10 + 3/60.
        EXPECT_EQ(size_t(60 / interval), stamps.size()) << "interval " << interval;
        for (size_t i = 0; i < stamps.size(); ++i)
            EXPECT_NEAR(10 + double((i + 1) * size_t(interval)) / 60, stamps[i], 1e-9);
    }
}

TEST_F(CADisplayLinkTests, PausedLinksLetRefreshesPass)
{
    int fires = 0;
    std::unique_ptr<CADisplayLink> link = CADisplayLink::displayLinkWithTarget([&](CADisplayLink&) { ++fires; });
    link->addToRunLoop(loop, kCFRunLoopDefaultMode);
    link->setPaused(true);
    // Refreshes 1 to 29 go by while the link is paused, and they are not made up after it resumes.
    RunFor(29.5 / 60);
    EXPECT_EQ(0, fires);
    link->setPaused(false);
    RunFor(31.0 / 60);
    // Refreshes 30 to 60.
    EXPECT_EQ(31, fires);
    link->setFrameInterval(0);
    link->setFrameInterval(-3);
    // Intervals below 1 read back as 1.
    EXPECT_EQ(1, link->frameInterval());
    EXPECT_DOUBLE_EQ(1.0 / 60, link->duration());
}

TEST_F(CADisplayLinkTests, ChangingTheIntervalTakesEffectFromTheLastFire)
{
    std::vector<double> stamps;
    std::unique_ptr<CADisplayLink> link;
    link = CADisplayLink::displayLinkWithTarget([&](CADisplayLink& l) {
        stamps.push_back(l.timestamp());
        // Fires come at refreshes 1 and 2; the new interval counts from the fire in progress, so
        // the next are 5 and 8, not 4 and 7.
        if (stamps.size() == 2)
            l.setFrameInterval(3);
    });
    link->addToRunLoop(loop, kCFRunLoopDefaultMode);
    RunFor(8.5 / 60);
    ASSERT_EQ(4u, stamps.size());
    EXPECT_NEAR(10 + 5.0 / 60, stamps[2], 1e-9);
    EXPECT_NEAR(10 + 8.0 / 60, stamps[3], 1e-9);
}

TEST_F(CADisplayLinkTests, AddingIsOnlyForTheDefaultModeAndOnce)
{
    std::unique_ptr<CADisplayLink> link = CADisplayLink::displayLinkWithTarget([](CADisplayLink&) {});
    EXPECT_FALSE(link->addToRunLoop(loop, "UITrackingRunLoopMode"));
    EXPECT_TRUE(link->addToRunLoop(loop, NSDefaultRunLoopMode));
    EXPECT_FALSE(link->addToRunLoop(loop, NSDefaultRunLoopMode));
    link->removeFromRunLoop(loop, NSDefaultRunLoopMode);
    EXPECT_TRUE(link->addToRunLoop(loop, NSDefaultRunLoopMode));
    // Removal lets a link be added again, but invalidation is final. With no link left the loop
    // has nothing to wait for, so the run below finishes at once.
    link->invalidate();
    EXPECT_FALSE(link->addToRunLoop(loop, NSDefaultRunLoopMode));
    EXPECT_EQ(kCFRunLoopRunFinished, loop.runInMode(kCFRunLoopDefaultMode, 1, false));
}

TEST_F(CADisplayLinkTests, ALinkMayEndItselfInItsCallback)
{
    int fires = 0;
    std::unique_ptr<CADisplayLink> link;
    link = CADisplayLink::displayLinkWithTarget([&](CADisplayLink&) {
        // This destroys the link while its own callback is running, so the code that called the
        // callback must not touch the link afterwards. The run lasts a full second to show that no
        // fourth fire follows.
        if (++fires == 3)
            link.reset();
    });
    link->addToRunLoop(loop, kCFRunLoopDefaultMode);
    RunFor(1);
    EXPECT_EQ(3, fires);
    EXPECT_EQ(nullptr, link);
}

// The shell's frame: pause the link, drain the run loop with a cap, resume, draw.
TEST_F(CADisplayLinkTests, FramesThatDrainABusyRunLoopKeepTheirPace)
{
    int frames = 0, depth = 0, deepest = 0, polls = 0, timerFires = 0;
    // The source reports work on every poll, so the drain can't run dry and has to stop at its cap
    // of 16 slices.
    loop.addInputSource([&] { return ++polls > 0; });
    loop.addTimer(10.001, 0.001, [&](NSTimer&) { ++timerFires; });
    std::unique_ptr<CADisplayLink> link = CADisplayLink::displayLinkWithTarget([&](CADisplayLink& l) {
        ++depth;
        deepest = std::max(deepest, depth);
        // Without the pause, the nested drain could fire the link again inside its own callback;
        // deepest staying at 1 shows it didn't.
        l.setPaused(true);
        NSRunLoop::DrainResult drained = loop.drainSources(0.001, 0.004, 16);
        EXPECT_TRUE(drained.capped);
        EXPECT_EQ(16, drained.slices);
        l.setPaused(false);
        ++frames;
        --depth;
    });
    link->setFrameInterval(2);
    link->addToRunLoop(loop, kCFRunLoopDefaultMode);
    RunFor(1.0 + 0.5 / 60);
    // Interval 2 over 60 refreshes gives 30 frames, so draining costs none.
    EXPECT_EQ(30, frames);
    EXPECT_EQ(1, deepest);
    EXPECT_GT(timerFires, 0);
}

TEST_F(CADisplayLinkTests, ALongFrameSkipsTheRefreshesItMissed)
{
    std::vector<double> stamps;
    std::unique_ptr<CADisplayLink> link = CADisplayLink::displayLinkWithTarget([&](CADisplayLink& l) {
        stamps.push_back(l.timestamp());
        if (stamps.size() == 1)
            loop.useManualClock(loop.now() + 3.5 / 60);
    });
    link->setFrameInterval(2);
    link->addToRunLoop(loop, kCFRunLoopDefaultMode);
    RunFor(8.5 / 60);
    // Fired at refresh 2; the frame lasted until 5.5; refreshes 3 to 5 are gone, and 6 is the
    // next one at least two after the last fire.
    ASSERT_EQ(3u, stamps.size());
    EXPECT_NEAR(10 + 2.0 / 60, stamps[0], 1e-9);
    EXPECT_NEAR(10 + 6.0 / 60, stamps[1], 1e-9);
    EXPECT_NEAR(10 + 8.0 / 60, stamps[2], 1e-9);
}
}
