namespace VornaEngine.SocialPlatforms
{
    /// <summary>Whether a player is online.</summary>
    public enum UserState
    {
        /// <summary>Online.</summary>
        Online = 0,
        /// <summary>Online and away.</summary>
        OnlineAndAway = 1,
        /// <summary>Online and busy.</summary>
        OnlineAndBusy = 2,
        /// <summary>Offline.</summary>
        Offline = 3,
        /// <summary>Playing.</summary>
        Playing = 4,
    }
}
