/*
 * Turns a remote notification payload into the flat record scripts read. The top-level entries are
 * split in one pass: the "aps" dictionary fills the alert, badge and sound fields, and the rest
 * are gathered into the user info. Keys that are absent leave the record's defaults in place.
 */
#include "PlatformDependent/iPhonePlayer/RemoteNotificationData.h"

#include <climits>

namespace
{
int ClampedInt(int64_t value)
{
    // Limits instead of wrapping: a badge of 3000000000 becomes 2147483647.
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

void ReadAps(const PropertyListValue& aps, RemoteNotificationData& data)
{
    if (PropertyListRef alert = aps.ObjectForKey("alert"))
    {
        if (alert->IsDictionary())
        {
            if (PropertyListRef body = alert->ObjectForKey("body"))
                data.alertBody = body->StringValue();
            // Without "show-view" the action stays on, as it does for a plain string alert.
            if (PropertyListRef showView = alert->ObjectForKey("show-view"))
                data.hasAction = showView->BoolValue();
        }
        else
            data.alertBody = alert->StringValue();
    }
    if (PropertyListRef badge = aps.ObjectForKey("badge"))
        data.applicationIconBadgeNumber = ClampedInt(badge->IntegerValue());
    if (PropertyListRef sound = aps.ObjectForKey("sound"))
        data.soundName = sound->StringValue();
}
}

RemoteNotificationData MakeRemoteNotificationData(const PropertyListValue& payload)
{
    RemoteNotificationData data;
    PropertyListValue::Entries own;
    for (const auto& entry : payload.DictionaryValue())
    {
        const bool isAps = entry.first && entry.first->IsString() && entry.first->StringValue() == "aps";
        // An "aps" that is not a dictionary is dropped altogether, and does not show up in the
        // user info either.
        if (!isAps)
            own.push_back(entry);
        else if (entry.second && entry.second->IsDictionary())
            ReadAps(*entry.second, data);
    }
    if (!own.empty())
        data.userInfo = PropertyListValue::Dictionary(own);
    return data;
}
