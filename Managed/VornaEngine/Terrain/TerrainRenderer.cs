using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    partial class TerrainRenderer
    {
        IntPtr m_Ptr;

        public TerrainRenderer(int instanceID, TerrainData terrainData, Vector3 position, int lightmapIndex)
        {
            INTERNAL_CALL_TerrainRenderer(this, instanceID, terrainData, ref position, lightmapIndex);
        }

        public void RenderStep1(Camera camera, int maxLodLevel, float tau, float splatDistance, int layer)
        {
            Internal_RenderStep1(camera, maxLodLevel, tau, splatDistance, layer);
        }
    }
}
