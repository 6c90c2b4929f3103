using System;

namespace VornaEngine.SocialPlatforms
{
    // Members keep this order: implementations dispatch by slot.
    /// <summary>A social service: players, friends, achievements and leaderboards. Members keep this order: implementations dispatch by slot.</summary>
    public interface ISocialPlatform
    {
        /// <summary>The local player.</summary>
        ILocalUser localUser { get; }
        /// <summary>Loads the profiles of users by id.</summary>
        /// <param name="userIDs">the ids</param>
        /// <param name="callback">given the profiles</param>
        void LoadUsers(string[] userIDs, Action<IUserProfile[]> callback);
        /// <summary>Reports progress of an achievement.</summary>
        /// <param name="achievementID">the achievement's id</param>
        /// <param name="progress">from 0 to 100</param>
        /// <param name="callback">told whether the report succeeded</param>
        void ReportProgress(string achievementID, double progress, Action<bool> callback);
        /// <summary>Loads the descriptions of every achievement.</summary>
        /// <param name="callback">given the descriptions</param>
        void LoadAchievementDescriptions(Action<IAchievementDescription[]> callback);
        /// <summary>Loads the local player's achievements.</summary>
        /// <param name="callback">given the achievements</param>
        void LoadAchievements(Action<IAchievement[]> callback);
        /// <summary>A new achievement to report.</summary>
        IAchievement CreateAchievement();
        /// <summary>Reports a score to a leaderboard.</summary>
        /// <param name="score">the score</param>
        /// <param name="board">the leaderboard's id</param>
        /// <param name="callback">told whether the report succeeded</param>
        void ReportScore(long score, string board, Action<bool> callback);
        /// <summary>Loads the scores of a leaderboard.</summary>
        /// <param name="leaderboardID">the leaderboard's id</param>
        /// <param name="callback">given the scores</param>
        void LoadScores(string leaderboardID, Action<IScore[]> callback);
        /// <summary>A new leaderboard to load.</summary>
        ILeaderboard CreateLeaderboard();
        /// <summary>Shows the platform's achievements screen.</summary>
        void ShowAchievementsUI();
        /// <summary>Shows the platform's leaderboard screen.</summary>
        void ShowLeaderboardUI();
        /// <summary>Signs the local player in.</summary>
        /// <param name="user">the local user</param>
        /// <param name="callback">told whether it succeeded</param>
        void Authenticate(ILocalUser user, Action<bool> callback);
        /// <summary>Loads the local player's friends.</summary>
        /// <param name="user">the local user</param>
        /// <param name="callback">told whether it succeeded</param>
        void LoadFriends(ILocalUser user, Action<bool> callback);
        /// <summary>Loads a leaderboard's scores into it.</summary>
        /// <param name="board">the leaderboard</param>
        /// <param name="callback">told whether it succeeded</param>
        void LoadScores(ILeaderboard board, Action<bool> callback);
        /// <summary>Whether a leaderboard is loading.</summary>
        /// <param name="board">the leaderboard</param>
        bool GetLoading(ILeaderboard board);
    }
}
