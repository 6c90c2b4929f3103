#include "Runtime/AssetBundles/WWWCached.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlatformDependent/CommonWebPlugin/VornaWebStream.h"
#include "PlatformDependent/iPhonePlayer/WWW/iPhoneWWW.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/ObjectDefines.h"
#include "Runtime/AssetBundles/AssetBundle.h"
#include "Runtime/AssetBundles/AssetBundleUtility.h"
#include "Runtime/AssetBundles/Private/AsyncCachedVornaWebStream.h"
#include "Runtime/Misc/BuildSettings.h"
#include "Runtime/Caching/CachingManager.h"
#include "Runtime/Misc/PreloadManager.h"
#include "Runtime/Persistence/PathNamePersistentManager.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Tests/Platform/Foundation/HttpTestPeer.h"
#include "Tests/PlatformDependent/CommonWebPlugin/WebStreamTestSupport.h"
#include "Tests/Runtime/BaseClasses/ObjectTestSupport.h"
#include "Tests/Runtime/Caching/CacheTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"
#include "Tools/DataTool/SerializedFileWriter.h"

using namespace HttpTestPeer;

namespace
{
void RegisterCachedBundleClasses()
{
    RegisterClass_AssetBundle();
    RegisterClass_BuildSettings();
}

void AppendWord(std::vector<UInt8>& bytes, UInt32 value)
{
    for (int i = 0; i < 4; i++)
        bytes.push_back(UInt8(value >> (8 * i)));
}

// A first file with the bundle object (named, nothing in it but the class hash when one is given)
// and a second file with no objects.
ContainerFiles CachedBundleFiles(const std::string& first, UInt32 bundleClassHash = 0)
{
    std::vector<UInt8> bundle;
    const std::string name = "cached bundle";
    AppendWord(bundle, UInt32(name.size()));
    bundle.insert(bundle.end(), name.begin(), name.end());
    while (bundle.size() % 4 != 0)
        bundle.push_back(0);
    // Preload table, container, main asset (index, size, null reference), script and class lists.
    for (UInt32 word : { 0u, 0u, 0u, 0u, 0u, 0u, 0u })
        AppendWord(bundle, word);
    AppendWord(bundle, bundleClassHash != 0 ? 1u : 0u);
    if (bundleClassHash != 0)
    {
        AppendWord(bundle, UInt32(AssetBundle::GetClassIDStatic()));
        AppendWord(bundle, bundleClassHash);
    }
    SerializedFileObject object;
    object.pathID = 1;
    object.classID = AssetBundle::GetClassIDStatic();
    object.typeID = object.classID;
    object.data = bundle;
    SerializedFileContents withBundle;
    withBundle.objects.push_back(object);
    const std::vector<UInt8> firstBytes = WriteSerializedFile(withBundle);
    const std::vector<UInt8> secondBytes = WriteSerializedFile(SerializedFileContents());
    return { { first, std::string(firstBytes.begin(), firstBytes.end()) }, { first + ".second", std::string(secondBytes.begin(), secondBytes.end()) } };
}

std::string Hex(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (unsigned char c : bytes)
    {
        text += digits[c >> 4];
        text += digits[c & 15];
    }
    return text;
}

size_t GetCount(const std::string& path)
{
    size_t count = 0;
    for (const Request& request : Requests(path))
        count += request.method == "GET" ? 1 : 0;
    return count;
}

class WWWCachedTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeTestClassRegistry(&RegisterCachedBundleClasses);
        InstallVornaWebStreamHooks();
        InstallIPhoneWWW();
        m_OldDirectory = GetCurrentDirectory();
        SetCurrentDirectory(GetDataFolder());
        m_Manager.reset(new PathNamePersistentManager());
    }

    void TearDown() override
    {
        if (GameManager* settings = GetManager(ManagerTable::kBuildSettings))
        {
            SetManager(ManagerTable::kBuildSettings, NULL);
            DestroySingleObject(settings);
        }
        DestroyPreloadManager();
        std::vector<Object*> objects;
        Object::FindObjectsOfType(AssetBundle::GetClassIDStatic(), &objects, false);
        for (Object* object : objects)
            UnloadAssetBundle(*static_cast<AssetBundle*>(object), true);
        m_Manager.reset();
        SetCurrentDirectory(m_OldDirectory);
        EXPECT_TRUE(FolderNames(m_Folders.Temp()).empty());
    }

    // This player's serialization hash of the bundle class.
    static void SetRunningBundleClassHash(UInt32 hash)
    {
        BuildSettings* settings =
            static_cast<BuildSettings*>(Object::CreateObjectByClassID(BuildSettings::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
        BuildSettings::ClassHash entry = { AssetBundle::GetClassIDStatic(), hash };
        settings->SetClassHashes(BuildSettings::ClassHashes(1, entry));
        SetManager(ManagerTable::kBuildSettings, settings);
    }

    // The URL of a path serving the bytes; the query never names the cache entry.
    static std::string Serving(const std::string& path, const std::string& bytes) { return Url(path) + "?hex=" + Hex(bytes); }

    // The request run until done, as frames would run it.
    static void Wait(WWW* www)
    {
        EXPECT_TRUE(RunMainLoopUntil([www] {
            GetPreloadManager().Update();
            return www->IsDone();
        }));
    }

    ScopedCacheFolders m_Folders;
    std::string m_OldDirectory;
    std::unique_ptr<PathNamePersistentManager> m_Manager;
};

TEST_F(WWWCachedTest, ABundleIsDownloadedOnceIntoTheCacheAndThenLoadedFromIt)
{
    const std::string path = UniquePath("text") + "/bundle.vorna";
    const std::string url = Serving(path, PackContainer(CachedBundleFiles("CustomAssetBundle-cached"), ""));
    const std::string entry = m_Folders.Shared() + "/" + Sha1SumOf(Url(path) + "@5");

    testing::internal::CaptureStdout();
    WWWCached* www = new WWWCached(url.c_str(), 5);
    www->Retain();
    Wait(www);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(www->GetError(), nullptr);
    EXPECT_NE(printed.find("starting www download: " + url + "\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find(url + " cached to " + entry + "\n"), std::string::npos) << printed;
    EXPECT_TRUE(www->IsLoadedFromCache());
    EXPECT_EQ(www->GetProgress(), 1.0f);
    AssetBundle* bundle = ExtractAssetBundleFromWWW(www);
    ASSERT_NE(bundle, nullptr);
    EXPECT_STREQ(bundle->GetName(), "cached bundle");
    EXPECT_EQ(ExtractAssetBundleFromWWW(www), bundle);
    EXPECT_TRUE(m_Manager->IsStreamLoaded("CustomAssetBundle-cached.second"));
    const std::string info = ReadBinaryFile(entry + "/__info");
    EXPECT_EQ(info.substr(0, 3), "-1\n");
    EXPECT_NE(info.find("\n2\nCustomAssetBundle-cached\nCustomAssetBundle-cached.second\n"), std::string::npos) << info;
    {
        LogRecorder log;
        EXPECT_EQ(www->GetData(), nullptr);
        EXPECT_EQ(www->GetSize(), 0u);
        EXPECT_EQ(log.Count("WWWCached data can only be accessed using the assetBundle property!"), 2u);
    }

    // While the bundle lives its entry is in use, and a second request for it is refused.
    EXPECT_FALSE(GetCachingManager().CleanCache());
    WWWCached* second = new WWWCached(url.c_str(), 5);
    second->Retain();
    Wait(second);
    ASSERT_NE(second->GetError(), nullptr);
    EXPECT_STREQ(second->GetError(), "Cannot load cached AssetBundle. A file of the same name is already loaded from another AssetBundle.");
    {
        LogRecorder log;
        EXPECT_EQ(ExtractAssetBundleFromWWW(second), nullptr);
        EXPECT_EQ(log.Count("You are trying to load data from a www stream which had the following error when downloading.\nCannot load cached "
                            "AssetBundle. A file of the same name is already loaded from another AssetBundle."),
                  1u);
    }
    second->Release();
    www->Release();
    UnloadAssetBundle(*bundle, true);
    EXPECT_FALSE(m_Manager->IsStreamLoaded("CustomAssetBundle-cached"));

    // The next start-up finds the entry: no download at all.
    m_Folders.Restart();
    testing::internal::CaptureStdout();
    WWWCached* again = new WWWCached(url.c_str(), 5);
    again->Retain();
    AssetBundle* cached = again->GetAssetBundle();
    const std::string printedAgain = testing::internal::GetCapturedStdout();
    ASSERT_NE(cached, nullptr);
    EXPECT_STREQ(cached->GetName(), "cached bundle");
    EXPECT_EQ(printedAgain.find("starting www download"), std::string::npos) << printedAgain;
    EXPECT_EQ(GetCount(path), 1u);
    again->Release();
    UnloadAssetBundle(*cached, true);
    EXPECT_TRUE(GetCachingManager().CleanCache());
}

TEST_F(WWWCachedTest, WaitingForTheBundleDrivesTheDownloadItself)
{
    const std::string path = UniquePath("text") + "/raw.vorna";
    const std::string url = Serving(path, PackContainer(CachedBundleFiles("CustomAssetBundle-waited"), "--raw"));
    WWWCached* www = new WWWCached(url.c_str(), 0);
    www->Retain();
    AssetBundle* bundle = www->GetAssetBundle();
    ASSERT_NE(bundle, nullptr);
    EXPECT_TRUE(bundle->m_HasCachedFiles);
    EXPECT_TRUE(IsDirectoryCreated(m_Folders.Shared() + "/" + Sha1SumOf(Url(path))));
    EXPECT_EQ(GetCount(path), 1u);
    www->Release();
}

TEST_F(WWWCachedTest, DownloadsThatCannotBeCachedFallBackOrFail)
{
    const std::string bundlePath = UniquePath("text") + "/plain.vorna";
    const std::string notAContainer = UniquePath("text") + "/page.html";
    const std::string missing = "/status/404" + UniquePath("gone");
    const std::string container = PackContainer(CachedBundleFiles("CustomAssetBundle-plain"), "");

    // Caching off: a plain download in memory.
    GetCachingManager().SetEnabled(false);
    WWWCached* plain = new WWWCached(Serving(bundlePath, container).c_str(), 2);
    plain->Retain();
    Wait(plain);
    AssetBundle* bundle = ExtractAssetBundleFromWWW(plain);
    ASSERT_NE(bundle, nullptr);
    EXPECT_FALSE(bundle->m_HasCachedFiles);
    EXPECT_FALSE(IsDirectoryCreated(m_Folders.Shared()));
    plain->Release();
    UnloadAssetBundle(*bundle, true);
    GetCachingManager().SetEnabled(true);

    // A body that is no container is downloaded once and gives no bundle.
    WWWCached* page = new WWWCached(Serving(notAContainer, "<html>").c_str(), 1);
    page->Retain();
    Wait(page);
    {
        LogRecorder log;
        EXPECT_EQ(ExtractAssetBundleFromWWW(page), nullptr);
        EXPECT_EQ(log.Count("Failed to load asset bundle"), 1u);
    }
    EXPECT_EQ(GetCount(notAContainer), 1u);
    page->Release();

    // A failed download is the request's error.
    WWWCached* failed = new WWWCached(Url(missing).c_str(), 1);
    failed->Retain();
    Wait(failed);
    ASSERT_NE(failed->GetError(), nullptr);
    EXPECT_EQ(std::string(failed->GetError()).substr(0, 4), "404 ");
    failed->Release();

    // A cache that cannot hold the body: the download is made again without it.
    GetCachingManager().SetMaximumSpace(10);
    const std::string tooBig = UniquePath("text") + "/big.vorna";
    WWWCached* big = new WWWCached(Serving(tooBig, container).c_str(), 1);
    big->Retain();
    Wait(big);
    AssetBundle* fallback = ExtractAssetBundleFromWWW(big);
    ASSERT_NE(fallback, nullptr);
    EXPECT_FALSE(fallback->m_HasCachedFiles);
    EXPECT_EQ(GetCount(tooBig), 2u);
    big->Release();
    UnloadAssetBundle(*fallback, true);
}
TEST_F(WWWCachedTest, CancellingUnloadsABundleFromTheCacheThatWasNeverHandedOut)
{
    const std::string path = UniquePath("text") + "/cancel.vorna";
    const std::string url = Serving(path, PackContainer(CachedBundleFiles("CustomAssetBundle-cancel"), ""));

    // Downloaded into the cache and opened from it, then cancelled before anyone asked for it.
    WWWCached* www = new WWWCached(url.c_str(), 3);
    www->Retain();
    Wait(www);
    ASSERT_EQ(www->GetError(), nullptr);
    ASSERT_TRUE(www->IsLoadedFromCache());
    EXPECT_TRUE(m_Manager->IsStreamLoaded("CustomAssetBundle-cancel"));
    www->Cancel();
    EXPECT_FALSE(m_Manager->IsStreamLoaded("CustomAssetBundle-cancel"));
    EXPECT_FALSE(m_Manager->IsStreamLoaded("CustomAssetBundle-cancel.second"));
    www->Release();

    // Cancelled while its load from the cache is still queued: the load is waited for and undone.
    WWWCached* queued = new WWWCached(url.c_str(), 3);
    queued->Retain();
    queued->Cancel();
    EXPECT_TRUE(queued->IsDone());
    EXPECT_FALSE(m_Manager->IsStreamLoaded("CustomAssetBundle-cancel"));
    std::vector<Object*> bundles;
    Object::FindObjectsOfType(AssetBundle::GetClassIDStatic(), &bundles, false);
    EXPECT_TRUE(bundles.empty());
    queued->Release();

    // A bundle handed out belongs to the script: cancelling keeps it.
    WWWCached* handedOut = new WWWCached(url.c_str(), 3);
    handedOut->Retain();
    AssetBundle* bundle = handedOut->GetAssetBundle();
    ASSERT_NE(bundle, nullptr);
    const SInt32 bundleID = bundle->GetInstanceID();
    handedOut->Cancel();
    EXPECT_EQ(InstanceIDToObject(bundleID), bundle);
    EXPECT_TRUE(m_Manager->IsStreamLoaded("CustomAssetBundle-cancel"));
    handedOut->Release();
    UnloadAssetBundle(*bundle, true);
    EXPECT_EQ(GetCount(path), 1u);
}

TEST_F(WWWCachedTest, ACachedBundleOfAnotherClassVersionIsRefusedAndUnloaded)
{
    SetRunningBundleClassHash(0x1234);
    const std::string path = UniquePath("text") + "/hash.vorna";
    const std::string query = Serving(path, PackContainer(CachedBundleFiles("CustomAssetBundle-hash", 0x9999), "")).substr(Url(path).size());
    // User information in the URL: the entry is named and printed without it.
    const std::string plain = Url(path);
    const std::string url = plain.substr(0, plain.find("://") + 3) + "someone:secret@" + plain.substr(plain.find("://") + 3) + query;
    const std::string refusal = "The asset bundle '" + plain + query +
                                "' couldn't be loaded because it contains run-time classes of incompatible version. Rebuild the AssetBundle to fix this error.";

    for (const char* run : { "after the download", "after a restart" })
    {
        SCOPED_TRACE(run);
        LogRecorder log;
        testing::internal::CaptureStdout();
        WWWCached* www = new WWWCached(url.c_str(), 4);
        www->Retain();
        Wait(www);
        const std::string printed = testing::internal::GetCapturedStdout();
        ASSERT_NE(www->GetError(), nullptr);
        EXPECT_EQ(www->GetError(), refusal);
        EXPECT_EQ(printed.find("secret"), std::string::npos) << printed;
        EXPECT_EQ(log.Count("AssetBundle loading failed because the AssetBundle class serialization hash does not match. Supported: 00001234, "
                            "loading: 00009999"),
                  1u);
        EXPECT_FALSE(m_Manager->IsStreamLoaded("CustomAssetBundle-hash"));
        EXPECT_FALSE(m_Manager->IsStreamLoaded("CustomAssetBundle-hash.second"));
        EXPECT_EQ(www->GetAssetBundle(), nullptr);
        www->Release();
        EXPECT_TRUE(GetCachingManager().IsVersionCached(plain + query, 4));
        EXPECT_TRUE(GetCachingManager().IsVersionCached(url, 4));
        m_Folders.Restart();
    }
    EXPECT_EQ(GetCount(path), 1u);
}
TEST_F(WWWCachedTest, ALoadFromTheCacheSaysWhatIsMissing)
{
    struct Case
    {
        bool withCacheFolder;
        const char* error;
    };
    const Case cases[] = {
        { true, "Could not read __info file." },
        { false, "Cannot find cache folder for http://127.0.0.1:8000/missing.vorna?x=1" },
    };
    const std::string caches = GetCachesFolder();
    for (const Case& c : cases)
    {
        if (!c.withCacheFolder)
        {
            SetCachesFolder("");
            DestroyCachingManager();
        }
        AsyncCachedVornaWebStream* load = new AsyncCachedVornaWebStream("http://someone:secret@127.0.0.1:8000/missing.vorna?x=1", 1);
        GetPreloadManager().Enqueue(load);
        EXPECT_TRUE(RunMainLoopUntil([load] {
            GetPreloadManager().Update();
            return load->IsDone();
        }));
        EXPECT_EQ(load->GetError(), c.error);
        EXPECT_EQ(load->GetAssetBundle(), nullptr);
        EXPECT_FALSE(load->IsAlreadyLoaded());
        load->Release();
    }
    SetCachesFolder(caches);
    m_Folders.Restart();
}
} // namespace
