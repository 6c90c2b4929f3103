using System;

namespace VornaEngine
{
    [Flags]
    enum TerrainChangedFlags
    {
        HeightsChanged = 1,
        TreesChanged = 2,
        HeightsChangedDelayedLod = 4,
        FlushAll = 8,
        DetailsChanged = 16,
        DataDestroyed = 256,
    }
}
