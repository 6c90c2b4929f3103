namespace VornaEngine
{
    /// <summary>What a camera clears before drawing.</summary>
    public enum CameraClearFlags
    {
        /// <summary>The colour to the skybox, and the depth.</summary>
        Skybox = 1,
        /// <summary>The colour to the background colour, and the depth.</summary>
        Color = 2,
        /// <summary>The same as Color.</summary>
        SolidColor = 2,
        /// <summary>The depth only.</summary>
        Depth = 3,
        /// <summary>Nothing.</summary>
        Nothing = 4,
    }
}
