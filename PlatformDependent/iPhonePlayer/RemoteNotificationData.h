#pragma once

#include <string>

#include "Platform/Foundation/PropertyList.h"

// What scripts read of one delivered remote notification.
struct RemoteNotificationData
{
    std::string alertBody;
    bool hasAction = true;
    int applicationIconBadgeNumber = 0;
    std::string soundName;
    // The payload's own keys (all but "aps"); null when it has none.
    PropertyListRef userInfo;
};

// From a payload dictionary: "aps" gives the alert (a string, or a dictionary with "body" and
// "show-view"), "badge" and "sound"; every other key goes to the user info unchanged.
RemoteNotificationData MakeRemoteNotificationData(const PropertyListValue& payload);
