using System;

namespace VornaEngine.SocialPlatforms.Impl
{
    /// <summary>A leaderboard to load scores from: by default the global top 10 of all time.</summary>
    public class Leaderboard : ILeaderboard
    {
        bool m_Loading;
        IScore m_LocalUserScore;
        uint m_MaxRange;
        IScore[] m_Scores;
        string m_Title;
        string[] m_UserIDs;

        /// <summary>A board of the placeholder id, global, ranks 1 to 10, all time.</summary>
        public Leaderboard()
        {
            id = Score.kPlaceholderLeaderboardID;
            range = new Range(1, 10);
            userScope = UserScope.Global;
            timeScope = TimeScope.AllTime;
            m_Loading = false;
            m_LocalUserScore = new Score(id, 0);
            m_MaxRange = 0;
            m_Scores = new Score[0];
            m_Title = id;
            m_UserIDs = new string[0];
        }

        /// <summary>Loads only the scores of these users.</summary>
        /// <param name="userIDs">the users' ids</param>
        public void SetUserFilter(string[] userIDs) { m_UserIDs = userIDs; }
        /// <summary>The users whose scores are loaded; empty for the board's settings.</summary>
        public string[] GetUserFilter() { return m_UserIDs; }

        /// <summary>The board's values as one line of text.</summary>
        public override string ToString()
        {
            return "ID: '" + id + "' Title: '" + m_Title + "' Loading: '" + m_Loading + "' Range: [" + range.from + "," + range.count + "] MaxRange: '" +
                   m_MaxRange + "' Scores: '" + m_Scores.Length + "' UserScope: '" + userScope + "' TimeScope: '" + timeScope + "' UserFilter: '" +
                   m_UserIDs.Length + "'";
        }

        /// <summary>Loads the scores through the active platform.</summary>
        /// <param name="callback">told whether it succeeded</param>
        public void LoadScores(Action<bool> callback)
        {
            ActivePlatform.Instance.LoadScores(this, callback);
        }

        /// <summary>Sets the local user's score.</summary>
        /// <param name="score">the score</param>
        public void SetLocalUserScore(IScore score) { m_LocalUserScore = score; }
        /// <summary>Sets the number of scores on the board.</summary>
        /// <param name="maxRange">the number</param>
        public void SetMaxRange(uint maxRange) { m_MaxRange = maxRange; }
        /// <summary>Sets the scores loaded.</summary>
        /// <param name="scores">the scores</param>
        public void SetScores(IScore[] scores) { m_Scores = scores; }
        /// <summary>Sets the board's title.</summary>
        /// <param name="title">the title</param>
        public void SetTitle(string title) { m_Title = title; }

        // The flag the constructor stored (the offline platform answers with it).
        internal bool storedLoading { get { return m_Loading; } }

        /// <summary>Whether the active platform is loading this board.</summary>
        public bool loading { get { return ActivePlatform.Instance.GetLoading(this); } }
        /// <summary>The board's id.</summary>
        public string id { get; set; }
        /// <summary>Whose scores are loaded.</summary>
        public UserScope userScope { get; set; }
        /// <summary>Which ranks are loaded.</summary>
        public Range range { get; set; }
        /// <summary>Which period's scores are loaded.</summary>
        public TimeScope timeScope { get; set; }
        /// <summary>The local user's score, once loaded.</summary>
        public IScore localUserScore { get { return m_LocalUserScore; } }
        /// <summary>The number of scores on the board, once loaded.</summary>
        public uint maxRange { get { return m_MaxRange; } }
        /// <summary>The scores loaded.</summary>
        public IScore[] scores { get { return m_Scores; } }
        /// <summary>The board's title, once loaded.</summary>
        public string title { get { return m_Title; } }
    }
}
