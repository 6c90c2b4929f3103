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
