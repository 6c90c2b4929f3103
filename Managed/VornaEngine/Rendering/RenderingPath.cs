namespace VornaEngine
{
    /// <summary>How a camera renders lights.</summary>
    public enum RenderingPath
    {
        /// <summary>As the player settings say.</summary>
        UsePlayerSettings = -1,
        /// <summary>With vertex lighting.</summary>
        VertexLit = 0,
        /// <summary>Forward, one pass per pixel light.</summary>
        Forward = 1,
        /// <summary>With deferred lighting.</summary>
        DeferredLighting = 2,
    }
}
