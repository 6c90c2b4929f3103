namespace VornaEngine.SocialPlatforms.Impl
{
    /// <summary>A player of the social service.</summary>
    public class UserProfile : IUserProfile
    {
        // Placeholders of a profile made without data; Score reuses the identifier and the Game
        // Center glue compares against it.
        internal const string kPlaceholderName = "Uninitialized";
        internal const string kPlaceholderID = "0";
        internal const string kSeparator = " - ";

        /// <summary>The player's name.</summary>
        protected string m_UserName;
        /// <summary>The player's id.</summary>
        protected string m_ID;
        /// <summary>Whether the player is a friend.</summary>
        protected bool m_IsFriend;
        /// <summary>Whether the player is online.</summary>
        protected UserState m_State;
        /// <summary>The player's picture.</summary>
        protected Texture2D m_Image;

        /// <summary>A placeholder player, offline, without a picture.</summary>
        public UserProfile()
        {
            m_UserName = kPlaceholderName;
            m_ID = kPlaceholderID;
            m_IsFriend = false;
            m_State = UserState.Offline;
            m_Image = new Texture2D(32, 32);
        }

        /// <summary>An offline player with an empty picture.</summary>
        /// <param name="name">the name</param>
        /// <param name="id">the id</param>
        /// <param name="friend">whether a friend</param>
        public UserProfile(string name, string id, bool friend) : this(name, id, friend, UserState.Offline, new Texture2D(0, 0))
        {
        }

        /// <summary>A player with every value given.</summary>
        /// <param name="name">the name</param>
        /// <param name="id">the id</param>
        /// <param name="friend">whether a friend</param>
        /// <param name="state">whether online</param>
        /// <param name="image">the picture</param>
        public UserProfile(string name, string id, bool friend, UserState state, Texture2D image)
        {
            m_UserName = name;
            m_ID = id;
            m_IsFriend = friend;
            m_State = state;
            m_Image = image;
        }

        /// <summary>The player's values as one line of text.</summary>
        public override string ToString()
        {
            return id + kSeparator + userName + kSeparator + isFriend + kSeparator + state;
        }

        /// <summary>Sets the name.</summary>
        /// <param name="name">the name</param>
        public void SetUserName(string name) { m_UserName = name; }
        /// <summary>Sets the id.</summary>
        /// <param name="id">the id</param>
        public void SetUserID(string id) { m_ID = id; }
        /// <summary>Sets the picture.</summary>
        /// <param name="image">the picture</param>
        public void SetImage(Texture2D image) { m_Image = image; }
        /// <summary>Sets whether a friend.</summary>
        /// <param name="value">whether a friend</param>
        public void SetIsFriend(bool value) { m_IsFriend = value; }
        /// <summary>Sets whether online.</summary>
        /// <param name="state">the state</param>
        public void SetState(UserState state) { m_State = state; }

        /// <summary>The player's name.</summary>
        public string userName { get { return m_UserName; } }
        /// <summary>The player's id.</summary>
        public string id { get { return m_ID; } }
        /// <summary>Whether the player is a friend of the local player.</summary>
        public bool isFriend { get { return m_IsFriend; } }
        /// <summary>Whether the player is online.</summary>
        public UserState state { get { return m_State; } }
        /// <summary>The player's picture.</summary>
        public Texture2D image { get { return m_Image; } }
    }
}
