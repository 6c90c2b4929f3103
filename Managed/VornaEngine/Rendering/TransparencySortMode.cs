namespace VornaEngine
{
    /// <summary>How transparent objects are sorted.</summary>
    public enum TransparencySortMode
    {
        // 0: by view depth for orthographic cameras, else by distance.
        /// <summary>By view depth for orthographic cameras, else by distance.</summary>
        Default = 0,
        /// <summary>By distance from the camera.</summary>
        Perspective = 1,
        /// <summary>By view depth.</summary>
        Orthographic = 2,
    }
}
