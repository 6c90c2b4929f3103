/*
 * Holds one table of Game Center callbacks, prefilled with functions that do nothing or return an
 * empty result, and hands it out by reference so that its entries can be replaced in place.
 */
#include "Runtime/GameCenter/GameCenterHooks.h"

namespace
{
void Nothing() {}
bool No() { return false; }
std::string Empty() { return std::string(); }
MonoObject* NoImage() { return nullptr; }
void IgnoreUsers(const std::vector<std::string>&) {}
void IgnoreProgress(const std::string&, double) {}
void IgnoreScore(int64_t, const std::string&) {}
void IgnoreCategory(const std::string&) {}
void IgnoreShow(bool) {}
void IgnoreLeaderboardScores(MonoObject*, const std::string&, int, int, int, int) {}
void IgnoreLeaderboardUsers(MonoObject*, const std::string&, int, const std::vector<std::string>&) {}
bool NotLoading(MonoObject*) { return false; }
void IgnoreLeaderboard(MonoObject*) {}

// Filled by position, so the order must follow the member order in the struct. Several neighbours
// share a signature, and swapping those would still compile.
GameCenterHooks gGameCenterHooks = {
    Nothing, No, No, Empty, Empty, NoImage, Nothing, IgnoreUsers, IgnoreProgress, IgnoreScore, IgnoreCategory,
    Nothing, Nothing, Nothing, Nothing, Nothing, IgnoreShow,
    IgnoreLeaderboardScores, IgnoreLeaderboardUsers, NotLoading, IgnoreLeaderboard,
};
} // namespace

GameCenterHooks& GetGameCenterHooks()
{
    return gGameCenterHooks;
}
