using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>Schedules local notifications and receives remote ones.</summary>
    public sealed partial class NotificationServices
    {

        /// <summary>The local notifications the game received.</summary>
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

        /// <summary>The remote notifications the game received.</summary>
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
    }
}
