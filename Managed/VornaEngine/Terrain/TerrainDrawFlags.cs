using System;

namespace VornaEngine
{
    /// <summary>The parts of a terrain that are drawn.</summary>
    [Flags]
    public enum TerrainDrawFlags
    {
        /// <summary>The ground.</summary>
        Heightmap = 1,
        /// <summary>The trees.</summary>
        Trees = 2,
        /// <summary>The details.</summary>
        Details = 4,
        /// <summary>Everything.</summary>
        All = 7,
    }
}
