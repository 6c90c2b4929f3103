#pragma once

#include <stdint.h>
#include <string>
#include <vector>

#include "Runtime/Mono/MonoTypes.h"

// What the Game Center script calls ask of the game service; the port layer fills every member.
// Until then no player is authenticated, every name is "", and requests do nothing.
struct GameCenterHooks
{
    void (*authenticate)();
    bool (*isAuthenticated)();
    bool (*isUnderage)();
    std::string (*userName)();
    std::string (*userID)();
    MonoObject* (*userImage)();
    void (*loadFriends)();
    void (*loadUsers)(const std::vector<std::string>& identifiers);
    void (*reportProgress)(const std::string& identifier, double percent);
    void (*reportScore)(int64_t score, const std::string& category);
    void (*loadScores)(const std::string& category);
    void (*loadAchievements)();
    void (*loadAchievementDescriptions)();
    void (*resetAllAchievements)();
    void (*showAchievementsUI)();
    void (*showLeaderboardUI)();
    void (*showDefaultAchievementBanner)(bool show);

    // The managed leaderboard's requests.
    void (*leaderboardLoadScores)(MonoObject* leaderboard, const std::string& category, int from, int count, int playerScope,
                                  int timeScope);
    void (*leaderboardLoadScoresWithUsers)(MonoObject* leaderboard, const std::string& category, int timeScope,
                                           const std::vector<std::string>& identifiers);
    bool (*leaderboardLoading)(MonoObject* leaderboard);
    void (*leaderboardDispose)(MonoObject* leaderboard);
};
GameCenterHooks& GetGameCenterHooks();
