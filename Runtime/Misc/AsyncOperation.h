#pragma once

#include <mutex>

class Object;
typedef void DelayedCall(Object* object, void* userData);
typedef void CleanupUserData(void* userData);

// An asynchronous operation scripts can wait on; reference counted, a new one holds one reference.
class AsyncOperation
{
public:
    AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;
    virtual ~AsyncOperation();
    virtual bool IsDone() = 0;
    virtual float GetProgress() = 0;
    virtual int GetPriority() { return 0; }
    virtual void SetPriority(int) {}

    // All null clears the callback.
    void SetCoroutineCallback(DelayedCall* callback, Object* owner, void* userData, CleanupUserData* cleanup);
    bool HasCoroutineCallback() const { return m_CoroutineCallback != nullptr; }
    // Runs the completion callback at most once, then its clean-up.
    void InvokeCoroutine();
    void Retain();
    void Release();
    int GetReferenceCount() const { return m_ReferenceCount; }

private:
    std::mutex m_Mutex;
    int m_ReferenceCount = 1;
    DelayedCall* m_CoroutineCallback = nullptr;
    Object* m_CoroutineOwner = nullptr;
    void* m_CoroutineUserData = nullptr;
    CleanupUserData* m_CoroutineCleanup = nullptr;
};
