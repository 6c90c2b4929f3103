/*
 * Runs script enumerators as coroutines: each step calls MoveNext, reads Current and turns the
 * yielded value into a wait that later calls ContinueCoroutine. CreateCoroutine makes the record
 * and runs the first step at once; ProcessCoroutine does each step and queues the next. A wait
 * holds one reference on the record, and when the last one goes ReleaseCoroutineReference ends the
 * coroutine. The managed Coroutine object is a second owner, kept as a flag outside the count, and
 * whichever owner leaves last deletes the record. Deletion asked for by the managed side passes
 * through the main-thread release queue.
 */
#include "Runtime/Mono/Coroutine.h"
#include "Runtime/Mono/MonoBehaviour.h"

#include <string.h>

#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Threads/MainThreadRelease.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

namespace
{
// Null members until SetCoroutineHooks runs; code here tests a hook before calling it and falls
// back when it is missing.
CoroutineHooks s_CoroutineHooks = {};
// Goes up in CreateCoroutine and down in DeleteCoroutine, so records kept just by a managed object
// still count.
int s_LiveCoroutines = 0;

// Next frame: the passes after Update and after LateUpdate, not in the frame of the yield.
const int kNextFrameMode = DelayedCallAfterUpdate | DelayedCallNextFrame;

// The first instance field of the object's class, read as a pointer (a native record).
void* FirstFieldPointer(MonoObject* object, MonoClass* klass)
{
    // The field has to be pointer sized, because the runtime copies the field's own size into the
    // local. A class without instance fields gives null.
    MonoClassField* field = GetFirstInstanceField(klass);
    void* pointer = NULL;
    if (field != NULL)
        mono_field_get_value(object, field, &pointer);
    return pointer;
}

bool IsInstanceOf(MonoClass* valueClass, int commonIndex)
{
    // A class that was not found counts as no match, so stripped types fall through to the later
    // cases. The last argument makes interfaces count as well.
    MonoClass* klass = GetCommonClass(commonIndex);
    return klass != NULL && mono_class_is_subclass_of(valueClass, klass, true);
}

int OwnerInstanceID(Coroutine* coroutine)
{
    // StopAllCoroutines nulls the behaviour, so a message logged after that carries ID 0.
    return coroutine->behaviour != NULL ? coroutine->behaviour->GetInstanceID() : 0;
}

void QueueContinuation(Coroutine* coroutine, float delay, int mode)
{
    // This reference belongs to the queued call, which gets ReleaseCoroutineReference to give it
    // back. Without it the record could be deleted while the call still points at it.
    coroutine->refCount++;
    CallDelayed(&ContinueCoroutine, PPtr<Object>(coroutine->behaviour), delay, coroutine, 0.0f, &ReleaseCoroutineReference, mode);
}

void DeleteCoroutine(Coroutine* coroutine)
{
    delete coroutine;
    s_LiveCoroutines--;
}

// A call of the enumerator method without arguments; a script exception is logged.
MonoObject* InvokeEnumeratorMethod(Coroutine* coroutine, MonoMethod* method, bool& failed)
{
    MonoObject* exception = NULL;
    MonoObject* result = mono_runtime_invoke(method, coroutine->enumerator, NULL, &exception);
    // A separate flag is needed because null is also a valid result: a script may yield null.
    failed = exception != NULL;
    if (failed)
    {
        LogScriptException(reinterpret_cast<MonoException*>(exception), OwnerInstanceID(coroutine), "");
        return NULL;
    }
    return result;
}

// The managed Coroutine let go of the record: it goes once nothing else refers to it.
void ReleaseManagedReference(void* record)
{
    Coroutine* coroutine = static_cast<Coroutine*>(record);
    // Once the flag is down the managed side has no claim left, so a repeated release does
    // nothing.
    if (!coroutine->isReferencedByMono)
        return;
    // Waits still refer to the record. Dropping the flag is enough, since the last
    // ReleaseCoroutineReference then deletes it.
    if (coroutine->refCount != 0)
    {
        coroutine->isReferencedByMono = false;
        return;
    }
    // With a count of 0 the node should already be off the behaviour's list, because the last
    // release removes it.
    if (coroutine->node.is_attached())
    {
        ErrorString("coroutine->m_Node.is_attached()");
        coroutine->node.remove_from_list();
    }
    DeleteCoroutine(coroutine);
}

// Clears the continuation the coroutine left on the operation it waited for and drops its reference.
void LetGoOfAsyncOperation(Coroutine* coroutine)
{
    AsyncOperation* operation = coroutine->asyncOperation;
    if (operation == NULL)
        return;
    // Cleared before the hooks run, so a nested call finds no operation and cannot release it
    // twice.
    coroutine->asyncOperation = NULL;
    if (s_CoroutineHooks.asyncOperationSetCoroutineCallback != NULL)
        s_CoroutineHooks.asyncOperationSetCoroutineCallback(operation, NULL, NULL, NULL, NULL);
    if (s_CoroutineHooks.asyncOperationRelease != NULL)
        s_CoroutineHooks.asyncOperationRelease(operation);
}

bool MatchesCoroutineName(void* callUserData, void* name)
{
    Coroutine* coroutine = static_cast<Coroutine*>(callUserData);
    // A coroutine started from an enumerator has no method and so matches no name.
    return coroutine->method != NULL && strcmp(mono_method_get_name(coroutine->method), static_cast<const char*>(name)) == 0;
}
} // namespace

// The count starts at 1 for CreateCoroutine, which gives that reference back after the first step.
// The node points back to the record, so the behaviour's list can find it.
Coroutine::Coroutine()
    : enumerator(NULL), enumeratorHandle(0), method(NULL), moveNext(NULL), current(NULL), behaviour(NULL), refCount(1),
      isReferencedByMono(false), doneRunning(false), continueWhenFinished(NULL), waitingFor(NULL), asyncOperation(NULL), node(this)
{
}

void SetCoroutineHooks(const CoroutineHooks& hooks)
{
    // Replaces the whole set, so a member left null switches that hook off.
    s_CoroutineHooks = hooks;
}

const CoroutineHooks& GetCoroutineHooks()
{
    return s_CoroutineHooks;
}

int GetLiveCoroutineCount()
{
    return s_LiveCoroutines;
}

void ProcessCoroutine(Coroutine* coroutine)
{
    // Running again, it no longer waits for an operation it yielded before.
    LetGoOfAsyncOperation(coroutine);
    // Held across the script call, because the script may stop this coroutine and drop the other
    // references.
    coroutine->refCount++;
    bool failed = false;
    MonoObject* moved = InvokeEnumeratorMethod(coroutine, coroutine->moveNext, failed);
    bool keepLooping = !failed && ScriptingObjectIsTrue(moved);
    // Read before the release, which may delete the record. A count of 1 means that ours was the
    // last reference, so the record must not be touched after this.
    int count = coroutine->refCount;
    ReleaseCoroutineReference(coroutine);
    // After an exception nothing more is queued. A coroutine waiting for this one is not resumed;
    // its reference is dropped when this one ends.
    if (count == 1 || failed)
        return;

    if (!keepLooping)
    {
        // The enumerator has finished, so the waiting coroutine takes its next step right here, in
        // the same frame. Both links are cut first, so that ending this record does not release
        // the waiter a second time.
        if (Coroutine* waiting = coroutine->continueWhenFinished)
        {
            coroutine->continueWhenFinished = NULL;
            waiting->waitingFor = NULL;
            if (waiting->behaviour != NULL)
                ProcessCoroutine(waiting);
            // Gives back the reference the waiter took when it yielded this coroutine.
            ReleaseCoroutineReference(waiting);
        }
        return;
    }
    // The script stopped its coroutines during MoveNext; queueing another step would revive this
    // one.
    if (coroutine->behaviour == NULL)
        return;

    MonoObject* yielded = InvokeEnumeratorMethod(coroutine, coroutine->current, failed);
    if (failed)
        return;
    if (yielded == NULL)
    {
        QueueContinuation(coroutine, 0.0f, kNextFrameMode);
        return;
    }

    MonoClass* yieldedClass = mono_object_get_class(yielded);
    if (IsInstanceOf(yieldedClass, CommonScriptingClasses::kWaitForSeconds))
    {
        // Must be a float, because the field's bytes are copied straight into it. A yield of 0.5
        // seconds queues the next step with delay 0.5.
        float seconds = 0.0f;
        if (MonoClassField* field = GetFirstInstanceField(GetCommonClass(CommonScriptingClasses::kWaitForSeconds)))
            mono_field_get_value(yielded, field, &seconds);
        QueueContinuation(coroutine, seconds, kNextFrameMode);
        return;
    }
    if (IsInstanceOf(yieldedClass, CommonScriptingClasses::kWaitForFixedUpdate))
    {
        // Without the next-frame flag, unlike the plain yield.
        QueueContinuation(coroutine, 0.0f, DelayedCallFixedStep);
        return;
    }
    if (IsInstanceOf(yieldedClass, CommonScriptingClasses::kWaitForEndOfFrame))
    {
        QueueContinuation(coroutine, 0.0f, DelayedCallEndOfFrame);
        return;
    }
    if (IsInstanceOf(yieldedClass, CommonScriptingClasses::kCoroutine))
    {
        Coroutine* other = static_cast<Coroutine*>(FirstFieldPointer(yielded, GetCommonClass(CommonScriptingClasses::kCoroutine)));
        // A Coroutine made by a script's own constructor refers to nothing: one frame, as for any value.
        if (other == NULL)
        {
            QueueContinuation(coroutine, 0.0f, kNextFrameMode);
            return;
        }
        // The managed object keeps the finished record alive, so the flag can still be read. There
        // is nothing to wait for and the next step runs at once, without losing a frame.
        if (other->doneRunning)
        {
            ContinueCoroutine(coroutine->behaviour, coroutine);
            return;
        }
        // A record has room for one waiter. A second one is logged and gets no continuation.
        if (other->continueWhenFinished != NULL)
        {
            LogMessage("Another coroutine is already waiting for this coroutine!\nCurrently only one coroutine can wait for another coroutine!", 0,
                       __FILE__, __LINE__, kLog, OwnerInstanceID(coroutine));
            return;
        }
        // The links go both ways so that either side can undo the wait when it ends first. The
        // added reference stands for the wait.
        other->continueWhenFinished = coroutine;
        coroutine->waitingFor = other;
        coroutine->refCount++;
        return;
    }
    MonoClass* wwwClass = GetCommonClass(CommonScriptingClasses::kWWW);
    if (wwwClass != NULL && mono_class_is_subclass_of(yieldedClass, wwwClass, true))
    {
        void* request = FirstFieldPointer(yielded, wwwClass);
        // With no request or no hook nothing is queued, and the coroutine gets no further step.
        if (request == NULL || s_CoroutineHooks.scheduleWhenWWWDone == NULL)
            return;
        coroutine->refCount++;
        s_CoroutineHooks.scheduleWhenWWWDone(request, &ContinueCoroutine, coroutine->behaviour, coroutine, &ReleaseCoroutineReference);
        return;
    }
    MonoClass* asyncClass = GetCommonClass(CommonScriptingClasses::kAsyncOperation);
    AsyncOperation* operation = NULL;
    // Reading the field through the base class finds the native pointer for derived operations
    // too, whatever fields they add.
    if (asyncClass != NULL && mono_class_is_subclass_of(yieldedClass, asyncClass, true))
        operation = static_cast<AsyncOperation*>(FirstFieldPointer(yielded, asyncClass));
    const CoroutineHooks& hooks = s_CoroutineHooks;
    // The wait needs the five hooks together; if one is missing, the operation is treated like any
    // other value and costs one frame.
    bool canWaitForOperation = hooks.asyncOperationIsDone != NULL && hooks.asyncOperationHasCoroutineCallback != NULL &&
                               hooks.asyncOperationSetCoroutineCallback != NULL && hooks.asyncOperationRetain != NULL &&
                               hooks.asyncOperationRelease != NULL;
    if (operation != NULL && canWaitForOperation)
    {
        // A finished operation still costs one frame, unlike a finished coroutine.
        if (hooks.asyncOperationIsDone(operation))
        {
            QueueContinuation(coroutine, 0.0f, kNextFrameMode);
            return;
        }
        if (hooks.asyncOperationHasCoroutineCallback(operation))
        {
            ErrorString("This asynchronous operation is already being yielded from another coroutine. An asynchronous operation can only be yielded once.");
            QueueContinuation(coroutine, 0.0f, kNextFrameMode);
            return;
        }
        // Two references with opposite directions: this one keeps the record alive for the
        // callback, the retain below keeps the operation alive until LetGoOfAsyncOperation.
        coroutine->refCount++;
        hooks.asyncOperationSetCoroutineCallback(operation, &ContinueCoroutine, coroutine->behaviour, coroutine, &ReleaseCoroutineReference);
        coroutine->asyncOperation = operation;
        hooks.asyncOperationRetain(operation);
        return;
    }
    // Any other yielded value, a number for example, waits one frame.
    QueueContinuation(coroutine, 0.0f, kNextFrameMode);
}

void ContinueCoroutine(Object* owner, void* userData)
{
    // May process the release of this coroutine's own managed object; the reference held by the
    // wait then keeps the record, and just the flag is dropped.
    ProcessPendingCoroutineReleases();
    Coroutine* coroutine = static_cast<Coroutine*>(userData);
    // The owner must still exist and still be the record's behaviour. After StopAllCoroutines the
    // behaviour is null, so a late call does not run the script.
    if (owner != NULL && static_cast<Object*>(coroutine->behaviour) == owner)
        ProcessCoroutine(coroutine);
    else
        ErrorString("Coroutine continue failure");
}

void ReleaseCoroutineReference(void* userData)
{
    Coroutine* coroutine = static_cast<Coroutine*>(userData);
    if (--coroutine->refCount > 0)
        return;
    // From here on the coroutine has ended. The flag matters when a managed object keeps the
    // record, since another script may still yield it.
    coroutine->doneRunning = true;
    // The waiter is released without being run; the normal finish in ProcessCoroutine has already
    // cleared this link.
    if (Coroutine* waiting = coroutine->continueWhenFinished)
    {
        coroutine->continueWhenFinished = NULL;
        waiting->waitingFor = NULL;
        ReleaseCoroutineReference(waiting);
    }
    // Removes the back link, so the other coroutine does not resume a record that is gone.
    if (Coroutine* other = coroutine->waitingFor)
    {
        other->continueWhenFinished = NULL;
        coroutine->waitingFor = NULL;
    }
    coroutine->node.remove_from_list();
    LetGoOfAsyncOperation(coroutine);
    if (coroutine->enumeratorHandle != 0)
    {
        // Freeing the handle calls into the runtime, which must still be up; at shutdown the
        // handle is just forgotten.
        if (IsScriptRuntimeRunning())
            mono_gchandle_free(coroutine->enumeratorHandle);
        coroutine->enumeratorHandle = 0;
        coroutine->enumerator = NULL;
    }
    // Otherwise the record stays for the managed object, and ReleaseManagedReference deletes it.
    if (!coroutine->isReferencedByMono)
        DeleteCoroutine(coroutine);
}

MonoObject* CreateManagedCoroutine(Coroutine* coroutine)
{
    if (coroutine == NULL)
        return NULL;
    MonoClass* klass = GetCommonClass(CommonScriptingClasses::kCoroutine);
    MonoClassField* field = klass != NULL ? GetFirstInstanceField(klass) : NULL;
    MonoObject* managed = field != NULL ? mono_object_new(mono_domain_get(), klass) : NULL;
    // The flag is still down here, so the reference count alone decides how long the record lives.
    if (managed == NULL)
        return NULL;
    coroutine->isReferencedByMono = true;
    // The runtime copies the value from the address given, so the address of the pointer is
    // passed, not the pointer.
    mono_field_set_value(managed, field, &coroutine);
    return managed;
}

void ReleaseCoroutine(Coroutine* coroutine)
{
    if (coroutine == NULL)
        return;
    // The queue is drained on the main thread alone. A call from another thread just adds its
    // release.
    if (Thread::IsCurrentThread(Thread::mainThreadId))
        ProcessPendingCoroutineReleases();
    ReleaseOnMainThread(&ReleaseManagedReference, coroutine);
}

void ProcessPendingCoroutineReleases()
{
    ProcessMainThreadReleases();
}

Coroutine* MonoBehaviour::CreateCoroutine(MonoObject* enumerator, MonoMethod* method)
{
    ProcessPendingCoroutineReleases();
    MonoClass* klass = enumerator != NULL ? mono_object_get_class(enumerator) : NULL;
    MonoMethod* moveNext = klass != NULL ? FindInstanceMethod(klass, "MoveNext") : NULL;
    // Searched by ending, because an explicit interface implementation carries the interface name
    // in front, as in System.Collections.IEnumerator.get_Current.
    MonoMethod* current = klass != NULL ? FindInstanceMethodEndingWith(klass, "get_Current") : NULL;
    if (moveNext == NULL || current == NULL)
    {
        if (method != NULL)
            LogMessageString(Format("Coroutine '%s' couldn't be started!", mono_method_get_name(method)), 0, __FILE__, __LINE__, kLog, GetInstanceID());
        else
            LogMessage("Coroutine couldn't be started!", 0, __FILE__, __LINE__, kLog, GetInstanceID());
        return NULL;
    }

    Coroutine* coroutine = new Coroutine();
    s_LiveCoroutines++;
    coroutine->enumerator = enumerator;
    // Pinned, so the raw enumerator pointer in the record stays valid while the collector runs.
    coroutine->enumeratorHandle = mono_gchandle_new(enumerator, true);
    coroutine->method = method;
    coroutine->moveNext = moveNext;
    coroutine->current = current;
    coroutine->behaviour = this;
    // Listed before the first step, so that a StopAllCoroutines called inside that step finds it.
    m_ActiveCoroutines.push_back(coroutine->node);

    ProcessCoroutine(coroutine);

    // Taken before the release, which may delete the record. If the first step yields null, the
    // count is 2 and one reference remains for the queued call; if the enumerator ends at once, it
    // is 1 and the caller gets null.
    int count = coroutine->refCount;
    ReleaseCoroutineReference(coroutine);
    return count > 1 ? coroutine : NULL;
}

Coroutine* MonoBehaviour::StartCoroutine(const char* name, MonoObject* argument)
{
    if (!IsActive())
    {
        LogMessageString(Format("Coroutine '%s' couldn't be started because the the game object '%s' is inactive!", name, GetName()), 0, __FILE__,
                         __LINE__, kError, GetInstanceID());
        return NULL;
    }
    MonoMethod* method = FindMethod(name);
    if (method == NULL)
    {
        LogMessageString(Format("Coroutine '%s' couldn't be started!", name), 0, __FILE__, __LINE__, kError, GetInstanceID());
        return NULL;
    }
    // Stays null if the call leaves no coroutine waiting.
    Coroutine* coroutine = NULL;
    CallMethodOrCoroutine(method, argument, &coroutine);
    return coroutine;
}

MonoObject* MonoBehaviour::StartCoroutineManaged(const char* name, MonoObject* argument)
{
    return CreateManagedCoroutine(StartCoroutine(name, argument));
}

MonoObject* MonoBehaviour::StartCoroutineFromEnumerator(MonoObject* enumerator)
{
    if (!IsActive())
    {
        LogMessageString(Format("Coroutine couldn't be started because the the game object '%s' is inactive!", GetName()), 0, __FILE__, __LINE__,
                         kError, GetInstanceID());
        return NULL;
    }
    return CreateManagedCoroutine(CreateCoroutine(enumerator, NULL));
}

void MonoBehaviour::StopCoroutine(const char* name)
{
    DelayedCallManager* calls = GetDelayedCallManagerPtr();
    // Cancels queued continuations of this behaviour whose method has the given name.
    if (calls != NULL && name != NULL)
        calls->CancelCallDelayed(PPtr<Object>(this), &ContinueCoroutine, &MatchesCoroutineName, const_cast<char*>(name));
}

void MonoBehaviour::StopAllCoroutines()
{
    ProcessPendingCoroutineReleases();
    if (m_ActiveCoroutines.empty())
        return;
    if (DelayedCallManager* calls = GetDelayedCallManagerPtr())
    {
        // Waits on a download may be queued under a different function; without that hook the same
        // function is passed twice.
        DelayedCall* wwwCheck = s_CoroutineHooks.continueWhenWWWDone != NULL ? s_CoroutineHooks.continueWhenWWWDone : &ContinueCoroutine;
        calls->CancelCallDelayedEither(PPtr<Object>(this), &ContinueCoroutine, wwwCheck);
    }
    // The cancelled calls may already have ended some records. The front is fetched anew in each
    // round because a release can take further records off the list.
    while (!m_ActiveCoroutines.empty())
    {
        Coroutine* coroutine = m_ActiveCoroutines.front().GetData();
        // Detached before any release, so the loop advances even when the record lives on.
        coroutine->node.remove_from_list();
        coroutine->behaviour = NULL;
        if (Coroutine* other = coroutine->waitingFor)
        {
            // Cut before the release, or the other coroutine would later release this one again.
            other->continueWhenFinished = NULL;
            coroutine->waitingFor = NULL;
            ReleaseCoroutineReference(coroutine);
        }
        else if (coroutine->asyncOperation != NULL)
            ReleaseCoroutineReference(coroutine);
    }
}
