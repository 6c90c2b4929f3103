using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // An ICMP round trip to an address, measured by the network manager.
    public sealed class Ping
    {
        // The engine's ping record; the first field, null once released.
        internal IntPtr m_Ptr;

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern Ping(string address);

        ~Ping()
        {
            DestroyPing();
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void DestroyPing();

        public extern bool isDone { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        public extern int time { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        public extern string ip { [MethodImpl(MethodImplOptions.InternalCall)] get; }
    }
}
