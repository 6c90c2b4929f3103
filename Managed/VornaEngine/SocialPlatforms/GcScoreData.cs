using System;
using System.Runtime.InteropServices;
using VornaEngine.SocialPlatforms.Impl;

namespace VornaEngine.SocialPlatforms.GameCenter
{
    [StructLayout(LayoutKind.Sequential)]
    public struct GcScoreData
    {
        public string m_Category;
        public long m_Value;
        public int m_Date;
        public string m_FormattedValue;
        public string m_PlayerID;
        public int m_Rank;

        public Score ToScore()
        {
            return new Score(m_Category, m_Value, m_PlayerID, new DateTime(1970, 1, 1, 0, 0, 0, 0).AddSeconds(m_Date), m_FormattedValue, m_Rank);
        }
    }
}
