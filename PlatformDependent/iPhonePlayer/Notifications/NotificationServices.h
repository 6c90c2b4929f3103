#pragma once

#include <stdint.h>
#include <memory>
#include <string>
#include <vector>

struct UILocalNotification;

// The native record of one script LocalNotification: a notification of its own, or none on a
// system without local notifications (then every operation does nothing).
struct LocalNotificationHandle
{
    LocalNotificationHandle();
    explicit LocalNotificationHandle(const UILocalNotification& copy);
    ~LocalNotificationHandle();
    std::unique_ptr<UILocalNotification> notification;
};

// Repeat calendars by script index (0-10); indices 7-10 exist from system version 4.0 on.
// Setting ignores other indices; getting gives the notification's calendar, else the current one,
// and 0 for a calendar outside the table.
void SetLocalNotificationRepeatCalendar(LocalNotificationHandle& handle, int index);
int GetLocalNotificationRepeatCalendar(const LocalNotificationHandle& handle);
// The identifier of a table index, or null.
const char* CalendarIdentifierForIndex(int index);
// The text of the default-sound-name constant.
const char* GetLocalNotificationDefaultSoundName();

void ScheduleLocalNotification(const LocalNotificationHandle& handle);
void PresentLocalNotificationNow(const LocalNotificationHandle& handle);
void CancelLocalNotification(const LocalNotificationHandle& handle);
void CancelAllLocalNotifications();
// One new handle per scheduled notification, each with a copy; the caller owns them.
std::vector<LocalNotificationHandle*> CopyScheduledLocalNotifications();

// Remote registration: both clear the error text and the token first.
void RegisterForRemoteNotificationTypes(int types);
void UnregisterForRemoteNotifications();
int GetEnabledRemoteNotificationTypes();
// Null without a token.
const std::vector<uint8_t>* GetRemoteNotificationDeviceToken();
// Empty while there is none.
const std::string& GetRemoteNotificationRegistrationError();

// From the application delegate.
void DidRegisterForRemoteNotifications(const std::vector<uint8_t>& deviceToken);
// Null description: "unknown error".
void DidFailToRegisterForRemoteNotifications(const std::string* description);
