/*
 * Stores one coroutine continuation on an asynchronous operation and later resumes or discards it.
 * The coroutine system reaches the operation through the hook functions, which forward to its
 * methods. InvokeCoroutine and CleanupCoroutine both end the wait by taking the continuation out
 * of the fields first. The mutex covers the reference count, not the continuation fields.
 */
#include "Runtime/Misc/AsyncOperation.h"

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/Mono/Coroutine.h"

namespace
{
bool AsyncOperationHookIsDone(AsyncOperation* operation)
{
    return operation->IsDone();
}
bool AsyncOperationHookHasCallback(AsyncOperation* operation)
{
    return operation->HasCoroutineCallback();
}
void AsyncOperationHookSetCallback(AsyncOperation* operation, DelayedCall* resume, Object* behaviour, void* userData, CleanupUserData* cleanup)
{
    operation->SetCoroutineCallback(resume, behaviour, userData, cleanup);
}
void AsyncOperationHookRetain(AsyncOperation* operation)
{
    operation->Retain();
}
void AsyncOperationHookRelease(AsyncOperation* operation)
{
    operation->Release();
}
} // namespace

AsyncOperation::AsyncOperation()
    : m_ReferenceCount(1), m_CoroutineCallback(nullptr), m_CoroutineCleanup(nullptr), m_CoroutineUserData(nullptr), m_CoroutineBehaviour(0)
{
}

AsyncOperation::~AsyncOperation() = default;

int AsyncOperation::GetReferenceCount()
{
    Mutex::AutoLock lock(m_Mutex);
    return m_ReferenceCount;
}

void AsyncOperation::SetCoroutineCallback(DelayedCall* resume, Object* behaviour, void* userData, CleanupUserData* cleanup)
{
    // HasCoroutineCallback looks at the resume function alone, so without one the other values are
    // dropped as well and no stale pointer or ID remains.
    if (resume == nullptr)
    {
        behaviour = nullptr;
        userData = nullptr;
        cleanup = nullptr;
    }
    // Overwriting runs no cleanup for the continuation stored before, which is why the two methods
    // below copy the cleanup and its data out before they clear.
    m_CoroutineCallback = resume;
    m_CoroutineBehaviour = behaviour != nullptr ? behaviour->GetInstanceID() : 0;
    m_CoroutineUserData = userData;
    m_CoroutineCleanup = cleanup;
}

void AsyncOperation::InvokeCoroutine()
{
    DelayedCall* resume = m_CoroutineCallback;
    if (resume == nullptr)
        return;
    SInt32 behaviourID = m_CoroutineBehaviour;
    void* userData = m_CoroutineUserData;
    CleanupUserData* cleanup = m_CoroutineCleanup;
    // From here on only locals are used. The resumed code can therefore store a new continuation
    // on this operation without it being erased afterwards.
    SetCoroutineCallback(nullptr, nullptr, nullptr, nullptr);
    // A continuation without a behaviour has nothing that could have gone.
    Object* behaviour = behaviourID != 0 ? InstanceIDToObject(behaviourID) : nullptr;
    if (behaviourID == 0 || behaviour != nullptr)
        resume(behaviour, userData);
    // Runs after resume because both receive the same userData, which the cleanup may free.
    if (cleanup != nullptr)
        cleanup(userData);
}

void AsyncOperation::CleanupCoroutine()
{
    if (m_CoroutineCallback == nullptr)
        return;
    void* userData = m_CoroutineUserData;
    CleanupUserData* cleanup = m_CoroutineCleanup;
    SetCoroutineCallback(nullptr, nullptr, nullptr, nullptr);
    if (cleanup != nullptr)
        cleanup(userData);
}

void InstallAsyncOperationCoroutineHooks()
{
    CoroutineHooks hooks = GetCoroutineHooks();
    hooks.asyncOperationIsDone = &AsyncOperationHookIsDone;
    hooks.asyncOperationHasCoroutineCallback = &AsyncOperationHookHasCallback;
    hooks.asyncOperationSetCoroutineCallback = &AsyncOperationHookSetCallback;
    hooks.asyncOperationRetain = &AsyncOperationHookRetain;
    hooks.asyncOperationRelease = &AsyncOperationHookRelease;
    SetCoroutineHooks(hooks);
}
