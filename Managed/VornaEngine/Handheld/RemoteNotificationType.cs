using System;

namespace VornaEngine
{
    [Flags]
    public enum RemoteNotificationType
    {
        None = 0,
        Badge = 1,
        Sound = 2,
        Alert = 4,
    }
}
