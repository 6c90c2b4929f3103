using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>An ICMP round trip to an address, measured by the network manager.</summary>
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
