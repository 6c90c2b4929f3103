using System;

namespace VornaEngine.SocialPlatforms
{
    /// <summary>The player on this device.</summary>
    public interface ILocalUser : IUserProfile
    {
        /// <summary>Signs the player in.</summary>
        /// <param name="callback">told whether it succeeded</param>
        void Authenticate(Action<bool> callback);
        /// <summary>Loads the player's friends.</summary>
        /// <param name="callback">told whether it succeeded</param>
        void LoadFriends(Action<bool> callback);
        /// <summary>The player's friends, once loaded.</summary>
        IUserProfile[] friends { get; }
        /// <summary>Whether the player is signed in.</summary>
        bool authenticated { get; }
        /// <summary>Whether the player is under age.</summary>
        bool underage { get; }
    }
}
