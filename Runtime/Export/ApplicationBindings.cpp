/*
 * Implements script-facing application calls as thin adapters that convert managed arguments, ask
 * an engine manager or helper, and convert the answer back. Build settings, player settings and
 * the input manager are fetched by pointer and may be absent; getters then return a default and
 * setters skip the write. A level load resolves its paths, queues an operation and wraps it for
 * script.
 */
#include "Runtime/Export/ApplicationBindings.h"

#include "Runtime/ExportGenerated/AsyncOperationBindings.h"
#include "Runtime/ExportGenerated/BindingUtility.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Misc/BuildSettings.h"
#include "Runtime/Misc/Player.h"
#include "Runtime/Misc/PreloadManager.h"
#include "Runtime/Misc/ProjectSettings.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Scripting/ScriptingUtility.h"

namespace
{
const int kLoadLevelMode = 0;
const int kLoadLevelAdditiveMode = 1;
} // namespace

int Application_get_loadedLevel()
{
    return GetLoadedLevelIndex();
}

MonoString* Application_get_loadedLevelName()
{
    BuildSettings* settings = GetBuildSettingsPtr();
    return ScriptingStringFromStdString(settings != NULL ? settings->GetLevelName(GetLoadedLevelIndex()) : std::string());
}

int Application_get_levelCount()
{
    BuildSettings* settings = GetBuildSettingsPtr();
    return settings != NULL ? settings->GetLevelCount() : 0;
}

// Answers for the preload manager's pending work as a whole, without asking what kind it is.
MonoBoolean Application_get_isLoadingLevel()
{
    return BoolToScriptingBool(GetPreloadManager().HasPendingWork());
}

MonoBoolean Application_get_runInBackground()
{
    PlayerSettings* settings = GetPlayerSettingsPtr();
    return BoolToScriptingBool(settings != NULL && settings->runInBackground);
}

// The resume does not depend on the settings being present. Passing false never pauses the player
// here; it only stores the setting.
void Application_set_runInBackground(MonoBoolean value)
{
    bool run = ScriptingBoolToBool(value);
    if (PlayerSettings* settings = GetPlayerSettingsPtr())
        settings->runInBackground = run;
    if (run && GetPlayerPause() != 0)
        SetPlayerPause(0);
}

// Only sets a request flag, which CancelQuit can clear again.
void Application_CUSTOM_Quit()
{
    if (InputManager* input = GetInputManagerPtr())
        input->SetQuitRequested(true);
}

void Application_CUSTOM_CancelQuit()
{
    if (InputManager* input = GetInputManagerPtr())
        input->SetQuitRequested(false);
}

MonoBoolean Application_CUSTOM_CanStreamedLevelBeLoadedByName(MonoString* levelName)
{
    return BoolToScriptingBool(CanStreamedLevelBeLoadedByName(ScriptingStringToStdString(levelName)));
}

MonoObject* Application_CUSTOM_LoadLevelAsync(MonoString* levelName, int index, MonoBoolean additive, MonoBoolean mustCompleteNextFrame)
{
    std::string levelPath;
    std::string sharedAssetsPath;
    int loadedIndex = -1;
    if (!GetLevelPaths(ScriptingStringToStdString(levelName), index, levelPath, sharedAssetsPath, loadedIndex))
        return NULL;
    int mode = ScriptingBoolToBool(additive) ? kLoadLevelAdditiveMode : kLoadLevelMode;
    PreloadLevelOperation* operation = QueueLevelLoad(levelPath, sharedAssetsPath, loadedIndex, mode, ScriptingBoolToBool(mustCompleteNextFrame));
    MonoObject* wrapper = CreateScriptingAsyncOperation(operation, GetCommonClass(CommonScriptingClasses::kAsyncOperation));
    // Without a wrapper no script object refers to the operation, so its reference is released
    // here instead of leaking.
    if (wrapper == NULL && operation != NULL)
        operation->Release();
    return wrapper;
}

void Application_CUSTOM_DontDestroyOnLoad(MonoObject* target)
{
    DontDestroyOnLoad(ScriptingWrapperToObjectOfClass(target, 0));
}
