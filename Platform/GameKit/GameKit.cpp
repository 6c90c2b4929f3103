/*
 * Plays a scripted game service inside the process: requests are logged as text lines, and their
 * answers are worked out later on one background thread from data set through GKTestControl. A
 * call copies what it needs, Request picks the failure, and Post queues or holds the answer; Run
 * takes queued answers in order and calls them with the service mutex released. An answer that
 * needs scripted data locks that mutex again, copies the data out, unlocks and only then calls the
 * handler. The mutex is not recursive, so code that holds it must not call anything that locks it.
 * Screens register themselves in the same shared state so that a test can close them.
 */
#include "Platform/GameKit/GameKit.h"
#include "Platform/GameKit/GameKitTestControl.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <time.h>

#include "Platform/UIKit/NSRunLoop.h"
#include "Platform/UIKit/UIImageView.h"

const char* const GKErrorDomain = "GKErrorDomain";

// Results of a leaderboard load, kept in a block of their own that the leaderboard and the answer
// in flight both own. The answer can therefore write here even after the leaderboard is destroyed.
struct GKLeaderboard::Loaded
{
    // Guards the fields below, which the service thread writes while other threads read them
    // through the getters. A load takes this mutex and the service mutex one after the other, not
    // nested, so there is no lock order to keep.
    std::mutex mutex;
    bool loading = false;
    // These three change together when an answer succeeds; a failed load leaves the previous
    // results in place.
    std::shared_ptr<GKScore> localPlayerScore;
    unsigned maxRange = 0;
    std::optional<std::string> title;
};

namespace
{
typedef std::function<void()> Answer;

// What the service knows and the thread its answers come from; never destroyed, so answers in
// flight at exit find it.
struct GameService
{
    // Guards the other fields except available, which is atomic.
    std::mutex mutex;
    // wake tells Run that the queue has work; idle tells WaitUntilIdle that the queue has drained
    // and the last answer has returned.
    std::condition_variable wake, idle;
    std::deque<Answer> queue;
    // Answers posted while hold is set, oldest first. They are not part of queue, so WaitUntilIdle
    // does not wait for them.
    std::vector<Answer> held;
    bool hold = false;
    // True while an answer runs. It has already left the queue by then, so an empty queue alone
    // does not mean the service is idle.
    bool busy = false;
    bool started = false;
    std::thread::id threadId;

    // Atomic so that GKLocalPlayerClassAvailable can read it without the mutex.
    std::atomic<bool> available{ false };
    // Set by the test whether or not anyone is signed in; authenticated decides whether
    // GKLocalPlayer shows it.
    GKScriptedPlayer local;
    bool underage = false;
    bool authenticated = false;
    std::vector<GKScriptedPlayer> players;
    std::vector<std::string> friendIDs;
    std::vector<GKScriptedAchievement> achievements;
    std::vector<GKScriptedDescription> descriptions;
    std::vector<GKScriptedBoard> boards;
    // Indexed by GKRequestKind. Using an entry does not consume it: requests of that kind keep
    // failing until ClearFailures or Reset.
    std::optional<NSError> failures[kGKRequestKindCount];
    std::vector<std::string> requests;

    // Pointers to the screens that exist now, oldest first and not owned: constructors add them
    // and destructors take them out.
    std::vector<GKAchievementViewController*> achievementScreens;
    std::vector<GKLeaderboardViewController*> leaderboardScreens;

    // Body of the service thread, which never returns. It holds the mutex except while waiting and
    // while an answer runs.
    void Run()
    {
        std::unique_lock<std::mutex> lock(mutex);
        threadId = std::this_thread::get_id();
        for (;;)
        {
            // The wait releases the mutex while it sleeps. The predicate also covers a wake-up
            // without work and an answer queued before this thread got here.
            wake.wait(lock, [this] { return !queue.empty(); });
            Answer answer = std::move(queue.front());
            queue.pop_front();
            // Set before the mutex is released, so no one can see an empty queue and a clear flag
            // while this answer is still to run.
            busy = true;
            // Answers lock the mutex themselves, and their handlers may make new requests, which
            // lock it too; calling them with it held would deadlock.
            lock.unlock();
            answer();
            lock.lock();
            busy = false;
            if (queue.empty())
                idle.notify_all();
        }
    }

    // Called with the mutex held.
    void Post(Answer answer)
    {
        // Tested before the thread is started, so held answers alone do not start it.
        if (hold)
        {
            held.push_back(std::move(answer));
            return;
        }
        if (!started)
        {
            // The flag is set under the mutex, so only one thread is ever started. The new thread
            // blocks on the mutex until this caller lets go, and by then the answer is in the
            // queue.
            started = true;
            std::thread([this] { Run(); }).detach();
        }
        queue.push_back(std::move(answer));
        wake.notify_one();
    }

    // Records the request, then queues the answer with the kind's scripted failure (null: none).
    void Request(const std::string& line, GKRequestKind kind, std::function<void(NSErrorRef)> answer)
    {
        // Logging and posting share one lock, so with several callers the log and the queue keep
        // the same order.
        std::lock_guard<std::mutex> lock(mutex);
        requests.push_back(line);
        // The failure is chosen and copied now, at the request, while scripted data is read when
        // the answer runs. Clearing the failures during a hold does not rescue a held request, but
        // data set during the hold does show up in its answer.
        NSErrorRef failure = failures[kind] ? std::make_shared<const NSError>(*failures[kind]) : nullptr;
        // A missing service outranks a scripted failure. The request has been logged by now and is
        // still answered on the service thread.
        if (!available)
            failure = std::make_shared<const NSError>(NSError{ std::string("Game Center is not available on this platform"), GKErrorDomain, 16 });
        Post([answer, failure] { answer(failure); });
    }

    // Looks through the scripted players first and then tries the local one; null when neither
    // matches. Call it with the mutex held and drop the pointer before unlocking, since SetPlayers
    // replaces the list it points into.
    const GKScriptedPlayer* FindPlayer(const std::string& id)
    {
        for (const GKScriptedPlayer& player : players)
            if (player.playerID == id)
                return &player;
        return local.playerID == id ? &local : nullptr;
    }
};

// Created on first use and deliberately left allocated, because the detached thread goes on using
// it while the process exits.
GameService& Service()
{
    static GameService* service = new GameService;
    return *service;
}

// Comma-separated text for the request log: "a" and "b" give "a,b", an empty list gives "".
std::string Joined(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : ",") + item;
    return text;
}

std::string Number(double value)
{
    char text[64];
    snprintf(text, sizeof(text), "%g", value);
    return text;
}

// Joins whole seconds and nanoseconds: 5 s and 500000000 ns give 5.5.
double NowSince1970()
{
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec + now.tv_nsec * 1e-9;
}

// Copies a scripted error into a shared one that stays valid after the mutex is released and the
// script is replaced; null when there is none.
NSErrorRef ErrorOf(const std::optional<NSError>& error)
{
    return error ? std::make_shared<const NSError>(*error) : nullptr;
}

// Takes a screen out of its list. It locks the service mutex, so a screen must not be destroyed by
// code that holds it.
template<class T>
void RemoveLive(std::vector<T*>& list, T* object)
{
    std::lock_guard<std::mutex> lock(Service().mutex);
    list.erase(std::remove(list.begin(), list.end(), object), list.end());
}

// Compares addresses only and does not touch the object, so it can be asked about a screen that
// may already be gone.
template<class T>
bool IsLive(std::vector<T*>& list, T* object)
{
    std::lock_guard<std::mutex> lock(Service().mutex);
    return std::find(list.begin(), list.end(), object) != list.end();
}
} // namespace

bool GKLocalPlayerClassAvailable()
{
    return Service().available;
}

void GKPlayer::loadPhotoForSize(int size, ImageHandler handler) const
{
    // Read before Request takes the mutex, because the local player's override of playerID locks
    // it as well. The id is copied because the answer does not keep this player alive.
    const std::string id = playerID().value_or("");
    GameService& service = Service();
    service.Request("photo " + id, kGKLoadPhoto, [id, handler](NSErrorRef failure) {
        if (failure)
            return handler(nullptr, failure);
        GameService& s = Service();
        std::vector<uint8_t> photo;
        NSErrorRef error;
        {
            std::lock_guard<std::mutex> lock(s.mutex);
            // With no matching player both values stay empty: the handler then gets whatever
            // imageWithData makes of no bytes, and a null error.
            if (const GKScriptedPlayer* player = s.FindPlayer(id))
            {
                photo = player->photo;
                error = ErrorOf(player->photoError);
            }
        }
        handler(error ? nullptr : UIImage::imageWithData(photo), error);
    });
}

// Returns new objects in the order of the identifiers asked for. Unknown ones are left out and
// repeated ones come back repeatedly, so the result can differ in length from the request. The
// local player is found only if it is also in the scripted list.
void GKPlayer::loadPlayersForIdentifiers(const std::vector<std::string>& identifiers, PlayersHandler handler)
{
    Service().Request("players " + Joined(identifiers), kGKLoadPlayers, [identifiers, handler](NSErrorRef failure) {
        if (failure)
            return handler({}, failure);
        std::vector<std::shared_ptr<GKPlayer>> found;
        {
            GameService& s = Service();
            std::lock_guard<std::mutex> lock(s.mutex);
            for (const std::string& id : identifiers)
                for (const GKScriptedPlayer& scripted : s.players)
                    if (scripted.playerID == id)
                    {
                        std::shared_ptr<GKPlayer> player = std::make_shared<GKPlayer>();
                        player->m_Alias = scripted.alias;
                        player->m_PlayerID = scripted.playerID;
                        player->m_IsFriend = scripted.isFriend;
                        found.push_back(player);
                    }
        }
        handler(found, nullptr);
    });
}

GKLocalPlayer& GKLocalPlayer::localPlayer()
{
    static GKLocalPlayer* player = new GKLocalPlayer;
    return *player;
}

// Reads the service's state rather than the inherited field, so signing out takes effect at once.
std::optional<std::string> GKLocalPlayer::alias() const
{
    GameService& s = Service();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.authenticated ? std::optional<std::string>(s.local.alias) : std::nullopt;
}

std::optional<std::string> GKLocalPlayer::playerID() const
{
    GameService& s = Service();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.authenticated ? std::optional<std::string>(s.local.playerID) : std::nullopt;
}

bool GKLocalPlayer::isAuthenticated() const
{
    GameService& s = Service();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.authenticated;
}

// False for a player who is not signed in, even when the script marks the player as underage.
bool GKLocalPlayer::isUnderage() const
{
    GameService& s = Service();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.authenticated && s.underage;
}

void GKLocalPlayer::authenticateWithCompletionHandler(std::function<void(NSErrorRef)> handler)
{
    Service().Request("authenticate", kGKAuthenticate, [handler](NSErrorRef failure) {
        if (!failure)
        {
            GameService& s = Service();
            std::lock_guard<std::mutex> lock(s.mutex);
            // Set before the handler runs, so the handler already sees the player as signed in. A
            // failed attempt does not undo an earlier sign-in.
            s.authenticated = true;
        }
        handler(failure);
    });
}

void GKLocalPlayer::loadFriendsWithCompletionHandler(std::function<void(std::vector<std::string>, NSErrorRef)> handler)
{
    Service().Request("friends", kGKLoadFriends, [handler](NSErrorRef failure) {
        if (failure)
            return handler({}, failure);
        std::vector<std::string> ids;
        {
            GameService& s = Service();
            std::lock_guard<std::mutex> lock(s.mutex);
            ids = s.friendIDs;
        }
        handler(ids, nullptr);
    });
}

void GKAchievement::reportAchievementWithCompletionHandler(std::function<void(NSErrorRef)> handler) const
{
    // Identifier and percentage are copied as they are at the call; later changes to this object
    // do not reach the answer. An entry in the log looks like "achievement a 50 banner 0".
    const std::string id = m_Identifier;
    const double percent = m_Percent;
    Service().Request("achievement " + id + " " + Number(percent) + " banner " + (m_ShowsCompletionBanner ? "1" : "0"), kGKReportAchievement,
                      [id, percent, handler](NSErrorRef failure) {
                          if (!failure)
                          {
                              GameService& s = Service();
                              std::lock_guard<std::mutex> lock(s.mutex);
                              auto it = std::find_if(s.achievements.begin(), s.achievements.end(),
                                                     [&](const GKScriptedAchievement& a) { return a.identifier == id; });
                              // The first report of an identifier adds an entry and later ones
                              // update it. The new percentage replaces the old one even when it is
                              // lower.
                              if (it == s.achievements.end())
                                  it = s.achievements.insert(s.achievements.end(), GKScriptedAchievement{ id });
                              it->percent = percent;
                              it->lastReportedDate = NowSince1970();
                          }
                          handler(failure);
                      });
}

// Builds new objects from the current entries, including those added by earlier reports. The
// banner flag is not stored by the service, so it comes back false.
void GKAchievement::loadAchievementsWithCompletionHandler(AchievementsHandler handler)
{
    Service().Request("achievements", kGKLoadAchievements, [handler](NSErrorRef failure) {
        if (failure)
            return handler({}, failure);
        std::vector<std::shared_ptr<GKAchievement>> list;
        {
            GameService& s = Service();
            std::lock_guard<std::mutex> lock(s.mutex);
            for (const GKScriptedAchievement& scripted : s.achievements)
            {
                std::shared_ptr<GKAchievement> achievement = std::make_shared<GKAchievement>(scripted.identifier);
                achievement->m_Percent = scripted.percent;
                achievement->m_Hidden = scripted.hidden;
                achievement->m_LastReported = scripted.lastReportedDate;
                list.push_back(achievement);
            }
        }
        handler(list, nullptr);
    });
}

// Empties the whole list, scripted entries as well as reported ones, so the next load returns
// nothing until something is reported or set again.
void GKAchievement::resetAchievementsWithCompletionHandler(std::function<void(NSErrorRef)> handler)
{
    Service().Request("reset", kGKResetAchievements, [handler](NSErrorRef failure) {
        if (!failure)
        {
            GameService& s = Service();
            std::lock_guard<std::mutex> lock(s.mutex);
            s.achievements.clear();
        }
        handler(failure);
    });
}

// Uses the first description with the same identifier. If none matches, the error stays null and
// the image is made from no bytes. A scripted image error suppresses the image.
void GKAchievementDescription::loadImageWithCompletionHandler(GKPlayer::ImageHandler handler) const
{
    const std::string id = m_Identifier.value_or("");
    Service().Request("image " + id, kGKLoadImage, [id, handler](NSErrorRef failure) {
        if (failure)
            return handler(nullptr, failure);
        std::vector<uint8_t> image;
        NSErrorRef error;
        {
            GameService& s = Service();
            std::lock_guard<std::mutex> lock(s.mutex);
            for (const GKScriptedDescription& d : s.descriptions)
                if (d.identifier == id)
                {
                    image = d.image;
                    error = ErrorOf(d.imageError);
                    break;
                }
        }
        handler(error ? nullptr : UIImage::imageWithData(image), error);
    });
}

void GKAchievementDescription::loadAchievementDescriptionsWithCompletionHandler(DescriptionsHandler handler)
{
    Service().Request("descriptions", kGKLoadDescriptions, [handler](NSErrorRef failure) {
        if (failure)
            return handler({}, failure);
        std::vector<std::shared_ptr<GKAchievementDescription>> list;
        {
            GameService& s = Service();
            std::lock_guard<std::mutex> lock(s.mutex);
            for (const GKScriptedDescription& d : s.descriptions)
            {
                std::shared_ptr<GKAchievementDescription> description = std::make_shared<GKAchievementDescription>();
                description->m_Identifier = d.identifier;
                description->m_Title = d.title;
                description->m_Achieved = d.achievedDescription;
                description->m_Unachieved = d.unachievedDescription;
                description->m_Hidden = d.hidden;
                description->m_MaximumPoints = d.maximumPoints;
                list.push_back(description);
            }
        }
        handler(list, nullptr);
    });
}

// The score goes into the request log only, for example "score main 1200". It is not added to a
// board, so later loads do not return it.
void GKScore::reportScoreWithCompletionHandler(std::function<void(NSErrorRef)> handler) const
{
    Service().Request("score " + m_Category.value_or("") + " " + std::to_string(m_Value), kGKReportScore,
                      [handler](NSErrorRef failure) { handler(failure); });
}

// False before the first load, when there is no result block yet. The other getters likewise
// return their empty value then.
bool GKLeaderboard::isLoading() const
{
    if (!m_Loaded)
        return false;
    std::lock_guard<std::mutex> lock(m_Loaded->mutex);
    return m_Loaded->loading;
}

std::shared_ptr<GKScore> GKLeaderboard::localPlayerScore() const
{
    if (!m_Loaded)
        return nullptr;
    std::lock_guard<std::mutex> lock(m_Loaded->mutex);
    return m_Loaded->localPlayerScore;
}

unsigned GKLeaderboard::maxRange() const
{
    if (!m_Loaded)
        return 0;
    std::lock_guard<std::mutex> lock(m_Loaded->mutex);
    return m_Loaded->maxRange;
}

std::optional<std::string> GKLeaderboard::title() const
{
    if (!m_Loaded)
        return std::nullopt;
    std::lock_guard<std::mutex> lock(m_Loaded->mutex);
    return m_Loaded->title;
}

void GKLeaderboard::loadScoresWithCompletionHandler(ScoresHandler handler)
{
    // Created by the first load and reused by later ones, so earlier results stay readable while a
    // new load is under way.
    if (!m_Loaded)
        m_Loaded = std::make_shared<Loaded>();
    {
        std::lock_guard<std::mutex> lock(m_Loaded->mutex);
        m_Loaded->loading = true;
    }
    // With category "main" and the defaults this gives "scores main time 1 players 0 range 1,25";
    // for the players a and b it gives "scores main time 1 for a,b range 1,25". The two scopes go
    // no further than this line and do not filter the scores.
    std::string line = "scores " + m_Category + " time " + std::to_string(m_TimeScope) +
                       (m_ForPlayers ? " for " + Joined(m_PlayerIDs) : " players " + std::to_string(m_PlayerScope)) + " range " +
                       std::to_string(m_Range.location) + "," + std::to_string(m_Range.length);
    // The answer works on these copies. Naming a member of this class inside the lambda would make
    // [=] capture this, which may be gone when the answer runs.
    std::shared_ptr<Loaded> loaded = m_Loaded;
    const std::string category = m_Category;
    const bool forPlayers = m_ForPlayers;
    const std::vector<std::string> playerIDs = m_PlayerIDs;
    const NSRange range = m_Range;
    Service().Request(line, kGKLoadScores, [=](NSErrorRef failure) {
        std::vector<std::shared_ptr<GKScore>> scores;
        std::shared_ptr<GKScore> local;
        unsigned maxRange = 0;
        std::optional<std::string> title;
        // Turns a scripted entry into a score. The category comes from the request, not from the
        // entry.
        auto make = [&](const GKScriptedScore& scripted) {
            std::shared_ptr<GKScore> score = std::make_shared<GKScore>(category);
            score->m_Value = scripted.value;
            score->m_Date = scripted.date;
            score->m_FormattedValue = scripted.formattedValue;
            score->m_PlayerID = scripted.playerID;
            score->m_Rank = scripted.rank;
            return score;
        };
        if (!failure)
        {
            GameService& s = Service();
            std::lock_guard<std::mutex> lock(s.mutex);
            for (const GKScriptedBoard& board : s.boards)
            {
                if (board.category != category)
                    continue;
                for (size_t i = 0; i < board.scores.size(); i++)
                {
                    const GKScriptedScore& scripted = board.scores[i];
                    // Positions count from 1, so entry i is position i + 1, and the end is
                    // exclusive. Range 11,10 takes positions 11 to 20, which are indexes 10 to 19;
                    // length 0 takes nothing. The cast does the sum in size_t, so where that is
                    // wider than unsigned a huge length does not wrap. With a player list the
                    // range does not filter.
                    const bool wanted = forPlayers ? std::find(playerIDs.begin(), playerIDs.end(), scripted.playerID) != playerIDs.end()
                                                   : i + 1 >= range.location && i + 1 < size_t(range.location) + range.length;
                    if (wanted)
                        scores.push_back(make(scripted));
                }
                // Filled in regardless of the range or player list, so the local score can be
                // present when it is not among the returned ones.
                if (board.localPlayerScore)
                    local = make(*board.localPlayerScore);
                maxRange = board.maxRange;
                title = board.title;
                // Only the first board of the category counts. If there is none, the load still
                // succeeds, with no scores and with the earlier results cleared.
                break;
            }
        }
        {
            std::lock_guard<std::mutex> lock(loaded->mutex);
            // Cleared on failure too, and before the handler runs, so a handler that asks
            // isLoading does not find its own load still pending.
            loaded->loading = false;
            if (!failure)
            {
                loaded->localPlayerScore = local;
                loaded->maxRange = maxRange;
                loaded->title = title;
            }
        }
        // No lock is held here, so the handler can call the getters or start the next load.
        handler(scores, failure);
    });
}

GKAchievementViewController::GKAchievementViewController()
{
    std::lock_guard<std::mutex> lock(Service().mutex);
    Service().achievementScreens.push_back(this);
}

GKAchievementViewController::~GKAchievementViewController()
{
    RemoveLive(Service().achievementScreens, this);
}

// Uses new directly because the constructor is private and out of reach for make_unique.
std::unique_ptr<GKAchievementViewController> GKAchievementViewController::create()
{
    if (!GKLocalPlayerClassAvailable())
        return nullptr;
    return std::unique_ptr<GKAchievementViewController>(new GKAchievementViewController);
}

GKLeaderboardViewController::GKLeaderboardViewController()
{
    std::lock_guard<std::mutex> lock(Service().mutex);
    Service().leaderboardScreens.push_back(this);
}

GKLeaderboardViewController::~GKLeaderboardViewController()
{
    RemoveLive(Service().leaderboardScreens, this);
}

std::unique_ptr<GKLeaderboardViewController> GKLeaderboardViewController::create()
{
    if (!GKLocalPlayerClassAvailable())
        return nullptr;
    return std::unique_ptr<GKLeaderboardViewController>(new GKLeaderboardViewController);
}

void GKTestControl::SetAvailable(bool available)
{
    Service().available = available;
}

void GKTestControl::SetLocalPlayer(const GKScriptedPlayer& player, bool underage)
{
    GameService& s = Service();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.local = player;
    s.underage = underage;
}

// Ends the sign-in but keeps the scripted player, so a later authentication brings the same player
// back.
void GKTestControl::SignOut()
{
    GameService& s = Service();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.authenticated = false;
}

void GKTestControl::SetPlayers(const std::vector<GKScriptedPlayer>& players)
{
    GameService& s = Service();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.players = players;
}

void GKTestControl::SetFriendIDs(const std::vector<std::string>& identifiers)
{
    GameService& s = Service();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.friendIDs = identifiers;
}

void GKTestControl::SetAchievements(const std::vector<GKScriptedAchievement>& achievements)
{
    GameService& s = Service();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.achievements = achievements;
}

std::vector<GKScriptedAchievement> GKTestControl::Achievements()
{
    GameService& s = Service();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.achievements;
}

void GKTestControl::SetDescriptions(const std::vector<GKScriptedDescription>& descriptions)
{
    GameService& s = Service();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.descriptions = descriptions;
}

void GKTestControl::SetBoards(const std::vector<GKScriptedBoard>& boards)
{
    GameService& s = Service();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.boards = boards;
}

void GKTestControl::FailRequests(GKRequestKind kind, const NSError& error)
{
    GameService& s = Service();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.failures[kind] = error;
}

void GKTestControl::ClearFailures()
{
    GameService& s = Service();
    std::lock_guard<std::mutex> lock(s.mutex);
    for (std::optional<NSError>& failure : s.failures)
        failure.reset();
}

// Affects only answers posted from now on. Turning the hold off does not send what is already
// held; ReleaseAnswers does.
void GKTestControl::HoldAnswers(bool hold)
{
    GameService& s = Service();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.hold = hold;
}

size_t GKTestControl::HeldAnswerCount()
{
    GameService& s = Service();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.held.size();
}

// Queues the held answers in their original order and leaves the hold setting as it was. Requests
// made by the released handlers are therefore held again if the hold is on.
void GKTestControl::ReleaseAnswers()
{
    GameService& s = Service();
    std::lock_guard<std::mutex> lock(s.mutex);
    std::vector<Answer> held;
    held.swap(s.held);
    const bool hold = s.hold;
    // Post would put the answers straight back into held while this is set. The mutex is kept
    // until the old value is restored, so no other request slips through.
    s.hold = false;
    for (Answer& answer : held)
        s.Post(std::move(answer));
    s.hold = hold;
}

// Must not be called from a completion handler: busy stays set until that handler returns, so the
// wait would not end.
void GKTestControl::WaitUntilIdle()
{
    GameService& s = Service();
    std::unique_lock<std::mutex> lock(s.mutex);
    s.idle.wait(lock, [&] { return s.queue.empty() && !s.busy; });
}

bool GKTestControl::IsServiceThread()
{
    GameService& s = Service();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Until Run has stored its id, threadId is the default one, which equals no running thread.
    return s.started && s.threadId == std::this_thread::get_id();
}

std::vector<std::string> GKTestControl::Requests()
{
    GameService& s = Service();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.requests;
}

void GKTestControl::ClearRequests()
{
    GameService& s = Service();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.requests.clear();
}

// The most recently created screen that still exists, or null. The pointer is not owned and
// becomes invalid when the screen is destroyed.
GKAchievementViewController* GKTestControl::OpenAchievementScreen()
{
    GameService& s = Service();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.achievementScreens.empty() ? nullptr : s.achievementScreens.back();
}

GKLeaderboardViewController* GKTestControl::OpenLeaderboardScreen()
{
    GameService& s = Service();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.leaderboardScreens.empty() ? nullptr : s.leaderboardScreens.back();
}

void GKTestControl::CloseScreens()
{
    // Copied so that the mutex is free again before anything is handed to the run loop.
    std::vector<GKAchievementViewController*> achievements;
    std::vector<GKLeaderboardViewController*> boards;
    {
        GameService& s = Service();
        std::lock_guard<std::mutex> lock(s.mutex);
        achievements = s.achievementScreens;
        boards = s.leaderboardScreens;
    }
    for (GKAchievementViewController* screen : achievements)
        NSRunLoop::mainRunLoop().performSelectorOnMainThread(
            [screen] {
                // Asked again when the call is due, because the screen may have been destroyed
                // since it was scheduled. IsLive has released the mutex by the time the delegate
                // runs, so the delegate may destroy the screen, whose destructor needs that mutex.
                if (IsLive(Service().achievementScreens, screen) && screen->achievementDelegate() != nullptr)
                    screen->achievementDelegate()->achievementViewControllerDidFinish(*screen);
            },
            false);
    for (GKLeaderboardViewController* screen : boards)
        NSRunLoop::mainRunLoop().performSelectorOnMainThread(
            [screen] {
                if (IsLive(Service().leaderboardScreens, screen) && screen->leaderboardDelegate() != nullptr)
                    screen->leaderboardDelegate()->leaderboardViewControllerDidFinish(*screen);
            },
            false);
}

// Returns the script to its starting state between tests. The thread keeps running, and the screen
// lists stay because live screens take themselves out. Like WaitUntilIdle, it must not be called
// from a completion handler.
void GKTestControl::Reset()
{
    // Done first so that queued answers finish against the old data and do not write into the
    // cleared state, as a late sign-in or achievement report would.
    WaitUntilIdle();
    GameService& s = Service();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.available = false;
    // Held answers are dropped without being run, so their handlers are never called.
    s.held.clear();
    s.hold = false;
    s.local = GKScriptedPlayer();
    s.underage = false;
    s.authenticated = false;
    s.players.clear();
    s.friendIDs.clear();
    s.achievements.clear();
    s.descriptions.clear();
    s.boards.clear();
    for (std::optional<NSError>& failure : s.failures)
        failure.reset();
    s.requests.clear();
}
