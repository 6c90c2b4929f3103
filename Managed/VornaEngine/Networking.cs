using System;
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

namespace VornaEngine
{
    public enum NetworkConnectionError
    {
        NoError = 0,
        CreateSocketOrThreadFailure = -2,
        IncorrectParameters = -3,
        EmptyConnectTarget = -4,
        InternalDirectConnectFailed = -5,
        ConnectionFailed = 15,
        AlreadyConnectedToAnotherServer = 16,
        TooManyConnectedPlayers = 18,
        RSAPublicKeyMismatch = 21,
        ConnectionBanned = 22,
        InvalidPassword = 23,
        NATTargetNotConnected = 69,
        NATTargetConnectionLost = 71,
        NATPunchthroughFailed = 73,
    }

    public enum NetworkDisconnection
    {
        LostConnection = 20,
        Disconnected = 19,
    }

    public enum RPCMode
    {
        Server = 0,
        Others = 1,
        OthersBuffered = 5,
        All = 2,
        AllBuffered = 6,
    }

    public enum NetworkStateSynchronization
    {
        Off = 0,
        ReliableDeltaCompressed = 1,
        Unreliable = 2,
    }

    public enum NetworkPeerType
    {
        Disconnected = 0,
        Server = 1,
        Client = 2,
    }

    public enum NetworkLogLevel
    {
        Off = 0,
        Informational = 1,
        Full = 3,
    }

    [StructLayout(LayoutKind.Sequential)]
    public struct NetworkPlayer
    {
        internal int index;

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern string Internal_GetIPAddress(int index);
        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern int Internal_GetPort(int index);
        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern string Internal_GetExternalIP();
        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern int Internal_GetExternalPort();
        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern string Internal_GetLocalIP();
        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern int Internal_GetLocalPort();
        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern int Internal_GetPlayerIndex();
        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern string Internal_GetGUID(int index);
        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern string Internal_GetLocalGUID();

        public static bool operator ==(NetworkPlayer lhs, NetworkPlayer rhs)
        {
            return lhs.index == rhs.index;
        }

        public static bool operator !=(NetworkPlayer lhs, NetworkPlayer rhs)
        {
            return lhs.index != rhs.index;
        }

        public override int GetHashCode()
        {
            return index.GetHashCode();
        }

        public override bool Equals(object other)
        {
            if (!(other is NetworkPlayer))
                return false;
            return ((NetworkPlayer)other).index == index;
        }

        public string ipAddress
        {
            get { return index == Internal_GetPlayerIndex() ? Internal_GetLocalIP() : Internal_GetIPAddress(index); }
        }

        public int port
        {
            get { return index == Internal_GetPlayerIndex() ? Internal_GetLocalPort() : Internal_GetPort(index); }
        }

        public string guid
        {
            get { return index == Internal_GetPlayerIndex() ? Internal_GetLocalGUID() : Internal_GetGUID(index); }
        }

        public override string ToString()
        {
            return index.ToString();
        }

        public string externalIP
        {
            get { return Internal_GetExternalIP(); }
        }

        public int externalPort
        {
            get { return Internal_GetExternalPort(); }
        }

        internal static NetworkPlayer unassigned
        {
            get
            {
                NetworkPlayer player;
                player.index = -1;
                return player;
            }
        }
    }

    [StructLayout(LayoutKind.Sequential)]
    public struct NetworkViewID
    {
        private uint levelPrefix;
        private int id;
        private int sceneFlag;

        public static NetworkViewID unassigned
        {
            get { NetworkViewID result; get_unassigned(out result); return result; }
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void get_unassigned(out NetworkViewID result);

        internal static bool Internal_IsMine(NetworkViewID value)
        {
            return INTERNAL_CALL_Internal_IsMine(ref value);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern bool INTERNAL_CALL_Internal_IsMine(ref NetworkViewID value);

        internal static void Internal_GetOwner(NetworkViewID value, out NetworkPlayer player)
        {
            INTERNAL_CALL_Internal_GetOwner(ref value, out player);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_CALL_Internal_GetOwner(ref NetworkViewID value, out NetworkPlayer player);

        internal static string Internal_GetString(NetworkViewID value)
        {
            return INTERNAL_CALL_Internal_GetString(ref value);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern string INTERNAL_CALL_Internal_GetString(ref NetworkViewID value);

        internal static bool Internal_Compare(NetworkViewID lhs, NetworkViewID rhs)
        {
            return INTERNAL_CALL_Internal_Compare(ref lhs, ref rhs);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern bool INTERNAL_CALL_Internal_Compare(ref NetworkViewID lhs, ref NetworkViewID rhs);

        public static bool operator ==(NetworkViewID lhs, NetworkViewID rhs)
        {
            return Internal_Compare(lhs, rhs);
        }

        public static bool operator !=(NetworkViewID lhs, NetworkViewID rhs)
        {
            return !Internal_Compare(lhs, rhs);
        }

        public override int GetHashCode()
        {
            return (int)levelPrefix ^ id ^ sceneFlag;
        }

        public override bool Equals(object other)
        {
            if (!(other is NetworkViewID))
                return false;
            return Internal_Compare(this, (NetworkViewID)other);
        }

        public bool isMine
        {
            get { return Internal_IsMine(this); }
        }

        public NetworkPlayer owner
        {
            get
            {
                NetworkPlayer player;
                Internal_GetOwner(this, out player);
                return player;
            }
        }

        public override string ToString()
        {
            return Internal_GetString(this);
        }
    }

    public partial class NetworkView : Behaviour
    {
        public NetworkView()
        {
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Internal_RPC(string name, RPCMode mode, object[] args);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Internal_RPC_Target(string name, NetworkPlayer target, object[] args);

        public void RPC(string name, RPCMode mode, params object[] args)
        {
            Internal_RPC(name, mode, args);
        }

        public void RPC(string name, NetworkPlayer target, params object[] args)
        {
            Internal_RPC_Target(name, target, args);
        }

        public extern Component observed { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }

        public extern NetworkStateSynchronization stateSynchronization { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Internal_GetViewID(out NetworkViewID viewID);

        private void Internal_SetViewID(NetworkViewID viewID)
        {
            INTERNAL_CALL_Internal_SetViewID(this, ref viewID);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_CALL_Internal_SetViewID(NetworkView self, ref NetworkViewID viewID);

        public NetworkViewID viewID
        {
            get
            {
                NetworkViewID id;
                Internal_GetViewID(out id);
                return id;
            }
            set { Internal_SetViewID(value); }
        }

        public extern int group { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }

        public bool isMine
        {
            get { return viewID.isMine; }
        }

        public NetworkPlayer owner
        {
            get { return viewID.owner; }
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern bool SetScope(NetworkPlayer player, bool relevancy);

        public static NetworkView Find(NetworkViewID viewID)
        {
            return INTERNAL_CALL_Find(ref viewID);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern NetworkView INTERNAL_CALL_Find(ref NetworkViewID viewID);
    }

    public sealed partial class Network
    {
        public Network()
        {
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern NetworkConnectionError InitializeServer(int connections, int listenPort, bool useNat);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern NetworkConnectionError Internal_InitializeServerDeprecated(int connections, int listenPort);

        public static NetworkConnectionError InitializeServer(int connections, int listenPort)
        {
            return Internal_InitializeServerDeprecated(connections, listenPort);
        }

        public static extern string incomingPassword { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }

        public static extern NetworkLogLevel logLevel { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void InitializeSecurity();

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern NetworkConnectionError Internal_ConnectToSingleIP(string IP, int remotePort, int localPort, string password);

        private static NetworkConnectionError Internal_ConnectToSingleIP(string IP, int remotePort, int localPort)
        {
            return Internal_ConnectToSingleIP(IP, remotePort, localPort, "");
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern NetworkConnectionError Internal_ConnectToIPs(string[] IP, int remotePort, int localPort, string password);

        private static NetworkConnectionError Internal_ConnectToIPs(string[] IP, int remotePort, int localPort)
        {
            return Internal_ConnectToIPs(IP, remotePort, localPort, "");
        }

        public static NetworkConnectionError Connect(string IP, int remotePort)
        {
            return Connect(IP, remotePort, "");
        }

        public static NetworkConnectionError Connect(string IP, int remotePort, string password)
        {
            return Internal_ConnectToSingleIP(IP, remotePort, 0, password);
        }

        public static NetworkConnectionError Connect(string[] IPs, int remotePort)
        {
            return Connect(IPs, remotePort, "");
        }

        public static NetworkConnectionError Connect(string[] IPs, int remotePort, string password)
        {
            return Internal_ConnectToIPs(IPs, remotePort, 0, password);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void Disconnect(int timeout);

        public static void Disconnect()
        {
            Disconnect(200);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void CloseConnection(NetworkPlayer target, bool sendDisconnectionNotification);

        public static extern NetworkPlayer[] connections { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern int Internal_GetPlayer();

        public static NetworkPlayer player
        {
            get
            {
                NetworkPlayer np;
                np.index = Internal_GetPlayer();
                return np;
            }
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void Internal_AllocateViewID(out NetworkViewID viewID);

        public static NetworkViewID AllocateViewID()
        {
            NetworkViewID id;
            Internal_AllocateViewID(out id);
            return id;
        }

        public static Object Instantiate(Object prefab, Vector3 position, Quaternion rotation, int group)
        {
            return INTERNAL_CALL_Instantiate(prefab, ref position, ref rotation, group);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern Object INTERNAL_CALL_Instantiate(Object prefab, ref Vector3 position, ref Quaternion rotation, int group);

        public static void Destroy(NetworkViewID viewID)
        {
            INTERNAL_CALL_Destroy(ref viewID);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_CALL_Destroy(ref NetworkViewID viewID);

        public static void Destroy(GameObject gameObject)
        {
            if (gameObject == null)
                return;
            NetworkView view = gameObject.networkView;
            if (view != null)
                Destroy(view.viewID);
            else
                Debug.LogError("Couldn't destroy game object because no network view is attached to it.", gameObject);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void DestroyPlayerObjects(NetworkPlayer playerID);

        private static void Internal_RemoveRPCs(NetworkPlayer playerID, NetworkViewID viewID, uint channelMask)
        {
            INTERNAL_CALL_Internal_RemoveRPCs(playerID, ref viewID, channelMask);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_CALL_Internal_RemoveRPCs(NetworkPlayer playerID, ref NetworkViewID viewID, uint channelMask);

        public static void RemoveRPCs(NetworkPlayer playerID)
        {
            Internal_RemoveRPCs(playerID, NetworkViewID.unassigned, 0xFFFFFFFFu);
        }

        public static void RemoveRPCs(NetworkPlayer playerID, int group)
        {
            Internal_RemoveRPCs(playerID, NetworkViewID.unassigned, 1u << (group % 32));
        }

        public static void RemoveRPCs(NetworkViewID viewID)
        {
            Internal_RemoveRPCs(NetworkPlayer.unassigned, viewID, 0xFFFFFFFFu);
        }

        public static void RemoveGroupRPCs(int group)
        {
            Internal_RemoveRPCs(NetworkPlayer.unassigned, NetworkViewID.unassigned, 1u << (group % 32));
        }

        public static extern bool isClient { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        public static extern bool isServer { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        public static extern NetworkPeerType peerType { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void SetLevelPrefix(int prefix);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern int GetLastPing(NetworkPlayer player);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern int GetAveragePing(NetworkPlayer player);

        public static extern float sendRate { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }

        public static extern bool isMessageQueueRunning { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void SetReceivingEnabled(NetworkPlayer player, int group, bool enabled);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void Internal_SetSendingGlobal(int group, bool enabled);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void Internal_SetSendingSpecific(NetworkPlayer player, int group, bool enabled);

        public static void SetSendingEnabled(int group, bool enabled)
        {
            Internal_SetSendingGlobal(group, enabled);
        }

        public static void SetSendingEnabled(NetworkPlayer player, int group, bool enabled)
        {
            Internal_SetSendingSpecific(player, group, enabled);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void Internal_GetTime(out double t);

        public static double time
        {
            get
            {
                double t;
                Internal_GetTime(out t);
                return t;
            }
        }

        public static extern int minimumAllocatableViewIDs { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern bool HavePublicAddress();

        public static extern int maxConnections { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }

        public static extern string proxyIP { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }

        public static extern int proxyPort { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }

        public static extern bool useProxy { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }

        public static extern string proxyPassword { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }
    }

    public sealed class BitStream
    {
        internal IntPtr m_Ptr;

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Serializeb(ref int value);
        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Serializec(ref char value);
        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Serializes(ref short value);
        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Serializei(ref int value);
        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Serializef(ref float value, float maximumDelta);

        private void Serializeq(ref Quaternion value, float maximumDelta)
        {
            INTERNAL_CALL_Serializeq(this, ref value, maximumDelta);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_CALL_Serializeq(BitStream self, ref Quaternion value, float maximumDelta);

        private void Serializev(ref Vector3 value, float maximumDelta)
        {
            INTERNAL_CALL_Serializev(this, ref value, maximumDelta);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_CALL_Serializev(BitStream self, ref Vector3 value, float maximumDelta);

        private void Serializen(ref NetworkViewID viewID)
        {
            INTERNAL_CALL_Serializen(this, ref viewID);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_CALL_Serializen(BitStream self, ref NetworkViewID viewID);

        public void Serialize(ref bool value)
        {
            int t = value ? 1 : 0;
            Serializeb(ref t);
            value = t != 0;
        }

        public void Serialize(ref char value)
        {
            Serializec(ref value);
        }

        public void Serialize(ref short value)
        {
            Serializes(ref value);
        }

        public void Serialize(ref int value)
        {
            Serializei(ref value);
        }

        public void Serialize(ref float value)
        {
            Serialize(ref value, 1e-05f);
        }

        public void Serialize(ref float value, float maxDelta)
        {
            Serializef(ref value, maxDelta);
        }

        public void Serialize(ref Quaternion value)
        {
            Serialize(ref value, 1e-05f);
        }

        public void Serialize(ref Quaternion value, float maxDelta)
        {
            Serializeq(ref value, maxDelta);
        }

        public void Serialize(ref Vector3 value)
        {
            Serialize(ref value, 1e-05f);
        }

        public void Serialize(ref Vector3 value, float maxDelta)
        {
            Serializev(ref value, maxDelta);
        }

        public void Serialize(ref NetworkPlayer value)
        {
            int index = value.index;
            Serializei(ref index);
            value.index = index;
        }

        public void Serialize(ref NetworkViewID viewID)
        {
            Serializen(ref viewID);
        }

        public extern bool isReading { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        public extern bool isWriting { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void Serialize(ref string value);
    }

    [StructLayout(LayoutKind.Sequential)]
    public struct NetworkMessageInfo
    {
        private double m_TimeStamp;
        private NetworkPlayer m_Sender;
        private NetworkViewID m_ViewID;

        public double timestamp
        {
            get { return m_TimeStamp; }
        }

        public NetworkPlayer sender
        {
            get { return m_Sender; }
        }

        public NetworkView networkView
        {
            get
            {
                if (m_ViewID == NetworkViewID.unassigned)
                {
                    Debug.LogError("No NetworkView is assigned to this NetworkMessageInfo object. Note that this is expected in OnNetworkInstantiate().");
                    return NullNetworkView();
                }
                return NetworkView.Find(m_ViewID);
            }
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal extern NetworkView NullNetworkView();
    }
}
