using System;
using VornaEngine.SocialPlatforms;

namespace VornaEngine
{
    /// <summary>The scripts' door to the active social platform.</summary>
    public static class Social
    {
        /// <summary>The platform the calls go to; Game Center unless a script set another.</summary>
        public static ISocialPlatform Active
        {
            get { return ActivePlatform.Instance; }
            set { ActivePlatform.Instance = value; }
        }

        /// <summary>The local player.</summary>
        public static ILocalUser localUser { get { return Active.localUser; } }

        /// <summary>Loads the profiles of users by id.</summary>
        /// <param name="userIDs">the ids</param>
        /// <param name="callback">given the profiles</param>
        public static void LoadUsers(string[] userIDs, Action<IUserProfile[]> callback) { Active.LoadUsers(userIDs, callback); }
        /// <summary>Reports progress of an achievement.</summary>
        /// <param name="achievementID">the achievement's id</param>
        /// <param name="progress">from 0 to 100</param>
        /// <param name="callback">told whether the report succeeded</param>
        public static void ReportProgress(string achievementID, double progress, Action<bool> callback) { Active.ReportProgress(achievementID, progress, callback); }
        /// <summary>Loads the descriptions of every achievement.</summary>
        /// <param name="callback">given the descriptions</param>
        public static void LoadAchievementDescriptions(Action<IAchievementDescription[]> callback) { Active.LoadAchievementDescriptions(callback); }
        /// <summary>Loads the local player's achievements.</summary>
        /// <param name="callback">given the achievements</param>
        public static void LoadAchievements(Action<IAchievement[]> callback) { Active.LoadAchievements(callback); }
        /// <summary>Reports a score to a leaderboard.</summary>
        /// <param name="score">the score</param>
        /// <param name="board">the leaderboard's id</param>
        /// <param name="callback">told whether the report succeeded</param>
        public static void ReportScore(long score, string board, Action<bool> callback) { Active.ReportScore(score, board, callback); }
        /// <summary>Loads the scores of a leaderboard.</summary>
        /// <param name="leaderboardID">the leaderboard's id</param>
        /// <param name="callback">given the scores</param>
        public static void LoadScores(string leaderboardID, Action<IScore[]> callback) { Active.LoadScores(leaderboardID, callback); }
        /// <summary>A new leaderboard to load.</summary>
        public static ILeaderboard CreateLeaderboard() { return Active.CreateLeaderboard(); }
        /// <summary>A new achievement to report.</summary>
        public static IAchievement CreateAchievement() { return Active.CreateAchievement(); }
        /// <summary>Shows the platform's achievements screen.</summary>
        public static void ShowAchievementsUI() { Active.ShowAchievementsUI(); }
        /// <summary>Shows the platform's leaderboard screen.</summary>
        public static void ShowLeaderboardUI() { Active.ShowLeaderboardUI(); }
    }
}
