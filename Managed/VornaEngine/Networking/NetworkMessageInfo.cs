using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

namespace VornaEngine
{
    /// <summary>Where and when a network message came from.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public partial struct NetworkMessageInfo
    {
        private double m_TimeStamp;
        private NetworkPlayer m_Sender;
        private NetworkViewID m_ViewID;

        /// <summary>When the message was sent, in network time.</summary>
        public double timestamp
        {
            get { return m_TimeStamp; }
        }

        /// <summary>The player who sent it.</summary>
        public NetworkPlayer sender
        {
            get { return m_Sender; }
        }

        /// <summary>The view it was sent through.</summary>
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
    }
}
