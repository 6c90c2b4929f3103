using System;

namespace VornaEngine
{
    /// <summary>What a remote notification may do.</summary>
    [Flags]
    public enum RemoteNotificationType
    {
        /// <summary>Nothing.</summary>
        None = 0,
        /// <summary>Set the badge number.</summary>
        Badge = 1,
        /// <summary>Play a sound.</summary>
        Sound = 2,
        /// <summary>Show an alert.</summary>
        Alert = 4,
    }
}
