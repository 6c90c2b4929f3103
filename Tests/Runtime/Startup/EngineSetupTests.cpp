/*
 * Checks engine set-up below the player: how managers are matched to their slots, how graphics and
 * shaders come up, what DestroyWorld spares and how damaged data is handled. The cases start
 * through StartWithFirstLevel on the "Good" folder, except the damage test, which feeds altered
 * copies of that folder's mainData to StartEngine. Managers are shared state read by slot through
 * GetManager, so adding or destroying one affects the later steps of the same case.
 */
#include "Tests/Runtime/Startup/StartupTestSupport.h"

#include <algorithm>
#include <random>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Misc/EngineSetup.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/Player.h"
#include "Runtime/Persistence/PersistentManager.h"
#include "Runtime/Shaders/IntShader.h"
#include "Runtime/Shaders/Pass.h"
#include "Runtime/Shaders/PropertySheet.h"
#include "Runtime/Shaders/ShaderBuilder.h"
#include "Runtime/Shaders/ShaderSystem.h"
#include "Runtime/Shaders/SubShader.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Tests/Runtime/Shaders/ShaderTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"
#include "Tests/Runtime/Utilities/TempFolder.h"

using StartupTest::DataFolder;
using StartupTest::FindGameObject;
using StartupTest::NewProbeObject;

class EngineSetupTests : public StartupTestBase
{
};

TEST_F(EngineSetupTests, GlobalManagersResolveToExactlyOneEach)
{
    StartWithFirstLevel(DataFolder("Good"));
    EXPECT_EQ("", ResolveGlobalManagers());
    Object* extra = CreateDefaultManager(InputManager::GetClassIDStatic());
    ASSERT_NE(nullptr, extra);
    EXPECT_STREQ("InputManager", extra->GetName());
    EXPECT_EQ(" Too many instances of InputManager", ResolveGlobalManagers());
    // A duplicate empties the slot instead of leaving one of the two in charge.
    EXPECT_EQ(nullptr, GetManager(ManagerTable::kInputManager));

    DestroySingleObject(GetManager(ManagerTable::kTimeManager) ? GetManager(ManagerTable::kTimeManager) : nullptr);
    DestroySingleObject(extra);
    // The duplicate emptied the slot, so the surviving input manager can be found by class but not
    // through GetManager.
    std::vector<Object*> input;
    Object::FindObjectsOfType(InputManager::GetClassIDStatic(), &input, false);
    ASSERT_EQ(1u, input.size());
    DestroySingleObject(input[0]);
    EXPECT_EQ(" Missing InputManager Missing TimeManager", ResolveGlobalManagers());

    // The level resolution default-creates whatever is missing.
    ResolveLevelManagers(std::vector<SInt32>());
    ASSERT_NE(nullptr, GetManager(ManagerTable::kInputManager));
    ASSERT_NE(nullptr, GetManager(ManagerTable::kTimeManager));
    EXPECT_EQ("", ResolveGlobalManagers());
}

TEST_F(EngineSetupTests, LevelManagerResolutionReportsBadAndDuplicateManagers)
{
    StartWithFirstLevel(DataFolder("Good"));
    Vorna::GameObject* notAManager = NewProbeObject("NotAManager");
    Object* second = CreateDefaultManager(RenderSettings::GetClassIDStatic());
    LogRecorder log;
    // The first ID resolves to a game object, which is not a manager and is logged as NULL. The
    // second is a real RenderSettings, but the level already supplied one. Both are logged and the
    // slot still ends up filled, unlike the global resolution, which empties it on a duplicate.
    ResolveLevelManagers({ notAManager->GetInstanceID(), second->GetInstanceID() });
    EXPECT_EQ(1u, log.Count("manager == NULL"));
    EXPECT_EQ(1u, log.Count("Multiple managers are loaded of type: RenderSettings"));
    EXPECT_NE(nullptr, GetManager(ManagerTable::kRenderSettings));
}

TEST_F(EngineSetupTests, GraphicsStartUpRunsOnce)
{
    StartWithFirstLevel(DataFolder("Good"));
    testing::internal::CaptureStdout();
    // Start-up has already brought graphics up, so this second call must succeed without printing
    // anything.
    EXPECT_TRUE(InitializeEngineGraphics());
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
}

TEST_F(EngineSetupTests, TheShaderSystemStartsWithTheEngineAndAgainAfterItsCleanUp)
{
    const std::string text = "Shader \"Default\" {\tSubShader { Tags { \"ForceSupported\" = \"True\" } Pass{ Cull Off"
                             " SetTexture[_Dummy] { constantColor (1,0,1,1) combine constant }}}\t \n}";
    // Clears the global device on scope exit, so a failed ASSERT, which returns from the test
    // early, cannot leave a pointer to the dead local device behind. The instance is declared
    // after the device and is therefore destroyed before it.
    struct GlobalDevice
    {
        explicit GlobalDevice(GfxDevice* device) { SetGfxDevice(device); }
        ~GlobalDevice() { SetGfxDevice(nullptr); }
    };
    ShaderRecordingDevice device;
    GlobalDevice global(&device);
    std::vector<std::string> firstCalls;
    // The first round records the device calls of one pass, and the second, after a full stop and
    // restart, must repeat them exactly.
    for (int round = 0; round < 2; ++round)
    {
        StartWithFirstLevel(DataFolder("Good"));
        ASSERT_TRUE(IsShaderSystemStarted()) << round;
        ASSERT_NE(nullptr, GetGlobalPropertySheet()) << round;

        ShaderErrors errors;
        std::unique_ptr<ParsedShader> tree;
        std::unique_ptr<Lumaform::IntShader> shader(
            Lumaform::CompileShader(text.c_str(), (int)text.size(), tree, errors, kGfxRendererOpenGLES20));
        ASSERT_NE(nullptr, shader) << round;
        shader->PostLoad();
        device.calls.clear();
        EXPECT_NE(nullptr, shader->GetSubShader(0).GetPass(0)->ApplyPass(shader->GetDefaultProperties()));
        if (round == 0)
            firstCalls = device.calls;
        else
            EXPECT_EQ(firstCalls, device.calls);
        shader.reset();

        StopEngine();
        EXPECT_FALSE(IsShaderSystemStarted());
        EXPECT_EQ(nullptr, GetGlobalPropertySheet());
    }
}

TEST_F(EngineSetupTests, DestroyWorldKeepsDontSaveObjectsAndRemovesLevelManagers)
{
    StartWithFirstLevel(DataFolder("Good"));
    Vorna::GameObject* kept = NewProbeObject("DontSaveObject");
    // Hide flag 4 keeps the object out of the collected scene and alive through DestroyWorld.
    kept->SetHideFlags(4);
    NewProbeObject("SceneObject");

    std::vector<SInt32> scene;
    CollectSceneGameObjects(scene);
    EXPECT_EQ(scene.end(), std::find(scene.begin(), scene.end(), kept->GetInstanceID()));
    EXPECT_NE(scene.end(), std::find(scene.begin(), scene.end(), FindGameObject("SceneObject")->GetInstanceID()));
    std::vector<SInt32> levelManagers;
    CollectLevelGameManagers(levelManagers);
    // In slot order: the culling scene the level got by default, render settings, lightmap settings.
    ASSERT_EQ(3u, levelManagers.size());
    EXPECT_EQ(GetManager(ManagerTable::kScene)->GetInstanceID(), levelManagers[0]);
    EXPECT_EQ(GetManager(ManagerTable::kRenderSettings)->GetInstanceID(), levelManagers[1]);
    EXPECT_EQ(GetManager(ManagerTable::kLightmapSettings)->GetInstanceID(), levelManagers[2]);

    DestroyWorld();
    EXPECT_EQ(kept, FindGameObject("DontSaveObject"));
    EXPECT_EQ(nullptr, FindGameObject("SceneObject"));
    EXPECT_EQ(nullptr, FindGameObject("FirstLevelObject"));
    EXPECT_EQ(nullptr, GetManager(ManagerTable::kRenderSettings));
    EXPECT_EQ(nullptr, GetManager(ManagerTable::kScene));
    EXPECT_EQ(0, Object::FindAllDerivedObjects(LightmapSettings::GetClassIDStatic(), NULL, false));
    EXPECT_NE(nullptr, GetManager(ManagerTable::kPlayerSettings));
}

TEST_F(EngineSetupTests, TheFirstLevelsFileIsClosedAfterItsIntegration)
{
    StartWithFirstLevel(DataFolder("Good"));
    EXPECT_FALSE(GetPersistentManager().IsFileOpen("mainData"));
    // Its objects are still reachable by file ID.
    EXPECT_NE(nullptr, GetManager(ManagerTable::kBuildSettings));
}

TEST_F(EngineSetupTests, DamagedMainDataFailsOrStartsButNeverCrashes)
{
    std::string original;
    ASSERT_TRUE(ReadStringFromFile(&original, DataFolder("Good") + "/mainData"));
    TempFolder damaged;
    // The fixed seed damages the same original in the same way on each run, so a crash can be
    // repeated.
    std::mt19937 random(20261215);
    for (int round = 0; round < 12; round++)
    {
        std::string bytes = original;
        // Rounds 3, 7 and 11 cut the file to a random shorter length, possibly zero; the other
        // nine change bytes.
        if (round % 4 == 3)
            bytes.resize(random() % bytes.size());
        else
        {
            // One to four changes per round. The XOR value lies in 1 to 255 and is never zero, so
            // a change alters its byte; two that hit the same byte may cancel out.
            for (int flips = 1 + (int)(random() % 4); flips > 0; flips--)
                bytes[random() % bytes.size()] ^= (char)(1 + random() % 255);
        }
        ASSERT_TRUE(WriteBytesToFile(bytes.data(), bytes.size(), damaged / "mainData"));
        LogRecorder log;
        testing::internal::CaptureStdout();
        if (StartEngine(damaged.Path()))
        {
            LoadFirstLevel();
            StartupTest::RunFrame();
        }
        // Runs after a refused start as well, so the next round begins from a stopped engine.
        // Neither result of StartEngine is a failure: the test passes if the process survives.
        StopEngine();
        testing::internal::GetCapturedStdout();
    }
}
