namespace VornaEngine
{
    /// <summary>One host of the master server's list; the engine writes the fields in this order.</summary>
    public sealed class HostData
    {
        private int m_Nat;
        private string m_GameType;
        private string m_GameName;
        private int m_ConnectedPlayers;
        private int m_PlayerLimit;
        private string[] m_IP;
        private int m_Port;
        private int m_PasswordProtected;
        private string m_Comment;
        private string m_GUID;

        /// <summary>Whether clients reach the server through NAT punch-through.</summary>
        public bool useNat { get { return m_Nat != 0; } set { m_Nat = value ? 1 : 0; } }
        /// <summary>The game type it registered with.</summary>
        public string gameType { get { return m_GameType; } set { m_GameType = value; } }
        /// <summary>Its game's name.</summary>
        public string gameName { get { return m_GameName; } set { m_GameName = value; } }
        /// <summary>How many players are connected.</summary>
        public int connectedPlayers { get { return m_ConnectedPlayers; } set { m_ConnectedPlayers = value; } }
        /// <summary>The most players it takes.</summary>
        public int playerLimit { get { return m_PlayerLimit; } set { m_PlayerLimit = value; } }
        /// <summary>Its addresses.</summary>
        public string[] ip { get { return m_IP; } set { m_IP = value; } }
        /// <summary>Its port.</summary>
        public int port { get { return m_Port; } set { m_Port = value; } }
        /// <summary>Whether it asks for a password.</summary>
        public bool passwordProtected { get { return m_PasswordProtected != 0; } set { m_PasswordProtected = value ? 1 : 0; } }
        /// <summary>Its comment.</summary>
        public string comment { get { return m_Comment; } set { m_Comment = value; } }
        /// <summary>Its GUID, for NAT punch-through.</summary>
        public string guid { get { return m_GUID; } set { m_GUID = value; } }
    }
}
