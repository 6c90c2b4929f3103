using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

namespace VornaEngine
{
    [StructLayout(LayoutKind.Sequential)]
    public partial struct NetworkViewID
    {
        private uint levelPrefix;
        private int id;
        private int sceneFlag;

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
}
