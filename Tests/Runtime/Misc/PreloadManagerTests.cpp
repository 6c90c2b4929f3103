/*
 * Drives preloading and level loading end to end: small serialized files are written to a
 * temporary folder, queued as operations, performed on the loading thread and, for levels,
 * finished on the main thread. The fixture sets up a new persistent manager and level hooks for a
 * test and takes them away afterwards. Hooks record into s_LevelCalls, while operations and
 * coroutine callbacks write to one shared journal, and the tests compare both with the expected
 * order. Operations are reference counted: the queue holds its own reference, so a test must
 * release the one it got from creating the operation.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/BaseClasses/ObjectDefines.h"
#include "Runtime/Misc/PlayerLoopHooks.h"
#include "Runtime/Misc/Private/PreloadData.h"
#include "Runtime/Misc/PreloadManager.h"
#include "Runtime/Persistence/PathNamePersistentManager.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/PathNameUtility.h"
#include "Platform/System/SystemFolders.h"
#include "Tests/Runtime/BaseClasses/ObjectTestSupport.h"
#include "Tests/Runtime/Misc/PreloadTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"
#include "Tests/Runtime/Utilities/TempFolder.h"
#include "Tools/DataTool/SerializedFileWriter.h"

// Stand-ins for the classes a level file holds: an asset, a level manager, the lightmap settings
// (the one level manager an additive load keeps) and a global manager.
class PreloadTestAsset : public NamedObject
{
    REGISTER_DERIVED_CLASS_WITH_ID(PreloadTestAsset, NamedObject, 211)
    DECLARE_OBJECT_SERIALIZE(PreloadTestAsset)
public:
    // The count is atomic, so objects may be created and destroyed on different threads.
    PreloadTestAsset(MemLabelId label, ObjectCreationMode mode) : NamedObject(label, mode) { s_Live++; }
    ~PreloadTestAsset() override { s_Live--; }
    // Objects of the class that exist, registered or not.
    static std::atomic<int> s_Live;
};

std::atomic<int> PreloadTestAsset::s_Live(0);

// Adds no fields of its own, so an asset's data is just what NamedObject transfers. That is why
// Asset() below can describe one with a single string.
template<class TransferFunction>
void PreloadTestAsset::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
}

class PreloadTestLevelManager : public LevelGameManager
{
    REGISTER_DERIVED_CLASS_WITH_ID(PreloadTestLevelManager, LevelGameManager, 212)
public:
    PreloadTestLevelManager(MemLabelId label, ObjectCreationMode mode) : LevelGameManager(label, mode) {}
};

class PreloadTestLightmapSettings : public LevelGameManager
{
    // Registers under ClassID(LightmapSettings) and not under a test ID such as 211 to 213. The
    // expected class lists further down rely on this and name it as 157.
    REGISTER_DERIVED_CLASS_WITH_ID(PreloadTestLightmapSettings, LevelGameManager, ClassID(LightmapSettings))
public:
    PreloadTestLightmapSettings(MemLabelId label, ObjectCreationMode mode) : LevelGameManager(label, mode) {}
};

class PreloadTestGlobalManager : public GlobalGameManager
{
    REGISTER_DERIVED_CLASS_WITH_ID(PreloadTestGlobalManager, GlobalGameManager, 213)
public:
    PreloadTestGlobalManager(MemLabelId label, ObjectCreationMode mode) : GlobalGameManager(label, mode) {}
};

IMPLEMENT_CLASS(PreloadTestAsset)
IMPLEMENT_OBJECT_SERIALIZE(PreloadTestAsset)
IMPLEMENT_CLASS(PreloadTestLevelManager)
IMPLEMENT_CLASS(PreloadTestLightmapSettings)
IMPLEMENT_CLASS(PreloadTestGlobalManager)

static void RegisterPreloadTestClasses()
{
    RegisterClass_PreloadData();
    RegisterClass_PreloadTestAsset();
    RegisterClass_PreloadTestLevelManager();
    RegisterClass_PreloadTestLightmapSettings();
    RegisterClass_PreloadTestGlobalManager();
}

// Has external linkage because the PreloadData test calls it as well. The fixture calls it before
// each of its tests, so it must bear being run repeatedly.
void InitializePreloadTestClasses()
{
    InitializeTestClassRegistry(&RegisterPreloadTestClasses);
}

namespace
{

// Stream bytes, little endian, 4-byte aligned after strings.
class Bytes
{
public:
    // Writes the lowest byte first whatever the byte order of the host: Word(2) appends 2, 0, 0,
    // 0. Returning the object lets calls be chained in stream order.
    Bytes& Word(UInt32 value)
    {
        for (int i = 0; i < 4; i++)
            m_Bytes.push_back((UInt8)(value >> (8 * i)));
        return *this;
    }
    // The length prefix counts the characters without the padding. Text("preload") writes the word
    // 7, seven characters and one zero byte, 12 bytes in all. Padding is measured on the whole
    // buffer, which works because both methods leave its size a multiple of four.
    Bytes& Text(const std::string& text)
    {
        Word((UInt32)text.size());
        m_Bytes.insert(m_Bytes.end(), text.begin(), text.end());
        while (m_Bytes.size() % 4 != 0)
            m_Bytes.push_back(0);
        return *this;
    }
    std::vector<UInt8> m_Bytes;
};

// The type ID repeats the class ID, so one number identifies the object in both places. The
// managers are written with the default empty data, as their test classes serialize no fields.
SerializedFileObject FileObject(SInt64 pathID, int classID, const std::vector<UInt8>& data = {})
{
    SerializedFileObject object;
    object.pathID = pathID;
    object.classID = classID;
    object.typeID = classID;
    object.data = data;
    return object;
}

SerializedFileObject Asset(SInt64 pathID, const std::string& name)
{
    return FileObject(pathID, PreloadTestAsset::GetClassIDStatic(), Bytes().Text(name).m_Bytes);
}

// A PreloadData naming path IDs of its own file.
SerializedFileObject Preload(SInt64 pathID, const std::vector<SInt32>& assets)
{
    Bytes bytes;
    // The stream is the name, the element count, then two words for a reference: file ID 0, which
    // stands for the file itself, and the path ID. A list of one asset takes 12 + 4 + 8 = 24
    // bytes. This order must match the layout that the PreloadData test pins down.
    bytes.Text("preload").Word((UInt32)assets.size());
    for (SInt32 asset : assets)
        bytes.Word(0).Word((UInt32)asset);
    return FileObject(pathID, PreloadData::GetClassIDStatic(), bytes.m_Bytes);
}

// Records of what the operations and hooks did, shared with the loading thread.
struct Journal
{
    std::mutex mutex;
    std::vector<std::string> entries;

    void Add(const std::string& entry)
    {
        std::lock_guard<std::mutex> lock(mutex);
        entries.push_back(entry);
    }
    // Swapping under the lock empties the journal in the same step, so an entry is handed out once
    // and an entry added meanwhile from the other thread is kept for the next call.
    std::vector<std::string> Take()
    {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<std::string> taken;
        taken.swap(entries);
        return taken;
    }
};

// The static is initialised on first use, and C++ guarantees that this happens once even when two
// threads arrive together.
Journal& Events()
{
    static Journal s_Journal;
    return s_Journal;
}

// Replaces real work with a journal entry and an optional sleep, so tests can see the order in
// which operations were performed and can catch one while it is still running.
class RecordingOperation : public PreloadManagerOperation
{
public:
    RecordingOperation(const std::string& name, bool mustComplete = false, double seconds = 0.0)
        : m_Name(name), m_MustComplete(mustComplete), m_Seconds(seconds)
    {
    }
    void Perform() override
    {
        // Set ahead of the sleep, so a test that waits for this flag knows the operation has been
        // picked and still has its m_Seconds to run.
        started.store(true);
        if (m_Seconds > 0.0)
            Thread::Sleep(m_Seconds);
        // The entry is written before Complete, so whoever finds the operation done also finds its
        // name in the journal.
        Events().Add(m_Name);
        Complete(1.0f);
    }
    bool MustCompleteNextFrame() override { return m_MustComplete; }
    std::atomic<bool> started{ false };

private:
    std::string m_Name;
    bool m_MustComplete;
    double m_Seconds;
};

// The defaults differ from what the hooks record or the tests expect: index -2, where hooks
// without an index pass -1, progress -1, and done already true. A call made while nothing is
// watched therefore fails the progress checks instead of passing by luck.
struct LevelCall
{
    std::string hook;
    int levelIndex = -2;
    std::string levelPath;
    std::vector<SInt32> instanceIDs;
    float progressDuringStep = -1.0f;
    bool doneDuringStep = true;
};

std::vector<LevelCall> s_LevelCalls;
// Not owned and not counted as a reference. A test points it at its operation while the load runs
// and clears it before releasing that operation.
PreloadManagerOperation* s_Watched = nullptr;

void RecordLevelCall(const char* hook, int levelIndex, const std::string& levelPath, const std::vector<SInt32>& ids)
{
    LevelCall call;
    call.hook = hook;
    call.levelIndex = levelIndex;
    call.levelPath = levelPath;
    call.instanceIDs = ids;
    // The state is sampled inside the hook because the operation is between its two parts here:
    // reading has ended, but completion has not been signalled. After CompleteAll returns, only
    // the final state can be seen.
    if (s_Watched != nullptr)
    {
        call.progressDuringStep = s_Watched->GetProgress();
        call.doneDuringStep = s_Watched->IsDone();
    }
    s_LevelCalls.push_back(call);
    // Integrates the objects still waiting in the persistent manager's queue, as the tests look up
    // the level's objects by instance ID once the load is over.
    GetPersistentManager().IntegrateAllQueuedObjects();
}

void HookLoadLevel(int levelIndex, const std::string& levelPath, const std::vector<SInt32>& managers)
{
    RecordLevelCall("loadLevel", levelIndex, levelPath, managers);
}
void HookFirstLevel(const std::vector<SInt32>& managers)
{
    RecordLevelCall("integrateFirstLevel", -1, "", managers);
}
// Unlike the other two hooks, this one receives the loaded objects and not just the level
// managers.
void HookAdditiveLevel(const std::string& levelPath, const std::vector<SInt32>& loaded)
{
    RecordLevelCall("integrateAdditiveLevel", -1, levelPath, loaded);
}

// A coroutine's continuation: what ran, in order.
void Resume(Object* behaviour, void* userData)
{
    // The text tells whether a behaviour was passed, so a test can distinguish a plain callback
    // from one bound to an object. The user data must be a zero-terminated string; the tests cast
    // away const merely to fit the void pointer, and nothing here writes to it.
    Events().Add(std::string("resume ") + static_cast<const char*>(userData) + (behaviour != nullptr ? " with behaviour" : ""));
}
void Cleanup(void* userData)
{
    Events().Add(std::string("cleanup ") + static_cast<const char*>(userData));
}

// Gives -1 for an instance ID without an object, so a missing object appears as a mismatch in the
// class lists and not as a null dereference.
int ClassOf(SInt32 instanceID)
{
    Object* object = InstanceIDToObject(instanceID);
    return object != nullptr ? object->GetClassID() : -1;
}

class PreloadManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializePreloadTestClasses();
        // Both old values are saved before either is changed, so TearDown can restore them for
        // tests that run later in the same process.
        m_OldBundle = GetBundlePath();
        m_OldDirectory = GetCurrentDirectory();
        SetBundlePath(m_Folder / "bundle");
        // If the folder cannot be created, the assertion leaves SetUp and gtest skips the test
        // body but still runs TearDown. The persistent manager is then still null, which reset()
        // accepts.
        ASSERT_TRUE(CreateDirectoryRecursive(GetDataFolder()));
        SetCurrentDirectory(GetDataFolder());
        m_Manager.reset(new PathNamePersistentManager());
        // Value initialisation leaves any hook that is not assigned below at its default instead
        // of at a random address.
        LevelIntegrationHooks hooks = {};
        hooks.loadLevel = &HookLoadLevel;
        hooks.integrateFirstLevel = &HookFirstLevel;
        hooks.integrateAdditiveLevel = &HookAdditiveLevel;
        SetLevelIntegrationHooks(hooks);
        s_LevelCalls.clear();
        s_Watched = nullptr;
        // The journal outlives a single test, so entries left by an earlier one are thrown away
        // here.
        Events().Take();
    }

    void TearDown() override
    {
        // The order matters: operations use the hooks, the persistent manager and loaded objects,
        // so the preload manager goes before all of them. Remaining objects are destroyed next,
        // while the persistent manager still exists.
        DestroyPreloadManager();
        SetLevelIntegrationHooks(LevelIntegrationHooks());
        std::vector<Object*> objects;
        Object::FindObjectsOfType(0, &objects, false);
        for (Object* object : objects)
            DestroySingleObject(object);
        m_Manager.reset();
        SetCurrentDirectory(m_OldDirectory);
        SetBundlePath(m_OldBundle);
    }

    std::string Write(const std::string& name, const std::vector<SerializedFileObject>& objects)
    {
        SerializedFileContents contents;
        contents.objects = objects;
        std::vector<UInt8> bytes = WriteSerializedFile(contents);
        std::string path = AppendPathName(GetDataFolder(), name);
        // EXPECT is used because the ASSERT macros return without a value and so do not compile in
        // a function that returns a string. After a failed write the path is still returned, and
        // the test goes on.
        EXPECT_TRUE(WriteBytesToFile(bytes.data(), bytes.size(), path));
        return path;
    }

    // A level with a global manager, a level manager, the lightmap settings and an asset, and its
    // shared assets whose PreloadData names the asset "preloaded".
    void WriteLevel()
    {
        // The global manager, class 213, appears in none of the expected lists, so having it in
        // the file checks that a level load leaves it out.
        m_LevelPath = Write("level1", { FileObject(1, PreloadTestGlobalManager::GetClassIDStatic()),
                                        FileObject(2, PreloadTestLevelManager::GetClassIDStatic()),
                                        FileObject(3, PreloadTestLightmapSettings::GetClassIDStatic()), Asset(4, "in level") });
        // Asset 3 is deliberately absent from the preload list, to show that the shared file is
        // read beyond what the list names.
        m_SharedPath = Write("sharedassets1.assets", { Preload(1, { 2 }), Asset(2, "preloaded"), Asset(3, "shared") });
    }

    TempFolder m_Folder;
    std::unique_ptr<PathNamePersistentManager> m_Manager;
    std::string m_OldBundle, m_OldDirectory;
    std::string m_LevelPath, m_SharedPath;
};

struct PickCase
{
    const char* what;
    std::vector<int> queuedPriorities;
    // (index, new priority) after all are queued.
    std::vector<std::pair<int, int> > changes;
    std::vector<std::string> expected;
};

TEST_F(PreloadManagerTest, TheThreadPicksTheHighestPriorityEarliestQueuedFirst)
{
    // In the last case index 1 is raised to 5 and index 2 lowered to -1 after queuing, so the
    // order becomes 1, 0, 2. The priority therefore has to be compared when an operation is
    // picked, not when it is queued.
    const PickCase cases[] = {
        { "equal priorities", { 0, 0, 0 }, {}, { "0", "1", "2" } },
        { "a later higher priority", { 0, 0, 3 }, {}, { "2", "0", "1" } },
        { "priority changed after queuing", { 0, 0, 0 }, { { 1, 5 }, { 2, -1 } }, { "1", "0", "2" } },
    };
    for (const PickCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        PreloadManager& manager = GetPreloadManager();
        std::vector<RecordingOperation*> operations;
        for (size_t i = 0; i < c.queuedPriorities.size(); i++)
        {
            operations.push_back(new RecordingOperation(std::to_string(i)));
            operations.back()->SetPriority(c.queuedPriorities[i]);
            manager.Enqueue(operations.back());
        }
        for (const auto& change : c.changes)
            operations[change.first]->SetPriority(change.second);
        EXPECT_TRUE(manager.HasPendingWork());
        manager.CompleteAll();
        EXPECT_FALSE(manager.HasPendingWork());
        EXPECT_EQ(c.expected, Events().Take());
        // Stopped, the next case queues all its operations before the thread looks.
        manager.Stop();
        for (RecordingOperation* operation : operations)
        {
            EXPECT_TRUE(operation->IsDone());
            // The count of 1 is the test's own reference, which proves that the manager has given
            // up the one it held.
            EXPECT_EQ(1, operation->GetReferenceCount());
            operation->Release();
        }
    }
}

TEST_F(PreloadManagerTest, SelectNextOperationMakesThePickCurrentAndKeepsTheOthersInOrder)
{
    // A local manager is used and never stepped, so the picks are made on this thread and no
    // loading thread competes for them.
    PreloadManager manager;
    EXPECT_EQ(nullptr, manager.SelectNextOperation());
    RecordingOperation* a = new RecordingOperation("a");
    RecordingOperation* b = new RecordingOperation("b");
    RecordingOperation* c = new RecordingOperation("c");
    manager.Enqueue(a);
    manager.Enqueue(b);
    manager.Enqueue(c);
    // Raised after queuing, b with priority 2 overtakes a. The remaining two have equal priority
    // and must come out in the order they were queued.
    b->SetPriority(2);
    EXPECT_EQ(b, manager.SelectNextOperation());
    EXPECT_TRUE(manager.IsPerformingOperation());
    EXPECT_EQ(a, manager.SelectNextOperation());
    EXPECT_EQ(c, manager.SelectNextOperation());
    // Handed to nobody: drop the references the queue held.
    for (RecordingOperation* operation : { a, b, c })
    {
        // Two references are left: one from creating the operation and one taken by Enqueue, which
        // SelectNextOperation passes to its caller without releasing it. Both need a Release here.
        EXPECT_EQ(2, operation->GetReferenceCount());
        operation->Release();
        operation->Release();
    }
}

struct ModeCase
{
    int mode;
    const char* hook;
    // Class IDs of the level managers, then of the loaded objects.
    std::vector<int> managerClasses;
    std::vector<int> loadedClasses;
};

TEST_F(PreloadManagerTest, ALevelLoadReadsItsFilesAndFinishesInTheStepOfItsMode)
{
    // Class 212 is the test level manager, 157 the lightmap settings and 211 the asset. Modes 1
    // and 5 are additive and drop 212 from both lists, while modes 0 and 2 keep both managers. The
    // lists are compared in order, managers first.
    const ModeCase cases[] = {
        { 0, "loadLevel", { 212, 157 }, { 212, 157, 211 } },
        { 1, "integrateAdditiveLevel", { 157 }, { 157, 211 } },
        { 2, "integrateFirstLevel", { 212, 157 }, { 212, 157, 211 } },
        { 5, "integrateAdditiveLevel", { 157 }, { 157, 211 } },
    };
    WriteLevel();
    for (const ModeCase& c : cases)
    {
        SCOPED_TRACE(c.mode);
        s_LevelCalls.clear();
        PreloadLevelOperation* operation = QueueLevelLoad(m_LevelPath, m_SharedPath, 7, c.mode, false);
        // Watching may begin after queuing, because the hook belongs to the main thread's part and
        // that part runs inside CompleteAll below. For the same reason the operation cannot be
        // done yet, however fast the loading thread is.
        s_Watched = operation;
        EXPECT_TRUE(operation->HasIntegrateMainThread());
        EXPECT_FALSE(operation->IsDone());
        GetPreloadManager().CompleteAll();
        s_Watched = nullptr;

        ASSERT_EQ(1u, s_LevelCalls.size());
        const LevelCall& call = s_LevelCalls[0];
        EXPECT_EQ(c.hook, call.hook);
        // After the loading thread's part the load reads 0.9 and is not done.
        EXPECT_FLOAT_EQ(0.9f, call.progressDuringStep);
        EXPECT_FALSE(call.doneDuringStep);
        EXPECT_TRUE(operation->IsDone());
        EXPECT_FLOAT_EQ(1.0f, operation->GetProgress());

        std::vector<int> managerClasses, loadedClasses;
        for (SInt32 id : operation->GetLevelManagers())
            managerClasses.push_back(ClassOf(id));
        for (SInt32 id : operation->GetLoadedObjects())
            loadedClasses.push_back(ClassOf(id));
        EXPECT_EQ(c.managerClasses, managerClasses);
        EXPECT_EQ(c.loadedClasses, loadedClasses);
        const std::vector<SInt32>& hookIDs = call.instanceIDs;
        // An additive load hands over its loaded objects, here 157 and 211, whereas the other
        // modes hand over just the level managers, 212 and 157.
        EXPECT_EQ(c.hook == std::string("integrateAdditiveLevel") ? operation->GetLoadedObjects() : operation->GetLevelManagers(), hookIDs);
        if (c.mode == 0)
        {
            EXPECT_EQ(7, call.levelIndex);
            EXPECT_EQ(m_LevelPath, call.levelPath);
        }

        // The preload list came from the shared file's PreloadData; it and the rest of the shared
        // file were read and integrated.
        SInt32 preloaded = GetPersistentManager().InstanceIDForPathAndPathID(m_SharedPath, 2);
        EXPECT_EQ(std::vector<SInt32>{ preloaded }, operation->GetPreloadList());
        Object* preloadedObject = InstanceIDToObject(preloaded);
        ASSERT_NE(nullptr, preloadedObject);
        EXPECT_STREQ("preloaded", preloadedObject->GetName());
        // Path ID 3 is not in the preload list, so finding its object shows that unlisted objects
        // of the shared file arrive too.
        EXPECT_NE(nullptr, InstanceIDToObject(GetPersistentManager().InstanceIDForPathAndPathID(m_SharedPath, 3)));

        // Each load gives the level's objects new instance IDs.
        for (SInt32 id : operation->GetLoadedObjects())
            DestroySingleObject(InstanceIDToObject(id));
        // After one more step the manager no longer holds the finished operation, so the count
        // read next is the test's reference alone.
        GetPreloadManager().Step();
        EXPECT_EQ(1, operation->GetReferenceCount());
        operation->Release();
    }
}

TEST_F(PreloadManagerTest, ALevelWithoutPreloadDataKeepsItsPreloadListAndAMissingLevelFileStillFinishes)
{
    // No object in this file is a PreloadData, so nothing replaces the list that the test sets by
    // hand.
    std::string shared = Write("sharedassets2.assets", { Asset(1, "not preload data"), Asset(2, "listed") });
    SInt32 listed = GetPersistentManager().InstanceIDForPathAndPathID(shared, 2);
    PreloadLevelOperation* operation = QueueLevelLoad(AppendPathName(GetDataFolder(), "no such level"), shared, 3, 0, true);
    // The list has to be in place when the loading thread reaches the operation, so it is set
    // before CompleteAll drives the queue.
    operation->SetPreloadList({ listed });
    GetPreloadManager().CompleteAll();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(std::vector<SInt32>{ listed }, operation->GetPreloadList());
    EXPECT_TRUE(operation->GetLoadedObjects().empty());
    // The hook is called even though the level file does not exist. Code behind the hook must
    // therefore cope with an empty list of managers.
    ASSERT_EQ(1u, s_LevelCalls.size());
    EXPECT_EQ("loadLevel", s_LevelCalls[0].hook);
    ASSERT_NE(nullptr, InstanceIDToObject(listed));
    operation->Release();

    // A level file that cannot be read as a scene (a negative path ID) brings no objects.
    std::string broken = Write("broken level", { FileObject(-4, PreloadTestLevelManager::GetClassIDStatic()), Asset(2, "kept out") });
    LogRecorder log;
    operation = QueueLevelLoad(broken, "", 4, 0, true);
    GetPreloadManager().CompleteAll();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_TRUE(operation->GetLoadedObjects().empty());
    EXPECT_TRUE(operation->GetLevelManagers().empty());
    EXPECT_EQ(1u, log.Count("can not be loaded as a scene"));
    // The calls are not cleared between the two loads of this test, so the broken level is the
    // second entry.
    ASSERT_EQ(2u, s_LevelCalls.size());
    EXPECT_TRUE(s_LevelCalls[1].instanceIDs.empty());
    operation->Release();
}

TEST_F(PreloadManagerTest, APreloadListWithoutLevelIsDoneOnTheLoadingThread)
{
    std::string bundle = Write("bundle.assets", { Asset(1, "first"), Asset(2, "second") });
    std::vector<SInt32> ids = { GetPersistentManager().InstanceIDForPathAndPathID(bundle, 1),
                                GetPersistentManager().InstanceIDForPathAndPathID(bundle, 2) };
    // Both paths are empty, leaving the preload list as the sole source of objects. With no level
    // to finish, the operation has no main thread part and no level hook is called.
    PreloadLevelOperation* operation = new PreloadLevelOperation("", "", -1, PreloadLevelOperation::kLoadAssetBundleAssets, false);
    operation->SetPreloadList(ids);
    EXPECT_FALSE(operation->HasIntegrateMainThread());
    GetPreloadManager().Enqueue(operation);
    GetPreloadManager().CompleteAll();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_FLOAT_EQ(1.0f, operation->GetProgress());
    EXPECT_TRUE(s_LevelCalls.empty());
    for (SInt32 id : ids)
        EXPECT_NE(nullptr, InstanceIDToObject(id));
    operation->Release();
}

TEST_F(PreloadManagerTest, APreloadListNamingAnAssetTwiceOrMoreAssetsThanTheFileHoldsReadsEachOnce)
{
    // The PreloadData names asset 2 twice and path IDs that are not in the file.
    std::string shared = Write("sharedassets3.assets", { Preload(1, { 2, 3, 2, 7, 9, 3 }), Asset(2, "twice"), Asset(3, "also twice") });
    // The live count is shared by all tests in the process, so the check compares the difference
    // and not the total.
    int liveBefore = PreloadTestAsset::s_Live.load();
    PreloadLevelOperation* operation = QueueLevelLoad(AppendPathName(GetDataFolder(), "no such level"), shared, 3, 0, true);
    GetPreloadManager().CompleteAll();
    EXPECT_TRUE(operation->IsDone());
    // The list itself keeps its six entries, duplicates and unknown IDs included. Just the reading
    // is reduced to the two assets that exist, 2 and 3.
    EXPECT_EQ(6u, operation->GetPreloadList().size());
    Object* twice = InstanceIDToObject(GetPersistentManager().InstanceIDForPathAndPathID(shared, 2));
    ASSERT_NE(nullptr, twice);
    EXPECT_STREQ("twice", twice->GetName());
    // One object per asset, each registered (an unregistered copy would never be freed).
    EXPECT_EQ(liveBefore + 2, PreloadTestAsset::s_Live.load());
    operation->Release();
}

TEST(LoadProgressTest, AdvancesToTheScaledShareAndJumpsToOneWithoutSteps)
{
    float progress = -1.0f;
    // With a total of zero steps there is no share to compute, so the progress goes straight to 1
    // and ignores the 0.9 scale.
    LoadProgress empty(&progress, 0.9f, 0);
    empty.Advance(1);
    EXPECT_FLOAT_EQ(1.0f, progress);

    // One of four steps gives 0.9 * 1 / 4 = 0.225. Ten more would make 11, so the count is held at
    // the total of 4 and the progress stops at 0.9.
    LoadProgress four(&progress, 0.9f, 4);
    four.Advance(1);
    EXPECT_FLOAT_EQ(0.225f, progress);
    four.Advance(10);
    EXPECT_FLOAT_EQ(0.9f, progress);
    EXPECT_FLOAT_EQ(4.0f, four.done);
}

TEST_F(PreloadManagerTest, StopCleansUpQueuedOperationsWithoutRunningOrResumingThem)
{
    PreloadManager& manager = GetPreloadManager();
    RecordingOperation* running = new RecordingOperation("running", false, 0.05);
    RecordingOperation* queued = new RecordingOperation("queued");
    running->SetCoroutineCallback(&Resume, nullptr, const_cast<char*>("running"), &Cleanup);
    queued->SetCoroutineCallback(&Resume, nullptr, const_cast<char*>("queued"), &Cleanup);
    manager.Enqueue(running);
    manager.Enqueue(queued);
    // The operation must be in progress when Stop is called, otherwise it would be treated as
    // queued as well. Hence the wait for its started flag; the 0.05 second sleep keeps it running
    // long enough.
    manager.Step();
    while (!running->started.load())
        Thread::Sleep(0.001);
    manager.Stop();

    // The operation in progress finishes and resumes; the queued one never runs.
    EXPECT_EQ((std::vector<std::string>{ "running", "resume running", "cleanup running", "cleanup queued" }), Events().Take());
    // The queued operation is not marked as done, but its callback is gone because the cleanup has
    // been called. When it is queued again below, the journal shows its name without a resume or a
    // second cleanup.
    EXPECT_FALSE(queued->IsDone());
    EXPECT_FALSE(queued->HasCoroutineCallback());
    EXPECT_EQ(1, running->GetReferenceCount());
    EXPECT_EQ(1, queued->GetReferenceCount());
    EXPECT_FALSE(manager.HasPendingWork());

    // A stopped manager starts again for new work.
    manager.Enqueue(queued);
    manager.CompleteAll();
    EXPECT_TRUE(queued->IsDone());
    EXPECT_EQ((std::vector<std::string>{ "queued" }), Events().Take());
    running->Release();
    manager.Step();
    queued->Release();
}

TEST_F(PreloadManagerTest, UpdateFinishesTheWholeQueueWhenAMustCompleteOperationWaitsBehindOthers)
{
    PreloadManager& manager = GetPreloadManager();
    std::vector<RecordingOperation*> operations = { new RecordingOperation("a"), new RecordingOperation("b"),
                                                    new RecordingOperation("must", true) };
    for (RecordingOperation* operation : operations)
        manager.Enqueue(operation);
    // Priorities are equal, so "must" can run only after a and b. One Update therefore has to
    // finish all three before it returns.
    manager.Update();
    EXPECT_EQ((std::vector<std::string>{ "a", "b", "must" }), Events().Take());
    for (RecordingOperation* operation : operations)
    {
        EXPECT_TRUE(operation->IsDone());
        operation->Release();
    }

}

TEST_F(PreloadManagerTest, TheContinuationOfADestroyedBehaviourIsCleanedUpButNotResumed)
{
    Object* alive = Object::CreateObjectByClassID(PreloadTestAsset::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister);
    Object* destroyed = Object::CreateObjectByClassID(PreloadTestAsset::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister);
    RecordingOperation* first = new RecordingOperation("first");
    RecordingOperation* second = new RecordingOperation("second");
    first->SetCoroutineCallback(&Resume, alive, const_cast<char*>("first"), &Cleanup);
    second->SetCoroutineCallback(&Resume, destroyed, const_cast<char*>("second"), &Cleanup);
    // Destroyed after the callback was set but before the operation runs, so the manager has to
    // notice at resume time that the behaviour is gone. The cleanup still runs, as the user data
    // would otherwise never be given back.
    DestroySingleObject(destroyed);
    GetPreloadManager().Enqueue(first);
    GetPreloadManager().Enqueue(second);
    // Both are performed before the main thread resumes either.
    GetPreloadManager().Step();
    while (GetPreloadManager().HasPendingWork())
        Thread::Sleep(0.001);
    GetPreloadManager().CompleteAll();
    GetPreloadManager().Step();
    EXPECT_EQ((std::vector<std::string>{ "first", "second", "resume first with behaviour", "cleanup first", "cleanup second" }), Events().Take());
    // The continuation runs once.
    first->InvokeCoroutine();
    // Called by hand after the manager has already done both, these must find nothing left to do,
    // or the user data would be cleaned up twice.
    first->CleanupCoroutine();
    EXPECT_TRUE(Events().Take().empty());
    first->Release();
    second->Release();
}

TEST_F(PreloadManagerTest, LockLoadingHoldsBackOperationsUntilUnlocked)
{
    PreloadManager& manager = GetPreloadManager();
    // Locked before anything is queued, so the loading thread has no chance to pick the operation
    // first.
    manager.LockLoading();
    RecordingOperation* operation = new RecordingOperation("held");
    manager.Enqueue(operation);
    // Five steps with pauses give the loading thread about 50 milliseconds in which it could
    // wrongly start the operation.
    for (int i = 0; i < 5; i++)
    {
        manager.Step();
        Thread::Sleep(0.01);
    }
    EXPECT_FALSE(operation->IsDone());
    // Must come before CompleteAll, which would otherwise wait for an operation that the lock
    // keeps from starting.
    manager.UnlockLoading();
    manager.CompleteAll();
    EXPECT_TRUE(operation->IsDone());
    operation->Release();
}

TEST_F(PreloadManagerTest, StopWakesAnIdleLoadingThreadAndAWaitingLockLoading)
{
    PreloadManager& manager = GetPreloadManager();
    RecordingOperation* first = new RecordingOperation("first");
    manager.Enqueue(first);
    manager.CompleteAll();
    // The thread now waits for work; Stop must wake it rather than find it on its own.
    manager.Stop();
    EXPECT_FALSE(manager.HasPendingWork());
    EXPECT_EQ((std::vector<std::string>{ "first" }), Events().Take());

    // LockLoading waits for the operation in progress to end, stepping the manager meanwhile.
    RecordingOperation* slow = new RecordingOperation("slow", false, 0.02);
    manager.Enqueue(slow);
    manager.Step();
    // Without this wait the lock could be taken before the operation is picked. It would then be
    // held back, and the check that it is done would fail.
    while (!slow->started.load())
        Thread::Sleep(0.001);
    manager.LockLoading();
    EXPECT_TRUE(slow->IsDone());
    manager.UnlockLoading();
    manager.Stop();
    first->Release();
    slow->Release();
}

TEST_F(PreloadManagerTest, CompleteAllFinishesWorkThatNeedsBothThreads)
{
    // A slow operation, a preload list that the main thread must integrate while the loading
    // thread waits for the queue to drain, and a level whose last step is on the main thread.
    WriteLevel();
    std::string bundle = Write("bundle.assets", { Asset(1, "first"), Asset(2, "second") });
    std::vector<SInt32> ids = { GetPersistentManager().InstanceIDForPathAndPathID(bundle, 1),
                                GetPersistentManager().InstanceIDForPathAndPathID(bundle, 2) };
    RecordingOperation* slow = new RecordingOperation("slow", false, 0.01);
    PreloadLevelOperation* assets = new PreloadLevelOperation("", "", -1, PreloadLevelOperation::kLoadAssetBundleAssets, false);
    assets->SetPreloadList(ids);
    GetPreloadManager().Enqueue(slow);
    GetPreloadManager().Enqueue(assets);
    PreloadLevelOperation* level = QueueLevelLoad(m_LevelPath, m_SharedPath, 7, PreloadLevelOperation::kLoadLevelAdditive, false);
    GetPreloadManager().CompleteAll();

    EXPECT_FALSE(GetPreloadManager().HasPendingWork());
    // Being done is not enough: objects read on the loading thread must also have left the
    // integration queue.
    EXPECT_FALSE(GetPersistentManager().HasQueuedObjects());
    EXPECT_TRUE(slow->IsDone());
    EXPECT_TRUE(assets->IsDone());
    EXPECT_TRUE(level->IsDone());
    for (SInt32 id : ids)
        EXPECT_NE(nullptr, InstanceIDToObject(id));
    ASSERT_EQ(1u, s_LevelCalls.size());
    EXPECT_EQ("integrateAdditiveLevel", s_LevelCalls[0].hook);
    // The level file holds four objects, but an additive load keeps two of them: the lightmap
    // settings and the asset.
    EXPECT_EQ(2u, level->GetLoadedObjects().size());
    GetPreloadManager().Step();
    slow->Release();
    assets->Release();
    level->Release();
}

TEST_F(PreloadManagerTest, PrioritySetsTheIntegrationBudget)
{
    PreloadManager manager;
    // The pairs are priority and seconds. Priority 3 has no budget of its own and gets 0.004, the
    // same as 1. It is tried after 4, so a leftover 0.050 would be noticed.
    const std::pair<int, double> budgets[] = { { 0, 0.002 }, { 1, 0.004 }, { 2, 0.010 }, { 4, 0.050 }, { 3, 0.004 } };
    for (const auto& budget : budgets)
    {
        manager.SetLoadingPriority(budget.first);
        EXPECT_EQ(budget.first, manager.GetLoadingPriority());
        EXPECT_DOUBLE_EQ(budget.second, manager.GetIntegrationTimeLimit());
    }
    // Starting the thread sets the priority to 1.
    RecordingOperation* operation = new RecordingOperation("any");
    // The loop left the priority at 3, so reading 1 after the step shows that starting the thread
    // changed it.
    manager.Enqueue(operation);
    manager.Step();
    EXPECT_EQ(1, manager.GetLoadingPriority());
    manager.Stop();
    operation->Release();
}

TEST_F(PreloadManagerTest, ThePlayerLoopStepUpdatesTheManagerOnlyWhileItExists)
{
    // Cleared first, so that the next check proves that creating the manager installs the hook.
    GetPlayerLoopHooks().updatePreloading = nullptr;
    GetPreloadManager();
    ASSERT_EQ(&UpdatePreloadManager, GetPlayerLoopHooks().updatePreloading);
    // Marked as must complete, so a single call of the player loop hook has to finish it.
    RecordingOperation* operation = new RecordingOperation("frame", true);
    GetPreloadManager().Enqueue(operation);
    GetPlayerLoopHooks().updatePreloading();
    EXPECT_TRUE(operation->IsDone());
    operation->Release();
    DestroyPreloadManager();
    // With the manager destroyed, both calls must return without needing one.
    UpdatePreloadManager();
    StopPreloadManager();
    ResetPlayerLoopHooks();
}

// Damaged PreloadData files never crash their reader; one of them goes through a whole load.
TEST_F(PreloadManagerTest, DamagedPreloadDataLeavesTheLoadStanding)
{
    SerializedFileContents contents;
    contents.objects = { Preload(1, { 2, 3 }), Asset(2, "a"), Asset(3, "b") };
    std::vector<UInt8> bytes = WriteSerializedFile(contents);
    LogRecorder log;
    // The fixed seed makes the damage the same on every run, so a failing round can be repeated.
    // Unsigned arithmetic wraps by definition, so the overflow in the generator is well defined.
    unsigned seed = 12345;
    std::string last;
    for (int round = 0; round < 200; round++)
    {
        std::vector<UInt8> damaged = bytes;
        // A round overwrites one to four bytes: round 0 one, round 3 four, round 4 one again.
        // Position and value come from different bits of the seed, and a byte may happen to get
        // its old value back.
        for (int i = 0; i < 1 + round % 4; i++)
        {
            seed = seed * 1103515245u + 12345u;
            damaged[(seed >> 8) % damaged.size()] = (UInt8)(seed >> 16);
        }
        last = AppendPathName(GetDataFolder(), "damaged" + std::to_string(round));
        ASSERT_TRUE(WriteBytesToFile(damaged.data(), damaged.size(), last));
        // The result is ignored because a damaged file may or may not yield an object; the point
        // is that reading it returns.
        PPtr<Object>(GetPersistentManager().InstanceIDForPathAndPathID(last, 1)).Resolve();
    }
    // The file of the final round serves as the shared assets file with no level. Nothing is
    // checked about its objects, just that the operation completes.
    PreloadLevelOperation* operation = QueueLevelLoad("", last, -1, PreloadLevelOperation::kLoadAssetBundleAssets, true);
    GetPreloadManager().CompleteAll();
    EXPECT_TRUE(operation->IsDone());
    operation->Release();
}
} // namespace
