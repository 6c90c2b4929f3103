#pragma once

#include <mutex>
#include <string>

#include "Runtime/WWW/WWW.h"

class AssetBundle;
class AsyncCachedVornaWebStream;

// A download of an asset bundle through the download cache: a cached entry is opened from disk,
// else the bundle is downloaded into the cache and then opened from there. Main thread only.
class WWWCached : public WWW
{
public:
    WWWCached(const char* url, int version);

    int Retain() override;
    int Release() override;
    // The data accessors log and give nothing: the data is only the bundle.
    const UInt8* GetData() override;
    const UInt8* GetPartialData() override;
    size_t GetSize() override;
    size_t GetPartialSize() override;
    double GetETA() override;
    void LockPartialData() override {}
    void UnlockPartialData() override {}
    void Cancel() override;
    bool IsDone() override;
    float GetProgress() override;
    float GetUploadProgress() override { return 0.0f; }
    const char* GetError() override;
    const char* GetUrl() override { return m_URL.c_str(); }
    bool IsDownloadingDone() override;
    float GetStreamLoadProgress() override;
    bool HasDataAccess() override { return false; }
    Type GetType() override { return kCachedRequest; }
    VornaWebStream* GetWebStream() override;
    void SetThreadPriority(int priority) override;

    // Waits for the request, then the bundle: downloaded without the cache, or opened from it.
    AssetBundle* GetAssetBundle();
    bool IsLoadedFromCache() const { return m_LoadedFromCache; }

protected:
    ~WWWCached() override;

private:
    void StartDownload(bool cacheIt);
    void LoadCachedAssetBundle();
    void ReleaseInner();
    void Finish(const std::string& error);
    // One round of the wait: the connection and the loading thread advance.
    void WaitRound();
    void WaitForCacheLoad();

    std::string m_URL;
    int m_Version;
    std::mutex m_Mutex;
    int m_Counter;
    std::string m_Error;
    bool m_LoadedFromCache;
    bool m_Finished;
    WWW* m_Inner;
    bool m_InnerCaches;
    AsyncCachedVornaWebStream* m_CacheLoad;
    SInt32 m_AssetBundleInstanceID;
    bool m_AssetBundleHandedOut;
};
