namespace VornaEngine
{
    /// <summary>The shadows a light casts.</summary>
    public enum LightShadows
    {
        /// <summary>None.</summary>
        None = 0,
        /// <summary>Hard shadows.</summary>
        Hard = 1,
        /// <summary>Soft shadows.</summary>
        Soft = 2,
    }
}
