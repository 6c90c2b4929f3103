/*
 * Wraps local notifications for scripts and keeps the outcome of remote registration. Local
 * operations unwrap a handle and forward its notification to the shared application, or do nothing
 * when the handle is empty. Remote registration is asynchronous: a register call resets one shared
 * record, the delegate callbacks at the end fill in a token or an error, and the getters read
 * whatever has arrived by then.
 */
#include "PlatformDependent/iPhonePlayer/Notifications/NotificationServices.h"

#include <string.h>

#include <optional>

#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIDevice.h"
#include "Platform/UIKit/UILocalNotification.h"
#include "Runtime/DeviceInfo/DeviceInfo.h"

namespace
{
// The position is the script index, so reordering changes what scripts get. Entries that need
// system 4.0 must stay at the end, because availability is a simple cut-off by count.
const char* const kCalendarIdentifiers[] = {
    "gregorian", "buddhist", "chinese", "hebrew", "islamic", "islamic-civil", "japanese", "roc", "persian", "indian", "iso8601",
};
const int kCalendarCount = 11;
const int kCalendarsBeforeVersion4 = 7;
const char* const kCurrentCalendar = "gregorian";

// Outcome of the latest registration. Each callback writes only its own field, so both start
// cleared on every new attempt.
struct RemoteRegistration
{
    std::string error;
    std::optional<std::vector<uint8_t>> token;
};

RemoteRegistration& Registration()
{
    static RemoteRegistration registration;
    return registration;
}

int AvailableCalendarCount()
{
    // Read on each call: "3.2" makes indices 0-6 usable, "4.0" makes 0-10 usable.
    const std::string version = UIDevice::currentDevice().systemVersion();
    return CompareVersionNumeric(version.c_str(), "4.0") >= 0 ? kCalendarCount : kCalendarsBeforeVersion4;
}
} // namespace

LocalNotificationHandle::LocalNotificationHandle() : notification(new UILocalNotification())
{
}

LocalNotificationHandle::LocalNotificationHandle(const UILocalNotification& copy) : notification(new UILocalNotification(copy))
{
}

// Defined here, where UILocalNotification is complete; the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
LocalNotificationHandle::~LocalNotificationHandle() = default;

const char* CalendarIdentifierForIndex(int index)
{
    return index >= 0 && index < AvailableCalendarCount() ? kCalendarIdentifiers[index] : nullptr;
}

void SetLocalNotificationRepeatCalendar(LocalNotificationHandle& handle, int index)
{
    if (!handle.notification)
        return;
    // A refused index leaves the calendar set earlier in place instead of clearing it.
    if (const char* identifier = CalendarIdentifierForIndex(index))
        handle.notification->repeatCalendar = std::string(identifier);
}

int GetLocalNotificationRepeatCalendar(const LocalNotificationHandle& handle)
{
    const std::string identifier =
        handle.notification && handle.notification->repeatCalendar ? *handle.notification->repeatCalendar : kCurrentCalendar;
    // Searches the whole table whatever the system version, so "persian" gives 8 even where
    // setting index 8 is refused.
    for (int i = 0; i < kCalendarCount; ++i)
        if (identifier == kCalendarIdentifiers[i])
            return i;
    return 0;
}

const char* GetLocalNotificationDefaultSoundName()
{
    return "UILocalNotificationDefaultSoundName";
}

void ScheduleLocalNotification(const LocalNotificationHandle& handle)
{
    if (handle.notification)
        UIApplication::sharedApplication().scheduleLocalNotification(*handle.notification);
}

void PresentLocalNotificationNow(const LocalNotificationHandle& handle)
{
    if (handle.notification)
        UIApplication::sharedApplication().presentLocalNotificationNow(*handle.notification);
}

void CancelLocalNotification(const LocalNotificationHandle& handle)
{
    if (handle.notification)
        UIApplication::sharedApplication().cancelLocalNotification(*handle.notification);
}

void CancelAllLocalNotifications()
{
    UIApplication::sharedApplication().cancelAllLocalNotifications();
}

std::vector<LocalNotificationHandle*> CopyScheduledLocalNotifications()
{
    std::vector<LocalNotificationHandle*> handles;
    // Changing a returned handle does not touch the scheduled notification, since each holds its
    // own copy.
    for (const UILocalNotification& notification : UIApplication::sharedApplication().scheduledLocalNotifications())
        handles.push_back(new LocalNotificationHandle(notification));
    return handles;
}

void RegisterForRemoteNotificationTypes(int types)
{
    // Cleared before the request goes out, so a callback that answers at once is not wiped
    // afterwards.
    Registration().error.clear();
    Registration().token.reset();
    UIApplication::sharedApplication().registerForRemoteNotificationTypes((unsigned)types);
}

void UnregisterForRemoteNotifications()
{
    Registration().error.clear();
    Registration().token.reset();
    UIApplication::sharedApplication().unregisterForRemoteNotifications();
}

int GetEnabledRemoteNotificationTypes()
{
    return (int)UIApplication::sharedApplication().enabledRemoteNotificationTypes();
}

const std::vector<uint8_t>* GetRemoteNotificationDeviceToken()
{
    // Points into the shared record: the next register or unregister call ends its validity, so
    // copy the bytes to keep them.
    return Registration().token ? &*Registration().token : nullptr;
}

const std::string& GetRemoteNotificationRegistrationError()
{
    return Registration().error;
}

void DidRegisterForRemoteNotifications(const std::vector<uint8_t>& deviceToken)
{
    Registration().token = deviceToken;
}

void DidFailToRegisterForRemoteNotifications(const std::string* description)
{
    Registration().error = description != nullptr ? *description : "unknown error";
}
