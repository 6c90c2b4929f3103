using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    class DetailRenderer
    {
        IntPtr m_Ptr;

        public DetailRenderer(TerrainData terrainData, Vector3 position, int lightmapIndex)
        {
            INTERNAL_CALL_DetailRenderer(this, terrainData, ref position, lightmapIndex);
        }
        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_DetailRenderer(DetailRenderer self, TerrainData terrainData, ref Vector3 position, int lightmapIndex);
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void Render(Camera camera, float viewDistance, int layer, float detailDensity);
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void Dispose();
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void ReloadAllDetails();
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void ReloadDirtyDetails();
        public extern int lightmapIndex { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }
    }
}
