namespace VornaEngine
{
    /// <summary>The platforms a player runs on.</summary>
    public enum RuntimePlatform
    {
        /// <summary>The editor on macOS.</summary>
        OSXEditor = 0,
        /// <summary>The player on macOS.</summary>
        OSXPlayer = 1,
        /// <summary>The player on Windows.</summary>
        WindowsPlayer = 2,
        /// <summary>The web player on macOS.</summary>
        OSXWebPlayer = 3,
        /// <summary>The dashboard widget on macOS.</summary>
        OSXDashboardPlayer = 4,
        /// <summary>The web player on Windows.</summary>
        WindowsWebPlayer = 5,
        /// <summary>The player on Wii.</summary>
        WiiPlayer = 6,
        /// <summary>The editor on Windows.</summary>
        WindowsEditor = 7,
        /// <summary>The player on iPhone and iPad.</summary>
        IPhonePlayer = 8,
        /// <summary>The player on PS3.</summary>
        PS3 = 9,
        /// <summary>The player on Xbox 360.</summary>
        XBOX360 = 10,
        /// <summary>The player on Android.</summary>
        Android = 11,
        /// <summary>The player in Native Client.</summary>
        NaCl = 12,
        /// <summary>The player on Linux.</summary>
        LinuxPlayer = 13,
        /// <summary>The Flash player.</summary>
        FlashPlayer = 15,
    }
}
