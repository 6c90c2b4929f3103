namespace VornaEngine
{
    /// <summary>How a particle system draws its particles.</summary>
    public enum ParticleSystemRenderMode
    {
        /// <summary>As camera-facing quads.</summary>
        Billboard = 0,
        /// <summary>As quads stretched along their velocity.</summary>
        Stretch = 1,
        /// <summary>As quads lying flat.</summary>
        HorizontalBillboard = 2,
        /// <summary>As upright quads.</summary>
        VerticalBillboard = 3,
        /// <summary>As meshes.</summary>
        Mesh = 4,
    }
}
