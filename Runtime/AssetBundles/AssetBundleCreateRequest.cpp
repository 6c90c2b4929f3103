/*
 * Turns bundle bytes in memory into a bundle through the preload queue. The constructor feeds a
 * stream and queues the request, Perform waits for the decompression, and IntegrateMainThread
 * extracts the bundle and completes the operation.
 */
#include "Runtime/AssetBundles/AssetBundleCreateRequest.h"

#include "PlatformDependent/CommonWebPlugin/VornaWebStream.h"
#include "PlatformDependent/CommonWebPlugin/WebStreamHeader.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/AssetBundles/AssetBundle.h"
#include "Runtime/AssetBundles/AssetBundleUtility.h"
#include "Runtime/Utilities/LogAssert.h"

AssetBundleCreateRequest::AssetBundleCreateRequest(const UInt8* bytes, size_t length) : m_Stream(NULL), m_AssetBundleInstanceID(0)
{
    const int header = ParseWebStreamHeader(bytes, bytes + length, NULL);
    if (header != kWebStreamHeaderComplete)
    {
        ErrorString(header == kWebStreamHeaderNeedsMoreData ? "Asset bundle is incomplete" : "Error parsing asset bundle");
        // m_Stream stays null on this path, so the methods that may run afterwards test it.
        Complete(1.0f);
        return;
    }
    PreloadManager& preload = GetPreloadManager();
    m_Stream = new VornaWebStream(NULL, 0);
    m_Stream->SetThreadPriority(preload.GetLoadingPriority());
    m_Stream->Retain();
    m_Stream->FeedData(bytes, length, true);
    // Queued last, since Perform may run from here on and needs the stream already fed.
    preload.Enqueue(this);
}

AssetBundleCreateRequest::~AssetBundleCreateRequest()
{
    if (m_Stream != NULL)
        m_Stream->Release();
}

void AssetBundleCreateRequest::Perform()
{
    if (m_Stream != NULL)
        m_Stream->WaitForDecompression();
}

void AssetBundleCreateRequest::IntegrateMainThread()
{
    // A rejected bundle is unloaded inside this call; the scope keeps that unload from taking the
    // loading lock.
    AssetBundleLoadingStepScope step;
    AssetBundle* bundle = ExtractAssetBundle(m_Stream, "<unknown>");
    // An ID is kept instead of a pointer, so a bundle destroyed later is not reached through a
    // stale address.
    m_AssetBundleInstanceID = bundle != NULL ? bundle->GetInstanceID() : 0;
    Complete(1.0f);
}

float AssetBundleCreateRequest::GetProgress()
{
    if (m_Stream == NULL || IsDone())
        return PreloadManagerOperation::GetProgress();
    m_Stream->Update();
    SetProgress(m_Stream->GetReadyProgress());
    return PreloadManagerOperation::GetProgress();
}

AssetBundle* AssetBundleCreateRequest::GetAssetBundle()
{
    if (!IsDone() || m_AssetBundleInstanceID == 0)
        return NULL;
    return CastByClassID<AssetBundle>(PPtr<Object>(m_AssetBundleInstanceID).Resolve());
}
