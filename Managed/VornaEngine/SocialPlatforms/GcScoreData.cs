using System;
using System.Runtime.InteropServices;
using VornaEngine.SocialPlatforms.Impl;

namespace VornaEngine.SocialPlatforms.GameCenter
{
    /// <summary>A score as the Game Center service fills it.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public struct GcScoreData
    {
        /// <summary>The leaderboard's id.</summary>
        public string m_Category;
        /// <summary>The score.</summary>
        public long m_Value;
        /// <summary>When it was reported, in seconds since 1970.</summary>
        public int m_Date;
        /// <summary>The score as the board shows it.</summary>
        public string m_FormattedValue;
        /// <summary>The player's id.</summary>
        public string m_PlayerID;
        /// <summary>The rank on the board.</summary>
        public int m_Rank;

        /// <summary>The record as a Score.</summary>
        public Score ToScore()
        {
            return new Score(m_Category, m_Value, m_PlayerID, new DateTime(1970, 1, 1, 0, 0, 0, 0).AddSeconds(m_Date), m_FormattedValue, m_Rank);
        }
    }
}
