namespace VornaEngine
{
    /// <summary>How two surfaces' friction or bounciness combine.</summary>
    public enum PhysicMaterialCombine
    {
        /// <summary>Their average.</summary>
        Average = 0,
        /// <summary>The smaller.</summary>
        Minimum = 1,
        /// <summary>Their product.</summary>
        Multiply = 2,
        /// <summary>The larger.</summary>
        Maximum = 3,
    }
}
