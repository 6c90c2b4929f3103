using System;

namespace VornaEngine.SocialPlatforms.Impl
{
    /// <summary>The player on this device, with friends and sign-in state.</summary>
    public class LocalUser : UserProfile, ILocalUser
    {
        IUserProfile[] m_Friends;
        bool m_Authenticated;
        bool m_Underage;

        /// <summary>A player not signed in, without friends.</summary>
        public LocalUser()
        {
            m_Friends = new UserProfile[0];
            m_Authenticated = false;
            m_Underage = false;
        }

        /// <summary>Signs the player in through the active platform.</summary>
        /// <param name="callback">told whether it succeeded</param>
        public void Authenticate(Action<bool> callback)
        {
            ActivePlatform.Instance.Authenticate(this, callback);
        }

        /// <summary>Loads the player's friends through the active platform.</summary>
        /// <param name="callback">told whether it succeeded</param>
        public void LoadFriends(Action<bool> callback)
        {
            ActivePlatform.Instance.LoadFriends(this, callback);
        }

        /// <summary>Sets the player's friends.</summary>
        /// <param name="friends">the friends</param>
        public void SetFriends(IUserProfile[] friends) { m_Friends = friends; }
        /// <summary>Sets whether the player is signed in.</summary>
        /// <param name="value">whether signed in</param>
        public void SetAuthenticated(bool value) { m_Authenticated = value; }
        /// <summary>Sets whether the player is under age.</summary>
        /// <param name="value">whether under age</param>
        public void SetUnderage(bool value) { m_Underage = value; }

        /// <summary>The player's friends, once loaded.</summary>
        public IUserProfile[] friends { get { return m_Friends; } }
        /// <summary>Whether the player is signed in.</summary>
        public bool authenticated { get { return m_Authenticated; } }
        /// <summary>Whether the player is under age.</summary>
        public bool underage { get { return m_Underage; } }
    }
}
