/*
 * Tests local notifications and remote registration from inside a running application. Fire dates
 * are wall-clock times, while delivery follows the main run loop, here on a manual clock from 0,
 * so a notification due in 30 seconds arrives when the loop reads 30 without a real wait. The
 * delegate turns each delivery into a line of text that holds the loop time. RunWith starts the
 * application, runs the test body in the first activation and then terminates. The fixture resets
 * the shared UIKit state around each test.
 */
#include "Platform/UIKit/NSRunLoop.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIKitTestControl.h"
#include "Platform/UIKit/UILocalNotification.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace
{
double NowSinceReferenceDate()
{
    using namespace std::chrono;
    // The system clock counts from 1970 and fire dates count from 2001-01-01 UTC. The 31 years
    // between hold 8 leap days, so 11323 days of 86400 seconds, or 978307200, are taken off.
    return duration<double>(system_clock::now().time_since_epoch()).count() - 978307200.0;
}

class NotificationDelegate : public UIApplicationDelegate
{
public:
    std::vector<std::string> calls;
    std::function<void()> onFirstActive;

    void applicationDidBecomeActive(UIApplication&) override
    {
        if (onFirstActive)
        {
            // The hook is emptied before the call, so a later activation cannot run the test body
            // twice; the copy stays valid meanwhile.
            std::function<void()> f = onFirstActive;
            onFirstActive = nullptr;
            f();
        }
    }
    void applicationDidReceiveLocalNotification(UIApplication&, const UILocalNotification& notification) override
    {
        // The loop time is rounded to whole seconds, which hides the small real delay between
        // working out a fire date and scheduling it. A missing body shows as a dash.
        calls.push_back("local " + notification.alertBody.value_or("-") + " at " + std::to_string(std::lround(NSRunLoop::mainRunLoop().now())));
    }
    void applicationDidRegisterForRemoteNotificationsWithDeviceToken(UIApplication&, const std::vector<uint8_t>& token) override
    {
        calls.push_back("token " + std::to_string(token.size()));
    }
    void applicationDidFailToRegisterForRemoteNotificationsWithError(UIApplication&, const NSError& error) override
    {
        calls.push_back("failed " + error.localizedDescription.value_or("<none>"));
    }
};

class UILocalNotificationSchedulerTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetUIKitForTests();
        NSRunLoop::mainRunLoop().useManualClock(0);
        SetApplicationTerminateHandler([] { NSRunLoop::mainRunLoop().stop(); });
    }
    void TearDown() override { ResetUIKitForTests(); }

    // Returns once the application has terminated. A failed ASSERT leaves only the body, so the
    // termination is still posted and the run does not hang.
    void RunWith(std::function<void()> body)
    {
        delegate.onFirstActive = [body] {
            body();
            PostApplicationTerminate();
        };
        char name[] = "test";
        char* argv[] = { name, nullptr };
        UIApplicationMain(1, argv, delegate);
    }

    // The delay is in seconds from the present wall-clock time and may be negative for a date
    // already missed. A repeat of 0 means once; the tests use 4 for yearly, 8 for monthly, 64 for
    // minutely and 128 for secondly.
    static UILocalNotification Notification(const char* body, double delay, unsigned repeat = 0)
    {
        UILocalNotification n;
        n.alertBody = std::string(body);
        n.fireDate = NowSinceReferenceDate() + delay;
        n.repeatInterval = repeat;
        return n;
    }

    NotificationDelegate delegate;
};
} // namespace

TEST_F(UILocalNotificationSchedulerTests, DueNotificationsReachTheDelegateFromTheRunLoopAndRepeatsAreRescheduled)
{
    RunWith([this] {
        UIApplication& app = UIApplication::sharedApplication();
        NSRunLoop& loop = NSRunLoop::mainRunLoop();
        // Presenting ignores the fire date 1000 seconds ahead: this one arrives in the first run
        // and is not among the three scheduled below.
        app.presentLocalNotificationNow(Notification("now", 1000));
        app.scheduleLocalNotification(Notification("once", 30));
        app.scheduleLocalNotification(Notification("minutely", 50, 64));
        app.scheduleLocalNotification(Notification("cancelled", 40));
        // Matches none of the scheduled notifications, so it removes nothing although the delay is
        // the same as the one above.
        app.cancelLocalNotification(Notification("nothing like it", 40));
        ASSERT_EQ(3u, app.scheduledLocalNotifications().size());
        // The list keeps the order of scheduling, not of fire dates: this one is due at 40 but
        // stands after the one due at 50.
        UILocalNotification cancelled = app.scheduledLocalNotifications()[2];
        app.cancelLocalNotification(cancelled);
        ASSERT_EQ(2u, app.scheduledLocalNotifications().size());

        loop.runInMode(kCFRunLoopDefaultMode, 0, true);
        EXPECT_EQ((std::vector<std::string>{ "local now at 0" }), delegate.calls);
        const double firstRepeat = *app.scheduledLocalNotifications()[1].fireDate;
        // Covers 0 to 55, so the single one at 30 and the first repeat at 50 both fall in it.
        loop.runInMode(kCFRunLoopDefaultMode, 55, false);
        EXPECT_EQ((std::vector<std::string>{ "local now at 0", "local once at 30", "local minutely at 50" }), delegate.calls);
        ASSERT_EQ(1u, app.scheduledLocalNotifications().size());
        // The next date is counted from the old fire date, not from the moment of delivery, so
        // repeats do not drift.
        EXPECT_DOUBLE_EQ(firstRepeat + 60, *app.scheduledLocalNotifications()[0].fireDate);
        // Runs on from 55 to 115, which takes in 110 but not 170.
        loop.runInMode(kCFRunLoopDefaultMode, 60, false);
        EXPECT_EQ("local minutely at 110", delegate.calls.back());

        app.cancelAllLocalNotifications();
        EXPECT_TRUE(app.scheduledLocalNotifications().empty());
        delegate.calls.clear();
        // Goes from 115 to 235, past the 170 and 230 that the repeat would have had without the
        // cancel.
        loop.runInMode(kCFRunLoopDefaultMode, 120, false);
        EXPECT_TRUE(delegate.calls.empty());
    });
}

TEST_F(UILocalNotificationSchedulerTests, CalendarRepeatsSkipWhatWasMissed)
{
    RunWith([this] {
        UIApplication& app = UIApplication::sharedApplication();
        // Was due ten seconds ago, so one delivery comes at once and the next date is a year after
        // the old one.
        UILocalNotification yearly = Notification("yearly", -10, 4);
        // 2001-01-31 12:00 UTC, monthly: the first repeat after now, not one per missed month.
        UILocalNotification monthly;
        monthly.alertBody = std::string("monthly");
        monthly.fireDate = 30 * 86400.0 + 43200;
        monthly.repeatInterval = 8;
        // Some 100000 repeats were missed; the half second puts its dates off the whole-second
        // distance from now.
        UILocalNotification secondly = Notification("secondly", -100000.5, 128);
        app.scheduleLocalNotification(yearly);
        app.scheduleLocalNotification(monthly);
        app.scheduleLocalNotification(secondly);
        NSRunLoop::mainRunLoop().runInMode(kCFRunLoopDefaultMode, 0, true);
        // One delivery for each notification, however many repeats it missed.
        EXPECT_EQ(3u, delegate.calls.size());
        const std::vector<UILocalNotification> scheduled = app.scheduledLocalNotifications();
        ASSERT_EQ(3u, scheduled.size());
        const double now = NowSinceReferenceDate();
        const double yearGap = *scheduled[0].fireDate - *yearly.fireDate;
        // The gap depends on whether a 29 February lies within the coming year.
        EXPECT_TRUE(yearGap == 365 * 86400.0 || yearGap == 366 * 86400.0) << yearGap;
        EXPECT_GT(*scheduled[1].fireDate, now - 1);
        // A month has at most 31 days, so the next monthly date must lie within 32.
        EXPECT_LT(*scheduled[1].fireDate, now + 32 * 86400.0);
        EXPECT_GT(*scheduled[2].fireDate, now - 1);
        EXPECT_LT(*scheduled[2].fireDate, now + 2);
        // The new date must lie a whole number of seconds after the old one, which shows that the
        // repeat kept its phase; the tolerance allows for rounding in the doubles.
        const double steps = *scheduled[2].fireDate - *secondly.fireDate;
        EXPECT_NEAR(std::round(steps), steps, 1e-4);
    });
}

TEST_F(UILocalNotificationSchedulerTests, RemoteRegistrationFailsUnlessTheTestGivesAToken)
{
    RunWith([this] {
        UIApplication& app = UIApplication::sharedApplication();
        NSRunLoop& loop = NSRunLoop::mainRunLoop();
        app.registerForRemoteNotificationTypes(7);
        // The answer does not come from inside the register call; it waits for the run loop.
        EXPECT_TRUE(delegate.calls.empty());
        loop.runInMode(kCFRunLoopDefaultMode, 0, true);
        EXPECT_EQ((std::vector<std::string>{ "failed remote notifications are not supported on this platform" }), delegate.calls);
        EXPECT_EQ(0u, app.enabledRemoteNotificationTypes());

        // Grants 5 although 7 was asked for, and the enabled types then report what was granted.
        PostRemoteNotificationRegistration(std::vector<uint8_t>(32, 7), 5);
        PostRemoteNotificationRegistrationFailure(NSError{});
        loop.runInMode(kCFRunLoopDefaultMode, 0, true);
        // A second run makes sure that both answers arrive even if the first run returns after
        // one.
        loop.runInMode(kCFRunLoopDefaultMode, 0, true);
        EXPECT_EQ("token 32", delegate.calls[1]);
        EXPECT_EQ("failed <none>", delegate.calls[2]);
        // The failure that came after the token does not take the granted types away; only
        // unregistering does.
        EXPECT_EQ(5u, app.enabledRemoteNotificationTypes());
        app.unregisterForRemoteNotifications();
        EXPECT_EQ(0u, app.enabledRemoteNotificationTypes());
    });
}
