#pragma once

#include <string>
#include <vector>

#include "Runtime/Threads/Base/Mutex.h"

class GameObject;
typedef struct _MonoObject MonoObject;

// Text handed over by a native plugin; "none" and "empty" are both the empty text.
class PluginText
{
public:
    PluginText() = default;
    explicit PluginText(const char* text) : m_Text(text ? text : "") {}

    int GetLength() const { return int(m_Text.size()); }
    bool IsEmpty() const { return m_Text.empty(); }
    const char* GetChars() const { return m_Text.c_str(); }

private:
    std::string m_Text;
};

struct PluginMessageValue
{
    enum Kind { kNone = 1, kInteger = 2, kFloat = 3, kText = 4, kArray = 5 };

    int kind = kNone;
    int intValue = 0;
    float floatValue = 0.0f;
    PluginText text;
    std::vector<PluginMessageValue> elements;
};

struct PluginMessage
{
    PluginText objectName;
    PluginText methodName;
    PluginMessageValue argument;
};

struct PluginMessageQueue
{
    Mutex mutex;
    std::vector<PluginMessage> messages;
};

// What delivery needs of the layers above: finding the target and calling its scripts, and
// making managed values. A missing entry finds nothing, calls nothing, makes none.
struct PluginMessageHooks
{
    // The game object of the first scene object matching a name or a '/'-path; null when none.
    GameObject* (*findGameObject)(const char* name);
    // Calls the method on every script of an active game object that has it; true when one had it.
    bool (*sendScriptMessage)(GameObject* gameObject, const char* method, MonoObject* argument);
    MonoObject* (*boxInt32)(int value);
    MonoObject* (*boxSingle)(float value);
    MonoObject* (*stringFromUTF8)(const char* text);
    // An array of System.Object and the store of one element into it.
    MonoObject* (*newObjectArray)(int length);
    void (*setArrayElement)(MonoObject* array, int index, MonoObject* element);
};

void SetPluginMessageHooks(const PluginMessageHooks& hooks);

PluginMessageQueue& GetPluginMessageQueue();
void QueuePluginMessages(PluginMessageQueue& queue, int count, const PluginMessage* messages);
// Delivers every queued message on the calling (main) thread, then empties the queue.
void DispatchPluginMessages(PluginMessageQueue& queue);
// The managed form of a value; arrays nest at most 10 levels, deeper entries become none (null).
MonoObject* ConvertPluginValue(const PluginMessageValue& value);

// The entry for native plugins, callable from any thread.
extern "C" __attribute__((visibility("default")))
void QueuePluginMessage(const char* objectName, const char* methodName, const char* message);
