#pragma once

#include <optional>
#include <stdint.h>
#include <string>
#include <vector>

#include "Platform/GameKit/GameKit.h"

struct GKScriptedPlayer
{
    std::string alias;
    std::string playerID;
    bool isFriend = false;
    // PNG bytes of the photo; without them (and without an error) the photo request gives neither.
    std::vector<uint8_t> photo;
    std::optional<NSError> photoError;
};

struct GKScriptedAchievement
{
    std::string identifier;
    double percent = 0;
    bool hidden = false;
    double lastReportedDate = 0;
};

struct GKScriptedDescription
{
    std::string identifier, title, achievedDescription, unachievedDescription;
    bool hidden = false;
    int maximumPoints = 0;
    std::vector<uint8_t> image;
    std::optional<NSError> imageError;
};

struct GKScriptedScore
{
    std::string playerID;
    int64_t value = 0;
    std::string formattedValue;
    double date = 0;
    int rank = 0;
};

struct GKScriptedBoard
{
    std::string category;
    std::string title;
    unsigned maxRange = 0;
    // In rank order; a plain load answers the range's part of it, a load for players their scores.
    std::vector<GKScriptedScore> scores;
    std::optional<GKScriptedScore> localPlayerScore;
};

enum GKRequestKind
{
    kGKAuthenticate,
    kGKLoadFriends,
    kGKLoadPlayers,
    kGKLoadPhoto,
    kGKReportAchievement,
    kGKLoadAchievements,
    kGKResetAchievements,
    kGKLoadDescriptions,
    kGKLoadImage,
    kGKReportScore,
    kGKLoadScores,
    kGKRequestKindCount
};

// The game service's side for tests. Answers are handed to the service's thread in the order
// the requests were made, unless they are held; every request is recorded as a line of text.
struct GKTestControl
{
    static void SetAvailable(bool available);
    // The player who signs in at the next authentication (not signed in until then).
    static void SetLocalPlayer(const GKScriptedPlayer& player, bool underage);
    static void SignOut();
    // The players the service knows (the local player among them for its photo).
    static void SetPlayers(const std::vector<GKScriptedPlayer>& players);
    static void SetFriendIDs(const std::vector<std::string>& identifiers);
    static void SetAchievements(const std::vector<GKScriptedAchievement>& achievements);
    // Reports change these.
    static std::vector<GKScriptedAchievement> Achievements();
    static void SetDescriptions(const std::vector<GKScriptedDescription>& descriptions);
    static void SetBoards(const std::vector<GKScriptedBoard>& boards);
    // Every request of the kind fails with the error until the failures are cleared.
    static void FailRequests(GKRequestKind kind, const NSError& error);
    static void ClearFailures();

    static void HoldAnswers(bool hold);
    static size_t HeldAnswerCount();
    // Hands the held answers to the service thread, oldest first.
    static void ReleaseAnswers();
    // Returns when every answer handed over has been given.
    static void WaitUntilIdle();
    static bool IsServiceThread();

    // "authenticate", "friends", "players a,b", "photo ID", "achievement ID 50 banner 1",
    // "achievements", "reset", "descriptions", "image ID", "score CATEGORY 100",
    // "scores CATEGORY time 2 players 0 range 1,10" or "scores CATEGORY time 2 for a,b range 1,10".
    static std::vector<std::string> Requests();
    static void ClearRequests();

    static GKAchievementViewController* OpenAchievementScreen();
    static GKLeaderboardViewController* OpenLeaderboardScreen();
    // The person closes the open screens; the delegates hear it from the main run loop.
    static void CloseScreens();

    // Waits for the answers in flight, drops held ones, and forgets everything scripted.
    static void Reset();
};
