/*
 * Implements the application, debug and log-writer calls that script makes into the player. Most
 * convert their arguments and forward to a manager, while some return fixed answers for this
 * platform. Logging runs both ways: Debug_CUSTOM_Internal_Log walks the managed stack to find the
 * script line that logged, and CallScriptLogCallback carries engine messages back into script once
 * SetLogCallbackDefined has installed it. Asynchronous operations go through WrapOperation, which
 * settles who releases them.
 */
#include "Runtime/Export/ApplicationDebugBindings.h"

#include <csignal>
#include <cstdlib>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/DeviceInfo/DeviceInfo.h"
#include "Runtime/Export/ApplicationHooks.h"
#include "Runtime/Export/AsyncOperationBindings.h"
#include "Runtime/Export/BindingUtility.h"
#include "Runtime/Graphics/CaptureScreenshot/CaptureScreenshot.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Misc/BuildSettings.h"
#include "Runtime/Misc/Player.h"
#include "Runtime/Misc/PreloadManager.h"
#include "Runtime/Misc/ProjectSettings.h"
#include "Runtime/Misc/UserAuthorizationManager.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Persistence/SerializedFile.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Version.h"

namespace
{
const int kLoadLevelMode = 0;
const int kLoadLevelAdditiveMode = 1;
const int kIPhonePlatform = 8;

// The source position of the nearest frame outside the engine's own assembly (the first frame's)
// that has debug information: the script line that called the log.
struct ScriptCaller
{
    // Null until the walk meets its first managed frame, whose image is then taken as the
    // engine's.
    MonoImage* engine;
    // Owned by whoever started the walk, who must free it; null when no frame qualified.
    MonoDebugSourceLocation* location;
};

// Returning 0 continues the walk and 1 stops it. With frames Log (engine), Log (engine), Update
// (game), the first sets the engine image, the second is skipped and the third supplies the
// location.
mono_bool FindScriptCaller(MonoMethod* method, int32_t nativeOffset, int32_t, mono_bool managed, void* data)
{
    ScriptCaller& caller = *static_cast<ScriptCaller*>(data);
    // Native frames and frames without a method have no class to look up and are skipped.
    MonoClass* klass = method != NULL && managed ? mono_method_get_class(method) : NULL;
    if (klass == NULL)
        return 0;
    MonoImage* image = mono_class_get_image(klass);
    // Set only once. This relies on the innermost managed frame being the engine's own logging
    // method.
    if (caller.engine == NULL)
        caller.engine = image;
    if (image == caller.engine)
        return 0;
    MonoDebugSourceLocation* location = mono_debug_lookup_source_location(method, nativeOffset, mono_domain_get());
    if (location == NULL)
        return 0;
    if (location->source_file == NULL)
    {
        // A location without a file name is of no use to the log, and the lookup allocated it, so
        // it is freed before moving on.
        mono_debug_free_source_location(location);
        return 0;
    }
    caller.location = location;
    return 1;
}

// Returns null when no wrapper could be made. The operation is released in that case, because no
// script object will hold it.
MonoObject* WrapOperation(AsyncOperation* operation)
{
    MonoObject* wrapper = CreateScriptingAsyncOperation(operation, GetCommonClass(CommonScriptingClasses::kAsyncOperation));
    if (wrapper == NULL && operation != NULL)
        operation->Release();
    return wrapper;
}

// Logging may happen on any thread: one the runtime does not know is attached for the call.
void CallScriptLogCallback(const std::string& message, const std::string& stackTrace, LogType type)
{
    // Messages can arrive while the script runtime is not up, so this check precedes any use of
    // runtime objects.
    if (GetMonoManagerPtr() == NULL || !IsScriptRuntimeRunning())
        return;
    MonoMethod* method = GetCommonMethod(CommonScriptingClasses::kCallLogCallback);
    if (method == NULL)
        return;
    bool attached = false;
    // A null domain marks a thread unknown to the runtime. Attaching has to precede the string
    // creation below, which allocates managed objects.
    if (mono_domain_get() == NULL)
    {
        if (AttachCurrentThreadToMono(mono_get_root_domain()) == NULL)
            return;
        attached = true;
    }
    // The runtime takes value-type arguments by address, so the type is copied to an int that
    // lives through the call; strings are passed as object pointers.
    int logType = type;
    void* arguments[] = { ScriptingStringFromStdString(message), ScriptingStringFromStdString(stackTrace), &logType };
    CallStaticMonoMethod(method, arguments);
    // Detaches only a thread attached above; one that was already known must stay attached for its
    // other managed code.
    if (attached)
        DetachCurrentThreadFromMono();
}
} // namespace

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

MonoBoolean Application_get_runInBackground()
{
    PlayerSettings* settings = GetPlayerSettingsPtr();
    return BoolToScriptingBool(settings != NULL && settings->runInBackground);
}

// Passing true resumes a paused player even when there are no settings to write to.
void Application_set_runInBackground(MonoBoolean value)
{
    bool run = ScriptingBoolToBool(value);
    if (PlayerSettings* settings = GetPlayerSettingsPtr())
        settings->runInBackground = run;
    if (run && GetPlayerPause() != 0)
        SetPlayerPause(0);
}

// Leaves the quit as a pending flag and returns to script, so CancelQuit can still withdraw it.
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

// Nothing is queued unless the level resolves. loadedIndex is an output of GetLevelPaths, kept
// apart from the index the script passed in.
MonoObject* Application_CUSTOM_LoadLevelAsync(MonoString* levelName, int index, MonoBoolean additive, MonoBoolean mustCompleteNextFrame)
{
    std::string levelPath;
    std::string sharedAssetsPath;
    int loadedIndex = -1;
    if (!GetLevelPaths(ScriptingStringToStdString(levelName), index, levelPath, sharedAssetsPath, loadedIndex))
        return NULL;
    int mode = ScriptingBoolToBool(additive) ? kLoadLevelAdditiveMode : kLoadLevelMode;
    PreloadLevelOperation* operation = QueueLevelLoad(levelPath, sharedAssetsPath, loadedIndex, mode, ScriptingBoolToBool(mustCompleteNextFrame));
    return WrapOperation(operation);
}

void Application_CUSTOM_DontDestroyOnLoad(MonoObject* target)
{
    DontDestroyOnLoad(ScriptingWrapperToObjectOfClass(target, 0));
}

// Always reports complete, whatever the name, so a script waiting for 1 goes on at once.
float Application_CUSTOM_GetStreamProgressForLevelByName(MonoString*)
{
    return 1.0f;
}

int Application_get_streamedBytes()
{
    return 0;
}

MonoBoolean Application_get_isEditor()
{
    return 0;
}

MonoBoolean Application_get_isWebPlayer()
{
    return 0;
}

// Script receives this as a bare integer, so the constant has to match the value script code
// expects for the platform.
int Application_get_platform()
{
    return kIPhonePlatform;
}

// Only queues the request; the image need not exist when this returns.
void Application_CUSTOM_CaptureScreenshot(MonoString* filename, int superSize)
{
    QueueScreenshot(ScriptingStringToStdString(filename), superSize);
}

MonoString* Application_get_dataPath()
{
    return ScriptingStringFromStdString(GetDataFolder());
}

MonoString* Application_get_streamingAssetsPath()
{
    return ScriptingStringFromStdString(GetStreamingAssetsFolder());
}

MonoString* Application_get_persistentDataPath()
{
    return ScriptingStringFromStdString(GetPersistentDataFolder());
}

MonoString* Application_get_temporaryCachePath()
{
    return ScriptingStringFromStdString(GetTemporaryCacheFolder());
}

MonoString* Application_get_srcValue()
{
    PlayerSettings* settings = GetPlayerSettingsPtr();
    return ScriptingStringFromStdString(settings != NULL ? settings->srcValue : std::string());
}

MonoString* Application_get_absoluteURL()
{
    PlayerSettings* settings = GetPlayerSettingsPtr();
    return ScriptingStringFromStdString(settings != NULL ? settings->absoluteURL : std::string());
}

// Writes the script text to the log and runs nothing.
void Application_CUSTOM_Internal_ExternalCall(MonoString* script)
{
    LogMessageString("External Call: " + ScriptingStringToStdString(script), 0, __FILE__, __LINE__, kLog);
}

MonoString* Application_get_vornaVersion()
{
    return ScriptingStringFromCString(kSerializedFileEngineVersion);
}

// Returns 0 when there are no build settings.
int Application_CUSTOM_GetBuildVornaVersion()
{
    BuildSettings* settings = GetBuildSettingsPtr();
    return settings != NULL ? settings->GetNumericVersion() : 0;
}

int Application_CUSTOM_GetNumericVornaVersion(MonoString* version)
{
    return (int)GetNumericVersion(ScriptingStringToStdString(version));
}

MonoBoolean Application_get_webSecurityEnabled()
{
    return 0;
}

MonoString* Application_get_webSecurityHostUrl()
{
    return ScriptingStringFromCString("");
}

// The function-local static is built on first use, so callers need no set-up order. It starts
// zeroed, which leaves each hook null until one is installed through the returned reference.
ApplicationHooks& GetApplicationHooks()
{
    static ApplicationHooks hooks = {};
    return hooks;
}

void Application_CUSTOM_OpenURL(MonoString* url)
{
    // With no hook installed the request is dropped silently.
    if (GetApplicationHooks().openURL != NULL)
        GetApplicationHooks().openURL(ScriptingStringToStdString(url));
}

// Modes other than 0, 1 and 2 do nothing.
void Application_CUSTOM_CommitSuicide(int mode)
{
    if (mode == 0)
    {
        ConsolePrintf("Committing suicide -- Intentionally Dereferencing NULL pointer\n");
        // Raises the signal directly, since actually reading through a null pointer is undefined
        // behaviour that a compiler may remove.
        raise(SIGSEGV);
    }
    else if (mode == 1)
        LogMessage("Intentionally caused fatal error", 0, __FILE__, __LINE__, kGraveError);
    else if (mode == 2)
        abort();
}

void Application_set_targetFrameRate(int rate)
{
    SetTargetFrameRate(rate);
}

int Application_get_systemLanguage()
{
    return GetSystemLanguage();
}

// Clearing passes a null callback, so engine messages no longer enter script through
// CallScriptLogCallback. The threaded flag is forwarded in both cases.
void Application_CUSTOM_SetLogCallbackDefined(MonoBoolean defined, MonoBoolean threaded)
{
    SetScriptLogCallback(ScriptingBoolToBool(defined) ? &CallScriptLogCallback : NULL, ScriptingBoolToBool(threaded));
}

int Application_get_backgroundLoadingPriority()
{
    return GetPreloadManager().GetLoadingPriority();
}

void Application_set_backgroundLoadingPriority(int priority)
{
    GetPreloadManager().SetLoadingPriority(priority);
}

int Application_get_internetReachability()
{
    return GetInternetReachability();
}

// Script gets an operation object to wait on, not the answer; HasUserAuthorization gives the
// result.
MonoObject* Application_CUSTOM_RequestUserAuthorization(int mode)
{
    return WrapOperation(GetUserAuthorizationManager().RequestUserAuthorization(mode));
}

MonoBoolean Application_CUSTOM_HasUserAuthorization(int mode)
{
    return BoolToScriptingBool(GetUserAuthorizationManager().HasUserAuthorization(mode));
}

void Application_CUSTOM_ReplyToUserAuthorizationRequest(MonoBoolean reply, MonoBoolean)
{
    GetUserAuthorizationManager().ReplyToUserAuthorizationRequest(ScriptingBoolToBool(reply));
}

void Debug_CUSTOM_INTERNAL_CALL_DrawLine(const Vector3f*, const Vector3f*, const ColorRGBAf*, float, MonoBoolean)
{
}

void Debug_CUSTOM_Break()
{
}

void Debug_CUSTOM_DebugBreak()
{
}

// Finds the calling script line first and logs second. A null context becomes instance ID 0.
void Debug_CUSTOM_Internal_Log(int level, MonoString* message, MonoObject* context)
{
    int mode = level == 0 ? kScriptingLog : level == 1 ? kScriptingWarning : kScriptingError;
    int contextID = context != NULL ? GetScriptingWrapperInstanceID(context) : 0;
    // The script's own file and line when its debug information is loaded, else this call's.
    ScriptCaller caller = { NULL, NULL };
    {
        // The inner braces end the life of step right after the walk, before any logging starts.
        ScriptRuntimeStep step;
        mono_stack_walk(FindScriptCaller, &caller);
    }
    if (caller.location != NULL)
    {
        // Uses the source file name held by the location, so the location may be freed only after
        // this call.
        LogMessageString(ScriptingStringToStdString(message), 0, caller.location->source_file, caller.location->row, mode, contextID);
        mono_debug_free_source_location(caller.location);
    }
    else
        LogStringMode(ScriptingStringToStdString(message), mode, contextID);
}

// Without build settings the answer is false.
MonoBoolean Debug_get_isDebugBuild()
{
    BuildSettings* settings = GetBuildSettingsPtr();
    return BoolToScriptingBool(settings != NULL && settings->GetIsDebugBuild());
}

// A null string, or one that cannot be converted, writes nothing.
void VornaLogWriter_CUSTOM_WriteStringToVornaLog(MonoString* text)
{
    if (text == NULL)
        return;
    char* utf8 = mono_string_to_utf8(text);
    if (utf8 == NULL)
        return;
    // Printed through "%s", so percent signs in the text stay literal: "50%d" appears as written
    // instead of consuming an argument.
    ConsolePrintf("%s", utf8);
    // The conversion allocated this buffer with the runtime's allocator, so it goes back through
    // mono_free, not free or delete.
    mono_free(utf8);
}
