/*
 * Runs UIApplicationMain with a recording delegate and checks which life cycle callbacks arrive,
 * in what order and in which application state. Posted events go through the main run loop, so a
 * test does its work from the first activation, when the loop is already running. Posting a
 * termination calls the delegate and then the terminate handler, which stops the loop and lets
 * UIApplicationMain return. The fixture resets UIKit around each test, as the application object
 * and the loop are shared.
 */
#include "Platform/UIKit/NSRunLoop.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIKitSettings.h"
#include "Platform/UIKit/UIKitTestControl.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace
{
// Writes one word per callback into calls, so a whole sequence can be compared at once. The two
// hooks let a test run code inside the launch and inside the first activation.
class RecordingDelegate : public UIApplicationDelegate
{
public:
    std::vector<std::string> calls;
    std::function<void()> onLaunch;
    std::function<void()> onFirstActive;

    bool applicationDidFinishLaunchingWithOptions(UIApplication& app) override
    {
        calls.push_back("launch");
        if (onLaunch)
            onLaunch();
        // Returning false does not stop the launch; the tests still see the application become
        // active.
        return false;
    }
    void applicationDidBecomeActive(UIApplication& app) override
    {
        calls.push_back("active");
        if (onFirstActive)
        {
            // The hook is cleared before it runs, because the life cycle test activates the
            // application again from inside it and would otherwise start over. The copy keeps the
            // function alive while it executes.
            std::function<void()> f = onFirstActive;
            onFirstActive = nullptr;
            f();
        }
    }
    void applicationWillResignActive(UIApplication&) override { calls.push_back("resign"); }
    void applicationDidEnterBackground(UIApplication&) override { calls.push_back("background"); }
    void applicationWillEnterForeground(UIApplication&) override { calls.push_back("foreground"); }
    void applicationWillTerminate(UIApplication&) override { calls.push_back("terminate"); }
    void applicationDidReceiveMemoryWarning(UIApplication&) override { calls.push_back("memory"); }
};

class UIApplicationTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetUIKitForTests();
        NSRunLoop::mainRunLoop().useManualClock(0);
        // Without the stop, UIApplicationMain would keep running and the test would not return.
        // The added word shows that the handler comes after the delegate's terminate call.
        SetApplicationTerminateHandler([this] {
            delegate.calls.push_back("handler");
            NSRunLoop::mainRunLoop().stop();
        });
    }
    void TearDown() override { ResetUIKitForTests(); }

    // Launches and runs until the application terminates.
    int Run()
    {
        // argv takes writable strings, hence the array and not a literal; the list ends with a
        // null pointer as in main.
        char name[] = "test";
        char* argv[] = {name, nullptr};
        return UIApplicationMain(1, argv, delegate);
    }

    RecordingDelegate delegate;
};

TEST_F(UIApplicationTests, LaunchThenBecomesActiveFromTheRunLoop)
{
    // Starts as active, the value not expected, so the check below fails if the launch hook did
    // not run.
    UIApplicationState stateAtLaunch = UIApplicationStateActive;
    delegate.onLaunch = [&] { stateAtLaunch = UIApplication::sharedApplication().applicationState(); };
    delegate.onFirstActive = [] { PostApplicationTerminate(); };
    EXPECT_EQ(0, Run());
    EXPECT_EQ(UIApplicationStateInactive, stateAtLaunch);
    EXPECT_EQ(&delegate, UIApplication::sharedApplication().delegate());
    EXPECT_EQ((std::vector<std::string>{"launch", "active", "terminate", "handler"}), delegate.calls);
}

TEST_F(UIApplicationTests, LifeCycleEventsFollowTheApplicationState)
{
    struct Case
    {
        std::function<void()> post;
        std::vector<std::string> calls;
        UIApplicationState state;
    };
    // Each row starts from the state the row before left, so the order matters. A repeated event
    // calls nothing. Going from active to the background passes through resign first, and coming
    // back gives foreground before active, while a resign in the background changes nothing.
    const std::vector<Case> cases = {
        {PostApplicationBecomeActive, {}, UIApplicationStateActive},
        {PostApplicationResignActive, {"resign"}, UIApplicationStateInactive},
        {PostApplicationResignActive, {}, UIApplicationStateInactive},
        {PostApplicationBecomeActive, {"active"}, UIApplicationStateActive},
        {PostApplicationEnterBackground, {"resign", "background"}, UIApplicationStateBackground},
        {PostApplicationEnterBackground, {}, UIApplicationStateBackground},
        {PostApplicationResignActive, {}, UIApplicationStateBackground},
        {PostApplicationMemoryWarning, {"memory"}, UIApplicationStateBackground},
        {PostApplicationBecomeActive, {"foreground", "active"}, UIApplicationStateActive},
    };
    delegate.onFirstActive = [&] {
        NSRunLoop& loop = NSRunLoop::mainRunLoop();
        for (size_t i = 0; i < cases.size(); ++i)
        {
            delegate.calls.clear();
            cases[i].post();
            // This is a nested run inside the activation callback; zero seconds are enough to
            // deliver the one event just posted.
            loop.runInMode(kCFRunLoopDefaultMode, 0, true);
            EXPECT_EQ(cases[i].calls, delegate.calls) << "case " << i;
            EXPECT_EQ(cases[i].state, UIApplication::sharedApplication().applicationState()) << "case " << i;
        }
        // Clearing here drops the last row's calls, so that only the two termination entries are
        // left for the check after Run.
        delegate.calls.clear();
        PostApplicationTerminate();
    };
    EXPECT_EQ(0, Run());
    EXPECT_EQ((std::vector<std::string>{"terminate", "handler"}), delegate.calls);
}

TEST_F(UIApplicationTests, EventsPostedFromAnotherThreadArrive)
{
    delegate.onFirstActive = [] {
        // The thread captures nothing and is detached, so it may outlive this callback. Both posts
        // come from one thread, which fixes their order: memory before terminate.
        std::thread([] {
            PostApplicationMemoryWarning();
            PostApplicationTerminate();
        }).detach();
    };
    // Replaces the manual clock from SetUp, since the events now come from a thread that runs in
    // real time.
    NSRunLoop::mainRunLoop().useRealClock();
    EXPECT_EQ(0, Run());
    EXPECT_EQ((std::vector<std::string>{"launch", "active", "memory", "terminate", "handler"}), delegate.calls);
}

TEST_F(UIApplicationTests, StatusBarAndIdleTimer)
{
    UIApplication& app = UIApplication::sharedApplication();
    EXPECT_EQ(UIInterfaceOrientationPortrait, app.statusBarOrientation());
    app.setStatusBarOrientation(UIInterfaceOrientationLandscapeLeft);
    EXPECT_EQ(UIInterfaceOrientationLandscapeLeft, app.statusBarOrientation());
    // Neither 7 nor 0 is accepted as an orientation, so both calls leave landscape left in place.
    app.setStatusBarOrientation(UIInterfaceOrientation(7));
    app.setStatusBarOrientation(UIInterfaceOrientation(0));
    EXPECT_EQ(UIInterfaceOrientationLandscapeLeft, app.statusBarOrientation());

    // Launching starts from the info dictionary's orientation.
    GetUIKitSettings().infoDictionary["UIInterfaceOrientation"] = {"UIInterfaceOrientationLandscapeRight"};
    delegate.onFirstActive = [] { PostApplicationTerminate(); };
    // The dictionary has to be filled before this, because the launch reads it; its value replaces
    // the orientation set by hand above.
    Run();
    EXPECT_EQ(UIInterfaceOrientationLandscapeRight, app.statusBarOrientation());

    EXPECT_FALSE(app.isIdleTimerDisabled());
    app.setIdleTimerDisabled(true);
    EXPECT_TRUE(app.isIdleTimerDisabled());
}
}
