using System;
using System.Collections;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // Only the engine makes these, with the native notification already set.
    public sealed class RemoteNotification
    {
        private IntPtr notificationWrapper;

        ~RemoteNotification()
        {
            if (notificationWrapper != IntPtr.Zero)
                Destroy();
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Destroy();

        public extern string alertBody
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public extern bool hasAction
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public extern int applicationIconBadgeNumber
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public extern string soundName
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public extern IDictionary userInfo
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }
    }
}
