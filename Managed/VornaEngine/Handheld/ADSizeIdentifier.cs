namespace VornaEngine
{
    /// <summary>The banner sizes.</summary>
    public enum ADSizeIdentifier
    {
        /// <summary>A banner for a portrait screen.</summary>
        Portrait = 1,
        /// <summary>A banner for a landscape screen.</summary>
        Landscape = 2,
    }
}
