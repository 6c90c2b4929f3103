namespace VornaEngine
{
    /// <summary>The orientations of the screen.</summary>
    public enum iPhoneScreenOrientation
    {
        /// <summary>Not known.</summary>
        Unknown = 0,
        /// <summary>Upright.</summary>
        Portrait = 1,
        /// <summary>Upside down.</summary>
        PortraitUpsideDown = 2,
        /// <summary>Landscape, turned left.</summary>
        LandscapeLeft = 3,
        /// <summary>Landscape, turned right.</summary>
        LandscapeRight = 4,
        /// <summary>Following the device.</summary>
        AutoRotation = 5,
    }
}
