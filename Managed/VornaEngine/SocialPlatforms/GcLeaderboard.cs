using System;
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;
using VornaEngine.SocialPlatforms.Impl;

namespace VornaEngine.SocialPlatforms.GameCenter
{
    /// <summary>
    /// A leaderboard load for one board: the service fills the board through the methods below, by
    /// name. The first field holds the service's request (0 without one).
    /// </summary>
    [StructLayout(LayoutKind.Sequential)]
    public partial class GcLeaderboard
    {
        IntPtr m_InternalLeaderboard;
        Leaderboard m_GenericLeaderboard;

        internal GcLeaderboard(Leaderboard board)
        {
            m_GenericLeaderboard = board;
        }

        /// <summary>Frees the service's request.</summary>
        ~GcLeaderboard()
        {
            Dispose();
        }

        /// <summary>Whether this load is for the given board.</summary>
        /// <param name="board">the board</param>
        public bool Contains(Leaderboard board)
        {
            return m_GenericLeaderboard == board;
        }

        internal void SetScores(GcScoreData[] scoreDatas)
        {
            if (m_GenericLeaderboard == null)
                return;
            Score[] scores = new Score[scoreDatas.Length];
            for (int i = 0; i < scoreDatas.Length; ++i)
                scores[i] = scoreDatas[i].ToScore();
            m_GenericLeaderboard.SetScores(scores);
        }

        internal void SetLocalScore(GcScoreData scoreData)
        {
            if (m_GenericLeaderboard != null)
                m_GenericLeaderboard.SetLocalUserScore(scoreData.ToScore());
        }

        internal void SetMaxRange(uint maxRange)
        {
            if (m_GenericLeaderboard != null)
                m_GenericLeaderboard.SetMaxRange(maxRange);
        }

        internal void SetTitle(string title)
        {
            if (m_GenericLeaderboard != null)
                m_GenericLeaderboard.SetTitle(title);
        }
    }
}
