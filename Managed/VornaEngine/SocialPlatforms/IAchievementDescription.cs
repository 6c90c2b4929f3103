namespace VornaEngine.SocialPlatforms
{
    /// <summary>What an achievement is.</summary>
    public interface IAchievementDescription
    {
        /// <summary>The achievement's id.</summary>
        string id { get; set; }
        /// <summary>Its title.</summary>
        string title { get; }
        /// <summary>Its image.</summary>
        Texture2D image { get; }
        /// <summary>The text shown once it is done.</summary>
        string achievedDescription { get; }
        /// <summary>The text shown before it is done.</summary>
        string unachievedDescription { get; }
        /// <summary>Whether it is hidden until done.</summary>
        bool hidden { get; }
        /// <summary>The points it gives.</summary>
        int points { get; }
    }
}
