/*
 * Drives the file stream classes directly, without a web stream around them. Bytes go in through
 * ProcessData, and the tests then read the error, the expected and processed sizes and the block
 * table. The LZMA samples come from the xz-files folder, while the dictionary test cuts its data
 * out of a packed container. An error is kept once it is set, and later input does not change the
 * result.
 */
#include "PlatformDependent/CommonWebPlugin/FileStream.h"

#include <gtest/gtest.h>

#include <string>

#include "Tests/PlatformDependent/CommonWebPlugin/WebStreamTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

namespace
{
std::string XzFile(const char* name)
{
    return ReadBinaryFile(TestSourceFolder() + "/Tests/PlatformDependent/CommonWebPlugin/xz-files/" + name);
}

TEST(CompressedFileStream, DecodesTheKnownSizeFilesAndRefusesTheBadOnes)
{
    struct Case
    {
        const char* file;
        bool good;
    };
    const Case cases[] = {
        { "good-known_size-with_eopm.lzma", true },
        { "good-known_size-without_eopm.lzma", true },
        { "bad-too_big_size-with_eopm.lzma", false },
        { "bad-too_small_size-without_eopm-1.lzma", false },
        { "bad-too_small_size-without_eopm-2.lzma", false },
        { "bad-too_small_size-without_eopm-3.lzma", false },
    };
    for (const Case& c : cases)
    {
        const std::string data = XzFile(c.file);
        // An empty read would make data.size() - 15 wrap around to a huge length, so the test
        // stops here.
        ASSERT_FALSE(data.empty()) << c.file;
        CompressedFileStreamMemory stream;
        // Fed in two pieces, across the end of the LZMA header.
        stream.ProcessData(reinterpret_cast<const UInt8*>(data.data()), 15);
        // The LZMA header takes 13 bytes, 5 of properties and 8 of size, so the first piece also
        // held 2 bytes of compressed data.
        stream.ProcessData(reinterpret_cast<const UInt8*>(data.data()) + 15, data.size() - 15);
        if (c.good)
        {
            EXPECT_EQ(stream.GetError(), "") << c.file;
            ASSERT_EQ(stream.GetProcessedSize(), 13u) << c.file;
            EXPECT_EQ(stream.GetExpectedSize(), 13u);
            // A hand-made entry without a name that covers all 13 bytes, so the decoded text can
            // be read through the same helper as real files.
            FileStream::FileEntry all = { "", 13, stream.GetBlockTable(), 0 };
            EXPECT_EQ(FileEntryBytes(all), "Hello\nWorld!\n") << c.file;
            // Read as a directory, "Hell" announces far more files than 13 bytes hold.
            EXPECT_FALSE(stream.ReadDirectoryFromBlocks(false));
        }
        else
            EXPECT_EQ(stream.GetError(), "Invalid Vorna Web File (Decompression Failure).") << c.file;
        // Called after a refusal as well as after a success.
        stream.Finish();
    }
}

TEST(CompressedFileStream, UnknownSizesAnnounceAllOnesAndAreRefused)
{
    for (const char* name : { "good-unknown_size-with_eopm.lzma", "bad-unknown_size-without_eopm.lzma" })
    {
        const std::string data = XzFile(name);
        CompressedFileStreamMemory stream;
        stream.ProcessData(reinterpret_cast<const UInt8*>(data.data()), data.size());
        // An LZMA header marks an unknown size with eight bytes of 0xff. The low four read as
        // 4294967295, which is above the limit of 1073741824, so the good and the bad file get the
        // same message.
        EXPECT_EQ(stream.GetExpectedSize(), 4294967295u) << name;
        EXPECT_EQ(stream.GetError(), "Invalid Vorna Web File (LZMA body of 4294967295 bytes, more than 1073741824).") << name;
    }
}

TEST(CompressedFileStream, HeaderErrorsNameTheirBytes)
{
    CompressedFileStreamMemory shortOne;
    // The literal contains zero bytes, so its length is passed by hand. These 5 bytes are the
    // properties alone, without the size.
    shortOne.ProcessData(reinterpret_cast<const UInt8*>("\x5d\0\0\x80\0"), 5);
    EXPECT_EQ(shortOne.GetError(), "Invalid Vorna Web File (LZMA header to short, got 5, needed 13).");

    CompressedFileStreamMemory badProps;
    const UInt8 props[13] = { 0x67, 0x00, 0x00, 0x80, 0x00, 13, 0, 0, 0, 0, 0, 0, 0 };
    badProps.ProcessData(props, sizeof(props));
    // The message prints the five property bytes in hexadecimal, without the size bytes after
    // them.
    EXPECT_EQ(badProps.GetError(), "Invalid Vorna Web File (Couldn't Decode LZMA Header, Error 8, props: 6700008000)");
    // Nothing further happens once an error is set.
    badProps.ProcessData(props, sizeof(props));
    EXPECT_EQ(badProps.GetProcessedSize(), 0u);
}

TEST(CompressedFileStream, TheHighSizeWordIsIgnored)
{
    std::string data = XzFile("good-known_size-with_eopm.lzma");
    // The size field is little-endian in bytes 5 to 12, so byte 9 is the lowest of the high word.
    // Taken as 64 bits it would now announce 4294967296 + 13 bytes, yet 13 are expected.
    data[9] = '\x01';
    CompressedFileStreamMemory stream;
    stream.ProcessData(reinterpret_cast<const UInt8*>(data.data()), data.size());
    EXPECT_EQ(stream.GetError(), "");
    EXPECT_EQ(stream.GetProcessedSize(), 13u);
}

TEST(CompressedFileStream, TwoDecodersAtOnceShareNoDictionary)
{
    const std::string body = PackContainer({ { "CustomAssetBundle-1", std::string(5000, 'a') } });
    // Cuts off the web header by searching for the first LZMA property bytes. The explicit length
    // 5 keeps the zeros in the search text.
    const std::string lzma = body.substr(body.find(std::string("\x5d\0\0\x80\0", 5)));
    // The counters are static and other tests may have moved them, so only differences are
    // checked.
    const int loans = CompressedFileStream::GetKeptDictionaryLoanCount();
    const int others = CompressedFileStream::GetOtherDictionaryAllocationCount();
    {
        CompressedFileStreamMemory first, second;
        // 20 bytes pass the 13-byte header but do not finish the body, so both decoders hold a
        // dictionary at once. The first borrows the kept one and the second has to allocate its
        // own.
        first.ProcessData(reinterpret_cast<const UInt8*>(lzma.data()), 20);
        second.ProcessData(reinterpret_cast<const UInt8*>(lzma.data()), 20);
        EXPECT_EQ(CompressedFileStream::GetKeptDictionaryLoanCount(), loans + 1);
        EXPECT_EQ(CompressedFileStream::GetOtherDictionaryAllocationCount(), others + 1);
        first.Finish();
        second.Finish();
    }
    CompressedFileStreamMemory third;
    third.ProcessData(reinterpret_cast<const UInt8*>(lzma.data()), lzma.size());
    EXPECT_EQ(third.GetError(), "");
    // The kept dictionary was given back by the first decoder's Finish, so the third can borrow it
    // again, which makes two loans in all.
    EXPECT_EQ(CompressedFileStream::GetKeptDictionaryLoanCount(), loans + 2);
    third.Finish();
}

TEST(UncompressedFileStream, BytesBeyondTheExpectedSizeAreLoggedAndDropped)
{
    LogRecorder log;
    UncompressedFileStream stream;
    stream.SetExpectedSize(10);
    stream.ProcessData(reinterpret_cast<const UInt8*>("0123456789"), 10);
    stream.ProcessData(reinterpret_cast<const UInt8*>("X"), 1);
    // The extra byte still counts as processed, 10 + 1 = 11. The first call met the size exactly
    // and logged nothing, hence a single message.
    EXPECT_EQ(stream.GetProcessedSize(), 11u);
    EXPECT_EQ(log.Count("Processing more than expected, 11 < 10"), 1u);
}
}
