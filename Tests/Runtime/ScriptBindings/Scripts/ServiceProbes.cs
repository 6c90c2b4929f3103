using System.Collections;
using System.Reflection;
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
    
        static void DestroyKeyboard(iPhoneKeyboard keyboard)
        {
            typeof(iPhoneKeyboard).GetMethod("Destroy", BindingFlags.NonPublic | BindingFlags.Instance).Invoke(keyboard, null);
        }

        // Open, then destroyed twice: what it reads before and after, writes in between.
        public static string OlderKeyboardAfterDestroy()
        {
            iPhoneKeyboard keyboard = iPhoneKeyboard.Open("kept", iPhoneKeyboardType.Default, true, false, false, false, "hint");
            string text = keyboard.text + "," + keyboard.active + "," + keyboard.done;
            DestroyKeyboard(keyboard);
            keyboard.text = "lost";
            keyboard.active = true;
            text += "|" + keyboard.text + "," + keyboard.active + "," + keyboard.done;
            DestroyKeyboard(keyboard);
            return text + "|" + keyboard.text + "," + iPhoneKeyboard.visible;
        }

        // The older keyboard first, then the newer one: the one platform keyboard takes the newer one.
        public static string KeyboardsShareOne()
        {
            iPhoneKeyboard older = iPhoneKeyboard.Open("one");
            TouchScreenKeyboard newer = TouchScreenKeyboard.Open("two");
            string text = older.text + "," + newer.text + "," + newer.active;
            newer.active = false;
            text += "|" + older.active + "," + newer.active;
            DestroyKeyboard(older);
            return text;
        }

        public static string OlderKeyboardStatics()
        {
            iPhoneKeyboard.hideInput = true;
            iPhoneKeyboard.autorotateToPortrait = false;
            iPhoneKeyboard.autorotateToLandscapeLeft = true;
            string text = iPhoneKeyboard.hideInput + "," + TouchScreenKeyboard.hideInput + "," + iPhoneKeyboard.autorotateToPortrait + "," +
                          iPhoneKeyboard.autorotateToLandscapeLeft + "," + iPhoneKeyboard.autorotateToPortraitUpsideDown + "," +
                          iPhoneKeyboard.autorotateToLandscapeRight + "," + iPhoneKeyboard.area.width;
            iPhoneKeyboard.hideInput = false;
            return text;
        }

        public static string GizmosAfterRed()
        {
            Gizmos.color = Color.red;
            Gizmos.matrix = Matrix4x4.Scale(new Vector3(2, 2, 2));
            Gizmos.DrawLine(Vector3.zero, Vector3.one);
            Gizmos.DrawRay(new Ray(Vector3.zero, Vector3.up));
            Gizmos.DrawWireSphere(Vector3.zero, 1);
            Gizmos.DrawSphere(Vector3.zero, 1);
            Gizmos.DrawWireCube(Vector3.zero, Vector3.one);
            Gizmos.DrawCube(Vector3.zero, Vector3.one);
            Gizmos.DrawIcon(Vector3.zero, "icon");
            Gizmos.DrawGUITexture(new Rect(0, 0, 1, 1), null);
            Gizmos.DrawFrustum(Vector3.zero, 60, 10, 1, 1.5f);
            return (Gizmos.color == Color.white) + "," + (Gizmos.matrix == Matrix4x4.identity);
        }

        public static void SetBackupFlag(string path, bool excluded)
        {
            if (excluded)
                iPhone.SetNoBackupFlag(path);
            else
                iPhone.ResetNoBackupFlag(path);
        }
    }
}
