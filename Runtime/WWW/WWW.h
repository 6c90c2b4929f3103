#pragma once

#include <stddef.h>

#include <map>
#include <string>

#include "Runtime/Utilities/BaseTypes.h"

class Object;
class AudioClip;
class VornaWebStream;
typedef void DelayedCall(Object* object, void* userData);
typedef void CleanupUserData(void* userData);

// What a download needs of a web-data stream; asset loading fills the table. Without a header
// parser no body is a stream container.
struct WebStreamHooks
{
    // 0: a complete container header, 1: too few bytes to tell, 2: not a container.
    int (*parseWebStreamHeader)(const UInt8* data, size_t size);
    // A new stream (one reference) for a cached download's URL and version, or with neither.
    VornaWebStream* (*createWebStream)(const char* url, int version);
    void (*feedData)(VornaWebStream* stream, const UInt8* data, size_t size, bool done);
    void (*release)(VornaWebStream* stream);
    // Complete, or failed with an error text.
    bool (*isFinished)(VornaWebStream* stream);
    float (*loadProgress)(VornaWebStream* stream);
    // 0 until the container's header is known.
    size_t (*totalSize)(VornaWebStream* stream);
    void (*setThreadPriority)(VornaWebStream* stream, int priority);
};
void SetWebStreamHooks(const WebStreamHooks& hooks);
const WebStreamHooks& GetWebStreamHooks();

// One HTTP download, reference counted: the last Release deletes it.
class WWW
{
public:
    enum Type
    {
        kPlatformRequest = 1,
        kCachedRequest = 2,
    };

    WWW(bool cached, int cacheVersion);
    WWW(const WWW&) = delete;
    WWW& operator=(const WWW&) = delete;

    virtual int Retain() = 0;
    virtual int Release() = 0;
    virtual const UInt8* GetData() = 0;
    virtual const UInt8* GetPartialData() = 0;
    virtual size_t GetSize() = 0;
    virtual size_t GetPartialSize() = 0;
    virtual double GetETA() = 0;
    virtual void LockPartialData() = 0;
    virtual void UnlockPartialData() = 0;
    virtual void Cancel() = 0;
    virtual bool IsDone() = 0;
    virtual float GetProgress() = 0;
    virtual float GetUploadProgress() = 0;
    // Null while there is no error.
    virtual const char* GetError() = 0;
    // The error scripts see: the transfer's, else what was wrong with the body once read.
    const char* GetReportedError();
    void SetContentError(const std::string& error) { m_ContentError = error; }
    // Done without an error: only then is the body whole and the server's answer to the request.
    bool IsDoneAndSucceeded() { return IsDone() && GetError() == NULL; }
    // Refuses a body that is not whole for the named use (a clip, texture or bundle) with one
    // line naming the download and its error; false while it runs or once refused.
    bool CheckWholeFor(const char* use);
    // The reply's Content-Type without its parameters, lower case ("" when unknown).
    const std::string& GetContentType() const { return m_ContentType; }
    void SetContentType(const std::string& type) { m_ContentType = type; }
    // The download's failure was logged where it happened: an accessor refuses it without another line.
    void SetFailureLogged() { m_RefusalLogged = true; }
    // True the first time only: what is wrong with a download or its body is said in one line.
    bool FailureLineClaimed() const { return m_RefusalLogged; }
    bool ClaimFailureLine()
    {
        const bool first = !m_RefusalLogged;
        m_RefusalLogged = true;
        return first;
    }
    virtual const char* GetUrl() = 0;
    virtual std::string GetResponseHeaders() { return m_ResponseHeaders; }
    virtual bool IsDownloadingDone() = 0;
    virtual float GetStreamLoadProgress() = 0;
    virtual bool HasDataAccess() { return true; }
    virtual Type GetType() = 0;
    virtual VornaWebStream* GetWebStream() { return m_WebStream; }
    virtual void SetThreadPriority(int priority);
    int GetThreadPriority() const { return m_ThreadPriority; }
    // The clip that reads this download, if any.
    void SetAudioClip(AudioClip* clip) { m_AudioClip = clip; }
    AudioClip* GetAudioClip() const { return m_AudioClip; }

protected:
    virtual ~WWW();
    // Classifies the body's start once, then hands a stream container's new bytes to the stream.
    void FeedWebStream(bool done);

    VornaWebStream* m_WebStream;
    bool m_HeaderChecked;
    size_t m_BytesFed;
    AudioClip* m_AudioClip;
    bool m_Cached;
    int m_CacheVersion;
    int m_ThreadPriority;
    // Stays empty here: nothing reports the response's header text.
    std::string m_ResponseHeaders;
    std::string m_ContentError;
    std::string m_ContentType;
    bool m_RefusalLogged = false;
};

typedef std::map<std::string, std::string> WWWHeaders;

// A new platform download (count 0: the caller retains it). No body unless postLength > 0; the
// headers go only with a body. Null while the port layer has registered no maker.
WWW* CreateWWW(const char* url, const char* postData, int postLength, const WWWHeaders& headers, bool crossDomainChecked, bool cached,
               int cacheVersion);
typedef WWW* (*WWWFactory)(const char* url, const char* postData, int postLength, const WWWHeaders& headers, bool crossDomainChecked,
                           bool cached, int cacheVersion);
void SetWWWFactory(WWWFactory factory);

// The wait of a coroutine that yielded a download: callback(owner, userData) in the first
// delayed-call pass of mode 10 that finds the download done, then cleanup(userData).
void ScheduleWhenWWWDone(WWW* www, DelayedCall* callback, Object* owner, void* userData, CleanupUserData* cleanup);
// The per-frame check ScheduleWhenWWWDone queues.
void ContinueWhenWWWDone(Object* owner, void* record);
// Lets coroutines wait for downloads (the coroutine hooks' WWW members).
void InstallWWWCoroutineHooks();
