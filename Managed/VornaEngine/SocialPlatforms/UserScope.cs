namespace VornaEngine.SocialPlatforms
{
    /// <summary>Whose scores a leaderboard loads.</summary>
    public enum UserScope
    {
        /// <summary>Every player's.</summary>
        Global = 0,
        /// <summary>The local player's friends' only.</summary>
        FriendsOnly = 1,
    }
}
