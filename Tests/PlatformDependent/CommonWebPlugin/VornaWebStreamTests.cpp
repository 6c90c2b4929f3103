/*
 * Checks how a VornaWebStream turns container bytes into file entries, levels, progress or an
 * error. Containers are packed by the support code and mostly go through DecodeContainer, whose
 * stream the test must release; a few tests feed a stream by hand to stop early or to feed past a
 * failure. The live and pooled counts are static, so a stream leaked by one test also upsets the
 * counts of later tests in the same process.
 */
#include "PlatformDependent/CommonWebPlugin/VornaWebStream.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Platform/System/SystemFolders.h"
#include "PlatformDependent/CommonWebPlugin/FileStream.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Tests/PlatformDependent/CommonWebPlugin/WebStreamTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

namespace
{
typedef ContainerFiles Files;

// Only the letters a to g occur, so the data compresses well, unlike random bytes. The same seed
// gives the same text.
std::string Pattern(size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::string data(size, '\0');
    for (char& c : data)
        c = char('a' + random() % 7);
    return data;
}

Files TwoFiles()
{
    // The second file crosses several 102400-byte blocks and 131072-byte chunks.
    return { { "CustomAssetBundle-1", Pattern(3000, 1) }, { "CustomAssetBundle-1.shared", Pattern(400000, 2) } };
}

// A failed ASSERT leaves only this helper, and the calling test goes on to release its stream. The
// pointer check has to come before GetFiles, which is called through that pointer.
void ExpectFiles(VornaWebStream& stream, const Files& files)
{
    ASSERT_EQ(stream.GetError(), "");
    ASSERT_TRUE(stream.IsFinished());
    ASSERT_TRUE(stream.IsReady());
    ASSERT_NE(stream.GetFileStream(), nullptr);
    std::vector<FileStream::FileEntry> entries = stream.GetFileStream()->GetFiles();
    ASSERT_EQ(entries.size(), files.size());
    for (size_t i = 0; i < files.size(); i++)
    {
        EXPECT_EQ(entries[i].name, files[i].first);
        // Compared inside EXPECT_TRUE so that a mismatch prints the file name and not 400000
        // bytes.
        EXPECT_TRUE(FileEntryBytes(entries[i]) == files[i].second) << files[i].first;
    }
}

TEST(VornaWebStream, CompressedAndRawContainersGiveTheirFilesWhateverThePieces)
{
    const Files files = TwoFiles();
    const std::vector<std::string> containers =
        PackContainers({ { files, "" }, { files, "--raw" }, { files, "--version 1" }, { files, "--raw --version 2 --header-pad 9" } });
    for (const std::string& container : containers)
    {
        // Pieces of 1000 bytes put many feeds into one chunk of 131072, while a piece of 200000 is
        // larger than a chunk and has to be split.
        for (size_t piece : { size_t(0), size_t(1000), size_t(200000) })
        {
            VornaWebStream* stream = DecodeContainer(container, piece, unsigned(piece));
            ExpectFiles(*stream, files);
            EXPECT_EQ(stream->GetCompletedLevels(), 1);
            EXPECT_EQ(stream->GetReadyProgress(), 1.0f);
            stream->Release();
        }
    }
    EXPECT_EQ(VornaWebStream::GetLiveCount(), 0);
    EXPECT_LE(VornaWebStream::GetPooledChunkCount(), 4);
}

TEST(VornaWebStream, ThePoolLastsWhileStreamsAreAliveAndTheLastOneFreesIt)
{
    const Files files = TwoFiles();
    const std::string container = PackContainers({ { files, "" } })[0];
    VornaWebStream* kept = DecodeContainer(container, 1000, 1000);
    VornaWebStream* other = DecodeContainer(container, 200000, 200000);
    ExpectFiles(*other, files);
    other->Release();
    // The chunks of the released stream stay in the pool because another stream is still alive.
    EXPECT_GT(VornaWebStream::GetPooledChunkCount(), 0);
    // Read after the other stream is gone, to show that its release did not disturb the data of
    // this one.
    ExpectFiles(*kept, files);
    kept->Release();
    EXPECT_EQ(VornaWebStream::GetLiveCount(), 0);
    EXPECT_EQ(VornaWebStream::GetPooledChunkCount(), 0);
}

TEST(VornaWebStream, LevelsCompleteInOrderAndProgressIsExactlyOneForCompletedOnes)
{
    LogRecorder log;
    const std::string container = PackContainer(TwoFiles(), "--raw --extra-levels 1 --required 1");
    VornaWebStream* stream = DecodeContainer(container);
    EXPECT_EQ(stream->GetCompletedLevels(), 2);
    EXPECT_EQ(stream->GetProgressForLevel(0), 1.0f);
    EXPECT_EQ(stream->GetProgressForLevel(1), 1.0f);
    // The container has levels 0 and 1. Index 2 is one past the end and -1 lies before the start,
    // and both return 0 and log the message, hence the count of 2.
    EXPECT_EQ(stream->GetProgressForLevel(2), 0.0f);
    EXPECT_EQ(stream->GetProgressForLevel(-1), 0.0f);
    EXPECT_EQ(log.Count("GetProgressForLevel level index is out of range"), 2u);
    stream->Release();
}

// One broken container with the exact error it must give. The text in what only labels a failed
// check.
struct ErrorCase
{
    const char* what;
    std::string container;
    std::string error;
};

// The first keep bytes stay as packed, so the sizes written in a kept header still describe the
// old body.
std::string ReplaceTail(const std::string& container, size_t keep, const std::string& tail)
{
    return container.substr(0, keep) + tail;
}

size_t HeaderSize(const std::string& container)
{
    WebStreamHeader header;
    const UInt8* data = reinterpret_cast<const UInt8*>(container.data());
    // ASSERT cannot be used in a function that returns a value, so a header that fails to parse is
    // reported here and the function still returns.
    EXPECT_EQ(ParseWebStreamHeader(data, data + container.size(), &header), 0);
    return header.headerSize;
}

TEST(VornaWebStream, BadContainersEndInTheirErrors)
{
    TempFolder bundle;
    ASSERT_TRUE(CreateDirectory(bundle / "Data"));
    WriteBinaryFile(bundle / "Data/mainData", "the game's own");
    // The bundle path is global, so the old one is saved and put back at the end. The ASSERT above
    // comes before the switch, so leaving there does not change the path for other tests.
    const std::string previousBundle = GetBundlePath();
    SetBundlePath(bundle.Path());

    const ContainerFiles abc = { { "CustomAssetBundle-1", "abc" } };
    const std::vector<std::string> packed = PackContainers({
        { abc, "" },
        { abc, "--raw" },
        { { { "../x", "abc" } }, "--raw" },
        { { { "/abs/x", "abc" } }, "" },
        { { { "a\\b", "abc" } }, "--raw" },
        { { { "", "abc" } }, "--raw" },
        { { { "..", "abc" } }, "--raw" },
        { { { "__info", "abc" } }, "--raw" },
        { { { "__lock", "abc" } }, "" },
        { { { "CustomAssetBundle-1", "abc" }, { "CustomAssetBundle-1", "d" } }, "--raw" },
        { { { "mainData", "abc" } }, "--raw" },
    });
    const std::string& good = packed[0];
    const std::string& raw = packed[1];
    const size_t header = HeaderSize(good);
    std::string oversized = raw;
    // File size field of a version-3 header: 8 bytes before its end.
    const size_t fileSizeAt = HeaderSize(raw) - 8;
    // The field is big-endian, so this is 2147483647. Less the header of 59 bytes, it gives the
    // body of 2147483588 in the expected message.
    oversized.replace(fileSizeAt, 4, std::string("\x7f\xff\xff\xff", 4));
    std::string headerAboveFile = raw;
    // A file size of 5 is smaller than the 59 bytes of the header itself.
    headerAboveFile.replace(fileSizeAt, 4, std::string("\0\0\0\x05", 4));
    std::string hugeLzma = good;
    // The size in the LZMA header follows 5 property bytes and is little-endian, unlike the web
    // header: 00 00 00 50 is 0x50000000, or 1342177280.
    hugeLzma.replace(header + 5, 4, std::string("\x00\x00\x00\x50", 4));

    // The position in a refused entry is where its data starts. With one file that is 13 plus the
    // length of the name: 13 for the empty name, 17 for "../x". With two files named
    // "CustomAssetBundle-1" the directory takes 4 + 2 * 28 = 60 bytes, and the 3 bytes of the
    // first file put the second at 63.
    const ErrorCase cases[] = {
        { "5-byte body", ReplaceTail(good, header, std::string("\x5d\0\0\x80\0", 5)), "Invalid Vorna Web File (LZMA header to short, got 5, needed 13)." },
        { "props 0x67", ReplaceTail(good, header, std::string("\x67\0\0\x80\0\x03\0\0\0\0\0\0\0", 13)),
          "Invalid Vorna Web File (Couldn't Decode LZMA Header, Error 8, props: 6700008000)" },
        { "raw body one byte longer", raw + "!", "Bad file length." },
        { "raw body one byte shorter", raw.substr(0, raw.size() - 1), "Bad file length." },
        { "trailing bytes after the LZMA data", good + "garbage", "Invalid Vorna Web File (Decompression Failure)." },
        { "raw body above 1 GiB", oversized, "Invalid Vorna Web File (body of 2147483588 bytes, more than 1073741824)." },
        { "header above the file", headerAboveFile, "Invalid Vorna Web File (header of 59 bytes in a file of 5 bytes)." },
        { "LZMA body above 1 GiB", hugeLzma, "Invalid Vorna Web File (LZMA body of 1342177280 bytes, more than 1073741824)." },
        { "parent folder name", packed[2], "Invalid Vorna Web File (Directory entry '../x' at 17, 3 bytes, refused)." },
        { "absolute name", packed[3], "Invalid Vorna Web File (Directory entry '/abs/x' at 19, 3 bytes, refused)." },
        { "back-slash name", packed[4], "Invalid Vorna Web File (Directory entry 'a\\b' at 16, 3 bytes, refused)." },
        { "empty name", packed[5], "Invalid Vorna Web File (Directory entry '' at 13, 3 bytes, refused)." },
        { "dot-dot", packed[6], "Invalid Vorna Web File (Directory entry '..' at 15, 3 bytes, refused)." },
        { "__info", packed[7], "Invalid Vorna Web File (Directory entry '__info' at 19, 3 bytes, refused)." },
        { "__lock", packed[8], "Invalid Vorna Web File (Directory entry '__lock' at 19, 3 bytes, refused)." },
        { "repeated name", packed[9],
          "Invalid Vorna Web File (Directory entry 'CustomAssetBundle-1' at 63, 1 bytes, refused)." },
        { "a file of the player's data", packed[10],
          "Invalid Vorna Web File (Directory entry 'mainData' at 21, 3 bytes, refused)." },
        { "cut header", good.substr(0, 20), "Invalid Vorna Web File (Can't parse header)." },
    };
    // Names are refused whatever their place: each message gives the entry's start (after the directory).
    for (const ErrorCase& c : cases)
    {
        LogRecorder log;
        VornaWebStream* stream = DecodeContainer(c.container);
        EXPECT_TRUE(stream->HasError()) << c.what;
        EXPECT_EQ(stream->GetError(), c.error) << c.what;
        EXPECT_FALSE(stream->IsReady()) << c.what;
        stream->Release();
    }
    // Exact lists, so a file created under any of the refused names would show up. They are read
    // before the old bundle path returns.
    EXPECT_EQ(FolderNames(bundle.Path()), std::vector<std::string>{ "Data" });
    EXPECT_EQ(FolderNames(bundle / "Data"), std::vector<std::string>{ "mainData" });
    SetBundlePath(previousBundle);
}

TEST(VornaWebStream, FeedingAFailedStreamStopsAtTheNextChunk)
{
    // The loop below feeds three times the number of chunks one stream may hold. A feeder that
    // still waited for room after the failure would hang the test there.
    VornaWebStream* stream = new VornaWebStream(NULL, 0);
    stream->Retain();
    const std::string junk(VornaWebStream::kChunkSize, 'j');
    // The first chunk fails the header; the feeder must not wait for room that never comes.
    for (int i = 0; i < 3 * VornaWebStream::kMaxChunksPerStream; i++)
        stream->FeedData(reinterpret_cast<const UInt8*>(junk.data()), junk.size(), false);
    stream->FeedData(NULL, 0, true);
    stream->WaitForDecompression();
    EXPECT_EQ(stream->GetError(), "Invalid Vorna Web File (Can't parse header).");
    stream->Release();
}

TEST(VornaWebStream, AStreamReleasedMidwayStopsItsThread)
{
    const std::string container = PackContainer(TwoFiles());
    VornaWebStream* stream = new VornaWebStream(NULL, 0);
    stream->Retain();
    // Half of the data without an end mark, so the thread is either still decoding or waiting for
    // more when the stream is released.
    stream->FeedData(reinterpret_cast<const UInt8*>(container.data()), container.size() / 2, false);
    stream->Release();
    // Read directly after the only reference was dropped, so Release must not return before the
    // stream is gone.
    EXPECT_EQ(VornaWebStream::GetLiveCount(), 0);
}

TEST(VornaWebStream, TwentyStreamsAtOnce)
{
    const Files files = TwoFiles();
    const std::vector<std::string> packed = PackContainers({ { files, "" }, { files, "--raw" } });
    const std::string& compressed = packed[0];
    const std::string& raw = packed[1];
    std::vector<std::thread> threads;
    // Sized before the threads start, so each of them writes its own element and the vector does
    // not move under them. The index is captured by value because the loop goes on changing i.
    std::vector<VornaWebStream*> streams(20);
    for (int i = 0; i < 20; i++)
        threads.emplace_back([&, i] { streams[i] = DecodeContainer(i % 2 ? raw : compressed, 50000, unsigned(i)); });
    // The main thread's per-frame update meanwhile.
    for (int frame = 0; frame < 50; frame++)
        VornaWebStream::UpdateAll();
    for (std::thread& thread : threads)
        thread.join();
    for (VornaWebStream* stream : streams)
    {
        ExpectFiles(*stream, files);
        stream->Release();
    }
    EXPECT_EQ(VornaWebStream::GetLiveCount(), 0);
}
}
