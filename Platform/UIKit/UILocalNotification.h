#pragma once

#include <optional>
#include <string>

#include "Platform/Foundation/PropertyList.h"

// A local notification as the OS keeps it: a plain value, copied when it is handed on.
struct UILocalNotification
{
    // Seconds since 2001-01-01 00:00 UTC; none until set.
    std::optional<double> fireDate;
    std::optional<std::string> timeZone;
    // The OS's calendar-unit bits; 0 for no repetition.
    unsigned repeatInterval = 0;
    // A calendar identifier; none for the user's current calendar.
    std::optional<std::string> repeatCalendar;
    std::optional<std::string> alertBody;
    std::optional<std::string> alertAction;
    std::optional<std::string> alertLaunchImage;
    std::optional<std::string> soundName;
    bool hasAction = true;
    int applicationIconBadgeNumber = 0;
    // A dictionary, or null.
    PropertyListRef userInfo;

    bool operator==(const UILocalNotification& other) const
    {
        const bool sameInfo = userInfo == other.userInfo || (userInfo && other.userInfo && *userInfo == *other.userInfo);
        return sameInfo && fireDate == other.fireDate && timeZone == other.timeZone && repeatInterval == other.repeatInterval &&
               repeatCalendar == other.repeatCalendar && alertBody == other.alertBody && alertAction == other.alertAction &&
               alertLaunchImage == other.alertLaunchImage && soundName == other.soundName && hasAction == other.hasAction &&
               applicationIconBadgeNumber == other.applicationIconBadgeNumber;
    }
};
