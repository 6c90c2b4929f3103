namespace VornaEngine.SocialPlatforms
{
    /// <summary>Which period a leaderboard's scores come from.</summary>
    public enum TimeScope
    {
        /// <summary>Today.</summary>
        Today = 0,
        /// <summary>This week.</summary>
        Week = 1,
        /// <summary>All time.</summary>
        AllTime = 2,
    }
}
