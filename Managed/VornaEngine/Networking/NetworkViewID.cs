using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

namespace VornaEngine
{
    /// <summary>The network-wide id of a network view.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public partial struct NetworkViewID
    {
        private uint levelPrefix;
        private int id;
        private int sceneFlag;

        /// <summary>The id of a view without one.</summary>
        public static NetworkViewID unassigned
        {
            get { NetworkViewID result; get_unassigned(out result); return result; }
        }

        internal static bool Internal_IsMine(NetworkViewID value)
        {
            return INTERNAL_CALL_Internal_IsMine(ref value);
        }

        internal static void Internal_GetOwner(NetworkViewID value, out NetworkPlayer player)
        {
            INTERNAL_CALL_Internal_GetOwner(ref value, out player);
        }

        internal static string Internal_GetString(NetworkViewID value)
        {
            return INTERNAL_CALL_Internal_GetString(ref value);
        }

        internal static bool Internal_Compare(NetworkViewID lhs, NetworkViewID rhs)
        {
            return INTERNAL_CALL_Internal_Compare(ref lhs, ref rhs);
        }

        /// <summary>Whether both are the same id.</summary>
        /// <param name="lhs">an id</param>
        /// <param name="rhs">another id</param>
        public static bool operator ==(NetworkViewID lhs, NetworkViewID rhs)
        {
            return Internal_Compare(lhs, rhs);
        }

        /// <summary>Whether the two are different ids.</summary>
        /// <param name="lhs">an id</param>
        /// <param name="rhs">another id</param>
        public static bool operator !=(NetworkViewID lhs, NetworkViewID rhs)
        {
            return !Internal_Compare(lhs, rhs);
        }

        /// <summary>The id's hash.</summary>
        public override int GetHashCode()
        {
            return (int)levelPrefix ^ id ^ sceneFlag;
        }

        /// <summary>Whether the object is the same view id.</summary>
        /// <param name="other">the object compared</param>
        public override bool Equals(object other)
        {
            if (!(other is NetworkViewID))
                return false;
            return Internal_Compare(this, (NetworkViewID)other);
        }

        /// <summary>Whether this machine allocated the id.</summary>
        public bool isMine
        {
            get { return Internal_IsMine(this); }
        }

        /// <summary>The player who allocated the id.</summary>
        public NetworkPlayer owner
        {
            get
            {
                NetworkPlayer player;
                Internal_GetOwner(this, out player);
                return player;
            }
        }

        /// <summary>The id as text.</summary>
        public override string ToString()
        {
            return Internal_GetString(this);
        }
    }
}
