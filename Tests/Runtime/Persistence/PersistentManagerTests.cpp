/*
 * Runs the persistent manager against real serialized files in a temporary folder, from handing
 * out instance IDs to reading, awakening, unloading and reloading objects. Most tests write a
 * file, ask for the instance ID of a (path, path ID) pair and resolve it, which opens the file and
 * reads the object on demand. The threaded tests split this in two: a loading thread reads objects
 * into a queue, and the main thread integrates them, which makes them visible by ID. Expected IDs
 * are exact numbers, so they depend on a fresh manager and on the order of requests within a test.
 * AwakeLog(), the read probe and the folder settings are shared by the whole process and are reset
 * around each test.
 */
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/System/SystemFolders.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Persistence/LoadedObjectAwakeQueue.h"
#include "Runtime/Persistence/PathNamePersistentManager.h"
#include "Runtime/Persistence/SerializedFile.h"
#include "Runtime/Serialize/PersistentManagerHooks.h"
#include "Runtime/Serialize/ResourceImage.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/PathNameUtility.h"
#include "Tests/Runtime/BaseClasses/ObjectTestSupport.h"
#include "Tests/Runtime/Serialize/SerializedFileTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"
#include "Tests/Runtime/Utilities/TempFolder.h"

namespace
{
// The defaults leave the reference at (file 0, path 0), which converts to no object. File 0 means
// the file holding the object; file n is entry n - 1 of its external table.
TestAssetData Asset(const std::string& name, SInt32 value, SInt32 refFileID = 0, SInt32 refPathID = 0)
{
    TestAssetData data;
    data.name = name;
    data.value = value;
    data.refFileID = refFileID;
    data.refPathID = refPathID;
    return data;
}

// Three assets (path IDs 1-3): 2 refers to 1, 3 to path 7 of "sharedassets0.assets".
SerializedFileContents Level()
{
    SerializedFileContents contents;
    contents.objects = { TestAssetObject(1, Asset("first", 11)), TestAssetObject(2, Asset("second", 22, 0, 1)),
                         TestAssetObject(3, Asset("third", 33, 1, 7)) };
    contents.externals = { ExternalTo("sharedassets0.assets") };
    return contents;
}

// Path ID 7 is the one the third object of Level() refers to, so the two files form a pair when
// this one is written as "sharedassets0.assets".
SerializedFileContents Shared()
{
    SerializedFileContents contents;
    contents.objects = { TestAssetObject(7, Asset("shared", 77)) };
    return contents;
}

// Gives each test its own folders and a new manager, and puts the process-wide folder settings
// back afterwards. Objects read from files are destroyed in TearDown, so their IDs are free for
// the next test, which starts counting at 2 again.
class PersistentManagerTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeSerializedFileTestClasses();
        // The old settings must be saved before the next lines redirect them, or TearDown would
        // restore the temporary folder.
        m_OldBundle = GetBundlePath();
        m_OldCaches = GetCachesFolder();
        m_OldDirectory = GetCurrentDirectory();
        SetBundlePath(m_Folder / "bundle");
        SetCachesFolder(m_Folder / "caches");
        ASSERT_TRUE(CreateDirectoryRecursive(GetDataFolder()));
        ASSERT_TRUE(CreateDirectoryRecursive(m_Folder / "caches"));
        // Relative names such as "sharedassets0.assets" resolve against the current folder, so it
        // has to be the data folder.
        SetCurrentDirectory(GetDataFolder());
        m_Manager.reset(new PathNamePersistentManager());
        AwakeLog().clear();
        SerializedTestAsset::ReadProbe() = nullptr;
    }

    void TearDown() override
    {
        // Probes capture locals of the test body by reference, and those are gone by now. The
        // probe is dropped before anything else can call it.
        SerializedTestAsset::ReadProbe() = nullptr;
        std::vector<Object*> objects;
        Object::FindObjectsOfType(0, &objects, false);
        for (Object* object : objects)
        {
            // IDs from files are positive and those of run-time objects negative, so this leaves
            // alone objects that the tests did not load.
            if (object->GetInstanceID() > 0)
                DestroySingleObject(object);
        }
        // The manager goes after the objects, because destroying a loaded object also updates the
        // manager's record of its file.
        m_Manager.reset();
        SetCurrentDirectory(m_OldDirectory);
        SetBundlePath(m_OldBundle);
        SetCachesFolder(m_OldCaches);
    }

    std::string DataPath(const std::string& name) const { return AppendPathName(GetDataFolder(), name); }

    std::string Write(const std::string& path, const SerializedFileContents& contents)
    {
        // EXPECT instead of ASSERT, since a function that returns a value cannot use ASSERT. A
        // failed write is reported and the test goes on.
        EXPECT_TRUE(WriteTestFile(path, contents));
        return path;
    }

    // Resolving loads the object if it is not in memory yet. The cast is unchecked, so pass only
    // IDs of test assets; a failed load gives null.
    static SerializedTestAsset* Resolve(SInt32 instanceID)
    {
        return static_cast<SerializedTestAsset*>(PPtr<SerializedTestAsset>(instanceID).Resolve());
    }

    PersistentManager& Manager() { return *m_Manager; }

    // Runs the work on a second thread and waits for it.
    static void OnLoadingThread(const std::function<void()>& work)
    {
        // Joining before returning means that the main thread sees everything the work wrote.
        // Objects the work has read stay queued until the caller integrates them.
        std::thread thread(work);
        thread.join();
    }

    TempFolder m_Folder;
    std::unique_ptr<PathNamePersistentManager> m_Manager;
    std::string m_OldBundle, m_OldCaches, m_OldDirectory;
};

TEST_F(PersistentManagerTests, InstanceIDsFollowTheOrderOfRequests)
{
    std::string path = Write(DataPath("level0"), Level());
    // IDs are assigned on first request in steps of 2, whatever the path ID: path 3 gets 2, then
    // path 1 gets 4. The objects need not be loaded, and asking again returns the same ID.
    EXPECT_EQ(2, Manager().InstanceIDForPathAndPathID(path, 3));
    EXPECT_EQ(4, Manager().InstanceIDForPathAndPathID(path, 1));
    EXPECT_EQ(6, Manager().InstanceIDForPathAndPathID(path, 2));
    EXPECT_EQ(2, Manager().InstanceIDForPathAndPathID(path, 3));

    Manager().ReserveLowInstanceIDs();
    // Without the reservation the next ID would be 8; it moves the counter past 10000. Path IDs 4
    // and 5 are not in the file, yet they get IDs too, because no lookup in the file is needed to
    // assign one.
    EXPECT_EQ(10002, Manager().InstanceIDForPathAndPathID(path, 4));
    EXPECT_EQ(10004, Manager().InstanceIDForPathAndPathID(path, 5));
    ScopedObject<SerializedTestAsset> runtime;
    // Run-time objects count downwards, so the reservation keeps a low range free on the negative
    // side as well.
    EXPECT_LE(runtime->GetInstanceID(), -10002);
    // A second reservation does not move the counter back.
    Manager().ReserveLowInstanceIDs();
    EXPECT_EQ(10006, Manager().InstanceIDForPathAndPathID(path, 6));
}

TEST_F(PersistentManagerTests, ObjectsLoadOnDemandAndTheirReferencesConvert)
{
    std::string path = Write(DataPath("level0"), Level());
    Write(DataPath("sharedassets0.assets"), Shared());
    SInt32 secondID = Manager().InstanceIDForPathAndPathID(path, 2);
    SerializedTestAsset* second = Resolve(secondID);
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(std::string("second"), second->GetName());
    EXPECT_TRUE(second->IsPersistent());
    EXPECT_EQ(second, Object::InstanceIDToObjectNoLock(secondID));
    // A single entry: reading the second object turned its reference into an ID but did not load
    // the first object.
    EXPECT_EQ((std::vector<std::pair<SInt32, int> >{ { secondID, kDidLoadFromDisk } }), AwakeLog());

    // (file 0, path 1) is the same file's first object.
    EXPECT_EQ(Manager().InstanceIDForPathAndPathID(path, 1), second->m_Ref.GetInstanceID());
    SerializedTestAsset* first = Resolve(second->m_Ref.GetInstanceID());
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(11, first->m_Value);

    // (file 1, path 7) goes through the external table, resolved against the current folder.
    SerializedTestAsset* third = Resolve(Manager().InstanceIDForPathAndPathID(path, 3));
    ASSERT_NE(nullptr, third);
    // The file is known by the name in the external table, not by the full path it was written to.
    EXPECT_EQ("sharedassets0.assets", Manager().PathNameOfInstanceID(third->m_Ref.GetInstanceID()));
    SerializedTestAsset* shared = Resolve(third->m_Ref.GetInstanceID());
    ASSERT_NE(nullptr, shared);
    EXPECT_EQ(77, shared->m_Value);
    // Four loads, one awake each: second, first, third and shared.
    EXPECT_EQ(4u, AwakeLog().size());
}

TEST_F(PersistentManagerTests, ReferencesOutsideTheTablesConvertToZero)
{
    SerializedFileContents contents;
    // File 5 is past the single external entry, and path 0 names no object even in a valid file.
    // Both must become ID 0 and not an ID that can never load.
    contents.objects = { TestAssetObject(1, Asset("beyond the externals", 1, 5, 3)),
                         TestAssetObject(2, Asset("path 0", 2, 1, 0)) };
    contents.externals = { ExternalTo("other") };
    std::string path = Write(DataPath("level0"), contents);
    EXPECT_EQ(0, Resolve(Manager().InstanceIDForPathAndPathID(path, 1))->m_Ref.GetInstanceID());
    EXPECT_EQ(0, Resolve(Manager().InstanceIDForPathAndPathID(path, 2))->m_Ref.GetInstanceID());
    // Outside a read there is no file to convert against.
    EXPECT_EQ(0, LocalIDToInstanceID(0, 1));
}

TEST_F(PersistentManagerTests, InstanceIDsConvertToReferencesOfTheFileBeingRead)
{
    std::string path = Write(DataPath("level0"), Level());
    std::string other = Write(DataPath("other.assets"), Shared());
    SInt32 firstID = Manager().InstanceIDForPathAndPathID(path, 1);
    // Requested under the same relative name that the external table of level0 uses, so it maps to
    // the existing entry, file 1.
    SInt32 sharedID = Manager().InstanceIDForPathAndPathID("sharedassets0.assets", 7);
    SInt32 otherID = Manager().InstanceIDForPathAndPathID(other, 7);
    ScopedObject<SerializedTestAsset> runtime;
    std::vector<std::pair<int, int> > refs;
    // The conversion works relative to the file being read, so it has to be called from inside a
    // transfer. The probe runs while the second object of level0 is read.
    SerializedTestAsset::ReadProbe() = [&](SerializedTestAsset&, StreamReadTransfer&) {
        // The repeated otherID shows that a file is appended once and then found again. ID 0 and a
        // run-time object have no place in a file and give (0, 0).
        for (SInt32 id : { firstID, sharedID, otherID, otherID, (SInt32)0, runtime->GetInstanceID() })
        {
            int fileID, pathID;
            InstanceIDToLocalID(id, fileID, pathID);
            refs.push_back(std::make_pair(fileID, pathID));
        }
    };
    ASSERT_NE(nullptr, Resolve(Manager().InstanceIDForPathAndPathID(path, 2)));
    // A file not in the table yet is appended to it.
    EXPECT_EQ((std::vector<std::pair<int, int> >{ { 0, 1 }, { 1, 7 }, { 2, 7 }, { 2, 7 }, { 0, 0 }, { 0, 0 } }), refs);
    SerializedFile* file = Manager().FileOfPath(path);
    // Level() came with one external entry, and the probe added the second. File IDs start at 1
    // for externals, so file 2 is ExternalAt(1).
    ASSERT_EQ(2u, file->GetExternalCount());
    EXPECT_EQ(other, file->ExternalAt(1).pathName);
    // Outside a read the conversion gives (0, 0).
    int fileID = -1, pathID = -1;
    // Starting from -1 proves that the call writes both outputs even when there is nothing to
    // convert.
    InstanceIDToLocalID(firstID, fileID, pathID);
    EXPECT_EQ(0, fileID);
    EXPECT_EQ(0, pathID);
}

TEST_F(PersistentManagerTests, ClassesAndAvailabilityOfStoredObjects)
{
    SerializedFileContents contents = Level();
    // Path 2 keeps its entry in the file but is flagged as destroyed, and from then on is treated
    // like a path ID that does not exist.
    contents.objects[1].destroyed = 1;
    SerializedFileObject unknown = TestAssetObject(4, Asset("unknown", 4));
    // The next two objects are stored normally, but under classes that no object can be created
    // from. Getting an ID for them works; CanLoadObject must still say no.
    unknown.classID = 999;
    SerializedFileObject abstract = TestAssetObject(5, Asset("abstract", 5));
    abstract.classID = 130;
    contents.objects.push_back(unknown);
    contents.objects.push_back(abstract);
    std::string path = Write(DataPath("level0"), contents);

    EXPECT_EQ(203, Manager().ClassIDForPathAndPathID(path, 1));
    EXPECT_EQ(-1, Manager().ClassIDForPathAndPathID(path, 2));
    EXPECT_EQ(-1, Manager().ClassIDForPathAndPathID(path, 42));
    EXPECT_EQ(-1, Manager().ClassIDForPathAndPathID(DataPath("missing"), 1));
    EXPECT_TRUE(Manager().CanLoadObject(Manager().InstanceIDForPathAndPathID(path, 1)));
    EXPECT_FALSE(Manager().CanLoadObject(Manager().InstanceIDForPathAndPathID(path, 2)));
    EXPECT_FALSE(Manager().CanLoadObject(Manager().InstanceIDForPathAndPathID(path, 4)));
    EXPECT_FALSE(Manager().CanLoadObject(Manager().InstanceIDForPathAndPathID(path, 5)));
    // An ID that was never handed out maps to no file.
    EXPECT_FALSE(Manager().CanLoadObject(1000));
    EXPECT_TRUE(IsObjectAvailable(Manager().InstanceIDForPathAndPathID(path, 3)));
    EXPECT_EQ(nullptr, Resolve(Manager().InstanceIDForPathAndPathID(path, 2)));
}

TEST_F(PersistentManagerTests, DestroyedObjectsAreNotLoadedAgain)
{
    std::string path = Write(DataPath("level0"), Level());
    SInt32 id = Manager().InstanceIDForPathAndPathID(path, 1);
    // Destroying a loaded object differs from unloading it: the ID stays known, but the file's
    // entry counts as gone.
    DestroySingleObject(Resolve(id));
    EXPECT_EQ(nullptr, Manager().LoadObjectOnDemand(id));
    EXPECT_EQ(nullptr, Resolve(id));
    SerializedFile* file = Manager().FileOfPath(path);
    // The file now reports path 1 as unavailable, which is why the two loads above give null. The
    // change is held in memory and marks the file dirty.
    EXPECT_FALSE(file->IsObjectAvailable(1));
    EXPECT_TRUE(file->IsDirty());
}

TEST_F(PersistentManagerTests, UnloadingForgetsTheIDButTheFileKeepsTheObject)
{
    std::string path = Write(DataPath("level0"), Level());
    SInt32 id = Manager().InstanceIDForPathAndPathID(path, 1);
    ASSERT_NE(nullptr, Resolve(id));
    // Unloading drops both the object and its ID mapping, but leaves the entry in the file intact.
    UnloadObject(id);
    EXPECT_EQ(nullptr, Object::InstanceIDToObjectNoLock(id));
    EXPECT_EQ("", Manager().PathNameOfInstanceID(id));
    SInt32 again = Manager().InstanceIDForPathAndPathID(path, 1);
    // The old ID is not reused, so whoever still holds it does not reach the newly read object.
    EXPECT_NE(id, again);
    ASSERT_NE(nullptr, Resolve(again));
    EXPECT_EQ(11, Resolve(again)->m_Value);
}

TEST_F(PersistentManagerTests, LiveInstanceIDsAndForgettingAFile)
{
    std::string path = Write(DataPath("level0"), Level());
    SInt32 first = Manager().InstanceIDForPathAndPathID(path, 1);
    SInt32 second = Manager().InstanceIDForPathAndPathID(path, 2);
    // The third object gets an ID but is never loaded, so it must not show up among the live IDs.
    Manager().InstanceIDForPathAndPathID(path, 3);
    Resolve(first);
    Resolve(second);
    std::set<SInt32> live;
    Manager().CollectLiveInstanceIDsOfFile(path, live);
    // Loading the second also assigned nothing new in this file: its reference is the first.
    EXPECT_EQ((std::set<SInt32>{ first, second }), live);
    Manager().ForgetInstanceIDsOfFile(path);
    EXPECT_EQ("", Manager().PathNameOfInstanceID(first));
    // Forgetting the file drops its mappings, so the next request for the same path ID takes a new
    // number.
    EXPECT_NE(first, Manager().InstanceIDForPathAndPathID(path, 1));
}

TEST_F(PersistentManagerTests, ReloadFromDiskRereadsTheStoredState)
{
    std::string path = Write(DataPath("level0"), Level());
    SerializedTestAsset* first = Resolve(Manager().InstanceIDForPathAndPathID(path, 1));
    ASSERT_NE(nullptr, first);
    // The changed value shows that the reload really reads the file again, and clearing the log
    // leaves just the awake that the reload causes.
    first->m_Value = -5;
    AwakeLog().clear();
    EXPECT_TRUE(Manager().ReloadFromDisk(first));
    EXPECT_EQ(11, first->m_Value);
    EXPECT_EQ((std::vector<std::pair<SInt32, int> >{ { first->GetInstanceID(), kDidLoadFromDisk } }), AwakeLog());

    LogRecorder log;
    ScopedObject<SerializedTestAsset> runtime;
    // A run-time object has no file behind it, which is reported with a different message than a
    // stored object whose file has vanished.
    EXPECT_FALSE(Manager().ReloadFromDisk(runtime.get()));
    EXPECT_EQ(1u, log.Count("Trying to reload asset from disk that is not stored on disk"));
    // The file is closed before it is deleted, so the next reload has to open it again and fails.
    Manager().CloseStream(path);
    ASSERT_TRUE(DeleteFileOrDirectory(path));
    EXPECT_FALSE(Manager().ReloadFromDisk(first));
    EXPECT_EQ(1u, log.Count("Trying to reload asset but can't find object on disk"));
}

TEST_F(PersistentManagerTests, NamedStreamsStayOpenUntilClosed)
{
    std::string stream = Write(DataPath("level1"), Level());
    std::string plain = Write(DataPath("sharedassets0.assets"), Shared());
    LogRecorder log;
    ASSERT_TRUE(Manager().LoadStream(stream, stream));
    EXPECT_TRUE(Manager().IsStreamLoaded(stream));
    EXPECT_TRUE(Manager().IsFileOpen(stream));
    EXPECT_TRUE(Manager().FileOfPath(stream)->IsStream());
    EXPECT_EQ(0u, log.Size());
    // Loading a stream that is already loaded counts as success but is reported.
    EXPECT_TRUE(Manager().LoadStream(stream, stream));
    EXPECT_EQ(1u, log.Count("Tryng to load a stream which is already loaded."));
    // The variant with an offset refuses a name already in use, and does so without logging: the
    // recorder still holds one message.
    EXPECT_FALSE(Manager().LoadStreamAtOffset(stream, stream, 0, 0));
    EXPECT_EQ(1u, log.Size());
    EXPECT_FALSE(Manager().LoadStream("missing", DataPath("missing")));
    EXPECT_FALSE(Manager().IsStreamLoaded("missing"));

    SInt32 id = Manager().InstanceIDForPathAndPathID(stream, 1);
    ASSERT_NE(nullptr, Resolve(id));
    // Asking for the file opens it as a side effect, so there is now one ordinary file open beside
    // the stream.
    ASSERT_NE(nullptr, Manager().FileOfPath(plain));
    // The summary goes to standard output and not to the log, hence the capture.
    testing::internal::CaptureStdout();
    Manager().UnloadUnneededFiles();
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, printed.find("Unloading 1 Unused Serialized files (Serialized files now loaded: 1 / Dirty serialized files: 0)\n"));
    // Of the two open files only the ordinary one is closed. This matches the printed text: 1
    // unloaded, 1 still loaded.
    EXPECT_TRUE(Manager().IsFileOpen(stream));
    EXPECT_FALSE(Manager().IsFileOpen(plain));

    Manager().CloseStream(stream);
    EXPECT_FALSE(Manager().IsFileOpen(stream));
    EXPECT_FALSE(Manager().IsStreamLoaded(stream));
    // The IDs of a closed file stay; its objects load again by reopening it.
    EXPECT_EQ(id, Manager().InstanceIDForPathAndPathID(stream, 1));
    DestroySingleObject(Resolve(id));
    // The stream was registered under its own path, so the manager can find the file again by name
    // after CloseStream.
    SInt32 second = Manager().InstanceIDForPathAndPathID(stream, 2);
    ASSERT_NE(nullptr, Resolve(second));
    EXPECT_TRUE(Manager().IsFileOpen(stream));
}

TEST_F(PersistentManagerTests, AStreamInsideAnotherFileOpensAtItsOffset)
{
    std::vector<UInt8> inner = WriteSerializedFile(Level());
    // Alignment inside objects counts from the source's start: embedded files start aligned.
    std::vector<UInt8> outer(336, 0x5A);
    outer.insert(outer.end(), inner.begin(), inner.end());
    // Extra bytes follow the embedded file. No length is passed when opening, so the reader must
    // manage with what the file itself says.
    outer.resize(outer.size() + 50, 0x5A);
    std::string path = DataPath("bundle.data");
    ASSERT_TRUE(WriteBytesToFile(outer.data(), outer.size(), path));
    // The name given to the stream differs from the path on disk. Objects are then looked up by
    // the stream name, "bundle".
    ASSERT_TRUE(Manager().LoadStreamAtOffset("bundle", path, SerializedFile::kSerializedFileOption, 336));
    EXPECT_TRUE(Manager().IsStreamLoaded("bundle"));
    SerializedTestAsset* third = Resolve(Manager().InstanceIDForPathAndPathID("bundle", 3));
    ASSERT_NE(nullptr, third);
    EXPECT_EQ(33, third->m_Value);
}

TEST_F(PersistentManagerTests, StreamsFromMemoryAreKeptOpen)
{
    std::vector<UInt8> bytes = WriteSerializedFile(Level());
    UInt8* blocks[1] = { bytes.data() };
    ASSERT_TRUE(Manager().LoadStreamFromMemory("CAB-level", blocks, 0, bytes.size()));
    EXPECT_TRUE(Manager().IsStreamLoaded("CAB-level"));
    EXPECT_TRUE(Manager().FileOfPath("CAB-level")->IsMemorySource());
    testing::internal::CaptureStdout();
    // A memory stream has no path on disk to reopen it from, so this cleanup must leave it open.
    Manager().UnloadUnneededFiles();
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(Manager().IsFileOpen("CAB-level"));
    EXPECT_EQ(22, Resolve(Manager().InstanceIDForPathAndPathID("CAB-level", 2))->m_Value);
}

TEST_F(PersistentManagerTests, PathAliasesAndTheBuiltinResources)
{
    SerializedFileContents contents = Level();
    // The engine version written into this file does not keep its objects from loading.
    contents.engineVersion = "9.9.9";
    std::string target = Write(DataPath("vorna default resources"), contents);
    Manager().SetPathAlias("library/vorna default resources", target);
    // Differs from the first alias only in case, so it names the same path. The first target stays
    // in force, as ResolvePath shows.
    Manager().SetPathAlias("Library/Vorna Default Resources", DataPath("elsewhere"));
    EXPECT_EQ(target, Manager().ResolvePath("LIBRARY/vorna default resources"));
    SerializedTestAsset* first = Resolve(Manager().InstanceIDForPathAndPathID("Library/Vorna Default Resources", 1));
    ASSERT_NE(nullptr, first);
    // Objects from this path are expected to carry hide flags 15, although Asset() sets none.
    EXPECT_EQ(15, first->GetHideFlags());
    // An empty target removes the alias, and the name resolves against the current folder like any
    // other relative path.
    Manager().SetPathAlias("library/vorna default resources", "");
    EXPECT_EQ(DataPath("library/vorna default resources"), Manager().ResolvePath("library/vorna default resources"));
}

TEST_F(PersistentManagerTests, ResourceImagesBesideTheFile)
{
    SerializedFileContents contents;
    TestAssetData fromImage = Asset("from image", 1);
    fromImage.imageGroup = kResourceImageGroupDefault;
    // Bytes 2 to 4 of a six-byte image, that is 12, 13 and 14.
    fromImage.imageOffset = 2;
    fromImage.imageSize = 3;
    TestAssetData beyond = fromImage;
    // Offset 4 plus the size of 3 kept from the copy ends at 7, one byte past the image.
    beyond.imageOffset = 4;
    TestAssetData empty = Asset("empty", 3);
    empty.imageGroup = kResourceImageGroupGPU;
    TestAssetData streamed = Asset("streamed", 4);
    streamed.imageGroup = kResourceImageGroupStreamed;
    // This range lies far outside the seven bytes written to the .resS file. That does no harm,
    // because for a streamed image the object gets just the path, offset and size.
    streamed.imageOffset = 100;
    streamed.imageSize = 2000;
    contents.objects = { TestAssetObject(1, fromImage), TestAssetObject(2, beyond), TestAssetObject(3, empty),
                         TestAssetObject(4, streamed) };
    std::string path = Write(DataPath("level0"), contents);
    const UInt8 image[6] = { 10, 11, 12, 13, 14, 15 };
    // The images are found by suffix beside the file when it is opened, so they must exist before
    // FileOfPath is called.
    ASSERT_TRUE(WriteBytesToFile(image, sizeof(image), path + ".res"));
    ASSERT_TRUE(WriteBytesToFile("", 0, path + ".resG"));
    ASSERT_TRUE(WriteBytesToFile("ignored", 7, path + ".resS"));

    SerializedFile* file = Manager().FileOfPath(path);
    ASSERT_NE(nullptr, file);
    ASSERT_NE(nullptr, file->GetResourceImage(kResourceImageGroupDefault));
    EXPECT_EQ(6u, file->GetResourceImage(kResourceImageGroupDefault)->GetSize());
    EXPECT_TRUE(file->GetResourceImage(kResourceImageGroupStreamed)->IsStreamed());

    LogRecorder log;
    SerializedTestAsset* first = Resolve(Manager().InstanceIDForPathAndPathID(path, 1));
    ASSERT_NE(nullptr, first);
    ASSERT_EQ(3u, first->m_Bytes.size());
    // The object's array points straight into the image instead of owning a copy, so it is valid
    // only as long as the image is.
    EXPECT_FALSE(first->m_Bytes.owns_data());
    EXPECT_EQ(file->GetResourceImage(kResourceImageGroupDefault)->GetData() + 2, first->m_Bytes.data());
    EXPECT_EQ(14, first->m_Bytes[2]);
    EXPECT_EQ(0u, log.Size());

    SerializedTestAsset* second = Resolve(Manager().InstanceIDForPathAndPathID(path, 2));
    // A range outside the image does not stop the object from loading: it ends up with no bytes,
    // and one error is logged.
    ASSERT_NE(nullptr, second);
    EXPECT_TRUE(second->m_Bytes.empty());
    EXPECT_EQ(1u, log.Count("Resource image for '" + path + "' couldn't be loaded!"));

    SerializedTestAsset* third = Resolve(Manager().InstanceIDForPathAndPathID(path, 3));
    ASSERT_NE(nullptr, third);
    EXPECT_TRUE(third->m_Bytes.empty());
    SerializedTestAsset* fourth = Resolve(Manager().InstanceIDForPathAndPathID(path, 4));
    ASSERT_NE(nullptr, fourth);
    EXPECT_EQ(100u, fourth->m_Streamed.offset);
    EXPECT_EQ(2000u, fourth->m_Streamed.size);
    EXPECT_EQ(path + ".resS", fourth->m_Streamed.path);
    // Still the one message from the second object. Neither the empty image nor the streamed range
    // is an error.
    EXPECT_EQ(1u, log.Size());
}

TEST_F(PersistentManagerTests, OnlyAStreamedImageBesideTheFile)
{
    std::string path = Write(DataPath("level0"), Level());
    ASSERT_TRUE(WriteBytesToFile("x", 1, path + ".resS"));
    SerializedFile* file = Manager().FileOfPath(path);
    ASSERT_NE(nullptr, file);
    // Each image is optional on its own: a group without a file beside the serialized file gives
    // null, while the others still work.
    EXPECT_EQ(nullptr, file->GetResourceImage(kResourceImageGroupGPU));
    EXPECT_EQ(nullptr, file->GetResourceImage(kResourceImageGroupDefault));
    ASSERT_NE(nullptr, file->GetResourceImage(kResourceImageGroupStreamed));
    EXPECT_EQ(path + ".resS", file->GetResourceImage(kResourceImageGroupStreamed)->GetStreamingPath());
}

TEST_F(PersistentManagerTests, TheLoadingThreadReadsAndTheMainThreadIntegrates)
{
    std::string path = Write(DataPath("level0"), Level());
    std::vector<SInt32> ids;
    for (SInt32 pathID : { 1, 2, 3 })
        ids.push_back(Manager().InstanceIDForPathAndPathID(path, pathID));
    float progressValue = 0;
    // Three units of work, one per object, that bring the value to 1 when finished.
    LoadProgress progress(&progressValue, 1, 3);
    std::atomic<bool> finished(false);
    std::thread loading([&] {
        Manager().LoadObjectsOnLoadingThread(ids.data(), (int)ids.size(), &progress);
        // Returns once the main thread has integrated everything that was read. Setting finished
        // after it means that the loop below cannot stop while objects are still queued.
        Manager().AllowIntegrationUntilDrained();
        finished = true;
    });
    int calls = 0;
    while (!finished)
    {
        Manager().IntegrateQueuedObjects(0);
        calls++;
        // Yields between rounds so that the loading thread gets time to read.
        usleep(1000);
    }
    loading.join();
    EXPECT_FALSE(Manager().HasQueuedObjects());
    EXPECT_FLOAT_EQ(1, progressValue);
    for (SInt32 id : ids)
    {
        // Looks the object up without loading it. Resolve() would load a missing object and so
        // hide a failed integration.
        SerializedTestAsset* object = static_cast<SerializedTestAsset*>(Object::InstanceIDToObjectNoLock(id));
        ASSERT_NE(nullptr, object);
        EXPECT_TRUE(object->m_ThreadAwoken);
        EXPECT_TRUE(object->IsPersistent());
    }
    ASSERT_EQ(3u, AwakeLog().size());
    // The mode tells a threaded load from one on demand, which logs kDidLoadFromDisk alone. The
    // two flags together are the 3 that later tests compare with.
    for (const auto& awake : AwakeLog())
        EXPECT_EQ(kDidLoadFromDisk | kDidLoadThreaded, awake.second);
}

TEST_F(PersistentManagerTests, ReferencesReadOnTheLoadingThreadAreReadOnce)
{
    std::string path = Write(DataPath("level0"), Level());
    SInt32 firstID = Manager().InstanceIDForPathAndPathID(path, 1);
    SInt32 secondID = Manager().InstanceIDForPathAndPathID(path, 2);
    // The second's transfer reads its reference to the first on demand; the list's own entry
    // for the first is then skipped.
    SInt32 ids[2] = { secondID, firstID };
    OnLoadingThread([&] { Manager().LoadObjectsOnLoadingThread(ids, 2, nullptr); });
    EXPECT_TRUE(Manager().HasQueuedObjects());
    // A queued object counts as loadable, although it is not yet visible by ID.
    EXPECT_TRUE(Manager().CanLoadObject(firstID));
    Manager().IntegrateAllQueuedObjects();
    EXPECT_FALSE(Manager().HasQueuedObjects());
    SerializedTestAsset* second = Resolve(secondID);
    SerializedTestAsset* first = static_cast<SerializedTestAsset*>(Object::InstanceIDToObjectNoLock(firstID));
    ASSERT_NE(nullptr, second);
    ASSERT_NE(nullptr, first);
    // The reference was followed while the second object was on the loading thread, and it led to
    // the same object that was integrated later.
    EXPECT_EQ(first, second->m_RefSeenOnLoadingThread);
    std::vector<SInt32> assets;
    Object::FindAllDerivedObjects(SerializedTestAsset::GetClassIDStatic(), &assets, true);
    // One entry for the ID proves that the first object was not created a second time from the
    // list.
    EXPECT_EQ(1, std::count(assets.begin(), assets.end(), firstID));
    // Read second first, awakened in instance-ID order.
    EXPECT_EQ((std::vector<std::pair<SInt32, int> >{ { firstID, 3 }, { secondID, 3 } }), AwakeLog());
}

TEST_F(PersistentManagerTests, LoadOnDemandIntegratesAQueuedObject)
{
    std::string path = Write(DataPath("level0"), Level());
    SInt32 id = Manager().InstanceIDForPathAndPathID(path, 1);
    OnLoadingThread([&] { Manager().LoadObjectsOnLoadingThread(&id, 1, nullptr); });
    // Reading on the loading thread does not make the object visible; that happens at integration.
    EXPECT_EQ(nullptr, Object::InstanceIDToObjectNoLock(id));
    SerializedTestAsset* object = Resolve(id);
    ASSERT_NE(nullptr, object);
    EXPECT_FALSE(Manager().HasQueuedObjects());
    // Mode 3 shows that Resolve took the object from the queue. A new read from disk on the main
    // thread would have logged kDidLoadFromDisk.
    EXPECT_EQ((std::vector<std::pair<SInt32, int> >{ { id, 3 } }), AwakeLog());
    // The queue no longer holds the object, so integrating it again gives null.
    EXPECT_EQ(nullptr, Manager().IntegrateQueuedObject(id));
}

TEST_F(PersistentManagerTests, IntegratingAnObjectStillBeingReadIsAnError)
{
    std::string path = Write(DataPath("level0"), Level());
    SInt32 id = Manager().InstanceIDForPathAndPathID(path, 1);
    std::mutex mutex;
    std::condition_variable changed;
    // Both flags are guarded by the mutex. The probe sets reading once the object is half read and
    // then waits for release, which keeps the object in that state while the main thread tries to
    // integrate it.
    bool reading = false, release = false;
    SerializedTestAsset::ReadProbe() = [&](SerializedTestAsset&, StreamReadTransfer& transfer) {
        // A read on the main thread must not wait here, since that thread is the one that sets
        // release.
        if (!transfer.IsThreadedSerialization())
            return;
        std::unique_lock<std::mutex> lock(mutex);
        reading = true;
        changed.notify_all();
        changed.wait(lock, [&] { return release; });
    };
    std::thread loading([&] { Manager().LoadObjectsOnLoadingThread(&id, 1, nullptr); });
    {
        std::unique_lock<std::mutex> lock(mutex);
        // The predicate makes this work even if the probe signalled before the wait began. Waiting
        // gives up the mutex, so the probe can take it.
        changed.wait(lock, [&] { return reading; });
    }
    LogRecorder log;
    // The object is known but its transfer has not returned, so the call logs an error and gives
    // null instead of handing out a partly read object.
    EXPECT_EQ(nullptr, Manager().IntegrateQueuedObject(id));
    EXPECT_EQ(1u, log.Count("Internal thread activation error. Activating object that has not been fully thread loaded."));
    {
        std::lock_guard<std::mutex> lock(mutex);
        release = true;
    }
    changed.notify_all();
    loading.join();
    // After the read has finished the same call succeeds, so the failed attempt did not lose the
    // object, and nothing more is logged.
    ASSERT_NE(nullptr, Manager().IntegrateQueuedObject(id));
    EXPECT_EQ(1u, log.Size());
}

TEST_F(PersistentManagerTests, AWholeSceneTakesOneReservedRange)
{
    SerializedFileContents contents;
    contents.objects = { TestAssetObject(1, Asset("one", 1)), TestAssetObject(5, Asset("five", 5, 0, 1)),
                         TestAssetObject(6, Asset("six", 6, 0, 9)) };
    // The object at path 6 is flagged as destroyed, so the scene load must leave it out.
    contents.objects[2].destroyed = 1;
    std::string path = Write(DataPath("level1"), contents);
    std::string other = Write(DataPath("other"), Shared());
    // Takes ID 2 first, so that the scene's range does not start from an unused counter.
    EXPECT_EQ(2, Manager().InstanceIDForPathAndPathID(other, 7));
    std::vector<SInt32> ids;
    float value = 0;
    // A total of 0 up front; the value still has to reach 1 when the load is done.
    LoadProgress progress(&value, 1, 0);
    int result = -1;
    // A null list with count -1 asks for the whole file, and true loads it as a scene. The result
    // is 0 on success and 1 on failure.
    OnLoadingThread([&] { result = Manager().LoadWholeFileOnLoadingThread(path, nullptr, ids, -1, true, &progress); });
    ASSERT_EQ(0, result);
    // first = highest + 2 = 4; path 5 takes first + 10.
    EXPECT_EQ((std::vector<SInt32>{ 6, 14 }), ids);
    EXPECT_FLOAT_EQ(1, value);
    Manager().IntegrateAllQueuedObjects();
    SerializedTestAsset* five = static_cast<SerializedTestAsset*>(Object::InstanceIDToObjectNoLock(14));
    ASSERT_NE(nullptr, five);
    EXPECT_FALSE(five->IsPersistent());
    // References inside the scene follow the same formula as the objects: path 1 becomes 4 + 2 * 1
    // = 6.
    EXPECT_EQ(6, five->m_Ref.GetInstanceID());
    // Scene objects leave no entries behind, and later IDs come after the range.
    EXPECT_EQ("", Manager().PathNameOfInstanceID(14));
    // The next ID follows 14 directly. The destroyed path 6 would have been 4 + 12 = 16, so it
    // does not widen the range.
    EXPECT_EQ(16, Manager().InstanceIDForPathAndPathID(other, 8));
}

TEST_F(PersistentManagerTests, AReferenceBeyondTheSceneRangeTakesAnIDOfItsOwn)
{
    SerializedFileContents contents;
    // The scene's highest path ID is 2, so path 9 lies above its range and path -3 below it.
    contents.objects = { TestAssetObject(1, Asset("one", 1, 0, 9)), TestAssetObject(2, Asset("two", 2, 0, -3)) };
    std::string path = Write(DataPath("level1"), contents);
    std::vector<SInt32> ids;
    OnLoadingThread([&] { Manager().LoadWholeFileOnLoadingThread(path, nullptr, ids, -1, true, nullptr); });
    // With a new manager the range starts at 2, giving 2 + 2 = 4 and 2 + 4 = 6.
    EXPECT_EQ((std::vector<SInt32>{ 4, 6 }), ids);
    Manager().IntegrateAllQueuedObjects();
    SInt32 beyond = Resolve(4)->m_Ref.GetInstanceID();
    SInt32 negative = Resolve(6)->m_Ref.GetInstanceID();
    // The range formula would give 2 + 18 = 20 for path 9 and 2 - 6 = -4 for path -3, a negative
    // number like those of run-time objects. Both take the next free IDs instead, 8 and 10, in the
    // order they are read.
    EXPECT_EQ(8, beyond);
    EXPECT_EQ(10, negative);
    EXPECT_EQ(12, Manager().InstanceIDForPathAndPathID(path, 100));
}

TEST_F(PersistentManagerTests, WholeScenesWhoseRangeOverflowsAreRefused)
{
    struct Case
    {
        SInt64 pathID;
        bool loads;
    } cases[] = {
        { 0x3FFFFFFE, true },
        { 0x3FFFFFFF, false },
        { 0x7FFFFFFF, false },
        { -4, false },
    };
    for (const Case& c : cases)
    {
        // Each case needs a counter that starts over, as the limits depend on the first ID. The
        // old manager is destroyed first, because a single reset(new ...) would have two of them
        // alive at once.
        m_Manager.reset();
        m_Manager.reset(new PathNamePersistentManager());
        SerializedFileContents contents;
        contents.objects = { TestAssetObject(c.pathID, Asset("far", 1)) };
        std::string path = Write(DataPath("level" + std::to_string(c.pathID)), contents);
        std::vector<SInt32> ids;
        int result = -1;
        LogRecorder log;
        OnLoadingThread([&] { result = Manager().LoadWholeFileOnLoadingThread(path, nullptr, ids, -1, true, nullptr); });
        EXPECT_EQ(c.loads ? 0 : 1, result) << c.pathID;
        EXPECT_EQ(c.loads ? 0u : 1u, log.Count("can not be loaded as a scene")) << c.pathID;
        // A refused scene queues nothing and does not use up any IDs: the next request, checked
        // below, still gets 2.
        EXPECT_EQ(c.loads, Manager().HasQueuedObjects());
        Manager().IntegrateAllQueuedObjects();
        if (c.loads)
        {
            EXPECT_EQ((std::vector<SInt32>{ 0x7FFFFFFE }), ids);
            ASSERT_NE(nullptr, Object::InstanceIDToObjectNoLock(0x7FFFFFFE));
            // Destroyed here, because the next round replaces the manager and TearDown comes too
            // late for that.
            DestroySingleObject(Object::InstanceIDToObjectNoLock(0x7FFFFFFE));
            // Nothing is left to hand out: no wrap into run-time IDs.
            EXPECT_EQ(0, Manager().InstanceIDForPathAndPathID(path, 1));
            EXPECT_EQ(1u, log.Count("No instance IDs are left"));
        }
        else
            EXPECT_EQ(2, Manager().InstanceIDForPathAndPathID(path, 1));
    }
}

TEST_F(PersistentManagerTests, LoadingChosenObjectsOfAFile)
{
    std::string path = Write(DataPath("level0"), Level());
    // Loaded beforehand, so the request below meets one object that is already in memory.
    SInt32 loaded = Manager().InstanceIDForPathAndPathID(path, 3);
    ASSERT_NE(nullptr, Resolve(loaded));
    const SInt32 pathIDs[2] = { 3, 1 };
    std::vector<SInt32> ids;
    int result = -1;
    // A count of 2 limits the load to the listed path IDs, and false makes it an ordinary load and
    // not a scene.
    OnLoadingThread([&] { result = Manager().LoadWholeFileOnLoadingThread(path, pathIDs, ids, 2, false, nullptr); });
    EXPECT_EQ(0, result);
    // An object already in memory is neither read again nor reported.
    ASSERT_EQ(2u, ids.size());
    // The results line up with the request: ids[0] belongs to path 3, and its 0 means that nothing
    // was read for it.
    EXPECT_EQ(0, ids[0]);
    EXPECT_EQ(Manager().InstanceIDForPathAndPathID(path, 1), ids[1]);
    Manager().IntegrateAllQueuedObjects();
    // Objects loaded this way stay tied to their file, unlike those of a scene, which are not
    // persistent.
    EXPECT_TRUE(Object::InstanceIDToObjectNoLock(ids[1])->IsPersistent());

    std::vector<SInt32> none;
    // A file that cannot be opened gives 1, the same result as a refused scene.
    OnLoadingThread([&] { result = Manager().LoadWholeFileOnLoadingThread(DataPath("missing"), nullptr, none, -1, false, nullptr); });
    EXPECT_EQ(1, result);
}

// Files named only by downloaded data open inside the data and cache folders, nowhere else.
TEST_F(PersistentManagerTests, DownloadedDataOpensNoFileOutsideTheDataAndCacheFolders)
{
    ASSERT_TRUE(CreateDirectoryRecursive(m_Folder / "outside"));
    Write(DataPath("inside.assets"), Shared());
    Write(m_Folder / "caches/cached.assets", Shared());
    Write(m_Folder / "outside/secret.assets", Shared());
    Write(m_Folder / "bundle/beside.assets", Shared());
    // The link itself lies in the data folder but its target does not, so a check of the name
    // alone would let it through.
    ASSERT_EQ(0, symlink((m_Folder / "outside/secret.assets").c_str(), DataPath("link.assets").c_str()));
    // In step with allowed below: a relative name in the data folder, a full path in the cache
    // folder, a full path outside both, a relative name that climbs out of the data folder, and
    // the link.
    const std::string externals[] = { "inside.assets", m_Folder / "caches/cached.assets", m_Folder / "outside/secret.assets",
                                      "../beside.assets", "link.assets" };
    const bool allowed[] = { true, true, false, false, false };
    SerializedFileContents bundle;
    for (size_t i = 0; i < 5; i++)
    {
        // Object i + 1 refers to path 7 of file i + 1, which is external entry i, so each external
        // is reached through an object of its own.
        bundle.objects.push_back(TestAssetObject((SInt64)i + 1, Asset("ref", (SInt32)i, (SInt32)i + 1, 7)));
        bundle.externals.push_back(ExternalTo(externals[i]));
    }
    std::vector<UInt8> bytes = WriteSerializedFile(bundle);
    UInt8* blocks[1] = { bytes.data() };
    ASSERT_TRUE(Manager().LoadStreamFromMemory("CAB-download", blocks, 0, bytes.size()));
    for (size_t i = 0; i < 5; i++)
    {
        // A new recorder per round keeps the counts of the cases apart.
        LogRecorder log;
        SerializedTestAsset* reference = Resolve(Manager().InstanceIDForPathAndPathID("CAB-download", (SInt32)i + 1));
        // The object holding the reference loads in all five cases; only its target may be
        // refused.
        ASSERT_NE(nullptr, reference);
        SerializedTestAsset* target = Resolve(reference->m_Ref.GetInstanceID());
        EXPECT_EQ(allowed[i], target != nullptr) << externals[i];
        EXPECT_EQ(allowed[i] ? 0u : 1u, log.Count("referenced by downloaded data is outside the player's data and cache folders"))
            << externals[i];
    }
}

TEST_F(PersistentManagerTests, FilesThePlayerNamedFirstStayItsOwn)
{
    ASSERT_TRUE(CreateDirectoryRecursive(m_Folder / "outside"));
    std::string outside = Write(m_Folder / "outside/own.assets", Shared());
    // The player's own request names the outside file before the bundle is opened, and this gives
    // it an ID.
    SInt32 own = Manager().InstanceIDForPathAndPathID(outside, 7);
    SerializedFileContents bundle;
    bundle.objects = { TestAssetObject(1, Asset("ref", 1, 1, 7)) };
    bundle.externals = { ExternalTo(outside) };
    std::vector<UInt8> bytes = WriteSerializedFile(bundle);
    std::string bundlePath = DataPath("bundle.assets");
    ASSERT_TRUE(WriteBytesToFile(bytes.data(), bytes.size(), bundlePath));
    ASSERT_TRUE(Manager().LoadStreamAtOffset("CAB-disk", bundlePath, SerializedFile::kSerializedFileOption, 0));
    SerializedTestAsset* reference = Resolve(Manager().InstanceIDForPathAndPathID("CAB-disk", 1));
    ASSERT_NE(nullptr, reference);
    // The external entry leads to the ID that already exists, and not to a second one for the same
    // file.
    EXPECT_EQ(own, reference->m_Ref.GetInstanceID());
    // The file still opens although it lies outside both folders and the bundle names it too.
    EXPECT_NE(nullptr, Resolve(own));
}

TEST(LoadProgress, AdvancesToItsTotal)
{
    float value = -1;
    // The value is the scale times done / total: after one of four units it is 0.5 * 1 / 4 =
    // 0.125.
    LoadProgress progress(&value, 0.5f, 4);
    progress.Advance(1);
    EXPECT_FLOAT_EQ(0.125f, value);
    progress.Advance(10);
    EXPECT_FLOAT_EQ(0.5f, value);
    // Advancing by 10 from 1 stops at the total of 4, so the value cannot rise above its scale.
    EXPECT_FLOAT_EQ(4, progress.done);
    // With a total of 0 there is nothing to divide by, and the value goes straight to its scale.
    LoadProgress empty(&value, 1, 0);
    empty.Advance(1);
    EXPECT_FLOAT_EQ(1, value);
    // Without a target value Advance has nowhere to write and must simply return.
    LoadProgress silent;
    silent.Advance(1);
}
} // namespace
