using System;

namespace VornaEngine.SocialPlatforms
{
    /// <summary>A score on a leaderboard.</summary>
    public interface IScore
    {
        /// <summary>Reports the score to the active platform.</summary>
        /// <param name="callback">told whether the report succeeded</param>
        void ReportScore(Action<bool> callback);
        /// <summary>The leaderboard's id.</summary>
        string leaderboardID { get; set; }
        /// <summary>The score.</summary>
        long value { get; set; }
        /// <summary>When it was reported.</summary>
        DateTime date { get; }
        /// <summary>The score as the board shows it.</summary>
        string formattedValue { get; }
        /// <summary>The player's id.</summary>
        string userID { get; }
        /// <summary>The rank on the board.</summary>
        int rank { get; }
    }
}
