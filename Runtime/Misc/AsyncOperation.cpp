#include "Runtime/Misc/AsyncOperation.h"

AsyncOperation::~AsyncOperation() = default;

void AsyncOperation::SetCoroutineCallback(DelayedCall* callback, Object* owner, void* userData, CleanupUserData* cleanup)
{
    m_CoroutineCallback = callback;
    m_CoroutineOwner = owner;
    m_CoroutineUserData = userData;
    m_CoroutineCleanup = cleanup;
}

void AsyncOperation::InvokeCoroutine()
{
    DelayedCall* callback = m_CoroutineCallback;
    if (callback == nullptr)
        return;
    Object* owner = m_CoroutineOwner;
    void* userData = m_CoroutineUserData;
    CleanupUserData* cleanup = m_CoroutineCleanup;
    SetCoroutineCallback(nullptr, nullptr, nullptr, nullptr);
    callback(owner, userData);
    if (cleanup != nullptr)
        cleanup(userData);
}

void AsyncOperation::Retain()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_ReferenceCount++;
}

void AsyncOperation::Release()
{
    bool last;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        last = --m_ReferenceCount == 0;
    }
    if (last)
        delete this;
}
