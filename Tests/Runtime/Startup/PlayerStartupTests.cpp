/*
 * Drives the player through start-up, pausing, level loads and quitting, and checks both the
 * engine's state and what its objects were told. StartupProbe components receive the messages as
 * events, which tests read back by name with EventsNamed, while script listeners write to
 * ScriptLog. Level loads are requested through the script-facing Application calls and take effect
 * as frames run, so a test requests a load, runs a frame and then looks. Recorded events outlast
 * an engine stop within one test, so counts there build up across runs.
 */
#include "Tests/Runtime/Startup/StartupTestSupport.h"

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Export/ApplicationDebugBindings.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Misc/BuildSettings.h"
#include "Runtime/Misc/Player.h"
#include "Runtime/Misc/ProjectSettings.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

using StartupTest::DataFolder;
using StartupTest::EventsNamed;
using StartupTest::FindGameObject;
using StartupTest::NewProbeObject;
using StartupTest::RunFrame;

namespace
{
Vorna::Component* ProbeOf(Vorna::GameObject* gameObject)
{
    return gameObject->QueryComponentExactType(StartupProbe::GetClassIDStatic());
}

// Adds one for each event received by this object's probe, since events name the component, not
// the game object, as receiver. The object must carry a StartupProbe.
int CountFor(const std::vector<StartupTest::Event>& events, Vorna::GameObject* gameObject)
{
    int count = 0;
    for (const StartupTest::Event& event : events)
        count += event.receiver == ProbeOf(gameObject)->GetInstanceID();
    return count;
}

// Replaces the current level and finishes within one frame: the third argument chooses additive
// loading, the fourth asks for completion in the next frame. Callers select a level by name with
// index -1, or by index with a NULL name.
void LoadLevelNow(MonoString* name, int index)
{
    Application_CUSTOM_LoadLevelAsync(name, index, false, true);
    RunFrame();
}
} // namespace

class PlayerStartupTests : public StartupTestBase
{
};

TEST_F(PlayerStartupTests, NoMainDataFailsBeforeCreatingAnything)
{
    testing::internal::CaptureStdout();
    // Called below StartEngine with a folder that holds no mainData. The call must stop before the
    // player settings are created, so even the question about a level name is answered with false.
    EXPECT_FALSE(PlayerInitEngineNoGraphics(DataFolder("NoMainData"), DataFolder("NoMainData")));
    std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ("No mainData file was found, quitting player!\n", output);
    EXPECT_EQ(nullptr, GetManager(ManagerTable::kPlayerSettings));
    EXPECT_FALSE(CanStreamedLevelBeLoadedByName("Anything"));
}

TEST_F(PlayerStartupTests, AnotherClassAtTheFirstFileIDFailsThePreload)
{
    testing::internal::CaptureStdout();
    EXPECT_FALSE(StartEngine(DataFolder("WrongClass")));
    std::string output = testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, output.find("PlayerInitEngineNoGraphics settings: Could not preload global game manager #0\n")) << output;
}

TEST_F(PlayerStartupTests, TwoPlayerSettingsFailTheGraphicsStage)
{
    m_Started = true;
    StartupTest::RegisterStartupTestClasses();
    ASSERT_TRUE(PlayerInitEngineNoGraphics(DataFolder("Good"), DataFolder("Good")));
    // The data holds one PlayerSettings already, so this makes two. The first stage has passed by
    // now; the second resolves the global managers and fails. The double space in the expected
    // text comes from the resolver's message, which begins with a space.
    Object::CreateObjectByClassID(PlayerSettings::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(PlayerInitEngineGraphics());
    std::string output = testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, output.find("PlayerInitEngineGraphics: PlayerLoadGlobalManagers:  Too many instances of PlayerSettings")) << output;
}

TEST_F(PlayerStartupTests, StartsOnTheFivePreloadedManagersAndDefaultsTheRest)
{
    testing::internal::CaptureStdout();
    ASSERT_TRUE(StartEngine(DataFolder("Good")));
    std::string output = testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, output.find("Initialize engine version: 3.5.7f6\n")) << output;
    // The first level joins what exists: nothing is destroyed and nobody is told.
    Vorna::GameObject* early = NewProbeObject("Early");
    LoadFirstLevel();
    EXPECT_EQ(early, FindGameObject("Early"));

    // Persistent here means loaded from mainData. The five slots listed come from the file, while
    // the time manager below is absent from it and is created by default, hence not persistent.
    for (int slot : { ManagerTable::kPlayerSettings, ManagerTable::kInputManager, ManagerTable::kRenderManager, ManagerTable::kBuildSettings,
                      ManagerTable::kQualitySettings })
    {
        ASSERT_NE(nullptr, GetManager(slot)) << slot;
        EXPECT_TRUE(GetManager(slot)->IsPersistent()) << slot;
        EXPECT_STREQ(GetManagerSlotClassName(slot), GetManager(slot)->GetClassName().c_str());
    }
    EXPECT_EQ("Startup Tests", GetPlayerSettings().companyName);
    ASSERT_NE(nullptr, GetManager(ManagerTable::kTimeManager));
    EXPECT_FALSE(GetManager(ManagerTable::kTimeManager)->IsPersistent());
    EXPECT_STREQ("TimeManager", GetManager(ManagerTable::kTimeManager)->GetName());
    EXPECT_NE(nullptr, FindGameObject("StrayObject"));
    // Classes that are only listed so far have no manager and are not missing.
    EXPECT_EQ(nullptr, GetManager(ManagerTable::kAudioManager));

    RenderSettings* settings = CastByClassID<RenderSettings>(GetManager(ManagerTable::kRenderSettings));
    ASSERT_NE(nullptr, settings);
    // The value stored in the data. A default RenderSettings has 0.01, so a default object in the
    // slot would show up here.
    EXPECT_FLOAT_EQ(0.5f, settings->GetFogDensity());
    EXPECT_EQ(1, Object::FindAllDerivedObjects(RenderSettings::GetClassIDStatic(), NULL, false));

    Vorna::GameObject* first = FindGameObject("FirstLevelObject");
    ASSERT_NE(nullptr, first);
    EXPECT_TRUE(first->IsActive());
    EXPECT_EQ(0, GetLoadedLevelIndex());
    EXPECT_EQ(3, Application_get_levelCount());
    EXPECT_EQ("First", ScriptingStringToStdString(Application_get_loadedLevelName()));
    RunFrame();
    EXPECT_FALSE(Application_get_isLoadingLevel());
    // The first level is not announced, not even to the probe that existed before it loaded.
    EXPECT_TRUE(EventsNamed("OnLevelWasLoaded").empty());
}

TEST_F(PlayerStartupTests, PauseNotifiesActiveObjectsOnceAndResumes)
{
    StartWithFirstLevel(DataFolder("Good"));
    Vorna::GameObject* active = NewProbeObject("Active");
    Vorna::GameObject* inactive = NewProbeObject("Inactive", false);

    // State 2 reaches the probe as value 1: the event says whether the game is paused, not which
    // pause state was set. The inactive object hears nothing.
    SetPlayerPause(2);
    EXPECT_EQ(2, GetPlayerPause());
    std::vector<StartupTest::Event> paused = EventsNamed("OnApplicationPause");
    ASSERT_EQ(1u, paused.size());
    EXPECT_EQ(ProbeOf(active)->GetInstanceID(), paused[0].receiver);
    EXPECT_EQ(1, paused[0].value);
    EXPECT_EQ(0, CountFor(paused, inactive));

    // Repeating 2 is ignored, and a request for 1 cannot lower a standing 2, so neither sends an
    // event.
    SetPlayerPause(2);
    SetPlayerPause(1);
    EXPECT_EQ(2, GetPlayerPause());
    EXPECT_EQ(1u, EventsNamed("OnApplicationPause").size());

    SetPlayerPause(0);
    EXPECT_EQ(0, GetPlayerPause());
    ASSERT_EQ(2u, EventsNamed("OnApplicationPause").size());
    EXPECT_EQ(0, EventsNamed("OnApplicationPause")[1].value);

    // Going from 0 to 1 changes the state without telling anyone: the count stays at two.
    SetPlayerPause(1);
    EXPECT_EQ(1, GetPlayerPause());
    EXPECT_EQ(2u, EventsNamed("OnApplicationPause").size());
    // Running in the background resumes a paused player.
    Application_set_runInBackground(1);
    EXPECT_TRUE(Application_get_runInBackground());
    EXPECT_EQ(0, GetPlayerPause());
    ASSERT_EQ(3u, EventsNamed("OnApplicationPause").size());
    EXPECT_EQ(0, EventsNamed("OnApplicationPause")[2].value);
}

TEST_F(PlayerStartupTests, KeptObjectsSurviveALevelSwitchAndTheNewLevelIsTold)
{
    StartWithFirstLevel(DataFolder("Good"));
    Vorna::GameObject* kept = NewProbeObject("Kept");
    Vorna::GameObject* keptInactive = NewProbeObject("KeptInactive", false);
    NewProbeObject("Dropped");
    DontDestroyOnLoad(kept);
    Application_CUSTOM_DontDestroyOnLoad(NULL);
    DontDestroyOnLoad(keptInactive);
    // Taken before the switch, so the later lookups prove that the same instances survived under
    // the same IDs rather than copies.
    SInt32 keptID = kept->GetInstanceID();
    SInt32 keptProbeID = ProbeOf(kept)->GetInstanceID();
    SInt32 oldSettings = GetManager(ManagerTable::kRenderSettings)->GetInstanceID();
    EXPECT_EQ(0, StartupTest::Reseeds());

    LoadLevelNow(ScriptingStringFromCString("Second"), -1);
    EXPECT_EQ(1, StartupTest::Reseeds());

    ASSERT_EQ(kept, InstanceIDToObject(keptID));
    EXPECT_TRUE(kept->IsActive());
    EXPECT_EQ((Object*)ProbeOf(kept), InstanceIDToObject(keptProbeID));
    EXPECT_EQ(0, kept->GetHideFlags());
    ASSERT_EQ(keptInactive, FindGameObject("KeptInactive"));
    EXPECT_FALSE(keptInactive->IsActive());
    EXPECT_EQ(nullptr, FindGameObject("Dropped"));
    EXPECT_EQ(nullptr, FindGameObject("FirstLevelObject"));
    ASSERT_NE(nullptr, FindGameObject("SecondLevelObject"));
    EXPECT_EQ(1, GetLoadedLevelIndex());
    EXPECT_EQ(1, Application_get_loadedLevel());

    std::vector<StartupTest::Event> loaded = EventsNamed("OnLevelWasLoaded");
    // One event for two kept objects: the inactive one is not told. The value is the index of the
    // new level.
    ASSERT_EQ(1u, loaded.size());
    EXPECT_EQ(keptProbeID, loaded[0].receiver);
    EXPECT_EQ(1, loaded[0].value);

    // The second level has no render settings: a default one replaces the first level's.
    EXPECT_EQ(nullptr, InstanceIDToObject(oldSettings));
    RenderSettings* settings = CastByClassID<RenderSettings>(GetManager(ManagerTable::kRenderSettings));
    ASSERT_NE(nullptr, settings);
    EXPECT_STREQ("RenderSettings", settings->GetName());
    EXPECT_FLOAT_EQ(0.01f, settings->GetFogDensity());

    // Level 0 loaded again by a script is told, with 0.
    LoadLevelNow(NULL, 0);
    loaded = EventsNamed("OnLevelWasLoaded");
    ASSERT_EQ(2u, loaded.size());
    EXPECT_EQ(0, loaded[1].value);
    EXPECT_NE(nullptr, FindGameObject("FirstLevelObject"));
    EXPECT_EQ(nullptr, FindGameObject("SecondLevelObject"));
    EXPECT_EQ(kept, InstanceIDToObject(keptID));
    EXPECT_EQ(0, GetLoadedLevelIndex());
}

TEST_F(PlayerStartupTests, LevelsOutsideTheBuildSettingsAreRefused)
{
    StartWithFirstLevel(DataFolder("Good"));
    struct Case
    {
        const char* name;
        int index;
        const char* logged;
    };
    // The build settings list three levels, 0 to 2. The first case fails by name; the second has
    // an empty name and an index past the end.
    const Case cases[] = {
        { "Nowhere", -1, "Level 'Nowhere' (-1) couldn't be loaded because it has not been added to the build settings." },
        { "", 7, "Level '' (7) couldn't be loaded" },
    };
    for (const Case& c : cases)
    {
        LogRecorder log;
        // Filled with junk so the checks below can tell that a refusal resets the outputs to empty
        // strings and -1 rather than leaving them alone.
        std::string levelPath = "x", sharedAssets = "x";
        int loadedIndex = 5;
        EXPECT_FALSE(GetLevelPaths(c.name, c.index, levelPath, sharedAssets, loadedIndex)) << c.name;
        EXPECT_EQ("", levelPath);
        EXPECT_EQ("", sharedAssets);
        EXPECT_EQ(-1, loadedIndex);
        // Counted before the script-facing call, which is given the same refused level, so its own
        // logging cannot disturb the count.
        EXPECT_EQ(1u, log.Count(c.logged)) << c.name;
        EXPECT_EQ(nullptr, Application_CUSTOM_LoadLevelAsync(ScriptingStringFromCString(c.name), c.index, false, true));
    }
    std::string levelPath, sharedAssets;
    int loadedIndex = -1;
    // The name matches regardless of case. The level with index 1 lives in level0, because index 0
    // is mainData, while its shared assets file carries the index itself: sharedassets1.assets.
    ASSERT_TRUE(GetLevelPaths("second", -1, levelPath, sharedAssets, loadedIndex));
    EXPECT_EQ("level0", levelPath);
    EXPECT_EQ("sharedassets1.assets", sharedAssets);
    EXPECT_EQ(1, loadedIndex);
    EXPECT_EQ(0, GetLoadedLevelIndex());
}

TEST_F(PlayerStartupTests, QuitIsToldAndACancelKeepsTheGameUnlessForced)
{
    StartWithFirstLevel(DataFolder("Good"));
    Vorna::GameObject* probe = NewProbeObject("Quitter");
    StartupTest::CancelQuits() = true;

    // The probe cancels, so the cleanup gives up: it returns false, leaves the pause state at 0
    // and the quit request unset, and the frame that follows still runs with the probe alive.
    EXPECT_FALSE(PlayerCleanup(false, false));
    EXPECT_EQ(0, GetPlayerPause());
    EXPECT_EQ(1u, EventsNamed("OnApplicationQuit").size());
    EXPECT_FALSE(GetInputManager().GetQuitRequested());
    RunFrame();
    EXPECT_EQ(probe, FindGameObject("Quitter"));

    // A script's own quit request, then its cancel.
    Application_CUSTOM_Quit();
    EXPECT_TRUE(GetInputManager().GetQuitRequested());
    Application_CUSTOM_CancelQuit();
    EXPECT_FALSE(GetInputManager().GetQuitRequested());

    // A forced quit tells the probe but goes ahead despite its cancel. The script's request and
    // cancel above sent no event, so this is the second.
    EXPECT_TRUE(NotifyPlayerQuit(true));
    EXPECT_EQ(2u, EventsNamed("OnApplicationQuit").size());
    StartupTest::CancelQuits() = false;
    EXPECT_TRUE(PlayerCleanup(false, false));
    EXPECT_EQ(2, GetPlayerPause());
    EXPECT_EQ(3u, EventsNamed("OnApplicationQuit").size());
}

TEST_F(PlayerStartupTests, StartsAgainInTheSameProcessAfterACleanUp)
{
    for (int run = 0; run < 2; run++)
    {
        StartWithFirstLevel(DataFolder("Good"));
        // The previous run ended at 2, so a new start has to reset the pause state.
        EXPECT_EQ(0, GetPlayerPause());
        EXPECT_NE(nullptr, FindGameObject("FirstLevelObject"));
        NewProbeObject("Listener");
        SetPlayerPause(2);
        // The event list is not emptied between runs: one pause event after run 0, two after run
        // 1.
        EXPECT_EQ((size_t)run + 1, EventsNamed("OnApplicationPause").size()) << run;
        RunFrame();
        StopEngine();
        EXPECT_EQ(nullptr, GetManager(ManagerTable::kPlayerSettings));
        EXPECT_EQ(nullptr, GetBuildSettingsPtr());
    }
    // Without an engine the pause changes nothing.
    SetPlayerPause(0);
    EXPECT_EQ(2, GetPlayerPause());
}

TEST(PlayerStartupFunctions, SmoothStepClampsAndEases)
{
    struct Case
    {
        float from, to, t, expected;
    };
    // The parameter is clamped to 0..1 and eased with t * t * (3 - 2t). For t = 0.25 that is
    // 0.0625 * 2.5 = 0.15625, which gives 1.5625 between 0 and 10. For t = 0.75 it is 0.84375, and
    // from 4 to -4 that gives 4 - 6.75 = -2.75.
    const Case cases[] = {
        { 0, 10, -1, 0 }, { 0, 10, 0, 0 }, { 0, 10, 0.5f, 5 }, { 0, 10, 0.25f, 1.5625f }, { 0, 10, 1, 10 }, { 0, 10, 3, 10 }, { 4, -4, 0.75f, -2.75f },
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(c.expected, SmoothStep(c.from, c.to, c.t)) << c.t;
}

TEST_F(PlayerStartupTests, ScriptBehavioursHearPauseLevelLoadsAndQuit)
{
    StartWithFirstLevel(DataFolder("Good"));
    Vorna::GameObject* listener = StartupTest::NewListenerObject("ScriptListener");
    DontDestroyOnLoad(listener);
    StartupTest::CancelQuits() = true;

    SetPlayerPause(2);
    SetPlayerPause(1);
    SetPlayerPause(0);
    LoadLevelNow(ScriptingStringFromCString("Second"), -1);
    EXPECT_FALSE(PlayerCleanup(false, false));
    StartupTest::CancelQuits() = false;
    EXPECT_TRUE(PlayerCleanup(false, false));

    // Three pause calls leave two lines, because 1 after 2 is silent. The two quit lines are the
    // cancelled cleanup and the one that went through. The level line shows that the script
    // already sees the new level's index and name when it is told.
    std::vector<std::string> expected = {
        "OnApplicationPause True", "OnApplicationPause False", "OnLevelWasLoaded 1 of 3, now 1 Second", "OnApplicationQuit", "OnApplicationQuit",
    };
    EXPECT_EQ(expected, StartupTest::ScriptLog());
}

TEST_F(PlayerStartupTests, AnAdditiveLevelMergesItsLightmapsAndKeepsTheScene)
{
    struct Case
    {
        bool keepLoadedLightmaps;
        std::vector<int> expectedIndices;
        // The objects the merged lightmaps' first references name; "FirstLevelObject+" is its transform.
        std::vector<std::string> expectedLightmaps;
    };
    // The loaded renderers carry indices 0, 1, 2, 254 and 255. With two lightmaps already present
    // the first three move up by 2 to 2, 3 and 4; with the list emptied first they keep their
    // values. 254 and 255 stand for unlit objects and are not shifted in either case.
    const Case cases[] = {
        { true, { 2, 3, 4, 254, 255 }, { "FirstLevelObject", "FirstLevelObject+", "Lit0", "Lit1", "Lit2" } },
        { false, { 0, 1, 2, 254, 255 }, { "Lit0", "Lit1", "Lit2" } },
    };
    for (const Case& c : cases)
    {
        // A fresh start per case, paired with StopEngine at the end of the loop body, so lightmaps
        // merged in one case do not reach the next.
        StartWithFirstLevel(DataFolder("Good"));
        LightmapSettings* current = CastByClassID<LightmapSettings>(GetManager(ManagerTable::kLightmapSettings));
        ASSERT_NE(nullptr, current);
        ASSERT_EQ(2u, current->GetLightmaps().size());
        if (!c.keepLoadedLightmaps)
            current->SetLightmaps(std::vector<LightmapData>());
        SInt32 settings = GetManager(ManagerTable::kRenderSettings)->GetInstanceID();

        Application_CUSTOM_LoadLevelAsync(NULL, 2, true, true);
        RunFrame();

        const char* const names[] = { "Lit0", "Lit1", "Lit2", "Unlit254", "Unlit255" };
        for (int i = 0; i < 5; i++)
        {
            Vorna::GameObject* lit = FindGameObject(names[i]);
            ASSERT_NE(nullptr, lit) << names[i];
            Renderer* renderer = lit->QueryComponent<Renderer>();
            ASSERT_NE(nullptr, renderer) << names[i];
            EXPECT_EQ(c.expectedIndices[i], renderer->GetLightmapIndexInt()) << names[i];
        }
        // The merge writes into the existing settings object; the loaded one is gone afterwards,
        // as the count below confirms.
        EXPECT_EQ(current, GetManager(ManagerTable::kLightmapSettings));
        std::vector<SInt32> expectedLightmaps;
        for (const std::string& name : c.expectedLightmaps)
        {
            const bool transform = name.back() == '+';
            Vorna::GameObject* named = FindGameObject(transform ? name.substr(0, name.size() - 1) : name);
            ASSERT_NE(nullptr, named) << name;
            expectedLightmaps.push_back(transform ? named->QueryComponent<Transform>()->GetInstanceID() : named->GetInstanceID());
        }
        std::vector<SInt32> lightmaps;
        for (const LightmapData& record : current->GetLightmaps())
            lightmaps.push_back(record.m_Lightmap.GetInstanceID());
        EXPECT_EQ(expectedLightmaps, lightmaps);
        // References to objects that are not textures give no texture.
        ASSERT_EQ((int)lightmaps.size(), current->GetTextureIDLightmapCount());
        EXPECT_EQ(0u, GetLightmapTextures(current, 0).first.m_ID);
        EXPECT_EQ(1, Object::FindAllDerivedObjects(LightmapSettings::GetClassIDStatic(), NULL, false));
        // An additive level brings no other level managers and leaves the scene and level state.
        EXPECT_EQ(1, Object::FindAllDerivedObjects(RenderSettings::GetClassIDStatic(), NULL, false));
        EXPECT_EQ(settings, GetManager(ManagerTable::kRenderSettings)->GetInstanceID());
        EXPECT_NE(nullptr, FindGameObject("FirstLevelObject"));
        EXPECT_EQ(0, GetLoadedLevelIndex());
        EXPECT_TRUE(EventsNamed("OnLevelWasLoaded").empty());
        EXPECT_EQ(0, StartupTest::Reseeds());
        StopEngine();
    }
}

// Three lightmaps loaded onto 252: two are appended, the list grows by three, and the renderer
// shifted past the last usable index is drawn unlit.
TEST_F(PlayerStartupTests, AnAdditiveLevelPastTheLightmapLimitAppendsWhatFits)
{
    StartWithFirstLevel(DataFolder("Good"));
    LightmapSettings* current = CastByClassID<LightmapSettings>(GetManager(ManagerTable::kLightmapSettings));
    ASSERT_NE(nullptr, current);
    current->SetLightmaps(std::vector<LightmapData>(252));
    LogRecorder log;
    Application_CUSTOM_LoadLevelAsync(NULL, 2, true, true);
    RunFrame();
    EXPECT_EQ(1u, log.Count("Can't append 3 lightmaps, since that would exceed the 254 lightmaps limit. Appending only 2 lightmaps. "
                            "Objects that use lightmaps past that limit won't get proper lightmaps."));
    ASSERT_EQ(255u, current->GetLightmaps().size());
    EXPECT_EQ(FindGameObject("Lit0")->GetInstanceID(), current->GetLightmaps()[252].m_Lightmap.GetInstanceID());
    EXPECT_EQ(FindGameObject("Lit1")->GetInstanceID(), current->GetLightmaps()[253].m_Lightmap.GetInstanceID());
    EXPECT_EQ(0, current->GetLightmaps()[254].m_Lightmap.GetInstanceID());
    const char* const names[] = { "Lit0", "Lit1", "Lit2", "Unlit254", "Unlit255" };
    // Indices 0, 1 and 2 shifted by 252. Lit2 lands on 254, the value Unlit254 carries from the
    // start, which is why it no longer counts as lightmapped.
    const int expected[] = { 252, 253, 254, 254, 255 };
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(expected[i], FindGameObject(names[i])->QueryComponent<Renderer>()->GetLightmapIndexInt()) << names[i];
    EXPECT_FALSE(FindGameObject("Lit2")->QueryComponent<Renderer>()->IsLightmapped());
    EXPECT_EQ(1, Object::FindAllDerivedObjects(LightmapSettings::GetClassIDStatic(), NULL, false));
    StopEngine();
}

TEST_F(PlayerStartupTests, AnAsynchronousLoadRunsOverFramesWhileTheLevelIsLoading)
{
    StartWithFirstLevel(DataFolder("Good"));
    // With false as the last argument the call returns while the load is still under way, so the
    // loading state can be observed at once.
    MonoObject* operation = Application_CUSTOM_LoadLevelAsync(NULL, 1, false, false);
    EXPECT_TRUE(Application_get_isLoadingLevel());
    // The loading thread looks at its queue every tenth of a second of real time.
    for (int frame = 0; frame < 250 && Application_get_isLoadingLevel(); frame++)
    {
        RunFrame();
        // Sleeping gives the loading thread real time between frames. The limit of 250 frames
        // turns a stuck load into a failed check instead of an endless loop.
        PlayerSleepBriefly();
    }
    EXPECT_FALSE(Application_get_isLoadingLevel());
    EXPECT_EQ(1, GetLoadedLevelIndex());
    EXPECT_NE(nullptr, FindGameObject("SecondLevelObject"));
    EXPECT_EQ(nullptr, FindGameObject("FirstLevelObject"));
    (void)operation;
}
