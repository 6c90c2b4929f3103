using System;

namespace VornaEngine.SocialPlatforms.Impl
{
    /// <summary>A score on a leaderboard.</summary>
    public class Score : IScore
    {
        internal const string kPlaceholderLeaderboardID = "unknown_leaderboard";

        DateTime m_Date;
        string m_FormattedValue;
        string m_UserID;
        int m_Rank;

        /// <summary>A placeholder score of -1.</summary>
        public Score() : this(kPlaceholderLeaderboardID, -1)
        {
        }

        /// <summary>A score of the local user, now.</summary>
        /// <param name="leaderboardID">the leaderboard's id</param>
        /// <param name="value">the score</param>
        public Score(string leaderboardID, long value) : this(leaderboardID, value, UserProfile.kPlaceholderID, DateTime.Now, "", -1)
        {
        }

        /// <summary>A score with every value given.</summary>
        /// <param name="leaderboardID">the leaderboard's id</param>
        /// <param name="value">the score</param>
        /// <param name="userID">the player's id</param>
        /// <param name="date">when it was reported</param>
        /// <param name="formattedValue">the score as shown</param>
        /// <param name="rank">the rank on the board</param>
        public Score(string leaderboardID, long value, string userID, DateTime date, string formattedValue, int rank)
        {
            this.leaderboardID = leaderboardID;
            this.value = value;
            m_UserID = userID;
            m_Date = date;
            m_FormattedValue = formattedValue;
            m_Rank = rank;
        }

        /// <summary>The score's values as one line of text.</summary>
        public override string ToString()
        {
            return "Rank: '" + m_Rank + "' Value: '" + value + "' Leaderboard: '" + leaderboardID + "' User: '" + m_UserID + "' Date: '" + m_Date + "'";
        }

        /// <summary>Reports the score to the active platform.</summary>
        /// <param name="callback">told whether the report succeeded</param>
        public void ReportScore(Action<bool> callback)
        {
            ActivePlatform.Instance.ReportScore(value, leaderboardID, callback);
        }

        /// <summary>Sets when it was reported.</summary>
        /// <param name="date">the moment</param>
        public void SetDate(DateTime date) { m_Date = date; }
        /// <summary>Sets the score as shown.</summary>
        /// <param name="value">the text</param>
        public void SetFormattedValue(string value) { m_FormattedValue = value; }
        /// <summary>Sets the player's id.</summary>
        /// <param name="userID">the id</param>
        public void SetUserID(string userID) { m_UserID = userID; }
        /// <summary>Sets the rank.</summary>
        /// <param name="rank">the rank</param>
        public void SetRank(int rank) { m_Rank = rank; }

        /// <summary>The leaderboard's id.</summary>
        public string leaderboardID { get; set; }
        /// <summary>The score.</summary>
        public long value { get; set; }
        /// <summary>When it was reported.</summary>
        public DateTime date { get { return m_Date; } }
        /// <summary>The score as the board shows it.</summary>
        public string formattedValue { get { return m_FormattedValue; } }
        /// <summary>The player's id.</summary>
        public string userID { get { return m_UserID; } }
        /// <summary>The rank on the board.</summary>
        public int rank { get { return m_Rank; } }
    }
}
