using System.Runtime.InteropServices;
using VornaEngine.SocialPlatforms.Impl;

namespace VornaEngine.SocialPlatforms.GameCenter
{
    /// <summary>An achievement's description as the Game Center service fills it.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public struct GcAchievementDescriptionData
    {
        /// <summary>The achievement's id.</summary>
        public string m_Identifier;
        /// <summary>Its title.</summary>
        public string m_Title;
        /// <summary>Its image.</summary>
        public Texture2D m_Image;
        /// <summary>The text once done.</summary>
        public string m_AchievedDescription;
        /// <summary>The text before.</summary>
        public string m_UnachievedDescription;
        /// <summary>1 when it is hidden.</summary>
        public int m_Hidden;
        /// <summary>The points it gives.</summary>
        public int m_Points;

        /// <summary>The record as an AchievementDescription.</summary>
        public AchievementDescription ToAchievementDescription()
        {
            return new AchievementDescription(m_Identifier, m_Title, m_Image, m_AchievedDescription, m_UnachievedDescription, m_Hidden != 0, m_Points);
        }
    }
}
