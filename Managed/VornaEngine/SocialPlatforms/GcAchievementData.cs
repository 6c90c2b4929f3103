using System;
using System.Runtime.InteropServices;
using VornaEngine.SocialPlatforms.Impl;

namespace VornaEngine.SocialPlatforms.GameCenter
{
    /// <summary>An achievement as the Game Center service fills it.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public struct GcAchievementData
    {
        /// <summary>The achievement's id.</summary>
        public string m_Identifier;
        /// <summary>The progress, from 0 to 100.</summary>
        public double m_PercentCompleted;
        /// <summary>1 when it is done.</summary>
        public int m_Completed;
        /// <summary>1 when it is hidden.</summary>
        public int m_Hidden;
        /// <summary>When progress was last reported, in seconds since 1970.</summary>
        public int m_LastReportedDate;

        /// <summary>The record as an Achievement.</summary>
        public Achievement ToAchievement()
        {
            return new Achievement(m_Identifier, m_PercentCompleted, m_Completed != 0, m_Hidden != 0,
                                   new DateTime(1970, 1, 1, 0, 0, 0, 0).AddSeconds(m_LastReportedDate));
        }
    }
}
