/*
 * Declares players, achievements, scores, leaderboards and screens of a game service whose work is
 * asynchronous. Objects are filled by static or member load calls that pass new ones to a handler,
 * while the report calls send an object's present values. The local player is the exception: it
 * holds no data of its own and reads the service's state at each call. Setters change just the
 * object at hand until a report or load is made. Handlers arrive off the caller's thread, so what
 * they share with other code needs its own protection.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdint.h>
#include <string>
#include <vector>

#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIViewController.h"

class UIImage;

// Null means success. The error is shared and const, so a handler may keep it or pass it on.
typedef std::shared_ptr<const NSError> NSErrorRef;
extern const char* const GKErrorDomain;

// Whether the platform has the game service's local-player class; false unless a test says so.
bool GKLocalPlayerClassAvailable();

// Dates are seconds since 1970-01-01 00:00 UTC. Every completion handler is called on the
// service's own thread; without the service every request fails.
class GKPlayer
{
public:
    // On failure the list is empty and the error is set. An empty list with a null error means
    // that nothing matched.
    typedef std::function<void(std::vector<std::shared_ptr<GKPlayer>>, NSErrorRef)> PlayersHandler;
    typedef std::function<void(std::shared_ptr<UIImage>, NSErrorRef)> ImageHandler;
    virtual ~GKPlayer() {}

    // Virtual, like playerID, because GKLocalPlayer answers from the service instead of these
    // fields. loadPhotoForSize goes through playerID and so works for both.
    virtual std::optional<std::string> alias() const { return m_Alias; }
    virtual std::optional<std::string> playerID() const { return m_PlayerID; }
    bool isFriend() const { return m_IsFriend; }
    void loadPhotoForSize(int size, ImageHandler handler) const;
    static void loadPlayersForIdentifiers(const std::vector<std::string>& identifiers, PlayersHandler handler);

protected:
    friend struct GKTestControl;
    // Filled by loadPlayersForIdentifiers. In a GKLocalPlayer they stay empty, since its overrides
    // do not read them.
    std::optional<std::string> m_Alias;
    std::optional<std::string> m_PlayerID;
    bool m_IsFriend = false;
};

enum
{
    GKPhotoSizeSmall = 0,
    GKPhotoSizeNormal = 1,
};

class GKLocalPlayer : public GKPlayer
{
public:
    // The same object on every call, never destroyed, so references to it may be kept.
    static GKLocalPlayer& localPlayer();
    // Absent until the player has signed in.
    std::optional<std::string> alias() const override;
    std::optional<std::string> playerID() const override;
    // Tells the state at this moment; it can change on the service thread as soon as an
    // authentication is answered.
    bool isAuthenticated() const;
    bool isUnderage() const;
    void authenticateWithCompletionHandler(std::function<void(NSErrorRef)> handler);
    // Gives identifiers only; pass them to loadPlayersForIdentifiers to get player objects.
    void loadFriendsWithCompletionHandler(std::function<void(std::vector<std::string>, NSErrorRef)> handler);
};

class GKAchievement
{
public:
    typedef std::function<void(std::vector<std::shared_ptr<GKAchievement>>, NSErrorRef)> AchievementsHandler;
    explicit GKAchievement(const std::string& identifier) : m_Identifier(identifier) {}

    const std::string& identifier() const { return m_Identifier; }
    double percentComplete() const { return m_Percent; }
    // The value is not clamped, and the service learns of it only through a report.
    void setPercentComplete(double percent) { m_Percent = percent; }
    // 100 and above count as complete, 99.9 does not. This follows the local value, reported or
    // not.
    bool isCompleted() const { return m_Percent >= 100.0; }
    bool isHidden() const { return m_Hidden; }
    // 0 unless the object came from a load. Reporting does not update it; load the achievements
    // again to see the new date.
    double lastReportedDate() const { return m_LastReported; }
    bool showsCompletionBanner() const { return m_ShowsCompletionBanner; }
    void setShowsCompletionBanner(bool shows) { m_ShowsCompletionBanner = shows; }

    // Sends the values as they are at the call, so the object may be changed or destroyed before
    // the handler runs.
    void reportAchievementWithCompletionHandler(std::function<void(NSErrorRef)> handler) const;
    static void loadAchievementsWithCompletionHandler(AchievementsHandler handler);
    static void resetAchievementsWithCompletionHandler(std::function<void(NSErrorRef)> handler);

private:
    friend struct GKTestControl;
    std::string m_Identifier;
    double m_Percent = 0;
    bool m_Hidden = false;
    double m_LastReported = 0;
    bool m_ShowsCompletionBanner = false;
};

class GKAchievementDescription
{
public:
    typedef std::function<void(std::vector<std::shared_ptr<GKAchievementDescription>>, NSErrorRef)> DescriptionsHandler;

    // These texts are optional, so that an absent one can be told from an empty one.
    const std::optional<std::string>& identifier() const { return m_Identifier; }
    const std::optional<std::string>& title() const { return m_Title; }
    const std::optional<std::string>& achievedDescription() const { return m_Achieved; }
    const std::optional<std::string>& unachievedDescription() const { return m_Unachieved; }
    bool isHidden() const { return m_Hidden; }
    int maximumPoints() const { return m_MaximumPoints; }

    // Finds the image by identifier when the answer runs; the description itself may be gone by
    // then.
    void loadImageWithCompletionHandler(GKPlayer::ImageHandler handler) const;
    static void loadAchievementDescriptionsWithCompletionHandler(DescriptionsHandler handler);

private:
    friend struct GKTestControl;
    std::optional<std::string> m_Identifier, m_Title, m_Achieved, m_Unachieved;
    bool m_Hidden = false;
    int m_MaximumPoints = 0;
};

class GKScore
{
public:
    explicit GKScore(const std::string& category) : m_Category(category) {}

    const std::optional<std::string>& category() const { return m_Category; }
    int64_t value() const { return m_Value; }
    void setValue(int64_t value) { m_Value = value; }
    double date() const { return m_Date; }
    // Date, formatted value, player and rank are set only on scores that come from a leaderboard
    // load. A score created by hand has 0 for the date and rank and no texts.
    const std::optional<std::string>& formattedValue() const { return m_FormattedValue; }
    const std::optional<std::string>& playerID() const { return m_PlayerID; }
    int rank() const { return m_Rank; }

    void reportScoreWithCompletionHandler(std::function<void(NSErrorRef)> handler) const;

private:
    // The leaderboard load fills in the fields that have no setter.
    friend class GKLeaderboard;
    std::optional<std::string> m_Category;
    int64_t m_Value = 0;
    double m_Date = 0;
    std::optional<std::string> m_FormattedValue;
    std::optional<std::string> m_PlayerID;
    int m_Rank = 0;
};

// A start and a count. Leaderboard positions start at 1, so {1, 25} covers positions 1 to 25 and
// {26, 25} covers 26 to 50.
struct NSRange
{
    unsigned location;
    unsigned length;
};
inline NSRange NSMakeRange(unsigned location, unsigned length) { return NSRange{ location, length }; }

class GKLeaderboard : public std::enable_shared_from_this<GKLeaderboard>
{
public:
    typedef std::function<void(std::vector<std::shared_ptr<GKScore>>, NSErrorRef)> ScoresHandler;
    GKLeaderboard() {}
    // Selects scores by player instead of by range. The mode is set even for an empty list, which
    // then matches no scores.
    explicit GKLeaderboard(const std::vector<std::string>& playerIDs) : m_PlayerIDs(playerIDs), m_ForPlayers(true) {}

    const std::string& category() const { return m_Category; }
    void setCategory(const std::string& category) { m_Category = category; }
    int timeScope() const { return m_TimeScope; }
    void setTimeScope(int scope) { m_TimeScope = scope; }
    int playerScope() const { return m_PlayerScope; }
    void setPlayerScope(int scope) { m_PlayerScope = scope; }
    NSRange range() const { return m_Range; }
    void setRange(NSRange range) { m_Range = range; }
    const std::vector<std::string>& playerIDs() const { return m_PlayerIDs; }
    bool isForPlayers() const { return m_ForPlayers; }

    // Filled when the scores arrive.
    bool isLoading() const;
    // Null, 0 and absent until a load has succeeded. A later failed load keeps the old values,
    // while a successful one for an unknown category clears them.
    std::shared_ptr<GKScore> localPlayerScore() const;
    unsigned maxRange() const;
    std::optional<std::string> title() const;

    // Loading from the call until the answer is in, just before the handler runs.
    void loadScoresWithCompletionHandler(ScoresHandler handler);

private:
    friend struct GKTestControl;
    std::string m_Category;
    int m_TimeScope = 1;
    int m_PlayerScope = 0;
    // The first 25 positions.
    NSRange m_Range = NSMakeRange(1, 25);
    std::vector<std::string> m_PlayerIDs;
    bool m_ForPlayers = false;
    // Defined with the implementation, which keeps its mutex out of this header.
    struct Loaded;
    // Null until the first load. An answer in flight shares it, so the leaderboard may be
    // destroyed before that answer arrives. Copies made after a load share the same results.
    std::shared_ptr<Loaded> m_Loaded;
};

class GKAchievementViewController;
class GKAchievementViewControllerDelegate
{
public:
    virtual ~GKAchievementViewControllerDelegate() {}
    // The controller is not touched again after this call returns, so the delegate may destroy it
    // here.
    virtual void achievementViewControllerDidFinish(GKAchievementViewController& controller) = 0;
};

class GKLeaderboardViewController;
class GKLeaderboardViewControllerDelegate
{
public:
    virtual ~GKLeaderboardViewControllerDelegate() {}
    virtual void leaderboardViewControllerDidFinish(GKLeaderboardViewController& controller) = 0;
};

// The service's screens: null when the local-player class is missing. A test closes a screen
// (the delegate hears it on the main run loop).
class GKAchievementViewController : public UIViewController
{
public:
    static std::unique_ptr<GKAchievementViewController> create();
    ~GKAchievementViewController() override;
    // The delegate is not owned. It must outlive the screen or be replaced with null first; with
    // null, closing the screen calls nobody.
    void setAchievementDelegate(GKAchievementViewControllerDelegate* delegate) { m_Delegate = delegate; }
    GKAchievementViewControllerDelegate* achievementDelegate() const { return m_Delegate; }

private:
    // Private so that screens are made through create, which checks that the service is there.
    GKAchievementViewController();
    GKAchievementViewControllerDelegate* m_Delegate = nullptr;
};

class GKLeaderboardViewController : public UIViewController
{
public:
    // The caller owns the screen. While it exists a test can find it and close it; destroying it
    // takes it off the service's list.
    static std::unique_ptr<GKLeaderboardViewController> create();
    ~GKLeaderboardViewController() override;
    void setLeaderboardDelegate(GKLeaderboardViewControllerDelegate* delegate) { m_Delegate = delegate; }
    GKLeaderboardViewControllerDelegate* leaderboardDelegate() const { return m_Delegate; }

private:
    GKLeaderboardViewController();
    GKLeaderboardViewControllerDelegate* m_Delegate = nullptr;
};
