namespace VornaEngine
{
    /// <summary>The speaker layout of the audio output.</summary>
    public enum AudioSpeakerMode
    {
        /// <summary>The channels as the clips give them.</summary>
        Raw = 0,
        /// <summary>One channel.</summary>
        Mono = 1,
        /// <summary>Two channels.</summary>
        Stereo = 2,
        /// <summary>Four channels.</summary>
        Quad = 3,
        /// <summary>Five channels.</summary>
        Surround = 4,
        /// <summary>Five channels and a subwoofer.</summary>
        Mode5point1 = 5,
        /// <summary>Seven channels and a subwoofer.</summary>
        Mode7point1 = 6,
        /// <summary>Stereo with surround encoded for a Pro Logic decoder.</summary>
        Prologic = 7,
    }
}
