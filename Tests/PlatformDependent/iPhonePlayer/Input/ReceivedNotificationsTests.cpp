/*
 * Checks how a remote notification payload becomes the record scripts read, and how received
 * notifications are stored. MakeRemoteNotificationData takes the system's fields from the "aps"
 * dictionary and leaves the other keys in userInfo. The local and the remote list are separate and
 * shared by the process; adding stores a copy, and reading by index hands out another copy that
 * the caller owns.
 */
#include "PlatformDependent/iPhonePlayer/RemoteNotificationData.h"

#include "Platform/UIKit/UILocalNotification.h"
#include "PlatformDependent/iPhonePlayer/Input/iPhoneInputImpl.h"

#include <gtest/gtest.h>

namespace
{
typedef PropertyListValue P;

PropertyListRef Text(const char* text)
{
    return P::String(text);
}

// Builds a payload with "aps" as its first entry, followed by the sender's own keys. Without own
// keys the resulting record is expected to have no userInfo.
PropertyListRef Payload(const P::Entries& aps, const P::Entries& own = {})
{
    P::Entries entries = own;
    entries.insert(entries.begin(), {Text("aps"), P::Dictionary(aps)});
    return P::Dictionary(entries);
}

TEST(RemoteNotificationData, PayloadsGiveTheRecordScriptsRead)
{
    struct Case
    {
        const char* name;
        PropertyListRef payload;
        std::string alertBody;
        bool hasAction;
        int badge;
        std::string sound;
        // Number of keys besides "aps"; zero means that userInfo must be null, not an empty
        // dictionary.
        size_t ownKeys;
    };
    // Missing or wrongly typed entries fall back to defaults: empty texts, badge 0 and hasAction
    // true. Only show-view turns hasAction off, either as a boolean or as the text "NO". A badge
    // of 1 << 40 does not fit an int and is held at 2147483647 instead of being cut to its low 32
    // bits, which would give 0.
    const Case cases[] = {
        {"plain alert", Payload({{Text("alert"), Text("Hello")}}), "Hello", true, 0, "", 0},
        {"alert dictionary",
         Payload({{Text("alert"), P::Dictionary({{Text("body"), Text("Body")}, {Text("show-view"), P::Boolean(false)}})},
                  {Text("badge"), P::Int32(3)},
                  {Text("sound"), Text("ding.caf")}}),
         "Body", false, 3, "ding.caf", 0},
        {"show-view as text", Payload({{Text("alert"), P::Dictionary({{Text("show-view"), Text("NO")}})}}), "", false, 0,
         "", 0},
        {"custom keys only", P::Dictionary({{Text("game"), Text("42")}, {Text("level"), P::Int64(7)}}), "", true, 0, "",
         2},
        {"badge past 32 bits", Payload({{Text("badge"), P::Int64(1LL << 40)}}), "", true, 2147483647, "", 0},
        {"aps not a dictionary", P::Dictionary({{Text("aps"), Text("x")}}), "", true, 0, "", 0},
        {"empty payload", P::Dictionary({}), "", true, 0, "", 0},
    };
    for (const Case& c : cases)
    {
        const RemoteNotificationData data = MakeRemoteNotificationData(*c.payload);
        EXPECT_EQ(c.alertBody, data.alertBody) << c.name;
        EXPECT_EQ(c.hasAction, data.hasAction) << c.name;
        EXPECT_EQ(c.badge, data.applicationIconBadgeNumber) << c.name;
        EXPECT_EQ(c.sound, data.soundName) << c.name;
        if (c.ownKeys == 0)
            EXPECT_EQ(nullptr, data.userInfo) << c.name;
        else
        {
            ASSERT_NE(nullptr, data.userInfo) << c.name;
            EXPECT_EQ(c.ownKeys, data.userInfo->DictionaryValue().size()) << c.name;
            // The system's own dictionary must not show up among the custom keys.
            EXPECT_EQ(nullptr, data.userInfo->ObjectForKey("aps")) << c.name;
        }
    }
}

TEST(RemoteNotificationData, CustomKeysKeepTheirValuesAndKinds)
{
    const PropertyListRef nested = P::Array({P::Double(0.5), P::Date(86400), P::Data({1, 2})});
    const RemoteNotificationData data =
        MakeRemoteNotificationData(*Payload({{Text("alert"), Text("a")}}, {{Text("list"), nested}}));
    ASSERT_NE(nullptr, data.userInfo);
    ASSERT_NE(nullptr, data.userInfo->ObjectForKey("list"));
    // Compares the contents, not the pointers, so the array with its double, date and data must
    // come through with kinds and values intact.
    EXPECT_EQ(*nested, *data.userInfo->ObjectForKey("list"));
}

class ReceivedNotificationsTest : public ::testing::Test
{
protected:
    // Both lists outlive a test, so leftovers would shift the counts and indexes of the next one.
    void TearDown() override
    {
        ClearLocalNotifications();
        ClearRemoteNotifications();
    }
};

TEST_F(ReceivedNotificationsTest, ListsKeepCopiesInArrivalOrder)
{
    UILocalNotification first;
    first.alertBody = "first";
    first.fireDate = 10.0;
    AddLocalNotification(first);
    // The list took its copy when the notification was added, so this change must not show up in
    // entry 0.
    first.alertBody = "changed after";
    UILocalNotification second;
    second.applicationIconBadgeNumber = 2;
    AddLocalNotification(second);

    ASSERT_EQ(2u, GetLocalNotificationCount());
    std::unique_ptr<UILocalNotification> copy = CopyLocalNotification(0);
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ("first", *copy->alertBody);
    EXPECT_EQ(10.0, *copy->fireDate);
    copy->alertBody = "the caller's own";
    // A fresh copy still says "first", so writing to an earlier copy did not reach the stored
    // entry.
    EXPECT_EQ("first", *CopyLocalNotification(0)->alertBody);
    EXPECT_EQ(2, CopyLocalNotification(1)->applicationIconBadgeNumber);
    // An index at or past the count gives null, so callers have to check the pointer before using
    // it.
    EXPECT_EQ(nullptr, CopyLocalNotification(2));

    AddRemoteNotification(*Payload({{Text("alert"), Text("one")}}, {{Text("k"), Text("v")}}));
    AddRemoteNotification(*Payload({{Text("alert"), Text("two")}}));
    ASSERT_EQ(2u, GetRemoteNotificationCount());
    std::unique_ptr<RemoteNotificationData> remote = CopyRemoteNotification(0);
    ASSERT_NE(nullptr, remote);
    EXPECT_EQ("one", remote->alertBody);
    ASSERT_NE(nullptr, remote->userInfo);
    EXPECT_EQ("v", remote->userInfo->ObjectForKey("k")->StringValue());
    // Each copy has a dictionary of its own.
    EXPECT_NE(CopyRemoteNotification(0)->userInfo, remote->userInfo);
    EXPECT_EQ("two", CopyRemoteNotification(1)->alertBody);
    EXPECT_EQ(nullptr, CopyRemoteNotification(5));

    ClearLocalNotifications();
    EXPECT_EQ(0u, GetLocalNotificationCount());
    // Clearing one list leaves the other untouched.
    EXPECT_EQ(2u, GetRemoteNotificationCount());
    ClearRemoteNotifications();
    EXPECT_EQ(0u, GetRemoteNotificationCount());
    EXPECT_EQ(nullptr, CopyRemoteNotification(0));
}
}
