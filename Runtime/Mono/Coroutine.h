#pragma once

#include "Runtime/GameCode/CallDelayed.h"
#include "Runtime/Mono/MonoTypes.h"
#include "Runtime/Utilities/BaseTypes.h"
#include "Runtime/Utilities/LinkedList.h"

class MonoBehaviour;
class AsyncOperation;

// The engine's record of one running script coroutine, owned by the behaviour that started it
// and driven by the delayed-call manager, a web request or an asynchronous operation.
struct Coroutine
{
    MonoObject* enumerator;
    // Pins the enumerator while the record lives.
    UInt32 enumeratorHandle;
    // The script method that made the enumerator; null when started from an enumerator.
    MonoMethod* method;
    MonoMethod* moveNext;
    MonoMethod* current;
    // Null once the coroutine is stopped.
    MonoBehaviour* behaviour;
    int refCount;
    // A managed Coroutine object refers to the record; it is freed only once that lets go.
    bool isReferencedByMono;
    bool doneRunning;
    Coroutine* continueWhenFinished;
    Coroutine* waitingFor;
    AsyncOperation* asyncOperation;
    ListNode<Coroutine> node;

    Coroutine();
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
};

// What the web-request and asynchronous-operation subsystems do for yielding coroutines; a
// subsystem that is not there leaves its members null, and a coroutine yielding its object then
// is not continued.
struct CoroutineHooks
{
    // Queues a per-pass check of mode 10 for the owner that calls callback(owner, userData) once
    // the request is done and then cancels itself, which runs cleanup(userData).
    void (*scheduleWhenWWWDone)(void* request, DelayedCall* callback, Object* owner, void* userData, CleanupUserData* cleanup);
    // The check that scheduleWhenWWWDone queues: stopping all coroutines cancels it.
    DelayedCall* continueWhenWWWDone;

    bool (*asyncOperationIsDone)(AsyncOperation* operation);
    bool (*asyncOperationHasCoroutineCallback)(AsyncOperation* operation);
    // All null clears the callback.
    void (*asyncOperationSetCoroutineCallback)(AsyncOperation* operation, DelayedCall* callback, Object* owner, void* userData, CleanupUserData* cleanup);
    void (*asyncOperationRetain)(AsyncOperation* operation);
    void (*asyncOperationRelease)(AsyncOperation* operation);
};
void SetCoroutineHooks(const CoroutineHooks& hooks);
const CoroutineHooks& GetCoroutineHooks();

// One step: MoveNext, then the continuation chosen by what it yielded.
void ProcessCoroutine(Coroutine* coroutine);
// The delayed-call callback of a waiting coroutine.
void ContinueCoroutine(Object* owner, void* coroutine);
// Drops one reference; the last one finishes the record.
void ReleaseCoroutineReference(void* coroutine);
// A managed Coroutine that refers to the record; null for a null record.
MonoObject* CreateManagedCoroutine(Coroutine* coroutine);
// From the finalizer of the managed Coroutine, on any thread: the release itself happens on the
// main thread, at once there, else at its next coroutine step or ProcessMainThreadReleases.
void ReleaseCoroutine(Coroutine* coroutine);
// Runs the releases handed over by other threads; main thread.
void ProcessPendingCoroutineReleases();
// Records alive now (for leak checks).
int GetLiveCoroutineCount();
