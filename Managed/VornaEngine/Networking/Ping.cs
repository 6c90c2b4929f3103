using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // An ICMP round trip to an address, measured by the network manager.
    /// <summary>A ping of an address; isDone and time tell the result.</summary>
    public sealed partial class Ping
    {
        // The engine's ping record; the first field, null once released.
        internal IntPtr m_Ptr;

        /// <summary>Frees the engine ping.</summary>
        ~Ping()
        {
            DestroyPing();
        }
    }
}
