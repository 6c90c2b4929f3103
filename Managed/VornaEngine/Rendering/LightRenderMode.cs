namespace VornaEngine
{
    /// <summary>How a light is rendered.</summary>
    public enum LightRenderMode
    {
        /// <summary>Chosen by its strength.</summary>
        Auto = 0,
        /// <summary>Always per pixel.</summary>
        ForcePixel = 1,
        /// <summary>Always per vertex.</summary>
        ForceVertex = 2,
    }
}
