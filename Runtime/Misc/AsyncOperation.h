#pragma once

#include "Runtime/Threads/Base/Mutex.h"
#include "Runtime/Utilities/BaseTypes.h"

class Object;
typedef void DelayedCall(Object* object, void* userData);
typedef void CleanupUserData(void* userData);

// An asynchronous operation scripts poll and yield on; reference counted, a new one holds one
// reference. Retain and Release may be called on any thread.
class AsyncOperation
{
public:
    AsyncOperation();
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;
    virtual ~AsyncOperation();
    virtual bool IsDone() = 0;
    virtual float GetProgress() = 0;
    virtual int GetPriority() { return 0; }
    virtual void SetPriority(int) {}

    // The continuation of the one coroutine that waits; the behaviour is kept as its instance ID
    // (0 for none). A null resume function clears it.
    void SetCoroutineCallback(DelayedCall* resume, Object* behaviour, void* userData, CleanupUserData* cleanup);
    bool HasCoroutineCallback() const { return m_CoroutineCallback != nullptr; }
    // Resumes the waiting coroutine unless its behaviour was destroyed since, then always runs the
    // cleanup; the continuation is cleared first, so it runs at most once.
    void InvokeCoroutine();
    // The cleanup only, for an operation that will never finish.
    void CleanupCoroutine();

    // Inline so that code holding operations (the script bindings) needs only the mutex.
    void Retain()
    {
        Mutex::AutoLock lock(m_Mutex);
        m_ReferenceCount++;
    }
    // The last release deletes the operation.
    void Release()
    {
        bool last;
        {
            Mutex::AutoLock lock(m_Mutex);
            last = --m_ReferenceCount == 0;
        }
        if (last)
            delete this;
    }
    int GetReferenceCount();

private:
    Mutex m_Mutex;
    SInt32 m_ReferenceCount;
    DelayedCall* m_CoroutineCallback;
    CleanupUserData* m_CoroutineCleanup;
    void* m_CoroutineUserData;
    SInt32 m_CoroutineBehaviour;
};

// Lets coroutines that yield an AsyncOperation wait for it through SetCoroutineCallback; keeps
// the other coroutine hooks as they are. The preload manager installs it.
void InstallAsyncOperationCoroutineHooks();
