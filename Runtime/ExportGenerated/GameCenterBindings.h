#pragma once

#include <mono/utils/mono-publib.h>
#include <stdint.h>

#include "Runtime/Mono/MonoTypes.h"

// Native side of the internal calls of GameCenterPlatform and GcLeaderboard.

void GameCenterPlatform_Internal_Authenticate();
MonoBoolean GameCenterPlatform_Internal_Authenticated();
MonoString* GameCenterPlatform_Internal_UserName();
MonoString* GameCenterPlatform_Internal_UserID();
MonoBoolean GameCenterPlatform_Internal_Underage();
MonoObject* GameCenterPlatform_Internal_UserImage();
void GameCenterPlatform_Internal_LoadFriends();
void GameCenterPlatform_Internal_LoadUsers(MonoArray* userIDs);
void GameCenterPlatform_Internal_ReportScore(int64_t score, MonoString* category);
void GameCenterPlatform_Internal_ReportProgress(MonoString* identifier, double percent);
void GameCenterPlatform_Internal_LoadAchievements();
void GameCenterPlatform_Internal_LoadAchievementDescriptions();
void GameCenterPlatform_Internal_LoadScores(MonoString* category);
void GameCenterPlatform_Internal_ResetAllAchievements();
void GameCenterPlatform_Internal_ShowAchievementsUI();
void GameCenterPlatform_Internal_ShowLeaderboardUI();
void GameCenterPlatform_Internal_ShowDefaultAchievementBanner(MonoBoolean value);

void GcLeaderboard_Internal_LoadScores(MonoObject* self, MonoString* category, int from, int count, int playerScope, int timeScope);
void GcLeaderboard_Internal_LoadScoresWithUsers(MonoObject* self, MonoString* category, int timeScope, MonoArray* userIDs);
MonoBoolean GcLeaderboard_Loading(MonoObject* self);
void GcLeaderboard_Dispose(MonoObject* self);
