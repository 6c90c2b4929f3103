#include "Runtime/ExportGenerated/GameCenterBindings.h"

#include <string>
#include <vector>

#include "PlatformDependent/iPhonePlayer/GameCenter/GameCenter.h"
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
    GameCenterAuthenticate();
}

MonoBoolean GameCenterPlatform_Internal_Authenticated()
{
    return GameCenterIsAuthenticated();
}

MonoString* GameCenterPlatform_Internal_UserName()
{
    return ScriptingStringFromStdString(GameCenterUserName());
}

MonoString* GameCenterPlatform_Internal_UserID()
{
    return ScriptingStringFromStdString(GameCenterUserID());
}

MonoBoolean GameCenterPlatform_Internal_Underage()
{
    return GameCenterIsUnderage();
}

MonoObject* GameCenterPlatform_Internal_UserImage()
{
    return GameCenterUserImage();
}

void GameCenterPlatform_Internal_LoadFriends()
{
    GameCenterLoadFriends();
}

void GameCenterPlatform_Internal_LoadUsers(MonoArray* userIDs)
{
    GameCenterLoadUsers(GameCenterStringList(userIDs));
}

void GameCenterPlatform_Internal_ReportScore(int64_t score, MonoString* category)
{
    GameCenterReportScore(score, MonoStringToStdString(category));
}

void GameCenterPlatform_Internal_ReportProgress(MonoString* identifier, double percent)
{
    GameCenterReportProgress(MonoStringToStdString(identifier), percent);
}

void GameCenterPlatform_Internal_LoadAchievements()
{
    GameCenterLoadAchievements();
}

void GameCenterPlatform_Internal_LoadAchievementDescriptions()
{
    GameCenterLoadAchievementDescriptions();
}

void GameCenterPlatform_Internal_LoadScores(MonoString* category)
{
    GameCenterLoadScores(MonoStringToStdString(category));
}

void GameCenterPlatform_Internal_ResetAllAchievements()
{
    GameCenterResetAllAchievements();
}

void GameCenterPlatform_Internal_ShowAchievementsUI()
{
    GameCenterShowAchievementsUI();
}

void GameCenterPlatform_Internal_ShowLeaderboardUI()
{
    GameCenterShowLeaderboardUI();
}

void GameCenterPlatform_Internal_ShowDefaultAchievementBanner(MonoBoolean value)
{
    GameCenterShowDefaultAchievementBanner(value != 0);
}

void GcLeaderboard_Internal_LoadScores(MonoObject* self, MonoString* category, int from, int count, int playerScope, int timeScope)
{
    GameCenterLeaderboardLoadScores(self, MonoStringToStdString(category), from, count, playerScope, timeScope);
}

void GcLeaderboard_Internal_LoadScoresWithUsers(MonoObject* self, MonoString* category, int timeScope, MonoArray* userIDs)
{
    GameCenterLeaderboardLoadScoresWithUsers(self, MonoStringToStdString(category), timeScope, GameCenterStringList(userIDs));
}

MonoBoolean GcLeaderboard_Loading(MonoObject* self)
{
    return GameCenterLeaderboardLoading(self);
}

void GcLeaderboard_Dispose(MonoObject* self)
{
    GameCenterLeaderboardDispose(self);
}
