using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>The multiplayer network: servers, connections, remote calls and synchronised views.</summary>
    public sealed partial class Network
    {

        /// <summary>Tests how this machine can be reached; ask again until the status is no longer Undetermined.</summary>
        public static ConnectionTesterStatus TestConnection()
        {
            return TestConnection(false);
        }

        /// <summary>Tests whether NAT punch-through works from this machine; ask again until the status is no longer Undetermined.</summary>
        public static ConnectionTesterStatus TestConnectionNAT()
        {
            return TestConnectionNAT(false);
        }

        /// <summary>Connects to a server by its GUID through NAT punch-through.</summary>
        /// <param name="GUID">the server's GUID</param>
        /// <returns>NoError when the attempt started, else why not</returns>
        public static NetworkConnectionError Connect(string GUID)
        {
            return Connect(GUID, "");
        }

        /// <summary>Connects to a server by its GUID with a password.</summary>
        /// <param name="GUID">the server's GUID</param>
        /// <param name="password">the server's password</param>
        /// <returns>NoError when the attempt started, else why not</returns>
        public static NetworkConnectionError Connect(string GUID, string password)
        {
            return (NetworkConnectionError)Internal_ConnectToGuid(GUID, password);
        }

        /// <summary>Connects to a host the master server listed, by GUID when it uses NAT, else by address.</summary>
        /// <param name="hostData">the listed host</param>
        /// <returns>NoError when the attempt started, else why not</returns>
        public static NetworkConnectionError Connect(HostData hostData)
        {
            return Connect(hostData, "");
        }

        // A listed host behind NAT is reached through the facilitator by its GUID, any other by address.
        /// <summary>Connects to a host the master server listed, with a password.</summary>
        /// <param name="hostData">the listed host</param>
        /// <param name="password">the server's password</param>
        /// <returns>NoError when the attempt started, else why not</returns>
        public static NetworkConnectionError Connect(HostData hostData, string password)
        {
            if (!string.IsNullOrEmpty(hostData.guid) && hostData.useNat)
                return Connect(hostData.guid, password);
            return Connect(hostData.ip, hostData.port, password);
        }

        /// <summary>Not used: the network is static.</summary>
        public Network()
        {
        }

        /// <summary>Starts a server, without NAT punch-through.</summary>
        /// <param name="connections">the most clients it takes</param>
        /// <param name="listenPort">the port it listens on</param>
        /// <returns>NoError, or why it did not start</returns>
        public static NetworkConnectionError InitializeServer(int connections, int listenPort)
        {
            return Internal_InitializeServerDeprecated(connections, listenPort);
        }

        private static NetworkConnectionError Internal_ConnectToSingleIP(string IP, int remotePort, int localPort)
        {
            return Internal_ConnectToSingleIP(IP, remotePort, localPort, "");
        }

        private static NetworkConnectionError Internal_ConnectToIPs(string[] IP, int remotePort, int localPort)
        {
            return Internal_ConnectToIPs(IP, remotePort, localPort, "");
        }

        /// <summary>Connects to a server by address.</summary>
        /// <param name="IP">the server's address</param>
        /// <param name="remotePort">its port</param>
        /// <returns>NoError when the attempt started, else why not</returns>
        public static NetworkConnectionError Connect(string IP, int remotePort)
        {
            return Connect(IP, remotePort, "");
        }

        /// <summary>Connects to a server by address with a password.</summary>
        /// <param name="IP">the server's address</param>
        /// <param name="remotePort">its port</param>
        /// <param name="password">the server's password</param>
        /// <returns>NoError when the attempt started, else why not</returns>
        public static NetworkConnectionError Connect(string IP, int remotePort, string password)
        {
            return Internal_ConnectToSingleIP(IP, remotePort, 0, password);
        }

        /// <summary>Connects to a server trying each of its addresses.</summary>
        /// <param name="IPs">the server's addresses</param>
        /// <param name="remotePort">its port</param>
        /// <returns>NoError when the attempt started, else why not</returns>
        public static NetworkConnectionError Connect(string[] IPs, int remotePort)
        {
            return Connect(IPs, remotePort, "");
        }

        /// <summary>Connects to a server trying each of its addresses, with a password.</summary>
        /// <param name="IPs">the server's addresses</param>
        /// <param name="remotePort">its port</param>
        /// <param name="password">the server's password</param>
        /// <returns>NoError when the attempt started, else why not</returns>
        public static NetworkConnectionError Connect(string[] IPs, int remotePort, string password)
        {
            return Internal_ConnectToIPs(IPs, remotePort, 0, password);
        }

        /// <summary>Closes every connection and stops the server, at once.</summary>
        public static void Disconnect()
        {
            Disconnect(200);
        }

        /// <summary>This machine's player.</summary>
        public static NetworkPlayer player
        {
            get
            {
                NetworkPlayer np;
                np.index = Internal_GetPlayer();
                return np;
            }
        }

        /// <summary>A new view id owned by this player.</summary>
        public static NetworkViewID AllocateViewID()
        {
            NetworkViewID id;
            Internal_AllocateViewID(out id);
            return id;
        }

        /// <summary>Instantiates a prefab here and on every connected machine, buffered for those joining later.</summary>
        /// <param name="prefab">the object to copy; it needs a network view</param>
        /// <param name="position">where the copies go</param>
        /// <param name="rotation">how they are turned</param>
        /// <param name="group">the group the call is sent in</param>
        /// <returns>the local copy</returns>
        public static Object Instantiate(Object prefab, Vector3 position, Quaternion rotation, int group)
        {
            return INTERNAL_CALL_Instantiate(prefab, ref position, ref rotation, group);
        }

        /// <summary>Destroys the object of a view id here and on every machine, and removes its buffered calls.</summary>
        /// <param name="viewID">the view's id</param>
        public static void Destroy(NetworkViewID viewID)
        {
            INTERNAL_CALL_Destroy(ref viewID);
        }

        /// <summary>Destroys an object here and on every machine through its network view; logs an error when it has none.</summary>
        /// <param name="gameObject">the object, ignored when null</param>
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

        private static void Internal_RemoveRPCs(NetworkPlayer playerID, NetworkViewID viewID, uint channelMask)
        {
            INTERNAL_CALL_Internal_RemoveRPCs(playerID, ref viewID, channelMask);
        }

        /// <summary>Removes every buffered remote call a player sent.</summary>
        /// <param name="playerID">the player</param>
        public static void RemoveRPCs(NetworkPlayer playerID)
        {
            Internal_RemoveRPCs(playerID, NetworkViewID.unassigned, 0xFFFFFFFFu);
        }

        /// <summary>Removes the buffered remote calls a player sent in a group.</summary>
        /// <param name="playerID">the player</param>
        /// <param name="group">the group</param>
        public static void RemoveRPCs(NetworkPlayer playerID, int group)
        {
            Internal_RemoveRPCs(playerID, NetworkViewID.unassigned, 1u << (group % 32));
        }

        /// <summary>Removes every buffered remote call of a view.</summary>
        /// <param name="viewID">the view's id</param>
        public static void RemoveRPCs(NetworkViewID viewID)
        {
            Internal_RemoveRPCs(NetworkPlayer.unassigned, viewID, 0xFFFFFFFFu);
        }

        /// <summary>Removes every buffered remote call of a group.</summary>
        /// <param name="group">the group</param>
        public static void RemoveGroupRPCs(int group)
        {
            Internal_RemoveRPCs(NetworkPlayer.unassigned, NetworkViewID.unassigned, 1u << (group % 32));
        }

        /// <summary>Turns sending in a group on or off.</summary>
        /// <param name="group">the group</param>
        /// <param name="enabled">whether it sends</param>
        public static void SetSendingEnabled(int group, bool enabled)
        {
            Internal_SetSendingGlobal(group, enabled);
        }

        /// <summary>Turns sending in a group to one player on or off.</summary>
        /// <param name="player">the player</param>
        /// <param name="group">the group</param>
        /// <param name="enabled">whether it sends</param>
        public static void SetSendingEnabled(NetworkPlayer player, int group, bool enabled)
        {
            Internal_SetSendingSpecific(player, group, enabled);
        }

        /// <summary>The network time in seconds, the same on every connected machine.</summary>
        public static double time
        {
            get
            {
                double t;
                Internal_GetTime(out t);
                return t;
            }
        }
    }
}
