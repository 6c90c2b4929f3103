/*
 * Carries messages from native plugins to script methods. Plugins append from their own threads
 * under the queue's mutex; the main thread later drains the queue, finds each target object by
 * name, converts the argument to a managed value and calls the method. Everything that touches the
 * scene or the managed runtime goes through the hooks, so these must be set before the first
 * dispatch or messages are dropped with a console note.
 */
#include "PlatformDependent/iPhonePlayer/PluginMessageQueue.h"

#include "Runtime/Utilities/LogAssert.h"

namespace
{
PluginMessageHooks gHooks = {};
// Shared by all conversions and not locked, so values must be converted on one thread at a time.
int gConversionDepth = 0;
const int kMaxConversionDepth = 10;
}

void SetPluginMessageHooks(const PluginMessageHooks& hooks)
{
    gHooks = hooks;
}

PluginMessageQueue& GetPluginMessageQueue()
{
    // Never deleted, so plugin threads still running at exit do not meet a destroyed queue.
    static PluginMessageQueue* queue = new PluginMessageQueue;
    return *queue;
}

void QueuePluginMessages(PluginMessageQueue& queue, int count, const PluginMessage* messages)
{
    Mutex::AutoLock lock(queue.mutex);
    for (int i = 0; i < count; ++i)
        queue.messages.push_back(messages[i]);
}

void QueuePluginMessage(const char* objectName, const char* methodName, const char* message)
{
    PluginMessage m;
    m.objectName = PluginText(objectName);
    m.methodName = PluginText(methodName);
    m.argument.kind = PluginMessageValue::kText;
    // Conversion looks only at the field that matches the kind; the numbers are ignored for text.
    m.argument.intValue = -1;
    m.argument.floatValue = -1.0f;
    m.argument.text = PluginText(message);
    QueuePluginMessages(GetPluginMessageQueue(), 1, &m);
}

MonoObject* ConvertPluginValue(const PluginMessageValue& value)
{
    MonoObject* result = nullptr;
    // With eleven arrays nested in each other, the outer ten are created at depths 1 to 10; the
    // eleventh is reached at depth 11 and becomes null in its parent. The counter goes down again
    // on every path, since nothing returns early.
    if (++gConversionDepth <= kMaxConversionDepth)
    {
        switch (value.kind)
        {
            case PluginMessageValue::kInteger:
                if (gHooks.boxInt32)
                    result = gHooks.boxInt32(value.intValue);
                break;
            case PluginMessageValue::kFloat:
                if (gHooks.boxSingle)
                    result = gHooks.boxSingle(value.floatValue);
                break;
            case PluginMessageValue::kText:
                if (gHooks.stringFromUTF8)
                    result = gHooks.stringFromUTF8(value.text.GetChars());
                break;
            case PluginMessageValue::kArray:
                if (gHooks.newObjectArray)
                {
                    int count = int(value.elements.size());
                    result = gHooks.newObjectArray(count);
                    for (int i = 0; result && gHooks.setArrayElement && i < count; ++i)
                        gHooks.setArrayElement(result, i, ConvertPluginValue(value.elements[i]));
                }
                break;
            default:
                break;
        }
    }
    --gConversionDepth;
    return result;
}

void DispatchPluginMessages(PluginMessageQueue& queue)
{
    // Held for the whole drain, so other threads that queue a message wait until delivery is over.
    Mutex::AutoLock lock(queue.mutex);
    // Delivery may queue more messages (and so move the array): each one is taken out first.
    for (size_t i = 0; i < queue.messages.size(); ++i)
    {
        PluginMessage message = std::move(queue.messages[i]);
        GameObject* target = gHooks.findGameObject ? gHooks.findGameObject(message.objectName.GetChars()) : nullptr;
        if (!target)
        {
            ConsolePrintf("SendMessage: object %s not found!\n", message.objectName.GetChars());
            continue;
        }
        MonoObject* argument = ConvertPluginValue(message.argument);
        // A null argument, from kNone or a missing hook, is still sent.
        bool received = gHooks.sendScriptMessage &&
                        gHooks.sendScriptMessage(target, message.methodName.GetChars(), argument);
        if (!received)
            ConsolePrintf("SendMessage: object %s does not have receiver for function %s!\n",
                          message.objectName.GetChars(), message.methodName.GetChars());
    }
    // Only the slots are left by now, their contents having been moved out one by one.
    queue.messages.clear();
}
