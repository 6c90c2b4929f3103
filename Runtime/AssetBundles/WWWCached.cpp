/*
 * Fetches an asset bundle by way of the download cache, as a state machine that advances only when
 * IsDone is polled. With caching enabled it first tries to open the cached entry (m_CacheLoad); a
 * miss starts a download (m_Inner), into the cache if that is ready, and the finished entry is
 * opened from there. If the cache can't be used, a plain download is kept and the bundle is
 * extracted from it. The blocking calls loop over IsDone and WaitRound until m_Finished is set.
 */
#include "Runtime/AssetBundles/WWWCached.h"

#include "Platform/UIKit/NSRunLoop.h"
#include "PlatformDependent/CommonWebPlugin/FileStream.h"
#include "PlatformDependent/CommonWebPlugin/VornaWebStream.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/AssetBundles/AssetBundle.h"
#include "Runtime/AssetBundles/AssetBundleUtility.h"
#include "Runtime/AssetBundles/Private/AsyncCachedVornaWebStream.h"
#include "Runtime/Caching/CachingManager.h"
#include "Runtime/Misc/Player.h"
#include "Runtime/Misc/PreloadManager.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

namespace
{
const char kDataRefused[] = "WWWCached data can only be accessed using the assetBundle property!";
}

WWWCached::WWWCached(const char* url, int version)
    : WWW(true, version), m_URL(url != NULL ? url : ""), m_Version(version), m_Counter(0), m_LoadedFromCache(false), m_Finished(false),
      m_Inner(NULL), m_InnerCaches(false), m_CacheLoad(NULL), m_AssetBundleInstanceID(0), m_AssetBundleHandedOut(false)
{
    if (GetCachingManager().GetEnabled())
        LoadCachedAssetBundle();
    else
        StartDownload(false);
}

WWWCached::~WWWCached()
{
    ReleaseInner();
    if (m_CacheLoad != NULL)
        m_CacheLoad->Release();
}

// The count starts at 0, so a creator must retain the object before any release; the release that
// brings the count below 1 deletes it.
int WWWCached::Retain()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return ++m_Counter;
}

int WWWCached::Release()
{
    // The lock's scope ends before the deletion, since the mutex is a member of the object being
    // deleted. For the same reason the count is returned from a local copy.
    int count;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        count = --m_Counter;
    }
    if (count >= 1)
        return count;
    // The runtime's finalizer releases on its own thread: the deletion goes to the main thread.
    if (Thread::IsCurrentThread(Thread::mainThreadId))
        delete this;
    else
        NSRunLoop::mainRunLoop().performSelectorOnMainThread([this] { delete this; }, false);
    return count;
}

void WWWCached::ReleaseInner()
{
    if (m_Inner != NULL)
        m_Inner->Release();
    m_Inner = NULL;
}

void WWWCached::StartDownload(bool cacheIt)
{
    ReleaseInner();
    ConsolePrintf("starting www download: %s\n", URLWithoutUserInformation(m_URL).c_str());
    m_Inner = CreateWWW(m_URL.c_str(), NULL, -1, WWWHeaders(), false, cacheIt, m_Version);
    // This reference is the one ReleaseInner gives back.
    m_Inner->Retain();
    m_Inner->SetThreadPriority(GetThreadPriority());
    m_InnerCaches = cacheIt;
}

void WWWCached::LoadCachedAssetBundle()
{
    if (m_CacheLoad != NULL)
        m_CacheLoad->Release();
    m_CacheLoad = new AsyncCachedVornaWebStream(m_URL, m_Version);
    GetPreloadManager().Enqueue(m_CacheLoad);
}

void WWWCached::Finish(const std::string& error)
{
    // The first error is kept; later ones are dropped.
    if (m_Error.empty())
        m_Error = error;
    m_Finished = true;
}

bool WWWCached::IsDone()
{
    if (m_Finished)
        return true;
    if (m_Inner != NULL && m_Inner->IsDone())
    {
        VornaWebStream* stream = m_Inner->GetWebStream();
        // m_Inner stays alive on this path, because GetAssetBundle later reads the bundle out of
        // it.
        if (!m_InnerCaches || stream == NULL)
        {
            // A plain download, or a body that is no stream container: its bundle is extracted from it.
            if (const char* error = m_Inner->GetError())
                Finish(error);
            m_InnerCaches = false;
            m_Finished = true;
        }
        else if (m_Inner->GetError() != NULL)
            Finish(m_Inner->GetError());
        else if (stream->HasError())
        {
            // Only a cache that could not be written is worth a second, plain download.
            FileStream* body = stream->GetFileStream();
            if (body != NULL && body->HasStorageError())
                StartDownload(false);
            else
                Finish(stream->GetError());
        }
        else
        {
            // The body is now in the cache, so the request is dropped and the entry opened. The
            // flag records that the download already happened, which limits the retries below.
            ConsolePrintf("loading from cache: %s\n", URLWithoutUserInformation(m_URL).c_str());
            m_LoadedFromCache = true;
            ReleaseInner();
            LoadCachedAssetBundle();
        }
        return m_Finished;
    }
    if (m_CacheLoad != NULL && m_CacheLoad->IsDone())
    {
        // The member is cleared first so that this result is handled once; the local pointer keeps
        // the reference until the release at the end.
        AsyncCachedVornaWebStream* load = m_CacheLoad;
        m_CacheLoad = NULL;
        if (AssetBundle* bundle = load->GetAssetBundle())
        {
            // Both checks run before either result is tested, so the warnings of both get logged.
            // If both fail, the script message is the one reported.
            const bool classesMatch = CheckClassCompatibility(*bundle);
            const bool scriptsMatch = CheckScriptCompatibility(*bundle);
            if (!classesMatch || !scriptsMatch)
            {
                UnloadAssetBundle(*bundle, true);
                Finish(Format(scriptsMatch ? "The asset bundle '%s' couldn't be loaded because it contains run-time classes of incompatible version. "
                                             "Rebuild the AssetBundle to fix this error."
                                           : "The asset bundle '%s' couldn't be loaded because it references scripts that are not compatible with "
                                             "the currently loaded ones. Rebuild the AssetBundle to fix this error.",
                              URLWithoutUserInformation(m_URL).c_str()));
            }
            else
            {
                m_AssetBundleInstanceID = bundle->GetInstanceID();
                DontDestroyOnLoadIfPlaying(bundle);
                m_Finished = true;
            }
        }
        else if (load->IsAlreadyLoaded())
            Finish(load->GetError());
        else
            StartDownload(!m_LoadedFromCache && GetCachingManager().IsReady());
        // Released last, because the error passed to Finish above is a string inside the
        // operation.
        load->Release();
    }
    return m_Finished;
}

const UInt8* WWWCached::GetData()
{
    ErrorString(kDataRefused);
    return NULL;
}

const UInt8* WWWCached::GetPartialData()
{
    ErrorString(kDataRefused);
    return NULL;
}

size_t WWWCached::GetSize()
{
    ErrorString(kDataRefused);
    return 0;
}

size_t WWWCached::GetPartialSize()
{
    ErrorString(kDataRefused);
    return 0;
}

double WWWCached::GetETA()
{
    if (m_LoadedFromCache || m_AssetBundleInstanceID != 0 || m_Inner == NULL)
        return 0.0;
    return m_Inner->GetETA();
}

// Reaches 1 as soon as the download is in the cache, while the entry may still be opening; IsDone
// tells when the bundle is ready.
float WWWCached::GetProgress()
{
    if (m_LoadedFromCache || m_AssetBundleInstanceID != 0)
        return 1.0f;
    return m_Inner != NULL ? m_Inner->GetProgress() : 0.0f;
}

const char* WWWCached::GetError()
{
    return m_Error.empty() ? NULL : m_Error.c_str();
}

// Stays false after a failure, although IsDone is then true.
bool WWWCached::IsDownloadingDone()
{
    if (!m_Error.empty())
    {
        ErrorString("You are trying to load data from a www stream which had the following error when downloading.\n" + m_Error);
        return false;
    }
    return IsDone();
}

VornaWebStream* WWWCached::GetWebStream()
{
    return m_Inner != NULL ? m_Inner->GetWebStream() : NULL;
}

void WWWCached::SetThreadPriority(int priority)
{
    // Set on the base as well, since StartDownload passes GetThreadPriority() on to each request
    // it creates.
    WWW::SetThreadPriority(priority);
    if (m_Inner != NULL)
        m_Inner->SetThreadPriority(priority);
}

void WWWCached::WaitRound()
{
    // The run loop returns at once as finished when it has nothing to wait on, so that case falls
    // through to the sleep instead of spinning.
    if (m_Inner != NULL && NSRunLoop::mainRunLoop().runInMode(kCFRunLoopDefaultMode, 0.1, true) != kCFRunLoopRunFinished)
        return;
    if (m_CacheLoad != NULL)
        GetPreloadManager().Update();
    Thread::Sleep(0.1);
}

float WWWCached::GetStreamLoadProgress()
{
    // Polling is what moves the request from one stage to the next, so the loop must call IsDone
    // each round.
    while (!IsDone())
        WaitRound();
    if (m_Inner != NULL)
        return m_Inner->GetStreamLoadProgress();
    return 1.0f;
}

AssetBundle* WWWCached::GetAssetBundle()
{
    GetStreamLoadProgress();
    // A request still held after the wait means a plain download or a failed one; bundles opened
    // from the cache are found by instance ID.
    if (m_Inner != NULL)
        return m_Error.empty() ? ExtractAssetBundleFromWWW(m_Inner) : NULL;
    if (m_AssetBundleInstanceID == 0)
        return NULL;
    AssetBundle* bundle = CastByClassID<AssetBundle>(PPtr<Object>(m_AssetBundleInstanceID).Resolve());
    // From here on the bundle belongs to the caller, and Cancel leaves it loaded.
    if (bundle != NULL)
        m_AssetBundleHandedOut = true;
    return bundle;
}

void WWWCached::WaitForCacheLoad()
{
    // Update has to be called here because the operation's last step runs on this, the main
    // thread; sleeping alone would never see it done.
    while (m_CacheLoad != NULL && !m_CacheLoad->IsDone())
    {
        GetPreloadManager().Update();
        if (!m_CacheLoad->IsDone())
            Thread::Sleep(0.1);
    }
}

void WWWCached::Cancel()
{
    if (m_Inner != NULL)
        m_Inner->Cancel();
    if (m_CacheLoad != NULL)
    {
        // A load in progress is run to its end first, so that the files it opened belong to a
        // bundle that can be unloaded.
        WaitForCacheLoad();
        if (AssetBundle* bundle = m_CacheLoad->GetAssetBundle())
            UnloadAssetBundle(*bundle, true);
        m_CacheLoad->Release();
        m_CacheLoad = NULL;
    }
    else if (m_AssetBundleInstanceID != 0 && !m_AssetBundleHandedOut)
    {
        // A bundle nobody has received is unloaded with its objects, and the cleared ID makes
        // later GetAssetBundle calls give null.
        if (AssetBundle* bundle = CastByClassID<AssetBundle>(PPtr<Object>(m_AssetBundleInstanceID).Resolve()))
            UnloadAssetBundle(*bundle, true);
        m_AssetBundleInstanceID = 0;
    }
    m_Finished = true;
}
