using System;

namespace VornaEngine
{
    [Flags]
    public enum TerrainDrawFlags
    {
        Heightmap = 1,
        Trees = 2,
        Details = 4,
        All = 7,
    }
}
