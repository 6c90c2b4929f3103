#pragma once

#include <stddef.h>

#include "Runtime/Misc/PreloadManager.h"
#include "Runtime/Utilities/BaseTypes.h"

class AssetBundle;
class VornaWebStream;

// A bundle made from bytes in memory: decompressed on the stream's thread, waited for on the
// loading thread, extracted on the main thread.
class AssetBundleCreateRequest : public PreloadManagerOperation
{
public:
    // Queued unless the bytes' header is incomplete or invalid (then logged and done at once).
    AssetBundleCreateRequest(const UInt8* bytes, size_t length);
    ~AssetBundleCreateRequest() override;

    void Perform() override;
    void IntegrateMainThread() override;
    bool HasIntegrateMainThread() override { return true; }
    float GetProgress() override;

    // Null until done, or when no bundle resulted.
    AssetBundle* GetAssetBundle();

private:
    VornaWebStream* m_Stream;
    SInt32 m_AssetBundleInstanceID;
};
