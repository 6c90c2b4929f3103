#include "Runtime/Misc/WWWCached.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlatformDependent/CommonWebPlugin/VornaWebStream.h"
#include "Runtime/BaseClasses/ObjectDefines.h"
#include "Runtime/Misc/AssetBundle.h"
#include "Runtime/Misc/AssetBundleUtility.h"
#include "Runtime/Misc/CachingManager.h"
#include "Runtime/Misc/PreloadManager.h"
#include "Runtime/Serialize/PathNamePersistentManager.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Tests/Platform/Foundation/HttpTestPeer.h"
#include "Tests/PlatformDependent/CommonWebPlugin/WebStreamTestSupport.h"
#include "Tests/Runtime/BaseClasses/ObjectTestSupport.h"
#include "Tests/Runtime/Misc/CacheTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"
#include "Tools/DataTool/SerializedFileWriter.h"

using namespace HttpTestPeer;

namespace
{
void RegisterCachedBundleClasses()
{
    RegisterClass_AssetBundle();
}

void AppendWord(std::vector<UInt8>& bytes, UInt32 value)
{
    for (int i = 0; i < 4; i++)
        bytes.push_back(UInt8(value >> (8 * i)));
}

// A first file with the bundle object (named, nothing in it) and a second file with no objects.
ContainerFiles CachedBundleFiles(const std::string& first)
{
    std::vector<UInt8> bundle;
    const std::string name = "cached bundle";
    AppendWord(bundle, UInt32(name.size()));
    bundle.insert(bundle.end(), name.begin(), name.end());
    while (bundle.size() % 4 != 0)
        bundle.push_back(0);
    // Preload table, container, main asset (index, size, null reference), script and class lists.
    for (UInt32 word : { 0u, 0u, 0u, 0u, 0u, 0u, 0u, 0u })
        AppendWord(bundle, word);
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
        m_OldDirectory = GetCurrentDirectory();
        SetCurrentDirectory(GetDataFolder());
        m_Manager.reset(new PathNamePersistentManager());
    }

    void TearDown() override
    {
        DestroyPreloadManager();
        std::vector<Object*> objects;
        Object::FindObjectsOfType(AssetBundle::GetClassIDStatic(), &objects, false);
        for (Object* object : objects)
            UnloadAssetBundle(*static_cast<AssetBundle*>(object), true);
        m_Manager.reset();
        SetCurrentDirectory(m_OldDirectory);
        EXPECT_TRUE(FolderNames(m_Folders.Temp()).empty());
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
} // namespace
