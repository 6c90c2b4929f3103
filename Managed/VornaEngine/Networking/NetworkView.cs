using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>Ties an object to its copies on other machines: synchronises its state and carries its remote calls.</summary>
    public partial class NetworkView : Behaviour
    {
        /// <summary>A view; add one with AddComponent.</summary>
        public NetworkView()
        {
        }

        /// <summary>Calls the function of the given name on this view's object on the machines the mode names.</summary>
        /// <param name="name">the function's name</param>
        /// <param name="mode">who receives it and whether it is buffered</param>
        /// <param name="args">the arguments sent</param>
        public void RPC(string name, RPCMode mode, params object[] args)
        {
            Internal_RPC(name, mode, args);
        }

        /// <summary>Calls the function of the given name on this view's object on one player's machine.</summary>
        /// <param name="name">the function's name</param>
        /// <param name="target">the player</param>
        /// <param name="args">the arguments sent</param>
        public void RPC(string name, NetworkPlayer target, params object[] args)
        {
            Internal_RPC_Target(name, target, args);
        }

        private void Internal_SetViewID(NetworkViewID viewID)
        {
            INTERNAL_CALL_Internal_SetViewID(this, ref viewID);
        }

        /// <summary>The view's id, the same on every machine.</summary>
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

        /// <summary>Whether this machine owns the view.</summary>
        public bool isMine
        {
            get { return viewID.isMine; }
        }

        /// <summary>The player who owns the view.</summary>
        public NetworkPlayer owner
        {
            get { return viewID.owner; }
        }

        /// <summary>The view of the given id, or null.</summary>
        /// <param name="viewID">the id</param>
        public static NetworkView Find(NetworkViewID viewID)
        {
            return INTERNAL_CALL_Find(ref viewID);
        }
    }
}
