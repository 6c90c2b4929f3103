using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

namespace VornaEngine
{
    /// <summary>One machine in the network.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public partial struct NetworkPlayer
    {
        internal int index;

        /// <summary>Whether both are the same player.</summary>
        /// <param name="lhs">a player</param>
        /// <param name="rhs">another player</param>
        public static bool operator ==(NetworkPlayer lhs, NetworkPlayer rhs)
        {
            return lhs.index == rhs.index;
        }

        /// <summary>Whether the two are different players.</summary>
        /// <param name="lhs">a player</param>
        /// <param name="rhs">another player</param>
        public static bool operator !=(NetworkPlayer lhs, NetworkPlayer rhs)
        {
            return lhs.index != rhs.index;
        }

        /// <summary>The hash of the player's index.</summary>
        public override int GetHashCode()
        {
            return index.GetHashCode();
        }

        /// <summary>Whether the object is a NetworkPlayer of the same index.</summary>
        /// <param name="other">the object compared</param>
        public override bool Equals(object other)
        {
            if (!(other is NetworkPlayer))
                return false;
            return ((NetworkPlayer)other).index == index;
        }

        /// <summary>The player's address.</summary>
        public string ipAddress
        {
            get { return index == Internal_GetPlayerIndex() ? Internal_GetLocalIP() : Internal_GetIPAddress(index); }
        }

        /// <summary>The player's port.</summary>
        public int port
        {
            get { return index == Internal_GetPlayerIndex() ? Internal_GetLocalPort() : Internal_GetPort(index); }
        }

        /// <summary>The player's GUID.</summary>
        public string guid
        {
            get { return index == Internal_GetPlayerIndex() ? Internal_GetLocalGUID() : Internal_GetGUID(index); }
        }

        /// <summary>The player's index as text.</summary>
        public override string ToString()
        {
            return index.ToString();
        }

        /// <summary>The player's address as the facilitator sees it.</summary>
        public string externalIP
        {
            get { return Internal_GetExternalIP(); }
        }

        /// <summary>The player's port as the facilitator sees it.</summary>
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
}
