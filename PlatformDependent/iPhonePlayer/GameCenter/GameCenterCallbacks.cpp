/*
 * Carries Game Center results from the service to managed code. Results queued from any thread
 * wait in one locked queue until the main thread delivers the oldest at the end of a frame; the
 * direct calls skip the queue and run at once. Both ways end in a lookup by method name, with the
 * calling thread attached to the script runtime if needed. Helpers post completions to the main
 * run loop and format log lines and dates.
 */
#include "PlatformDependent/iPhonePlayer/GameCenter/GameCenterCallbacks.h"

#include <deque>
#include <stdarg.h>
#include <stdio.h>
#include <time.h>

#include "Platform/UIKit/NSRunLoop.h"

#include "PlatformDependent/iPhonePlayer/GameCenter/GameCenterState.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Threads/Base/Mutex.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

namespace
{
// Made before main, living to exit.
Mutex s_GameCenterQueueMutex;
std::deque<GameCenterCallback> s_GameCenterQueue;
// Takes the place of GameCenterPlatform while it is set.
MonoClass* s_GameCenterResultClassForTests = NULL;

// Attaches a thread for the length of one call. The flag first says whether attaching is needed,
// then whether it worked, so the destructor undoes only its own attachment and leaves the main
// thread alone.
class AttachedForCall
{
public:
    AttachedForCall() : m_Attached(!Thread::IsCurrentThread(Thread::mainThreadId))
    {
        if (m_Attached)
            m_Attached = AttachCurrentThreadToMono(GetGameCenterState().GetScriptDomain()) != NULL;
    }
    ~AttachedForCall()
    {
        if (m_Attached)
            DetachCurrentThreadFromMono();
    }

private:
    bool m_Attached;
};
} // namespace

// Only the pointer to the name is stored, so it must stay valid until delivery, as a string
// literal does.
void QueueGameCenterCallback(const char* method, int value)
{
    Mutex::AutoLock lock(s_GameCenterQueueMutex);
    s_GameCenterQueue.push_back(GameCenterCallback{ method, value });
}

void DeliverGameCenterCallback()
{
    Mutex::AutoLock lock(s_GameCenterQueueMutex);
    if (s_GameCenterQueue.empty())
        return;
    // The argument address below points into this copy, not into the queue.
    GameCenterCallback callback = s_GameCenterQueue.front();
    // The marker -1000 can't be sent as a real value, because it selects the call without
    // arguments.
    if (callback.value == GameCenterCallback::kNoArgument)
    {
        CallGameCenterMethod(callback.method, NULL);
    }
    else
    {
        void* arguments[] = { &callback.value };
        CallGameCenterMethod(callback.method, arguments);
    }
    s_GameCenterQueue.pop_front();
}

size_t GetQueuedGameCenterCallbackCount()
{
    Mutex::AutoLock lock(s_GameCenterQueueMutex);
    return s_GameCenterQueue.size();
}

void ClearQueuedGameCenterCallbacks()
{
    Mutex::AutoLock lock(s_GameCenterQueueMutex);
    s_GameCenterQueue.clear();
}

void SetGameCenterResultClassForTests(MonoClass* klass)
{
    s_GameCenterResultClassForTests = klass;
}

void CallGameCenterMethod(const char* method, void** arguments)
{
    MonoManager* manager = GetMonoManagerPtr();
    if (manager == NULL)
        return;
    AttachedForCall attached;
    MonoClass* klass = s_GameCenterResultClassForTests != NULL ? s_GameCenterResultClassForTests
                                                               : manager->GetCommonClasses().GetClass(CommonScriptingClasses::kGameCenterPlatform);
    CallStaticMonoMethodOfClass(klass, method, arguments);
}

void CallGameCenterObjectMethod(MonoObject* target, const char* method, void** arguments)
{
    if (target == NULL)
        return;
    AttachedForCall attached;
    MonoClass* klass = mono_object_get_class(target);
    MonoMethod* found = NULL;
    // Mono looks for the name in one class at a time, so inherited methods need the walk through
    // the parents. The -1 accepts any number of parameters.
    for (MonoClass* c = klass; c != NULL && found == NULL; c = mono_class_get_parent(c))
        found = mono_class_get_method_from_name(c, method, -1);
    if (found == NULL)
    {
        ErrorString(Format("Couldn't call method %s in class %s because it wasn't found.", method, mono_class_get_name(klass)));
        return;
    }
    // A script exception is caught here and logged, so the native caller carries on after it.
    MonoObject* exception = NULL;
    mono_runtime_invoke(found, target, arguments, &exception);
    if (exception != NULL)
        LogScriptException(reinterpret_cast<MonoException*>(exception), 0, "");
}

void RunGameCenterCompletionOnMainLoop(std::function<void()> block)
{
    // False means not waiting: the call returns before the block has run, so the block must own
    // what it uses.
    NSRunLoop::mainRunLoop().performSelectorOnMainThread(std::move(block), false);
}

void GameCenterSystemLog(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::string text = VFormat(format, arguments);
    va_end(arguments);
    // Text with and without a final newline both end up as one line.
    if (text.empty() || text.back() != '\n')
        text += '\n';
    // The finished text is not used as a format again, so a percent sign in a service string
    // prints as it is.
    fputs(text.c_str(), stderr);
}

std::string FormatGameCenterDate(double secondsSince1970)
{
    // The cast drops the fraction: 1589711415.9 gives 2020-05-17 10:30:15. The fixed +0000 below
    // is right because gmtime_r converts to UTC.
    time_t seconds = time_t(secondsSince1970);
    tm parts;
    gmtime_r(&seconds, &parts);
    char text[64];
    strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S +0000", &parts);
    return text;
}
