#include "Runtime/ExportGenerated/GameCenterBindings.h"

#include <string>
#include <vector>

#include "Runtime/GameCenter/GameCenterHooks.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/ScriptingUtility.h"

namespace
{
std::vector<std::string> GameCenterStringList(MonoArray* array)
{
    std::vector<std::string> list;
    const size_t length = array != NULL ? mono_array_length(array) : 0;
    for (size_t i = 0; i < length; i++)
        list.push_back(MonoStringToStdString(mono_array_get(array, MonoString*, i)));
    return list;
}
} // namespace

void GameCenterPlatform_Internal_Authenticate()
{
    GetGameCenterHooks().authenticate();
}

MonoBoolean GameCenterPlatform_Internal_Authenticated()
{
    return GetGameCenterHooks().isAuthenticated();
}

MonoString* GameCenterPlatform_Internal_UserName()
{
    return ScriptingStringFromStdString(GetGameCenterHooks().userName());
}

MonoString* GameCenterPlatform_Internal_UserID()
{
    return ScriptingStringFromStdString(GetGameCenterHooks().userID());
}

MonoBoolean GameCenterPlatform_Internal_Underage()
{
    return GetGameCenterHooks().isUnderage();
}

MonoObject* GameCenterPlatform_Internal_UserImage()
{
    return GetGameCenterHooks().userImage();
}

void GameCenterPlatform_Internal_LoadFriends()
{
    GetGameCenterHooks().loadFriends();
}

void GameCenterPlatform_Internal_LoadUsers(MonoArray* userIDs)
{
    GetGameCenterHooks().loadUsers(GameCenterStringList(userIDs));
}

void GameCenterPlatform_Internal_ReportScore(int64_t score, MonoString* category)
{
    GetGameCenterHooks().reportScore(score, MonoStringToStdString(category));
}

void GameCenterPlatform_Internal_ReportProgress(MonoString* identifier, double percent)
{
    GetGameCenterHooks().reportProgress(MonoStringToStdString(identifier), percent);
}

void GameCenterPlatform_Internal_LoadAchievements()
{
    GetGameCenterHooks().loadAchievements();
}

void GameCenterPlatform_Internal_LoadAchievementDescriptions()
{
    GetGameCenterHooks().loadAchievementDescriptions();
}

void GameCenterPlatform_Internal_LoadScores(MonoString* category)
{
    GetGameCenterHooks().loadScores(MonoStringToStdString(category));
}

void GameCenterPlatform_Internal_ResetAllAchievements()
{
    GetGameCenterHooks().resetAllAchievements();
}

void GameCenterPlatform_Internal_ShowAchievementsUI()
{
    GetGameCenterHooks().showAchievementsUI();
}

void GameCenterPlatform_Internal_ShowLeaderboardUI()
{
    GetGameCenterHooks().showLeaderboardUI();
}

void GameCenterPlatform_Internal_ShowDefaultAchievementBanner(MonoBoolean value)
{
    GetGameCenterHooks().showDefaultAchievementBanner(value != 0);
}

void GcLeaderboard_Internal_LoadScores(MonoObject* self, MonoString* category, int from, int count, int playerScope, int timeScope)
{
    GetGameCenterHooks().leaderboardLoadScores(self, MonoStringToStdString(category), from, count, playerScope, timeScope);
}

void GcLeaderboard_Internal_LoadScoresWithUsers(MonoObject* self, MonoString* category, int timeScope, MonoArray* userIDs)
{
    GetGameCenterHooks().leaderboardLoadScoresWithUsers(self, MonoStringToStdString(category), timeScope, GameCenterStringList(userIDs));
}

MonoBoolean GcLeaderboard_Loading(MonoObject* self)
{
    return GetGameCenterHooks().leaderboardLoading(self);
}

void GcLeaderboard_Dispose(MonoObject* self)
{
    GetGameCenterHooks().leaderboardDispose(self);
}
