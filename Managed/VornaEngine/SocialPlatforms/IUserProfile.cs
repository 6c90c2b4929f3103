namespace VornaEngine.SocialPlatforms
{
    /// <summary>A player of the social service.</summary>
    public interface IUserProfile
    {
        /// <summary>The player's name.</summary>
        string userName { get; }
        /// <summary>The player's id.</summary>
        string id { get; }
        /// <summary>Whether the player is a friend of the local player.</summary>
        bool isFriend { get; }
        /// <summary>Whether the player is online.</summary>
        UserState state { get; }
        /// <summary>The player's picture.</summary>
        Texture2D image { get; }
    }
}
