/*
 * Drives the main run loop through timers, posted blocks and polled input sources, and checks both
 * what ran and why each run ended. Most tests use a manual clock that starts at 100 and is moved
 * on by the loop itself, so seconds of timer work take no real waiting and fire dates can be
 * compared closely. The third argument of runInMode makes a run return once a source or block was
 * handled; timers do not count for that. The loop is shared by the whole process, so the fixture
 * resets it before and after each test.
 */
#include "Platform/UIKit/NSRunLoop.h"
#include "Platform/UIKit/UIKitTestControl.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace
{
class NSRunLoopTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetUIKitForTests();
        // This must follow the reset, which puts the loop back on the real clock.
        loop.useManualClock(100);
    }
    void TearDown() override { ResetUIKitForTests(); }
    NSRunLoop& loop = NSRunLoop::mainRunLoop();
};

TEST_F(NSRunLoopTests, RepeatingTimerFiresAtItsDatesOnTheManualClock)
{
    std::vector<double> fired;
    std::shared_ptr<NSTimer> timer = loop.addTimer(100.1, 0.1, [&](NSTimer&) { fired.push_back(loop.now()); });
    ASSERT_TRUE(timer);
    // The run covers 100 to 101.05, so the fires at 100.1, 100.2 and so on up to 101.0 make ten;
    // the next, at 101.1, is too late.
    EXPECT_EQ(kCFRunLoopRunTimedOut, loop.runInMode(kCFRunLoopDefaultMode, 1.05, false));
    ASSERT_EQ(10u, fired.size());
    for (size_t i = 0; i < fired.size(); ++i)
        EXPECT_NEAR(100.1 + 0.1 * double(i), fired[i], 1e-9);
    EXPECT_NEAR(101.05, loop.now(), 1e-9);
}

TEST_F(NSRunLoopTests, MissedFiresAreSkippedNotQueued)
{
    std::vector<double> fired;
    // The first fire, at 100.1, moves the clock to 100.45. The dates 100.2, 100.3 and 100.4 have
    // then passed and are dropped, and the timer keeps its old grid: 100.5, then 100.6, before the
    // run ends at 100.65.
    loop.addTimer(100.1, 0.1, [&](NSTimer&) {
        fired.push_back(loop.now());
        if (fired.size() == 1)
            loop.useManualClock(loop.now() + 0.35);
    });
    loop.runInMode(kCFRunLoopDefaultMode, 0.65, false);
    ASSERT_EQ(3u, fired.size());
    EXPECT_NEAR(100.5, fired[1], 1e-9);
    EXPECT_NEAR(100.6, fired[2], 1e-9);
}

TEST_F(NSRunLoopTests, PerformAfterDelayRunsOnceAfterTheDelay)
{
    int runs = 0;
    loop.performSelectorAfterDelay([&] { ++runs; }, 0.1);
    EXPECT_EQ(kCFRunLoopRunTimedOut, loop.runInMode(kCFRunLoopDefaultMode, 0.05, false));
    EXPECT_EQ(0, runs);
    // Once the one-shot timer is gone the loop has nothing left and finishes early.
    EXPECT_EQ(kCFRunLoopRunFinished, loop.runInMode(kCFRunLoopDefaultMode, 10, false));
    EXPECT_EQ(1, runs);
    // The clock stops at the fire date and does not go on through the ten seconds allowed.
    EXPECT_NEAR(100.1, loop.now(), 1e-9);
}

TEST_F(NSRunLoopTests, EmptyOrUnknownModesFinishAtOnce)
{
    EXPECT_EQ(kCFRunLoopRunFinished, loop.runInMode(kCFRunLoopDefaultMode, 5, false));
    EXPECT_EQ(100, loop.now());
    loop.addTimer(200, 0, [](NSTimer&) {});
    // The timer at 200 belongs to the default mode and does not keep another mode alive.
    EXPECT_EQ(kCFRunLoopRunFinished, loop.runInMode("UITrackingRunLoopMode", 5, false));
    EXPECT_FALSE(loop.addTimer(101, 0, [](NSTimer&) {}, "UITrackingRunLoopMode"));
    EXPECT_STREQ(kCFRunLoopDefaultMode, NSDefaultRunLoopMode);
}

TEST_F(NSRunLoopTests, HandledSourcesEndARunButTimersDoNot)
{
    int timerFires = 0;
    loop.addTimer(100, 0, [&](NSTimer&) { ++timerFires; });
    // This far-off timer keeps the mode from being empty; without it the run below would finish
    // early and not time out.
    loop.addTimer(150, 0, [](NSTimer&) {});
    EXPECT_EQ(kCFRunLoopRunTimedOut, loop.runInMode(kCFRunLoopDefaultMode, 0.01, true));
    EXPECT_EQ(1, timerFires);

    bool ran = false;
    loop.performSelectorOnMainThread([&] { ran = true; }, false);
    EXPECT_EQ(kCFRunLoopRunHandledSource, loop.runInMode(kCFRunLoopDefaultMode, 1, true));
    EXPECT_TRUE(ran);

    int polls = 0;
    // The source reports work only on its third poll, so the run goes through two idle polls
    // before it returns as handled.
    const int source = loop.addInputSource([&] { return ++polls == 3; });
    EXPECT_EQ(kCFRunLoopRunHandledSource, loop.runInMode(kCFRunLoopDefaultMode, 10, true));
    EXPECT_EQ(3, polls);
    loop.removeInputSource(source);
    // The timer at 150 is still waiting, so this run times out, and the unchanged poll count shows
    // that the source is gone.
    EXPECT_EQ(kCFRunLoopRunTimedOut, loop.runInMode(kCFRunLoopDefaultMode, 0.01, true));
    EXPECT_EQ(3, polls);
}

TEST_F(NSRunLoopTests, BlocksPostedByBlocksWaitForTheNextPass)
{
    std::vector<int> order;
    loop.performSelectorOnMainThread(
        [&] {
            order.push_back(1);
            loop.performSelectorOnMainThread([&] { order.push_back(3); }, false);
        },
        false);
    loop.performSelectorOnMainThread([&] { order.push_back(2); }, false);
    // A pass takes just the blocks that were queued when it began: 1 and 2 run, while 3, posted
    // from inside 1, stays for the next run. A block that keeps reposting itself thus cannot hold
    // a pass forever.
    EXPECT_EQ(kCFRunLoopRunHandledSource, loop.runInMode(kCFRunLoopDefaultMode, 1, true));
    EXPECT_EQ((std::vector<int>{1, 2}), order);
    EXPECT_EQ(kCFRunLoopRunHandledSource, loop.runInMode(kCFRunLoopDefaultMode, 1, true));
    EXPECT_EQ((std::vector<int>{1, 2, 3}), order);
}

TEST_F(NSRunLoopTests, AnotherThreadPostsAndWaitsUntilTheMainThreadRanTheBlock)
{
    loop.useRealClock();
    const std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id ranOn;
    std::atomic<bool> returned{false};
    std::thread poster([&] {
        // Passing true blocks the poster until the main thread has run the block, so returned
        // cannot become true before ranOn is written.
        loop.performSelectorOnMainThread([&] { ranOn = std::this_thread::get_id(); }, true);
        returned = true;
    });
    // An empty loop finishes at once, so keep running it until the block has come.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!returned && std::chrono::steady_clock::now() < giveUp)
        loop.runInMode(kCFRunLoopDefaultMode, 0.01, true);
    // The join comes before ranOn is read and before the locals used by the thread go away.
    poster.join();
    EXPECT_TRUE(returned);
    EXPECT_EQ(mainThread, ranOn);

    // On the main thread a waiting perform runs at once.
    bool ran = false;
    loop.performSelectorOnMainThread([&] { ran = true; }, true);
    EXPECT_TRUE(ran);
}

TEST_F(NSRunLoopTests, StopEndsNestedRunsAndRun)
{
    CFRunLoopRunResult inner = kCFRunLoopRunFinished;
    // The timer callback starts a nested run, and the block it posted stops the loop from in
    // there. Both the inner run and the outer run() must end from that one stop.
    loop.addTimer(100.5, 0, [&](NSTimer&) {
        loop.performSelectorOnMainThread([&] { loop.stop(); }, false);
        inner = loop.runInMode(kCFRunLoopDefaultMode, 5, false);
    });
    // With this timer pending, run() has a reason to go on, so its return is due to the stop and
    // not to an empty loop.
    loop.addTimer(1000, 0, [](NSTimer&) {});
    loop.run();
    EXPECT_EQ(kCFRunLoopRunStopped, inner);
    EXPECT_NEAR(100.5, loop.now(), 1e-9);
    // The stop was used up: the next run goes on until its time is up.
    EXPECT_EQ(kCFRunLoopRunTimedOut, loop.runInMode(kCFRunLoopDefaultMode, 1, false));
}

TEST_F(NSRunLoopTests, TimerInvalidatedInItsCallbackFiresNoMore)
{
    int fires = 0;
    // Fires at 100.1 and 100.2; the second invalidates the timer from its own callback, while the
    // loop is still working on it.
    loop.addTimer(100.1, 0.1, [&](NSTimer& timer) {
        if (++fires == 2)
            timer.invalidate();
    });
    loop.runInMode(kCFRunLoopDefaultMode, 1, false);
    EXPECT_EQ(2, fires);
}

TEST_F(NSRunLoopTests, DrainDeliversPendingWorkAndIsCappedForABusySource)
{
    int blocks = 0;
    for (int i = 0; i < 3; ++i)
        loop.performSelectorOnMainThread([&] { ++blocks; }, false);
    NSRunLoop::DrainResult idle = loop.drainSources(0.001, 0.004, 1000);
    EXPECT_EQ(3, blocks);
    // One slice is not enough for an idle answer even though all three blocks were queued
    // beforehand; the drain ends after a second.
    EXPECT_EQ(2, idle.slices);
    EXPECT_FALSE(idle.capped);

    // A source that always has work: the slice count caps the drain on the manual clock ...
    int polls = 0;
    loop.addInputSource([&] { return ++polls > 0; });
    NSRunLoop::DrainResult busy = loop.drainSources(0.001, 0.004, 8);
    EXPECT_EQ(8, busy.slices);
    EXPECT_TRUE(busy.capped);
    // Each slice polled the busy source once.
    EXPECT_EQ(8, polls);

    // ... and the time budget on the real one.
    loop.useRealClock();
    const auto start = std::chrono::steady_clock::now();
    // The slice limit is set out of reach here, so it is the 0.005 seconds that end the drain.
    NSRunLoop::DrainResult timed = loop.drainSources(0.001, 0.005, 1 << 30);
    EXPECT_TRUE(timed.capped);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST_F(NSRunLoopTests, ResetDropsEverything)
{
    int fires = 0;
    // The test holds its own pointer, so the timer can still be asked for its state after the loop
    // has dropped it.
    std::shared_ptr<NSTimer> timer = loop.addTimer(100.1, 0.1, [&](NSTimer&) { ++fires; });
    loop.addInputSource([] { return true; });
    loop.performSelectorOnMainThread([&] { ++fires; }, false);
    loop.reset();
    EXPECT_FALSE(timer->isValid());
    EXPECT_FALSE(loop.usesManualClock());
    loop.useManualClock(0);
    // Finishing at once shows that no timer, source or block survived the reset, since any of them
    // would have given the run something to do.
    EXPECT_EQ(kCFRunLoopRunFinished, loop.runInMode(kCFRunLoopDefaultMode, 1, false));
    EXPECT_EQ(0, fires);
}
}
