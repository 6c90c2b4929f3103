using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public enum MasterServerEvent
    {
        RegistrationFailedGameType = 0,
        RegistrationFailedGameName = 1,
        RegistrationFailedNoServer = 2,
        RegistrationSucceeded = 3,
        HostListReceived = 4,
    }

    public enum ConnectionTesterStatus
    {
        Error = -2,
        Undetermined = -1,
        PublicIPIsConnectable = 2,
        PublicIPPortBlocked = 3,
        PublicIPNoServerStarted = 4,
        LimitedNATPunchthroughPortRestricted = 5,
        LimitedNATPunchthroughSymmetric = 6,
        NATpunchthroughFullCone = 7,
        NATpunchthroughAddressRestrictedCone = 8,
    }

    // One host of the master server's list; the engine writes the fields in this order.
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

        public bool useNat { get { return m_Nat != 0; } set { m_Nat = value ? 1 : 0; } }
        public string gameType { get { return m_GameType; } set { m_GameType = value; } }
        public string gameName { get { return m_GameName; } set { m_GameName = value; } }
        public int connectedPlayers { get { return m_ConnectedPlayers; } set { m_ConnectedPlayers = value; } }
        public int playerLimit { get { return m_PlayerLimit; } set { m_PlayerLimit = value; } }
        public string[] ip { get { return m_IP; } set { m_IP = value; } }
        public int port { get { return m_Port; } set { m_Port = value; } }
        public bool passwordProtected { get { return m_PasswordProtected != 0; } set { m_PasswordProtected = value ? 1 : 0; } }
        public string comment { get { return m_Comment; } set { m_Comment = value; } }
        public string guid { get { return m_GUID; } set { m_GUID = value; } }
    }

    public sealed class MasterServer
    {
        public static extern string ipAddress { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }

        public static extern int port { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }

        public static extern int updateRate { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }

        public static extern bool dedicatedServer { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void RequestHostList(string gameTypeName);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern HostData[] PollHostList();

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void RegisterHost(string gameTypeName, string gameName, string comment);

        public static void RegisterHost(string gameTypeName, string gameName)
        {
            RegisterHost(gameTypeName, gameName, "");
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void UnregisterHost();

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void ClearHostList();
    }

    // An ICMP round trip to an address, measured by the network manager.
    public sealed class Ping
    {
        // The engine's ping record; the first field, null once released.
        internal IntPtr m_Ptr;

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern Ping(string address);

        ~Ping()
        {
            DestroyPing();
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void DestroyPing();

        public extern bool isDone { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        public extern int time { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        public extern string ip { [MethodImpl(MethodImplOptions.InternalCall)] get; }
    }

    public sealed partial class Network
    {
        public static extern bool useNat { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }

        public static extern string natFacilitatorIP { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }

        public static extern int natFacilitatorPort { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }

        public static extern string connectionTesterIP { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }

        public static extern int connectionTesterPort { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern ConnectionTesterStatus TestConnection(bool forceTest);

        public static ConnectionTesterStatus TestConnection()
        {
            return TestConnection(false);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern ConnectionTesterStatus TestConnectionNAT(bool forceTest);

        public static ConnectionTesterStatus TestConnectionNAT()
        {
            return TestConnectionNAT(false);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern int Internal_ConnectToGuid(string guid, string password);

        public static NetworkConnectionError Connect(string GUID)
        {
            return Connect(GUID, "");
        }

        public static NetworkConnectionError Connect(string GUID, string password)
        {
            return (NetworkConnectionError)Internal_ConnectToGuid(GUID, password);
        }

        public static NetworkConnectionError Connect(HostData hostData)
        {
            return Connect(hostData, "");
        }

        // A listed host behind NAT is reached through the facilitator by its GUID, any other by address.
        public static NetworkConnectionError Connect(HostData hostData, string password)
        {
            if (!string.IsNullOrEmpty(hostData.guid) && hostData.useNat)
                return Connect(hostData.guid, password);
            return Connect(hostData.ip, hostData.port, password);
        }
    }
}
