#include "Runtime/Caching/CachingManager.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <time.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Misc/ProjectSettings.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Tests/PlatformDependent/CommonWebPlugin/WebStreamTestSupport.h"
#include "Tests/Runtime/BaseClasses/ObjectTestSupport.h"
#include "Tests/Runtime/Caching/CacheTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

namespace
{
// An entry folder of the cache with one file of that many bytes, last used at the time.
std::string MakeEntry(const ScopedCacheFolders& folders, const std::string& name, size_t bytes, time_t lastUsed)
{
    const std::string folder = folders.Shared() + "/" + name;
    EXPECT_TRUE(CreateDirectoryRecursive(folder));
    WriteBinaryFile(folder + "/CustomAssetBundle-" + name, std::string(bytes, 'x'));
    EXPECT_GT(CachingManager::WriteEntryInfo(folder, { "CustomAssetBundle-" + name }, lastUsed), 0u);
    return folder;
}

SInt64 SizeOfEntry(const std::string& folder)
{
    SInt64 size = 0;
    for (const std::string& name : FolderNames(folder))
        size += SInt64(ReadBinaryFile(folder + "/" + name).size());
    return size;
}

TEST(CachingManager, EntryFolderNamesAreTheSha1OfTheURLBeforeItsQueryWithTheVersion)
{
    struct Case
    {
        const char* url;
        int version;
        const char* hashed;
    };
    const Case cases[] = {
        { "http://127.0.0.1:8000/b.vorna", 0, "http://127.0.0.1:8000/b.vorna" },
        { "http://127.0.0.1:8000/b.vorna?x=1@2", 0, "http://127.0.0.1:8000/b.vorna" },
        { "http://127.0.0.1:8000/b.vorna?x=1", 5, "http://127.0.0.1:8000/b.vorna@5" },
        { "http://127.0.0.1:8000/b.vorna", -3, "http://127.0.0.1:8000/b.vorna@-3" },
        // The user information never names the entry (the request drops it before caching).
        { "http://someone:secret@127.0.0.1:8000/b.vorna?x=1", 5, "http://127.0.0.1:8000/b.vorna@5" },
        { "http://a@b@127.0.0.1:8000/b.vorna", 0, "http://127.0.0.1:8000/b.vorna" },
        { "http://127.0.0.1:8000/b.vorna?user=x@y", 0, "http://127.0.0.1:8000/b.vorna" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(CachingManager::GetEntryFolderName(c.url, c.version), Sha1SumOf(c.hashed)) << c.url;
}

void RegisterEntryNameClasses()
{
    RegisterClass_PlayerSettings();
}

TEST(CachingManager, EntryNamesTakeTheAbsoluteURLOnlyWhenAsked)
{
    InitializeTestClassRegistry(&RegisterEntryNameClasses);
    ASSERT_EQ(GetPlayerSettingsPtr(), nullptr);
    EXPECT_EQ(CachingManager::MakeEntryName("entry", true), "entry") << "no player settings";

    PlayerSettings* settings =
        static_cast<PlayerSettings*>(Object::CreateObjectByClassID(PlayerSettings::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    SetManager(ManagerTable::kPlayerSettings, settings);
    EXPECT_EQ(CachingManager::MakeEntryName("entry", true), "entry") << "an empty absolute URL";
    settings->absoluteURL = "http://127.0.0.1:8000/page.html";
    EXPECT_EQ(CachingManager::MakeEntryName("entry", true), "entryhttp://127.0.0.1:8000/page.html");
    EXPECT_EQ(CachingManager::MakeEntryName("entry", false), "entry");
    SetManager(ManagerTable::kPlayerSettings, NULL);
    DestroySingleObject(settings);
}

TEST(CachingManager, TheExpirationDelayIsCappedAndRenewsTheCacheInfo)
{
    ScopedCacheFolders folders;
    const time_t used = time(NULL) - 1000;
    MakeEntry(folders, "a", 10, used);
    CachingManager& cache = folders.Restart();
    LogRecorder log;
    const time_t before = time(NULL);
    cache.SetExpirationDelay(CachingManager::kMaxExpirationDelay + 1);
    EXPECT_EQ(log.Count("Cache expiration may not be higher then 12960000"), 1u);
    EXPECT_EQ(cache.GetExpirationDelay(), 12960000);
    unsigned long long expiration = 0, oldest = 0;
    int format = 0;
    const std::string info = ReadBinaryFile(folders.Shared() + "/__info");
    ASSERT_EQ(sscanf(info.c_str(), "%llu\n%d\n%llu\n", &expiration, &format, &oldest), 3) << info;
    EXPECT_EQ(info, std::to_string(expiration) + "\n1\n" + std::to_string(oldest) + "\n");
    EXPECT_GE(expiration, (unsigned long long)before + 12960000);
    EXPECT_LE(expiration, (unsigned long long)time(NULL) + 12960000);
    EXPECT_EQ(oldest, (unsigned long long)used);
    cache.SetExpirationDelay(100);
    EXPECT_EQ(cache.GetExpirationDelay(), 100);
}

TEST(CachingManager, TheScanCountsEntriesAndDeletesExpiredOnes)
{
    ScopedCacheFolders folders;
    const time_t now = time(NULL);
    const std::string kept = MakeEntry(folders, "kept", 300, now - 100);
    const std::string expired = MakeEntry(folders, "expired", 500, now - 12960000 - 100);
    const std::string unknown = MakeEntry(folders, "never-used", 700, 0);
    WriteBinaryFile(folders.Shared() + "/stray file", "not an entry");
    CachingManager& cache = folders.Restart();
    EXPECT_FALSE(IsDirectoryCreated(expired));
    EXPECT_TRUE(IsDirectoryCreated(kept));
    EXPECT_EQ(cache.GetSpaceUsed(), SizeOfEntry(kept) + SizeOfEntry(unknown));
    EXPECT_EQ(cache.GetMaximumSpace() - cache.GetSpaceUsed(), CachingManager::kUnlimitedSpace - cache.GetSpaceUsed());
}

TEST(CachingManager, FreeSpaceEvictsByLastUseAndSkipsEntriesInUse)
{
    ScopedCacheFolders folders;
    const time_t now = time(NULL);
    const std::string oldest = MakeEntry(folders, "oldest", 1000, now - 300);
    const std::string middle = MakeEntry(folders, "middle", 2000, now - 200);
    const std::string newest = MakeEntry(folders, "newest", 3000, now - 100);
    CachingManager& cache = folders.Restart();
    const SInt64 total = SizeOfEntry(oldest) + SizeOfEntry(middle) + SizeOfEntry(newest);
    ASSERT_EQ(cache.GetSpaceUsed(), total);
    cache.SetMaximumSpace(total);

    const int held = CachingManager::HoldEntryInUse(oldest);
    ASSERT_GE(held, 0);
    EXPECT_TRUE(cache.FreeSpace(1500));
    EXPECT_TRUE(IsDirectoryCreated(oldest));
    EXPECT_FALSE(IsDirectoryCreated(middle));
    EXPECT_TRUE(IsDirectoryCreated(newest));
    EXPECT_EQ(cache.GetSpaceUsed(), SizeOfEntry(oldest) + SizeOfEntry(newest));

    // More than the entries not in use hold: they go, and the answer is still no.
    EXPECT_FALSE(cache.FreeSpace(UInt64(total)));
    EXPECT_TRUE(IsDirectoryCreated(oldest));
    EXPECT_FALSE(IsDirectoryCreated(newest));
    EXPECT_EQ(cache.GetSpaceUsed(), SizeOfEntry(oldest));
    CachingManager::ReleaseEntryInUse(held);
    EXPECT_TRUE(cache.FreeSpace(UInt64(total)));
    EXPECT_FALSE(IsDirectoryCreated(oldest));
    EXPECT_EQ(cache.GetSpaceUsed(), 0);
}

TEST(CachingManager, MarkingAsUsedMovesAnEntryToTheNewEnd)
{
    ScopedCacheFolders folders;
    const time_t now = time(NULL);
    const std::string url = "http://127.0.0.1/marked";
    const std::string first = MakeEntry(folders, CachingManager::GetEntryFolderName(url, 3), 100, now - 300);
    const std::string second = MakeEntry(folders, "second", 100, now - 200);
    CachingManager& cache = folders.Restart();
    EXPECT_TRUE(cache.IsVersionCached(url, 3));
    EXPECT_FALSE(cache.IsVersionCached(url, 4));
    EXPECT_FALSE(cache.MarkAsUsed(url, 4));
    EXPECT_TRUE(cache.MarkAsUsed(url, 3));
    time_t used = 0;
    std::vector<std::string> names;
    ASSERT_TRUE(CachingManager::ReadInfoFile(first, &used, &names));
    EXPECT_GE(used, now);
    EXPECT_EQ(names, std::vector<std::string>{ "CustomAssetBundle-" + CachingManager::GetEntryFolderName(url, 3) });
    cache.SetMaximumSpace(cache.GetSpaceUsed());
    EXPECT_TRUE(cache.FreeSpace(1));
    EXPECT_TRUE(IsDirectoryCreated(first));
    EXPECT_FALSE(IsDirectoryCreated(second));
}

TEST(CachingManager, CleaningIsRefusedWhileAnEntryIsInUse)
{
    ScopedCacheFolders folders;
    const std::string entry = MakeEntry(folders, "e", 100, time(NULL));
    CachingManager& cache = folders.Restart();
    const int held = CachingManager::HoldEntryInUse(entry);
    ASSERT_GE(held, 0);
    EXPECT_FALSE(cache.CleanCache());
    EXPECT_TRUE(IsDirectoryCreated(entry));
    EXPECT_GT(cache.GetSpaceUsed(), 0);
    CachingManager::ReleaseEntryInUse(held);
    EXPECT_TRUE(cache.CleanCache());
    EXPECT_FALSE(IsDirectoryCreated(folders.Shared()));
    EXPECT_EQ(cache.GetSpaceUsed(), 0);
    EXPECT_TRUE(cache.IsReady());
}

TEST(CachingManager, StartUpKeepsOnlyTemporaryFoldersWhoseWriterLives)
{
    ScopedCacheFolders folders;
    for (const char* name : { "live", "stale", "unlocked" })
        ASSERT_TRUE(CreateDirectoryRecursive(folders.Temp() + "/" + name));
    WriteBinaryFile(folders.Temp() + "/stale/__lock", "");
    WriteBinaryFile(folders.Temp() + "/unlocked/part", "x");
    const int lock = open((folders.Temp() + "/live/__lock").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(flock(lock, LOCK_EX | LOCK_NB), 0);
    folders.Restart();
    EXPECT_EQ(FolderNames(folders.Temp()), std::vector<std::string>{ "live" });
    close(lock);
    folders.Restart();
    EXPECT_TRUE(FolderNames(folders.Temp()).empty());
}

TEST(CachingManager, TheIndexListsCachesAndDropsExpiredOnes)
{
    ScopedCacheFolders folders;
    MakeEntry(folders, "e", 10, time(NULL));
    CachingManager& cache = folders.Restart();
    ASSERT_TRUE(CreateDirectoryRecursive(folders.Root() + "/Old"));
    WriteBinaryFile(folders.Root() + "/Old/__info", "100\n1\n0\n");
    ASSERT_TRUE(CreateDirectoryRecursive(folders.Root() + "/Broken"));
    WriteBinaryFile(folders.Root() + "/Broken/__info", "100\n0\n0\n");
    std::vector<CachingManager::IndexEntry> index = cache.GetIndex();
    ASSERT_EQ(index.size(), 1u);
    EXPECT_EQ(index[0].name, "Shared");
    EXPECT_EQ(index[0].bytesUsed, 0);
    EXPECT_GT(index[0].expires, int(time(NULL)));
    EXPECT_FALSE(IsDirectoryCreated(folders.Root() + "/Old"));
    EXPECT_FALSE(IsDirectoryCreated(folders.Root() + "/Broken"));
    EXPECT_FALSE(cache.DeleteCache(".."));
    EXPECT_FALSE(cache.DeleteCache("Temp"));
    EXPECT_TRUE(cache.DeleteCache("Shared"));
    EXPECT_FALSE(IsDirectoryCreated(folders.Shared()));
}

TEST(CachingManager, EntryInfoFilesAreReadOnlyWhenWellFormed)
{
    ScopedCacheFolders folders;
    const std::string folder = folders.Folder() / "entry";
    ASSERT_TRUE(CreateDirectoryRecursive(folder));
    struct Case
    {
        const char* text;
        bool readsTime;
        bool readsNames;
    };
    const Case cases[] = {
        { "-1\n1700000000\n2\na\nb\n", true, true },
        { "-1\n1700000000\n3\na\nb\n", true, false },
        { "-1\n1700000000\n", true, false },
        { "1\n1700000000\n1\na\n", false, false },
        { "-1\n", false, false },
        { "", false, false },
        { "-1\n1700000000\n-2\n", true, false },
    };
    for (const Case& c : cases)
    {
        WriteBinaryFile(folder + "/__info", c.text);
        time_t used = 0;
        std::vector<std::string> names;
        EXPECT_EQ(CachingManager::ReadInfoFile(folder, &used, NULL), c.readsTime) << c.text;
        EXPECT_EQ(CachingManager::ReadInfoFile(folder, &used, &names), c.readsNames) << c.text;
        if (c.readsNames)
        {
            EXPECT_EQ(names, (std::vector<std::string>{ "a", "b" }));
        }
    }
    EXPECT_EQ(URLWithoutUserInformation("http://u:p@127.0.0.1/x?to=a@b"), "http://127.0.0.1/x?to=a@b");
    EXPECT_EQ(URLWithoutUserInformation("http://127.0.0.1/x@y"), "http://127.0.0.1/x@y");
}
} // namespace
