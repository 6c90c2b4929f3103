using System.Collections;
using VornaEngine;

namespace ExportGeneratedTests
{
    // Reads the received remote notifications the way a game's script does.
    public static class ServiceDriver
    {
        public static string ReadRemoteNotifications()
        {
            string text = NotificationServices.remoteNotificationCount.ToString();
            for (int i = 0; i < NotificationServices.remoteNotificationCount; i++)
            {
                RemoteNotification n = NotificationServices.GetRemoteNotification(i);
                text += "|" + (n.alertBody ?? "null") + "," + n.hasAction + "," + n.applicationIconBadgeNumber + "," + (n.soundName ?? "null");
                IDictionary info = n.userInfo;
                if (info == null)
                {
                    text += ",none";
                    continue;
                }
                foreach (DictionaryEntry entry in info)
                    text += "," + entry.Key + "=" + entry.Value;
            }
            try
            {
                NotificationServices.GetRemoteNotification(NotificationServices.remoteNotificationCount);
                text += "|no exception";
            }
            catch (VornaException e)
            {
                text += "|" + e.Message;
            }
            return text;
        }
    }
}
