/*
 * Implements the engine's Game Center functions on GameKit and installs them in the hook table.
 * Simple getters ask the local player directly, while loads and reports start a request whose
 * completion is moved to the main run loop and then answers scripts by method name. Score loads
 * share one delivery path: a null LeaderboardHolder sends the array straight to scripts, and a
 * holder has its managed leaderboard filled in. Since scripts can dispose a leaderboard at any
 * point, the holder is checked again around the calls into script code.
 */
#include "PlatformDependent/iPhonePlayer/GameCenter/GameCenter.h"

#include <memory>

#include "Platform/GameKit/GameKit.h"
#include "PlatformDependent/iPhonePlayer/GameCenter/AchievementWrapper.h"
#include "PlatformDependent/iPhonePlayer/GameCenter/GameCenterCallbacks.h"
#include "PlatformDependent/iPhonePlayer/GameCenter/GameCenterImages.h"
#include "PlatformDependent/iPhonePlayer/GameCenter/GameCenterRecords.h"
#include "PlatformDependent/iPhonePlayer/GameCenter/GameCenterState.h"
#include "PlatformDependent/iPhonePlayer/GameCenter/LeaderboardHolder.h"
#include "PlatformDependent/iPhonePlayer/GameCenter/LeaderboardWrapper.h"
#include "PlatformDependent/iPhonePlayer/GameCenter/PlayerWrapper.h"
#include "Runtime/GameCenter/GameCenterHooks.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
// Answers at once, inside the script's own call, for the cases where no request has to be made.
// The runtime reads an int argument through its address.
void CallAuthenticateResult(int result)
{
    void* arguments[] = { &result };
    CallGameCenterMethod("AuthenticateCallbackWrapper", arguments);
}

// The scores of a load: straight to scripts without a managed leaderboard, else into it.
void DeliverLoadedScores(LeaderboardHolder* holder, const std::vector<std::shared_ptr<GKScore>>& scores, const NSErrorRef& error)
{
    // The completion carries a plain pointer, and the holder may have been released while the load
    // ran. It has to pass IsLive before anything is read from it; a null holder is the valid case
    // of a load without a managed leaderboard.
    if (holder != NULL && !LeaderboardHolder::IsLive(holder))
        return;
    // An error gives an array of length 0, so the path without a holder can pass it on in both
    // cases.
    MonoArray* array = NewGameCenterRecordArray(CommonScriptingClasses::kGcScoreData, error ? 0 : scores.size());
    if (error)
    {
        GameCenterSystemLog("Failed to load scores %s\n", error->localizedDescription.value_or("").c_str());
    }
    else
    {
        for (size_t i = 0; i < scores.size(); i++)
        {
            const GKScore& score = *scores[i];
            GameCenterSystemLog("Nr %d: %s - %s - %s\n", int(i), score.playerID().value_or("(null)").c_str(),
                                score.formattedValue().value_or("(null)").c_str(), FormatGameCenterDate(score.date()).c_str());
            SetGameCenterRecordArrayElement(array, i, FillScoreData(score));
        }
    }
    // There is no success flag on this path: scripts see an error as an empty array.
    if (holder == NULL)
    {
        void* arguments[] = { array };
        CallGameCenterMethod("ScoreLoaderCallbackWrapper", arguments);
        return;
    }
    if (error)
    {
        // The leaderboard's fields stay untouched after an error, and scripts only get the result
        // 0.
        holder->ReleaseAfterDelivery();
        QueueGameCenterCallback("LeaderboardCallbackWrapper", 0);
        return;
    }
    // This reference stays valid if a script call below releases the holder, because the
    // completion in LoadBoardScores also keeps the board alive.
    GKLeaderboard& board = holder->GetBoard();
    void* scoresArguments[] = { array };
    CallGameCenterObjectMethod(holder->GetManaged(), "SetScores", scoresArguments);
    // SetScores runs script code, which may have disposed the leaderboard and released the holder.
    // The same check follows the next two calls; stopping there also means that no result is
    // queued.
    if (!LeaderboardHolder::IsLive(holder))
        return;
    if (std::shared_ptr<GKScore> local = board.localPlayerScore())
    {
        MonoObject* record = FillScoreData(*local);
        // SetLocalScore takes a struct, so the boxed record is unboxed to a pointer to its data.
        void* localArguments[] = { record != NULL ? mono_object_unbox(record) : NULL };
        if (record != NULL)
            CallGameCenterObjectMethod(holder->GetManaged(), "SetLocalScore", localArguments);
    }
    else
    {
        ConsolePrintf("No local player score found\n");
    }
    if (!LeaderboardHolder::IsLive(holder))
        return;
    uint32_t maxRange = board.maxRange();
    void* rangeArguments[] = { &maxRange };
    CallGameCenterObjectMethod(holder->GetManaged(), "SetMaxRange", rangeArguments);
    if (!LeaderboardHolder::IsLive(holder))
        return;
    std::optional<std::string> title = board.title();
    // A board without a title passes a null string to scripts.
    void* titleArguments[] = { title ? ScriptingStringFromStdString(*title) : NULL };
    CallGameCenterObjectMethod(holder->GetManaged(), "SetTitle", titleArguments);
    // No early return here, unlike the checks above: everything has been delivered, so the result
    // 1 is queued even if SetTitle released the holder.
    if (LeaderboardHolder::IsLive(holder))
        holder->ReleaseAfterDelivery();
    QueueGameCenterCallback("LeaderboardCallbackWrapper", 1);
}

// The category, scopes and range must be set before this call. Capturing the shared pointer keeps
// the board alive until its scores have been delivered, whatever happens to the holder.
void LoadBoardScores(const std::shared_ptr<GKLeaderboard>& board, LeaderboardHolder* holder)
{
    board->loadScoresWithCompletionHandler([board, holder](std::vector<std::shared_ptr<GKScore>> scores, NSErrorRef error) {
        RunGameCenterCompletionOnMainLoop([board, holder, scores, error] { DeliverLoadedScores(holder, scores, error); });
    });
}
} // namespace

// An unsupported service and a player who is already signed in are answered directly; otherwise
// the answer is queued once the service has replied.
void GameCenterAuthenticate()
{
    GameCenterState& state = GetGameCenterState();
    if (!state.IsSupported())
    {
        CallAuthenticateResult(0);
        return;
    }
    GKLocalPlayer& local = GKLocalPlayer::localPlayer();
    if (local.isAuthenticated())
    {
        CallAuthenticateResult(1);
        return;
    }
    local.authenticateWithCompletionHandler([](NSErrorRef error) {
        RunGameCenterCompletionOnMainLoop([error] {
            GKLocalPlayer& player = GKLocalPlayer::localPlayer();
            // The player's state decides, not the error, which only supplies text for the log.
            if (!player.isAuthenticated())
            {
                ConsolePrintf("Failed to authenticate local user %s\n", error ? error->localizedDescription.value_or("").c_str() : "");
                QueueGameCenterCallback("AuthenticateCallbackWrapper", 0);
                return;
            }
            if (IsGameCenterOSAtLeast("5.0"))
            {
                ConsolePrintf("User authenticated (>iOS5)\n");
                // The result waits for the photo, so the user image is already stored when scripts
                // hear of the sign-in. A failed photo load still reports 1, since the sign-in
                // itself worked.
                player.loadPhotoForSize(GKPhotoSizeSmall, [](std::shared_ptr<UIImage> image, NSErrorRef photoError) {
                    RunGameCenterCompletionOnMainLoop([image, photoError] {
                        // The state keeps the texture's instance ID, not a pointer, so
                        // GameCenterUserImage can look it up again and notice if it is gone.
                        GetGameCenterState().SetLocalPlayerImage(GetScriptingWrapperInstanceID(TextureFromPhotoResult(image, photoError)));
                        QueueGameCenterCallback("AuthenticateCallbackWrapper", 1);
                    });
                });
                return;
            }
            ConsolePrintf("User authenticated\n");
            GetGameCenterState().SetLocalPlayerImage(GetScriptingWrapperInstanceID(CreatePlaceholderUserImage()));
            QueueGameCenterCallback("AuthenticateCallbackWrapper", 1);
        });
    });
}

bool GameCenterIsAuthenticated()
{
    // The support test comes first, so the local player is not touched where the service is
    // missing.
    return GetGameCenterState().IsSupported() && GKLocalPlayer::localPlayer().isAuthenticated();
}

bool GameCenterIsUnderage()
{
    return GetGameCenterState().IsSupported() && GKLocalPlayer::localPlayer().isUnderage();
}

std::string GameCenterUserName()
{
    return GetGameCenterState().IsSupported() ? GKLocalPlayer::localPlayer().alias().value_or("") : std::string();
}

std::string GameCenterUserID()
{
    return GetGameCenterState().IsSupported() ? GKLocalPlayer::localPlayer().playerID().value_or("") : std::string();
}

MonoObject* GameCenterUserImage()
{
    GameCenterState& state = GetGameCenterState();
    // An ID of 0 means no image is stored. A stored ID may also no longer resolve to an object,
    // and then the code falls through to a new placeholder.
    if (GameCenterIsAuthenticated() && state.GetLocalPlayerImage() != 0)
        if (MonoObject* cached = InstanceIDToScriptingObject(state.GetLocalPlayerImage()))
            return cached;
    MonoObject* image = CreatePlaceholderUserImage();
    // Remembering the placeholder lets later calls for a signed-in player return the same texture
    // instead of making another.
    state.SetLocalPlayerImage(GetScriptingWrapperInstanceID(image));
    return image;
}

void GameCenterLoadFriends()
{
    // Without a signed-in player scripts get 0 directly and no request is made.
    if (!GameCenterIsAuthenticated())
    {
        ConsolePrintf("Must authenticate first\n");
        int result = 0;
        void* arguments[] = { &result };
        CallGameCenterMethod("FriendsCallbackWrapper", arguments);
        return;
    }
    PlayerWrapper::loadFriends();
}

void GameCenterLoadUsers(const std::vector<std::string>& identifiers)
{
    GetGameCenterState();
    PlayerWrapper::loadUsers(identifiers, false);
}

void GameCenterReportProgress(const std::string& identifier, double percent)
{
    GetGameCenterState();
    AchievementWrapper::reportProgress(percent, identifier);
}

void GameCenterReportScore(int64_t score, const std::string& category)
{
    GetGameCenterState();
    GKScore report(category);
    report.setValue(score);
    // Scripts get 1 for an accepted score and 0 for an error, through the queue.
    report.reportScoreWithCompletionHandler([](NSErrorRef error) {
        RunGameCenterCompletionOnMainLoop([error] { QueueGameCenterCallback("ScoreCallbackWrapper", error ? 0 : 1); });
    });
}

void GameCenterLoadScores(const std::string& category)
{
    GetGameCenterState();
    std::shared_ptr<GKLeaderboard> board = std::make_shared<GKLeaderboard>();
    board->setCategory(category);
    board->setTimeScope(2);
    // Ranks start at 1, so position 1 with length 1 asks for the top score alone.
    board->setRange(NSMakeRange(1, 1));
    LoadBoardScores(board, NULL);
}

void GameCenterLoadAchievements()
{
    GetGameCenterState();
    AchievementWrapper::loadAchievements();
}

void GameCenterLoadAchievementDescriptions()
{
    GetGameCenterState();
    AchievementWrapper::loadAchievementDescriptions();
}

void GameCenterResetAllAchievements()
{
    GetGameCenterState();
    // The answer goes only to scripts; the achievement cache in GameCenterState is not changed
    // here.
    GKAchievement::resetAchievementsWithCompletionHandler([](NSErrorRef error) {
        RunGameCenterCompletionOnMainLoop([error] { QueueGameCenterCallback("TriggerResetAchievementCallback", error ? 0 : 1); });
    });
}

// The wrapper is not kept here because it deletes itself, either at once if the screen can't be
// shown or when the player closes it.
void GameCenterShowAchievementsUI()
{
    GetGameCenterState();
    (new AchievementWrapper)->showAchievementsUI();
}

void GameCenterShowLeaderboardUI()
{
    GetGameCenterState();
    (new LeaderboardWrapper)->showLeaderboardUI();
}

// Only stores the choice. It is applied when a progress report creates an achievement that is not
// in the cache.
void GameCenterShowDefaultAchievementBanner(bool show)
{
    GetGameCenterState().SetShowCompletionBanner(show);
}

void GameCenterLeaderboardLoadScores(MonoObject* leaderboard, const std::string& category, int from, int count, int playerScope, int timeScope)
{
    GetGameCenterState();
    std::shared_ptr<GKLeaderboard> board = std::make_shared<GKLeaderboard>();
    // The holder ties the board to the managed object before the load starts, so that the loading
    // query and the completion can both find it.
    LeaderboardHolder* holder = LeaderboardHolder::Create(leaderboard, board);
    board->setCategory(category);
    board->setTimeScope(timeScope);
    board->setPlayerScope(playerScope);
    // The range is a first rank and a length: from 11 with count 10 covers ranks 11 to 20. Both
    // must be non-negative, since the casts would turn -1 into 4294967295.
    board->setRange(NSMakeRange(unsigned(from), unsigned(count)));
    LoadBoardScores(board, holder);
}

void GameCenterLeaderboardLoadScoresWithUsers(MonoObject* leaderboard, const std::string& category, int timeScope,
                                              const std::vector<std::string>& identifiers)
{
    GetGameCenterState();
    // The board is built for the given players, and the range below is fixed at the first ten
    // entries.
    std::shared_ptr<GKLeaderboard> board = std::make_shared<GKLeaderboard>(identifiers);
    LeaderboardHolder* holder = LeaderboardHolder::Create(leaderboard, board);
    board->setCategory(category);
    board->setTimeScope(timeScope);
    board->setPlayerScope(0);
    board->setRange(NSMakeRange(1, 10));
    LoadBoardScores(board, holder);
}

// A leaderboard without a holder counts as not loading.
bool GameCenterLeaderboardLoading(MonoObject* leaderboard)
{
    LeaderboardHolder* holder = LeaderboardHolder::Get(leaderboard);
    return holder != NULL && holder->GetBoard().isLoading();
}

void GameCenterLeaderboardDispose(MonoObject* leaderboard)
{
    LeaderboardHolder::Release(leaderboard);
}

// The engine reaches these functions through the table, so this has to run before the first script
// call that uses it. Running it again writes the same pointers.
void InstallGameCenterHooks()
{
    GameCenterHooks& hooks = GetGameCenterHooks();
    hooks.authenticate = GameCenterAuthenticate;
    hooks.isAuthenticated = GameCenterIsAuthenticated;
    hooks.isUnderage = GameCenterIsUnderage;
    hooks.userName = GameCenterUserName;
    hooks.userID = GameCenterUserID;
    hooks.userImage = GameCenterUserImage;
    hooks.loadFriends = GameCenterLoadFriends;
    hooks.loadUsers = GameCenterLoadUsers;
    hooks.reportProgress = GameCenterReportProgress;
    hooks.reportScore = GameCenterReportScore;
    hooks.loadScores = GameCenterLoadScores;
    hooks.loadAchievements = GameCenterLoadAchievements;
    hooks.loadAchievementDescriptions = GameCenterLoadAchievementDescriptions;
    hooks.resetAllAchievements = GameCenterResetAllAchievements;
    hooks.showAchievementsUI = GameCenterShowAchievementsUI;
    hooks.showLeaderboardUI = GameCenterShowLeaderboardUI;
    hooks.showDefaultAchievementBanner = GameCenterShowDefaultAchievementBanner;
    hooks.leaderboardLoadScores = GameCenterLeaderboardLoadScores;
    hooks.leaderboardLoadScoresWithUsers = GameCenterLeaderboardLoadScoresWithUsers;
    hooks.leaderboardLoading = GameCenterLeaderboardLoading;
    hooks.leaderboardDispose = GameCenterLeaderboardDispose;
}
