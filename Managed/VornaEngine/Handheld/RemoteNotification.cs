using System;
using System.Collections;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // Only the engine makes these, with the native notification already set.
    public sealed partial class RemoteNotification
    {
        private IntPtr notificationWrapper;

        ~RemoteNotification()
        {
            if (notificationWrapper != IntPtr.Zero)
                Destroy();
        }
    }
}
