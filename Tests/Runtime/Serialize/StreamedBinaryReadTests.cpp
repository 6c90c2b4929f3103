/*
 * Feeds byte buffers to the binary reader and checks the values, the final position and the logged
 * messages. Whole objects go through a write and read round trip, while small hand-made buffers
 * pin down single rules: little-endian numbers, arrays as a count followed by data, and padding to
 * four bytes. Damaged input must give zeros or empty containers plus a log entry. The resource
 * image tests set an active image on the transfer, which makes the next array come from that image
 * by size and offset. That setting lasts for one array, so it is made again before each use.
 */
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Serialize/ResourceImage.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Tests/Runtime/BaseClasses/ObjectTestSupport.h"
#include "Tests/Runtime/Serialize/SerializeTestSupport.h"
#include "Tests/Runtime/Serialize/TestSerializableObjects.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"
#include "Tests/Runtime/Utilities/TempFolder.h"

namespace
{
// Must match the logged text exactly, including MemoryStream, the name under which in-memory reads
// are reported.
const char* const kCorrupted = "The file 'MemoryStream' is corrupted! Remove it and launch vorna again!\n[Position out of bounds!]";

class StreamReadFixture : public ::testing::Test
{
protected:
    // Runs before each test body, because Create looks the class up by its ID and needs it
    // registered.
    void SetUp() override { InitializeSerializeTestClasses(); }

    static Everything* Create()
    {
        // The cast has no type check of its own; it holds because the ID passed in is that of
        // Everything.
        return static_cast<Everything*>(Object::CreateObjectByClassID(Everything::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    }
};

TEST_F(StreamReadFixture, EveryFieldReadsBackWhatWasWritten)
{
    ScopedObject<Everything> source(Create());
    ScopedObject<Everything> target(Create());
    source->Fill(-20, 30);
    dynamic_array<UInt8> bytes(kMemSerialization);
    SerializeObjectToBytes(*source, bytes);
    LogRecorder log;
    DeserializeObjectFromBytes(*target, bytes);
    // A matching round trip must also be silent, so a recovered read error would still fail here.
    EXPECT_EQ(0u, log.Size());
    EXPECT_TRUE(source->SameFields(*target));
    // The last field is a block of seven bytes, so this holds only if one zero byte is added after
    // it.
    EXPECT_EQ(0u, bytes.size() % 4);
}

TEST_F(StreamReadFixture, ReadingPastTheEndReportsAndGivesZeros)
{
    // A nonzero start value shows that a failed read overwrites the target with 0 and doesn't
    // leave it alone.
    int value = 1234;
    std::string text = "kept";
    {
        LogRecorder log;
        // The failed read does not move the position.
        EXPECT_EQ(0u, ReadField(value, Bytes({ 7, 0 })));
        EXPECT_EQ(0, value);
        EXPECT_LE(1u, log.Count(kCorrupted));
    }

    ScopedObject<Everything> source(Create());
    ScopedObject<Everything> target(Create());
    source->Fill(-20, 30);
    dynamic_array<UInt8> bytes(kMemSerialization);
    SerializeObjectToBytes(*source, bytes);
    // Cut inside the matrix: everything after it reads as zeros.
    size_t cut = 300;
    ASSERT_LT(cut, bytes.size());
    dynamic_array<UInt8> truncated(kMemSerialization);
    truncated.assign(bytes.data(), bytes.data() + cut);
    LogRecorder log;
    DeserializeObjectFromBytes(*target, truncated);
    EXPECT_EQ(1u, log.Count("Error while reading serialized data."));
    EXPECT_LE(1u, log.Count(kCorrupted));
    // At least five fields are cut or lost here (matrix, bounds, mask, inners, typeless), so the
    // upper limit shows that the message isn't repeated for each one.
    EXPECT_LE(log.Count(kCorrupted), 3u);
    // The string lies before the cut and keeps its value; the checks below concern fields behind
    // it.
    EXPECT_EQ("hello", target->m_String);
    EXPECT_EQ(0u, target->m_Mask.m_Bits);
    EXPECT_TRUE(target->m_Bounds == AABB());
    EXPECT_TRUE(target->m_Inners.empty());
    EXPECT_TRUE(target->m_Typeless.empty());
}

TEST_F(StreamReadFixture, ImpossibleArraySizesLeaveTheContainerEmpty)
{
    // The counts are 0xFFFFFFFF, which is -1 when signed, then 0x10000000 (268435456), and 5 with
    // just four bytes left. The last one catches a check that is off by one.
    struct { std::vector<int> bytes; } cases[] = {
        { { 0xFF, 0xFF, 0xFF, 0xFF, 'a', 'b', 0, 0 } },
        { { 0x00, 0x00, 0x00, 0x10, 'a', 'b', 0, 0 } },
        { { 5, 0, 0, 0, 'a', 'b', 'c', 'd' } },
    };
    for (auto& c : cases)
    {
        dynamic_array<UInt8> bytes(kMemSerialization);
        for (int b : c.bytes)
            bytes.push_back((UInt8)b);
        LogRecorder log;
        std::string text = "before";
        ReadField(text, bytes);
        EXPECT_EQ("", text);
        EXPECT_LE(1u, log.Count(kCorrupted));

        // Starts with three elements so that an untouched vector would be noticed. For points the
        // count is multiplied by 12, so 5 would need 60 bytes.
        std::vector<Vector3f> points(3);
        ReadField(points, bytes);
        EXPECT_TRUE(points.empty());
    }
    // Twelve-byte records: a count that fits as bytes but not as records is refused too.
    std::vector<Vector3f> points;
    LogRecorder log;
    // Two points need 24 bytes but 12 follow. The count 2 would pass if it were compared with the
    // remaining bytes directly.
    ReadField(points, Bytes({ 2, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 }));
    EXPECT_TRUE(points.empty());
    EXPECT_LE(1u, log.Count(kCorrupted));
}

TEST_F(StreamReadFixture, ReferencesReadTheirFileIDAsInstanceIDUnlessReadFromAFile)
{
    PPtr<Object> reference;
    // The first word is -12 in little-endian two's complement. Without the file flag it becomes
    // the instance ID, and the 9 in the second word has no effect.
    ReadField(reference, Bytes({ 0xF4, 0xFF, 0xFF, 0xFF, 9, 0, 0, 0 }));
    EXPECT_EQ(-12, reference.GetInstanceID());

    FakePersistentManager persistentManager;
    // File 1, object 7 maps to instance 40. With the file flag the two words are looked up as this
    // pair.
    persistentManager.fileRefs[std::make_pair(1, 7)] = 40;
    ReadField(reference, Bytes({ 1, 0, 0, 0, 7, 0, 0, 0 }), kReadWriteFromSerializedFile);
    EXPECT_EQ(40, reference.GetInstanceID());
    // A zero in the second word gives the null reference, even though the file index is 1.
    ReadField(reference, Bytes({ 1, 0, 0, 0, 0, 0, 0, 0 }), kReadWriteFromSerializedFile);
    EXPECT_EQ(0, reference.GetInstanceID());

    CachedPPtr<Object> cached;
    ReadField(cached, Bytes({ 1, 0, 0, 0, 7, 0, 0, 0 }), kReadWriteFromSerializedFile);
    // The same eight bytes give 40 in a PPtr, but the raw word here is one higher, so it can't be
    // used as an instance ID directly.
    EXPECT_EQ(41u, cached.GetRawWord());
}

TEST_F(StreamReadFixture, TypelessBlocks)
{
    // Size 0: nothing follows and the position is not aligned.
    {
        dynamic_array<UInt8> bytes = Bytes({ 0, 0, 0, 0, 0x55 });
        MemoryCacheReader cache(bytes);
        StreamReadTransfer transfer;
        transfer.GetCachedReader().BeginReading(cache, 0, bytes.size());
        UInt8 first = 0;
        transfer.Transfer(first, "first");
        transfer.Align();
        // Starts at -1 so that the 0 checked below must have been put there by the call.
        SInt32 size = -1;
        transfer.TransferTypelessSize(size, "block");
        EXPECT_EQ(0, size);
        transfer.TransferTypelessBytes(size, nullptr);
        UInt8 after = 0;
        transfer.Transfer(after, "after");
        EXPECT_EQ(0x55, after);
        transfer.GetCachedReader().EndReading();
    }
    // Skipped bytes are aligned past.
    {
        dynamic_array<UInt8> bytes = Bytes({ 3, 0, 0, 0, 1, 2, 3, 0, 0x66 });
        MemoryCacheReader cache(bytes);
        StreamReadTransfer transfer;
        transfer.GetCachedReader().BeginReading(cache, 0, bytes.size());
        SInt32 size = 0;
        transfer.TransferTypelessSize(size, "block");
        // A null destination skips the data. The three bytes end at offset 7, alignment moves on
        // to 8, and the next read finds 0x66.
        transfer.TransferTypelessBytes(size, nullptr);
        UInt8 after = 0;
        transfer.Transfer(after, "after");
        EXPECT_EQ(0x66, after);
        transfer.GetCachedReader().EndReading();
    }
}

// Adds real files on disk to the reader fixture, since a ResourceImage is opened by path.
class ResourceImageFixture : public StreamReadFixture
{
protected:
    TempFolder folder;
    std::string WriteImage(const std::string& name, const std::vector<UInt8>& bytes)
    {
        std::string path = folder / name;
        WriteBytesToFile(bytes.data(), bytes.size(), path);
        return path;
    }
};

TEST_F(ResourceImageFixture, ByteArraysPointIntoTheActiveImageWithoutOwningIt)
{
    ResourceImage image(WriteImage("data.res", { 10, 11, 12, 13, 14, 15, 16, 17 }), false);
    ASSERT_EQ(8u, image.GetSize());
    // Two records of size 3 and offset 2, in that order, then an ordinary array with count 5, five
    // characters and three padding bytes.
    dynamic_array<UInt8> bytes = Bytes({ 3, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0, 5, 0, 0, 0, 'x', 'y', 'z', 'w', 'v', 0, 0, 0 });
    MemoryCacheReader cache(bytes);
    StreamReadTransfer transfer;
    // The second slot is the one returned for kResourceImageGroupDefault; the streamed test below
    // uses the third.
    transfer.SetResourceImages(nullptr, &image, nullptr);
    transfer.GetCachedReader().BeginReading(cache, 0, bytes.size());

    dynamic_array<UInt8> pointing(kMemSerialization);
    transfer.SetActiveResourceImage(transfer.GetResourceImage(kResourceImageGroupDefault));
    transfer.Transfer(pointing, "data");
    EXPECT_EQ(image.GetData() + 2, pointing.data());
    EXPECT_EQ(3u, pointing.size());
    // The array borrows memory from the image, so the image has to outlive it. Here it does,
    // because locals are destroyed in reverse order of declaration.
    EXPECT_FALSE(pointing.owns_data());
    EXPECT_EQ(nullptr, transfer.GetActiveResourceImage());

    std::string copied;
    // The previous transfer reset the active image, so it has to be set again for the second
    // record.
    transfer.SetActiveResourceImage(&image);
    transfer.Transfer(copied, "text");
    // Offsets 2 to 4 of the image hold 12, 13 and 14. A std::string can't borrow memory, so it
    // gets a copy.
    EXPECT_EQ(std::string("\x0C\x0D\x0E", 3), copied);

    // Without an active image the next array is read from the object's own bytes.
    std::string inline_;
    transfer.Transfer(inline_, "inline");
    EXPECT_EQ("xyzwv", inline_);
    transfer.GetCachedReader().EndReading();
}

TEST_F(ResourceImageFixture, AnArrayOutsideTheImageIsReportedAndEmpty)
{
    ResourceImage image(WriteImage("small.res", { 1, 2, 3, 4 }), false);
    // Size 4 at offset 2 would end at byte 6 of a four-byte image. Size and offset are each within
    // range; only their sum is not.
    dynamic_array<UInt8> bytes = Bytes({ 4, 0, 0, 0, 2, 0, 0, 0 });
    MemoryCacheReader cache(bytes);
    StreamReadTransfer transfer;
    transfer.GetCachedReader().BeginReading(cache, 0, bytes.size());
    transfer.SetActiveResourceImage(&image);
    LogRecorder log;
    // The old element must go as well, so a failed read can't pass for earlier data.
    std::vector<UInt8> data = { 1 };
    transfer.Transfer(data, "data");
    EXPECT_TRUE(data.empty());
    EXPECT_EQ(1u, log.Count("Resource image for 'MemoryStream' couldn't be loaded!"));
    EXPECT_EQ(nullptr, transfer.GetResourceImageData(0, 1));
    transfer.GetCachedReader().EndReading();
}

TEST_F(ResourceImageFixture, StreamedResourcesGiveOffsetSizeAndPath)
{
    std::string path = WriteImage("clip.resS", { 0, 0, 0, 0 });
    // Opened as streamed, the image has no bytes in memory and serves to supply the path.
    ResourceImage streamed(path, true);
    EXPECT_TRUE(streamed.IsStreamed());
    EXPECT_EQ(nullptr, streamed.GetData());
    // Size 100 at offset 24 lies well past the four-byte file, yet both numbers are handed on as
    // stored.
    dynamic_array<UInt8> bytes = Bytes({ 100, 0, 0, 0, 24, 0, 0, 0 });
    MemoryCacheReader cache(bytes);
    StreamReadTransfer transfer;
    transfer.SetResourceImages(nullptr, nullptr, &streamed);
    transfer.GetCachedReader().BeginReading(cache, 0, bytes.size());
    StreamedResourceRef resource;
    // With no active image the call returns false and consumes nothing. The final position of 8
    // proves it, as the second call alone accounts for two four-byte words.
    EXPECT_FALSE(transfer.TransferStreamedResource(resource));
    transfer.SetActiveResourceImage(transfer.GetResourceImage(kResourceImageGroupStreamed));
    EXPECT_TRUE(transfer.TransferStreamedResource(resource));
    EXPECT_EQ(100u, resource.size);
    EXPECT_EQ(24u, resource.offset);
    EXPECT_EQ(path, resource.path);
    EXPECT_EQ(nullptr, transfer.GetActiveResourceImage());
    EXPECT_EQ(8u, transfer.GetCachedReader().EndReading());
}

// Random bytes and damaged serializations of a class with every field form: the read always ends
// and never touches memory outside the buffer.
TEST_F(StreamReadFixture, FuzzedBytesNeverCrashTheReader)
{
    ScopedObject<Everything> source(Create());
    ScopedObject<Everything> target(Create());
    source->Fill(-20, 30);
    dynamic_array<UInt8> valid(kMemSerialization);
    SerializeObjectToBytes(*source, valid);

    // The fixed seed makes the sequence repeatable, so a failing iteration can be run again.
    std::mt19937 random(1234);
    LogRecorder log;
    for (int iteration = 0; iteration < 1500; iteration++)
    {
        dynamic_array<UInt8> bytes(kMemSerialization);
        // Kind 0 is pure noise of 0 to 599 bytes, kind 1 a valid object with up to eight bytes
        // overwritten, and kind 2 the same but cut short. Starting from valid bytes lets the
        // damage reach later fields.
        int kind = iteration % 3;
        if (kind == 0)
        {
            size_t size = random() % 600;
            for (size_t i = 0; i < size; i++)
                bytes.push_back((UInt8)random());
        }
        else
        {
            bytes = valid;
            int flips = 1 + random() % 8;
            for (int i = 0; i < flips; i++)
                bytes[random() % bytes.size()] = (UInt8)random();
            // The remainder is below the current size, so this shortens the buffer, possibly to
            // nothing.
            if (kind == 2)
                bytes.resize_uninitialized(random() % bytes.size());
        }
        DeserializeObjectFromBytes(*target, bytes);
        // One element takes one byte, so neither container can exceed the input. The target is
        // reused, so contents left over from a longer earlier input could break this too.
        ASSERT_LE(target->m_String.size(), bytes.size());
        ASSERT_LE(target->m_Typeless.size(), bytes.size());
    }
}
} // namespace

TEST_F(StreamReadFixture, StoredBoolBytesBecomeValidBools)
{
    for (int stored : {0, 1, 2, 0x80, 0xFF})
    {
        // Starts as the opposite of the expected result, so a read that does nothing fails for
        // each stored byte.
        bool value = stored == 0;
        ReadField(value, Bytes({stored}));
        // The byte is copied out because comparing the bool itself could hide a stored value such
        // as 2.
        UInt8 raw;
        memcpy(&raw, &value, 1);
        EXPECT_EQ(stored != 0 ? 1 : 0, raw) << "stored byte " << stored;
    }

    dynamic_array<bool> flags(kMemSerialization);
    // Count 3 followed by 0, 7 and 1: array elements are normalised like single values, so the 7
    // must come out as 1.
    ReadField(flags, Bytes({3, 0, 0, 0, 0, 7, 1}));
    ASSERT_EQ(3u, flags.size());
    EXPECT_EQ(std::vector<int>({0, 1, 1}), std::vector<int>({(int)flags[0], (int)flags[1], (int)flags[2]}));
}
