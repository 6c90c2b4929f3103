/*
 * Feeds packed containers to a VornaWebStream that has a cache URL, then compares the folders on
 * disk with what the caching manager reports. Each test starts by making a ScopedCacheFolders, and
 * the paths it hands out are where entries and temporary files are looked for. CacheContainer runs
 * a stream to its end and returns it still retained, so the test inspects it first and releases it
 * afterwards. A finished stream must leave either a full entry in the shared folder or an error,
 * with the temporary folder empty in both cases.
 */
#include <gtest/gtest.h>
#include <time.h>

#include <random>
#include <string>
#include <vector>

#include "PlatformDependent/CommonWebPlugin/FileStream.h"
#include "PlatformDependent/CommonWebPlugin/VornaWebStream.h"
#include "Runtime/Caching/CachingManager.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Tests/PlatformDependent/CommonWebPlugin/WebStreamTestSupport.h"
#include "Tests/Runtime/Caching/CacheTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

namespace
{
// The same size and seed give the same bytes, so a test can compare a file with its source. The
// cast keeps the low eight bits of each number, so the data holds zeros and bytes above 127 and is
// no plain text.
std::string SeededText(size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::string data(size, '\0');
    for (char& c : data)
        c = char(random());
    return data;
}

// A stream into the cache for the URL, fed in pieces of at most maxPiece bytes and finished.
VornaWebStream* CacheContainer(const std::string& bytes, const std::string& url, int version, size_t maxPiece, unsigned seed)
{
    VornaWebStream* stream = new VornaWebStream(url.c_str(), version);
    // The reference taken here passes to the caller, who has to Release the stream.
    stream->Retain();
    std::mt19937 random(seed);
    const UInt8* data = reinterpret_cast<const UInt8*>(bytes.data());
    size_t at = 0;
    while (at < bytes.size())
    {
        // With maxPiece 100 the remainder is 0 to 99, so a piece has 1 to 100 bytes and the loop
        // moves forward every time. The min cuts the last piece to what is left. maxPiece must not
        // be 0, as it is the divisor.
        const size_t piece = std::min(bytes.size() - at, size_t(random() % maxPiece) + 1);
        stream->FeedData(data + at, piece, false);
        at += piece;
    }
    // The end is told by a separate feed without data, so the last real piece is fed like the
    // others. The wait that follows lets callers read the error and the files as soon as this
    // function returns.
    stream->FeedData(NULL, 0, true);
    stream->WaitForDecompression();
    return stream;
}

TEST(FileStreamDiskCache, CachedStreamsWriteTheirFilesIntoANewEntry)
{
    ScopedCacheFolders folders;
    // The second file crosses several transfer pieces and chunks.
    const ContainerFiles files = { { "CustomAssetBundle-1", SeededText(5000, 1) }, { "CustomAssetBundle-1.second", SeededText(700000, 2) } };
    // The order of the specs matters: packed[c] belongs to cases[c], compressed first and raw
    // second.
    const std::vector<std::string> packed = PackContainers({ { files, "" }, { files, "--raw" } });
    struct Case
    {
        std::string url;
        int version;
        std::string hashed;
        int kind;
    };
    // The folder name is the SHA-1 of the hashed string, not of the URL as given. The query is
    // left out, and version 5 adds "@5" while version 0 adds nothing.
    const Case cases[] = {
        { "http://127.0.0.1/x/bundle.vorna?token=1", 5, "http://127.0.0.1/x/bundle.vorna@5", FileStream::kCompressedDiskCache },
        { "http://127.0.0.1/x/raw.vorna", 0, "http://127.0.0.1/x/raw.vorna", FileStream::kUncompressedDiskCache },
    };
    SInt64 expectedSpace = 0;
    for (int c = 0; c < 2; c++)
    {
        const Case& test = cases[c];
        const std::string entry = folders.Shared() + "/" + Sha1SumOf(test.hashed);
        // The capture and the start time both have to come before the stream exists. Otherwise the
        // "cached to" line could be missed, and the lower bound for the time in __info would be
        // too late.
        testing::internal::CaptureStdout();
        const time_t before = time(NULL);
        VornaWebStream* stream = CacheContainer(packed[c], test.url, test.version, 40000, c + 1);
        const std::string printed = testing::internal::GetCapturedStdout();
        ASSERT_EQ(stream->GetError(), "") << test.url;
        EXPECT_TRUE(stream->IsReady());
        EXPECT_EQ(stream->GetFileStream()->GetKind(), test.kind);
        // The message shows the URL with its query, although the folder name is made without it.
        EXPECT_NE(printed.find(test.url + " cached to " + entry + "\n"), std::string::npos) << printed;
        EXPECT_EQ(ReadBinaryFile(entry + "/CustomAssetBundle-1"), files[0].second);
        EXPECT_TRUE(ReadBinaryFile(entry + "/CustomAssetBundle-1.second") == files[1].second);
        const std::string info = ReadBinaryFile(entry + "/__info");
        time_t written = 0;
        ASSERT_EQ(sscanf(info.c_str(), "-1\n%ld\n", &written), 1) << info;
        EXPECT_GE(written, before);
        EXPECT_LE(written, time(NULL));
        // The whole text of __info is rebuilt from the one value that changes, the time: a line
        // with -1, the time, the number of files, then one name per line.
        EXPECT_EQ(info, "-1\n" + std::to_string(written) + "\n2\nCustomAssetBundle-1\nCustomAssetBundle-1.second\n");
        EXPECT_EQ(FolderNames(entry), (std::vector<std::string>{ "CustomAssetBundle-1", "CustomAssetBundle-1.second", "__info" }));
        EXPECT_TRUE(FolderNames(folders.Temp()).empty());
        EXPECT_TRUE(GetCachingManager().IsVersionCached(test.url, test.version));
        // An entry is charged for its files and its __info: 5000 + 700000 bytes plus the length of
        // the info text. The sum runs over both rounds, so the second check also covers the first
        // entry.
        expectedSpace += SInt64(files[0].second.size() + files[1].second.size() + info.size());
        EXPECT_EQ(GetCachingManager().GetSpaceUsed(), expectedSpace);
        stream->Release();
    }
    // The next start-up's scan counts the same entries.
    EXPECT_EQ(folders.Restart().GetSpaceUsed(), expectedSpace);
    // Writing an entry again replaces it and counts it once.
    VornaWebStream* again = CacheContainer(packed[1], cases[1].url, 0, 131072, 9);
    EXPECT_EQ(again->GetError(), "");
    again->Release();
    EXPECT_EQ(GetCachingManager().GetSpaceUsed(), expectedSpace);
    // Two entries were written, so the third name is not an entry. The last test skips __info in
    // this folder for the same reason.
    EXPECT_EQ(FolderNames(folders.Shared()).size(), 3u);
}

TEST(FileStreamDiskCache, AStreamDestroyedBeforeItsEndLeavesTempEmpty)
{
    ScopedCacheFolders folders;
    const ContainerFiles files = { { "CustomAssetBundle-1", SeededText(600000, 3) } };
    for (const std::string& container : PackContainers({ { files, "" }, { files, "--raw" } }))
    {
        VornaWebStream* stream = new VornaWebStream("http://127.0.0.1/early", 1);
        stream->Retain();
        // Half of the container and no end mark, so the stream cannot complete. The short sleep
        // gives its thread time to start on the data.
        stream->FeedData(reinterpret_cast<const UInt8*>(container.data()), container.size() / 2, false);
        Thread::Sleep(0.05);
        // There is no wait before this call, and the folders are read right after it. Release
        // therefore has to stop the work and remove its temporary files before it returns.
        stream->Release();
        EXPECT_TRUE(FolderNames(folders.Temp()).empty());
        EXPECT_FALSE(IsDirectoryCreated(folders.Shared() + "/" + CachingManager::GetEntryFolderName("http://127.0.0.1/early", 1)));
    }
}

TEST(FileStreamDiskCache, NamesFromTheNetworkNeverWriteOutsideTheCache)
{
    ScopedCacheFolders folders;
    // This file gives the last name of the list something to collide with. It is read again at the
    // end to see that its content is unchanged.
    WriteBinaryFile(GetDataFolder() + "/mainData", "the game's own file");
    const std::string outside = folders.Folder() / "outside";
    // The bad name comes second, after a valid file, so refusing it must also undo what the first
    // file left behind. "__LOCK" and "customassetbundle-1" check that names are compared without
    // regard to case.
    const ContainerFiles named[] = {
        { { "CustomAssetBundle-1", "a" }, { "../x", "escape" } },
        { { "CustomAssetBundle-1", "a" }, { outside, "absolute" } },
        { { "CustomAssetBundle-1", "a" }, { "__info", "bookkeeping" } },
        { { "CustomAssetBundle-1", "a" }, { "__LOCK", "bookkeeping" } },
        { { "CustomAssetBundle-1", "a" }, { "sub\\x", "separator" } },
        { { "CustomAssetBundle-1", "a" }, { "customassetbundle-1", "repeated" } },
        { { "CustomAssetBundle-1", "a" }, { "", "empty" } },
        { { "CustomAssetBundle-1", "a" }, { "mainData", "replaces the game's data" } },
    };
    std::vector<ContainerSpec> specs;
    for (const ContainerFiles& files : named)
    {
        // Each list is packed twice, so packed[i] comes from named[i / 2]: i = 5 is the raw
        // container with "__info".
        specs.push_back({ files, "" });
        specs.push_back({ files, "--raw" });
    }
    const std::vector<std::string> packed = PackContainers(specs);
    for (size_t i = 0; i < packed.size(); i++)
    {
        VornaWebStream* stream = CacheContainer(packed[i], "http://127.0.0.1/named", 0, 100, unsigned(i));
        EXPECT_NE(stream->GetError().find("Invalid Vorna Web File (Directory entry"), std::string::npos) << i << ": " << stream->GetError();
        stream->Release();
    }
    EXPECT_FALSE(IsDirectoryCreated(folders.Shared()));
    EXPECT_TRUE(FolderNames(folders.Temp()).empty());
    EXPECT_FALSE(IsFileCreated(outside));
    // Joined directly to the shared or the temporary folder, "../x" would land here. From one
    // folder deeper in Temp it would land in Temp, which the check above finds empty.
    EXPECT_FALSE(IsFileCreated(folders.Root() + "/x"));
    EXPECT_EQ(ReadBinaryFile(GetDataFolder() + "/mainData"), "the game's own file");
}

TEST(FileStreamDiskCache, ABodyTheCacheCannotHoldIsRefused)
{
    ScopedCacheFolders folders;
    // The limit of 1000 bytes is below the 5000 of the file alone, so the body cannot fit even in
    // an empty cache.
    GetCachingManager().SetMaximumSpace(1000);
    const std::string container = PackContainer({ { "CustomAssetBundle-1", SeededText(5000, 4) } }, "--raw");
    VornaWebStream* stream = CacheContainer(container, "http://127.0.0.1/big", 2, 131072, 1);
    EXPECT_EQ(stream->GetError(), "Not enough space in cache to write file.");
    stream->Release();
    EXPECT_FALSE(IsDirectoryCreated(folders.Shared()));
    EXPECT_TRUE(FolderNames(folders.Temp()).empty());
}

TEST(FileStreamDiskCache, WithoutACachesFolderTheStreamFails)
{
    ScopedCacheFolders folders;
    SetCachesFolder("");
    // Destroyed after the folder has changed, so that a manager made from here on starts with the
    // new setting.
    DestroyCachingManager();
    VornaWebStream* stream = CacheContainer(PackContainer({ { "CustomAssetBundle-1", "a" } }, "--raw"), "http://127.0.0.1/none", 1, 10, 1);
    EXPECT_EQ(stream->GetError(), "Couldn't write to cache file!");
    stream->Release();
}
// Random damage must end in exactly one of two ways, an error without an entry or an entry without
// an error, and must leave nothing in the temporary folder.
TEST(FileStreamDiskCache, MutatedContainersFedInPiecesEndInAnErrorOrAnEntry)
{
    ScopedCacheFolders folders;
    const ContainerFiles files = { { "CustomAssetBundle-1", SeededText(3000, 5) }, { "CustomAssetBundle-1.second", SeededText(200000, 6) } };
    const std::vector<std::string> packed = PackContainers({ { files, "" }, { files, "--raw" } });
    const char* countText = getenv("VORNA_CACHE_MUTATIONS");
    // The variable allows longer runs. Text that is not a number makes atoi return 0, so no round
    // is run.
    const int count = countText != NULL ? atoi(countText) : 150;
    // The seed is fixed so that a round can be repeated, and the i printed on failure tells which
    // one it was.
    std::mt19937 random(56);
    for (int i = 0; i < count; i++)
    {
        std::string bytes = packed[i % 2];
        const int edits = 1 + int(random() % 3);
        for (int e = 0; e < edits; e++)
        {
            switch (random() % 4)
            {
            case 0: bytes[random() % bytes.size()] = char(random()); break;
            // The new size is between 1 and the old one, so the text is not emptied and the
            // divisions by bytes.size() in later edits stay valid.
            case 1: bytes.resize(1 + random() % bytes.size()); break;
            case 2: bytes.insert(random() % (bytes.size() + 1), std::string(1 + random() % 8, char(random()))); break;
            // One flipped bit within the first 200 bytes aims at the start of the container, which
            // evenly spread edits would seldom hit in 200000 bytes.
            default: bytes[random() % std::min<size_t>(bytes.size(), 200)] ^= char(1u << (random() % 8)); break;
            }
        }
        const std::string url = "http://127.0.0.1/mutated/" + std::to_string(i);
        VornaWebStream* stream = CacheContainer(bytes, url, 0, 1 + random() % 70000, unsigned(i));
        const bool cached = IsDirectoryCreated(folders.Shared() + "/" + CachingManager::GetEntryFolderName(url, 0));
        // The two flags must differ, so both and neither fail alike. The URL contains i, so an
        // entry from an earlier round cannot be taken for this one.
        EXPECT_TRUE(stream->HasError() != cached) << i << ": " << stream->GetError();
        stream->Release();
        ASSERT_TRUE(FolderNames(folders.Temp()).empty()) << i;
    }
    // Nothing but the cache itself appeared beside the data.
    EXPECT_EQ(FolderNames(folders.Folder().Path()), (std::vector<std::string>{ "bundle", "caches" }));
    EXPECT_EQ(FolderNames(folders.Root()), (std::vector<std::string>{ "Shared", "Temp" }));
    for (const std::string& entry : FolderNames(folders.Shared()))
    {
        if (entry != "__info")
        {
            // A SHA-1 written in hexadecimal has 40 digits.
            EXPECT_EQ(entry.size(), 40u) << entry;
        }
    }
}
} // namespace
