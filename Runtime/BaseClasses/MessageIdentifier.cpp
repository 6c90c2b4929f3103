#include "Runtime/BaseClasses/MessageIdentifier.h"

#include <string>

#include "Runtime/Utilities/LogAssert.h"

namespace
{
MessageIdentifier::RegisteredMessages* s_RegisteredMessages = NULL;
}

MessageIdentifier::MessageIdentifier(const char* name, int inOptions, int parameter, const char* scriptParameterName)
    : messageName(name), scriptParamName(scriptParameterName), messageID(-1), parameterClassId(parameter), options(inOptions)
{
    GetRegisteredMessages().push_back(this);
}

MessageIdentifier::RegisteredMessages& MessageIdentifier::GetRegisteredMessages()
{
    if (s_RegisteredMessages == NULL)
        s_RegisteredMessages = new RegisteredMessages;
    return *s_RegisteredMessages;
}

MessageIdentifier::SortedMessages MessageIdentifier::GetSortedMessages(bool notificationMessages)
{
    SortedMessages sorted;
    RegisteredMessages& registered = GetRegisteredMessages();
    for (size_t i = 0; i < registered.size(); i++)
    {
        const MessageIdentifier& message = *registered[i];
        if (message.IsNotification() != notificationMessages)
            continue;
        std::pair<SortedMessages::iterator, bool> inserted = sorted.insert(message);
        if (inserted.second)
            continue;
        const MessageIdentifier& kept = *inserted.first;
        const std::string name = message.messageName;
        const std::string conflict = "There are conflicting definitions of the message: " + name +
                                     ". The parameter of one message has to be the same across all definitions of that message.";
        if (kept.parameterClassId != message.parameterClassId)
            ErrorString(conflict);
        if (kept.scriptParamName != message.scriptParamName)
            ErrorString(conflict);
        if (kept.options != message.options)
            ErrorString("There are conflicting options of the message: " + name);
    }
    return sorted;
}

void MessageIdentifier::Cleanup()
{
    delete s_RegisteredMessages;
    s_RegisteredMessages = NULL;
}
