/*
 * Holds the platform-independent part of a download: feeding a stream container as bytes arrive,
 * waiting for completion, and reporting failures. Other code plugs in through a factory and a
 * table of stream hooks, which start out null and are tested before use. A wait is a heap record
 * queued with CallDelayed; ContinueWhenWWWDone checks it until the download is done, runs the
 * callback and cancels the call, and the record's cleanup releases what it held.
 */
#include "Runtime/WWW/WWW.h"

#include "Runtime/GameCode/CallDelayed.h"
#include "Runtime/Mono/Coroutine.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

namespace
{
WebStreamHooks s_WebStreamHooks = {};
WWWFactory s_WWWFactory = NULL;

// Owns one reference to www, when there is one, and the duty to run cleanup on userData.
struct WWWWaitRecord
{
    WWW* www;
    DelayedCall* callback;
    void* userData;
    CleanupUserData* cleanup;
};

void CleanupWWWWaitRecord(void* userData)
{
    WWWWaitRecord* record = static_cast<WWWWaitRecord*>(userData);
    if (record->www != NULL)
        record->www->Release();
    if (record->cleanup != NULL)
        record->cleanup(record->userData);
    delete record;
}

// Matches by record address, so cancelling one wait leaves the same owner's other waits queued.
bool IsWWWWaitRecord(void* callUserData, void* record)
{
    return callUserData == record;
}

void ScheduleCoroutineWhenWWWDone(void* request, DelayedCall* callback, Object* owner, void* userData, CleanupUserData* cleanup)
{
    // The cast is valid only if request was converted to void* from a WWW*, not from a pointer to
    // a derived class.
    ScheduleWhenWWWDone(static_cast<WWW*>(request), callback, owner, userData, cleanup);
}
} // namespace

void SetWWWFactory(WWWFactory factory)
{
    s_WWWFactory = factory;
}

WWW* CreateWWW(const char* url, const char* postData, int postLength, const WWWHeaders& headers, bool crossDomainChecked, bool cached,
               int cacheVersion)
{
    return s_WWWFactory != NULL ? s_WWWFactory(url, postData, postLength, headers, crossDomainChecked, cached, cacheVersion) : NULL;
}

void SetWebStreamHooks(const WebStreamHooks& hooks)
{
    s_WebStreamHooks = hooks;
}

const WebStreamHooks& GetWebStreamHooks()
{
    return s_WebStreamHooks;
}

WWW::WWW(bool cached, int cacheVersion)
    : m_WebStream(NULL), m_HeaderChecked(false), m_BytesFed(0), m_AudioClip(NULL), m_Cached(cached), m_CacheVersion(cacheVersion),
      m_ThreadPriority(2)
{
}

WWW::~WWW()
{
    if (m_WebStream != NULL && s_WebStreamHooks.release != NULL)
        s_WebStreamHooks.release(m_WebStream);
}

void WWW::SetThreadPriority(int priority)
{
    // Kept even without a stream, because FeedWebStream applies it to one created later.
    m_ThreadPriority = priority;
    if (m_WebStream != NULL && s_WebStreamHooks.setThreadPriority != NULL)
        s_WebStreamHooks.setThreadPriority(m_WebStream, priority);
}

void WWW::FeedWebStream(bool done)
{
    const WebStreamHooks& hooks = s_WebStreamHooks;
    if (!m_HeaderChecked)
    {
        if (hooks.parseWebStreamHeader == NULL || hooks.createWebStream == NULL)
        {
            // Without a parser or maker the body is settled as ordinary data; hooks installed
            // later do not change that for this download.
            m_HeaderChecked = true;
            return;
        }
        LockPartialData();
        int kind = hooks.parseWebStreamHeader(GetPartialData(), GetPartialSize());
        UnlockPartialData();
        if (kind == 0)
        {
            m_WebStream = m_Cached ? hooks.createWebStream(GetUrl(), m_CacheVersion) : hooks.createWebStream(NULL, 0);
            if (m_WebStream != NULL && hooks.setThreadPriority != NULL)
                hooks.setThreadPriority(m_WebStream, m_ThreadPriority);
            m_HeaderChecked = true;
        }
        else if (kind == 2)
            m_HeaderChecked = true;
    }
    if (m_WebStream == NULL || hooks.feedData == NULL)
        return;
    // Size and pointer are read under one lock so that they describe the same buffer.
    LockPartialData();
    size_t size = GetPartialSize();
    // Only new bytes are handed over: after 1,000 fed, a size of 1,500 passes 500 from offset
    // 1,000. With done set, even zero new bytes are passed so the stream learns of the end.
    if (size > m_BytesFed || done)
        hooks.feedData(m_WebStream, GetPartialData() + m_BytesFed, size - m_BytesFed, done);
    m_BytesFed = size;
    UnlockPartialData();
}

void ScheduleWhenWWWDone(WWW* www, DelayedCall* callback, Object* owner, void* userData, CleanupUserData* cleanup)
{
    WWWWaitRecord* record = new WWWWaitRecord{ www, callback, userData, cleanup };
    // This reference keeps the download alive while it is waited for, even if the caller releases
    // its own.
    if (www != NULL)
        www->Retain();
    CallDelayed(&ContinueWhenWWWDone, PPtr<Object>(owner), 0.0f, record, -1.0f, &CleanupWWWWaitRecord,
                DelayedCallAfterUpdate | DelayedCallNextFrame);
}

void ContinueWhenWWWDone(Object* owner, void* userData)
{
    WWWWaitRecord* record = static_cast<WWWWaitRecord*>(userData);
    // A failed download also counts as done, so the callback has to look at the error itself. A
    // null www counts as done at the first check.
    if (record->www != NULL && !record->www->IsDone())
        return;
    // Runs before the cancel, while userData is still alive; record must not be used after the
    // cancel, since its cleanup deletes it.
    record->callback(owner, record->userData);
    if (DelayedCallManager* calls = GetDelayedCallManagerPtr())
        calls->CancelCallDelayed(PPtr<Object>(owner), &ContinueWhenWWWDone, &IsWWWWaitRecord, record);
}

void InstallWWWCoroutineHooks()
{
    // Starts from the current table so that hooks set by others are kept.
    CoroutineHooks hooks = GetCoroutineHooks();
    hooks.scheduleWhenWWWDone = &ScheduleCoroutineWhenWWWDone;
    hooks.continueWhenWWWDone = &ContinueWhenWWWDone;
    SetCoroutineHooks(hooks);
}

const char* WWW::GetReportedError()
{
    // A transfer error takes precedence over a content error. The content error's pointer refers
    // to m_ContentError and lasts until that string changes.
    const char* error = GetError();
    if (error != NULL || m_ContentError.empty())
        return error;
    return m_ContentError.c_str();
}

bool WWW::CheckWholeFor(const char* use)
{
    if (!IsDone())
        return false;
    const char* error = GetError();
    if (error == NULL)
        return true;
    // The claim is shared with SetFailureLogged, so several uses refusing the same download add at
    // most one line.
    if (ClaimFailureLine())
        ErrorString(Format("WWW: no %s from %s: the download failed (%s)", use, GetUrl(), error));
    return false;
}
