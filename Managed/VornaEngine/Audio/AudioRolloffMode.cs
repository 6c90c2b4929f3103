namespace VornaEngine
{
    /// <summary>How a sound fades with distance.</summary>
    public enum AudioRolloffMode
    {
        /// <summary>Fades as the inverse of distance.</summary>
        Logarithmic = 0,
        /// <summary>Fades in a straight line to silence at the maximum distance.</summary>
        Linear = 1,
        /// <summary>Fades along a custom curve.</summary>
        Custom = 2,
    }
}
