#pragma once

#include <map>
#include <stdint.h>
#include <string.h>
#include <string>
#include <vector>

#include "Runtime/BaseClasses/DynamicBitSet.h"
#include "Runtime/BaseClasses/MessageIdentifier.h"

class Object;

// The argument of one delivery: its parameter kind and one word of data (an object or record
// pointer, or the int, bool or float value itself).
struct MessageData
{
    int type;
    intptr_t data;

    MessageData() : type(kMessageParameterNone), data(0) {}
    MessageData(intptr_t word, int parameterType) : type(parameterType), data(word) {}

    static MessageData FromObject(Object* object, int classID) { return MessageData(reinterpret_cast<intptr_t>(object), classID); }
    static MessageData FromInt(int value) { return MessageData((intptr_t)value, kMessageParameterInt); }
    static MessageData FromBool(bool value) { return MessageData(value ? 1 : 0, kMessageParameterBool); }
    static MessageData FromFloat(float value)
    {
        MessageData result(0, kMessageParameterFloat);
        memcpy(&result.data, &value, sizeof(value));
        return result;
    }

    Object* GetObject() const { return reinterpret_cast<Object*>(data); }
    void* GetPointer() const { return reinterpret_cast<void*>(data); }
    int GetInt() const { return (int)data; }
    bool GetBool() const { return data != 0; }
    float GetFloat() const
    {
        float value;
        memcpy(&value, &data, sizeof(value));
        return value;
    }
};

typedef void (*MessagePtr)(Object* receiver, int messageID, MessageData& data);
typedef bool (*CanHandleMessagePtr)(Object* receiver, int messageID, MessageData& data);

// What one class registered while the tables are built.
struct MessageForwarder
{
    std::vector<MessagePtr> callbacks;
    std::vector<int> parameterTypes;
    MessagePtr generalCallback;
    CanHandleMessagePtr canHandleCallback;

    MessageForwarder() : generalCallback(NULL), canHandleCallback(NULL) {}

    MessagePtr GetCallback(int messageID) const
    {
        return messageID >= 0 && (size_t)messageID < callbacks.size() ? callbacks[messageID] : NULL;
    }
    int GetParameterType(int messageID) const
    {
        return messageID >= 0 && (size_t)messageID < parameterTypes.size() ? parameterTypes[messageID] : 0;
    }
    void RegisterCallback(int messageID, MessagePtr callback, int parameter);
    // Takes the base class's registrations wherever this class has none of its own.
    void AddBaseCallbacks(const MessageForwarder& base);
};

typedef std::vector<MessageForwarder> MessageForwarders;

// The message x class bit table: bit (message ID x class count + class ID) says that objects
// of the class handle the message.
class MessageHandler
{
public:
    MessageHandler() : m_ClassCount(0), m_MessageCount(0) {}

    // Numbers the messages that are not notification-only, in name order.
    void Initialize();
    void ResolveCallbacks(const MessageForwarders& forwarders);

    bool HasMessageCallback(const MessageForwarder& forwarder, const MessageIdentifier& message) const;
    bool WillHandleMessage(Object* receiver, int classID, const MessageIdentifier& message);
    void HandleMessage(Object* receiver, int classID, int messageID, MessageData& data);

    // False for message or class IDs outside the table.
    // Stops (or restores) delivery of one message to one class; restoring gives back only what
    // the class registered. IDs outside the table change nothing.
    void SetClassMessageEnabled(int classID, int messageID, bool enabled);

    bool HasMessage(int messageID, int classID) const
    {
        if ((unsigned)messageID >= (unsigned)m_MessageCount || (unsigned)classID >= (unsigned)m_ClassCount)
            return false;
        return m_SupportedMessages.Test((size_t)messageID * m_ClassCount + classID);
    }
    // True when the message has a number and the tables are built.
    bool CanSend(int messageID) const { return (unsigned)messageID < (unsigned)m_MessageCount && m_ClassCount > 0; }

    const char* MessageIDToName(int messageID) const;
    int MessageIDToParameter(int messageID) const;
    MessageIdentifier MessageIDToMessageIdentifier(int messageID) const;
    // -1 for a name that is not a numbered message.
    int MessageNameToIndex(const char* name) const;

    int GetMessageCount() const { return m_MessageCount; }
    int GetClassCount() const { return m_ClassCount; }

private:
    DynamicBitSet m_SupportedMessages;
    DynamicBitSet m_ResolvedMessages;
    MessageForwarders m_Forwarders;
    int m_ClassCount;
    int m_MessageCount;
    std::vector<MessageIdentifier> m_MessageIDToIdentifier;
    std::map<std::string, int> m_MessageNameToIndex;
};

MessageHandler& GetMessageHandler();

// A class's callback for one message, from its post-initialize callback; parameter 0 accepts any.
void RegisterMessageCallback(int classID, const MessageIdentifier& message, MessagePtr callback, int parameter);

// The forwarders registered so far, indexed by class ID; GameObject builds the tables from them.
MessageForwarders& GetRegisteredMessageForwarders();
// Makes room for every component class (and classID) in the forwarder list.
MessageForwarder& GetRegisteredMessageForwarder(int classID);
void FreeRegisteredMessageForwarders();

// Delivers the message to one object of any class, when its class handles it.
void SendMessageToObject(Object& target, const MessageIdentifier& message, MessageData& data);
