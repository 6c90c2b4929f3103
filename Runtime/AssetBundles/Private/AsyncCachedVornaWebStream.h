#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "Runtime/Misc/PreloadManager.h"
#include "Runtime/Utilities/BaseTypes.h"

class AssetBundle;

// Opens a download-cache entry as an asset bundle: its files on the loading thread, the bundle
// on the main thread.
class AsyncCachedVornaWebStream : public PreloadManagerOperation
{
public:
    AsyncCachedVornaWebStream(const std::string& url, int version);
    ~AsyncCachedVornaWebStream() override;

    void Perform() override;
    void IntegrateMainThread() override;
    bool HasIntegrateMainThread() override { return true; }

    // Once done: the bundle, or null with the error.
    AssetBundle* GetAssetBundle();
    const std::string& GetError() const { return m_Error; }
    bool IsAlreadyLoaded() const { return m_AlreadyLoaded; }

private:
    std::string m_URL;
    int m_Version;
    std::string m_Error;
    bool m_AlreadyLoaded;
    SInt32 m_AssetBundleInstanceID;
    // Filled by the loading thread.
    std::string m_Folder;
    std::vector<std::string> m_Names;
    bool m_Opened;
    int m_InUseHandle;
};
