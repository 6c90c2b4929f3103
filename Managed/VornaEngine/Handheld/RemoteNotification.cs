using System;
using System.Collections;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // Only the engine makes these, with the native notification already set.
    /// <summary>A notification pushed from a server; only the engine makes these.</summary>
    public sealed partial class RemoteNotification
    {
        private IntPtr notificationWrapper;

        /// <summary>Frees the native notification.</summary>
        ~RemoteNotification()
        {
            if (notificationWrapper != IntPtr.Zero)
                Destroy();
        }
    }
}
