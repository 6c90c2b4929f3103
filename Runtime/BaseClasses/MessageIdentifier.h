#pragma once

#include <set>
#include <string.h>
#include <vector>

// The argument kinds of a message besides "none" (0) and class IDs.
enum MessageParameterType
{
    kMessageParameterNone = 0,
    kMessageParameterInt = 100000,
    kMessageParameterBool = 100001,
    kMessageParameterFloat = 100002,
    kMessageParameterControllerHit = 100003,
    kMessageParameterCollision = 100004,
};

// One declared message. Constructing one appends it to the process-wide list; copies do not.
struct MessageIdentifier
{
    enum Options
    {
        kNoOptions = 0,
        // Delivered to script behaviours through their general callback.
        kSendToScripts = 1,
        // Numbered and sent by the notification manager, not by the message handler.
        kUseNotificationManager = 2,
        // Not delivered to disabled script behaviours.
        kDontSendToDisabled = 4,
    };

    const char* messageName;
    const char* scriptParamName;
    int messageID;
    int parameterClassId;
    int options;

    MessageIdentifier(const char* name, int options = kNoOptions, int parameter = kMessageParameterNone, const char* scriptParamName = NULL);
    MessageIdentifier(const MessageIdentifier&) = default;
    MessageIdentifier& operator=(const MessageIdentifier&) = default;

    bool IsNotification() const { return (options & kUseNotificationManager) != 0; }

    struct SortByName
    {
        bool operator()(const MessageIdentifier& a, const MessageIdentifier& b) const { return strcmp(a.messageName, b.messageName) < 0; }
    };
    typedef std::vector<MessageIdentifier*> RegisteredMessages;
    typedef std::set<MessageIdentifier, SortByName> SortedMessages;

    // Every constructed identifier in construction order (created on first use).
    static RegisteredMessages& GetRegisteredMessages();
    // Copies of the messages whose notification bit equals the kind, one per name, ordered by
    // name byte-wise; conflicting declarations of one name are reported.
    static SortedMessages GetSortedMessages(bool notificationMessages);
    // Frees the list at engine clean-up.
    static void Cleanup();

private:
    friend class MessageHandler;
    // An unnumbered, unregistered record with no name.
    MessageIdentifier() : messageName(""), scriptParamName(NULL), messageID(-1), parameterClassId(0), options(kNoOptions) {}
};
