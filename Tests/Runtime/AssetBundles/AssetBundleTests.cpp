/*
 * Builds small asset bundles in memory, packs them into compressed or raw containers, and loads
 * them through the preload manager or straight from disk. The byte helpers write the object
 * streams by hand, so they must match the field order of the classes that read them. The fixture
 * gives each test its own folder and persistent manager, and its teardown checks that no web
 * stream survives. Loads that are refused are judged by the log line they leave and by whether
 * their files were closed again.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "PlatformDependent/CommonWebPlugin/VornaWebStream.h"
#include "Platform/System/SystemFolders.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/BaseClasses/ObjectDefines.h"
#include "Runtime/AssetBundles/AssetBundle.h"
#include "Runtime/AssetBundles/AssetBundleCreateRequest.h"
#include "Runtime/AssetBundles/AssetBundleUtility.h"
#include "Runtime/Misc/BuildSettings.h"
#include "Runtime/Misc/PreloadManager.h"
#include "Runtime/Persistence/PathNamePersistentManager.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/PathNameUtility.h"
#include "Tests/PlatformDependent/CommonWebPlugin/WebStreamTestSupport.h"
#include "Tests/Runtime/BaseClasses/ObjectTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"
#include "Tests/Runtime/Utilities/TempFolder.h"
#include "Tools/DataTool/SerializedFileWriter.h"

// An asset of a bundle: a name and a text.
class BundleTestAsset : public NamedObject
{
    REGISTER_DERIVED_CLASS_WITH_ID(BundleTestAsset, NamedObject, 211)
    DECLARE_OBJECT_SERIALIZE(BundleTestAsset)
public:
    BundleTestAsset(MemLabelId label, ObjectCreationMode mode) : NamedObject(label, mode) {}
    std::string m_Text;
};

// The name comes first, through the base class, and then the text. Asset() writes its bytes by
// hand in this order.
template<class TransferFunction>
void BundleTestAsset::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_Text, "m_Text");
}

IMPLEMENT_CLASS(BundleTestAsset)
IMPLEMENT_OBJECT_SERIALIZE(BundleTestAsset)

namespace
{
void RegisterBundleTestClasses()
{
    RegisterClass_AssetBundle();
    RegisterClass_BundleTestAsset();
    RegisterClass_BuildSettings();
}

// Stream bytes, little endian, 4-byte aligned after strings.
class Bytes
{
public:
    // The value 77 becomes the bytes 4D 00 00 00.
    Bytes& Word(UInt32 value)
    {
        for (int i = 0; i < 4; i++)
            m_Bytes.push_back((UInt8)(value >> (8 * i)));
        return *this;
    }
    // "bundle" takes four bytes of length and six of text, and is padded from 10 to 12. The
    // padding counts from the start of the buffer, so each object needs a Bytes of its own.
    Bytes& Text(const std::string& text)
    {
        Word((UInt32)text.size());
        m_Bytes.insert(m_Bytes.end(), text.begin(), text.end());
        while (m_Bytes.size() % 4 != 0)
            m_Bytes.push_back(0);
        return *this;
    }
    // A reference to an object in the same file: file index 0, followed by the path id.
    Bytes& Local(UInt32 pathID) { return Word(0).Word(pathID); }
    std::vector<UInt8> m_Bytes;
};

// The type id is set equal to the class id.
SerializedFileObject FileObject(SInt64 pathID, int classID, const std::vector<UInt8>& data)
{
    SerializedFileObject object;
    object.pathID = pathID;
    object.classID = classID;
    object.typeID = classID;
    object.data = data;
    return object;
}

SerializedFileObject Asset(SInt64 pathID, const std::string& name, const std::string& text)
{
    return FileObject(pathID, BundleTestAsset::GetClassIDStatic(), Bytes().Text(name).Text(text).m_Bytes);
}

// One class id with the serialization hash the bundle claims to have been built with.
struct BundleClassHash
{
    UInt32 classID;
    UInt32 hash;
};

// The bundle object: "tex" is path 2 (with path 3 in its preload slice), "text" is path 3.
SerializedFileObject BundleObject(const std::vector<BundleClassHash>& classHashes = {})
{
    Bytes bytes;
    // The words below follow the bundle's stream order: name, preload table, named entries, main
    // asset, script compatibility, class hashes. Nothing in the stream marks the sections, so one
    // missing word shifts everything after it.
    bytes.Text("bundle");
    bytes.Word(2).Local(2).Local(3);
    // Each entry is a name, the start and length of its preload slice, and its asset. "tex" has
    // start 0 and length 2, covering paths 2 and 3; "text" has start 1 and length 1, covering path
    // 3 alone.
    bytes.Word(2).Text("tex").Word(0).Word(2).Local(2).Text("text").Word(1).Word(1).Local(3);
    // The main asset has the same slice and object as "tex", but no name.
    bytes.Word(0).Word(2).Local(2);
    bytes.Word(1).Text("Probe").Text("").Text("Assembly-CSharp.dll").Word(77);
    bytes.Word(UInt32(classHashes.size()));
    for (const BundleClassHash& entry : classHashes)
        bytes.Word(entry.classID).Word(entry.hash);
    // The bundle object sits at path id 1, which is why the assets beside it start at 2.
    return FileObject(1, AssetBundle::GetClassIDStatic(), bytes.m_Bytes);
}

std::string FileBytes(const std::vector<SerializedFileObject>& objects)
{
    SerializedFileContents contents;
    contents.objects = objects;
    std::vector<UInt8> bytes = WriteSerializedFile(contents);
    // Built from a pair of iterators, so zero bytes in the file do not end the string.
    return std::string(bytes.begin(), bytes.end());
}

// Two files per bundle: the first holds the bundle object with its two assets, the second an
// unrelated asset. Bundles that are to be loaded together need different values for first.
ContainerFiles ProbeFiles(const std::string& first = "CustomAssetBundle-1", const std::vector<BundleClassHash>& classHashes = {})
{
    return { { first, FileBytes({ BundleObject(classHashes), Asset(2, "TEX", "pixels"), Asset(3, "text", "hello") }) },
             { first + ".second", FileBytes({ Asset(1, "other", "second file") }) } };
}

// Redirects the bundle path and the current directory into a temporary folder and puts both back
// afterwards.
class AssetBundleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeTestClassRegistry(&RegisterBundleTestClasses);
        m_OldBundle = GetBundlePath();
        m_OldDirectory = GetCurrentDirectory();
        // The data folder is derived from this path, so the path must be set before that folder is
        // created and entered.
        SetBundlePath(m_Folder / "bundle");
        ASSERT_TRUE(CreateDirectoryRecursive(GetDataFolder()));
        SetCurrentDirectory(GetDataFolder());
        m_Manager.reset(new PathNamePersistentManager());
    }

    // The order matters. The preload manager goes first, the settings slot is cleared before the
    // object in it is destroyed, and bundles are unloaded before the remaining objects are swept.
    // The persistent manager goes only after the objects.
    void TearDown() override
    {
        DestroyPreloadManager();
        SetManager(ManagerTable::kBuildSettings, NULL);
        std::vector<Object*> objects;
        Object::FindObjectsOfType(AssetBundle::GetClassIDStatic(), &objects, false);
        for (Object* object : objects)
            UnloadAssetBundle(*static_cast<AssetBundle*>(object), true);
        // Unloading has destroyed the bundles' assets as well, so the list is gathered afresh and
        // old pointers are not reused.
        objects.clear();
        Object::FindObjectsOfType(0, &objects, false);
        for (Object* object : objects)
            DestroySingleObject(object);
        m_Manager.reset();
        SetCurrentDirectory(m_OldDirectory);
        SetBundlePath(m_OldBundle);
        // A bundle that kept its stream after unloading would show up here, in whichever test
        // leaked it.
        EXPECT_EQ(VornaWebStream::GetLiveCount(), 0);
    }

    // The bundle made from the bytes, the preload manager run until the request is done.
    AssetBundle* FromMemory(const std::string& bytes)
    {
        // A refused load also has to finish, with progress 1, and then gives a null bundle. The
        // callers check for that.
        AssetBundleCreateRequest* request = new AssetBundleCreateRequest(reinterpret_cast<const UInt8*>(bytes.data()), bytes.size());
        GetPreloadManager().CompleteAll();
        EXPECT_TRUE(request->IsDone());
        EXPECT_EQ(request->GetProgress(), 1.0f);
        AssetBundle* bundle = request->GetAssetBundle();
        // The bundle pointer is read before this reference to the request is given up.
        request->Release();
        return bundle;
    }

    TempFolder m_Folder;
    std::string m_OldBundle;
    std::string m_OldDirectory;
    std::unique_ptr<PathNamePersistentManager> m_Manager;
};

BundleTestAsset* AssetOf(const AssetBundle::AssetInfo& info)
{
    return CastByClassID<BundleTestAsset>(info.asset.Resolve());
}

TEST_F(AssetBundleTest, FromMemoryGivesTheBundleWithItsAssetsAndTheSameOneTwice)
{
    // The first bundle is still loaded when the second one opens, so the second uses another file
    // name. With the same name it would be refused.
    const std::vector<std::string> containers = PackContainers({ { ProbeFiles(), "" }, { ProbeFiles("CustomAssetBundle-2"), "--raw" } });
    for (const std::string& container : containers)
    {
        AssetBundle* bundle = FromMemory(container);
        ASSERT_NE(bundle, nullptr);
        EXPECT_STREQ(bundle->GetName(), "bundle");
        ASSERT_EQ(bundle->m_PreloadTable.size(), 2u);
        // The table holds "tex", so finding it as "TeX" shows that the lookup ignores case. The
        // asset's own name, "TEX", is a separate value.
        std::pair<AssetBundle::Container::iterator, AssetBundle::Container::iterator> tex = bundle->FindContainerEntries("TeX");
        ASSERT_NE(tex.first, tex.second);
        ASSERT_NE(AssetOf(tex.first->second), nullptr);
        EXPECT_STREQ(AssetOf(tex.first->second)->GetName(), "TEX");
        EXPECT_EQ(AssetOf(tex.first->second)->m_Text, "pixels");
        EXPECT_TRUE(AssetBundleContains(*bundle, "TEXT"));
        EXPECT_FALSE(AssetBundleContains(*bundle, "missing"));
        EXPECT_EQ(AssetOf(bundle->m_MainAsset), AssetOf(tex.first->second));
        ASSERT_EQ(bundle->m_ScriptCompatibility.size(), 1u);
        EXPECT_EQ(bundle->m_ScriptCompatibility[0].assemblyName, "Assembly-CSharp.dll");
        EXPECT_EQ(bundle->m_ScriptCompatibility[0].hash, 77u);
        // Asking again for a stream that is already extracted returns the existing bundle and
        // makes no second one.
        EXPECT_EQ(ExtractAssetBundle(bundle->GetWebStream(), "again"), bundle);
        // The second file of the container must be open too, not only the one that holds the
        // bundle object.
        EXPECT_TRUE(m_Manager->IsStreamLoaded(bundle->GetWebStream()->GetFileStream()->GetFiles()[1].name));
    }
}

// Both containers use the same file names, so the second round can only load if the first unload
// really closed its files.
TEST_F(AssetBundleTest, UnloadingClosesTheFilesAndKeepsOrDestroysTheLoadedObjects)
{
    const std::vector<std::string> containers = PackContainers({ { ProbeFiles(), "" }, { ProbeFiles(), "--raw" } });
    for (bool destroy : { false, true })
    {
        AssetBundle* bundle = FromMemory(containers[destroy ? 1 : 0]);
        ASSERT_NE(bundle, nullptr);
        BundleTestAsset* asset = AssetOf(bundle->m_MainAsset);
        ASSERT_NE(asset, nullptr);
        // The id is taken before unloading, because the asset pointer may no longer be valid
        // afterwards.
        const SInt32 assetID = asset->GetInstanceID();
        UnloadAssetBundle(*bundle, destroy);
        EXPECT_FALSE(m_Manager->IsStreamLoaded("CustomAssetBundle-1"));
        EXPECT_FALSE(m_Manager->IsStreamLoaded("CustomAssetBundle-1.second"));
        EXPECT_FALSE(m_Manager->IsFileOpen("CustomAssetBundle-1"));
        Object* left = InstanceIDToObject(assetID);
        if (destroy)
            EXPECT_EQ(left, nullptr);
        else
        {
            // A kept object stays in memory with its contents but no longer counts as persistent,
            // since the file behind it is closed.
            ASSERT_NE(left, nullptr);
            EXPECT_FALSE(left->IsPersistent());
            EXPECT_EQ(static_cast<BundleTestAsset*>(left)->m_Text, "pixels");
            DestroySingleObject(left);
        }
    }
    // The same files load again once the first bundle is gone.
    EXPECT_NE(FromMemory(containers[0]), nullptr);
}

TEST_F(AssetBundleTest, StreamedLevelsGiveAnEmptyBundle)
{
    // The file holds no bundle object, yet its load succeeds with an empty table of names. Compare
    // the next test, where a container with nothing to load logs a message.
    const ContainerFiles level = { { "BuildPlayer-Extra", FileBytes({ Asset(1, "level object", "") }) } };
    LogRecorder log;
    AssetBundle* bundle = FromMemory(PackContainer(level, "--raw"));
    ASSERT_NE(bundle, nullptr);
    EXPECT_TRUE(bundle->m_Container.empty());
    EXPECT_TRUE(m_Manager->IsStreamLoaded("BuildPlayer-Extra"));
    EXPECT_EQ(0u, log.Count("holds no object"));
}

// A container whose files hold nothing that loads still opens, and says so in one line.
TEST_F(AssetBundleTest, ABundleThatHoldsNothingToLoadSaysSo)
{
    const ContainerFiles empty = { { "CustomAssetBundle-7", FileBytes({}) } };
    LogRecorder log;
    AssetBundle* bundle = FromMemory(PackContainer(empty, "--raw"));
    ASSERT_NE(bundle, nullptr);
    // The number in the message is the count of files in the container, here one.
    EXPECT_EQ(1u, log.Count("holds no object that can be loaded: its 1 file(s) are damaged or empty"));
    UnloadAssetBundle(*bundle, true);
}

// A label for failure output, the container bytes to load, and the log text that must appear
// exactly once.
struct RefusedCase
{
    const char* what;
    std::string bytes;
    std::string message;
};

TEST_F(AssetBundleTest, RefusedContainersLogAndGiveNoBundle)
{
    // The last container pairs a valid first file with a second one that is plain text. Loading
    // must therefore fail after a file has already been opened.
    const std::vector<std::string> packed = PackContainers({
        { ProbeFiles(), "--raw" },
        { ProbeFiles(), "--raw --required 2" },
        { ProbeFiles("Level"), "--raw" },
        { { { "CustomAssetBundle-9", FileBytes({ Asset(1, "a", "") }) }, { "CustomAssetBundle-9.bad", "not a data file at all, far too short" } }, "--raw" },
    });
    std::string fewerLevels = packed[1];
    const RefusedCase cases[] = {
        { "cut header", packed[0].substr(0, 30), "Asset bundle is incomplete" },
        { "fewer levels than required", fewerLevels, "Error parsing asset bundle" },
        { "first file without a bundle name", packed[2], "The vorna3d file is not a valid asset bundle." },
        { "a file that is not a data file", packed[3],
          "The asset bundle '<unknown>' can't be loaded because it was not built with the right version or build target." },
        { "a body longer than announced", packed[0] + "!", "Failed to load asset bundle '<unknown>': Bad file length." },
    };
    for (const RefusedCase& c : cases)
    {
        // A fresh recorder for each case keeps the message of one refusal from being counted for
        // the next.
        LogRecorder log;
        EXPECT_EQ(FromMemory(c.bytes), nullptr) << c.what;
        EXPECT_EQ(log.Count(c.message), 1u) << c.what;
    }
    // The file opened before the failing one was closed again.
    EXPECT_FALSE(m_Manager->IsStreamLoaded("CustomAssetBundle-9"));
    // Checks the opened file as well as the registered stream.
    EXPECT_FALSE(m_Manager->IsFileOpen("CustomAssetBundle-9"));
}

// A bundle whose tables name an object its own files do not hold is refused with that object;
// its files are closed again.
TEST_F(AssetBundleTest, ATableNamingAnObjectTheBundleDoesNotHoldIsRefused)
{
    // The bundle object lists paths 2 and 3, but only path 2 is in the file. Table entries count
    // from 0, so the missing object is entry 1.
    const ContainerFiles files = { { "CustomAssetBundle-1", FileBytes({ BundleObject(), Asset(2, "TEX", "pixels") }) } };
    for (const std::string& container : PackContainers({ { files, "" }, { files, "--raw" } }))
    {
        LogRecorder log;
        EXPECT_EQ(FromMemory(container), nullptr);
        // Exactly one line may be logged. The check is fatal because the first entry is read right
        // after it.
        ASSERT_EQ(1u, log.Size());
        EXPECT_EQ("The asset bundle '<unknown>' couldn't be loaded: entry 1 of its preload table names object 3 of "
                  "'CustomAssetBundle-1', which the bundle does not hold.",
                  log.Entries()[0].message);
        EXPECT_FALSE(m_Manager->IsStreamLoaded("CustomAssetBundle-1"));
    }
}

TEST_F(AssetBundleTest, ABundleSharingAnOpenFileIsRefusedBeforeOpeningAny)
{
    // The same files packed in two ways: the clash is about the names inside the container, not
    // about its bytes or its compression.
    const std::vector<std::string> packed = PackContainers({ { ProbeFiles(), "" }, { ProbeFiles(), "--raw" } });
    AssetBundle* first = FromMemory(packed[0]);
    ASSERT_NE(first, nullptr);
    LogRecorder log;
    EXPECT_EQ(FromMemory(packed[1]), nullptr);
    EXPECT_EQ(log.Count("The asset bundle '<unknown>' can't be loaded because another asset bundle with the same files are already loaded"), 1u);
    // The first bundle still reads its assets.
    EXPECT_EQ(AssetOf(first->m_MainAsset)->m_Text, "pixels");
}

TEST_F(AssetBundleTest, AClassHashMismatchWarnsErrsAndUnloads)
{
    BuildSettings* settings = static_cast<BuildSettings*>(Object::CreateObjectByClassID(BuildSettings::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    // Class 211 is BundleTestAsset, so the first container below disagrees with the build on that
    // class and agrees on 142. The second agrees on 211 and brings a hash for class 4, which the
    // build does not list.
    BuildSettings::ClassHashes hashes = { { 211, 0x1234u }, { 142, 0x42u } };
    settings->SetClassHashes(hashes);
    // TearDown clears this slot before it destroys the settings object.
    SetManager(ManagerTable::kBuildSettings, settings);

    const std::vector<std::string> packed = PackContainers({
        { ProbeFiles("CustomAssetBundle-1", { { 211, 0x9999u }, { 142, 0x42u } }), "" },
        { ProbeFiles("CustomAssetBundle-2", { { 211, 0x1234u }, { 4, 0x5u } }), "" },
    });
    {
        LogRecorder log;
        EXPECT_EQ(FromMemory(packed[0]), nullptr);
        // Hashes are printed with eight hex digits, so 0x1234 appears as 00001234.
        EXPECT_EQ(log.Count("AssetBundle loading failed because the BundleTestAsset class serialization hash does not match. Supported: 00001234, "
                            "loading: 00009999"),
                  1u);
        EXPECT_EQ(log.Count("The asset bundle '<unknown>' couldn't be loaded because it contains run-time classes of incompatible version. Rebuild "
                            "the AssetBundle to fix this error."),
                  1u);
        // The class check comes after the files are opened, so a refusal has to close them again.
        EXPECT_FALSE(m_Manager->IsStreamLoaded("CustomAssetBundle-1"));
    }
    // Equal hashes, and a class the build has no hash for, match.
    EXPECT_NE(FromMemory(packed[1]), nullptr);
}

// Loading straight from disk accepts only the raw container. The compressed one is recognised by
// its id and refused with a message of its own.
TEST_F(AssetBundleTest, CreateFromFileOpensARawContainerInPlace)
{
    const std::vector<std::string> packed = PackContainers({ { ProbeFiles(), "--raw" }, { ProbeFiles(), "" } });
    WriteBinaryFile(m_Folder / "raw.bundle", packed[0]);
    WriteBinaryFile(m_Folder / "web.bundle", packed[1]);
    WriteBinaryFile(m_Folder / "short.bundle", packed[0].substr(0, 20));
    {
        LogRecorder log;
        EXPECT_EQ(AssetBundleCreateFromFile(m_Folder / "web.bundle"), nullptr);
        EXPECT_EQ(log.Count("This asset bundle was not created with UncompressedAssetBundle flag, expected id 'VornaRaw', got 'VornaWeb'"), 1u);
        EXPECT_EQ(AssetBundleCreateFromFile(m_Folder / "short.bundle"), nullptr);
        EXPECT_EQ(AssetBundleCreateFromFile(m_Folder / "missing.bundle"), nullptr);
        // The file cut to 20 bytes and the file that does not exist end in the same message, hence
        // two.
        EXPECT_EQ(log.Count("Error while reading asset bundle header!"), 2u);
    }
    AssetBundle* bundle = AssetBundleCreateFromFile(m_Folder / "raw.bundle");
    ASSERT_NE(bundle, nullptr);
    ASSERT_NE(AssetOf(bundle->m_MainAsset), nullptr);
    EXPECT_EQ(AssetOf(bundle->m_MainAsset)->m_Text, "pixels");
    LogRecorder log;
    // Opening the same path twice is refused while the first bundle is loaded, just as for bundles
    // from memory.
    EXPECT_EQ(AssetBundleCreateFromFile(m_Folder / "raw.bundle"), nullptr);
    EXPECT_EQ(log.Count("another asset bundle with the same files are already loaded"), 1u);
    UnloadAssetBundle(*bundle, true);
    EXPECT_FALSE(m_Manager->IsStreamLoaded("CustomAssetBundle-1"));
}

// A name the bundle does not have gives an operation that is finished from the start, before the
// preload manager has run. The caller still has to release it.
TEST_F(AssetBundleTest, AssetAsyncLoadsAreDoneAtOnceWithoutASlice)
{
    AssetBundle* bundle = FromMemory(PackContainer(ProbeFiles(), "--raw"));
    ASSERT_NE(bundle, nullptr);
    AsyncOperation* missing = LoadAssetBundleAssetAsync(*bundle, "missing");
    EXPECT_TRUE(missing->IsDone());
    EXPECT_EQ(missing->GetProgress(), 1.0f);
    missing->Release();
    AsyncOperation* tex = LoadAssetBundleAssetAsync(*bundle, "TEX");
    GetPreloadManager().CompleteAll();
    EXPECT_TRUE(tex->IsDone());
    tex->Release();
    EXPECT_NE(AssetOf(bundle->m_MainAsset), nullptr);
}

// Feeds damaged containers to the loader. A null result and a bundle are both accepted; what
// counts is that each load finishes, that every bundle can be unloaded, and that nothing is left
// behind.
TEST_F(AssetBundleTest, MutatedContainersEndInAnErrorOrABundle)
{
    const std::vector<std::string> packed = PackContainers({ { ProbeFiles(), "" }, { ProbeFiles(), "--raw" } });
    const char* countText = getenv("VORNA_BUNDLE_MUTATIONS");
    // The environment variable sets the number of rounds, with 300 as the default.
    const int count = countText != NULL ? atoi(countText) : 300;
    // The fixed seed makes a failing round repeatable.
    std::mt19937 random(55);
    LogRecorder log;
    for (int i = 0; i < count; i++)
    {
        // Even rounds start from the compressed container and odd ones from the raw one, each time
        // from an undamaged copy.
        std::string bytes = packed[i % 2];
        const int edits = 1 + int(random() % 4);
        for (int e = 0; e < edits; e++)
        {
            // The edits are: overwrite one byte, cut the tail, insert one to eight equal bytes, or
            // flip a single bit. The flips stay within the first 120 bytes, so the start of the
            // container is hit more often than its length alone would give.
            switch (random() % 4)
            {
            case 0: bytes[random() % bytes.size()] = char(random()); break;
            case 1: bytes.resize(random() % bytes.size()); break;
            case 2: bytes.insert(random() % (bytes.size() + 1), std::string(1 + random() % 8, char(random()))); break;
            default: bytes[random() % std::min<size_t>(bytes.size(), 120)] ^= char(1u << (random() % 8)); break;
            }
            // Cutting can leave nothing, and the next edit would then take a remainder by zero.
            if (bytes.empty())
                bytes = "V";
        }
        // A bundle that did load must go before the next round, because its open files would get
        // later containers refused for sharing their names.
        if (AssetBundle* bundle = FromMemory(bytes))
            UnloadAssetBundle(*bundle, true);
    }
    // The folder still holds only the directory made in SetUp, so no round left a file beside it.
    EXPECT_EQ(FolderNames(m_Folder.Path()), std::vector<std::string>{ "bundle" });
}
}
