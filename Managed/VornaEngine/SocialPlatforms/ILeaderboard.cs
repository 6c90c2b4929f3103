using System;

namespace VornaEngine.SocialPlatforms
{
    /// <summary>A leaderboard and the scores loaded from it.</summary>
    public interface ILeaderboard
    {
        /// <summary>Loads only the scores of these users.</summary>
        /// <param name="userIDs">the users' ids</param>
        void SetUserFilter(string[] userIDs);
        /// <summary>Loads the scores the board's settings select.</summary>
        /// <param name="callback">told whether it succeeded</param>
        void LoadScores(Action<bool> callback);
        /// <summary>Whether the scores are loading.</summary>
        bool loading { get; }
        /// <summary>The board's id.</summary>
        string id { get; set; }
        /// <summary>Whose scores are loaded.</summary>
        UserScope userScope { get; set; }
        /// <summary>Which ranks are loaded.</summary>
        Range range { get; set; }
        /// <summary>Which period's scores are loaded.</summary>
        TimeScope timeScope { get; set; }
        /// <summary>The local user's score, once loaded.</summary>
        IScore localUserScore { get; }
        /// <summary>The number of scores on the board, once loaded.</summary>
        uint maxRange { get; }
        /// <summary>The scores loaded.</summary>
        IScore[] scores { get; }
        /// <summary>The board's title, once loaded.</summary>
        string title { get; }
    }
}
