/*
 * Opens one entry of the download cache as an asset bundle in two steps. Perform finds the entry's
 * folder, reads its file names and loads each file as a stream; IntegrateMainThread then turns the
 * opened files into a bundle object and calls Complete. The steps communicate through m_Folder,
 * m_Names and m_Opened, so the second relies on the first having run. A failure leaves its text in
 * m_Error and the bundle's instance ID at 0, and GetAssetBundle then gives null.
 */
#include "Runtime/AssetBundles/Private/AsyncCachedVornaWebStream.h"

#include <time.h>

#include "PlatformDependent/CommonWebPlugin/FileStream.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/AssetBundles/AssetBundle.h"
#include "Runtime/Caching/CachingManager.h"
#include "Runtime/Persistence/PersistentManager.h"
#include "Runtime/Utilities/PathNameUtility.h"

AsyncCachedVornaWebStream::AsyncCachedVornaWebStream(const std::string& url, int version)
    : m_URL(url), m_Version(version), m_AlreadyLoaded(false), m_AssetBundleInstanceID(0), m_Opened(false), m_InUseHandle(-1)
{
}

AsyncCachedVornaWebStream::~AsyncCachedVornaWebStream()
{
    // The handle is -1 here when nothing was opened or when the bundle took the hold over.
    CachingManager::ReleaseEntryInUse(m_InUseHandle);
}

void AsyncCachedVornaWebStream::Perform()
{
    CachingManager& cache = GetCachingManager();
    m_Folder = cache.GetEntryPath(m_URL, m_Version);
    if (m_Folder.empty())
    {
        m_Error = "Cannot find cache folder for " + URLWithoutUserInformation(m_URL);
        return;
    }
    if (!CachingManager::ReadInfoFile(m_Folder, NULL, &m_Names) || m_Names.empty())
    {
        m_Error = "Could not read __info file.";
        m_Names.clear();
        return;
    }
    // The names come from a file on disk and are appended to the folder to form paths, so one
    // unacceptable name rejects the whole entry.
    for (const std::string& name : m_Names)
    {
        if (!IsAcceptableWebStreamFileName(name))
        {
            m_Error = "Could not read __info file.";
            m_Names.clear();
            return;
        }
    }
    const time_t now = time(NULL);
    CachingManager::WriteEntryInfo(m_Folder, m_Names, now);
    cache.TouchEntry(m_Folder, now);

    PersistentManager& manager = GetPersistentManager();
    // One lock spans the check and the loading, so a name found free is still free when its stream
    // is loaded.
    manager.Lock();
    // All names are checked before any is opened, so a clash leaves nothing to undo. It gets its
    // own flag because downloading the bundle again would meet the same clash.
    for (const std::string& name : m_Names)
    {
        if (manager.IsStreamLoaded(name) || manager.IsFileOpen(name))
        {
            manager.Unlock();
            m_Error = "Cannot load cached AssetBundle. A file of the same name is already loaded from another AssetBundle.";
            m_AlreadyLoaded = true;
            m_Names.clear();
            return;
        }
    }
    for (size_t i = 0; i < m_Names.size(); i++)
    {
        if (!manager.LoadStream(m_Names[i], AppendPathName(m_Folder, m_Names[i]), true))
        {
            // The failed file is undone as well: if the second of three names fails, i is 1 and
            // names 0 and 1 are closed, while the third was never touched.
            for (size_t j = 0; j <= i; j++)
            {
                manager.ForgetInstanceIDsOfFile(m_Names[j]);
                manager.CloseStream(m_Names[j]);
            }
            manager.Unlock();
            m_Error = "Cannot load cached AssetBundle.";
            m_Names.clear();
            return;
        }
    }
    manager.Unlock();
    m_Opened = true;
    m_InUseHandle = CachingManager::HoldEntryInUse(m_Folder);
    SetProgress(1.0f);
}

void AsyncCachedVornaWebStream::IntegrateMainThread()
{
    // After a failed Perform only Complete runs, so waiters still see the operation end and find
    // the error.
    if (m_Opened)
    {
        PersistentManager& manager = GetPersistentManager();
        AssetBundle* bundle = NULL;
        // The class is checked before the object is resolved. When object 1 of the first file is
        // no AssetBundle, an empty one is created below to own the files.
        if (manager.ClassIDForPathAndPathID(m_Names[0], 1) == AssetBundle::GetClassIDStatic())
            bundle = CastByClassID<AssetBundle>(PPtr<Object>(manager.InstanceIDForPathAndPathID(m_Names[0], 1)).Resolve());
        if (bundle == NULL)
        {
            bundle = static_cast<AssetBundle*>(Object::CreateObjectByClassID(AssetBundle::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
            if (bundle != NULL)
            {
                bundle->Reset();
                bundle->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
            }
        }
        if (bundle != NULL)
        {
            bundle->m_HasCachedFiles = true;
            bundle->m_CachedFiles.version = m_Version;
            bundle->m_CachedFiles.folder = m_Folder;
            bundle->m_CachedFiles.names = m_Names;
            // Any hold the bundle already has is given up before its handle is overwritten. Ours
            // then moves to the bundle, and the -1 keeps the destructor from releasing it.
            bundle->ReleaseCachedEntry();
            bundle->m_CachedFiles.inUseHandle = m_InUseHandle;
            m_InUseHandle = -1;
            m_AssetBundleInstanceID = bundle->GetInstanceID();
        }
        else
        {
            for (const std::string& name : m_Names)
            {
                manager.ForgetInstanceIDsOfFile(name);
                manager.CloseStream(name);
            }
            m_Error = "Cannot load cached AssetBundle.";
        }
    }
    Complete(1.0f);
}

AssetBundle* AsyncCachedVornaWebStream::GetAssetBundle()
{
    if (!IsDone() || m_AssetBundleInstanceID == 0)
        return NULL;
    return CastByClassID<AssetBundle>(PPtr<Object>(m_AssetBundleInstanceID).Resolve());
}
