#pragma once

#include <stdint.h>
#include <string>
#include <vector>

#include "Runtime/Mono/MonoTypes.h"

// What the Game Center script calls do on the game service; results reach the managed
// GameCenterPlatform (and GcLeaderboard) by name, queued one per frame or directly.
void GameCenterAuthenticate();
bool GameCenterIsAuthenticated();
bool GameCenterIsUnderage();
// "" when the service is missing or has no value.
std::string GameCenterUserName();
std::string GameCenterUserID();
MonoObject* GameCenterUserImage();
void GameCenterLoadFriends();
void GameCenterLoadUsers(const std::vector<std::string>& identifiers);
void GameCenterReportProgress(const std::string& identifier, double percent);
void GameCenterReportScore(int64_t score, const std::string& category);
// The category's best all-time score, straight to ScoreLoaderCallbackWrapper.
void GameCenterLoadScores(const std::string& category);
void GameCenterLoadAchievements();
void GameCenterLoadAchievementDescriptions();
void GameCenterResetAllAchievements();
void GameCenterShowAchievementsUI();
void GameCenterShowLeaderboardUI();
void GameCenterShowDefaultAchievementBanner(bool show);

// The managed leaderboard's request (its first field holds it).
void GameCenterLeaderboardLoadScores(MonoObject* leaderboard, const std::string& category, int from, int count, int playerScope, int timeScope);
void GameCenterLeaderboardLoadScoresWithUsers(MonoObject* leaderboard, const std::string& category, int timeScope,
                                              const std::vector<std::string>& identifiers);
bool GameCenterLeaderboardLoading(MonoObject* leaderboard);
void GameCenterLeaderboardDispose(MonoObject* leaderboard);

// Puts these functions in the engine's Game Center table (Runtime/GameCenter).
void InstallGameCenterHooks();
