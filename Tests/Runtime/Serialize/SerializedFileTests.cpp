/*
 * Implements the shared test classes and checks how a SerializedFile opens a file and reads its
 * objects. Most tests describe a file as SerializedFileContents, turn it into bytes, damage or
 * vary some of them, open the result from a temporary file or from memory blocks, and then compare
 * tables, objects and log messages. The classes must be registered before an object is read, which
 * the fixture's SetUp takes care of. The awake log and the two probes are process-wide state, so
 * entries and callbacks last from one test to the next until a test resets them.
 */
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Serialize/CachedReader.h"
#include "Runtime/Serialize/SerializedFile.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Tests/Runtime/BaseClasses/ObjectTestSupport.h"
#include "Tests/Runtime/Serialize/SerializedFileTestSupport.h"
#include "Tests/Runtime/Serialize/TestSerializableObjects.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"
#include "Tests/Runtime/Utilities/TempFolder.h"

// The shared test classes of the serialized-file tests.

SerializedTestAsset::SerializedTestAsset(MemLabelId label, ObjectCreationMode mode)
    : NamedObject(label, mode), m_Value(0), m_ImageGroup(-1), m_Bytes(kMemSerialization), m_RefSeenOnLoadingThread(nullptr),
      m_ReadFlags(0), m_ThreadAwoken(false)
{
}

// Logs first and calls the probe second, so a probe already finds this object's own awake as the
// last entry of the log.
void SerializedTestAsset::AwakeAfterLoad(int mode)
{
    AwakeLog().push_back(std::make_pair(GetInstanceID(), mode));
    if (AwakeProbe())
        AwakeProbe()(*this);
}

// Returns a reference to a function-local static, so a test sets or clears the probe by assigning
// to the result. It starts empty, and an empty std::function tests as false, which is how callers
// know to skip it.
std::function<void(SerializedTestAsset&)>& SerializedTestAsset::AwakeProbe()
{
    static std::function<void(SerializedTestAsset&)> s_Probe;
    return s_Probe;
}

void SerializedTestAsset::ThreadAwake()
{
    m_ThreadAwoken = true;
}

// The field order here is the stream layout and has to match TestAssetBytes. For the name "first"
// and the bytes 1, 2, 3: length 4 + name 5 + padding 3 = 12, then value, file ID, path ID and
// image group bring it to 28, the byte count to 32, the bytes to 35, and the final padding to 36.
template<class TransferFunction>
void SerializedTestAsset::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_Value, "m_Value");
    transfer.Transfer(m_Ref, "m_Ref");
    // The branch is discarded at compile time for the other transfer types, so these need not
    // offer the calls that a stream read makes here.
    if constexpr (std::is_same<TransferFunction, StreamReadTransfer>::value)
        m_ReadFlags = transfer.GetFlags();
    if constexpr (std::is_same<TransferFunction, StreamReadTransfer>::value)
    {
        // An instance ID of 0 is a null reference and has nothing to look up. In a read that isn't
        // threaded the member keeps its earlier value, which is null after construction.
        if (transfer.IsThreadedSerialization() && m_Ref.GetInstanceID() != 0)
            m_RefSeenOnLoadingThread = Object::InstanceIDToObjectThreadSafe(m_Ref.GetInstanceID());
    }
    // Must come before m_Bytes: the group just read decides which resource image becomes active
    // for the bytes.
    transfer.Transfer(m_ImageGroup, "m_ImageGroup");
    if constexpr (std::is_same<TransferFunction, StreamReadTransfer>::value)
    {
        if (m_ImageGroup == kResourceImageGroupStreamed)
        {
            // The streamed group first tries to take a reference into the image. On success the
            // stream holds no byte array to read, so the method returns early; on failure it goes
            // on to m_Bytes with the image still active.
            transfer.SetActiveResourceImage(transfer.GetResourceImage(m_ImageGroup));
            if (transfer.TransferStreamedResource(m_Streamed))
            {
                // The early return skips the probe call at the end of the method, so the probe has
                // to run here as well.
                if (SerializedTestAsset::ReadProbe())
                    SerializedTestAsset::ReadProbe()(*this, transfer);
                return;
            }
        }
        else if (m_ImageGroup >= 0)
            transfer.SetActiveResourceImage(transfer.GetResourceImage(m_ImageGroup));
    }
    // With a negative group, such as the default -1, no image has been made active by this method,
    // and the count and bytes follow in the object's own data.
    transfer.Transfer(m_Bytes, "m_Bytes");
    if constexpr (std::is_same<TransferFunction, StreamReadTransfer>::value)
    {
        if (SerializedTestAsset::ReadProbe())
            SerializedTestAsset::ReadProbe()(*this, transfer);
    }
}

// Works like AwakeProbe, but also hands over the transfer, so a test can query the read while it
// is still under way.
std::function<void(SerializedTestAsset&, StreamReadTransfer&)>& SerializedTestAsset::ReadProbe()
{
    static std::function<void(SerializedTestAsset&, StreamReadTransfer&)> s_Probe;
    return s_Probe;
}

IMPLEMENT_CLASS(SerializedTestAsset)
IMPLEMENT_OBJECT_SERIALIZE(SerializedTestAsset)

void AwakeTestComponent::AwakeAfterLoad(int mode)
{
    AwakeLog().push_back(std::make_pair(GetInstanceID(), mode));
}

void Rigidbody::AwakeAfterLoad(int mode)
{
    AwakeLog().push_back(std::make_pair(GetInstanceID(), mode));
}

void MonoBehaviour::AwakeAfterLoad(int mode)
{
    AwakeLog().push_back(std::make_pair(GetInstanceID(), mode));
}

void TerrainData::AwakeAfterLoad(int mode)
{
    AwakeLog().push_back(std::make_pair(GetInstanceID(), mode));
}

IMPLEMENT_CLASS(AwakeTestComponent)
IMPLEMENT_CLASS(Rigidbody)
IMPLEMENT_CLASS(MonoBehaviour)
IMPLEMENT_CLASS(TerrainData)

std::vector<std::pair<SInt32, int> >& AwakeLog()
{
    static std::vector<std::pair<SInt32, int> > s_Log;
    return s_Log;
}

// Every test's SetUp calls this, but the body runs once per process: the static flag turns later
// calls into no-ops.
void InitializeSerializedFileTestClasses()
{
    static bool s_Done = false;
    if (s_Done)
        return;
    s_Done = true;
    InitializeSerializeTestClasses();
    // Pairs each class ID with its registration function. The ID is needed separately so the loop
    // can ask whether the class is known before calling the function.
    const std::pair<int, int (*)()> classes[] = {
        { 202, &RegisterClass_Everything }, { 1, &RegisterClass_GameObject },   { 2, &RegisterClass_Component },
        { 203, &RegisterClass_SerializedTestAsset }, { 205, &RegisterClass_AwakeTestComponent },
        { 54, &RegisterClass_Rigidbody },    { 114, &RegisterClass_MonoBehaviour }, { 156, &RegisterClass_TerrainData },
    };
    for (const auto& entry : classes)
    {
        // Other test suites in the same process may have registered some of these classes already.
        // Checking for existing RTTI keeps a class from being registered twice.
        if (Object::ClassIDToRTTI(entry.first) == nullptr)
            entry.second();
    }
    // Has to follow the loop, so that the rebuilt registry includes the classes just added.
    Object::InitializeAllClasses();
}

namespace
{
// Closes the general failure message. Tests join it to the file path for the full text, or count
// it alone when the path doesn't matter.
const char* const kCorruptedSuffix = "' because it is corrupted.";

// The common starting point of most tests. Path IDs 1, 2 and 3 hold the values 11, 22 and 33, that
// is 11 times the path ID, which some tests rely on. Asset 2 refers to asset 1 with file ID 0, and
// asset 3 carries file ID 1 beside the single external file.
SerializedFileContents ThreeAssets()
{
    SerializedFileContents contents;
    TestAssetData a;
    a.name = "first";
    a.value = 11;
    a.bytes = { 1, 2, 3 };
    TestAssetData b;
    b.name = "second";
    b.value = 22;
    b.refPathID = 1;
    TestAssetData c;
    c.name = "third";
    c.value = 33;
    c.refFileID = 1;
    c.refPathID = 7;
    contents.objects = { TestAssetObject(1, a), TestAssetObject(2, b), TestAssetObject(3, c) };
    contents.externals = { ExternalTo("sharedassets0.assets") };
    return contents;
}

// Overwrites four bytes, lowest first, as the object records store their fields. The caller must
// keep offset + 4 within the vector, as nothing grows here.
void PatchLittleEndian(std::vector<UInt8>& bytes, size_t offset, UInt32 value)
{
    for (int i = 0; i < 4; i++)
        bytes[offset + i] = (UInt8)(value >> (8 * i));
}

// The header's 32-bit fields are stored highest byte first, whatever the byte order of the
// metadata: a version of 10 becomes 00 00 00 0A.
void PatchBigEndian(std::vector<UInt8>& bytes, size_t offset, UInt32 value)
{
    for (int i = 0; i < 4; i++)
        bytes[offset + i] = (UInt8)(value >> (24 - 8 * i));
}

// Gives each test a fresh folder, path and file. OpenAs writes to the same path on each call, so a
// test that opens several files replaces the earlier contents on disk; the Open overloads do the
// same with m_File.
class SerializedFileTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeSerializedFileTestClasses();
        m_Path = m_Folder / "level0";
    }

    // Writes the bytes and opens them as the given file.
    bool OpenAs(SerializedFile& file, const std::vector<UInt8>& bytes, UInt32 options = 0)
    {
        // An empty vector may return a null data pointer, so the zero-length case passes a valid
        // pointer to an empty string instead.
        EXPECT_TRUE(WriteBytesToFile(bytes.empty() ? "" : (const void*)bytes.data(), bytes.size(), m_Path));
        return file.OpenFile(m_Path, nullptr, kSerializedFileCacheBlockSize, kSerializedFileCachedBlocks, options, 0);
    }
    bool Open(const std::vector<UInt8>& bytes, UInt32 options = 0) { return OpenAs(m_File, bytes, options); }
    bool Open(const SerializedFileContents& contents, UInt32 options = 0) { return Open(WriteSerializedFile(contents), options); }

    // Reads from m_File as a persistent object and returns null when nothing was created. A
    // created object is handed to a holder in m_Objects, so callers use the pointer without owning
    // it.
    Object* Read(SInt32 pathID, ObjectCreationMode mode = CreateAndRegister)
    {
        Object* object = nullptr;
        m_File.ReadObject(pathID, 0, mode, true, &object);
        if (object != nullptr)
            m_Objects.emplace_back(new ScopedObject<Object>(object));
        return object;
    }

    // Members are destroyed in reverse order: first the object holders, then the file, and the
    // folder last. Moving the folder down would end it while the file may still be open.
    TempFolder m_Folder;
    std::string m_Path;
    SerializedFile m_File;
    std::vector<std::unique_ptr<ScopedObject<Object> > > m_Objects;
};

TEST_F(SerializedFileTests, AValidFileGivesItsTablesAndObjects)
{
    SerializedFileContents contents = ThreeAssets();
    contents.objects[0].destroyed = 0;
    // Class 999 isn't registered. The record still counts in the object table and in LastPathID,
    // but CollectLoadablePathIDs leaves path ID 9 out.
    SerializedFileObject unregistered = TestAssetObject(9, TestAssetData());
    unregistered.classID = 999;
    contents.objects.push_back(unregistered);
    LogRecorder log;
    ASSERT_TRUE(Open(contents));
    EXPECT_EQ(0u, log.Size());
    EXPECT_EQ(9, m_File.GetTargetPlatform());
    EXPECT_EQ(SerializedFile::kSerializedFileOption, m_File.GetOptions());
    ASSERT_EQ(4u, m_File.GetObjectTable().size());
    EXPECT_EQ(9, m_File.LastPathID());
    EXPECT_EQ(203, m_File.ClassIDOfObject(2));
    // The table holds path IDs 1, 2, 3 and 9, so 4 is unknown and gives -1 rather than a class ID.
    EXPECT_EQ(-1, m_File.ClassIDOfObject(4));
    // Object starts are absolute and 4-byte aligned.
    for (const auto& entry : m_File.GetObjectTable())
        EXPECT_EQ(0, entry.second.byteStart % 4);
    std::vector<SInt32> loadable;
    m_File.CollectLoadablePathIDs(loadable);
    EXPECT_EQ((std::vector<SInt32>{ 1, 2, 3 }), loadable);
    ASSERT_EQ(1u, m_File.GetExternalCount());
    EXPECT_EQ("sharedassets0.assets", m_File.ExternalAt(0).pathName);

    SerializedTestAsset* first = static_cast<SerializedTestAsset*>(Read(1));
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(std::string("first"), first->GetName());
    EXPECT_EQ(11, first->m_Value);
    ASSERT_EQ(3u, first->m_Bytes.size());
    EXPECT_EQ(3, first->m_Bytes[2]);
    EXPECT_TRUE(first->IsPersistent());
    EXPECT_EQ(first, Object::InstanceIDToObjectNoLock(first->GetInstanceID()));
    EXPECT_EQ(0u, log.Size());
}

TEST_F(SerializedFileTests, AFileOf19BytesOrLessFailsSilently)
{
    // Covers an empty source, a single byte, and 19 bytes, one short of the 20 that the header
    // takes.
    for (size_t length : { 0, 1, 19 })
    {
        LogRecorder log;
        EXPECT_FALSE(Open(std::vector<UInt8>(length, 0))) << length;
        EXPECT_EQ(0u, log.Size());
    }
}

TEST_F(SerializedFileTests, HeaderChecksFailSilently)
{
    // One valid file serves as the base, and each case changes a single header field of a copy. A
    // refusal can therefore be traced to that field.
    const std::vector<UInt8> good = WriteSerializedFile(ThreeAssets());
    struct Case
    {
        const char* what;
        size_t offset;
        UInt32 value;
    } cases[] = {
        { "metadata size -1", 0, 0xFFFFFFFFu },
        { "version 1", 8, 1 },
        { "version 10", 8, 10 },
        { "file size beyond the source", 4, (UInt32)good.size() + 1 },
        { "data offset beyond the file", 12, (UInt32)good.size() + 1 },
        { "metadata beyond the file", 0, (UInt32)good.size() - 19 },
        { "huge metadata", 0, 0xFFFFFFF0u },
    };
    // Two values sit on an edge. A 20-byte header plus size - 19 bytes of metadata ends one byte
    // past the file. For 0xFFFFFFF0, adding 20 in 32 bits would wrap round to 4 and look small, so
    // the check has to hold for the true sum.
    for (const Case& c : cases)
    {
        std::vector<UInt8> bytes = good;
        PatchBigEndian(bytes, c.offset, c.value);
        LogRecorder log;
        SerializedFile file;
        EXPECT_FALSE(OpenAs(file, bytes)) << c.what;
        EXPECT_EQ(0u, log.Size()) << c.what;
    }
    std::vector<UInt8> bytes = good;
    // Offset 16 is a single byte after the four 32-bit fields, so it is set directly instead of
    // through the patch helper.
    bytes[16] = 2;
    LogRecorder log;
    EXPECT_FALSE(Open(bytes));
    EXPECT_EQ(0u, log.Size());
}

TEST_F(SerializedFileTests, AnotherEngineVersionIsRefusedWithTwoMessages)
{
    SerializedFileContents contents = ThreeAssets();
    contents.engineVersion = "3.5.7f5";
    LogRecorder log;
    EXPECT_FALSE(Open(contents));
    // The order matters: the specific reason is logged first and the general corruption message
    // second.
    std::vector<LogRecorder::Entry> entries = log.Entries();
    ASSERT_EQ(2u, entries.size());
    EXPECT_EQ("Invalid serialized file version. File: \"" + m_Path + "\". Expected version: 3.5.7f6. Actual version: 3.5.7f5.",
              entries[0].message);
    EXPECT_EQ("Failed to read file '" + m_Path + kCorruptedSuffix, entries[1].message);
    EXPECT_EQ(LogType_Error, entries[1].type);
    // A refused file must not offer objects, even though its records were well formed.
    EXPECT_TRUE(m_File.GetObjectTable().empty());
}

// An exact match opens, while a shortened or empty version is refused. A version followed by a
// newline and 1 opens whatever stands before it, but a 2 or a further newline doesn't. A foreign
// version also passes when the file has type trees, is opened as built-in resources, or holds no
// objects.
TEST_F(SerializedFileTests, TheVersionCheckFollowsItsRules)
{
    struct Case
    {
        std::string version;
        SInt32 typeTrees;
        UInt32 options;
        bool withObjects;
        bool opens;
    } cases[] = {
        { "3.5.7f6", 0, 0, true, true },
        { "3.5.7", 0, 0, true, false },
        { "", 0, 0, true, false },
        { "anything\n1", 0, 0, true, true },
        { "anything\n1\n", 0, 0, true, false },
        { "anything\n2", 0, 0, true, false },
        { "4.0.0f1", 1, 0, true, true },
        { "4.0.0f1", 0, SerializedFile::kBuiltinResourcesOption, true, true },
        { "4.0.0f1", 0, 0, false, true },
    };
    for (const Case& c : cases)
    {
        SerializedFileContents contents = ThreeAssets();
        contents.engineVersion = c.version;
        contents.typeTreeCount = c.typeTrees;
        if (!c.withObjects)
            contents.objects.clear();
        LogRecorder log;
        SerializedFile file;
        std::vector<UInt8> bytes = WriteSerializedFile(contents);
        EXPECT_EQ(c.opens, OpenAs(file, bytes, c.options)) << "\"" << c.version << "\"";
        // A refusal logs the version message once, and an accepted file must not log it at all.
        EXPECT_EQ(c.opens ? 0u : 1u, log.Count("Invalid serialized file version.")) << c.version;
    }
}

TEST_F(SerializedFileTests, TypeTreesAreReportedAndSkipped)
{
    SerializedFileContents contents = ThreeAssets();
    // The three trees lie ahead of the object table. Finding the three objects afterwards shows
    // that skipping them left the reader at the right position.
    contents.typeTreeCount = 3;
    LogRecorder log;
    ASSERT_TRUE(Open(contents));
    std::vector<LogRecorder::Entry> entries = log.Entries();
    ASSERT_EQ(1u, entries.size());
    EXPECT_EQ("Serialized file contains typetree's but the target can't use them. Will ignore typetrees.", entries[0].message);
    EXPECT_EQ(3u, m_File.GetObjectTable().size());
}

TEST_F(SerializedFileTests, AnotherTargetPlatformIsRefused)
{
    SerializedFileContents contents = ThreeAssets();
    contents.targetPlatform = 5;
    LogRecorder log;
    EXPECT_FALSE(Open(contents));
    std::vector<LogRecorder::Entry> entries = log.Entries();
    ASSERT_EQ(2u, entries.size());
    EXPECT_EQ("The file can not be loaded because it was created for another build target that is not compatible with this platform.\n"
              "Please make sure to build asset bundles using the build target platform that it is used by.\n"
              "File's Build target is: 5\n",
              entries[0].message);
    EXPECT_EQ("Failed to read file '" + m_Path + kCorruptedSuffix, entries[1].message);
    // The platform read from the file stays available after the refusal, so a caller can still
    // tell which target it was built for.
    EXPECT_EQ(5, m_File.GetTargetPlatform());
}

TEST_F(SerializedFileTests, AnObjectMayEndExactlyAtTheObjectLimit)
{
    SerializedFileContents contents = ThreeAssets();
    std::vector<UInt8> bytes = WriteSerializedFile(contents);
    // The last object ends where the file ends.
    size_t record = SerializedFileObjectRecordOffset(contents, 2);
    // Within a record the start is at offset 4 and the size at offset 8. The start counts from the
    // header's data offset, not from the beginning of the file.
    SInt32 start;
    memcpy(&start, &bytes[record + 4], 4);
    UInt32 dataOffset = ((UInt32)bytes[12] << 24) | ((UInt32)bytes[13] << 16) | ((UInt32)bytes[14] << 8) | bytes[15];
    // Computes the largest size that still fits. In a file of 400 bytes with data offset 200 and
    // start 100 it would be 100, since 200 + 100 + 100 = 400; one more byte has to be refused.
    UInt32 exact = (UInt32)bytes.size() - dataOffset - (UInt32)start;
    PatchLittleEndian(bytes, record + 8, exact);
    {
        LogRecorder log;
        EXPECT_TRUE(Open(bytes));
        EXPECT_EQ(0u, log.Size());
    }
    PatchLittleEndian(bytes, record + 8, exact + 1);
    // The second attempt uses its own SerializedFile, because m_File is already open from the
    // accepted case.
    SerializedFile file;
    LogRecorder log;
    EXPECT_FALSE(OpenAs(file, bytes));
    EXPECT_EQ(1u, log.Count("Failed to read file '" + m_Path + kCorruptedSuffix));
}

TEST_F(SerializedFileTests, ObjectRecordsOutsideTheDataAreRefused)
{
    SerializedFileContents contents = ThreeAssets();
    const std::vector<UInt8> good = WriteSerializedFile(contents);
    // Takes the middle object, whose data is 32 bytes long. With the start 0x7FFFFFF0, adding 32
    // exceeds the signed 32-bit range, so a wrapped sum would look negative and slip under the
    // limit.
    size_t record = SerializedFileObjectRecordOffset(contents, 1);
    struct Case
    {
        const char* what;
        size_t field;
        UInt32 value;
    } cases[] = {
        { "negative start", 4, 0xFFFFF000u },
        { "negative size", 8, 0x80000000u },
        { "start + size past the limit", 4, 0x7FFFFFF0u },
        { "huge size", 8, 0x7FFFFFFFu },
    };
    // One field is changed per case while the other keeps its valid value, so the start and the
    // size are each checked on their own.
    for (const Case& c : cases)
    {
        std::vector<UInt8> bytes = good;
        PatchLittleEndian(bytes, record + c.field, c.value);
        SerializedFile file;
        LogRecorder log;
        EXPECT_FALSE(OpenAs(file, bytes)) << c.what;
        EXPECT_EQ(1u, log.Count(kCorruptedSuffix)) << c.what;
    }
}

TEST_F(SerializedFileTests, MetadataEndingEarlyIsCorrupted)
{
    SerializedFileContents contents = ThreeAssets();
    std::vector<UInt8> bytes = WriteSerializedFile(contents);
    // The metadata ends after the long-path-ID flag: no object count.
    UInt32 metadataSize = (UInt32)(contents.engineVersion.size() + 1 + 12);
    PatchBigEndian(bytes, 0, metadataSize);
    LogRecorder log;
    EXPECT_FALSE(Open(bytes));
    EXPECT_EQ(1u, log.Count("Failed to read file '" + m_Path + kCorruptedSuffix));

    // An object count larger than the records the rest can hold fails before any room is made.
    bytes = WriteSerializedFile(contents);
    // The object count is the four bytes directly before the first record.
    PatchLittleEndian(bytes, SerializedFileObjectRecordOffset(contents, 0) - 4, 0x10000000u);
    SerializedFile file;
    EXPECT_FALSE(OpenAs(file, bytes));
    // The recorder has been running since the first half of the test, so the expected two are one
    // message from each refused file.
    EXPECT_EQ(2u, log.Count(kCorruptedSuffix));
}

TEST_F(SerializedFileTests, ADataOffsetEqualToTheFileSizeIsAccepted)
{
    SerializedFileContents contents;
    std::vector<UInt8> bytes = WriteSerializedFile(contents);
    // Equality is the edge of the header check: a data offset of size + 1 is refused, but one
    // equal to the size just means an empty data section. With no objects, LastPathID gives 0.
    PatchBigEndian(bytes, 12, (UInt32)bytes.size());
    EXPECT_TRUE(Open(bytes));
    EXPECT_EQ(0, m_File.LastPathID());
}

TEST_F(SerializedFileTests, OlderVersionsKeepTheirMetadataAtTheEnd)
{
    // Version 1 is absent because the header check refuses it.
    for (UInt32 version : { 0u, 2u, 5u, 6u, 7u, 8u })
    {
        SerializedFileContents contents = ThreeAssets();
        contents.version = version;
        contents.externals[0].secondaryPath = "secondary";
        contents.externals[0].guid.data[1] = 0xABCD;
        contents.externals[0].type = 3;
        SerializedFile file;
        // Files before version 7 carry no engine version: only the built-in resources pass.
        UInt32 options = version < 7 ? SerializedFile::kBuiltinResourcesOption : 0;
        LogRecorder log;
        ASSERT_TRUE(OpenAs(file, WriteSerializedFile(contents), options)) << version;
        EXPECT_EQ(0u, log.Size());
        // The target platform is stored from version 8 on; earlier files report -2. In the same
        // way the lines below expect the secondary path from version 6 and the GUID from version
        // 5, with an empty or zero value before that.
        EXPECT_EQ(version >= 8 ? 9 : -2, file.GetTargetPlatform());
        ASSERT_EQ(1u, file.GetExternalCount());
        EXPECT_EQ("sharedassets0.assets", file.ExternalAt(0).pathName);
        EXPECT_EQ(version >= 6 ? "secondary" : "", file.ExternalAt(0).secondaryPath);
        EXPECT_EQ(version >= 5 ? 0xABCDu : 0u, file.ExternalAt(0).guid.data[1]);
        Object* object = nullptr;
        // Reads the last of the three objects, so the value 33 also confirms the start computed
        // for an object that isn't at the beginning of the data.
        file.ReadObject(3, 0, CreateAndRegister, true, &object);
        ScopedObject<Object> scoped(object);
        ASSERT_NE(nullptr, object);
        EXPECT_EQ(33, static_cast<SerializedTestAsset*>(object)->m_Value);
        EXPECT_EQ(0u, log.Size());
    }
}

TEST_F(SerializedFileTests, WithoutAnEngineVersionOlderFilesWithObjectsAreRefused)
{
    SerializedFileContents contents = ThreeAssets();
    contents.version = 6;
    LogRecorder log;
    EXPECT_FALSE(Open(contents));
    // A version 6 file has no version text, so the message ends with an empty version directly
    // before the full stop.
    EXPECT_EQ(1u, log.Count("Actual version: ."));
}

TEST_F(SerializedFileTests, BigEndianMetadataIsSwappedAndItsObjectsAreNotRead)
{
    SerializedFileContents contents = ThreeAssets();
    contents.bigEndian = true;
    LogRecorder log;
    ASSERT_TRUE(Open(contents));
    EXPECT_TRUE(m_File.IsBigEndian());
    EXPECT_EQ(3u, m_File.GetObjectTable().size());
    EXPECT_EQ(3, m_File.LastPathID());
    EXPECT_EQ("sharedassets0.assets", m_File.ExternalAt(0).pathName);
    // The object is created, but its data isn't transferred: the value stays at the constructor's
    // 0 and the name stays empty, without any message.
    SerializedTestAsset* object = static_cast<SerializedTestAsset*>(Read(1));
    ASSERT_NE(nullptr, object);
    EXPECT_EQ(0, object->m_Value);
    EXPECT_EQ(std::string(""), object->GetName());
    EXPECT_EQ(0u, log.Size());
}

TEST_F(SerializedFileTests, LongPathIDsUseTheirLow32Bits)
{
    SerializedFileContents contents = ThreeAssets();
    contents.longPathIDs = true;
    // The upper half is dropped: 0x100000007 becomes 7, and the object is then found under that
    // ID.
    contents.objects[2].pathID = 0x100000007LL;
    ASSERT_TRUE(Open(contents));
    EXPECT_EQ(7, m_File.LastPathID());
    SerializedTestAsset* object = static_cast<SerializedTestAsset*>(Read(7));
    ASSERT_NE(nullptr, object);
    EXPECT_EQ(33, object->m_Value);
}

TEST_F(SerializedFileTests, ReadObjectHonoursCreationModeAndPersistence)
{
    ASSERT_TRUE(Open(ThreeAssets()));
    Object* object = nullptr;
    // The instance ID is given explicitly and registration is turned off, so the object carries ID
    // 5000 but a lookup of 5000 finds nothing.
    m_File.ReadObject(2, 5000, CreateWithoutRegistering, false, &object);
    ASSERT_NE(nullptr, object);
    ScopedObject<Object> scoped(object);
    EXPECT_EQ(5000, object->GetInstanceID());
    EXPECT_FALSE(object->IsPersistent());
    EXPECT_EQ(nullptr, Object::InstanceIDToObjectNoLock(5000));
    EXPECT_EQ(22, static_cast<SerializedTestAsset*>(object)->m_Value);

    // Filling an existing object rereads it over the old state.
    static_cast<SerializedTestAsset*>(object)->m_Value = -1;
    // The pointer is not null this time, so the existing object is filled instead of a new one
    // being made. The -1 set before shows that the value really is read again, and persistence
    // follows the new argument.
    m_File.ReadObject(2, 5000, CreateAndRegister, true, &object);
    EXPECT_EQ(22, static_cast<SerializedTestAsset*>(object)->m_Value);
    EXPECT_TRUE(object->IsPersistent());

    Object* missing = nullptr;
    // An unknown path ID leaves the caller's pointer at null.
    m_File.ReadObject(42, 0, CreateAndRegister, true, &missing);
    EXPECT_EQ(nullptr, missing);
}

TEST_F(SerializedFileTests, ReadsCarryTheFileAndThreadOptions)
{
    struct Case
    {
        UInt32 fileOptions;
        ObjectCreationMode mode;
        int flags;
    } cases[] = {
        { 0, CreateAndRegister, 0x101 },
        { 0, CreateWithoutRegistering, 0x800101 },
        { SerializedFile::kBuiltinResourcesOption, CreateAndRegister, 0x1000101 },
    };
    for (const Case& c : cases)
    {
        SerializedFile file;
        std::vector<UInt8> bytes = WriteSerializedFile(ThreeAssets());
        ASSERT_TRUE(OpenAs(file, bytes, c.fileOptions));
        Object* object = nullptr;
        file.ReadObject(1, 4000, c.mode, true, &object);
        // Each round uses the instance ID 4000 again, so the object must be gone before the next
        // round; the holder sees to that at the end of the loop body.
        ScopedObject<Object> scoped(object);
        ASSERT_NE(nullptr, object);
        EXPECT_EQ(c.flags, static_cast<SerializedTestAsset*>(object)->m_ReadFlags);
    }
}

TEST_F(SerializedFileTests, DestroyedObjectsAreNeverCreated)
{
    SerializedFileContents contents = ThreeAssets();
    contents.objects[1].destroyed = 1;
    ASSERT_TRUE(Open(contents));
    // The record remains in the file but counts as unavailable, and reading it gives null. Its
    // neighbour at path ID 3 isn't affected.
    EXPECT_FALSE(m_File.IsObjectAvailable(2));
    EXPECT_EQ(nullptr, Read(2));
    EXPECT_TRUE(m_File.IsObjectAvailable(3));
}

TEST_F(SerializedFileTests, MarkObjectDestroyedKeepsThePathIDOrder)
{
    ASSERT_TRUE(Open(ThreeAssets()));
    EXPECT_FALSE(m_File.IsDirty());
    EXPECT_TRUE(m_File.MarkObjectDestroyed(2));
    EXPECT_TRUE(m_File.IsDirty());
    EXPECT_FALSE(m_File.IsObjectAvailable(2));
    // Path IDs 0 and 10 aren't in the file. The call returns false but still adds an entry for
    // each, which is why the table below has five keys and LastPathID moves from 3 to 10.
    EXPECT_FALSE(m_File.MarkObjectDestroyed(0));
    EXPECT_FALSE(m_File.MarkObjectDestroyed(10));
    std::vector<SInt32> order;
    for (const auto& entry : m_File.GetObjectTable())
        order.push_back(entry.first);
    EXPECT_EQ((std::vector<SInt32>{ 0, 1, 2, 3, 10 }), order);
    EXPECT_EQ(10, m_File.LastPathID());
    // The entry made for path ID 10 has no object behind it, so a read gives null.
    EXPECT_EQ(nullptr, Read(10));
}

TEST_F(SerializedFileTests, AnUnknownClassIsReported)
{
    SerializedFileContents contents = ThreeAssets();
    contents.objects[0].classID = 999;
    // An unregistered class doesn't keep the file from opening; the error comes when the object
    // itself is read.
    ASSERT_TRUE(Open(contents));
    LogRecorder log;
    EXPECT_EQ(nullptr, Read(1));
    std::vector<LogRecorder::Entry> entries = log.Entries();
    ASSERT_EQ(1u, entries.size());
    EXPECT_EQ("Could not produce class with ID 999", entries[0].message);
}

TEST_F(SerializedFileTests, AMismatchedSizeIsReportedWithBothSizes)
{
    SerializedFileContents contents = ThreeAssets();
    size_t size = contents.objects[1].data.size();
    // Four extra zero bytes make the record longer than what the transfer consumes: 32 bytes read
    // against 36 expected. The object is still created with its proper value.
    contents.objects[1].data.resize(size + 4, 0);
    SerializedFileObject behaviour;
    behaviour.pathID = 4;
    behaviour.classID = 114;
    // The transfer of this class consumes 8 of the 12 bytes. Class 114 gets its own wording, which
    // points to script fields instead of naming a builtin class.
    behaviour.data.assign(12, 0);
    contents.objects.push_back(behaviour);
    ASSERT_TRUE(Open(contents));
    LogRecorder log;
    SerializedTestAsset* object = static_cast<SerializedTestAsset*>(Read(2));
    ASSERT_NE(nullptr, object);
    EXPECT_EQ(22, object->m_Value);
    EXPECT_NE(nullptr, Read(4));
    std::vector<LogRecorder::Entry> entries = log.Entries();
    ASSERT_EQ(2u, entries.size());
    EXPECT_EQ("Mismatched serialization in the builtin class 'SerializedTestAsset'. (Read " + std::to_string(size) +
                  " bytes but expected " + std::to_string(size + 4) + " bytes)",
              entries[0].message);
    EXPECT_EQ("A script behaviour has a different serialization layout when loading. (Read 8 bytes but expected 12 bytes)\n"
              "Did you #ifdef VORNA_EDITOR a section of your serialized properties in any of your scripts?",
              entries[1].message);
}

TEST_F(SerializedFileTests, AGameObjectRecordFourBytesTooLong)
{
    Vorna::GameObject* source = static_cast<Vorna::GameObject*>(Object::CreateObjectByClassID(ClassID(GameObject), 0, kMemBaseObject, CreateAndRegister));
    ScopedObject<Object> scopedSource(source);
    source->SetName("Player");
    dynamic_array<UInt8> written(kMemSerialization);
    // The record is taken from a live object, so it follows the class's real layout without
    // repeating it here. Only the four bytes appended below cause the mismatch.
    SerializeObjectToBytes(*source, written);
    SerializedFileContents contents;
    SerializedFileObject record;
    record.pathID = 1;
    record.classID = 1;
    record.data.assign(written.begin(), written.end());
    record.data.resize(record.data.size() + 4, 0);
    contents.objects.push_back(record);
    ASSERT_TRUE(Open(contents));
    LogRecorder log;
    Object* object = Read(1);
    ASSERT_NE(nullptr, object);
    EXPECT_EQ(std::string("Player"), object->GetName());
    EXPECT_EQ(1u, log.Count("Mismatched serialization in the builtin class 'GameObject'. (Read " + std::to_string(written.size()) +
                            " bytes but expected " + std::to_string(written.size() + 4) + " bytes)"));
}

TEST_F(SerializedFileTests, ReadingPastTheObjectsRangeGivesZerosAndOneMessage)
{
    SerializedFileContents contents = ThreeAssets();
    TestAssetData data;
    data.name = "abc";
    data.value = 99;
    // Only the name lies inside the record; the rest of the transfer reads past it.
    contents.objects[1].data = TestAssetBytes(data);
    // Eight bytes hold the length (4), "abc" (3) and one byte of padding. The value 99 would start
    // at offset 8, right behind the record, so it must come back as 0 and not as bytes of the next
    // object.
    contents.objects[1].data.resize(8);
    ASSERT_TRUE(Open(contents));
    LogRecorder log;
    SerializedTestAsset* object = static_cast<SerializedTestAsset*>(Read(2));
    ASSERT_NE(nullptr, object);
    EXPECT_EQ(std::string("abc"), object->GetName());
    EXPECT_EQ(0, object->m_Value);
    EXPECT_EQ(0, object->m_Ref.GetInstanceID());
    EXPECT_TRUE(object->m_Bytes.empty());
    std::vector<LogRecorder::Entry> entries = log.Entries();
    // Several fields are read past the end, but the message appears once per object, not once per
    // field.
    ASSERT_EQ(1u, entries.size());
    EXPECT_EQ("The file '" + m_Path + "' is corrupted! Remove it and launch vorna again!\n[Position out of bounds!]", entries[0].message);
    // The next object of the same file reads normally.
    EXPECT_EQ(33, static_cast<SerializedTestAsset*>(Read(3))->m_Value);
}

TEST_F(SerializedFileTests, TheBuiltinResourcesGetAllHideFlags)
{
    ASSERT_TRUE(Open(ThreeAssets(), SerializedFile::kBuiltinResourcesOption));
    Object* object = Read(1);
    ASSERT_NE(nullptr, object);
    // 15 has the four lowest bits set. They come from the option the file was opened with, as the
    // record itself holds no hide flags.
    EXPECT_EQ(15, object->GetHideFlags());
}

TEST_F(SerializedFileTests, MemoryBlocksOpenAtABaseOffset)
{
    std::vector<UInt8> file = WriteSerializedFile(ThreeAssets());
    // The file sits across the boundary of two 102400-byte blocks.
    const size_t base = kMemoryBlocksCacheSize - 100;
    // The filler is a non-zero byte, so a read that ignores the base offset gives visibly wrong
    // data instead of plausible zeros.
    std::vector<UInt8> stream(base, 0xEE);
    stream.insert(stream.end(), file.begin(), file.end());
    std::vector<UInt8> first(stream.begin(), stream.begin() + kMemoryBlocksCacheSize);
    std::vector<UInt8> second(stream.begin() + kMemoryBlocksCacheSize, stream.end());
    // The last block is padded to full size, while the length passed to the open call is still
    // that of the unpadded stream. Both vectors are declared before the file and so outlive it.
    second.resize(kMemoryBlocksCacheSize, 0xEE);
    UInt8* blocks[2] = { first.data(), second.data() };
    SerializedFile memory;
    LogRecorder log;
    ASSERT_TRUE(memory.OpenMemoryBlocks("memory", blocks, stream.size(), base, 0));
    EXPECT_TRUE(memory.IsMemorySource());
    EXPECT_EQ("none", memory.GetReader()->GetPathName());
    for (SInt32 pathID = 1; pathID <= 3; pathID++)
    {
        Object* object = nullptr;
        memory.ReadObject(pathID, 0, CreateAndRegister, true, &object);
        ScopedObject<Object> scoped(object);
        ASSERT_NE(nullptr, object);
        EXPECT_EQ(11 * pathID, static_cast<SerializedTestAsset*>(object)->m_Value);
    }
    EXPECT_EQ(0u, log.Size());
}

// Truncations and random bytes in the header and metadata never crash the reader; whatever
// opens reads its objects within their ranges.
TEST_F(SerializedFileTests, FuzzedFilesNeverCrash)
{
    std::vector<SerializedFileContents> seeds = { ThreeAssets(), ThreeAssets(), ThreeAssets() };
    seeds[1].longPathIDs = true;
    seeds[2].version = 8;
    // The fixed seed makes each run produce the same sequence, so a failing iteration can be
    // repeated.
    std::mt19937 random(1234);
    int opened = 0;
    for (int iteration = 0; iteration < 4000; iteration++)
    {
        std::vector<UInt8> bytes = WriteSerializedFile(seeds[iteration % seeds.size()]);
        // Limits the targeted damage to the header and the 120 bytes after it, or to the whole
        // file if that is shorter. Most random positions would otherwise land in object data and
        // leave the tables untouched.
        size_t metadataEnd = std::min(bytes.size(), (size_t)(kSerializedFileHeaderSize + 120));
        switch (random() % 4)
        {
        // Cuts the file to any length from 0 to one byte less than its full size.
        case 0:
            bytes.resize(random() % bytes.size());
            break;
        // Replaces one to four bytes within the header and metadata.
        case 1:
            for (int flips = 1 + random() % 4; flips > 0; flips--)
                bytes[random() % metadataEnd] = (UInt8)random();
            break;
        // Flips one to eight single bits anywhere, which also reaches the object data.
        case 2:
            for (int flips = 1 + random() % 8; flips > 0; flips--)
                bytes[random() % bytes.size()] ^= (UInt8)(1u << (random() % 8));
            break;
        default:
        {
            size_t at = kSerializedFileHeaderSize + random() % (metadataEnd - kSerializedFileHeaderSize);
            // About a third of the values are -1, a third are the largest signed 32-bit number and
            // a third are random. The extremes aim at sign and overflow checks of counts, starts
            // and sizes.
            UInt32 value = random() % 3 == 0 ? 0xFFFFFFFFu : (random() % 2 ? 0x7FFFFFFFu : (UInt32)random());
            for (int i = 0; i < 4 && at + i < bytes.size(); i++)
                bytes[at + i] = (UInt8)(value >> (8 * i));
            break;
        }
        }
        UInt8* blocks[1] = { bytes.data() };
        LogRecorder log;
        SerializedFile file;
        // Every other file skips the version check, so damage past the version string is reached.
        UInt32 options = iteration % 2 ? SerializedFile::kBuiltinResourcesOption : 0;
        // Refusing a damaged file is a correct outcome, so the loop just moves on.
        if (!file.OpenMemoryBlocks("fuzz", blocks, bytes.size(), 0, options))
            continue;
        opened++;
        for (const auto& entry : file.GetObjectTable())
        {
            Object* object = nullptr;
            file.ReadObject(entry.first, 0, CreateAndRegister, true, &object);
            // Destroyed at once, so objects from thousands of files don't pile up and the next
            // read starts without them.
            DestroySingleObject(object);
        }
    }
    // If almost every file were refused, the object reads above would hardly run and the test
    // would prove little. More than 300 of the 4000 have to open.
    EXPECT_GT(opened, 300);
}
} // namespace
