using System;
using System.Collections;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public sealed partial class LocalNotification
    {
        private IntPtr notificationWrapper;

        // The platform's reference date of fire dates.
        private static long m_NSReferenceDateTicks = new DateTime(2001, 1, 1, 0, 0, 0, DateTimeKind.Utc).Ticks;

        public LocalNotification()
        {
            InitWrapper();
        }

        ~LocalNotification()
        {
            if (notificationWrapper != IntPtr.Zero)
                Destroy();
        }

        // A UTC date, so that writing back what was read keeps the moment in every time zone.
        public DateTime fireDate
        {
            get { return new DateTime(m_NSReferenceDateTicks + (long)(GetFireDate() * 10000000.0), DateTimeKind.Utc); }
            set { SetFireDate((double)(value.ToUniversalTime().Ticks - m_NSReferenceDateTicks) / 10000000.0); }
        }
    }
}
