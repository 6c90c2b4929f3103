using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    partial class DetailRenderer
    {
        IntPtr m_Ptr;

        public DetailRenderer(TerrainData terrainData, Vector3 position, int lightmapIndex)
        {
            INTERNAL_CALL_DetailRenderer(this, terrainData, ref position, lightmapIndex);
        }
    }
}
