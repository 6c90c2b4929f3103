using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public sealed partial class NotificationServices
    {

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
