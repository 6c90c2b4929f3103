using System;
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

namespace VornaEngine
{
    public sealed class TerrainCollider : Collider
    {
        public extern TerrainData terrainData { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }
    }

    public sealed class WindZone : Component
    {
        public extern int mode { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }
        public extern float radius { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }
        public extern float windMain { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }
        public extern float windTurbulence { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }
        public extern float windPulseMagnitude { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }
        public extern float windPulseFrequency { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }
    }

    public sealed class Tree : Component
    {
        public extern Object data { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }
    }

    [StructLayout(LayoutKind.Sequential)]
    struct TreeRenderParameters
    {
        public Camera camera;
        public Light[] lights;
        public float billboardStart;
        public float viewDistance;
        public float fadeLength;
        public int maxFullDetailTrees;
        public int layer;
    }

    class TerrainRenderer
    {
        IntPtr m_Ptr;

        public TerrainRenderer(int instanceID, TerrainData terrainData, Vector3 position, int lightmapIndex)
        {
            INTERNAL_CALL_TerrainRenderer(this, instanceID, terrainData, ref position, lightmapIndex);
        }
        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_TerrainRenderer(TerrainRenderer self, int instanceID, TerrainData terrainData, ref Vector3 position, int lightmapIndex);

        public void RenderStep1(Camera camera, int maxLodLevel, float tau, float splatDistance, int layer)
        {
            Internal_RenderStep1(camera, maxLodLevel, tau, splatDistance, layer);
        }
        [MethodImpl(MethodImplOptions.InternalCall)]
        extern void Internal_RenderStep1(Camera camera, int maxLodLevel, float tau, float splatDistance, int layer);
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void RenderStep2();
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void RenderStep3(Camera camera, int layer, bool castShadows);
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void SetNeighbors(TerrainRenderer left, TerrainRenderer top, TerrainRenderer right, TerrainRenderer bottom);
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void Dispose();
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void ReloadPrecomputedError();
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void ReloadBounds();
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void ReloadAll();
        public extern TerrainData terrainData { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }
        public extern int lightmapIndex { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void SetLightmapSize(int lightmapSize);
    }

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

    class TreeRenderer
    {
        IntPtr m_Ptr;

        public TreeRenderer(TerrainData terrainData, Vector3 position, int lightmapIndex)
        {
            INTERNAL_CALL_TreeRenderer(this, terrainData, ref position, lightmapIndex);
        }
        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_TreeRenderer(TreeRenderer self, TerrainData terrainData, ref Vector3 position, int lightmapIndex);

        public void Render(Camera camera, Light[] lights, float billboardStart, float viewDistance, float fadeLength, int maxFullDetailTrees, int layer)
        {
            TreeRenderParameters parameters;
            parameters.camera = camera;
            parameters.lights = lights;
            parameters.billboardStart = billboardStart;
            parameters.viewDistance = viewDistance;
            parameters.fadeLength = fadeLength;
            parameters.maxFullDetailTrees = maxFullDetailTrees;
            parameters.layer = layer;
            Render(ref parameters);
        }
        [MethodImpl(MethodImplOptions.InternalCall)]
        extern void Render(ref TreeRenderParameters parameters);

        public void RemoveTrees(Vector3 position, float radius, int prototypeIndex)
        {
            INTERNAL_CALL_RemoveTrees(this, ref position, radius, prototypeIndex);
        }
        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_RemoveTrees(TreeRenderer self, ref Vector3 position, float radius, int prototypeIndex);
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void ReloadTrees();
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void RenderShadowCasters(Light light, Camera camera, float treeDistance, int maxFullDetailTrees, int layer);
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void Cleanup();
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void InjectTree(ref TreeInstance tree);
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void InvalidateImposters();
        public extern int lightmapIndex { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }
    }
}
