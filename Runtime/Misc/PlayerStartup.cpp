/*
 * Takes the player from start-up to quit and switches levels in between. The two init functions
 * check the data, create the persistent manager and load global managers, the second after
 * graphics setup; LoadFirstLevel then runs the initial load to completion. Later loads come back
 * through the hooks installed during start-up into LoadLevelIntegration, which carries objects
 * listed in s_KeptObjects over the destruction of the old scene. Pause state, level index and kept
 * IDs are file-wide variables without locking, reset by a start-up that finds its data file.
 * PlayerCleanup lets scripts object to quitting before it tears things down.
 */
#include "Runtime/Misc/Player.h"

#include <malloc.h>
#include <set>
#include <vector>

#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Math/FloatMath.h"
#include "Runtime/Misc/BuildSettings.h"
#include "Runtime/Misc/EngineSetup.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/PreloadManager.h"
#include "Runtime/Misc/ProjectSettings.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Persistence/PathNamePersistentManager.h"
#include "Runtime/Persistence/SerializedFile.h"
#include "Runtime/Persistence/TransferUtility.h"
#include "Runtime/PlayerPrefs/PlayerPrefs.h"
#include "Runtime/Screen/ScreenManager.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

namespace
{
const char* const kMainData = "mainData";
const char* const kFirstLevelSharedAssets = "sharedassets0.assets";
const char* const kStreamedLevelPrefix = "BuildPlayer-";
const int kKeptThroughLoadFlag = 4;
enum { kLoadFirstLevelMode = 2 };

int s_LoadedLevelIndex = -1;
// Instance IDs, not pointers: an object destroyed meanwhile simply no longer resolves and is
// skipped at the next load.
std::set<SInt32> s_KeptObjects;
int s_PlayerPause = 0;
PersistentManager* s_PlayerPersistentManager = NULL;

void SendToAllActive(const MessageIdentifier& message, MessageData data)
{
    SendMessageToAllActiveGameObjects(message, data);
}

void DeletePlayerPersistentManager()
{
    delete s_PlayerPersistentManager;
    s_PlayerPersistentManager = NULL;
}

void InstallLevelIntegrationHooks()
{
    // The texture upload stays as the graphics layer installed it.
    LevelIntegrationHooks hooks = GetLevelIntegrationHooks();
    hooks.loadLevel = &LoadLevelIntegration;
    hooks.integrateFirstLevel = &IntegrateFirstLevel;
    hooks.integrateAdditiveLevel = &IntegrateAdditiveLevel;
    SetLevelIntegrationHooks(hooks);
}
} // namespace

bool PlayerInitEngineNoGraphics(const std::string& dataFolder, const std::string& applicationFolder)
{
    if (!IsFileCreated(dataFolder + "/" + kMainData))
    {
        PrintDataFileProblem(PathToAbsolutePath(dataFolder + "/" + kMainData), DescribeUnreadableFile(dataFolder + "/" + kMainData));
        ConsolePrintf("No mainData file was found, quitting player!\n");
        return false;
    }
    s_PlayerPause = 0;
    s_LoadedLevelIndex = -1;
    s_KeptObjects.clear();

    // A start-up that failed before leaves its persistent manager behind.
    DeletePlayerPersistentManager();
    s_PlayerPersistentManager = new PathNamePersistentManager();
    // From here on relative names such as kMainData are resolved in the data folder, which is why
    // the calls below pass the bare name.
    SetCurrentDirectory(dataFolder);
    s_PlayerPersistentManager->SetPathAlias("library/vorna default resources", applicationFolder + "/Data/vorna default resources");

    if (!InitializeEngine())
    {
        ConsolePrintf("PlayerInitEngineNoGraphics: InitializeEngine failed\n");
        return false;
    }
    InstallLevelIntegrationHooks();
    InstallPreloadManagerHooks();
    const std::string dataFolderFailure = PersistentDataFolderFailure();
    if (!dataFolderFailure.empty())
        ErrorString(dataFolderFailure);

    std::string error = PreloadGlobalManagers(kMainData);
    if (!error.empty())
    {
        ConsolePrintf("PlayerInitEngineNoGraphics settings: %s\n", error.c_str());
        return false;
    }
    return true;
}

bool PlayerInitEngineGraphics()
{
    if (!InitializeEngineGraphics())
    {
        ConsolePrintf("PlayerInitEngineGraphics: InitializeEngineGraphics failed\n");
        return false;
    }
    std::string error = PlayerLoadGlobalManagers(kMainData);
    if (!error.empty())
    {
        ConsolePrintf("PlayerInitEngineGraphics: %s\n", error.c_str());
        return false;
    }
    if (GetEngineSetupHooks().createDefaultTransform != NULL)
        GetEngineSetupHooks().createDefaultTransform();
    return true;
}

void LoadFirstLevel()
{
    s_LoadedLevelIndex = 0;
    s_KeptObjects.clear();
    ResolveLevelManagers(std::vector<SInt32>());

    PreloadLevelOperation* operation = QueueLevelLoad(kMainData, kFirstLevelSharedAssets, 0, kLoadFirstLevelMode, true);
    GetPreloadManager().CompleteAll();
    if (operation != NULL)
        operation->Release();

    if (TimeManager* time = GetTimeManagerPtr())
        time->ResetTime();
}

bool GetLevelPaths(const std::string& levelName, int levelIndex, std::string& levelPath, std::string& sharedAssetsPath, int& loadedIndex)
{
    levelPath.clear();
    sharedAssetsPath.clear();
    loadedIndex = -1;

    // A streamed level is considered only without an explicit index. For the name Arena it gives
    // BuildPlayer-Arena and BuildPlayer-Arena.sharedAssets, and leaves loadedIndex at -1.
    if (levelIndex == -1 && CanStreamedLevelBeLoadedByName(levelName))
    {
        levelPath = kStreamedLevelPrefix + levelName;
        sharedAssetsPath = levelPath + ".sharedAssets";
        return true;
    }

    BuildSettings* settings = GetBuildSettingsPtr();
    if (levelIndex == -1)
        levelIndex = settings != NULL ? settings->GetLevelIndex(levelName) : -1;
    // For index 3 the shared assets name becomes sharedassets3.assets and loadedIndex 3. On
    // failure both paths stay empty and loadedIndex stays -1.
    std::string path = settings != NULL ? settings->GetLevelPathName(levelIndex) : std::string();
    if (!path.empty() && IsFileCreated(path))
    {
        levelPath = path;
        loadedIndex = levelIndex;
        sharedAssetsPath = Format("sharedassets%d.assets", levelIndex);
        return true;
    }

    ErrorString(Format("Level '%s' (%d) couldn't be loaded because it has not been added to the build settings.\n"
                       "To add a level to the build settings use the menu File->Build Settings...",
                       levelName.c_str(), levelIndex));
    return false;
}

bool CanStreamedLevelBeLoadedByName(const std::string& levelName)
{
    return s_PlayerPersistentManager != NULL && s_PlayerPersistentManager->IsStreamLoaded(kStreamedLevelPrefix + levelName);
}

void LoadLevelIntegration(int levelIndex, const std::string& levelPath, const std::vector<SInt32>& levelManagers)
{
    std::set<SInt32> kept;
    // A kept object needs what it refers to as well, so the references are gathered too; being a
    // set, the result lists a shared object once.
    for (SInt32 instanceID : s_KeptObjects)
    {
        if (Object* object = InstanceIDToObject(instanceID))
            CollectReferencedIDs(*object, kept);
    }

    // Marked one by one: a game object would pass its flags on to its components.
    std::vector<SInt32> marked;
    std::vector<SInt32> deactivated;
    for (SInt32 instanceID : kept)
    {
        Object* object = InstanceIDToObject(instanceID);
        if (object == NULL)
            continue;
        // Only objects that lack the bit are marked and listed, so one that carried it beforehand
        // still has it afterwards: flags 1 go to 5 and back to 1, while 5 stays 5.
        if ((object->GetHideFlags() & kKeptThroughLoadFlag) == 0)
        {
            object->Object::SetHideFlags(object->GetHideFlags() | kKeptThroughLoadFlag);
            marked.push_back(instanceID);
        }
        Vorna::GameObject* gameObject = CastByClassID<Vorna::GameObject>(object);
        // Only active game objects are listed, so those a script had switched off are not switched
        // on after the load.
        if (gameObject != NULL && gameObject->IsActive())
        {
            deactivated.push_back(instanceID);
            gameObject->Deactivate(Vorna::kDeprecatedDeactivateToggleForLevelLoad);
        }
    }

    if (GetEngineSetupHooks().pauseVideoTextures != NULL)
        GetEngineSetupHooks().pauseVideoTextures();
    DestroyWorld();

    for (SInt32 instanceID : marked)
    {
        if (Object* object = InstanceIDToObject(instanceID))
            object->Object::SetHideFlags(object->GetHideFlags() & ~kKeptThroughLoadFlag);
    }
    // Set before integration, so code that runs while the level wakes up already reads the new
    // index.
    s_LoadedLevelIndex = levelIndex;

    IntegrateLoadedLevel(levelPath, levelManagers);

    // Reactivated only once the new level is in place. Both lookup and state are tested again, as
    // an object may have gone or been activated since.
    for (SInt32 instanceID : deactivated)
    {
        Vorna::GameObject* gameObject = CastByClassID<Vorna::GameObject>(InstanceIDToObject(instanceID));
        if (gameObject != NULL && !gameObject->IsActive())
            gameObject->Activate();
    }

    // Must follow the reactivation: the message goes to active game objects, so kept ones would
    // miss it if still switched off.
    SendToAllActive(kLevelWasLoaded, MessageData::FromInt(levelIndex));
    // The load's buffers and the old level's objects are freed by now: the free pages of the C heap
    // go back to the system rather than stay resident until something reuses them.
    malloc_trim(0);
    if (GetEngineSetupHooks().reseedRandomGenerators != NULL)
        GetEngineSetupHooks().reseedRandomGenerators();
    if (TimeManager* time = GetTimeManagerPtr())
        time->DidLoadLevel();
}

void PostLevelLoad(int levelIndex)
{
    LoadLevelIntegration(levelIndex, std::string(), std::vector<SInt32>());
}

void DontDestroyOnLoad(Object* object)
{
    // Only the ID is noted here; references are followed at load time, so links made later count
    // too. Adding the same object twice has no effect.
    if (object != NULL)
        s_KeptObjects.insert(object->GetInstanceID());
}

void DontDestroyOnLoadIfPlaying(Object* object)
{
    if (object != NULL && IsGamePlaying())
        DontDestroyOnLoad(object);
}

void SetPlayerPause(int state)
{
    // A pause with notification is not weakened: from 2, state 1 is ignored and only 0 leads out.
    // Going from 1 to 2 passes and sends the message.
    if (state == s_PlayerPause || (s_PlayerPause == 2 && state == 1))
        return;
    // Returns before s_PlayerPause changes, so the same request can succeed once the settings are
    // loaded.
    if (GetBuildSettingsPtr() == NULL)
        return;

    if (GetEngineSetupHooks().setAudioPause != NULL)
        GetEngineSetupHooks().setAudioPause(state != 0);
    if (TimeManager* time = GetTimeManagerPtr())
        time->UseDefaultStepNextFrame();

    if (state == 2)
    {
        if (ScreenManager* screen = GetScreenManagerPtr())
        {
            screen->SetCursorInsideWindow(false);
            screen->SetCursorLockAllowed(false);
        }
        // Stored before sending, so a handler that calls GetPlayerPause sees the new state.
        s_PlayerPause = 2;
        SendToAllActive(kApplicationPause, MessageData::FromBool(true));
    }
    else if (state == 1)
        s_PlayerPause = 1;
    else
    {
        s_PlayerPause = 0;
        SendToAllActive(kApplicationPause, MessageData::FromBool(false));
    }
}

int GetPlayerPause()
{
    return s_PlayerPause;
}

bool NotifyPlayerQuit(bool force)
{
    if (GetPlayerSettingsPtr() == NULL)
        return true;

    // The flag is the scripts' veto: a handler of the quit message that clears it makes the
    // function return false before anything is shut down, unless force is set. Without an input
    // manager no veto is possible.
    InputManager* input = GetInputManagerPtr();
    if (input != NULL)
        input->SetQuitRequested(true);
    SendToAllActive(kApplicationQuit, MessageData());
    input = GetInputManagerPtr();
    if (!force && input != NULL && !input->GetQuitRequested())
        return false;

    if (GetEngineSetupHooks().stopVideoTextures != NULL)
        GetEngineSetupHooks().stopVideoTextures();
    if (GameManager* network = GetManager(ManagerTable::kNetworkManager))
        network->OnPlayerQuit();
    if (GameManager* masterServer = GetManager(ManagerTable::kMasterServerInterface))
        masterServer->OnPlayerQuit();

    if (ScreenManager* screen = GetScreenManagerPtr())
    {
        screen->SetShowCursor(true);
        screen->SetCursorInsideWindow(false);
        screen->SetLockCursor(false);
        screen->SetCursorLockAllowed(false);
    }
    StopPreloadManager();
    return true;
}

bool PlayerCleanup(bool cleanupEverything, bool force)
{
    // Set directly, so no pause message is sent; a refused quit puts it back to 0.
    s_PlayerPause = 2;
    if (!NotifyPlayerQuit(force))
    {
        s_PlayerPause = 0;
        return false;
    }
    DestroyPreloadManager();
    // After the quit message, so preferences changed by its handlers are written too, and before
    // the engine goes.
    SyncPlayerPrefs();

    if (cleanupEverything)
    {
        CleanupEngine();
        CleanupScriptRuntime();
    }
    if (GetEngineSetupHooks().cleanupPlatformInput != NULL)
        GetEngineSetupHooks().cleanupPlatformInput();
    DeletePlayerPersistentManager();
    return true;
}

void PlayerSleepBriefly()
{
    Thread::Sleep(0.02);
}

float SmoothStep(float from, float to, float t)
{
    t = clamp(t, 0.0f, 1.0f);
    // The slope is zero at both ends. For t = 0.25, d = 3 * 0.0625 - 2 * 0.015625 = 0.15625, so
    // from 0 to 10 gives 1.5625; t outside 0 to 1 is clamped and yields an end value.
    float d = 3.0f * t * t - 2.0f * t * t * t;
    return from * (1.0f - d) + to * d;
}

int GetLoadedLevelIndex()
{
    return s_LoadedLevelIndex;
}
