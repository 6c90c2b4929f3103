/*
 * Keeps the app's scheduled local notifications in memory and hands each to the application
 * delegate when its time comes on the main run loop. Scheduling stores a shared entry and arms a
 * timer for it; the timer's callback either moves the entry to its next repeat and arms it again,
 * or drops it, and then calls the delegate. Dates are compared on a wall clock derived from the
 * run loop's clock. Remote registration shares the same state: an app's request ends in a failure
 * callback, while the Post functions play either outcome through the run loop.
 */
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIKitTestControl.h"
#include "Platform/UIKit/UILocalNotification.h"
#include "Platform/UIKit/NSRunLoop.h"
#include "Platform/UIKit/UIKitInternal.h"

#include <time.h>

#include <algorithm>
#include <cmath>

#include <chrono>
#include <memory>
#include <vector>

namespace
{
const char* const kRemoteNotificationsUnsupported = "remote notifications are not supported on this platform";
// 2001-01-01 00:00 UTC in Unix seconds.
const double kReferenceDateUnixSeconds = 978307200.0;

struct ScheduledNotification
{
    UILocalNotification notification;
    std::shared_ptr<NSTimer> timer;
};

struct NotificationState
{
    // In the order of scheduling. Leaving this list ends an entry's life, since its timer callback
    // holds it weakly.
    std::vector<std::shared_ptr<ScheduledNotification>> scheduled;
    unsigned enabledRemoteTypes = 0;
    // The wall clock and the run loop's clock at the first use: dates follow the run loop's clock
    // from there, so the manual clock of tests moves them too.
    bool clocksPaired = false;
    double wallAtPairing = 0, loopAtPairing = 0;
};

NotificationState& State()
{
    static NotificationState state;
    return state;
}

// Wall time is read once and then advanced by the run loop's clock: paired at wall 1000 and loop
// 5, a call at loop 12 gives 1007. Later changes to the system clock have no effect until the
// state is reset.
double WallSecondsSinceReferenceDate()
{
    NotificationState& state = State();
    const double loopNow = NSRunLoop::mainRunLoop().now();
    if (!state.clocksPaired)
    {
        using namespace std::chrono;
        state.wallAtPairing = duration<double>(system_clock::now().time_since_epoch()).count() - kReferenceDateUnixSeconds;
        state.loopAtPairing = loopNow;
        state.clocksPaired = true;
    }
    return state.wallAtPairing + (loopNow - state.loopAtPairing);
}

// The first repeat of a notification after the given time: the calendar unit added in UTC as
// often as needed (missed repeats are skipped, not delivered); 0 for no repetition.
double NextRepeatDate(double date, unsigned interval, double after)
{
    // Stays 0 for units whose length varies, which go through the calendar below. An interval that
    // is not exactly one of these values, a combination of bits included, counts as no repetition.
    double length = 0;
    switch (interval)
    {
    case 128: length = 1; break;                           // second
    case 64: length = 60; break;                           // minute
    case 32: length = 3600; break;                         // hour
    case 16: case 512: length = 86400; break;              // day, weekday
    case 256: case 1024: length = 7 * 86400; break;        // week, weekday ordinal
    case 8: case 2048: case 4: break;                      // month, quarter, year
    default: return 0;
    }
    if (length > 0)
    {
        // The result is strictly later than `after`: date 100, length 60 and after 220 give
        // floor(120 / 60) + 1 = 3 steps, so 280 and not 220 again. A date not yet passed moves on
        // by one step.
        const double steps = date < after ? std::floor((after - date) / length) + 1 : 1;
        return date + steps * length;
    }
    const time_t start = (time_t)std::floor(date + kReferenceDateUnixSeconds);
    // struct tm holds whole seconds, so the fraction is put aside here and added back to each
    // candidate.
    const double fraction = date + kReferenceDateUnixSeconds - (double)start;
    struct tm parts;
    gmtime_r(&start, &parts);
    const int months = interval == 8 ? 1 : interval == 2048 ? 3 : 12;
    for (int step = 1;; ++step)
    {
        // Each step starts again from the original date, so a day that overflowed in one month
        // does not shift the later candidates. timegm normalises the month: December (11) plus 1
        // is 12, which becomes January of the next year.
        struct tm next = parts;
        next.tm_mon += months * step;
        const double candidate = (double)timegm(&next) - kReferenceDateUnixSeconds + fraction;
        if (candidate > after)
            return candidate;
    }
}

void Deliver(const UILocalNotification& notification)
{
    UIApplication& app = UIApplication::sharedApplication();
    if (app.delegate())
        app.delegate()->applicationDidReceiveLocalNotification(app, notification);
}

// Sets a one-time wake-up for the entry; repetition comes from arming again in the callback.
// Without a fire date the entry is due now, and a date in the past gives a delay of 0 instead of a
// negative one.
void Arm(const std::shared_ptr<ScheduledNotification>& entry)
{
    NSRunLoop& loop = NSRunLoop::mainRunLoop();
    const double due = entry->notification.fireDate ? *entry->notification.fireDate : WallSecondsSinceReferenceDate();
    const double delay = std::max(0.0, due - WallSecondsSinceReferenceDate());
    // The entry owns its timer, so a strong capture in the timer's callback would make the two
    // keep each other alive. It also lets the callback do nothing once the entry has been
    // cancelled.
    std::weak_ptr<ScheduledNotification> weak = entry;
    entry->timer = loop.addTimer(loop.now() + delay, 0, [weak](NSTimer&) {
        std::shared_ptr<ScheduledNotification> fired = weak.lock();
        if (!fired)
            return;
        // Copied before the entry changes, so the delegate sees the date that fired and not the
        // next one.
        const UILocalNotification delivered = fired->notification;
        std::vector<std::shared_ptr<ScheduledNotification>>& scheduled = State().scheduled;
        const double next =
            delivered.fireDate ? NextRepeatDate(*delivered.fireDate, delivered.repeatInterval, WallSecondsSinceReferenceDate()) : 0;
        if (next > 0)
        {
            fired->notification.fireDate = next;
            Arm(fired);
        }
        else
            scheduled.erase(std::remove(scheduled.begin(), scheduled.end(), fired), scheduled.end());
        // Comes last, when the list is already up to date: the delegate may schedule, cancel or
        // list notifications from this call.
        Deliver(delivered);
    });
}
} // namespace

// Equal notifications are not merged; scheduling the same value twice makes two entries, each with
// its own timer.
void UIApplication::scheduleLocalNotification(const UILocalNotification& notification)
{
    std::shared_ptr<ScheduledNotification> entry = std::make_shared<ScheduledNotification>();
    entry->notification = notification;
    State().scheduled.push_back(entry);
    Arm(entry);
}

// Bypasses the list, so a notification presented this way is not reported as scheduled and cannot
// be cancelled.
void UIApplication::presentLocalNotificationNow(const UILocalNotification& notification)
{
    NSRunLoop::mainRunLoop().performSelectorOnMainThread([notification] { Deliver(notification); }, false);
}

// Finds the entry by value and removes the first match, leaving further equal ones armed. The fire
// date is part of the comparison: a minute repeat set for 100 stands at 160 after firing on time,
// and is then matched by a value with 160.
void UIApplication::cancelLocalNotification(const UILocalNotification& notification)
{
    std::vector<std::shared_ptr<ScheduledNotification>>& scheduled = State().scheduled;
    for (size_t i = 0; i < scheduled.size(); ++i)
        if (scheduled[i]->notification == notification)
        {
            if (scheduled[i]->timer)
                scheduled[i]->timer->invalidate();
            scheduled.erase(scheduled.begin() + i);
            return;
        }
}

void UIApplication::cancelAllLocalNotifications()
{
    for (const std::shared_ptr<ScheduledNotification>& entry : State().scheduled)
        if (entry->timer)
            entry->timer->invalidate();
    State().scheduled.clear();
}

std::vector<UILocalNotification> UIApplication::scheduledLocalNotifications() const
{
    std::vector<UILocalNotification> copies;
    for (const std::shared_ptr<ScheduledNotification>& entry : State().scheduled)
        copies.push_back(entry->notification);
    return copies;
}

// Reports failure whatever types are asked for. The delegate hears of it from the run loop, after
// this call has returned.
void UIApplication::registerForRemoteNotificationTypes(unsigned types)
{
    (void)types;
    NSRunLoop::mainRunLoop().performSelectorOnMainThread(
        [] {
            UIApplication& app = UIApplication::sharedApplication();
            if (app.delegate())
                app.delegate()->applicationDidFailToRegisterForRemoteNotificationsWithError(app, NSError{ std::string(kRemoteNotificationsUnsupported), "", 0 });
        },
        false);
}

void UIApplication::unregisterForRemoteNotifications()
{
    State().enabledRemoteTypes = 0;
}

unsigned UIApplication::enabledRemoteNotificationTypes() const
{
    return State().enabledRemoteTypes;
}

void PostRemoteNotificationRegistration(const std::vector<uint8_t>& deviceToken, unsigned enabledTypes)
{
    NSRunLoop::mainRunLoop().performSelectorOnMainThread(
        [deviceToken, enabledTypes] {
            // Set before the delegate is called, so that enabledRemoteNotificationTypes() already
            // gives the new types there.
            State().enabledRemoteTypes = enabledTypes;
            UIApplication& app = UIApplication::sharedApplication();
            if (app.delegate())
                app.delegate()->applicationDidRegisterForRemoteNotificationsWithDeviceToken(app, deviceToken);
        },
        false);
}

// Leaves the enabled types as they were.
void PostRemoteNotificationRegistrationFailure(const NSError& error)
{
    NSRunLoop::mainRunLoop().performSelectorOnMainThread(
        [error] {
            UIApplication& app = UIApplication::sharedApplication();
            if (app.delegate())
                app.delegate()->applicationDidFailToRegisterForRemoteNotificationsWithError(app, error);
        },
        false);
}

// Timers are not invalidated here, but their callbacks find the entries gone and return. The
// clocks are paired anew at the next use.
void ResetLocalNotificationsForTests()
{
    State() = NotificationState();
}
