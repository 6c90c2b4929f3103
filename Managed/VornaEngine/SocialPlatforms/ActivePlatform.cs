using VornaEngine.SocialPlatforms;

namespace VornaEngine.SocialPlatforms
{
    // The platform scripts talk to: Game Center unless a script chose another.
    public static class ActivePlatform
    {
        static ISocialPlatform s_Active;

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
