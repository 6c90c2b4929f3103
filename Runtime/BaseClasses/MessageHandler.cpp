/*
 * Numbers the messages, gathers callbacks per class and dispatches messages to objects by class
 * ID. Initialize must run first, because callbacks are stored under message IDs; registrations
 * then collect in a shared forwarder table, which ResolveCallbacks takes as an argument to work
 * out which class supports which message. SendMessageToObject asks for that support before it lets
 * HandleMessage pick the callback.
 */
#include "Runtime/BaseClasses/MessageHandler.h"

#include <algorithm>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

namespace
{

MessageForwarders* s_RegisteredForwarders = NULL;
// Highest class ID deriving from Component, computed on first registration; -1 until then.
int s_HighestComponentClassID = -1;

// Cached after the first call, so a class registered later is not counted until
// FreeRegisteredMessageForwarders resets the value. Without any component class the answer is 0,
// which also counts as computed.
int HighestComponentClassID()
{
    if (s_HighestComponentClassID < 0)
    {
        std::vector<SInt32> classes;
        Object::FindAllDerivedClasses(ClassID(Component), classes, false);
        s_HighestComponentClassID = classes.empty() ? 0 : *std::max_element(classes.begin(), classes.end());
    }
    return s_HighestComponentClassID;
}
} // namespace

void MessageForwarder::RegisterCallback(int messageID, MessagePtr callback, int parameter)
{
    // The ID must not be negative; RegisterMessageCallback rejects such IDs beforehand. Both
    // vectors grow together because they share the index: ID 5 on an empty forwarder makes six
    // entries, with 0 to 4 left null.
    if ((size_t)messageID >= callbacks.size())
    {
        callbacks.resize(messageID + 1, NULL);
        parameterTypes.resize(messageID + 1, 0);
    }
    callbacks[messageID] = callback;
    parameterTypes[messageID] = parameter;
}

// Fills only the gaps, so a class's own callback wins over its base's. With several bases, merge
// the nearest one first, since whatever is filled in first stays.
void MessageForwarder::AddBaseCallbacks(const MessageForwarder& base)
{
    size_t size = std::max(callbacks.size(), base.callbacks.size());
    callbacks.resize(size, NULL);
    parameterTypes.resize(size, 0);
    for (size_t i = 0; i < base.callbacks.size(); i++)
    {
        if (callbacks[i] == NULL && base.callbacks[i] != NULL)
        {
            callbacks[i] = base.callbacks[i];
            parameterTypes[i] = base.parameterTypes[i];
        }
    }
    // The two callbacks move as a pair, so that the base's general callback keeps the can-handle
    // test that goes with it.
    if (generalCallback == NULL)
    {
        generalCallback = base.generalCallback;
        canHandleCallback = base.canHandleCallback;
    }
}

void MessageHandler::Initialize()
{
    MessageIdentifier::SortedMessages sorted = MessageIdentifier::GetSortedMessages(false);
    m_MessageNameToIndex.clear();
    m_MessageIDToIdentifier.clear();
    m_MessageIDToIdentifier.reserve(sorted.size());
    int index = 0;
    for (MessageIdentifier::SortedMessages::const_iterator i = sorted.begin(); i != sorted.end(); ++i, ++index)
    {
        // A message's ID is its position in the sorted sequence, so adding a message can shift the
        // IDs of those after it.
        MessageIdentifier copy = *i;
        copy.messageID = index;
        m_MessageIDToIdentifier.push_back(copy);
        m_MessageNameToIndex[i->messageName] = index;
    }

    // The loop above numbered copies only. The registered identifiers themselves get their IDs
    // here by name, so those that share a name share an ID.
    MessageIdentifier::RegisteredMessages& registered = MessageIdentifier::GetRegisteredMessages();
    for (size_t i = 0; i < registered.size(); i++)
    {
        std::map<std::string, int>::const_iterator found = m_MessageNameToIndex.find(registered[i]->messageName);
        if (found != m_MessageNameToIndex.end())
            registered[i]->messageID = found->second;
    }
}

void MessageHandler::ResolveCallbacks(const MessageForwarders& forwarders)
{
    // A copy: forwarders registered afterwards have no effect until this runs again.
    m_Forwarders = forwarders;
    m_ClassCount = (int)m_Forwarders.size();
    m_MessageCount = (int)m_MessageIDToIdentifier.size();
    // One row of class bits per message. With 200 classes, message 3 and class 50 use bit 3 * 200
    // + 50 = 650.
    m_SupportedMessages = DynamicBitSet((size_t)m_MessageCount * m_ClassCount);

    for (int classID = 0; classID < m_ClassCount; classID++)
    {
        const MessageForwarder& forwarder = m_Forwarders[classID];
        for (int messageID = 0; messageID < m_MessageCount; messageID++)
        {
            const MessageIdentifier& message = m_MessageIDToIdentifier[messageID];
            bool supported = HasMessageCallback(forwarder, message);
            int classParameter = forwarder.GetParameterType(messageID);
            // A class parameter type of 0 skips the comparison; any other must equal the message's
            // own type, or the message stays unsupported for that class.
            if (supported && classParameter != 0 && classParameter != message.parameterClassId)
            {
                ErrorString(Format("The message: %s in the class with classID: %d uses a parameter type that is different from the message's parameter type: %d != %d.",
                                   message.messageName, classID, classParameter, message.parameterClassId));
                supported = false;
            }
            if (supported)
                m_SupportedMessages.Set((size_t)messageID * m_ClassCount + classID);
        }
    }
    // Keeps the full result, so that SetClassMessageEnabled can switch a bit off and later restore
    // it.
    m_ResolvedMessages = m_SupportedMessages;
}

void MessageHandler::SetClassMessageEnabled(int classID, int messageID, bool enabled)
{
    if ((unsigned)messageID >= (unsigned)m_MessageCount || (unsigned)classID >= (unsigned)m_ClassCount)
        return;
    const size_t bit = (size_t)messageID * m_ClassCount + classID;
    // Enabling cannot add a message that ResolveCallbacks found unsupported; its bit is cleared
    // instead.
    if (enabled && m_ResolvedMessages.Test(bit))
        m_SupportedMessages.Set(bit);
    else
        m_SupportedMessages.Clear(bit);
}

// Answers for the class as a whole, with no receiver to ask, so a general callback counts for
// every message sent to scripts.
bool MessageHandler::HasMessageCallback(const MessageForwarder& forwarder, const MessageIdentifier& message) const
{
    if (forwarder.GetCallback(message.messageID) != NULL)
        return true;
    return forwarder.generalCallback != NULL && (message.options & MessageIdentifier::kSendToScripts) != 0;
}

// Answers for one receiver: a specific callback is enough, while a general one is decided by
// canHandleCallback, which sees an empty MessageData and not the real payload. Bits cleared by
// SetClassMessageEnabled are not considered here.
bool MessageHandler::WillHandleMessage(Object* receiver, int classID, const MessageIdentifier& message)
{
    if ((unsigned)classID >= (unsigned)m_ClassCount)
        return false;
    const MessageForwarder& forwarder = m_Forwarders[classID];
    if (forwarder.GetCallback(message.messageID) != NULL)
        return true;
    if (forwarder.generalCallback != NULL && (message.options & MessageIdentifier::kSendToScripts) != 0)
    {
        if (forwarder.canHandleCallback == NULL)
            return false;
        MessageData empty;
        return forwarder.canHandleCallback(receiver, message.messageID, empty);
    }
    return false;
}

void MessageHandler::HandleMessage(Object* receiver, int classID, int messageID, MessageData& data)
{
    if ((unsigned)classID >= (unsigned)m_ClassCount)
        return;
    const MessageForwarder& forwarder = m_Forwarders[classID];
    MessagePtr callback = forwarder.GetCallback(messageID);
    // The fallback checks neither the message's options nor the support bits, so callers must test
    // for support first.
    if (callback == NULL)
        callback = forwarder.generalCallback;
    if (callback != NULL)
        callback(receiver, messageID, data);
}

const char* MessageHandler::MessageIDToName(int messageID) const
{
    // The unsigned cast turns a negative ID such as -1 into a huge value, so one comparison covers
    // both ends.
    if ((unsigned)messageID >= m_MessageIDToIdentifier.size())
        return "";
    return m_MessageIDToIdentifier[messageID].messageName;
}

int MessageHandler::MessageIDToParameter(int messageID) const
{
    if ((unsigned)messageID >= m_MessageIDToIdentifier.size())
        return 0;
    return m_MessageIDToIdentifier[messageID].parameterClassId;
}

MessageIdentifier MessageHandler::MessageIDToMessageIdentifier(int messageID) const
{
    if ((unsigned)messageID >= m_MessageIDToIdentifier.size())
        return MessageIdentifier();
    return m_MessageIDToIdentifier[messageID];
}

int MessageHandler::MessageNameToIndex(const char* name) const
{
    // The map's key is a std::string, which must not be built from a null pointer.
    if (name == NULL)
        return -1;
    std::map<std::string, int>::const_iterator found = m_MessageNameToIndex.find(name);
    return found != m_MessageNameToIndex.end() ? found->second : -1;
}

MessageHandler& GetMessageHandler()
{
    // Never deleted, so the handler stays usable while static objects are destroyed at exit.
    static MessageHandler* s_Handler = new MessageHandler;
    return *s_Handler;
}

MessageForwarders& GetRegisteredMessageForwarders()
{
    if (s_RegisteredForwarders == NULL)
        s_RegisteredForwarders = new MessageForwarders;
    return *s_RegisteredForwarders;
}

MessageForwarder& GetRegisteredMessageForwarder(int classID)
{
    MessageForwarders& forwarders = GetRegisteredMessageForwarders();
    // Sizing for the highest component class at once avoids repeated growth: if that is 200,
    // registering class 50 makes 201 entries. A higher class ID can still resize the table, which
    // invalidates references returned earlier.
    size_t size = std::max((size_t)HighestComponentClassID() + 1, (size_t)classID + 1);
    if (forwarders.size() < size)
        forwarders.resize(size);
    return forwarders[classID];
}

// Invalidates every reference into the table. The copy held by the message handler is unaffected,
// and the next registration starts a new, empty table.
void FreeRegisteredMessageForwarders()
{
    delete s_RegisteredForwarders;
    s_RegisteredForwarders = NULL;
    s_HighestComponentClassID = -1;
}

void RegisterMessageCallback(int classID, const MessageIdentifier& message, MessagePtr callback, int parameter)
{
    if (classID < 0)
    {
        ErrorString(Format("ClassID: %d is not a valid class ID", classID));
        return;
    }
    // The ID becomes a vector index, so an unnumbered message is reported and dropped.
    if (message.messageID < 0)
    {
        ErrorString(Format("The message %s has no message ID: register message callbacks after the messages are numbered", message.messageName));
        return;
    }
    GetRegisteredMessageForwarder(classID).RegisterCallback(message.messageID, callback, parameter);
}

void SendMessageToObject(Object& target, const MessageIdentifier& message, MessageData& data)
{
    MessageHandler& handler = GetMessageHandler();
    int classID = target.GetClassID();
    // An unsupported message is dropped silently and data stays as it was.
    if (handler.HasMessage(message.messageID, classID))
        handler.HandleMessage(&target, classID, message.messageID, data);
}
