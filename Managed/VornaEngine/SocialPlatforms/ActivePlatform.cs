using VornaEngine.SocialPlatforms;

namespace VornaEngine.SocialPlatforms
{
    /// <summary>The platform scripts talk to: Game Center unless a script chose another.</summary>
    public static class ActivePlatform
    {
        static ISocialPlatform s_Active;

        /// <summary>The active platform; Game Center until a script sets Social.Active.</summary>
        public static ISocialPlatform Instance
        {
            get
            {
                if (s_Active == null)
                    s_Active = new GameCenter.GameCenterPlatform();
                return s_Active;
            }
            set { s_Active = value; }
        }
    }
}
