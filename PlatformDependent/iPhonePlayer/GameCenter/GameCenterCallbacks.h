#pragma once

#include <functional>
#include <string>
#include <stddef.h>

#include "Runtime/Mono/MonoTypes.h"

// A result for scripts: the name of a static method of the managed GameCenterPlatform (a fixed
// string) and its argument.
struct GameCenterCallback
{
    // The method is called without an argument.
    static const int kNoArgument = -1000;
    const char* method;
    int value;
};

// From any thread.
void QueueGameCenterCallback(const char* method, int value);
// At the end of every frame on the main thread: the oldest queued result, if any, is called and
// then removed, under the queue's lock.
void DeliverGameCenterCallback();
size_t GetQueuedGameCenterCallbackCount();
void ClearQueuedGameCenterCallbacks();

// Tests: the class the results go to instead of GameCenterPlatform (null: GameCenterPlatform).
void SetGameCenterResultClassForTests(MonoClass* klass);

// Calls the named static method of GameCenterPlatform at once with the runtime's argument array;
// a thread other than the main one is attached to the script runtime for the call.
void CallGameCenterMethod(const char* method, void** arguments);
// Calls a method of a managed object by name the same way.
void CallGameCenterObjectMethod(MonoObject* target, const char* method, void** arguments);

// Service answers are handled on the main run loop: the block is posted there from any thread.
void RunGameCenterCompletionOnMainLoop(std::function<void()> block);
// The NSLog lines: standard error, one line each.
void GameCenterSystemLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A service date as NSDate prints it ("2020-05-17 10:30:15 +0000").
std::string FormatGameCenterDate(double secondsSince1970);
