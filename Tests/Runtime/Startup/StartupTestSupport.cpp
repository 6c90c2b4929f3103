/*
 * Builds small player data folders, starts and stops the engine on them, and records the messages
 * that reach test objects. A global environment installs the hooks once, then writes the folders
 * inside a short engine session, so that the tests begin with the engine stopped. Each test picks
 * a folder through DataFolder, starts it with StartEngine or StartWithFirstLevel and drives it
 * with RunFrame. Native callbacks put what they receive into file-level variables, which the
 * accessors in StartupTest expose and the fixture's SetUp resets.
 */
#include "Tests/Runtime/Startup/StartupTestSupport.h"

#include <stdlib.h>

#include <nlohmann/json.hpp>

#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Camera/CameraSetup.h"
#include "Runtime/Export/ApplicationDebugBindings.h"
#include "Runtime/ScriptBindings/EngineServiceHooks.h"
#include "Runtime/Camera/Renderers/RendererRegistration.h"
#include "Runtime/Graphics/CubemapTexture.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Graphics/Texture3D.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Misc/BuiltinResourceManager.h"
#include "Runtime/Misc/EngineSetup.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/Player.h"
#include "Runtime/Misc/PlayerLoopHooks.h"
#include "Runtime/Misc/RegisterAllClasses.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Shaders/GrabTextures.h"
#include "Runtime/Shaders/Assets/ShaderAssets.h"
#include "Runtime/Shaders/ShaderSystem.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/PathNameUtility.h"
#include "Tests/Runtime/Mono/ScriptTestSupport.h"
#include "Tests/Runtime/Utilities/TempFolder.h"
#include "Tools/DataTool/DataFileBuilder.h"

template<class TransferFunction>
void StartupProbe::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
}

IMPLEMENT_CLASS_HAS_POSTINIT(StartupProbe)
IMPLEMENT_OBJECT_SERIALIZE(StartupProbe)

namespace StartupTest
{
// The "name" key is left out when name is NULL, so the builder gets no key instead of a null
// value.
Json SourceObject(const char* className, int path, Json fields, const char* name)
{
    Json object = { { "class", className }, { "path", path }, { "fields", fields } };
    if (name != NULL)
        object["name"] = name;
    return object;
}

// PlayerSettings has to stay the first element, because WriteDataFolders replaces element 0 to
// produce "WrongClass". The path IDs go up to 14, so objects appended by callers need higher ones,
// such as 30, 100 or 120.
Json GlobalManagerObjects()
{
    Json objects = Json::array();
    objects.push_back(SourceObject("PlayerSettings", 1, Json{ { "companyName", "Startup Tests" }, { "productName", "Startup" } }));
    objects.push_back(SourceObject("InputManager", 2));
    objects.push_back(SourceObject("MonoManager", 6,
                                   Json{ { "m_AssemblyNames", Json::array({ "VornaEngine.dll", "VornaEditor.dll", "StartupTestScripts.dll" }) } }));
    objects.push_back(SourceObject("RenderManager", 7));
    // Not a manager, at the time manager's file ID.
    objects.push_back(SourceObject("GameObject", 8, Json{ { "m_Name", "StrayObject" } }));
    // The first level listed is stored in mainData itself, and the later ones are shifted by one:
    // "Second" is level0 and "Third" is level1.
    objects.push_back(SourceObject("BuildSettings", 12,
                             Json{ { "levels", Json::array({ "Assets/Scenes/First.scene", "Assets/Scenes/Second.scene", "Assets/Scenes/Third.scene" }) },
                                   { "m_Version", "3.5.7f6" } }));
    objects.push_back(SourceObject("QualitySettings", 14));
    return objects;
}

void WriteDataFile(const std::string& path, const Json& objects)
{
    DataFileBuilder builder;
    builder.AddSource(Json{ { "objects", objects } }, path);
    std::vector<UInt8> bytes = builder.Build();
    // ASSERT_TRUE leaves only this function, so after a failure the caller carries on with its
    // next file, though the test run is marked as failed.
    ASSERT_TRUE(CreateDirectoryRecursive(DeleteLastPathNameComponent(path)));
    ASSERT_TRUE(WriteBytesToFile(bytes.data(), bytes.size(), path)) << path;
}

} // namespace StartupTest

namespace
{
using StartupTest::GlobalManagerObjects;
using StartupTest::SourceObject;
using StartupTest::WriteDataFile;

// The assembly name also stands in the MonoManager's m_AssemblyNames in GlobalManagerObjects;
// change both together.
const ScriptTest::TestScripts kStartupScripts = { "StartupTestScripts.dll", "Tests/Runtime/Startup/Managed", "StartupScripts" };

std::vector<StartupTest::Event> s_Events;
bool s_CancelQuits = false;
// Test time in seconds, moved on by RunFrame and by the sleep hook. The fixture does not reset it,
// so tests should compare differences, not absolute values.
double s_Clock = 0.0;
// NULL outside the environment's SetUp and TearDown. DataFolder dereferences it unchecked, so it
// must not be called from static initializers.
TempFolder* s_Folders = NULL;
int s_Reseeds = 0;

// Gives managed scripts the same flag that OnQuit reads, so one switch governs both native probes
// and script listeners.
MonoBoolean ProbeCancelsQuit()
{
    return s_CancelQuits ? 1 : 0;
}

void Record(Object* receiver, const char* message, int value)
{
    // The instance ID is stored instead of the pointer, so an event can still be compared after
    // its receiver is destroyed.
    s_Events.push_back(StartupTest::Event{ receiver->GetInstanceID(), message, value });
}

void OnPause(Object* receiver, int, MessageData& data)
{
    Record(receiver, "OnApplicationPause", data.GetBool() ? 1 : 0);
}

void OnQuit(Object* receiver, int, MessageData&)
{
    // Recorded before the cancel check, so a cancelled quit also leaves an event.
    Record(receiver, "OnApplicationQuit", 0);
    if (s_CancelQuits)
        Application_CUSTOM_CancelQuit();
}

void OnLevelWasLoaded(Object* receiver, int, MessageData& data)
{
    Record(receiver, "OnLevelWasLoaded", data.GetInt());
}

// A game object and its transform at path and path + 1; with a lightmap index, a mesh renderer at
// path + 2.
void AddSceneObject(Json& objects, const char* name, int path, int lightmapIndex = -1)
{
    // References are "#" plus a path ID in the same file. For path 100 the component list points
    // to "#101", and the transform there points back to "#100".
    Json components = Json::array({ Json{ { "first", 4 }, { "second", "#" + std::to_string(path + 1) } } });
    // Zero is a valid lightmap index; only a negative one means no renderer. The condition must
    // match the one below that adds the MeshRenderer, or the component list would refer to an
    // object that isn't there.
    if (lightmapIndex >= 0)
        components.push_back(Json{ { "first", 23 }, { "second", "#" + std::to_string(path + 2) } });
    objects.push_back(SourceObject("GameObject", path, Json{ { "m_Component", components }, { "m_Name", name }, { "m_IsActive", 1 } }));
    objects.push_back(SourceObject("Transform", path + 1, Json{ { "m_GameObject", "#" + std::to_string(path) } }));
    if (lightmapIndex >= 0)
        objects.push_back(SourceObject("MeshRenderer", path + 2, Json{ { "m_GameObject", "#" + std::to_string(path) }, { "m_LightmapIndex", lightmapIndex } }));
}

int LightmapCount(Object* settings)
{
    return (int)static_cast<LightmapSettings*>(settings)->GetLightmaps().size();
}

void AppendLightmaps(Object* current, Object* loaded)
{
    static_cast<LightmapSettings*>(current)->AppendLightmaps(static_cast<LightmapSettings*>(loaded)->GetLightmaps());
}

// Lightmap records whose first references are the local path IDs.
Json LightmapRecords(std::initializer_list<int> paths)
{
    // Starting from an array makes an empty list come out as [] and not as null.
    Json records = Json::array();
    for (int path : paths)
        records.push_back(Json{ { "m_Lightmap", "#" + std::to_string(path) }, { "m_IndirectLightmap", nullptr } });
    return records;
}

void WriteDataFolders()
{
    Json good = GlobalManagerObjects();
    AddSceneObject(good, "FirstLevelObject", 100);
    good.push_back(SourceObject("RenderSettings", 120, Json{ { "m_FogDensity", 0.5 } }));
    good.push_back(SourceObject("LightmapSettings", 121, Json{ { "m_Lightmaps", LightmapRecords({ 100, 101 }) } }));
    WriteDataFile(StartupTest::DataFolder("Good") + "/mainData", good);
    Json second = Json::array();
    // Path IDs count per file, so this scene can start at 1 although mainData uses 1 for its
    // PlayerSettings.
    AddSceneObject(second, "SecondLevelObject", 1);
    WriteDataFile(StartupTest::DataFolder("Good") + "/level0", second);
    Json third = Json::array();
    third.push_back(SourceObject("LightmapSettings", 1, Json{ { "m_Lightmaps", LightmapRecords({ 10, 20, 30 }) } }));
    third.push_back(SourceObject("RenderSettings", 2, Json{ { "m_FogDensity", 0.75 } }));
    const char* const names[] = { "Lit0", "Lit1", "Lit2", "Unlit254", "Unlit255" };
    const int indices[] = { 0, 1, 2, 254, 255 };
    // Steps of ten leave room for the three objects of each entry: i = 0 takes 10 to 12 and i = 4
    // takes 50 to 52. The first three land on 10, 20 and 30, which the lightmap records above
    // refer to. Indices 254 and 255 lie beyond those three lightmaps.
    for (int i = 0; i < 5; i++)
        AddSceneObject(third, names[i], 10 + 10 * i, indices[i]);
    WriteDataFile(StartupTest::DataFolder("Good") + "/level1", third);
    ScriptTest::CopyAssemblies(kStartupScripts, StartupTest::DataFolder("Good") + "/Managed", false);

    Json wrongClass = GlobalManagerObjects();
    wrongClass[0] = SourceObject("GameObject", 1, Json{ { "m_Name", "NotASettingsManager" } });
    WriteDataFile(StartupTest::DataFolder("WrongClass") + "/mainData", wrongClass);

    // Each call builds a new array, so the element replaced for "WrongClass" does not show up
    // here.
    Json twoPlayerSettings = GlobalManagerObjects();
    twoPlayerSettings.push_back(SourceObject("PlayerSettings", 30));
    WriteDataFile(StartupTest::DataFolder("TwoPlayerSettings") + "/mainData", twoPlayerSettings);

    ASSERT_TRUE(CreateDirectoryRecursive(StartupTest::DataFolder("NoMainData")));
}

// GoogleTest runs SetUp once before the first test and TearDown after the last. It owns the
// registered instance, which must not be deleted here.
class StartupEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        InstallEngineServiceHooks();
        ASSERT_TRUE(ScriptTest::StartScriptRuntime());
        ScriptTest::RegisterInternalCalls("StartupScripts.Probe", {
            { "Log", (const void*)&ScriptTest::LogEvent },
            { "CancelsQuit", (const void*)&ProbeCancelsQuit },
        });
        ScriptTest::UseTestScripts(kStartupScripts);
        // Both hooks work on s_Clock, so a sleep returns at once and just moves the clock:
        // sleeping 0.5 seconds adds 0.5 to the next reading.
        GetTimeManagerHooks().realClock = [] { return s_Clock; };
        GetTimeManagerHooks().sleep = [](double seconds) { s_Clock += seconds; };
        ResetPlayerLoopHooks();

        // The level's render settings make the built-in textures, as in the player.
        ASSERT_TRUE(SetClassRegistrationFunction(Texture::GetClassIDStatic(), &RegisterClass_Texture, &Texture::RegisterClassRecord));
        ASSERT_TRUE(SetClassRegistrationFunction(Texture2D::GetClassIDStatic(), &RegisterClass_Texture2D, &Texture2D::RegisterClassRecord));
        ASSERT_TRUE(SetClassRegistrationFunction(Texture3D::GetClassIDStatic(), &RegisterClass_Texture3D, &Texture3D::RegisterClassRecord));
        ASSERT_TRUE(SetClassRegistrationFunction(Cubemap::GetClassIDStatic(), &RegisterClass_Cubemap, &Cubemap::RegisterClassRecord));
        RegisterCameraClasses();
        ASSERT_TRUE(SetClassRegistrationFunction(157, &RegisterClass_LightmapSettings, &LightmapSettings::RegisterClassRecord));
        RegisterRendererClasses();
        InstallRendererHooks();
        // The asset classes of the default resources file.
        ASSERT_TRUE(SetClassRegistrationFunction(Mesh::GetClassIDStatic(), &RegisterClass_Mesh, &Mesh::RegisterClassRecord));
        ASSERT_TRUE(SetClassRegistrationFunction(Texture::GetClassIDStatic(), &RegisterClass_Texture, &Texture::RegisterClassRecord));
        ASSERT_TRUE(SetClassRegistrationFunction(Texture2D::GetClassIDStatic(), &RegisterClass_Texture2D, &Texture2D::RegisterClassRecord));
        RegisterShaderAssetClasses();
        EngineSetupHooks& hooks = GetEngineSetupHooks();
        hooks.getLightmapCount = &LightmapCount;
        hooks.appendLightmaps = &AppendLightmaps;
        // Only counts the call, which lets a test check through Reseeds() that the step was
        // reached.
        hooks.reseedRandomGenerators = [] { s_Reseeds++; };
        hooks.initializeShaderSystem = &InitShaderSystem;
        hooks.cleanupShaderSystem = &CleanupShaderSystem;
        hooks.clearGrabPassTexture = &ForgetGrabTextures;
        InstallBuiltinResourceHooks();

        // The data tool's builder needs the classes of a started engine.
        s_Folders = new TempFolder();
        StartupTest::RegisterStartupTestClasses();
        InitializeEngine();
        // A failed assertion inside returns here, so the engine is still cleaned up before the
        // first test.
        WriteDataFolders();
        CleanupEngine();
    }

    void TearDown() override
    {
        // If SetUp stopped early the pointer is still NULL, and deleting that does nothing.
        delete s_Folders;
        s_Folders = NULL;
    }
};

::testing::Environment* const s_Environment = ::testing::AddGlobalTestEnvironment(new StartupEnvironment);
} // namespace

void StartupProbe::PostInitializeClass()
{
    // The last argument has to agree with what the callback reads from MessageData: bool for
    // OnPause, int for OnLevelWasLoaded, and 0 for OnQuit, which reads nothing.
    RegisterMessageCallback(GetClassIDStatic(), kApplicationPause, OnPause, kMessageParameterBool);
    RegisterMessageCallback(GetClassIDStatic(), kApplicationQuit, OnQuit, 0);
    RegisterMessageCallback(GetClassIDStatic(), kLevelWasLoaded, OnLevelWasLoaded, kMessageParameterInt);
}

namespace StartupTest
{
std::vector<Event>& Events()
{
    return s_Events;
}

// Returns copies in the order received, so events recorded later do not appear in a result already
// taken.
std::vector<Event> EventsNamed(const std::string& message)
{
    std::vector<Event> named;
    for (const Event& event : s_Events)
    {
        if (event.message == message)
            named.push_back(event);
    }
    return named;
}

std::vector<std::string>& ScriptLog()
{
    return ScriptTest::Events();
}

Vorna::GameObject* NewListenerObject(const char* name)
{
    const char* const components[] = { "Transform", NULL };
    Vorna::GameObject* gameObject = CreateGameObjectWithHideFlags(name, true, 0, components);
    MonoClass* klass = ScriptTest::ScriptClass("Listener");
    MonoScript* script = klass != NULL ? CreateMonoScriptFromClass(klass) : NULL;
    std::string error;
    // The script is tested first, so AddComponent never gets a NULL script; error is then empty. A
    // failure is reported without leaving the function, and the object is returned without its
    // listener.
    if (script == NULL || AddComponent(*gameObject, MonoBehaviour::GetClassIDStatic(), script, &error) == NULL)
        ADD_FAILURE() << "no script listener: " << error;
    return gameObject;
}

int& Reseeds()
{
    return s_Reseeds;
}

bool& CancelQuits()
{
    return s_CancelQuits;
}

std::string DataFolder(const std::string& name)
{
    return *s_Folders / name;
}

Vorna::GameObject* NewProbeObject(const char* name, bool active)
{
    // The probe is looked up by class name, so its class must be registered, which StartEngine
    // does. NULL ends the list.
    const char* const components[] = { "Transform", "StartupProbe", NULL };
    Vorna::GameObject* gameObject = CreateGameObjectWithHideFlags(name, active, 0, components);
    return gameObject;
}

// The first match wins when several objects share a name; NULL means none was found.
Vorna::GameObject* FindGameObject(const std::string& name)
{
    std::vector<Object*> gameObjects;
    Object::FindObjectsOfType(Vorna::GameObject::GetClassIDStatic(), &gameObjects, true);
    for (Object* object : gameObjects)
    {
        if (name == object->GetName())
            return static_cast<Vorna::GameObject*>(object);
    }
    return NULL;
}

void RunFrame()
{
    // The clock moves before the loop runs, so the frame already sees the new time.
    s_Clock += 0.1;
    PlayerLoop();
}

void RegisterStartupTestClasses()
{
    RegisterClass_StartupProbe();
}

void CopyStartupScripts(const std::string& dataFolder)
{
    ScriptTest::CopyAssemblies(kStartupScripts, dataFolder + "/Managed", false);
}
} // namespace StartupTest

void StartupTestBase::SetUp()
{
    // These variables outlive each test, so leftovers from the previous one must go before the
    // engine starts.
    StartupTest::Events().clear();
    StartupTest::ScriptLog().clear();
    StartupTest::Reseeds() = 0;
    StartupTest::CancelQuits() = false;
    ResetPlayerLoopState();
}

void StartupTestBase::TearDown()
{
    StopEngine();
}

bool StartupTestBase::StartEngine(const std::string& folder)
{
    // Set before the start is tried, so that a start failing halfway is still cleaned up by
    // StopEngine.
    m_Started = true;
    StartupTest::RegisterStartupTestClasses();
    // The graphics stage runs only if the first stage succeeded.
    return PlayerInitEngineNoGraphics(folder, folder) && PlayerInitEngineGraphics();
}

void StartupTestBase::StartWithFirstLevel(const std::string& folder)
{
    // On failure this returns before LoadFirstLevel, but the calling test goes on unless it checks
    // HasFatalFailure().
    ASSERT_TRUE(StartEngine(folder));
    LoadFirstLevel();
}

void StartupTestBase::StopEngine()
{
    // Lets a test stop the engine itself: the later call from TearDown then does nothing.
    if (!m_Started)
        return;
    m_Started = false;
    // Cleared before the clean-up, so that a quit message sent during it is not cancelled by a
    // probe or script.
    StartupTest::CancelQuits() = false;
    PlayerCleanup(false, true);
    CleanupEngine();
}
