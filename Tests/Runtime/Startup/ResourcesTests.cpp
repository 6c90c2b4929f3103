/*
 * Tests looking up, loading and unloading assets through the resource manager, from native code
 * and from scripts. The suite first writes a data folder whose container maps paths to objects in
 * a separate assets file; each test then starts the engine on it and clears leftovers, so it
 * counts just what it loaded itself. Assets are loaded by PPtr or through the ResourcesProbe
 * script class, an unload or level load follows, and instance IDs show which objects are still
 * there. Script fields, hide flags and the MonoManager's list can keep an asset alive.
 */
#include "Tests/Runtime/Startup/StartupTestSupport.h"

#include <chrono>
#include <memory>
#include <regex>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Export/ApplicationDebugBindings.h"
#include "Runtime/Misc/EngineSetup.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/Player.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Tests/Runtime/Utilities/TempFolder.h"
#include "Runtime/Misc/ProjectSettings.h"
#include "Runtime/Misc/ResourceManager.h"
#include "Runtime/Misc/UnloadUnusedAssets.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Persistence/PersistentManager.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Tests/Runtime/Mono/ScriptTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"
#include "Tests/Runtime/Utilities/TempFolder.h"

using StartupTest::DataFolder;
using StartupTest::SourceObject;

namespace
{
const char* const kResourcesFile = "resources.assets";

// Path IDs of the objects in the resources file.
enum
{
    // Path IDs count within one file. Some are repeated as text below, such as "#7" for the
    // holder's transform, so a changed value has to be changed there as well.
    kIcon = 1,
    kUiRoot = 2,
    kUiX = 3,
    kUixY = 4,
    kUiZ = 5,
    kHolderPrefab = 6,
    kHolderTransform = 7,
    kReadme = 8,
    kCycleA = 10,
    kCycleB = 11,
    kCycleC = 12,
    // Not in the container: the test resolves them by ID.
    kSparkPrefab = 13,
    kSparkTransform = 14,
    kSparkBehaviour = 15,
    kLifeCounterScript = 16,
};

// Names the file as well as the path ID, because mainData uses it to point into another file.
// References within one file use the short "#7" form.
Json ResourceReference(int pathID)
{
    return Json{ { "file", kResourcesFile }, { "path", pathID } };
}

Json ContainerEntry(const char* path, int pathID)
{
    return Json{ { "first", path }, { "second", ResourceReference(pathID) } };
}

Json TextAssetObject(int path, const char* name)
{
    return SourceObject("TextAsset", path, Json{ { "m_Name", name }, { "m_Script", std::string("text of ") + name } });
}

// mainData: the global managers, a resource manager with a path that differs only in case, a
// folder and its look-alikes, a prefab and a dependency cycle; a scene object. level0: one scene
// object. resources.assets: the assets.
void WriteResourcesFolder()
{
    // mainData and level0 are written directly by WriteDataFile, whereas resources.assets goes
    // through a JSON source and the external tool. The tests that load "Second" get level0.
    Json main = StartupTest::GlobalManagerObjects();
    // The keys are unsorted and include near misses for the folder "ui": "uix/y" shares its
    // letters, and "ui-z" sorts before "ui/icon", as '-' comes before '/'. "Docs/Readme" has
    // capitals to test the lower-casing of stored keys.
    Json container = Json::array({ ContainerEntry("ui/icon", kIcon), ContainerEntry("ui", kUiRoot), ContainerEntry("ui/x", kUiX),
                                   ContainerEntry("uix/y", kUixY), ContainerEntry("ui-z", kUiZ), ContainerEntry("prefabs/holder", kHolderPrefab),
                                   ContainerEntry("Docs/Readme", kReadme), ContainerEntry("cycle/a", kCycleA) });
    // A needs B, and B needs A and C, which closes a cycle. C has no record of its own.
    Json dependencies = Json::array({
        Json{ { "m_Object", ResourceReference(kCycleA) }, { "m_Dependencies", Json::array({ ResourceReference(kCycleB) }) } },
        Json{ { "m_Object", ResourceReference(kCycleB) },
              { "m_Dependencies", Json::array({ ResourceReference(kCycleA), ResourceReference(kCycleC) }) } },
    });
    // A script that only the MonoManager lists.
    for (Json& object : main)
    {
        // Points at the AssetHolder script added next. No other object added here refers to that
        // script, which a later test relies on.
        if (object["class"] == "MonoManager")
            object["fields"]["m_Scripts"] = Json::array({ "#16" });
    }
    main.push_back(SourceObject("MonoScript", 16,
                                Json{ { "m_Name", "AssetHolder" }, { "m_ClassName", "AssetHolder" }, { "m_Namespace", "" },
                                      { "m_AssemblyName", "StartupTestScripts.dll" } }));
    main.push_back(SourceObject("ResourceManager", 15, Json{ { "m_Container", container }, { "m_DependentAssets", dependencies } }));
    // The number in front of each component reference is the class ID of its target: 4 for a
    // Transform, 114 for a MonoBehaviour further down.
    main.push_back(SourceObject("GameObject", 100,
                                Json{ { "m_Component", Json::array({ Json{ { "first", 4 }, { "second", "#101" } } }) },
                                      { "m_Name", "SceneObject" },
                                      { "m_IsActive", 1 } }));
    main.push_back(SourceObject("Transform", 101, Json{ { "m_GameObject", "#100" } }));
    StartupTest::WriteDataFile(DataFolder("Resources") + "/mainData", main);

    Json level = Json::array();
    level.push_back(SourceObject("GameObject", 1,
                                 Json{ { "m_Component", Json::array({ Json{ { "first", 4 }, { "second", "#2" } } }) },
                                       { "m_Name", "SecondLevelObject" },
                                       { "m_IsActive", 1 } }));
    level.push_back(SourceObject("Transform", 2, Json{ { "m_GameObject", "#1" } }));
    StartupTest::WriteDataFile(DataFolder("Resources") + "/level0", level);

    Json assets = Json::array({ TextAssetObject(kIcon, "Icon"), TextAssetObject(kUiRoot, "UiRoot"), TextAssetObject(kUiX, "UiX"),
                                TextAssetObject(kUixY, "UixY"), TextAssetObject(kUiZ, "UiZ"), TextAssetObject(kReadme, "Readme"),
                                TextAssetObject(kCycleA, "CycleA"), TextAssetObject(kCycleB, "CycleB"), TextAssetObject(kCycleC, "CycleC") });
    assets.push_back(SourceObject("GameObject", kHolderPrefab,
                                  Json{ { "m_Component", Json::array({ Json{ { "first", 4 }, { "second", "#7" } } }) },
                                        { "m_Name", "Holder" },
                                        { "m_IsActive", 1 } }));
    assets.push_back(SourceObject("Transform", kHolderTransform, Json{ { "m_GameObject", "#6" } }));
    assets.push_back(SourceObject("GameObject", kSparkPrefab,
                                  Json{ { "m_Component", Json::array({ Json{ { "first", 4 }, { "second", "#14" } }, Json{ { "first", 114 }, { "second", "#15" } } }) },
                                        { "m_Name", "Spark" },
                                        { "m_IsActive", 1 } }));
    assets.push_back(SourceObject("Transform", kSparkTransform, Json{ { "m_GameObject", "#13" } }));
    // "#16" is LifeCounter in this same file, not the script with that ID in mainData.
    assets.push_back(SourceObject("MonoBehaviour", kSparkBehaviour, Json{ { "m_GameObject", "#13" }, { "m_Enabled", 1 }, { "m_Script", "#16" } }));
    assets.push_back(SourceObject("MonoScript", kLifeCounterScript,
                                  Json{ { "m_Name", "LifeCounter" }, { "m_ClassName", "LifeCounter" }, { "m_Namespace", "StartupScripts" },
                                        { "m_AssemblyName", "StartupTestScripts.dll" } }));
    // The built data tool writes the file: its script behaviour needs the script assemblies it loads.
    StartupTest::CopyStartupScripts(DataFolder("Resources"));
    const std::string source = ProgramTempFolder() + "/resources.json";
    const std::string text = Json{ { "objects", assets } }.dump();
    ASSERT_TRUE(WriteBytesToFile(text.data(), text.size(), source));
    // The environment variable picks the tool; without it, vorna-data is looked up on the path.
    // Its output is redirected to a text file in the temp folder, and a non-zero exit fails here
    // with the command line in the message.
    const char* tool = getenv("VORNA_DATA_TOOL");
    const std::string command = std::string("'") + (tool != nullptr ? tool : "vorna-data") + "' build '" + source + "' -o '" + DataFolder("Resources") + "/" +
                                kResourcesFile + "' >'" + ProgramTempFolder() + "/resources-tool.txt' 2>&1";
    ASSERT_EQ(0, std::system(command.c_str())) << command;
}

class ResourcesTests : public StartupTestBase
{
protected:
    // Writes the folder once for the suite. The engine is up while the files are written and
    // cleaned up again afterwards, so the first test starts from a stopped engine.
    static void SetUpTestSuite()
    {
        StartupTest::RegisterStartupTestClasses();
        InitializeEngine();
        WriteResourcesFolder();
        CleanupEngine();
    }

    void SetUp() override
    {
        StartupTestBase::SetUp();
        // The recorder is in place before the engine starts and is checked after the base class
        // has torn down, so the unwanted message is caught at either end of a test too.
        m_Log.reset(new LogRecorder());
        testing::internal::CaptureStdout();
        StartWithFirstLevel(DataFolder("Resources"));
        // What start-up loaded and nothing uses goes first, so each test counts its own.
        UnloadUnusedAssets(true);
        testing::internal::GetCapturedStdout();
    }

    void TearDown() override
    {
        StartupTestBase::TearDown();
        EXPECT_EQ(0u, m_Log->Count("Marking game object for unloading BUG"));
        m_Log.reset();
    }

    // Turns a path ID into an instance ID without loading the object, which is why Loaded can
    // report nullptr for an asset that exists in the file. Resolving a PPtr is what loads it.
    static SInt32 AssetID(int pathID) { return GetPersistentManager().InstanceIDForPathAndPathID(kResourcesFile, pathID); }
    static Object* Loaded(int pathID) { return InstanceIDToObject(AssetID(pathID)); }

    // Calls a static method of ResourcesProbe. A script exception fails the test but does not end
    // it; a null result, or one that is not a string, comes back as an empty string, so a call
    // made for its effect can ignore it.
    static std::string Probe(const char* method, std::initializer_list<void*> arguments = {})
    {
        std::vector<void*> list(arguments);
        MonoException* exception = nullptr;
        MonoObject* result =
            CallStaticMonoMethodOfClass(ScriptTest::ScriptClass("ResourcesProbe"), method, list.empty() ? nullptr : list.data(), &exception);
        EXPECT_EQ(nullptr, exception) << method;
        return result != nullptr && mono_object_get_class(result) == mono_get_string_class() ? ScriptingStringToStdString((MonoString*)result)
                                                                                             : std::string();
    }

    // Unloads with the standard output captured: what it printed.
    static std::string Unload(bool includeScriptReferences = true)
    {
        // gtest allows one stdout capture at a time, so Unload must not be called while a test has
        // its own capture open.
        testing::internal::CaptureStdout();
        UnloadUnusedAssets(includeScriptReferences);
        return testing::internal::GetCapturedStdout();
    }

    std::unique_ptr<LogRecorder> m_Log;
};

// In a frame of its own, so no stale stack slot keeps the object's wrapper.
__attribute__((noinline)) Vorna::GameObject* NewHolderObject()
{
    const char* const components[] = { "Transform", NULL };
    Vorna::GameObject* gameObject = CreateGameObjectWithHideFlags("ScriptHolder", true, 0, components);
    MonoScript* script = CreateMonoScriptFromClass(ScriptTest::ScriptClass("AssetHolder"));
    std::string error;
    // Recorded with ADD_FAILURE because ASSERT macros cannot be used in a function that returns a
    // value. The object is returned even then.
    if (script == NULL || AddComponent(*gameObject, MonoBehaviour::GetClassIDStatic(), script, &error) == NULL)
        ADD_FAILURE() << "no asset holder: " << error;
    return gameObject;
}

__attribute__((noinline)) void HoldFromScript(Vorna::GameObject* holder, const char* path)
{
    void* arguments[] = { ObjectToScriptingObject(holder), ScriptTest::String(path) };
    MonoException* exception = nullptr;
    CallStaticMonoMethodOfClass(ScriptTest::ScriptClass("ResourcesProbe"), "Hold", arguments, &exception);
    EXPECT_EQ(nullptr, exception);
}

// Out of line for the same reason as NewHolderObject: a reference left in the caller's stack frame
// could make the dropped asset look held, and the unload would not count it as unused.
__attribute__((noinline)) void LoadAndDropFromScript(const char* path)
{
    void* arguments[] = { ScriptTest::String(path) };
    MonoException* exception = nullptr;
    CallStaticMonoMethodOfClass(ScriptTest::ScriptClass("ResourcesProbe"), "LoadAndDrop", arguments, &exception);
    EXPECT_EQ(nullptr, exception);
}
} // namespace

TEST_F(ResourcesTests, LookUpsIgnoreCaseAndWalkFoldersAtTheirBoundary)
{
    ResourceManager* resources = GetResourceManagerPtr();
    ASSERT_NE(nullptr, resources);
    EXPECT_TRUE(resources->IsPersistent());
    EXPECT_TRUE(resources->IsGarbageCollectionLeaf());

    ResourceManager::Range icon = resources->FindContainerEntries("UI/Icon");
    ASSERT_EQ(1, icon.second - icon.first);
    EXPECT_EQ("ui/icon", icon.first->first);
    EXPECT_EQ(AssetID(kIcon), icon.first->second.GetInstanceID());
    // A key stored with capitals is found as well.
    ResourceManager::Range readme = resources->FindContainerEntries("docs/README");
    ASSERT_EQ(1, readme.second - readme.first);
    EXPECT_EQ(AssetID(kReadme), readme.first->second.GetInstanceID());
    // "ui/ico" is a prefix of "ui/icon" but not a key, and a lookup needs the whole key. An empty
    // range is the answer.
    ResourceManager::Range none = resources->FindContainerEntries("ui/ico");
    EXPECT_EQ(none.first, none.second);

    struct Case
    {
        const char* path;
        std::vector<std::string> keys;
    };
    // The folder "ui" yields its own entry and what follows "ui/", not "uix/y" or "ui-z". A
    // trailing slash or a partial name such as "u" yields nothing, and the empty path yields the
    // whole container in key order. There "ui-z" lies between "ui" and "ui/icon", so a search must
    // not stop at the first key outside the folder.
    const Case cases[] = {
        { "ui", { "ui", "ui/icon", "ui/x" } },
        { "UI/", {} },
        { "uix", { "uix/y" } },
        { "u", {} },
        { "", { "cycle/a", "docs/readme", "prefabs/holder", "ui", "ui-z", "ui/icon", "ui/x", "uix/y" } },
    };
    for (const Case& c : cases)
    {
        std::vector<const ResourceManager::Entry*> entries;
        resources->FindEntriesBelow(c.path, entries);
        std::vector<std::string> keys;
        for (const ResourceManager::Entry* entry : entries)
            keys.push_back(entry->first);
        EXPECT_EQ(c.keys, keys) << c.path;
    }
}

TEST_F(ResourcesTests, ADependencyCyclePreloadsEachObjectOnce)
{
    ResourceManager* resources = GetResourceManagerPtr();
    ASSERT_NE(nullptr, resources);
    for (int pathID : { kCycleA, kCycleB, kCycleC })
        EXPECT_EQ(nullptr, Loaded(pathID)) << pathID;
    // A's record leads to B, and B's leads back to A and on to C. The way back must neither loop
    // nor load A.
    resources->PreloadDependencies(AssetID(kCycleA));
    // The record's own object is not loaded by its preload; what it needs, and what that needs, is.
    EXPECT_EQ(nullptr, Loaded(kCycleA));
    EXPECT_NE(nullptr, Loaded(kCycleB));
    EXPECT_NE(nullptr, Loaded(kCycleC));
    // An object without a record preloads nothing.
    resources->PreloadDependencies(AssetID(kIcon));
    EXPECT_EQ(nullptr, Loaded(kIcon));
}

TEST_F(ResourcesTests, ScriptsLoadByPathAndTypeAndMarkWhatTheyGet)
{
    EXPECT_EQ("TextAsset:Icon", Probe("Load", { ScriptTest::String("UI/Icon") }));
    EXPECT_TRUE(GetResourceManagerPtr()->IsUsed(AssetID(kIcon)));
    EXPECT_EQ("null", Probe("Load", { ScriptTest::String("ui/ico") }));
    // A game object answers for its component, and the game object is what is marked.
    EXPECT_EQ("Transform:Holder", Probe("LoadOfType", { ScriptTest::String("prefabs/holder"), ScriptTest::String("Transform") }));
    EXPECT_TRUE(GetResourceManagerPtr()->IsUsed(AssetID(kHolderPrefab)));
    EXPECT_FALSE(GetResourceManagerPtr()->IsUsed(AssetID(kHolderTransform)));
    // The path exists, but a text asset is neither a game object nor has a transform, so the type
    // filter gives null.
    EXPECT_EQ("null", Probe("LoadOfType", { ScriptTest::String("ui/icon"), ScriptTest::String("GameObject") }));
    EXPECT_EQ("null", Probe("LoadOfType", { ScriptTest::String("ui/icon"), ScriptTest::String("Transform") }));
    // Loading the record's object preloads its dependencies.
    EXPECT_EQ("TextAsset:CycleA", Probe("Load", { ScriptTest::String("Cycle/A") }));
    EXPECT_NE(nullptr, Loaded(kCycleB));
    EXPECT_NE(nullptr, Loaded(kCycleC));

    // Results follow the sorted keys "ui", "ui/icon", "ui/x", although the data lists "ui/icon"
    // first.
    EXPECT_EQ("Object[3] TextAsset:UiRoot TextAsset:Icon TextAsset:UiX", Probe("LoadAll", { ScriptTest::String("ui") }));
    EXPECT_TRUE(GetResourceManagerPtr()->IsUsed(AssetID(kUiX)));
    EXPECT_EQ("Object[0]", Probe("LoadAll", { ScriptTest::String("nothing") }));
    // Eight entries for the eight container paths. CycleB, CycleC and the Spark objects are in the
    // same file but have no path, so they are left out.
    EXPECT_EQ("Object[8] TextAsset:CycleA TextAsset:Readme GameObject:Holder TextAsset:UiRoot TextAsset:UiZ TextAsset:Icon TextAsset:UiX "
              "TextAsset:UixY",
              Probe("LoadAll", { ScriptTest::String("") }));

    // Value types are handed to a Mono call by address, unlike the strings above, which are passed
    // as object pointers. Leaving out the type raises the same exception with either flag.
    MonoBoolean all = 1, one = 0;
    EXPECT_EQ("System.NullReferenceException: (null)", Probe("LoadWithoutType", { &one }));
    EXPECT_EQ("System.NullReferenceException: (null)", Probe("LoadWithoutType", { &all }));
}

TEST_F(ResourcesTests, AnOrphanGoesAndAnAssetHeldByAScriptFieldStays)
{
    Vorna::GameObject* holder = NewHolderObject();
    HoldFromScript(holder, "ui/icon");
    LoadAndDropFromScript("ui/x");
    ASSERT_NE(nullptr, Loaded(kIcon));
    ASSERT_NE(nullptr, Loaded(kUiX));

    std::string printed = Unload();
    EXPECT_EQ(nullptr, Loaded(kUiX));
    EXPECT_NE(nullptr, Loaded(kIcon));
    // Exactly one, which relies on SetUp having unloaded the leftovers of start-up.
    const std::string line = "\nUnloading 1 unused Assets to reduce memory usage. Loaded Objects now: ";
    ASSERT_NE(std::string::npos, printed.find(line)) << printed;
    std::smatch match;
    std::string rest = printed.substr(printed.find(line) + line.size());
    // The match starts where the fixed text ended; its group is the printed object count, compared
    // next with a fresh count. FindObjectsOfType takes a null list when just the number is wanted.
    ASSERT_TRUE(std::regex_search(rest, match, std::regex(R"(^(\d+)\. Operation took [0-9.]+ ms\.\n)"))) << rest;
    EXPECT_EQ(Object::FindObjectsOfType(Object::GetClassIDStatic(), nullptr, false), std::stoi(match[1]));
    // The holder's wrapper is bound again to its behaviour.
    MonoBehaviour* behaviour = holder->QueryComponent<MonoBehaviour>();
    ASSERT_NE(nullptr, behaviour);
    EXPECT_TRUE(behaviour->IsInstanceValid());

    // Without script references only native ones count.
    Unload(false);
    // The script field still refers to the icon, but this pass ignores such references, so the
    // asset goes. The holder is a scene object and stays.
    EXPECT_EQ(nullptr, Loaded(kIcon));
    EXPECT_EQ(holder, StartupTest::FindGameObject("ScriptHolder"));
}

TEST_F(ResourcesTests, APrefabGoesWithItsComponentsUnlessItIsDontSave)
{
    Object* prefab = PPtr<Object>(AssetID(kHolderPrefab)).Resolve();
    ASSERT_NE(nullptr, prefab);
    ASSERT_NE(nullptr, Loaded(kHolderTransform));
    Unload();
    EXPECT_EQ(nullptr, Loaded(kHolderPrefab));
    EXPECT_EQ(nullptr, Loaded(kHolderTransform));
    EXPECT_FALSE(GetPersistentManager().IsFileOpen(kResourcesFile));

    // Loaded again under the same instance ID from the reopened file, now kept.
    prefab = PPtr<Object>(AssetID(kHolderPrefab)).Resolve();
    ASSERT_NE(nullptr, prefab);
    // Flag 4 on the game object protects its transform as well, without a flag of its own.
    prefab->SetHideFlags(4);
    Unload();
    EXPECT_EQ(prefab, Loaded(kHolderPrefab));
    EXPECT_NE(nullptr, Loaded(kHolderTransform));
    // A file that still holds a loaded object stays open.
    EXPECT_TRUE(GetPersistentManager().IsFileOpen(kResourcesFile));
    prefab->SetHideFlags(0);
}

TEST_F(ResourcesTests, APrefabAssetNeverRunsItsScriptsAndItsInstancesDo)
{
    Object* prefab = PPtr<Object>(AssetID(kSparkPrefab)).Resolve();
    ASSERT_NE(nullptr, prefab);
    ASSERT_NE(nullptr, Loaded(kSparkBehaviour));
    // Drops lines from start-up, so an empty log afterwards means the asset's script did not run
    // in three frames.
    StartupTest::ScriptLog().clear();
    for (int frame = 0; frame < 3; frame++)
        StartupTest::RunFrame();
    EXPECT_EQ(std::vector<std::string>(), StartupTest::ScriptLog());
    EXPECT_EQ("null", Probe("FindActive", { ScriptTest::String("Spark") }));

    // Each instance awakes, updates once and destroys itself; the asset stays for the next one.
    for (int round = 0; round < 2; round++)
    {
        void* arguments[] = { ObjectToScriptingObject(prefab) };
        MonoException* exception = nullptr;
        MonoObject* spawned = CallStaticMonoMethodOfClass(ScriptTest::ScriptClass("ResourcesProbe"), "Spawn", arguments, &exception);
        ASSERT_EQ(nullptr, exception);
        EXPECT_EQ("GameObject:Spark(Clone)", ScriptingStringToStdString((MonoString*)spawned));
        for (int frame = 0; frame < 3; frame++)
            StartupTest::RunFrame();
        std::vector<std::string> expected = { "Awake Spark(Clone)", "Update Spark(Clone)" };
        EXPECT_EQ(expected, StartupTest::ScriptLog()) << "round " << round;
        StartupTest::ScriptLog().clear();
        EXPECT_EQ("null", Probe("FindActive", { ScriptTest::String("Spark(Clone)") }));
        // Destroying the clone must not touch the asset; the same pointer serves the second round.
        EXPECT_EQ(prefab, Loaded(kSparkPrefab));
        EXPECT_NE(nullptr, Loaded(kSparkBehaviour));
    }
}

TEST_F(ResourcesTests, TheUnloadLogLevelPrintsObjectsOrStatistics)
{
    PPtr<Object>(AssetID(kUiX)).Resolve();
    // Level 2 names the unloaded object and adds the class list. Level 1 drops the name but prints
    // class counts and an overview, and level 0 leaves out the class list and keeps the summary
    // line.
    GetPlayerSettings().debugUnloadMode = 2;
    std::string printed = Unload();
    EXPECT_NE(std::string::npos, printed.find("Unloading UiX (TextAsset)\n")) << printed;
    EXPECT_NE(std::string::npos, printed.find("\n\nDumping class types:\n")) << printed;

    PPtr<Object>(AssetID(kUiX)).Resolve();
    GetPlayerSettings().debugUnloadMode = 1;
    printed = Unload();
    EXPECT_EQ(std::string::npos, printed.find("Unloading UiX (TextAsset)")) << printed;
    for (const char* part : { "\n\nDumping class types:\n", "\tClass: GameObject Count: ", "\n\n --- Resources.UnloadUnusedAssets overview\n",
                              "Assets: ", "Scene Objects: ", "Builtin resources: 0 (Referenced by scene objects", "Objects with HideFlags.DontSave: " })
        EXPECT_NE(std::string::npos, printed.find(part)) << part << "\n" << printed;

    GetPlayerSettings().debugUnloadMode = 0;
    PPtr<Object>(AssetID(kUiX)).Resolve();
    printed = Unload();
    EXPECT_EQ(std::string::npos, printed.find("Dumping class types")) << printed;
    EXPECT_NE(std::string::npos, printed.find("\nUnloading 1 unused Assets")) << printed;
}

TEST_F(ResourcesTests, ALevelLoadDestroysTheOldLevelsOrphansAndClosesTheirFile)
{
    // Resolved and not kept, so nothing refers to the icon when the level changes. Loading it also
    // opens the resources file.
    PPtr<Object>(AssetID(kIcon)).Resolve();
    ASSERT_TRUE(GetPersistentManager().IsFileOpen(kResourcesFile));
    testing::internal::CaptureStdout();
    Application_CUSTOM_LoadLevelAsync(ScriptTest::String("Second"), -1, false, true);
    StartupTest::RunFrame();
    std::string printed = testing::internal::GetCapturedStdout();
    ASSERT_NE(nullptr, StartupTest::FindGameObject("SecondLevelObject"));
    EXPECT_EQ(nullptr, StartupTest::FindGameObject("SceneObject"));
    EXPECT_EQ(nullptr, Loaded(kIcon));
    EXPECT_FALSE(GetPersistentManager().IsFileOpen(kResourcesFile));
    std::smatch match;
    ASSERT_TRUE(std::regex_search(printed, match, std::regex(R"(Unloading (\d+) Unused Serialized files \(Serialized files now loaded: (\d+) / Dirty serialized files: 0\)\n)")))
        << printed;
    // At least one, as the resources file itself was closed by this load; other files may add to
    // the count.
    EXPECT_GE(std::stoi(match[1]), 1);
    EXPECT_NE(std::string::npos, printed.find("\nUnloading ")) << printed;
}

TEST_F(ResourcesTests, AScriptThatTheMonoManagerListsStaysThroughUnloadsAndLevelLoads)
{
    // This is AssetHolder in mainData. No component in this test uses the script, so the
    // MonoManager's list is what must keep it.
    const SInt32 script = GetPersistentManager().InstanceIDForPathAndPathID("mainData", 16);
    ASSERT_NE(nullptr, PPtr<MonoScript>(script).Resolve());
    Unload();
    EXPECT_NE(nullptr, InstanceIDToObject(script));
    testing::internal::CaptureStdout();
    Application_CUSTOM_LoadLevelAsync(ScriptTest::String("Second"), -1, false, true);
    StartupTest::RunFrame();
    testing::internal::GetCapturedStdout();
    ASSERT_NE(nullptr, StartupTest::FindGameObject("SecondLevelObject"));
    EXPECT_NE(nullptr, InstanceIDToObject(script));
    Unload();
    EXPECT_NE(nullptr, InstanceIDToObject(script));
}

TEST_F(ResourcesTests, TheQueuedUnloadFinishesWithProgressOne)
{
    PPtr<Object>(AssetID(kUiX)).Resolve();
    Probe("StartUnload");
    // Right after queueing, before a frame has run, the operation is not done and its progress is
    // 0.
    EXPECT_EQ("False 0", Probe("UnloadState"));
    testing::internal::CaptureStdout();
    // The loading thread may not run for many fast frames on a busy machine: bound the wait by time.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The loop ends on completion or after ten seconds. The state is checked again below, so a
    // timeout shows up as a failure.
    while (Probe("UnloadState") != "True 1" && std::chrono::steady_clock::now() < deadline)
        StartupTest::RunFrame();
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ("True 1", Probe("UnloadState"));
    EXPECT_EQ(nullptr, Loaded(kUiX));
    EXPECT_NE(std::string::npos, printed.find("\nUnloading 1 unused Assets")) << printed;
}
