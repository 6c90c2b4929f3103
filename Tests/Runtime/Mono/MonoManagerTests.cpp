#include <gtest/gtest.h>

#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Mono/TextAsset.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Tests/Runtime/Mono/MonoTestSupport.h"
#include "Tests/Runtime/Serialize/SerializeTestSupport.h"
#include "Tests/Runtime/Utilities/GuardedRun.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

using namespace MonoTestSupport;

namespace
{
// A second manager in slot 5 for one test; the shared one comes back afterwards.
class ScopedMonoManager
{
public:
    explicit ScopedMonoManager(const std::vector<std::string>& names)
        : m_Manager(static_cast<MonoManager*>(Object::CreateObjectByClassID(ClassID(MonoManager), 0, kMemBaseObject, CreateAndRegister)))
    {
        m_Manager->SetAssemblyNames(names);
    }
    ~ScopedMonoManager()
    {
        DestroySingleObject(m_Manager);
        SetManager(ManagerTable::kMonoManager, &Manager());
        ReloadStandardAssemblies();
    }
    MonoManager* operator->() const { return m_Manager; }
    MonoManager& operator*() const { return *m_Manager; }

private:
    MonoManager* m_Manager;
};

struct ReloadResult
{
    int result;
    std::string printed;
    std::vector<LogRecorder::Entry> logged;
};

ReloadResult Reload(MonoManager& manager)
{
    ReloadResult out;
    LogRecorder recorder;
    StdoutCapture capture;
    out.result = manager.ReloadAssembly(manager.GetAvailableAssemblyMask());
    out.printed = capture.Text();
    out.logged = recorder.Entries();
    return out;
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}
} // namespace

TEST(MonoManager, InitializeScriptRuntimePrintsTheSearchPathAndStartsTheRootDomain)
{
    EXPECT_TRUE(InitializeResult());
    EXPECT_EQ("Mono path[0] = '" + ManagedSearchPath() + "'\n", InitializeOutput());
    EXPECT_TRUE(IsScriptRuntimeRunning());
    EXPECT_STREQ("Vorna Root Domain", mono_domain_get_friendly_name(mono_get_root_domain()));
    ASSERT_EQ(1u, GetScriptSearchPaths().size());
    EXPECT_EQ(ManagedSearchPath(), GetScriptSearchPaths()[0]);
    // The system class library answers.
    EXPECT_NE(nullptr, GetCorlibClass("System.Collections.Generic", "List`1"));
}

TEST(MonoManager, AMissingGameAssemblyIsSkippedWithoutAMessage)
{
    ScopedMonoManager manager({ "VornaEngine.dll", "VornaEditor.dll", "Missing.dll" });
    EXPECT_EQ((MonoManager::AssemblyMask{ true, false, false }), manager->GetAvailableAssemblyMask());
    ReloadResult reload = Reload(*manager);
    EXPECT_EQ(MonoManager::kEverythingLoaded, reload.result);
    EXPECT_TRUE(reload.logged.empty()) << reload.logged[0].message;
    EXPECT_NE(nullptr, manager->GetImage(0));
    EXPECT_EQ(nullptr, manager->GetImage(2));
    EXPECT_TRUE(Contains(reload.printed, "Begin MonoManager ReloadAssembly\n"));
    EXPECT_TRUE(Contains(reload.printed, "Loading " + DataFolder() + "/Managed/VornaEngine.dll into Vorna Child Domain\n"));
    EXPECT_TRUE(Contains(reload.printed, "- Completed reload, in "));
}

TEST(MonoManager, AnEngineAssemblyThatCannotBeReadGivesTwoAndEmptyTables)
{
    for (const char* engine : { "Unreadable.dll", "Missing.dll" })
    {
        ScopedMonoManager manager({ engine, "VornaEditor.dll", "MonoTestScripts.dll" });
        ReloadResult reload = Reload(*manager);
        EXPECT_EQ(MonoManager::kFailedLoadingEngineAssembly, reload.result) << engine;
        ASSERT_EQ(1u, reload.logged.size()) << engine;
        EXPECT_EQ(std::string("Loading script assembly \"Managed/") + engine + "\" failed!", reload.logged[0].message);
        EXPECT_EQ(LogType_Error, reload.logged[0].type);
        EXPECT_EQ(0, manager->GetImageCount());
        EXPECT_EQ(0, manager->GetClassTableSize());
        EXPECT_EQ(nullptr, manager->GetCommonClasses().GetClass(CommonScriptingClasses::kObject));
        EXPECT_EQ(nullptr, gClassIDToScriptingClass);
        EXPECT_FALSE(Contains(reload.printed, "- Completed reload"));
    }
}

TEST(MonoManager, ACorruptGameAssemblyIsReportedAndGivesOne)
{
    ScopedMonoManager manager({ "VornaEngine.dll", "VornaEditor.dll", "Corrupt.dll", "MonoTestScripts.dll" });
    ReloadResult reload = Reload(*manager);
    EXPECT_EQ(MonoManager::kFailedLoadingScriptAssemblies, reload.result);
    EXPECT_TRUE(Contains(reload.printed, "Failed loading assembly Managed/Corrupt.dll\n")) << reload.printed;
    ASSERT_EQ(1u, reload.logged.size());
    EXPECT_EQ("Loading script assembly \"Managed/Corrupt.dll\" failed!", reload.logged[0].message);
    // The assemblies around it still load.
    EXPECT_NE(nullptr, manager->GetImage(0));
    EXPECT_EQ(nullptr, manager->GetImage(2));
    EXPECT_NE(nullptr, manager->GetImage(3));
}

TEST(MonoManager, AnAssemblyThatIsNotARegularFileIsReportedWithoutBlocking)
{
    const std::string managed = DataFolder() + "/Managed/";
    ASSERT_EQ(0, mkfifo((managed + "Fifo.dll").c_str(), 0600));
    ASSERT_EQ(0, symlink("/dev/zero", (managed + "Zero.dll").c_str()));
    struct Case
    {
        const char* name;
        const char* kind;
    };
    const Case cases[] = { { "Fifo.dll", "a FIFO" }, { "Zero.dll", "a character device" } };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string path = managed + c.name;
        {
            FifoWatchdog watchdog(path, 20);
            ScopedMonoManager manager({ c.name, "VornaEditor.dll", "MonoTestScripts.dll" });
            ReloadResult reload = Reload(*manager);
            EXPECT_FALSE(watchdog.Fired()) << "opening the engine assembly blocked";
            EXPECT_EQ(MonoManager::kFailedLoadingEngineAssembly, reload.result);
            EXPECT_TRUE(Contains(reload.printed, "Could not read assembly " + path + ": " + c.kind + ", not a regular file\n")) << reload.printed;
            ASSERT_EQ(1u, reload.logged.size());
            EXPECT_EQ(std::string("Loading script assembly \"Managed/") + c.name + "\" failed!", reload.logged[0].message);
        }
        {
            // A game assembly of that kind is left out of the mask, with an error naming it.
            FifoWatchdog watchdog(path, 20);
            ScopedMonoManager manager({ "VornaEngine.dll", "VornaEditor.dll", c.name, "MonoTestScripts.dll" });
            LogRecorder recorder;
            EXPECT_EQ((MonoManager::AssemblyMask{ true, false, false, true }), manager->GetAvailableAssemblyMask());
            ASSERT_EQ(1u, recorder.Size());
            EXPECT_EQ("Script assembly " + path + " is " + c.kind + ", not a regular file; it is not loaded", recorder.Entries()[0].message);
            ReloadResult reload = Reload(*manager);
            EXPECT_FALSE(watchdog.Fired());
            EXPECT_EQ(MonoManager::kEverythingLoaded, reload.result);
            EXPECT_NE(nullptr, manager->GetImage(3));
        }
    }
    unlink((managed + "Fifo.dll").c_str());
    unlink((managed + "Zero.dll").c_str());
}

TEST(MonoManager, IndexOneIsNeverLoadedAndTheMaskFollowsTheFiles)
{
    ScopedMonoManager manager({ "VornaEngine.dll", "MonoTestScripts.dll", "MonoTestScripts.dll", "Missing.dll", "Corrupt.dll", "Unreadable.dll" });
    EXPECT_EQ((MonoManager::AssemblyMask{ true, false, true, false, true, false }), manager->GetAvailableAssemblyMask());
    EXPECT_EQ("Managed/Corrupt.dll", manager->GetAssemblyPath(4));
    Reload(*manager);
    EXPECT_EQ(nullptr, manager->GetImage(1));
    EXPECT_NE(nullptr, manager->GetImage(2));
    EXPECT_EQ(2, manager->GetAssemblyIndexFromImage(manager->GetImage(2)));
    EXPECT_EQ(-1, manager->GetAssemblyIndexFromImage(nullptr));
}

TEST(MonoManager, ASecondReloadIsReportedAndStillLoads)
{
    ReloadResult reload = Reload(Manager());
    EXPECT_EQ(MonoManager::kEverythingLoaded, reload.result);
    ASSERT_EQ(1u, reload.logged.size());
    EXPECT_EQ("Reload Assembly may not be called multiple times in the player", reload.logged[0].message);
    EXPECT_NE(nullptr, Manager().GetImage(2));
}

TEST(MonoManager, TheCommonTableHoldsTheEngineClassesAndLeavesStrippedOnesNull)
{
    const CommonScriptingClasses& common = Manager().GetCommonClasses();
    for (int index : { CommonScriptingClasses::kMonoBehaviour, CommonScriptingClasses::kObject, CommonScriptingClasses::kWaitForSeconds,
                       CommonScriptingClasses::kCoroutine, CommonScriptingClasses::kIDList, CommonScriptingClasses::kCollision })
    {
        ASSERT_NE(nullptr, common.GetClass(index)) << index;
        EXPECT_EQ(std::string("VornaEngine"), mono_class_get_namespace(common.GetClass(index)));
    }
    EXPECT_STREQ("Event", mono_class_get_name(common.GetClass(CommonScriptingClasses::kGUIEvent)));
    EXPECT_EQ(common.GetClass(CommonScriptingClasses::kEvent), common.GetClass(CommonScriptingClasses::kGUIEvent));
    EXPECT_EQ(mono_get_int32_class(), common.GetClass(CommonScriptingClasses::kInt32));
    EXPECT_EQ(mono_get_enum_class(), common.GetClass(CommonScriptingClasses::kEnum));
    EXPECT_STREQ("IEnumerator", mono_class_get_name(common.GetClass(CommonScriptingClasses::kIEnumerator)));
    MonoClass* floats = common.GetClass(CommonScriptingClasses::kFloatArray);
    ASSERT_NE(nullptr, floats);
    EXPECT_EQ(mono_get_single_class(), mono_class_get_element_class(floats));
    EXPECT_EQ(1, mono_class_get_rank(floats));
    for (int index : { CommonScriptingClasses::kInvokeMember, CommonScriptingClasses::kInvokeStatic, CommonScriptingClasses::kGetRequiredComponents,
                       CommonScriptingClasses::kCheckIsEditorScript, CommonScriptingClasses::kExtractStackTrace,
                       CommonScriptingClasses::kExtractStringFromExceptionInternal, CommonScriptingClasses::kPostprocessStacktrace,
                       CommonScriptingClasses::kCallLogCallback, CommonScriptingClasses::kInternalGetKeyboardControl,
                       CommonScriptingClasses::kInternalSetKeyboardControl, CommonScriptingClasses::kSetBeginGUIArguments,
                       CommonScriptingClasses::kBeginGUI, CommonScriptingClasses::kEndGUI, CommonScriptingClasses::kBeginWindows,
                       CommonScriptingClasses::kEndWindows, CommonScriptingClasses::kClearCachedLayouts })
        EXPECT_NE(nullptr, common.GetMethod(index)) << index;
    MonoClass* www = common.GetClass(CommonScriptingClasses::kWWW);
    ASSERT_NE(nullptr, www);
    EXPECT_STREQ("WWW", mono_class_get_name(www));
    EXPECT_STREQ("RaycastHit", mono_class_get_name(common.GetClass(CommonScriptingClasses::kRaycastHit)));
    // The managed terrain's static entry points are found on "Terrain".
    EXPECT_NE(nullptr, common.GetMethod(CommonScriptingClasses::kCullAllTerrains));
    EXPECT_NE(nullptr, common.GetMethod(CommonScriptingClasses::kCullAllTerrainsShadowCaster));
    // The Game Center classes are found in their own namespace.
    const char* const gameCenter[] = { "GameCenterPlatform", "GcScoreData", "GcAchievementData", "GcAchievementDescriptionData", "GcUserProfileData" };
    for (int index = CommonScriptingClasses::kGameCenterPlatform; index <= CommonScriptingClasses::kGcUserProfileData; index++)
    {
        MonoClass* klass = common.GetClass(index);
        ASSERT_NE(nullptr, klass) << index;
        EXPECT_STREQ(gameCenter[index - CommonScriptingClasses::kGameCenterPlatform], mono_class_get_name(klass));
        EXPECT_STREQ("VornaEngine.SocialPlatforms.GameCenter", mono_class_get_namespace(klass));
    }
    EXPECT_EQ(nullptr, common.entries[36]);
}

TEST(MonoManager, MissingRequiredEntriesAreLoggedOnceEachAndOptionalOnesSilently)
{
    // With the test scripts as engine assembly no engine class is found.
    ScopedMonoManager manager({ "MonoTestScripts.dll" });
    ReloadResult reload = Reload(*manager);
    EXPECT_EQ(MonoManager::kEverythingLoaded, reload.result);
    auto count = [&](const std::string& text) {
        int n = 0;
        for (const LogRecorder::Entry& entry : reload.logged)
            n += entry.message == text;
        return n;
    };
    EXPECT_EQ(1, count("Mono Class MonoBehaviour couldn't be found! This might lead to random crashes later on!"));
    EXPECT_EQ(2, count("Mono Class Event couldn't be found! This might lead to random crashes later on!"));
    EXPECT_EQ(0, count("Mono Class RaycastHit couldn't be found! This might lead to random crashes later on!"));
    EXPECT_EQ(1, count("Mono Class SetupCoroutine and method InvokeMember couldn't be found! This might lead to random crashes later on!"));
    EXPECT_EQ(0, count("Mono Class Terrain and method CullAllTerrains couldn't be found! This might lead to random crashes later on!"));
    EXPECT_EQ(1, count("Couldn't call method SetProjectFolder because the method SetProjectFolder couldn't be found."));
    // 39 required classes (Event twice), 10 required methods and the project folder call.
    EXPECT_EQ(50u, reload.logged.size());
    // The core library entries do not depend on the engine assembly.
    EXPECT_EQ(mono_get_string_class(), manager->GetCommonClasses().GetClass(CommonScriptingClasses::kString));
}

TEST(MonoManager, TheClassTableMapsEveryClassToItsNearestManagedClass)
{
    MonoManager& manager = Manager();
    ASSERT_GT(manager.GetClassTableSize(), 116);
    EXPECT_EQ(EngineClass("GameObject"), manager.ClassIDToScriptingClass(ClassID(GameObject)));
    EXPECT_EQ(EngineClass("Component"), manager.ClassIDToScriptingClass(ClassID(Component)));
    // A script (115) has no managed class of its own: it takes its text asset base's.
    EXPECT_EQ(EngineClass("TextAsset"), manager.ClassIDToScriptingClass(ClassID(TextAsset)));
    EXPECT_EQ(EngineClass("TextAsset"), manager.ClassIDToScriptingClass(ClassID(MonoScript)));
    // No managed class on the chain but Object's.
    EXPECT_EQ(EngineClass("Object"), manager.ClassIDToScriptingClass(ClassID(MonoManager)));
    EXPECT_EQ(EngineClass("Object"), manager.ClassIDToScriptingClass(0));
    EXPECT_EQ(nullptr, manager.ClassIDToScriptingClass(3 + 100));
    EXPECT_NE(nullptr, manager.GetClassAllocator(1));
    EXPECT_EQ(nullptr, manager.GetClassAllocator(-1));
    EXPECT_EQ(gClassIDToScriptingClass[2], manager.ClassIDToScriptingClass(ClassID(Component)));
    EXPECT_EQ(manager.GetClassTableSize(), gScriptingClassTableSize);
    EXPECT_EQ(&manager, GetMonoManagerPtr());
    EXPECT_EQ(&manager, GetScriptingManagerPtr());
}

TEST(MonoManager, ScriptClassesAreFoundByListedOrFullAssemblyName)
{
    MonoManager& manager = Manager();
    MonoClass* thrower = manager.GetScriptClass("MonoTestScripts.dll", "TestScripts", "Thrower");
    ASSERT_NE(nullptr, thrower);
    EXPECT_EQ(thrower, manager.GetScriptClass("MonoTestScripts, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null", "TestScripts", "Thrower"));
    EXPECT_EQ(nullptr, manager.GetScriptClass("Missing.dll", "TestScripts", "Thrower"));
    EXPECT_EQ(nullptr, manager.GetScriptClass("", "TestScripts", "Thrower"));
    EXPECT_EQ(nullptr, manager.GetScriptClass("MonoTestScripts.dll", "TestScripts", "NoSuchClass"));
    // A listed name whose index has no image.
    EXPECT_EQ(nullptr, manager.GetScriptClass("VornaEditor.dll", "TestScripts", "Thrower"));
    EXPECT_EQ(2, manager.GetAssemblyIndexFromAssemblyName("MonoTestScripts.dll"));
    EXPECT_EQ(-1, manager.GetAssemblyIndexFromAssemblyName("monotestscripts.dll"));
}

TEST(MonoManager, LookupsByNamespaceAndName)
{
    MonoManager& manager = Manager();
    EXPECT_EQ(ScriptClass("Duplicate", "OtherScripts"), manager.FindClassInAssemblies("Duplicate", "OtherScripts"));
    EXPECT_EQ(nullptr, manager.FindClassInAssemblies("Duplicate", "Nowhere"));
    EXPECT_EQ(mono_get_string_class(), FindClassInAllAssemblies("System", "String"));
    EXPECT_EQ(EngineClass("Object"), FindClassInAllAssemblies("VornaEngine", "Object"));
    EXPECT_NE(nullptr, FindMethodInEngineNamespaces("StackTraceUtility", "SetProjectFolder"));
    EXPECT_EQ(nullptr, FindMethodInEngineNamespaces("StackTraceUtility", "NoSuchMethod"));
    EXPECT_EQ(nullptr, manager.GetEngineClass("NoSuchClass", true));
    EXPECT_EQ(nullptr, manager.FindEngineMethod("NoSuchClass", "Update"));
}

TEST(MonoManager, TheStackTraceHelperLearnsTheProjectFolder)
{
    MonoClass* utility = EngineClass("StackTraceUtility");
    ASSERT_NE(nullptr, utility);
    MonoClassField* field = mono_class_get_field_from_name(utility, "projectFolder");
    ASSERT_NE(nullptr, field);
    MonoString* folder = NULL;
    mono_field_static_get_value(mono_class_vtable(mono_domain_get(), utility), field, &folder);
    EXPECT_EQ(DataFolder() + "/", MonoStringToStdString(folder));
}

TEST(MonoManager, InstantiateClassRunsNoConstructor)
{
    MonoClass* counted = ScriptClass("Counted");
    MonoClass* counter = ScriptClass("ConstructorCounter");
    int before = ScriptTest::StaticFieldValue<int>(counter, "ownRuns");
    MonoObject* object = Manager().InstantiateClass(counted);
    ASSERT_NE(nullptr, object);
    EXPECT_EQ(counted, mono_object_get_class(object));
    EXPECT_EQ(before, ScriptTest::StaticFieldValue<int>(counter, "ownRuns"));
    EXPECT_EQ(nullptr, Manager().InstantiateClass(nullptr));
}

TEST(MonoManager, ThePlatformPredicateComparesTheFolderWithTheSearchPaths)
{
    StdoutCapture capture;
    bool platform = IsPlatformAssemblyPath((ManagedSearchPath() + "/System.dll").c_str());
    bool other = IsPlatformAssemblyPath("/elsewhere/Game.dll");
    bool bare = IsPlatformAssemblyPath("Game.dll");
    const std::string& printed = capture.Text();
    EXPECT_TRUE(platform);
    EXPECT_FALSE(other);
    EXPECT_FALSE(bare);
    EXPECT_TRUE(Contains(printed, "Platform assembly: " + ManagedSearchPath() + "/System.dll (this message is harmless)\n"));
    EXPECT_TRUE(Contains(printed, "Non platform assembly: /elsewhere/Game.dll (this message is harmless)\n"));
}

TEST(MonoManager, TheSerializedFormIsTheScriptSetThenTheAssemblyNames)
{
    ScopedMonoManager manager({ "A.dll", "B" });
    manager->GetScripts().insert(PPtr<MonoScript>(-40));
    manager->GetScripts().insert(PPtr<MonoScript>(-20));
    dynamic_array<UInt8> bytes(kMemSerialization);
    SerializeObjectToBytes(*manager, bytes);
    EXPECT_EQ((std::vector<int>{ 2, 0, 0, 0, 0xD8, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0xEC, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0,
                                 2, 0, 0, 0, 5, 0, 0, 0, 'A', '.', 'd', 'l', 'l', 0, 0, 0, 1, 0, 0, 0, 'B', 0, 0, 0 }),
              AsInts(bytes));

    ScopedMonoManager copy({});
    DeserializeObjectFromBytes(*copy, bytes);
    EXPECT_EQ(manager->GetAssemblyNames(), copy->GetAssemblyNames());
    ASSERT_EQ(2u, copy->GetScripts().size());
    EXPECT_EQ(-40, copy->GetScripts().begin()->GetInstanceID());

    TypeTree tree;
    BuildTypeTree(*manager, tree);
    std::string described = DescribeTree(tree);
    EXPECT_TRUE(Contains(described, "MonoManager Base")) << described;
    EXPECT_TRUE(Contains(described, "  set m_Scripts ")) << described;
    EXPECT_TRUE(Contains(described, "      PPtr<MonoScript> data ")) << described;
    EXPECT_TRUE(Contains(described, "  vector m_AssemblyNames ")) << described;
}

namespace
{
std::vector<std::string> s_HookCalls;
void FinishBackgroundLoading()
{
    s_HookCalls.push_back("finish loading");
}
void ReleaseAllScriptInstances()
{
    s_HookCalls.push_back("release instances");
}
void CreateInGameWindowsIDList()
{
    s_HookCalls.push_back("window list");
}
} // namespace

TEST(MonoManager, AReloadDropsEveryWrapperAndCallsTheSubsystemsAbove)
{
    Object* asset = Object::CreateObjectByClassID(ClassID(TextAsset), 0, kMemBaseObject, CreateAndRegister);
    MonoObject* wrapper = ObjectToScriptingObject(asset);
    ASSERT_NE(nullptr, wrapper);
    UInt32 kept = mono_gchandle_new(wrapper, true);

    s_HookCalls.clear();
    MonoManagerHooks hooks = { FinishBackgroundLoading, ReleaseAllScriptInstances, CreateInGameWindowsIDList };
    SetMonoManagerHooks(hooks);
    ReloadResult reload = Reload(Manager());
    SetMonoManagerHooks(MonoManagerHooks());

    EXPECT_EQ(MonoManager::kEverythingLoaded, reload.result);
    EXPECT_EQ((std::vector<std::string>{ "finish loading", "release instances", "window list" }), s_HookCalls);
    EXPECT_EQ(nullptr, asset->GetCachedScriptingObject());
    EXPECT_EQ(0u, asset->GetGCHandle());
    EXPECT_EQ(nullptr, GetScriptingWrapperNativePointer(mono_gchandle_get_target(kept)));
    // A new wrapper is made on the next request.
    MonoObject* fresh = ObjectToScriptingObject(asset);
    EXPECT_NE(nullptr, fresh);
    EXPECT_NE(mono_gchandle_get_target(kept), fresh);
    mono_gchandle_free(kept);
    DestroySingleObject(asset);
}

TEST(MonoManager, ScriptObjectsAliveAtAReloadAreReported)
{
    Object* script = Object::CreateObjectByClassID(ClassID(MonoScript), 0, kMemBaseObject, CreateAndRegister);
    Object* behaviour = NewScriptBehaviourStandIn();
    ReloadResult reload = Reload(Manager());
    DestroySingleObject(script);
    DestroySingleObject(behaviour);
    std::vector<std::string> messages;
    for (const LogRecorder::Entry& entry : reload.logged)
        messages.push_back(entry.message);
    EXPECT_EQ((std::vector<std::string>{ "Reload Assembly may not be called multiple times in the player",
                                         "Object::FindAllDerivedObjects (ClassID(MonoBehaviour), NULL) != 0",
                                         "Object::FindAllDerivedObjects (ClassID(MonoScript), NULL) != 0" }),
              messages);
}

TEST(MonoManager, ReadingDamagedDataNeverCrashes)
{
    ScopedMonoManager manager({ "VornaEngine.dll", "", "Game.dll", "Other.dll" });
    manager->GetScripts().insert(PPtr<MonoScript>(-8));
    dynamic_array<UInt8> good(kMemSerialization);
    SerializeObjectToBytes(*manager, good);
    ScopedMonoManager copy({});
    std::mt19937 random(3);
    for (int i = 0; i < 1000; i++)
    {
        dynamic_array<UInt8> bytes = DamagedCopy(good, random);
        DeserializeObjectFromBytes(*copy, bytes);
        size_t total = 0;
        for (const std::string& name : copy->GetAssemblyNames())
            total += name.size();
        EXPECT_LE(total, bytes.size());
        EXPECT_LE(copy->GetScripts().size(), bytes.size());
    }
}
