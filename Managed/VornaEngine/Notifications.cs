using System;
using System.Collections;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public enum ADSizeIdentifier
    {
        Portrait = 1,
        Landscape = 2,
    }

    public enum CalendarUnit
    {
        Era = 2,
        Year = 4,
        Month = 8,
        Day = 16,
        Hour = 32,
        Minute = 64,
        Second = 128,
        Week = 256,
        Weekday = 512,
        WeekdayOrdinal = 1024,
        Quarter = 2048,
    }

    public enum CalendarIdentifier
    {
        GregorianCalendar = 0,
        BuddhistCalendar = 1,
        ChineseCalendar = 2,
        HebrewCalendar = 3,
        IslamicCalendar = 4,
        IslamicCivilCalendar = 5,
        JapaneseCalendar = 6,
        RepublicOfChinaCalendar = 7,
        PersianCalendar = 8,
        IndianCalendar = 9,
        ISO8601Calendar = 10,
    }

    [Flags]
    public enum RemoteNotificationType
    {
        None = 0,
        Badge = 1,
        Sound = 2,
        Alert = 4,
    }

    // The engine makes these without the constructor and sets the fields by name.
    public sealed class ADError
    {
        private int m_Code;
        private string m_Description;
        private string m_Reason;

        public int code { get { return m_Code; } }
        public string description { get { return m_Description; } }
        public string reason { get { return m_Reason; } }
    }

    public sealed class ADBannerView
    {
        private IntPtr bannerWrapper;

        public ADBannerView()
        {
            InitWrapper();
        }

        ~ADBannerView()
        {
            if (bannerWrapper != IntPtr.Zero)
                Destroy();
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void InitWrapper();

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Destroy();

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void Show();

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void Hide();

        public extern bool visible
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public extern bool loaded
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public extern bool actionInProgress
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void CancelAction();

        public extern ADError error
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public extern bool autoSize
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        // Setting it lays the banner out again at once.
        public extern int autoPosition
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public Vector2 position
        {
            get
            {
                Vector2 value;
                INTERNAL_get_position(out value);
                return value;
            }
            set { INTERNAL_set_position(ref value); }
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void INTERNAL_get_position(out Vector2 value);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void INTERNAL_set_position(ref Vector2 value);

        public extern ADSizeIdentifier currentSizeIdentifier
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public extern ADSizeIdentifier[] requiredSizeIdentifiers
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public static Vector2 GetSizeFromSizeIdentifier(ADSizeIdentifier identifier)
        {
            Vector2 result;
            GetSizeFromSizeIdentifier(identifier, out result);
            return result;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void GetSizeFromSizeIdentifier(ADSizeIdentifier identifier, out Vector2 result);
    }

    public sealed class ADInterstitialAd
    {
        private IntPtr interstitialWrapper;

        public ADInterstitialAd()
        {
            InitWrapper();
        }

        ~ADInterstitialAd()
        {
            if (interstitialWrapper != IntPtr.Zero)
                Destroy();
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void InitWrapper();

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Destroy();

        public extern bool loaded
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public extern bool actionInProgress
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void CancelAction();

        public extern ADError error
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public extern bool visible
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        // Pauses the player while the advertisement is shown.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern bool Present();
    }

    public sealed class LocalNotification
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

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void InitWrapper();

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Destroy();

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern double GetFireDate();

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void SetFireDate(double dt);

        // A UTC date, so that writing back what was read keeps the moment in every time zone.
        public DateTime fireDate
        {
            get { return new DateTime(m_NSReferenceDateTicks + (long)(GetFireDate() * 10000000.0), DateTimeKind.Utc); }
            set { SetFireDate((double)(value.ToUniversalTime().Ticks - m_NSReferenceDateTicks) / 10000000.0); }
        }

        public extern string timeZone
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public extern CalendarIdentifier repeatCalendar
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public extern CalendarUnit repeatInterval
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public extern string alertBody
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public extern string alertAction
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public extern bool hasAction
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public extern string alertLaunchImage
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public extern int applicationIconBadgeNumber
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public extern string soundName
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public static extern string defaultSoundName
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public extern IDictionary userInfo
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }
    }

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

    public sealed class NotificationServices
    {
        public static extern int localNotificationCount
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern LocalNotification GetLocalNotification(int index);

        public static LocalNotification[] localNotifications
        {
            get
            {
                int count = localNotificationCount;
                LocalNotification[] result = new LocalNotification[count];
                for (int i = 0; i < count; ++i)
                    result[i] = GetLocalNotification(i);
                return result;
            }
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void ScheduleLocalNotification(LocalNotification notification);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void PresentLocalNotificationNow(LocalNotification notification);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void CancelLocalNotification(LocalNotification notification);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void CancelAllLocalNotifications();

        public static extern LocalNotification[] scheduledLocalNotifications
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public static extern int remoteNotificationCount
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern RemoteNotification GetRemoteNotification(int index);

        public static RemoteNotification[] remoteNotifications
        {
            get
            {
                int count = remoteNotificationCount;
                RemoteNotification[] result = new RemoteNotification[count];
                for (int i = 0; i < count; ++i)
                    result[i] = GetRemoteNotification(i);
                return result;
            }
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void ClearLocalNotifications();

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void ClearRemoteNotifications();

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void RegisterForRemoteNotificationTypes(RemoteNotificationType notificationTypes);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void UnregisterForRemoteNotifications();

        public static extern RemoteNotificationType enabledRemoteNotificationTypes
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public static extern byte[] deviceToken
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public static extern string registrationError
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }
    }
}
