using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // An ICMP round trip to an address, measured by the network manager.
    public sealed partial class Ping
    {
        // The engine's ping record; the first field, null once released.
        internal IntPtr m_Ptr;

        ~Ping()
        {
            DestroyPing();
        }
    }
}
