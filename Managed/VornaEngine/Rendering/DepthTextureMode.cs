namespace VornaEngine
{
    /// <summary>The depth textures a camera makes.</summary>
    [System.Flags]
    public enum DepthTextureMode
    {
        /// <summary>None.</summary>
        None = 0,
        /// <summary>A depth texture.</summary>
        Depth = 1,
        /// <summary>A texture of depth and normals.</summary>
        DepthNormals = 2,
    }
}
