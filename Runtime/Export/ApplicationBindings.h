#pragma once

#include <mono/utils/mono-publib.h>

#include "Runtime/Mono/MonoTypes.h"

// The natives of VornaEngine.Application for the player's level state, loading, quitting and the
// run-in-background setting.
int Application_get_loadedLevel();
MonoString* Application_get_loadedLevelName();
int Application_get_levelCount();
MonoBoolean Application_get_isLoadingLevel();
MonoBoolean Application_get_runInBackground();
// True while paused resumes the player.
void Application_set_runInBackground(MonoBoolean value);
void Application_CUSTOM_Quit();
void Application_CUSTOM_CancelQuit();
MonoBoolean Application_CUSTOM_CanStreamedLevelBeLoadedByName(MonoString* levelName);
// Null when the level cannot be resolved (the error is logged); index -1 loads by name.
MonoObject* Application_CUSTOM_LoadLevelAsync(MonoString* levelName, int index, MonoBoolean additive, MonoBoolean mustCompleteNextFrame);
void Application_CUSTOM_DontDestroyOnLoad(MonoObject* target);

// The remaining natives of VornaEngine.Application: streaming answers, platform facts, paths,
// versions, frame rate, the script log callback, loading priority, URLs, screenshots and the
// user's authorization of camera and microphone.
float Application_CUSTOM_GetStreamProgressForLevelByName(MonoString* levelName);
float Application_CUSTOM_GetStreamProgressForLevel(int levelIndex);
int Application_get_streamedBytes();
MonoBoolean Application_CUSTOM_CanStreamedLevelBeLoaded(int levelIndex);
MonoBoolean Application_get_isPlaying();
MonoBoolean Application_get_isEditor();
MonoBoolean Application_get_isWebPlayer();
int Application_get_platform();
// A name with a ".." component is refused (logged), so no shot is written outside the documents.
void Application_CUSTOM_CaptureScreenshot(MonoString* filename, int superSize);
MonoString* Application_get_dataPath();
MonoString* Application_get_streamingAssetsPath();
MonoString* Application_get_persistentDataPath();
MonoString* Application_get_temporaryCachePath();
MonoString* Application_get_srcValue();
MonoString* Application_get_absoluteURL();
void Application_CUSTOM_Internal_ExternalCall(MonoString* script);
MonoString* Application_get_vornaVersion();
int Application_CUSTOM_GetBuildVornaVersion();
int Application_CUSTOM_GetNumericVornaVersion(MonoString* version);
MonoBoolean Application_get_webSecurityEnabled();
MonoString* Application_get_webSecurityHostUrl();
void Application_CUSTOM_OpenURL(MonoString* url);
// 0: prints its line and ends the process by SIGSEGV; 1: a fatal error is logged; 2: abort.
void Application_CUSTOM_CommitSuicide(int mode);
int Application_get_targetFrameRate();
void Application_set_targetFrameRate(int rate);
int Application_get_systemLanguage();
void Application_CUSTOM_SetLogCallbackDefined(MonoBoolean defined, MonoBoolean threaded);
int Application_get_backgroundLoadingPriority();
void Application_set_backgroundLoadingPriority(int priority);
int Application_get_internetReachability();
MonoObject* Application_CUSTOM_RequestUserAuthorization(int mode);
MonoBoolean Application_CUSTOM_HasUserAuthorization(int mode);
void Application_CUSTOM_ReplyToUserAuthorizationRequest(MonoBoolean reply, MonoBoolean remember);
int Application_CUSTOM_GetUserAuthorizationRequestMode_Internal();

// The natives of VornaEngine.Debug and VornaEngine.VornaLogWriter.
void Debug_CUSTOM_INTERNAL_CALL_DrawLine(void* start, void* end, void* color, float duration, MonoBoolean depthTest);
void Debug_CUSTOM_Break();
void Debug_CUSTOM_DebugBreak();
// Level 0 logs, 1 warns, any other level is an error; the context is the wrapper's instance ID.
void Debug_CUSTOM_Internal_Log(int level, MonoString* message, MonoObject* context);
MonoBoolean Debug_get_isDebugBuild();
void VornaLogWriter_CUSTOM_WriteStringToVornaLog(MonoString* text);
