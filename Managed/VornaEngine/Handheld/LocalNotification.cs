using System;
using System.Collections;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>A notification the device shows at a time, scheduled by the game.</summary>
    public sealed partial class LocalNotification
    {
        private IntPtr notificationWrapper;

        // The platform's reference date of fire dates.
        private static long m_NSReferenceDateTicks = new DateTime(2001, 1, 1, 0, 0, 0, DateTimeKind.Utc).Ticks;

        /// <summary>An empty notification.</summary>
        public LocalNotification()
        {
            InitWrapper();
        }

        /// <summary>Frees the native notification.</summary>
        ~LocalNotification()
        {
            if (notificationWrapper != IntPtr.Zero)
                Destroy();
        }

        // A UTC date, so that writing back what was read keeps the moment in every time zone.
        /// <summary>When the notification fires; stored in UTC, so that writing back what was read keeps the moment in every time zone.</summary>
        public DateTime fireDate
        {
            get { return new DateTime(m_NSReferenceDateTicks + (long)(GetFireDate() * 10000000.0), DateTimeKind.Utc); }
            set { SetFireDate((double)(value.ToUniversalTime().Ticks - m_NSReferenceDateTicks) / 10000000.0); }
        }
    }
}
